// Plain computations of the processing side, as tables of cases.

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "LogicTestSupport.h"
#include "logic/ExifDecoder.h"
#include "logic/LowResScale.h"
#include "logic/ProcessingEngine.h"
#include "logic/ProcessingResults.h"
#include "logic/RawDataFile.h"
#include "logic/RelativeProgress.h"
#include "logic/StepText.h"
#include "logic/ZoomController.h"
#include "qelframework/Exif.h"

namespace kav::plugin::logic {
namespace {

TEST(LowResScale, Table) {
    struct Case {
        int width, height, expected;
    };
    // In the ordinary shapes each level halves the image as long as the shorter side stays at 500
    // or more: 6000 x 4000 goes three times to 750 x 500, while 1200 x 800 stays at 0 because 400
    // would be too small. Long strips do not follow this: 400 x 100000 still gets 2.
    const Qel::Size bound{500, 500};
    for (const Case& c :
         {Case{500, 500, 0}, Case{900, 600, 0}, Case{1200, 800, 0}, Case{1000, 1000, 1},
          Case{2000, 1500, 1}, Case{3000, 2000, 2}, Case{6000, 4000, 3}, Case{400, 100000, 2},
          Case{100, 40000, 0}, Case{20, 3000, 0}, Case{0, 0, 0}, Case{60000, 60000, 6}}) {
        EXPECT_EQ(calculateLowResScale(c.width, c.height, bound), c.expected)
            << c.width << " x " << c.height;
    }
}

TEST(ZoomController, ClosestLevelTable) {
    struct Case {
        uint32_t width, height;
        double target;
        uint32_t maximum;
        uint32_t expected;
    };
    // Levels count halvings until the longer side no longer exceeds the target: 6000 gives 3000,
    // then 1500, so a target of 2880 needs level 2, in either orientation. The maximum caps the
    // result, as for 20000 x 20000. A short side stops it earlier: 6000 x 144 ends at 1, and 100 x
    // 80 stays at 0.
    ZoomController zoom;
    for (const Case& c :
         {Case{6000, 4000, 2880, 5, 2}, Case{100, 80, 50, 5, 0}, Case{20000, 20000, 100, 5, 5},
          Case{1000, 800, 1000, 5, 0}, Case{4000, 6000, 2880, 5, 2}, Case{6000, 4000, 100, 1, 1},
          Case{6000, 144, 100, 5, 1}, Case{0, 0, -1, 5, 0}}) {
        EXPECT_EQ(zoom.closestZoomLevel(c.width, c.height, c.target, c.maximum), c.expected)
            << c.width << " x " << c.height << " to " << c.target;
    }
}

TEST(ZoomController, LevelsAndSignal) {
    ZoomController zoom;
    int emitted = 0;
    zoom.zoomChanged.connect([&](ZoomLevel, const std::shared_ptr<Qel::Progress>&) { ++emitted; });
    // The controller is already at level 0, so asking for it again must not emit; listeners hear
    // of real changes only.
    zoom.zoomImage(ZoomLevel(0), nullptr);
    EXPECT_EQ(emitted, 0);
    zoom.zoomImage(ZoomLevel(3), nullptr);
    EXPECT_EQ(emitted, 1);
    EXPECT_EQ(zoom.getCurrentZoomLevel(), 3U);
    // init and reset set the level silently, so the count stays at 1. reset goes back to 0, not to
    // the level given to init.
    zoom.init(ZoomLevel(2));
    zoom.reset();
    EXPECT_EQ(emitted, 1);
    EXPECT_EQ(zoom.getCurrentZoomLevel(), 0U);
    // Each level halves the scale, so level n stands for 1 / 2^n.
    const float scales[] = {1.0F, 0.5F, 0.25F, 0.125F};
    for (uint32_t level = 0; level < 4; ++level) {
        EXPECT_FLOAT_EQ(zoom.zoomLevelToScale(ZoomLevel(level)), scales[level]);
    }
}

TEST(ColorSquare, Table) {
    struct Case {
        float radius;
        int side;
    };
    // The side is 2 * radius + 1, cut to a whole number and kept from going below zero: 1.5 gives
    // 4, 0.3 gives 1.6 and so 1, and -3 gives 0.
    for (const Case& c : {Case{2.0F, 5}, Case{0.3F, 1}, Case{0.0F, 1}, Case{-0.5F, 0},
                          Case{-3.0F, 0}, Case{1.5F, 4}}) {
        const Qel::Rect square = colorSquare({10, 20}, c.radius);
        // The point is the corner of the square, not its centre; the radius does not shift it.
        EXPECT_EQ(square, (Qel::Rect{10, 20, c.side, c.side})) << c.radius;
    }
}

TEST(RelativeProgress, ForwardsItsShare) {
    auto parent = std::make_shared<Qel::Progress>();
    RelativeProgress child(parent, 0.9);
    child.AddCurrentProgress(0.5);
    // The parent receives the step times the factor, 0.5 * 0.9 = 0.45, while the child counts its
    // own progress in full.
    EXPECT_DOUBLE_EQ(parent->ProgressValue(), 0.45);
    EXPECT_DOUBLE_EQ(child.ProgressValue(), 0.5);
    child.SetCurrentStep("own step");
    // Step texts stay with the child; just the amount of progress and the cancelling pass between
    // the two.
    EXPECT_EQ(parent->CurrentStep(), "");
    parent->Cancel();
    EXPECT_TRUE(child.TestCancel());
    // The callable form has to see the parent's cancelling as well, since code that is given it
    // does not ask the child itself.
    EXPECT_TRUE(child.GetCancellationTest()());
}

TEST(RelativeProgress, CancellingTheChildCancelsTheParent) {
    auto parent = std::make_shared<Qel::Progress>();
    RelativeProgress child(parent, 0.5);
    child.Cancel();
    EXPECT_TRUE(parent->TestCancel());
}

TEST(RelativeProgress, RefusesUselessParameters) {
    auto parent = std::make_shared<Qel::Progress>();
    // 1e-17 is positive but so close to zero that it is refused like zero.
    for (double factor : {0.0, -0.5, 1e-17}) {
        EXPECT_THROW(RelativeProgress(parent, factor), std::runtime_error) << factor;
    }
    EXPECT_THROW(RelativeProgress(nullptr, 0.5), std::runtime_error);
}

TEST(TextForms, PrioritiesRequestsAndResults) {
    struct Case {
        TaskPriority priority;
        const char* text;
    };
    // The spelling of the names is part of the expected text. A value without a name gives a fixed
    // message that leaves out its number.
    for (const Case& c :
         {Case{TaskPriority::Default, "Default(0)"}, Case{TaskPriority::SubImage, "SubImage(1000)"},
          Case{TaskPriority::Thumnail, "Thumnail(1500)"},
          Case{TaskPriority::Navigator, "Navigator(2000)"},
          Case{TaskPriority::InputImage, "InputImage(2500)"},
          Case{TaskPriority::OuputImage, "OuputImage(5000)"},
          Case{TaskPriority::ResultImage, "ResultImage(10000)"},
          Case{TaskPriority(7), "Wrong Task priority"}}) {
        std::ostringstream out;
        out << c.priority;
        EXPECT_EQ(out.str(), c.text);
    }
    RequestParams request;
    request.type = ImageType::Loupe;
    request.target = ProcessingTargets::Output;
    request.priority = TaskPriority::SubImage;
    request.customID = "id";
    request.area = Qel::Rect{1, 2, 3, 4};
    std::ostringstream out;
    out << request;
    EXPECT_EQ(out.str(),
              "Params: [ type: Loupe priority: SubImage(1000) target: Output customID: id area: "
              "(x=1, y=2, w=3, h=4) ]");
    ProcessingResults results;
    results.type = ImageType::Result;
    results.id = "x";
    std::ostringstream resultText;
    resultText << results;
    // Compares the beginning only, so the printed options are left open. The type appears here as
    // the number 2, whereas a request prints its name.
    EXPECT_EQ(resultText.str().rfind("ProcessingResult [ id:x type: 2 options: ", 0), 0U)
        << resultText.str();
}

TEST(StepText, PlaceholdersOfTheLibrary) {
    // "%*" takes the next argument in turn, while "%1" and "%2" pick one by its number, counted
    // from 1, so a translation can change the order.
    EXPECT_EQ(formatStepText("Saving %* of %*", 2, 4), "Saving 2 of 4");
    EXPECT_EQ(formatStepText("%2 / %1", 3, 4), "4 / 3");
}

TEST(ExifDecoder, Table) {
    struct Case {
        std::vector<std::pair<const char*, Qel::Value>> values;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    // The size is width times height in millions with one decimal: 4032 * 3024 = 12192768 gives
    // "12.2". It is left out if either side is missing. 65535 * 65535 = 4294836225 still fits an
    // unsigned 32-bit number but not a signed one.
    const Case cases[] = {
        {{{Qel::Exif::kMetaDataExifImageWidthKey, Qel::Value(6000U)},
          {Qel::Exif::kMetaDataExifImageHeightKey, Qel::Value(4000U)},
          {Qel::Exif::kMetaDataIsoSpeedRatingKey, Qel::Value(400U)},
          {Qel::Exif::kMetaDataMakerKey, Qel::Value("Maker Co")},
          {Qel::Exif::kMetaDataModelKey, Qel::Value("Model 5")}},
         {{"exif_size", "24.0"},
          {"exif_iso", "400"},
          {"exif_vendor", "Maker Co"},
          {"exif_model", "Model 5"}}},
        {{{Qel::Exif::kMetaDataExifImageWidthKey, Qel::Value(4032U)},
          {Qel::Exif::kMetaDataExifImageHeightKey, Qel::Value(3024U)}},
         {{"exif_size", "12.2"}}},
        {{{Qel::Exif::kMetaDataExifImageWidthKey, Qel::Value(4032U)},
          {Qel::Exif::kMetaDataIsoSpeedRatingKey, Qel::Value(100U)}},
         {{"exif_iso", "100"}}},
        {{{Qel::Exif::kMetaDataExifImageWidthKey, Qel::Value(65535U)},
          {Qel::Exif::kMetaDataExifImageHeightKey, Qel::Value(65535U)}},
         {{"exif_size", "4294.8"}}},
        {{}, {}},
    };
    // One decoder serves all cases, so a value carried over from one image to the next would show
    // up in the count below.
    ExifDecoder decoder;
    for (const Case& c : cases) {
        auto exif = std::make_shared<Qel::Exif>();
        for (const auto& [key, value] : c.values) {
            exif->SetValue(key, value);
        }
        const Qel::Dictionary information = decoder.getExifInformation(exif);
        // The count catches extra entries, which the loop over the expected keys would miss.
        EXPECT_EQ(information.Count(), c.expected.size()) << information.ToString();
        for (const auto& [key, text] : c.expected) {
            EXPECT_EQ(information.GetValueForKey(key).AsString(), text) << key;
        }
    }
}

TEST(RawDataFile, ReadsWholeFilesOnly) {
    logictest::TempFolder folder;
    std::vector<char> buffer(10, 'z');
    EXPECT_FALSE(readRawDataFile(folder.path("missing"), buffer));
    // A failed read leaves the caller's buffer as it was.
    EXPECT_EQ(buffer, std::vector<char>(10, 'z'));
    { std::ofstream(folder.path("empty")); }
    // The stream above was a temporary, closed at the end of its statement, so the file exists by
    // now. An empty file is a success that empties the buffer, not a failure.
    EXPECT_TRUE(readRawDataFile(folder.path("empty"), buffer));
    EXPECT_TRUE(buffer.empty());
    { std::ofstream(folder.path("three")) << "abc"; }
    // The buffer is larger than the file on purpose: it has to shrink to the three bytes read,
    // with no old content behind them.
    buffer.assign(100, 'q');
    EXPECT_TRUE(readRawDataFile(folder.path("three"), buffer));
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "abc");
    EXPECT_FALSE(readRawDataFile(folder.root().string(), buffer));  // a folder
}

}  // namespace
}  // namespace kav::plugin::logic
