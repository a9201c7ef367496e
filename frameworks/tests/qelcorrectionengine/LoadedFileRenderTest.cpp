/*
 * Compares the engine's rendering of a TIFF loaded from disk with ImageMagick's decode of the same
 * file, pixel by pixel, at 8 and 16 bits. ImageMagick writes one tagged source and three PPM
 * references: turned upright, as stored, and upright at half size. The engine then loads the
 * source once per depth and renders it through a preview target and a full-size target that share
 * one agent.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "qelcorrectionengine/Agent.h"
#include "qelframework/ImageOptions.h"
#include "support/Commands.h"
#include "support/TempDir.h"

namespace {

using namespace enginetest;
using qeltest::quote;
using qeltest::run;

// A binary PPM as ImageMagick writes it (8 or 16 bits; 16-bit samples big-endian).
struct Ppm {
    int width = 0, height = 0, max = 0;
    std::vector<uint32_t> samples;
    uint32_t at(int x, int y, int c) const {
        // Samples are interleaved by row: with a width of 96, channel 1 of pixel (2, 1) is at (96
        // + 2) * 3 + 1 = 295.
        return samples[(static_cast<std::size_t>(y) * width + x) * 3 + c];
    }
};

Ppm readPpm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    Ppm p;
    in >> magic >> p.width >> p.height >> p.max;
    // Exactly one whitespace byte separates the header from the samples. Skipping whitespace with
    // >> would also swallow samples that happen to have such a value.
    in.get();
    p.samples.resize(static_cast<std::size_t>(p.width) * p.height * 3);
    for (auto& s : p.samples) {
        s = static_cast<unsigned char>(in.get());
        // The high byte comes first, so the bytes 0x12 0x34 give 0x1234.
        if (p.max > 255) s = s << 8 | static_cast<unsigned char>(in.get());
    }
    // Reading past the end sets the stream's fail state, so a missing or short file gives an empty
    // Ppm of width 0.
    return in ? p : Ppm{};
}

ImagePtr load(const std::string& path) {
    Qel::ImageStatus status;
    Qel::Progress progress;
    // The EXIF data has to be asked for, because the test reads the orientation tag back from the
    // image.
    const Qel::Dictionary options{{Qel::kImageLoadOptionEXIFData, Qel::Value(true)}};
    return ImagePtr(Qel::LoadFullImage(path, Qel::kFileFormatFromPath, options, status, progress));
}

// An image file whose orientation tag says "turn right" (EXIF orientation 6): the preview
// turned by the program's rotation 1 must equal ImageMagick's auto-oriented decode, and the
// full-size result must equal the file as stored. The file is TIFF so both decodes are exact.
TEST(LoadedFileRender, PreviewsFollowTheOrientationAndResultsKeepTheFileOrder) {
    if (!qeltest::haveTool("convert")) GTEST_SKIP() << "ImageMagick convert is not installed";
    qeltest::TempDir dir;
    for (int depth : {8, 16}) {
        const std::string tif = dir.file("turned" + std::to_string(depth) + ".tif");
        const std::string shown = dir.file("shown.ppm"), stored = dir.file("stored.ppm"),
                          half = dir.file("half.ppm");
        const std::string d = " -depth " + std::to_string(depth) + " ";
        // The fixed seed makes the plasma the same on each run. The stored image is 150 x 96, so
        // upright it is 96 x 150 and a missed turn already shows in the size.
        ASSERT_EQ(run("convert -seed 7 -size 150x96 plasma:fractal" + d + "-orient right-top " +
                      quote(tif))
                      .exitCode,
                  0);
        ASSERT_EQ(run("convert " + quote(tif) + " -auto-orient" + d + quote(shown)).exitCode, 0);
        ASSERT_EQ(run("convert " + quote(tif) + d + quote(stored)).exitCode, 0);
        ASSERT_EQ(
            run("convert " + quote(tif) + " -auto-orient -scale 50%" + d + quote(half)).exitCode,
            0);

        // Declared before the image and the agent, so it is destroyed after both of them.
        RunningEngine engine;
        ImagePtr image = load(tif);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->GetExif().GetValue(Qel::Exif::kMetaDataOrientationKey).AsUnsignedInt(),
                  6u);
        // The agent is given a bare pointer. The image stays owned by the ImagePtr declared above,
        // which outlives the agent.
        Qel::Agent agent(image.get());
        Qel::Target* preview =
            agent.AddTarget("DefaultTarget", Qel::kCorrectionModePreview,
                            {{"OutputRotation", Qel::Value(1)}}, Qel::Filter::IdentityFilter());
        // This target gets the same rotation as the preview, yet its result is expected in the
        // file's own order, 150 x 96.
        Qel::Target* result =
            agent.AddTarget("ResultImageTarget", Qel::kCorrectionModeFullSize,
                            {{"OutputRotation", Qel::Value(1)}}, Qel::Filter::IdentityFilter());
        const bool wide = depth == 16;

        const Ppm expectShown = readPpm(shown);
        // Also catches a reference that could not be read, whose width is 0, before at() indexes
        // its empty samples.
        ASSERT_EQ(expectShown.width, 96);
        auto out = makeBuffer(96, 150, wide);
        ASSERT_TRUE(preview->ComputeOutputImage(*out, nullptr));
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 96; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(sampleAt(*out, x, y, c), expectShown.at(x, y, c))
                        << "depth " << depth << " at " << x << "," << y;

        const Ppm expectStored = readPpm(stored);
        auto saved = makeBuffer(150, 96, wide);
        ASSERT_TRUE(result->ComputeOutputImage(*saved, nullptr));
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 150; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(sampleAt(*saved, x, y, c), expectStored.at(x, y, c))
                        << "depth " << depth << " at " << x << "," << y;

        // ImageMagick's 50 % "-scale" averages 2 x 2 blocks too; both round the same average.
        const Ppm expectHalf = readPpm(half);
        // Scale 1 halves each side: 96 x 150 becomes 48 x 75.
        auto small = makeBuffer(48, 75, wide);
        ASSERT_TRUE(preview->ComputeScaledOutputImage(1, *small, nullptr));
        for (int y = 0; y < 75; ++y)
            for (int x = 0; x < 48; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(static_cast<int>(sampleAt(*small, x, y, c)),
                                static_cast<int>(expectHalf.at(x, y, c)), 1)
                        << "depth " << depth << " at " << x << "," << y;
    }
}

}  // namespace
