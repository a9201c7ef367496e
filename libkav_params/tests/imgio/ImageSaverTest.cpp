// The tiled save engine: the lines a writer receives from a tiled image, in
// every save format, and how the save ends when tiles come out of order,
// twice, never, with an error, or when it is cancelled or used twice.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>

#include "SaveTestSupport.h"
#include "imaging/ImagingException.h"
#include "imgio/image_io_exception.h"
#include "imgio/image_saver.h"
#include "support/AssertionCapture.h"
#include "thread/Watchdog.h"

namespace kav::imgio::test {
namespace {

using kav::imaging::ComputedTileInfo;
using kav::imaging::Image;
using kav::imaging::ImagingException;
using kav::test::ExpectAssertion;
using namespace std::chrono_literals;

// The saves hand their lines to a recording writer; this name matters only as the detail a tile
// error must carry.
const kav::text::FastString<char> kUrl("/photos/out.tif");

class ImageSaverTest : public kav::imaging::test::SourceTest {};

// Runs one save that is expected to succeed and returns the recorded samples. The state is checked
// with EXPECT because a function with a return value cannot use ASSERT.
std::vector<double> savedLines(const Image::Ptr& image, RawPixelFormat format,
                               RecordingLineWriter& writer) {
    ImageSaver saver(image);
    saver.Save(kUrl, format, writer);
    EXPECT_EQ(saver.state(), ImageSaver::Finished);
    return writer.samples();
}

TEST_F(ImageSaverTest, EveryFormatArrivesExactlyWholeAndFromAnOffset) {
    // Save waits for tiles, so a fault may show as a hang and not as a wrong result; the watchdog
    // puts a limit on each of these tests.
    Watchdog watchdog("every format", 120s);
    for (RawPixelFormat format : detail::kSaveFormats) {
        SCOPED_TRACE(kav::imaging::pixelFormatString(format).c_str());
        // 3 × 3 tiles, the last ones cut.
        const auto source = PatternSource::make(Vec(40, 35), Vec(16, 16), format);
        const auto whole = Image::create(source);
        RecordingLineWriter all(format, 40);
        EXPECT_EQ(savedLines(whole, format, all),
                  patternSamples(format, Rect(Vec(0, 0), Vec(40, 35))));
        EXPECT_EQ(all.nulls, 1) << "one null after the last line";

        // Starts inside a tile in both directions and ends inside another.
        const Rect inner(Vec(5, 7), Vec(38, 34));
        // The cut-out runs from x = 5 to 38 and y = 7 to 34, so a line is pieced together from 11,
        // 16 and 6 pixels, and the tile rows give 9, 16 and 2 lines.
        const auto part = whole->getSubImage(inner);
        RecordingLineWriter some(format, inner.width());
        // The expected samples are taken at the source's coordinates, so a lost offset would show.
        EXPECT_EQ(savedLines(part, format, some), patternSamples(format, inner));
    }
}

TEST_F(ImageSaverTest, NarrowImagesUseTheirFirstAndLastColumnsOnly) {
    Watchdog watchdog("narrow images", 60s);
    // Width 30 is 16 + 14, a first and a last column with none between them; in widths 16 and 9
    // the first column is also the last.
    for (const int width : {16, 9, 30}) {  // one tile, one cut tile, two tiles
        SCOPED_TRACE(width);
        const auto source =
            PatternSource::make(Vec(width, 20), Vec(16, 16), kav::imaging::PfRGB16u);
        RecordingLineWriter writer(kav::imaging::PfRGB16u, width);
        EXPECT_EQ(savedLines(Image::create(source), kav::imaging::PfRGB16u, writer),
                  patternSamples(kav::imaging::PfRGB16u, Rect(Vec(0, 0), Vec(width, 20))));
    }
}

TEST_F(ImageSaverTest, FurtherRequestsAfterTheLastLineYieldNull) {
    Watchdog watchdog("after the last line", 60s);
    const auto source = PatternSource::make(Vec(20, 20), Vec(16, 16), kav::imaging::PfRGBA8u);
    RecordingLineWriter writer(kav::imaging::PfRGBA8u, 20);
    // One null ends the lines as usual and three more requests follow, hence the four nulls
    // expected below.
    writer.extraAsks = 3;
    savedLines(Image::create(source), kav::imaging::PfRGBA8u, writer);
    EXPECT_EQ(writer.lines.size(), 20u);
    EXPECT_EQ(writer.nulls, 4);
}

// A scripted request over a 3 × 2 grid of 16-pixel RGB8 tiles.
class ScriptedSaveTest : public ImageSaverTest {
protected:
    // Installs an executor that answers the tile request with the given script, then makes a 40 ×
    // 30 image: columns of 16, 16 and 8 pixels, rows of 16 and 14.
    void start(ScriptedExecutor::Script script) {
        _executor = new ScriptedExecutor(std::move(script));
        // The guard ends with this function, so source and image have to be created below while
        // the executor is installed. The shared pointer owns the executor; _executor only looks at
        // it, and the tests use it while _image is still set.
        kav::imaging::test::ExecutorInstalled installed{
            SharedPtr<kav::imaging::TileRequestExecutor>(_executor)};
        _source = PatternSource::make(Vec(40, 30), Vec(16, 16), kav::imaging::PfRGB8u);
        _image = Image::create(_source);
    }
    // Image and source are members and would otherwise live until the fixture's destructor, after
    // the base class has torn down.
    void TearDown() override {
        _image = {};
        _source = {};
        ImageSaverTest::TearDown();
    }
    std::vector<double> expected() const {
        return patternSamples(kav::imaging::PfRGB8u, Rect(Vec(0, 0), Vec(40, 30)));
    }

