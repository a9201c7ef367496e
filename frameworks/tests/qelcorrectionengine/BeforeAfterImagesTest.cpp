// Writes before/after images of the bundled sample photograph for both filters into the build
// folder ("before-after/"), so that the effects can be looked at, and checks each file with
// ImageMagick's identify.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "FilterTestSupport.h"
#include "qelframework/ImageOptions.h"

namespace {

using namespace filtertest;

// Returns what ImageMagick prints for the file, width, height and format, such as "640 480 JPEG".
// The result is empty when the pipe can't be opened or the command prints nothing, so a missing
// program shows up as a mismatch in the caller's comparison.
std::string identify(const std::string& path) {
    const std::string command = "identify -format '%w %h %m' '" + path + "' 2>/dev/null";
    // pclose as the deleter closes the stream and waits for the child process on every way out of
    // the function.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    char buffer[128] = {};
    const std::size_t n = fread(buffer, 1, sizeof buffer - 1, pipe.get());
    return std::string(buffer, n);
}

// One set of filter settings to render. The name ends up in the file name and in failure messages;
// it is a bare pointer, so it has to outlive the Look, as string literals do.
struct Look {
    const char* name;
    Qel::Dictionary tree;
};

// Builds two looks for each filter. Each starts from a new tree of its filter and sets only the
// values it is about, so no look depends on an earlier one.
std::vector<Look> looks() {
    std::vector<Look> out;
    Qel::Dictionary palvex = palvexTree({{"PalvexBrightness", 15},
                                         {"PalvexContrast", 35},
                                         {"PalvexStructure", 50},
                                         {"PalvexSaturation", 30},
                                         {"PalvexWarmth", 25}});
    addPoints(palvex, {controlPoint("1", 0.5, 0.45, 0.15,
                                    {{"PalvexBrightness", 40}, {"PalvexSaturation", 40}}, 50, 50)});
    out.push_back({"palvex-punchy", palvex});
    out.push_back({"palvex-cool-matte", palvexTree({{"PalvexContrast", -30},
                                                    {"PalvexWarmth", -40},
                                                    {"PalvexSaturation", -30},
                                                    {"LightingV3BlackPoint", -40}})});

    Qel::Dictionary quillon = quillonTree();
    setAt(quillon, {"QuillonParams", "GlobalAdjustments"}, "structure", Qel::Value(60.0));
    setAt(quillon, {"QuillonParams", "GlobalAdjustments"}, "contrast", Qel::Value(30.0));
    setAt(quillon, {"QuillonParams", "ColorFilter"}, "colorFilterStrength", Qel::Value(80.0));
    setAt(quillon, {"QuillonParams", "FinishingAdjustments"}, "vigAmount", Qel::Value(-50.0));
    // The key is put together from a stem and the side, for instance "beStrengthLeft",
    // "beSizeLeft" and "beTransitionLeft", which gives twelve values for the four sides.
    for (const char* side : {"Left", "Top", "Right", "Bottom"}) {
        setAt(quillon, {"QuillonParams", "FinishingAdjustments"}, std::string("beStrength") + side,
              Qel::Value(40.0));
        setAt(quillon, {"QuillonParams", "FinishingAdjustments"}, std::string("beSize") + side,
              Qel::Value(25.0));
        setAt(quillon, {"QuillonParams", "FinishingAdjustments"},
              std::string("beTransition") + side, Qel::Value(80.0));
    }
    // The grain keys sit at the top level of the tree, not inside "QuillonParams" like the values
    // above.
    quillon.SetValueForKey("GrainActive", Qel::Value(true));
    quillon.SetValueForKey("GrainType", Qel::Value("Classic 400"));
    out.push_back({"quillon-classic", quillon});

    Qel::Dictionary toned = quillonTree();
    for (const auto& [k, v] :
         std::initializer_list<std::pair<const char*, double>>{{"toningStrength", 70},
                                                               {"toneStrengthLow", 80},
                                                               {"toneStrengthHigh", 60},
                                                               {"toneHueLow", 30},
                                                               {"toneHueHigh", 40},
                                                               {"borderType", 4},
                                                               {"borderRandom", 42},
                                                               {"borderSize", 20}})
        setAt(toned, {"QuillonParams", "FinishingAdjustments"}, k, Qel::Value(v));
    out.push_back({"quillon-sepia-border", toned});
    return out;
}

TEST(BeforeAfterImages, SamplePhotographForEachFilter) {
    // Declared first and therefore destroyed last, so the engine is still running while the
    // photograph and the other locals are released.
    enginetest::RunningEngine engine;
    Qel::ImageStatus status;
    Qel::Progress progress;
    ImagePtr photo(
        Qel::LoadFullImage(std::string(SAMPLES_DIR) + "/coffee.jpg", Qel::kFileFormatFromPath,
                           {{Qel::kImageLoadOptionEXIFData, Qel::Value(true)}}, status, progress));
    ASSERT_NE(photo, nullptr);
    const std::filesystem::path folder = std::filesystem::path(BEFORE_AFTER_DIR);
    std::filesystem::create_directories(folder);
    const Qel::Dictionary quality{{Qel::kImageSaveOptionJPEGQuality, Qel::Value(92u)}};
    // An empty tree gives the baseline. Comparing two renders, and not a render with the loaded
    // file, keeps whatever rendering does by itself out of the measured change.
    const Rendered before = render(photo.get(), {});

    // A failed ASSERT in here returns from the lambda only, so the test goes on with the next
    // look.
    auto save = [&](const Rendered& r, const std::string& name) {
        Qel::PixelData pixels(Qel::kSample8, Qel::kLayoutRGBInterleaved, r.w, r.h, name.c_str());
        // Rows are addressed through RowBytes because a row may be longer than three bytes per
        // pixel. A channel of 0.5 becomes 127.5 and is rounded to 128; values must lie within 0 to
        // 1, as larger ones would wrap in the cast to a byte.
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x)
                for (int c = 0; c < 3; ++c)
                    static_cast<uint8_t*>(pixels.Buffer(0))[pixels.RowBytes(0) * y + x * 3 + c] =
                        static_cast<uint8_t>(std::lround(r.at(x, y)[c] * 255.0f));
        ImagePtr image(Qel::CreateImageFromPixelData(pixels));
        const std::string path = (folder / ("coffee-" + name + ".jpg")).string();
        Qel::ImageStatus saveStatus;
        Qel::Progress saveProgress;
        ASSERT_EQ(image->Save(path, Qel::kFileFormatFromPath, quality, saveStatus, saveProgress), 0)
            << path;
        EXPECT_EQ(identify(path), std::to_string(r.w) + " " + std::to_string(r.h) + " JPEG")
            << path;
    };
    save(before, "before");
    for (const Look& look : looks()) {
        const Rendered after = render(photo.get(), look.tree);
        // With another width, index i would stand for different pixels in the two buffers and the
        // sum below would mean nothing.
        ASSERT_EQ(after.w, before.w);
        double change = 0;
        for (std::size_t i = 0; i < after.rgb.size(); ++i)
            change += std::fabs(after.rgb[i] - before.rgb[i]);
        // The mean change per channel must exceed 0.01, about 2.5 of 255 levels, which a filter
        // that ignores its settings can't reach. It is an EXPECT so that the picture is still
        // saved for viewing when it fails.
        EXPECT_GT(change / static_cast<double>(after.rgb.size()), 0.01) << look.name;
        save(after, look.name);
    }
}

}  // namespace
