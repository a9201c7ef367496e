// The processing side end to end: a facade with a context thread standing in
// for the GUI thread, real files, the real correction engine.

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <future>
#include <sstream>
#include <thread>

#include "../image/LogCapture.h"
#include "LogicTestSupport.h"
#include "TiffTagFixture.h"
#include "logic/KavPlugin.h"
#include "logic/TargetColors.h"
#include "logic/ValueJson.h"
#include "qelcorrectionengine/Target.h"
#include "qelframework/Image.h"
#include "qelframework/ImageRows.h"

namespace kav::plugin::logic {
namespace {

using logictest::ResultCollector;
using logictest::TempFolder;

// Fixture for the tests of a facade whose work is delivered on m_context's thread. A test loads an
// image, starts a render through m_engine, then blocks in m_results.waitFor on the image type it
// expects; the slot connected in SetUp feeds that collector. The concrete container and engine are
// held next to the facade, so a test that checks what happens without the facade must reset all
// three.
class Engine : public ::testing::Test {
protected:
    // Also called by hand in one test, so it must work again after a TearDown. The slot is
    // connected before any image is loaded, so no result can arrive unseen by the collector.
    void SetUp() override {
        m_plugin = createKavPlugin(createDefaultEngineConfiguration(), "Palvex 3", "3", m_context,
                                   logictest::testRecordAccess());
        m_container = std::dynamic_pointer_cast<ImageContainer>(m_plugin->getImageContainer());
        m_engine = std::dynamic_pointer_cast<ProcessingEngine>(m_plugin->getProcessingEngine());
        m_connection = m_engine->processingFinished.connect(
            [this](const ProcessingResults& results) { m_results.add(results); });
    }
    // Draining first lets deliveries already posted reach the collector while it is still
    // connected. Tests that release the engine themselves, or call TearDown themselves, get here
    // with m_engine null and leave early; disconnecting a second time does nothing.
    void TearDown() override {
        m_context.drain();
        m_connection.disconnect();
        if (!m_engine) {
            return;
        }
        // The fixture's own engine and container handles go before the facade, so that resetting
        // m_plugin drops the last reference the fixture holds to any of the three.
        m_engine.reset();
        m_container.reset();
        m_plugin.reset();
    }

    // Loads on a thread of its own, as the image view does, and connects the
    // engine's re-renders as the application does after a load.
    std::string load(const std::string& path) {
        // Written by the loader thread and read by the test thread; the join orders the two, so no
        // lock is needed.
        std::string text;
        std::thread loader([&] {
            Qel::Progress progress;
            text = m_container->loadImage(path, "Palvex", progress);
        });
        loader.join();
        // Runs on the context thread, and postSync returns only once it is done. A test can
        // therefore change a controller right after load and count on the engine hearing of it.
        m_context.postSync([this] { m_engine->setupSignals(); });
        return text;
    }

    // Size of the output at the given scale level, asked of the engine's own target so that tests
    // need not repeat its rounding. It uses EXPECT because gtest's ASSERT macros return without a
    // value and do not compile in a function that returns one.
    Qel::Size outputSize(unsigned scale) {
        Qel::Size size;
        EXPECT_TRUE(
            m_engine->getTarget(ProcessingTargets::Output)->ComputeScaledOutputSize(scale, size));
        return size;
    }

    // The full-size result, waited for as the save thread does.
    bool renderResult() {
        // True means the render completed, false that it was cancelled or refused. Success makes
        // the container ready for one save: a second save needs another call.
        auto progress = std::make_shared<Qel::Progress>();
        m_engine->prepareResultImage(progress);
        return logictest::waitForProgress(*progress);
    }

