// The paste job of each program on the sample photograph with the filter's typical edit: the
// TIFF it writes holds the correction engine's own render of the same tree, within one level
// (ImageMagick's peak absolute error).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <regex>

#include "ProgramTestSupport.h"
#include "logic/KavPlugin.h"
#include "logic/ValueJson.h"
#include "qelcorrectionengine/Agent.h"
#include "qelcorrectionengine/Target.h"
#include "qelframework/Image.h"
#include "qelframework/ImageOptions.h"

namespace {

using apptest::samplePath;

struct ReleaseImage {
    void operator()(Qel::Image* image) const {
        if (image) image->Release();
    }
};

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The engine's full-size render of `tree` on `input`, written as a binary PPM.
void writeEngineRender(const std::string& input, const Qel::Dictionary& tree,
                       const std::string& path) {
    ASSERT_TRUE(Qel::Engine::Initialize(kav::plugin::logic::createDefaultEngineConfiguration()));
    {
        Qel::ImageStatus status;
        Qel::Progress progress;
        const std::unique_ptr<Qel::Image, ReleaseImage> image(Qel::LoadFullImage(
            input, Qel::kFileFormatFromPath, {{Qel::kImageLoadOptionEXIFData, Qel::Value(true)}},
            status, progress));
        ASSERT_NE(image, nullptr);
        Qel::Agent agent(image.get());
        Qel::Target* target =
            agent.AddTarget(Qel::kCorrectionModeFullSize, tree, Qel::Filter::IdentityFilter());
        ASSERT_NE(target, nullptr);
        Qel::Size size;
        ASSERT_TRUE(target->ComputeScaledOutputSize(0, size));
        Qel::PixelData pixels(Qel::kSample8, Qel::kLayoutRGBInterleaved, size.width, size.height,
                              "reference");
        ASSERT_TRUE(target->ComputeScaledOutputImage(0, pixels, nullptr));
        std::ofstream out(path, std::ios::binary);
        out << "P6\n" << size.width << " " << size.height << "\n255\n";
        for (int y = 0; y < size.height; ++y)
            out.write(static_cast<const char*>(pixels.Buffer(0)) +
                          pixels.RowBytes(0) * static_cast<std::size_t>(y),
                      static_cast<std::streamsize>(size.width) * 3);
    }
    Qel::Engine::Finalize();
}

// ImageMagick's normalised peak absolute error between two images, or -1 when it gives none.
double peakError(const std::string& a, const std::string& b) {
    const std::string text = kavtest::runTool("compare -metric PAE '" + a + "' '" + b + "' null:");
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(R"(\(([0-9.e+-]+)\))"))) return -1;
    return std::stod(match[1]);
}

TEST(PasteJob, EachProgramWritesTheEnginesRenderOfItsEdit) {
    apptest::ProgramHome home;
    for (const apptest::Program* program :
         {&apptest::quillonProgram(), &apptest::palvexProgram()}) {
        SCOPED_TRACE(program->name);
        const std::string output = home.path(std::string(program->name) + ".tif").string();
        const kavtest::ProgramResult result =
            home.paste(*program, samplePath("coffee.jpg"), samplePath(program->editSample), output);
        ASSERT_EQ(result.status, 0) << result.output;
        EXPECT_NE(result.output.find("pasted to " + output), std::string::npos) << result.output;
        // ImageMagick's libtiff warns of the private tag that carries the edit record.
        EXPECT_EQ(kavtest::runTool("identify -quiet -format '%m %w %h' '" + output + "'"),
                  "TIFF 600 400");

        const std::string reference = home.path(std::string(program->name) + ".ppm").string();
        writeEngineRender(
            samplePath("coffee.jpg"),
            kav::ValueFromJson(readFile(samplePath(program->editSample))).AsDictionary(),
            reference);
        const double error = peakError(reference, output);
        std::cout << program->name << ": compare -metric PAE against the engine's render: " << error
                  << std::endl;
        EXPECT_GE(error, 0.0);
        EXPECT_LE(error, 1.0 / 255.0 + 1e-9);
    }
}

}  // namespace

