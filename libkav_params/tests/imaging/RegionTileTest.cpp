#include <gtest/gtest.h>

#include <vector>

#include "SourceSupport.h"
#include "imaging/Image.h"
#include "imaging/TilingImageSource.h"

namespace kav::imaging::test {
namespace {

// An RGBA8 tile of the image rectangle whose pixels hold their image column
// in red and their image row in green.
ImageTile::Ref coordinateTile(const Rect& rect) {
    std::vector<double> samples;
    for (int y = rect.ymin(); y < rect.ymax(); ++y) {
        for (int x = rect.xmin(); x < rect.xmax(); ++x) {
            samples.insert(samples.end(), {double(x % 256), double(y % 256), 7.0, 255.0});
        }
    }
    auto tile = ImageTile::createNonCached(rect.maxs - rect.mins, PfRGBA8u);
    tile->setDataRGBA8(makeData<PfRGBA8u>(rect.width(), rect.height(), samples));
    return tile;
}

// The image columns (red) along row `row` of a tile, and the image rows
// (green) down column `column`.
std::vector<int> columnsOf(const TileRef& tile, int row) {
    std::vector<int> columns;
    const auto data = tile->getDataRGBA8();
    for (int x = 0; x < tile->size().x; ++x) {
        columns.push_back(data->pixel(x, row)[0]);
    }
    return columns;
}
std::vector<int> rowsOf(const TileRef& tile, int column) {
    std::vector<int> rows;
    const auto data = tile->getDataRGBA8();
    for (int y = 0; y < tile->size().y; ++y) {
        rows.push_back(data->pixel(column, y)[1]);
    }
    return rows;
}

std::vector<int> range(int from, int to) {
    std::vector<int> values;
    for (int v = from; v < to; ++v) {
        values.push_back(v);
    }
    return values;
}

std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A 100 x 40 image in tiles of 16 x 16 whose pixels hold their coordinates.
ImageSource::Ptr coordinateSource() {
    const TileLayout layout(Vec(100, 40), Vec(16, 16), Vec(0, 0), Vec(100, 40));
    ImageSource::TileGrid grid(static_cast<unsigned>(layout.tileCount.x),
                               static_cast<unsigned>(layout.tileCount.y));
    for (int y = 0; y < layout.tileCount.y; ++y) {
        for (int x = 0; x < layout.tileCount.x; ++x) {
            grid(static_cast<unsigned>(x), static_cast<unsigned>(y)) =
                coordinateTile(layout.getTileRect(x, y));
        }
    }
    return TilingImageSource::create(Vec(100, 40), Vec(16, 16), grid, PfRGBA8u);
}

// The member form fills a part outside the image with the image strip of the
// same width along that edge, unmirrored, through a view as well.
TEST_F(SourceTest, RegionTilesBeyondTheEdgeRepeatTheEdgeStrip) {
    const ImageSource::Ptr source = coordinateSource();
    ASSERT_TRUE(source);
    struct Case {
        Rect region;
        std::vector<int> columns;
        std::vector<int> rows;
    };
    const Case cases[] = {
        // Ten columns from x = -3: image columns 0, 1, 2, then 0 to 6.
        {Rect(Vec(-3, 5), Vec(7, 9)), concat(range(0, 3), range(0, 7)), range(5, 9)},
        // Past the bottom-right corner in both directions.
        {Rect(Vec(95, 36), Vec(104, 42)), concat(range(95, 100), range(96, 100)),
         concat(range(36, 40), range(38, 40))},
        // Inside the image across four tiles.
        {Rect(Vec(10, 10), Vec(40, 20)), range(10, 40), range(10, 20)},
    };
    for (const Case& c : cases) {
        const TileRef tile = source->createTileFromRegion(c.region, false, {});
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->size(), c.region.maxs - c.region.mins);
        EXPECT_EQ(columnsOf(tile, 0), c.columns);
        EXPECT_EQ(rowsOf(tile, 0), c.rows);
    }

    // A view's rectangle is in view coordinates.
    const Image::Ptr view = Image::create(source)->getSubImage(Rect(Vec(20, 0), Vec(100, 40)));
    const TileRef viewed = view->getRectAsTile(Rect(Vec(-23, 5), Vec(-13, 9)), false, {});
    ASSERT_TRUE(viewed);
    EXPECT_EQ(columnsOf(viewed, 0), concat(range(0, 3), range(0, 7)));