    // Members are destroyed in reverse order, so the context, declared first, outlives the
    // collector, the facade and the handles that may still use it.
    logictest::ThreadContext m_context;
    ResultCollector m_results;
    std::shared_ptr<IKavPlugin> m_plugin;
    std::shared_ptr<ImageContainer> m_container;
    std::shared_ptr<ProcessingEngine> m_engine;
    boost::signals2::connection m_connection;
    TempFolder m_folder;
};

// Smallest parameter tree with one control point, its centre given as fractions of the image's
// width and height. std::to_string writes six decimals, so 0.75 and 0.5 become
// [0.750000,0.500000]. The Id is the string "7" here and comes back as the integer 7 in the
// reported colours.
Qel::Dictionary treeWithControlPoint(double x, double y) {
    return kav::ValueFromJson(std::string(R"({"LocalParameters":[{"Id":"7","Geometry":{
        "PositiveControlPoints":[{"Center":[)") +
                              std::to_string(x) + "," + std::to_string(y) + R"(]}]}}]})")
        .AsDictionary();
}

TEST_F(Engine, PreviewRendersAtTheZoomScaleAndArrivesOnTheContextThread) {
    EXPECT_EQ(load(logictest::samplePath("coffee.jpg")), "");
    auto zoom = m_plugin->getZoomController();
    // Set before the render is asked for, since it decides the render's size: level 1 halves the
    // 600 x 400 sample to the 300 x 200 expected below.
    zoom->init(ZoomLevel(1));
    m_engine->applyParameters(Qel::Dictionary(), nullptr);
    const ProcessingResults output = m_results.waitFor(ImageType::Output);
    ASSERT_TRUE(output.pixels);
    EXPECT_EQ(output.pixels->Width(), 300);
    EXPECT_EQ(output.pixels->Height(), 200);
    // The container hands out the very buffer that was delivered, not a copy with the same
    // content.
    EXPECT_EQ(m_container->getPixelData(ImageType::Output), output.pixels);
    // An output render reports a list even when the tree has no control points: present but empty.
    // An input render has no list at all, as the loupe and navigator test checks.
    ASSERT_TRUE(output.controlPointColors.has_value());
    EXPECT_TRUE(output.controlPointColors->empty());
    EXPECT_TRUE(output.options.GetValueForKey("Peak").IsValid()) << output.options.ToString();
    // Lets deliveries still queued run before the thread list is read, so that a late one is
    // checked too.
    m_context.drain();
    for (const auto& thread : m_results.threads()) {
        EXPECT_EQ(thread, m_context.threadId());
    }
}

// A preview render that fails ends its progress as cancelled, never as complete: nothing that
// waits for it takes it for a render. (The engine refuses renders while it is not running.)
TEST_F(Engine, FailedPreviewRenderCancelsItsProgress) {
    load(logictest::samplePath("coffee.jpg"));
    // Finalised only after the load, so that the image and its targets exist and it is the render
    // itself that fails.
    Qel::Engine::Finalize();
    auto progress = std::make_shared<Qel::Progress>();
    m_engine->applyParameters(Qel::Dictionary(), progress);
    EXPECT_FALSE(logictest::waitForProgress(*progress));
    EXPECT_TRUE(progress->TestCancel());
    EXPECT_LT(progress->ProgressValue(), 1.0);
    // Running again for the facade, which finalises the engine it started.
    ASSERT_TRUE(Qel::Engine::Initialize(createDefaultEngineConfiguration()));
}

// A preview render stopped by its cancellation (a newer request or a new image took its place)
// is expected and logged at debug level; one that fails by itself is an error.
TEST_F(Engine, CancelledRenderIsNoErrorButAFailedOneIs) {
    // The capture takes the default logger's place, which the engine's threads read without a
    // lock: it is put in place before they start and taken away once they have ended.
    TearDown();
    // Constructed after the TearDown above and destroyed at the end of the test, after the
    // TearDown below, so it brackets the whole life of the engine's threads.
    LogCapture log;
    SetUp();
    load(logictest::samplePath("coffee.jpg"));
    auto cancelled = std::make_shared<Qel::Progress>();
    // Cancelled before the request is even made, so the outcome does not depend on how quickly the
    // render would have run.
    cancelled->Cancel();
    m_engine->applyParameters(Qel::Dictionary(), cancelled);
    // The input render has a lower priority: once it is done, the output render has run.
    auto after = std::make_shared<Qel::Progress>();
    m_engine->requestInputImageUpdate(Qel::Dictionary(), after);
    ASSERT_TRUE(logictest::waitForProgress(*after));
    EXPECT_EQ(log.count("Render cancelled for task", spdlog::level::debug), 1);
    EXPECT_EQ(log.count("Can't process scaled"), 0);

    Qel::Engine::Finalize();
    auto failing = std::make_shared<Qel::Progress>();
    m_engine->applyParameters(Qel::Dictionary(), failing);
    EXPECT_FALSE(logictest::waitForProgress(*failing));
    EXPECT_EQ(log.count("Can't process scaled for task", spdlog::level::err), 1);
    // Still one: the failing render added its error line but no line about a cancellation, so the
    // two cases stay apart in the log.
    EXPECT_EQ(log.count("Render cancelled for task"), 1);
    // Running again for the facade, which finalises the engine it started.
    ASSERT_TRUE(Qel::Engine::Initialize(createDefaultEngineConfiguration()));
    // Ends the engine's threads while the capture is still in place. gtest calls TearDown once
    // more afterwards; that call finds m_engine null and returns early.
    TearDown();
}

TEST_F(Engine, EachRenderFillsAFreshBufferSoEarlierResultsStayIntact) {
    load(logictest::samplePath("coffee.jpg"));
    m_engine->applyParameters(Qel::Dictionary(), nullptr);
    const ProcessingResults first = m_results.waitFor(ImageType::Output);
    // Any changed parameter would do; this one alters colours and not the size, which is why the
    // widths can be compared below.
    m_engine->applyParameters(Qel::Dictionary{{"ClippingHighlightActive", Qel::Value(true)}},
                              nullptr);
    const ProcessingResults second = m_results.waitFor(ImageType::Output);
    // Both results are held while they are compared. A render that wrote into the earlier buffer
    // would change pixels a view may still be showing.
    EXPECT_NE(first.pixels, second.pixels);
    EXPECT_EQ(first.pixels->Width(), second.pixels->Width());
}

TEST_F(Engine, ImageWithOrientationSixRendersUpright) {
    const std::string path = m_folder.path("turned.jpg");
    logictest::makeImage(path, "-size 300x200 gradient:red-blue");
    // With -n exiftool takes 6 as the raw tag value, and -overwrite_original stops it from leaving
    // a backup copy in the folder.
    logictest::runTool("exiftool -q -overwrite_original -Orientation=6 -n '" + path + "'");
    load(path);
    // EXIF orientation 6 means the stored pixels must be turned a quarter clockwise for display,
    // so the 300 x 200 file is expected as 200 x 300 and the output target carries a rotation of
    // 1.
    EXPECT_EQ(m_container->getExifRotation(), RotationDirection::Right);
    m_engine->applyParameters(Qel::Dictionary(), nullptr);
    const ProcessingResults output = m_results.waitFor(ImageType::Output);
    EXPECT_EQ(output.pixels->Width(), 200);
    EXPECT_EQ(output.pixels->Height(), 300);
    EXPECT_EQ(m_engine->getTarget(ProcessingTargets::Output)
                  ->GetParameters()
                  .GetValueForKey("OutputRotation")
                  .AsInt(),
              1);
}

TEST_F(Engine, ControlPointColourIsReadAtItsCentre) {
    const std::string path = m_folder.path("halves.jpg");
    // Left half pure red, right half pure blue.
    logictest::makeImage(path, "-size 200x200 xc:red -size 200x200 xc:blue +append -quality 100");
    load(path);
    // 0.75 of 400 is x = 300, in the middle of the blue half. Mixing up the axes would read x =
    // 200, right on the seam, and fail the limits.
    m_engine->applyParameters(treeWithControlPoint(0.75, 0.5), nullptr);
    const ProcessingResults output = m_results.waitFor(ImageType::Output);
    ASSERT_TRUE(output.controlPointColors.has_value());
    // ASSERT, because front() on an empty list below would be undefined behaviour.
    ASSERT_EQ(output.controlPointColors->size(), 1U);
    EXPECT_EQ(output.controlPointColors->front().first, 7);
    float r = 0, g = 0, b = 0;
    output.controlPointColors->front().second.GetRGB(r, g, b);
    // The limits are loose so that JPEG rounding and colour conversion do not matter, yet red and
    // blue cannot be confused.
    EXPECT_LT(r, 0.1F);
    EXPECT_GT(b, 0.9F);
}

// Many points on one spot, points a pixel or two apart, points alone, points whose squares stick
// out of the image and one wholly outside it: each reported colour is that of its own square
// rendered alone, as getColorFromTarget reads it, however the squares were grouped into renders.
TEST_F(Engine, ControlPointColoursAreThoseOfTheirOwnSquares) {
    load(logictest::samplePath("coffee.jpg"));
    struct Centre {
        double x, y;
    };
    // Forty points share one spot. With the twelve close ones and the five below, the tree holds
    // 57 points.
    std::vector<Centre> centres(40, Centre{0.5, 0.5});
    // On the 600 x 400 sample one step is 0.003 x 600 = 1.8 pixels across and 0.002 x 400 = 0.8
    // down, so the 3 x 3 squares of neighbouring points overlap without being equal.
    for (int i = 0; i < 12; ++i) centres.push_back({0.25 + 0.003 * i, 0.3 + 0.002 * i});
    // Corner and edge cases. 0.999 gives 599.4 and 399.6, cut to the last column and row, 599 and
    // 399, so that square is only partly inside. 1.0 gives x = 600, one past the last column: this
    // is the point without a colour.
    for (const Centre c : {Centre{0.9, 0.1}, Centre{0.0, 0.0}, Centre{0.999, 0.999},
                           Centre{1.0, 0.5}, Centre{0.02, 0.97}})
        centres.push_back(c);
    std::string points;
    // Builds the JSON list with a comma before all items but the first. Ids are i + 1, so an id
    // leads straight back to its centre. Brightness runs through -30, -20 and so on to 30 and
    // starts again after seven points, so points on the same spot do not all carry the same
    // correction.
    for (std::size_t i = 0; i < centres.size(); ++i)
        points += std::string(i ? "," : "") + R"({"Id":")" + std::to_string(i + 1) +
                  R"(","Geometry":{"PositiveControlPoints":[{"Center":[)" +
                  std::to_string(centres[i].x) + "," + std::to_string(centres[i].y) +
                  R"(],"Radius":0.1}]},"Corrections":{"QuillonLocalParams":{"brightness":)" +
                  std::to_string(static_cast<int>(i % 7) * 10 - 30) + "}}}";
    const Qel::Dictionary tree =
        kav::ValueFromJson(
            R"({"QuillonParams":{"GlobalAdjustments":{"structure":60}},"LocalParameters":[)" +
            points + "]}")
            .AsDictionary();
    m_engine->applyParameters(tree, nullptr);
    const ProcessingResults output = m_results.waitFor(ImageType::Output);
    ASSERT_TRUE(output.controlPointColors.has_value());
    // The target keeps the parameters of the render just finished, so reading single squares from
    // it below uses the same settings as the reported list.
    Qel::Target* target = m_engine->getTarget(ProcessingTargets::Output);
    Qel::Size size;
    ASSERT_TRUE(target->ComputeOutputSize(size));
    // A square wholly outside the image has no colour, and its point none in the list.
    std::vector<std::pair<int, Qel::Color>> alone;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        // Fraction times output size, computed in float and cut to an integer, for a square of 3 x
        // 3 pixels. The order of float conversion, product and cut matters: another rounding could
        // move a square by a pixel and compare different colours.
        const std::optional<Qel::Color> colour = getColorFromTarget(
            target, {static_cast<int32_t>(static_cast<float>(centres[i].x) * size.width),
                     static_cast<int32_t>(static_cast<float>(centres[i].y) * size.height), 3, 3});
        if (colour) alone.emplace_back(static_cast<int>(i) + 1, *colour);
    }
    // 57 points less the one at x = 1.0. Without this check, a fault that dropped further points
    // both here and in the reported list would go unnoticed.
    EXPECT_EQ(alone.size(), centres.size() - 1);
    // ASSERT, as the loop below indexes both lists with the same i.
    ASSERT_EQ(output.controlPointColors->size(), alone.size());
    for (std::size_t i = 0; i < alone.size(); ++i) {
        // The lists are compared position by position, so the reported colours must also keep the
        // order of the points in the tree, whatever order the renders ran in.
        const auto& [id, colour] = (*output.controlPointColors)[i];
        SCOPED_TRACE(::testing::Message() << "point " << id);
        EXPECT_EQ(id, alone[i].first);
        float r = 0, g = 0, b = 0, r1 = 0, g1 = 0, b1 = 0;
        colour.GetRGB(r, g, b);
        alone[i].second.GetRGB(r1, g1, b1);
        // The blurs' sums start where each render's apron does: within a level.
        EXPECT_NEAR(r, r1, 1.0F / 255);
        EXPECT_NEAR(g, g1, 1.0F / 255);
        EXPECT_NEAR(b, b1, 1.0F / 255);
    }
}

TEST_F(Engine, ColourAtPointsComesBackThroughTheCallback) {
    const std::string path = m_folder.path("halves.jpg");
    logictest::makeImage(path, "-size 200x200 xc:red -size 200x200 xc:blue +append -quality 100");
    load(path);
    m_engine->applyParameters(Qel::Dictionary(), nullptr);
    m_results.waitFor(ImageType::Output);
    struct Case {
        int x;
        float radius;
        bool red;
    };
    // The seam is at x = 200: 20 and 100 lie well inside the red half and 350 inside the blue one,
    // even with the radius added. The radius of 0.3 checks that less than one pixel still yields a
    // colour.
    for (const Case& c : {Case{20, 2.0F, true}, Case{350, 0.3F, false}, Case{100, 5.0F, true}}) {
        std::promise<Qel::Color> colour;
        std::thread::id thread;
        m_engine->getColor({c.x, 100}, c.radius, ProcessingTargets::Output, [&](Qel::Color value) {
            // Stored before set_value, which wakes the waiting test thread; in the other order the
            // read of the thread id below would race with this write.
            thread = std::this_thread::get_id();
            colour.set_value(value);
        });
        auto future = colour.get_future();
        // A bounded wait, so a callback that never comes fails the test instead of hanging it.
        ASSERT_EQ(future.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        float r = 0, g = 0, b = 0;
        future.get().GetRGB(r, g, b);
        EXPECT_EQ(r > 0.9F, c.red) << c.x;
        EXPECT_EQ(b > 0.9F, !c.red) << c.x;
        EXPECT_EQ(thread, m_context.threadId());
    }
}

TEST_F(Engine, LoupeAndNavigatorRenderThroughTheirControllers) {
    load(logictest::samplePath("coffee.jpg"));
    m_engine->applyParameters(Qel::Dictionary(), nullptr);
    m_results.waitFor(ImageType::Output);

    // The loupe renders the asked rectangle without scaling, so its 64 x 48 pixels come back as
    // exactly that size.
    m_plugin->getSubImageController()->loadRect(Qel::Rect{100, 50, 64, 48}, nullptr);
    const ProcessingResults loupe = m_results.waitFor(ImageType::Loupe);
    EXPECT_EQ(loupe.pixels->Width(), 64);
    EXPECT_EQ(loupe.pixels->Height(), 48);
    EXPECT_TRUE(loupe.controlPointColors.has_value());

    auto navigator = m_plugin->getNavigatorController();
    // The setters run on the context thread, as GUI calls would. postSync returns after the last
    // of them, so isEnabled can be read straight away. The zoomed image, 600 x 400, is larger than
    // the 200 x 150 preview zone, so only part of it is visible and the navigator turns on.
    m_context.postSync([&] {
        navigator->setOriginalImgeSize(Qel::Size{600, 400});
        navigator->setPreviewZoneSize(Qel::Size{200, 150});
        navigator->setZoomedImageSize(Qel::Size{600, 400});
    });
    ASSERT_TRUE(navigator->isEnabled());
    // The navigator's enabled state re-renders the input image for the visible part.
    const ProcessingResults input = m_results.waitFor(ImageType::Input);
    EXPECT_LE(input.pixels->Width(), 600);
    EXPECT_FALSE(input.controlPointColors.has_value());
    navigator->loadBackgroundImage(nullptr);
    const ProcessingResults thumbnail = m_results.waitFor(ImageType::Navigator);
    // The navigator picks its own scale level; the expected size is worked out from that level
    // rather than written as fixed numbers.
    const Qel::Size expected = outputSize(static_cast<unsigned>(navigator->getImageScaleLevel()));
    EXPECT_EQ(thumbnail.pixels->Width(), expected.width);
    EXPECT_EQ(thumbnail.pixels->Height(), expected.height);
}

TEST_F(Engine, ThumbnailsCarryTheirPresetIdentifier) {
    load(logictest::samplePath("coffee.jpg"));
    m_engine->requestThumbnailImageProcessing("preset-a", Qel::Dictionary());
    m_engine->requestThumbnailImageProcessing("preset-b", Qel::Dictionary());
    // Both results have the same image type, so the two waits take them in order of arrival and
    // only the id tells them apart. The expected ids also fix that order: first asked for, first
    // delivered.
    const ProcessingResults a = m_results.waitFor(ImageType::Temporary);
    const ProcessingResults b = m_results.waitFor(ImageType::Temporary);
    EXPECT_EQ(a.id, "preset-a");
    EXPECT_EQ(b.id, "preset-b");
    EXPECT_EQ(a.pixels->Width(), 300);  // one level below the 600 × 400 low-resolution scale 0
}

TEST_F(Engine, FullSizeResultIsSavedAsJpegAndTiff) {
    load(logictest::samplePath("coffee.jpg"));
    m_engine->applyParameters(Qel::Dictionary(), nullptr);
    m_results.waitFor(ImageType::Output);

    ASSERT_TRUE(renderResult());
    // The result is rendered into the file while it is saved; the record carries no pixels.
    const ProcessingResults result = m_results.waitFor(ImageType::Result);
    EXPECT_EQ(result.pixels, nullptr);
    const auto image = m_container->getImageWithExifAndColorspace();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 600);
    EXPECT_EQ(image->Height(), 400);
    Qel::Progress jpegProgress;
    IImageContainer::SaveOptions options;
    options.jpegQuality = 80;
    // The save does the actual rendering, so this also covers render failures that the wait above
    // cannot show.
    ASSERT_TRUE(
        m_container->saveImage(m_folder.path("out.jpg"), options, jpegProgress, Qel::Dictionary()));
    EXPECT_EQ(logictest::runTool("identify -format '%m %wx%h' '" + m_folder.path("out.jpg") + "'"),
              "JPEG 600x400");

    // The first save used up the prepared result, so the TIFF needs one of its own.
    ASSERT_TRUE(renderResult());
    Qel::Progress tiffProgress;
    // The value 1 selects LZW, which is what tiffinfo is expected to name below.
    options.tiffCompression = 1;
    ASSERT_TRUE(m_container->saveImage(m_folder.path("out.tif"), options, tiffProgress,
                                       Qel::Dictionary{{"Brightness", Qel::Value(3)}}));
    const std::string info = logictest::runTool("tiffinfo '" + m_folder.path("out.tif") + "'");
    EXPECT_NE(info.find("Image Width: 600 Image Length: 400"), std::string::npos) << info;
    EXPECT_NE(info.find("LZW"), std::string::npos) << info;
    // The parameters given to the save are stored as JSON in a TIFF tag and read back here. The
    // value is looked for as text, so a change in how numbers or spaces are written would show as
    // well.
    const std::string tag = logictest::readParameterTag(m_folder.path("out.tif"), 0);
    EXPECT_NE(tag.find(R"("Brightness":3)"), std::string::npos) << tag;
    // Only the two results: no temporary file is left beside them.
    EXPECT_EQ(m_folder.entries(), (std::vector<std::string>{"out.jpg", "out.tif"}));
}

// A save asked for right after an edit: the result runs before the edit's preview, which waits
// in the queue, and still shows the edit.
TEST_F(Engine, ResultShowsTheLatestParametersEvenBeforeTheirPreview) {
    load(logictest::samplePath("coffee.jpg"));
    const Qel::Dictionary dark{{"PalvexActive", Qel::Value(true)},
                               {"PalvexBrightness", Qel::Value(-80)}};
    // Renders a full-size result and returns the mean of its bytes over all channels. Waiting for
    // the Result record takes it out of the collector, so the next call cannot be satisfied by an
    // old one.
    const auto meanOfResult = [this] {
        EXPECT_TRUE(renderResult());
        m_results.waitFor(ImageType::Result);
        const auto image = m_container->getImageWithExifAndColorspace();
        Qel::ImageRows rows = Qel::ImageRows::Of(*image);
        const uint8_t* band = nullptr;
        int count = 0;
        size_t rowBytes = 0;
        Qel::ImageStatus status;
        double sum = 0;
        // Next yields the image in bands of count rows. Rows lie rowBytes apart, which may be more
        // than the LineBytes that hold pixels, so row r starts at rowBytes * r and only its first
        // LineBytes are added; padding would distort the mean.
        while (rows.Next(band, count, rowBytes, status))
            for (int row = 0; row < count; ++row)
                for (size_t i = 0; i < rows.LineBytes(); ++i) sum += band[rowBytes * row + i];
        // The loop ends both at the last band and on an error; only the status tells them apart.
        // After an error the sum would cover part of the image.
        EXPECT_TRUE(status.IsOK()) << status.GetMessage();
        return sum / static_cast<double>(rows.LineBytes() * static_cast<size_t>(rows.Height()));
    };
    const double unedited = meanOfResult();
    // Attempts 0, 2 and 4 are dark, 1 and 3 unedited. Because the setting flips each time, a
    // result that lagged one edit behind would land on the wrong side of its limit. No Output is
    // waited for in between, so the preview has no guaranteed head start.
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_engine->applyParameters(attempt % 2 == 0 ? dark : Qel::Dictionary(), nullptr);
        const double mean = meanOfResult();
        if (attempt % 2 == 0) {
            // The edit must lower the mean by more than 20 of 255 levels, far beyond the half
            // level allowed for an unedited render below.
            EXPECT_LT(mean, unedited - 20.0) << "attempt " << attempt;
        } else {
            EXPECT_NEAR(mean, unedited, 0.5) << "attempt " << attempt;
        }
    }
}

TEST_F(Engine, EveryWaiterIsReleasedOnFailure) {
    // Before any image: no targets.
    auto early = std::make_shared<Qel::Progress>();
    m_engine->prepareResultImage(early);
    EXPECT_FALSE(logictest::waitForProgress(*early));
    EXPECT_TRUE(early->TestCancel());
    auto preview = std::make_shared<Qel::Progress>();
    m_engine->applyParameters(Qel::Dictionary(), preview);
    // Checked without waiting: with no image there is nothing to queue, so the refusal has to
    // happen before the call returns. The same goes for the input request below.
    EXPECT_TRUE(preview->TestCancel());
    auto input = std::make_shared<Qel::Progress>();
    m_engine->requestInputImageUpdate(Qel::Dictionary(), input);
    EXPECT_TRUE(input->TestCancel());

    // A failed load leaves no image, no agent and nothing to render.
    load(m_folder.path("missing.jpg"));
    // After a failed load the container still returns an object, an empty one, so callers can ask
    // for its content without a null check.
    EXPECT_TRUE(m_container->getPixelData(ImageType::Input)->IsEmpty());
    EXPECT_EQ(m_engine->getAgent(), nullptr);
    auto afterFailure = std::make_shared<Qel::Progress>();
    m_engine->prepareResultImage(afterFailure);
    EXPECT_FALSE(logictest::waitForProgress(*afterFailure));

    // A result render replaced by a newer image load is cancelled, not left waiting.
    load(logictest::samplePath("coffee.jpg"));
    auto replaced = std::make_shared<Qel::Progress>();
    m_engine->prepareResultImage(replaced);
    load(logictest::samplePath("coffee.jpg"));
    logictest::waitForProgress(*replaced);  // completes or is cancelled; never hangs

    // The batch of mismatched lists.
    auto batch = std::make_shared<Qel::Progress>();
    auto failed = std::make_shared<std::vector<FailedSave>>();
    // Two paths but only one parameter set: the lists cannot be paired, so the batch as a whole is
    // refused and both paths are listed as failed, not just the one without parameters.
    m_engine->requestToSaveBatchImages(batch, {}, {"a.jpg", "b.jpg"}, {Qel::Dictionary()}, "",
                                       failed, "Saving %* of %*");
    EXPECT_FALSE(logictest::waitForProgress(*batch));
    // Work already posted to the context thread finishes first, so the list of failed paths is no
    // longer being written when it is read.
    m_context.drain();
    EXPECT_EQ(logictest::pathsOf(*failed), (std::vector<std::string>{"a.jpg", "b.jpg"}));
}

TEST_F(Engine, SecondSaveWithoutNewRenderIsRefused) {
    load(logictest::samplePath("coffee.jpg"));
    m_engine->applyParameters(Qel::Dictionary(), nullptr);
    m_results.waitFor(ImageType::Output);
    ASSERT_TRUE(renderResult());
    Qel::Progress first;
    ASSERT_TRUE(m_container->saveImage(m_folder.path("a.jpg"), {}, first, Qel::Dictionary()));
    Qel::Progress second;
    EXPECT_FALSE(m_container->saveImage(m_folder.path("b.jpg"), {}, second, Qel::Dictionary()));
    // A refused save still moves its progress to the end, so a caller watching it is not left
    // waiting; failure is told by the return value alone.
    EXPECT_DOUBLE_EQ(second.ProgressValue(), 1.0);
    EXPECT_FALSE(std::filesystem::exists(m_folder.path("b.jpg")));
}

TEST_F(Engine, ReRenderAfterADisplayChangeKeepsControlPointsWhereTheyWere) {
    const std::string path = m_folder.path("turned.jpg");
    logictest::makeImage(path, "-size 300x200 gradient:red-blue");
    logictest::runTool("exiftool -q -overwrite_original -Orientation=6 -n '" + path + "'");
    load(path);
    // The centre is given in the upright image. Undoing the quarter turn maps (x, y) to (y, 1 -
    // x), so (0.25, 0.75) becomes (0.75, 0.75) in the stored image. The text 0.25 is then gone,
    // which the check below relies on; a centre such as (0.5, 0.5) would prove nothing.
    m_engine->applyParameters(treeWithControlPoint(0.25, 0.75), nullptr);
    m_results.waitFor(ImageType::Output);
    const std::string converted = kav::ValueToJson(m_engine->getTarget(ProcessingTargets::Output)
                                                       ->GetParameters()
                                                       .GetValueForKey("LocalParameters"));
    EXPECT_EQ(converted.find("0.25"), std::string::npos) << "the centre was not converted";

    // This re-render comes through the signal connected in load and has no new tree from the
    // caller: it works on parameters whose centres are already converted.
    m_plugin->getClippingColorsManager()->showClippingShadows(true);
    m_results.waitFor(ImageType::Output);
    const Qel::Dictionary after = m_engine->getTarget(ProcessingTargets::Output)->GetParameters();
    // Converting once more would turn (0.75, 0.75) into (0.75, 0.25) and move the point, so the
    // text must be identical to the first one.
    EXPECT_EQ(kav::ValueToJson(after.GetValueForKey("LocalParameters")), converted);
    EXPECT_TRUE(after.GetValueForKey("ClippingShadowActive").AsBool());
}

TEST_F(Engine, ObjectsThatOutliveTheFacadeNoLongerReachTheEngine) {
    load(logictest::samplePath("coffee.jpg"));
    auto clipping = m_plugin->getClippingColorsManager();
    auto profile = m_plugin->getColorProfileManager();
    auto container = m_plugin->getImageContainer();
    // The slot refers to the fixture, so it goes before the objects do. With m_engine null from
    // here on, TearDown leaves early.
    m_connection.disconnect();
    m_engine.reset();
    m_container.reset();
    m_plugin.reset();
    // Under AddressSanitizer a call into the destroyed engine would be reported.
    clipping->showClippingShadows(true);
    profile->setupColorProfile("/none.icc");
    // The container is kept alive by its own handle and must still load by itself, with no engine
    // there to be told about the new image.
    std::thread loader([&] {
        Qel::Progress progress;
        container->loadImage(logictest::samplePath("coffee.jpg"), "Palvex", progress);
    });
    loader.join();
    EXPECT_FALSE(container->getPixelData(ImageType::Input)->IsEmpty());
}

// An engine handle kept after the facade is gone: every call is refused with a logged error and
// touches none of the released objects (AddressSanitizer would report it); waiting callers are
// released.
TEST_F(Engine, AnEngineKeptPastTheFacadeRefusesEveryCall) {
    load(logictest::samplePath("coffee.jpg"));
    m_engine->applyParameters(Qel::Dictionary(), nullptr);
    m_results.waitFor(ImageType::Output);
    // This handle alone keeps the engine object alive once the fixture's three are reset, so the
    // calls below reach a valid object whose collaborators are gone.
    const std::shared_ptr<IProcessingEngine> engine = m_plugin->getProcessingEngine();
    m_engine.reset();
    m_container.reset();
    m_plugin.reset();

    std::ostringstream log;
    const auto previous = spdlog::default_logger();
    // The sink keeps a reference to the local stream, so the previous logger must be back before
    // the stream is destroyed.
    spdlog::set_default_logger(std::make_shared<spdlog::logger>(
        "capture", std::make_shared<spdlog::sinks::ostream_sink_mt>(log)));
    auto preview = std::make_shared<Qel::Progress>();
    engine->applyParameters(Qel::Dictionary(), preview);
    auto input = std::make_shared<Qel::Progress>();
    engine->requestInputImageUpdate(Qel::Dictionary(), input);
    engine->requestThumbnailImageProcessing("preset", Qel::Dictionary());
    bool colorDelivered = false;
    engine->getColor({10, 10}, 2.0F, ProcessingTargets::Output,
                     [&](Qel::Color) { colorDelivered = true; });
    engine->setupSignals();
    auto result = std::make_shared<Qel::Progress>();
    engine->prepareResultImage(result);
    auto batch = std::make_shared<Qel::Progress>();
    auto failed = std::make_shared<std::vector<FailedSave>>();
    const std::string path = m_folder.path("never.jpg");
    engine->requestToSaveBatchImages(batch, IImageContainer::SaveOptions(), {path},
                                     {Qel::Dictionary()}, "", failed, "Saving %* of %*");
    // Restored before the first check, so that nothing logged later ends up in the text examined
    // below.
    spdlog::set_default_logger(previous);
    // A callback posted by mistake would run now and set colorDelivered, so its absence below
    // means more than that it was merely late.
    m_context.drain();

    EXPECT_TRUE(preview->TestCancel());
    EXPECT_TRUE(input->TestCancel());
    EXPECT_TRUE(result->TestCancel());
    EXPECT_TRUE(batch->TestCancel());
    EXPECT_EQ(logictest::pathsOf(*failed), std::vector<std::string>{path});
    EXPECT_FALSE(colorDelivered);
    EXPECT_FALSE(std::filesystem::exists(path));
    // Each refused call has to be logged under its own name. Matching "[error]" together with the
    // message relies on spdlog's default pattern, which puts the level in brackets right before
    // the text.
    for (const char* call :
         {"applyParameters", "requestInputImageUpdate", "requestThumbnailImageProcessing",
          "getColor", "setupSignals", "prepareResultImage", "requestToSaveBatchImages"}) {
        EXPECT_NE(log.str().find(std::string("[error] The processing engine has been shut down "
                                             "with its facade; ignored: ") +
                                 call),
                  std::string::npos)
            << log.str();
    }
}

// The facade made for tests takes no context, so the load runs on the test's own thread and
// results arrive on a worker thread.
TEST(TestFacade, RendersWithoutAGuiThread) {
    auto plugin = createTestConfigKavPlugin();
    auto container = plugin->getImageContainer();
    auto engine = plugin->getProcessingEngine();
    std::promise<std::thread::id> delivered;
    auto connection = engine->processingFinished.connect([&](const ProcessingResults& results) {
        // Other image types may be delivered too. The promise can be set only once, a second
        // set_value would throw, so only the one Output result asked for may reach it.
        if (results.type == ImageType::Output) {
            delivered.set_value(std::this_thread::get_id());
        }
    });
    Qel::Progress progress;
    container->loadImage(logictest::samplePath("coffee.jpg"), "Palvex", progress);
    const auto converter = plugin->getCoordinateConverter();
    EXPECT_EQ(converter->getAutoRotatedInputImageSize(), (Qel::Size{600, 400}));
    engine->applyParameters(Qel::Dictionary(), nullptr);
    auto future = delivered.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_NE(future.get(), std::this_thread::get_id());  // the worker thread posted it
    EXPECT_EQ(plugin->getCoordinateConverter(), converter);
    // The slot holds a reference to the promise, which is destroyed before the engine is, so it
    // must be disconnected first.
    connection.disconnect();
}

// In test mode each load connects the engine to the controllers' six signals itself; three loads
// leave one connection on each, so a change reaches the engine once.
TEST(TestFacade, EachLoadLeavesOneConnectionPerSignal) {
    auto plugin = createTestConfigKavPlugin();
    auto container = plugin->getImageContainer();
    auto navigator = plugin->getNavigatorController();
    auto clipping = plugin->getClippingColorsManager();
    // The two signals counted below are reached through the concrete classes, hence the casts; the
    // navigator's and the clipping manager's are used through the handles as returned.
    auto profile = std::dynamic_pointer_cast<ColorProfileManager>(plugin->getColorProfileManager());
    auto subImage = std::dynamic_pointer_cast<SubImageController>(plugin->getSubImageController());
    ASSERT_TRUE(profile && subImage);
    for (int load = 1; load <= 3; ++load) {
        SCOPED_TRACE(load);
        Qel::Progress progress;
        container->loadImage(logictest::samplePath("coffee.jpg"), "Palvex", progress);
        // Exactly one after each load: none would mean changes no longer reach the engine, while a
        // count that grew to 3 would start three renders for one change.
        EXPECT_EQ(navigator->selectedImageRequest.num_slots(), 1U);
        EXPECT_EQ(navigator->enabledUpdate.num_slots(), 1U);
        EXPECT_EQ(navigator->backgroundImageRequest.num_slots(), 1U);
        EXPECT_EQ(profile->colorProfileUpdate.num_slots(), 1U);
        EXPECT_EQ(clipping->clippingOptionsUpdate.num_slots(), 1U);
        EXPECT_EQ(subImage->subImageRequest.num_slots(), 1U);
    }
}

TEST(TestFacade, DefaultConfigurationsAreIndependent) {
    auto first = createDefaultEngineConfiguration();
    auto second = createDefaultEngineConfiguration();
    EXPECT_EQ(first->version, 2);
    EXPECT_EQ(first->options.Count(), 6U);
    EXPECT_TRUE(first->options.GetValueForKey("Force16bProcessing").AsBool());
    // Adding a seventh option to the first must leave the second at six; a shared dictionary would
    // let one facade's settings leak into another's.
    first->options.SetValueForKey("Extra", Qel::Value(true));
    EXPECT_EQ(second->options.Count(), 6U);
}

TEST(TestFacade, RefusedConfigurationStillGivesAFacade) {
    logictest::ThreadContext context;
    testing::internal::CaptureStderr();
    {
        // A default-constructed configuration is one the engine refuses to start with. The facade
        // lives in an inner scope, so what its destruction prints is captured too, and the
        // comparison below allows nothing beyond the single error line.
        auto plugin = createKavPlugin(std::make_shared<Qel::Engine::Configuration>(), "Palvex 3",
                                      "3", context);
        EXPECT_TRUE(plugin->getImageContainer());
        EXPECT_TRUE(plugin->getProcessingEngine());
        EXPECT_TRUE(plugin->getZoomController());
        EXPECT_TRUE(plugin->getSubImageController());
        EXPECT_TRUE(plugin->getNavigatorController());
        EXPECT_TRUE(plugin->getExifDecoder());
        EXPECT_TRUE(plugin->getColorProfileManager());
        EXPECT_TRUE(plugin->getClippingColorsManager());
        EXPECT_TRUE(plugin->getLastEditController());
        EXPECT_TRUE(plugin->getCoordinateConverter());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error initializing engine\n");
}

}  // namespace
}  // namespace kav::plugin::logic
