// Valid files with deterministic random damage (flipped bytes, overwritten
// runs, cut tails) must load or fail cleanly: no crash or sanitizer report,
// a status that matches the result, and a completed progress.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "qelframework/Image.h"
#include "qelframework/ImageOptions.h"
#include "support/Commands.h"
#include "support/ExifBuilder.h"
#include "support/FileBytes.h"
#include "support/ImagePtr.h"
#include "support/SyntheticPixels.h"
#include "support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int kRounds = 300;

using qeltest::ImagePtr;

Bytes mutate(const Bytes& original, std::mt19937& rng) {
    Bytes b = original;
    std::uniform_int_distribution<size_t> position(0, b.size() - 1);
    switch (rng() % 3) {
        case 0:  // a few flipped bytes, biased toward the header where the structure lives
            for (int i = 0; i < 4; ++i)
                b[position(rng) % std::min<size_t>(b.size(), 512)] ^= static_cast<uint8_t>(rng());
            break;
        case 1: {  // a run overwritten with 0xFF or 0x00
            const size_t at = position(rng);
            const uint8_t fill = rng() % 2 ? 0xFF : 0x00;
            for (size_t i = at; i < std::min(b.size(), at + 16); ++i) b[i] = fill;
            break;
        }
        default:  // the tail cut off
            b.resize(position(rng));
            break;
    }
    return b;
}

class MutatedFile : public ::testing::TestWithParam<const char*> {};

TEST_P(MutatedFile, LoadsOrFailsCleanly) {
    const std::string extension = GetParam();
    qeltest::TempDir dir;
    const std::string source = dir.file("source." + extension);
    if (extension == "png") {
        ASSERT_EQ(qeltest::run("convert -size 40x30 gradient:red-blue -depth 16 " +
                               qeltest::quote(source))
                      .exitCode,
                  0);
    } else {
        ImagePtr image(qeltest::makeGradientImage(
            40, 30, extension == "tif" ? Qel::kSample16 : Qel::kSample8));
        Qel::ImageStatus status;
        Qel::Progress progress;
        ASSERT_EQ(
            image->Save(source, -1, {{Qel::kImageSaveOptionTIFFCompression, Qel::Value(true)}},
                        status, progress),
            0);
    }
    Bytes original = qeltest::readBytes(source);
    if (extension == "jpg") {
        original = qeltest::insertApp1(original, qeltest::ExifBuilder()
                                                     .mainText(0x010F, "Maker")
                                                     .mainShort(0x0112, 3)
                                                     .exifShort(0x8827, 200)
                                                     .build());
    }

    std::mt19937 rng(20261214);
    int loaded = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::string path = dir.file("m." + extension);
        qeltest::writeBytes(path, mutate(original, rng));
        Qel::ImageStatus status;
        Qel::Progress progress;
        ImagePtr image(Qel::LoadFullImage(
            path, -1, {{Qel::kImageLoadOptionEXIFData, Qel::Value(true)}}, status, progress));
        EXPECT_EQ(image != nullptr, status.IsOK())
            << "round " << round << ": " << status.GetMessage();
        EXPECT_EQ(progress.ProgressValue(), 1.0) << "round " << round;
        if (image) {
            ++loaded;
            EXPECT_TRUE(image->HasPixels());
            EXPECT_GT(image->Width(), 0);
        }
        Qel::Exif exif;
        Qel::ExifStatus exifStatus;
        exif.Load(path, -1, {{Qel::kImageLoadOptionEXIFMakerNote, Qel::Value(true)}}, exifStatus,
                  nullptr);
        ImagePtr info(Qel::LoadInfoImage(path, -1, {}));
    }
    // Damage in the pixel data of a strip-compressed file often goes unnoticed;
    // a test that never loads anything would only exercise the header checks.
    EXPECT_GT(loaded, 0);
    EXPECT_LT(loaded, kRounds);
}

INSTANTIATE_TEST_SUITE_P(Formats, MutatedFile, ::testing::Values("jpg", "tif", "png"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
