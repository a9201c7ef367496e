/*
 * Checks that a sub-image is a window onto its source's tiles: it translates tile indices and
 * pixel positions and hands out whole source tiles. The test source gives tiles values that depend
 * on their column and row, so the first sample of a tile tells which source tile arrived. The
 * fixture drops the view before it checks that nothing else still holds the source.
 */
#include <gtest/gtest.h>

#include "RequestSupport.h"
#include "imaging/Image.h"
#include "support/AssertionCapture.h"

namespace kav::imaging::test {
namespace {

using kav::thread::DFSOrderScoreFunction;
using kav::thread::JobScoreFunction;

// A view of columns 300 to 1000 of a 1000 x 800 source in tiles of 256.
class ImageViewTest : public SourceTest {
protected:
    void SetUp() override {
        SourceTest::SetUp();
        // 1000 x 800 in tiles of 256 makes a grid of 4 x 4, with narrower tiles in the last column
        // and lower ones in the last row.
        _source = TestSource::make(Vec(1000, 800), Vec(256, 256));
        _view = Image::create(_source)->getSubImage(Rect(Vec(300, 0), Vec(1000, 800)));
        ASSERT_TRUE(_view);
    }
    void TearDown() override {
        _view.reset();
        EXPECT_TRUE(released(_source));
        _source.reset();
        SourceTest::TearDown();
    }

    SharedPtr<TestSource> _source;
    Image::Ptr _view;
};

TEST_F(ImageViewTest, AViewUsesTheSourcesGridShiftedToItsOrigin) {
    EXPECT_EQ(_view->subrect(), Rect(Vec(300, 0), Vec(1000, 800)));
    // Column 300 lies in source tile 300 / 256 = 1. That tile starts at pixel 256, which is 256 -
    // 300 = -44 in the view, and source columns 1 to 3 give the view its three columns.
    EXPECT_EQ(_view->tileOffset(), Vec(1, 0));
    const TileLayout layout = _view->layout();
    EXPECT_EQ(layout.origin, Vec(-44, 0));
    EXPECT_EQ(layout.tileCount, Vec(3, 4));
    EXPECT_EQ(_view->getTileRect(0, 0), Rect(Vec(-44, 0), Vec(212, 256)));
    // This is source tile (3, 3): it starts at 768 - 300 = 468 and ends at the source's edge, 1000
    // - 300 = 700.
    EXPECT_EQ(_view->getTileRect(2, 3), Rect(Vec(468, 768), Vec(700, 800)))
        << "the last tile is clipped to the source";

    // View tile (0, 0) is the source's tile (1, 0), uncropped.
    const TileRef tile = _view->getTile(0, 0, false, nullptr, {});
    ASSERT_TRUE(tile);
    EXPECT_EQ(firstSample(tile), tileValue(1, 0));
    EXPECT_EQ(tile->size(), Vec(256, 256));

    // A view of a view adds up the offsets.
    const Image::Ptr inner = _view->getSubImage(Rect(Vec(300, 300), Vec(600, 500)));
    ASSERT_TRUE(inner);
    // 300 + 300 = 600 falls in source column 2 and row 300 in source row 1, so inner tile (1, 0)
    // is source tile (3, 1).
    EXPECT_EQ(inner->subrect(), Rect(Vec(600, 300), Vec(900, 500)));
    EXPECT_EQ(inner->tileOffset(), Vec(2, 1));
    EXPECT_EQ(firstSample(inner->getTile(1, 0, false, nullptr, {})), tileValue(3, 1));
}

TEST_F(ImageViewTest, RequestsAndTileGridsTranslateViewIndices) {
    ImageSource::TileGrid tiles;
    ImageSource::VersionGrid versions;
    // Indices beyond the view's grid are skipped, not written (under ASan a
    // write outside the grid fails the test).
    _view->getTiles(tiles, {Vec(0, 0), Vec(2, 3), Vec(3, 0), Vec(0, 9), Vec(-1, 0)}, false,
                    &versions, {});
    // The grids cover the whole view, not just the tiles asked for; tiles not requested stay null.
    ASSERT_EQ(tiles.columns(), 3u);
    ASSERT_EQ(tiles.rows(), 4u);
    EXPECT_EQ(firstSample(tiles(0, 0)), tileValue(1, 0));
    EXPECT_EQ(firstSample(tiles(2, 3)), tileValue(3, 3));
    EXPECT_FALSE(tiles(1, 0));
    EXPECT_EQ(versions(0, 0), _source->version());
    // Just the two indices inside the view cost a computation.
    EXPECT_EQ(_source->computations.load(), 2);

    const auto recorder = Recorder::make();
    const auto handle = _view->requestTiles(
        {Vec(0, 1), Vec(1, 1)}, SharedPtr<JobScoreFunction>(new DFSOrderScoreFunction),
        recorder->tileCallback(), false, recorder->progressCallback());
    // The reports are read after the end has come in. A multiset ignores the order of arrival but
    // would still show a tile delivered twice.
    ASSERT_TRUE(recorder->waitForEnd());
    EXPECT_TRUE(wellFormed(recorder->reports()));
    EXPECT_EQ(recorder->tilePositions(), (std::multiset<Vec>{Vec(1, 1), Vec(2, 1)}))
        << "reports carry the source's positions";
}

TEST_F(ImageViewTest, SubImagesAreClippedToTheView) {
    struct Case {
        Rect rect;
        const char* assertion;
        Rect subrect;  // in source pixels; empty: no view
    };
    // Rectangles are given in view pixels and the results in source pixels, 300 further right. The
    // second one is cut at the view's width of 700, which gives 900 to 1000 in the source.
    const Case cases[] = {
        {Rect(Vec(-10, 0), Vec(100, 50)), "rect.xmin() >= 0", Rect(Vec(300, 0), Vec(400, 50))},
        {Rect(Vec(600, 700), Vec(800, 790)), "rect.xmax() <= _subrect.width()",
         Rect(Vec(900, 700), Vec(1000, 790))},
        {Rect(Vec(0, 790), Vec(10, 820)), "rect.ymax() <= _subrect.height()",
         Rect(Vec(300, 790), Vec(310, 800))},
        {Rect(Vec(800, 0), Vec(900, 10)), "rect.xmax() <= _subrect.width()", Rect()},
    };
    for (const Case& c : cases) {
        // Made anew in each round, so every case has to raise its own assertion, including the one
        // that yields no view.
        const kav::test::ExpectAssertion reported(c.assertion);
        const Image::Ptr sub = _view->getSubImage(c.rect);
        if (c.subrect.empty()) {
            EXPECT_FALSE(sub) << "a rectangle wholly outside gives no view";
            continue;
        }
        ASSERT_TRUE(sub);
        EXPECT_EQ(sub->subrect(), c.subrect);
    }
}

TEST_F(ImageViewTest, OnReleaseRunsOnceWhenTheLastReferenceGoes) {
    int releases = 0;
    Image::Ptr sub = _view->getSubImage(Rect(Vec(0, 0), Vec(10, 10)),
                                        kav::util::Function0<void>([&] { ++releases; }));
    ASSERT_TRUE(sub);
    // The copy shares the view, so dropping the first reference must not run the callback and
    // tiles can still be read.
    Image::Ptr copy = sub;
    sub.reset();
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(firstSample(copy->getTile(0, 0, false, nullptr, {})), tileValue(1, 0));
    copy.reset();
    EXPECT_EQ(releases, 1);
    _view.reset();
    EXPECT_TRUE(released(_source)) << "the views let go of their source";
}

}  // namespace
}  // namespace kav::imaging::test