    ScriptedExecutor* _executor = nullptr;
    SharedPtr<PatternSource> _source;
    Image::Ptr _image;
};

TEST_F(ScriptedSaveTest, TilesInReverseOrderStillGiveTheLinesTopDown) {
    Watchdog watchdog("reverse order", 60s);
    start([](ScriptedExecutor::Delivery& delivery) {
        // Delivers from the last requested position to the first, so the saver must hold tiles
        // back until the top row is complete.
        for (auto it = delivery.positions.rbegin(); it != delivery.positions.rend(); ++it) {
            delivery.tile(*it);
        }
        delivery.end(ComputedTileInfo::Success);
    });
    RecordingLineWriter writer(kav::imaging::PfRGB8u, 40);
    EXPECT_EQ(savedLines(_image, kav::imaging::PfRGB8u, writer), expected());
}

TEST_F(ScriptedSaveTest, AFailedTileIsThrownWithItsTypeMessageAndTheUrl) {
    Watchdog watchdog("failed tile", 60s);
    start([](ScriptedExecutor::Delivery& delivery) {
        // One tile of the three in its row: no line can be put together before the error arrives.
        delivery.tile(delivery.positions.front());
        delivery.end(ComputedTileInfo::Failed, ImagingException::OutOfMemory, "no memory left");
    });
    RecordingLineWriter writer(kav::imaging::PfRGB8u, 40);
    ImageSaver saver(_image);
    try {
        saver.Save(kUrl, kav::imaging::PfRGB8u, writer);
        FAIL() << "the save succeeded";
    } catch (const ImagingException& e) {
        EXPECT_EQ(e.type(), ImagingException::OutOfMemory);
        EXPECT_STREQ(e.what(), "no memory left");
        // The URL given to Save comes back as the exception's detail; type and message are those
        // the script ended with.
        EXPECT_EQ(std::string(e.detail().c_str()), kUrl.c_str());
    }
    // The tile that did arrive must not have led to a partial line.
    EXPECT_TRUE(writer.lines.empty());
    EXPECT_EQ(saver.state(), ImageSaver::Failed);
}

// The notices that must not complete a row, and a request that ends with tiles
// missing: the save fails instead of waiting for ever or writing a hole.
TEST_F(ScriptedSaveTest, DuplicateMisplacedAndMissingTilesFailTheSave) {
    // How row 0 goes wrong, and the assertions expected in addition to the one all cases share.
    struct Case {
        const char* name;
        std::function<void(ScriptedExecutor::Delivery&)> deliverRowZero;
        std::vector<const char*> assertions;
    };
    // The first two cases send three notices for a row of three columns, so counting notices alone
    // would take the row for complete. In the first, column 2 is missing behind a doubled column
    // 0; in the second, x = 3 lies one past the last column.
    const std::vector<Case> cases = {
        {"a tile twice in place of its neighbour",
         [](ScriptedExecutor::Delivery& d) {
             d.tile(Vec(0, 0));
             d.tile(Vec(0, 0));
             d.tile(Vec(1, 0));
         },
         {"!slot"}},
        {"a tile outside the grid",
         [](ScriptedExecutor::Delivery& d) {
             d.tile(Vec(0, 0));
             d.tile(Vec(1, 0));
             d.deliverTile(patternTile(kav::imaging::PfRGB8u, Rect(Vec(0, 0), Vec(16, 16))),
                           Vec(3, 0));
         },
         {"pos.x < static_cast<int>(_tileArray.columns())"}},
        {"a tile never delivered",
         [](ScriptedExecutor::Delivery& d) {
             d.tile(Vec(0, 0));
             d.tile(Vec(2, 0));
         },
         {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Watchdog watchdog(test.name, 60s);
        // Every case leaves a tile missing at the end of the request, so this assertion is
        // expected each time.
        ExpectAssertion missing("terminating tile callback without having computed all tiles");
        // The number of guards differs from case to case; held in the vector, they stay in force
        // until the save is over.
        std::vector<std::unique_ptr<ExpectAssertion>> expected;
        for (const char* text : test.assertions) {
            expected.push_back(std::make_unique<ExpectAssertion>(text));
        }
        start([&test](ScriptedExecutor::Delivery& d) {
            test.deliverRowZero(d);
            // Row 1 arrives whole, so the only gap is the one in row 0.
            for (const Vec& pos : d.positions)
                if (pos.y == 1) d.tile(pos);
            d.end(ComputedTileInfo::Success);
        });
        RecordingLineWriter writer(kav::imaging::PfRGB8u, 40);
        ImageSaver saver(_image);
        EXPECT_THROW(saver.Save(kUrl, kav::imaging::PfRGB8u, writer), ImageIOException);
        // Even the complete row 1 gives no line, as its lines may not go out ahead of row 0.
        EXPECT_TRUE(writer.lines.empty());
        EXPECT_EQ(saver.state(), ImageSaver::Failed);
        // The failure is also seen on the delivering side: the final notice threw, and the
        // executor kept the message.
        EXPECT_EQ(_executor->last()->thrown(),
                  "terminating tile callback without having computed all tiles");
        // Dropped only after the executor was asked for its result, and before the next round
        // installs another one.
        _image = {};
        _source = {};
    }
}

TEST_F(ScriptedSaveTest, ANoticeFromAnotherSourceChangesNothing) {
    Watchdog watchdog("other source", 60s);
    // Same size, tiles and format as the image being saved, so only the source tells the two
    // apart.
    const auto other = PatternSource::make(Vec(40, 30), Vec(16, 16), kav::imaging::PfRGB8u);
    start([other](ScriptedExecutor::Delivery& d) {
        // Another image's tile of the same place and size, in another colour.
        ComputedTileInfo stray;
        stray.source = other;
        stray.tile = kav::imaging::test::filledTile(Vec(16, 16), 0);
        stray.pos = Vec(1, 0);
        // Sent ahead of the real tile for (1, 0): if the saver accepted it, it would take that
        // place and its colour would show in the lines.
        d.deliver(stray);
        for (const Vec& pos : d.positions) d.tile(pos);
        d.end(ComputedTileInfo::Success);
    });
    RecordingLineWriter writer(kav::imaging::PfRGB8u, 40);
    EXPECT_EQ(savedLines(_image, kav::imaging::PfRGB8u, writer), expected());
}

TEST_F(ScriptedSaveTest, CancelEndsTheLinesAndTheSaveReturns) {
    Watchdog watchdog("cancel", 60s);
    start([](ScriptedExecutor::Delivery& d) {
        // Row 0 alone provides 16 lines, enough to reach the cancel without row 1.
        for (const Vec& pos : d.positions)
            if (pos.y == 0) d.tile(pos);
        d.waitForEnd();  // row 1 never comes
    });
    RecordingLineWriter writer(kav::imaging::PfRGB8u, 40);
    ImageSaver saver(_image);
    // Cancels from inside the writer, while Save is still running further up the same call stack.
    writer.onLine = [&](int y) {
        if (y == 10) saver.Cancel();
    };
    // A cancelled save returns normally; the state is what tells it from a finished one.
    saver.Save(kUrl, kav::imaging::PfRGB8u, writer);
    // Ten of the sixteen available lines: the lines stop because of the cancel and not for want of
    // tiles.
    EXPECT_EQ(writer.lines.size(), 10u);
    EXPECT_EQ(saver.state(), ImageSaver::Cancelled);
}

TEST_F(ScriptedSaveTest, ASecondSaveDuringTheFirstIsRefusedAndTheFirstGoesOn) {
    Watchdog watchdog("second save", 60s);
    start([](ScriptedExecutor::Delivery& d) {
        for (const Vec& pos : d.positions) d.tile(pos);
        d.end(ComputedTileInfo::Success);
    });
    RecordingLineWriter writer(kav::imaging::PfRGB8u, 40);
    ImageSaver saver(_image);
    std::string refusal;
    writer.onLine = [&](int y) {
        // Tries the second save once only, in the middle of the first.
        if (y != 3) return;
        ExpectAssertion running("_saveState != Running");
        RecordingLineWriter second(kav::imaging::PfRGB8u, 40);
        // Caught here and checked later, because an exception that left the callback would end the
        // first save as well.
        try {
            saver.Save(kUrl, kav::imaging::PfRGB8u, second);
        } catch (const ImageIOException& e) {
            refusal = e.what();
        }
    };
    saver.Save(kUrl, kav::imaging::PfRGB8u, writer);
    EXPECT_EQ(refusal, "ImageSaver::save() asynchronous call!");
    // The first save must still deliver every line, untouched by the refused call.
    EXPECT_EQ(writer.samples(), expected());
    EXPECT_EQ(saver.state(), ImageSaver::Finished);
}

TEST_F(ScriptedSaveTest, AWriterErrorPassesOnAndEndsTheRequest) {
    Watchdog watchdog("writer error", 60s);
    start([](ScriptedExecutor::Delivery& d) {
        // With row 1 held back, the script stays in waitForEnd until the saver ends the request,
        // so the request cannot simply have run out by itself.
        for (const Vec& pos : d.positions)
            if (pos.y == 0) d.tile(pos);
        d.waitForEnd();
    });
    RecordingLineWriter writer(kav::imaging::PfRGB8u, 40);
    writer.throwAt = 4;
    ImageSaver saver(_image);
    // The writer's own exception type must reach the caller, not one wrapped by the saver.
    EXPECT_THROW(saver.Save(kUrl, kav::imaging::PfRGB8u, writer), std::runtime_error);
    EXPECT_EQ(saver.state(), ImageSaver::Failed);
    EXPECT_TRUE(_executor->last()->ended()) << "the request was cancelled";
}

TEST_F(ScriptedSaveTest, ARequestThatCannotStartFailsWithoutHanging) {
    Watchdog watchdog("no request", 60s);
    start([](ScriptedExecutor::Delivery&) { ADD_FAILURE() << "no request should run"; });
    // Set after start, which creates the executor, and before Save makes its request.
    _executor->refuse = true;
    RecordingLineWriter writer(kav::imaging::PfRGB8u, 40);
    {
        ImageSaver saver(_image);
        EXPECT_THROW(saver.Save(kUrl, kav::imaging::PfRGB8u, writer), std::runtime_error);
        EXPECT_EQ(saver.state(), ImageSaver::Failed);
        // Waiting on a save that failed before it had a request must return at once.
        saver.Wait();
    }  // the destructor waits for nothing
}

TEST_F(ScriptedSaveTest, FormatsOutsideTheTenAreRefusedBeforeTheRequest) {
    Watchdog watchdog("refused formats", 60s);
    start([](ScriptedExecutor::Delivery&) { ADD_FAILURE() << "no request should run"; });
    // These are valid pixel formats, but not ones the saver writes.
    for (RawPixelFormat format : {kav::imaging::PfR8u, kav::imaging::PfR16u, kav::imaging::PfABGR8u,
                                  kav::imaging::PfL32f}) {
        RecordingLineWriter writer(kav::imaging::PfRGB8u, 40);
        ImageSaver saver(_image);
        EXPECT_THROW(saver.Save(kUrl, format, writer), ImageIOException);
        // NotStarted and not Failed: the format is checked before the save changes its state.
        EXPECT_EQ(saver.state(), ImageSaver::NotStarted);
    }
    // No request ever reached the executor, in any of the four rounds.
    EXPECT_EQ(_executor->last(), nullptr);
}

TEST_F(ScriptedSaveTest, AWriterAskingInAnotherSampleTypeFailsTheSave) {
    Watchdog watchdog("wrong sample type", 60s);
    // All tiles arrive and the request succeeds, so the sample type is the only thing left that
    // can fail the save.
    start([](ScriptedExecutor::Delivery& d) {
        for (const Vec& pos : d.positions) d.tile(pos);
        d.end(ComputedTileInfo::Success);
    });
    // The writer asks for float samples while the save below runs in 8-bit RGB; the saver must
    // refuse and not convert.
    RecordingLineWriter asksInFloat(kav::imaging::PfRGB32f, 40);
    ImageSaver saver(_image);
    EXPECT_THROW(saver.Save(kUrl, kav::imaging::PfRGB8u, asksInFloat), ImageIOException);
    EXPECT_EQ(saver.state(), ImageSaver::Failed);
}

}  // namespace
}  // namespace kav::imgio::test