// The parameters file holds a tree as the window stores it: a parameter that the engine reads
// elsewhere (the black point, kept among the global adjustments) is moved to its engine place
// by the filter controller, so that the result shows it.
TEST(PasteJob, ParametersStoredOutsideTheirEnginePlaceAreRendered) {
    apptest::ProgramHome home;
    const apptest::Program& program = apptest::quillonProgram();
    Qel::Dictionary stored =
        kav::ValueFromJson(readFile(samplePath(program.editSample))).AsDictionary();
    Qel::Dictionary quillonParams = stored.GetValueForKey("QuillonParams").AsDictionary();
    Qel::Dictionary global = quillonParams.GetValueForKey("GlobalAdjustments").AsDictionary();
    global.SetValueForKey("LightingV3BlackPoint", Qel::Value(60));
    quillonParams.SetValueForKey("GlobalAdjustments", Qel::Value(global));
    stored.SetValueForKey("QuillonParams", Qel::Value(quillonParams));
    const std::string params = home.path("black-point.json").string();
    std::ofstream(params) << kav::ValueToJson(Qel::Value(stored));

    const std::string output = home.path("black-point.tif").string();
    const kavtest::ProgramResult result =
        home.paste(program, samplePath("coffee.jpg"), params, output);
    ASSERT_EQ(result.status, 0) << result.output;

    // The engine's tree: the black point at the top level, where the engine reads it.
    Qel::Dictionary engineTree =
        kav::ValueFromJson(readFile(samplePath(program.editSample))).AsDictionary();
    engineTree.SetValueForKey("LightingV3BlackPoint", Qel::Value(60));
    const std::string withBlackPoint = home.path("with-black-point.ppm").string();
    writeEngineRender(samplePath("coffee.jpg"), engineTree, withBlackPoint);
    const std::string withoutBlackPoint = home.path("without-black-point.ppm").string();
    writeEngineRender(samplePath("coffee.jpg"),
                      kav::ValueFromJson(readFile(samplePath(program.editSample))).AsDictionary(),
                      withoutBlackPoint);

    const double error = peakError(withBlackPoint, output);
    const double change = peakError(withoutBlackPoint, withBlackPoint);
    std::cout << "black point: PAE against the engine's render " << error
              << ", the black point's own change " << change << std::endl;
    EXPECT_GE(error, 0.0);
    EXPECT_LE(error, 1.0 / 255.0 + 1e-9);
    // The black point changes the picture: the comparison above tells it apart.
    EXPECT_GT(change, 4.0 / 255.0);
}

// A photograph whose render needs more memory than the run may have: the run is not killed, it
// ends with 253 (-3, nothing written), names how much memory the render needed, and leaves no
// file, finished or not, behind. (Its pixels are decoded band by band, never held whole.)
TEST(PasteJob, APhotographTooLargeForTheMemoryEndsTheRunWith253) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit allows";
#endif
    apptest::ProgramHome home;
    const std::string input = home.path("huge.jpg").string();
    // 12000 x 12000 black pixels: 432,000,000 bytes once decoded, more than the run's 400 MB of
    // address space, of which the libraries take most.
    int status = -1;
    kavtest::runTool(
        "{ printf 'P6\\n12000 12000\\n255\\n'; head -c 432000000 /dev/zero; } | "
        "cjpeg -quality 50 > '" +
            input + "'",
        &status);
    ASSERT_EQ(status, 0);
    const apptest::Program& program = apptest::quillonProgram();
    const std::string output = home.path("huge-edited.jpg").string();
    const kavtest::ProgramResult result =
        home.paste(program, input, samplePath(program.editSample), output, std::size_t{400} << 20);
    EXPECT_EQ(result.status, 253) << result.output;
    EXPECT_NE(result.output.find("Not enough memory to render the 12000 x 12000 pixels: their "
                                 "bands need about"),
              std::string::npos)
        << result.output;
    for (const auto& entry : std::filesystem::directory_iterator(home.root()))
        EXPECT_EQ(entry.path().filename().string().find("huge-edited"), std::string::npos)
            << entry.path();
}