    // A tile's own rectangle gives that very tile.
    ImageSource::TileGrid tiles;
    source->getTiles(tiles, {Vec(1, 2)}, true, nullptr, {});
    EXPECT_EQ(source->createTileFromRegion(Rect(Vec(16, 32), Vec(32, 40)), false, {}).get(),
              tiles(1, 2).get());

    // Sharing no row or no column with the image: nothing.
    EXPECT_FALSE(source->createTileFromRegion(Rect(Vec(-20, 0), Vec(-5, 10)), false, {}));
    EXPECT_FALSE(source->createTileFromRegion(Rect(Vec(0, 40), Vec(10, 50)), false, {}));
    EXPECT_FALSE(source->createTileFromRegion(Rect(Vec(5, 5), Vec(5, 9)), false, {}));
}

// The static form: beyond the image the plane holds copies of it, every
// other copy mirrored.
class StaticRegionTileTest : public SourceTest {
protected:
    void SetUp() override {
        SourceTest::SetUp();
        _source = TestSource::make(Vec(4, 2), Vec(2, 2));
        _source->setCachingEnabled(false);
        _producers = ProducerGrid(2, 1);
        for (int x = 0; x < 2; ++x) {
            const TileRef tile = coordinateTile(_layout.getTileRect(x, 0));
            _producers(static_cast<unsigned>(x), 0) = TileProducer([tile] { return tile; });
        }
    }
    void TearDown() override {
        _producers = ProducerGrid();
        _source.reset();
        SourceTest::TearDown();
    }

    TileRef regionTile(const Rect& region, std::uint64_t version) {
        return ImageSource::createTileFromRegion(_source.get(), _layout, PfRGBA8u, region,
                                                 _producers, Vec(0, 0), version);
    }

    using ProducerGrid = kav::container::Array2D<TileProducer>;
    const TileLayout _layout{Vec(4, 2), Vec(2, 2), Vec(0, 0), Vec(4, 2)};
    SharedPtr<TestSource> _source;
    ProducerGrid _producers;
};

TEST_F(StaticRegionTileTest, MirroredCopiesCoverThePlane) {
    struct Case {
        Rect region;
        std::vector<int> columns;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {Rect(Vec(-2, 0), Vec(2, 1)), {1, 0, 0, 1}, {0}},
        {Rect(Vec(-4, 0), Vec(0, 1)), {3, 2, 1, 0}, {0}},
        {Rect(Vec(-6, 0), Vec(-2, 1)), {2, 3, 3, 2}, {0}},
        {Rect(Vec(3, 0), Vec(9, 1)), {3, 3, 2, 1, 0, 0}, {0}},
        {Rect(Vec(0, -2), Vec(1, 4)), {0}, {1, 0, 0, 1, 1, 0}},
        {Rect(Vec(1, 0), Vec(3, 2)), {1, 2}, {0, 1}},
    };
    for (const Case& c : cases) {
        const TileRef tile = regionTile(c.region, 0);
        ASSERT_TRUE(tile);
        EXPECT_EQ(columnsOf(tile, 0), c.columns)
            << c.region.xmin() << ", " << c.region.ymin() << ", " << c.region.xmax();
        EXPECT_EQ(rowsOf(tile, 0), c.rows) << c.region.ymin();
    }
    EXPECT_EQ(regionTile(Rect(Vec(2, 0), Vec(4, 2)), 0).get(), _producers(1, 0)().get())
        << "a tile's own rectangle gives that tile";
}

TEST_F(StaticRegionTileTest, ACachedTileOfAnOlderVersionIsRebuilt) {
    _source->setCachingEnabled(true);
    const Rect region(Vec(-1, 0), Vec(3, 2));
    const TileRef first = regionTile(region, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(regionTile(region, 1).get(), first.get()) << "cached at its version";
    const TileRef second = regionTile(region, 2);
    ASSERT_TRUE(second);
    EXPECT_NE(second.get(), first.get());
    EXPECT_EQ(columnsOf(second, 0), (std::vector<int>{0, 0, 1, 2}));
    EXPECT_EQ(regionTile(region, 2).get(), second.get()) << "the rebuilt tile replaced it";
}

}  // namespace
}  // namespace kav::imaging::test
