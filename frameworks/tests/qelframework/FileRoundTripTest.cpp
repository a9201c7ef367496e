// Images written by the framework and read back by it and by independent tools.

#include <gtest/gtest.h>
#include <tiffio.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "qelframework/ColorSpace.h"
#include "qelframework/Image.h"
#include "qelframework/ImageOptions.h"
#include "support/Commands.h"
#include "support/FileBytes.h"
#include "support/ImagePtr.h"
#include "support/SyntheticPixels.h"
#include "support/TempDir.h"

namespace {

using qeltest::quote;

using qeltest::ImagePtr;

// One row of the format table: how the gradient is saved and what loading the file must give back.
// The test body reads its choices from here, so a new format or option needs only a new row.
struct RoundTripCase {
    const char* name;
    const char* extension;
    int sampleType;
    // Handed to the save as the TIFF compression option whatever the extension. For TIFF, true
    // must show up in tiffinfo as LZW and false as no compression.
    bool compress;
    // Differs from sampleType where the format can't hold the depth: the Jpeg16 row saves 16-bit
    // samples and expects 8-bit ones back.
    int expectedSampleType;
    // True demands equal samples, which suits the lossless TIFF rows. False, for JPEG, only asks
    // for a signal-to-noise ratio above 40 dB.
    bool exact;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoundTripCase. Without it, a failing case would be printed as the raw bytes of the struct.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

// Holds no state: each test makes its own directory and images. The parameterised tests register
// as Formats/FileRoundTrip, which keeps them apart from the plain tests below that use the suite
// name FileRoundTrip.
class FileRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(FileRoundTrip, WrittenFileReadsBackWithItsPixels) {
    const RoundTripCase c = GetParam();
    qeltest::TempDir dir;
    // The save and the load below both get -1 where a format could be named, so the extension in
    // this path is what tells the formats apart.
    const std::string path = dir.file(std::string("out.") + c.extension);
    // Neither side is a multiple of 8, so JPEG has partial blocks at the right and bottom edges:
    // 97 is 12 blocks and 1 pixel, 61 is 7 blocks and 5 pixels.
    ImagePtr source(qeltest::makeGradientImage(97, 61, c.sampleType));
    Qel::ImageStatus status;
    Qel::Progress progress;
    // Both options go to every format, so a TIFF save must also succeed with a JPEG quality
    // present, and a JPEG save with a TIFF option.
    const Qel::Dictionary options{{Qel::kImageSaveOptionTIFFCompression, Qel::Value(c.compress)},
                                  {Qel::kImageSaveOptionJPEGQuality, Qel::Value(95u)}};
    // Stops the test here on failure, because everything after it needs the file.
    ASSERT_EQ(source->Save(path, -1, options, status, progress), 0) << status.GetMessage();
    EXPECT_TRUE(status.IsOK());
    EXPECT_EQ(progress.ProgressValue(), 1.0);

    // The first progress already stands at its end after the save, so the load gets one of its
    // own.
    Qel::Progress loadProgress;
    ImagePtr loaded(Qel::LoadFullImage(path, -1, Qel::Dictionary(), status, loadProgress));
    ASSERT_NE(loaded, nullptr) << status.GetMessage();
    EXPECT_EQ(loaded->Width(), 97);
    EXPECT_EQ(loaded->Height(), 61);
    EXPECT_EQ(loaded->GetSampleType(), c.expectedSampleType);
    EXPECT_EQ(loaded->GetSampleLayout(), Qel::kLayoutRGBInterleaved);
    if (c.exact) {
        EXPECT_TRUE(qeltest::samePixels(*source->GetPixelData(), *loaded->GetPixelData()));
    } else {
        // Compared with a fresh 8-bit gradient rather than with the source, because the source of
        // the Jpeg16 row has 16-bit samples while the loaded image has 8-bit ones. With a peak of
        // 255, 40 dB is a root mean square error of about 2.55 levels.
        std::unique_ptr<Qel::PixelData> eightBit(qeltest::makeGradient(97, 61, Qel::kSample8));
        EXPECT_GT(qeltest::psnr8(*eightBit, *loaded->GetPixelData()), 40.0);
    }

    // Independent readers accept the file without complaint.
    const auto identify = qeltest::run("identify -regard-warnings " + quote(path));
    // The -regard-warnings option lets a mere warning change the exit code, so zero means that
    // ImageMagick had nothing to remark on.
    EXPECT_EQ(identify.exitCode, 0) << identify.output;
    EXPECT_NE(identify.output.find("97x61"), std::string::npos) << identify.output;
    const auto exiftool = qeltest::run("exiftool -validate -warning -a " + quote(path));
    EXPECT_EQ(exiftool.exitCode, 0) << exiftool.output;
    // Only the word Error is searched for, so a warning line in the validation report doesn't fail
    // the test by itself.
    EXPECT_EQ(exiftool.output.find("Error"), std::string::npos) << exiftool.output;
    if (std::string(c.extension) == "tif") {
        // With -D, tiffinfo also reads and decompresses the image data. Without it only the
        // directory would be checked, and a damaged strip could go unnoticed.
        const auto tiffinfo = qeltest::run("tiffinfo -D " + quote(path));
        EXPECT_EQ(tiffinfo.exitCode, 0) << tiffinfo.output;
        EXPECT_EQ(tiffinfo.output.find("Warning"), std::string::npos) << tiffinfo.output;
        EXPECT_EQ(tiffinfo.output.find("Error"), std::string::npos) << tiffinfo.output;
        // Follows the expected depth, not the written one, because it describes what the file must
        // hold.
        const std::string bits =
            c.expectedSampleType == Qel::kSample16 ? "Bits/Sample: 16" : "Bits/Sample: 8";
        EXPECT_NE(tiffinfo.output.find(bits), std::string::npos) << tiffinfo.output;
        EXPECT_NE(tiffinfo.output.find(c.compress ? "Compression Scheme: LZW"
                                                  : "Compression Scheme: None"),
                  std::string::npos)
            << tiffinfo.output;
    }
}

// The last argument makes the row's name part of the test name, as in
// Formats/FileRoundTrip.WrittenFileReadsBackWithItsPixels/Tiff8. GoogleTest therefore needs the
// names to be unique and made of letters, digits or underscores. The rows use both spellings of
// each extension, tif and tiff, jpg and jpeg.
INSTANTIATE_TEST_SUITE_P(
    Formats, FileRoundTrip,
    ::testing::Values(RoundTripCase{"Tiff8", "tif", Qel::kSample8, false, Qel::kSample8, true},
                      RoundTripCase{"Tiff8Lzw", "tif", Qel::kSample8, true, Qel::kSample8, true},
                      RoundTripCase{"Tiff16", "tiff", Qel::kSample16, false, Qel::kSample16, true},
                      RoundTripCase{"Tiff16Lzw", "tif", Qel::kSample16, true, Qel::kSample16, true},
                      RoundTripCase{"Jpeg8", "jpg", Qel::kSample8, false, Qel::kSample8, false},
                      RoundTripCase{"Jpeg16", "jpeg", Qel::kSample16, false, Qel::kSample8, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileRoundTrip, JpegDecodesLikeImageMagick) {
    qeltest::TempDir dir;
    const std::string path = dir.file("a.jpg");
    ImagePtr source(qeltest::makeGradientImage(40, 30, Qel::kSample8));
    Qel::ImageStatus status;
    Qel::Progress progress;
    // Names the format outright, unlike most saves here, and passes no options, so the default
    // quality applies.
    ASSERT_EQ(source->Save(path, Qel::kFileFormatJPEG, {}, status, progress), 0);
    // ImageMagick decodes the same file to raw RGB; both decoders must agree closely.
    const std::string raw = dir.file("a.rgb");
    // The rgb: prefix writes bare samples with no header, which is why the file can be wrapped
    // directly as pixel data below.
    ASSERT_EQ(qeltest::run("convert " + quote(path) + " -depth 8 rgb:" + quote(raw)).exitCode, 0);
    const auto bytes = qeltest::readBytes(raw);
    // Guards the wrapping below: 40 x 30 pixels of 3 bytes make 3600 bytes, and any other count
    // would mean a different layout or depth.
    ASSERT_EQ(bytes.size(), 40u * 30u * 3u);
    Qel::Progress loadProgress;
    ImagePtr loaded(Qel::LoadFullImage(path, -1, {}, status, loadProgress));
    ASSERT_NE(loaded, nullptr);
    // Wraps the bytes without taking ownership, so the vector must outlive the reference. A row
    // takes 120 bytes, 40 pixels of 3 bytes, with no padding.
    auto reference = Qel::PixelData::CreateNoOwnership(
        1, 9, 40, 30, 120, const_cast<uint8_t*>(bytes.data()), bytes.size());
    // Stricter than the 40 dB of the round trip above, because both sides decode the same
    // compressed data. The loss from compression cancels out and only differences between the
    // decoders remain.
    EXPECT_GT(qeltest::psnr8(*reference, *loaded->GetPixelData()), 45.0);
}

TEST(FileRoundTrip, PngFromImageMagickLoadsAs8And16Bits) {
    qeltest::TempDir dir;
    // The prefixes force 8 or 16 bits per channel. Left to itself, ImageMagick could pick another
    // PNG type for the same picture, and the depth check below would test that choice instead.
    const std::vector<std::pair<std::string, int>> cases = {{"PNG24:", Qel::kSample8},
                                                            {"PNG48:", Qel::kSample16}};
    for (const auto& [prefix, sampleType] : cases) {
        // The sample type in the name keeps the two files apart in the shared directory.
        const std::string path = dir.file(std::string("g") + std::to_string(sampleType) + ".png");
        ASSERT_EQ(
            qeltest::run("convert -size 20x10 gradient:red-blue " + prefix + quote(path)).exitCode,
            0);
        Qel::ImageStatus status;
        Qel::Progress progress;
        ImagePtr loaded(Qel::LoadFullImage(path, -1, {}, status, progress));
        ASSERT_NE(loaded, nullptr) << status.GetMessage();
        EXPECT_EQ(loaded->Width(), 20);
        EXPECT_EQ(loaded->Height(), 10);
        EXPECT_EQ(loaded->GetSampleType(), sampleType);
        // Full intensity at the loaded depth. In the 16-bit case 65535 has two equal bytes, so it
        // shows the scale but reads the same in either byte order.
        const uint32_t max = sampleType == Qel::kSample16 ? 65535 : 255;
        // Top row red, bottom row blue (machine byte order for 16 bits).
        EXPECT_EQ(qeltest::sampleAt(*loaded->GetPixelData(), 3, 0, 0), max);
        // Row 9 is the last of the 10 rows and channel 2 is blue, so this also shows that the rows
        // aren't stored upside down.
        EXPECT_EQ(qeltest::sampleAt(*loaded->GetPixelData(), 3, 9, 2), max);
        EXPECT_EQ(progress.ProgressValue(), 1.0);
    }
}

TEST(FileRoundTrip, GreyJpegAndGreyTiffExpandToRGB) {
    qeltest::TempDir dir;
    // The same checks run on both decoders, JPEG and TIFF. The name goes into each failure message
    // because the loop has no trace of its own.
    for (const std::string name : {"grey.jpg", "grey.tif"}) {
        const std::string path = dir.file(name);
        ASSERT_EQ(
            qeltest::run("convert -size 8x4 xc:gray50 -colorspace Gray " + quote(path)).exitCode,
            0);
        Qel::ImageStatus status;
        Qel::Progress progress;
        ImagePtr loaded(Qel::LoadFullImage(path, -1, {}, status, progress));
        ASSERT_NE(loaded, nullptr) << name << ": " << status.GetMessage();
        const auto& p = *loaded->GetPixelData();
        // The command doesn't fix a depth, so the sample is scaled by the maximum of whatever
        // depth was loaded.
        const double max = p.GetSampleType() == Qel::kSample16 ? 65535.0 : 255.0;
        // In 8 bits, mid grey falls between two levels: 127/255 is 0.498 and 128/255 is 0.502. The
        // tolerance of 0.01 accepts either.
        EXPECT_NEAR(qeltest::sampleAt(p, 2, 2, 0) / max, 0.5, 0.01) << name;
        // Red and blue must be the same number, not merely close, since expansion repeats the
        // single grey sample in each channel.
        EXPECT_EQ(qeltest::sampleAt(p, 2, 2, 0), qeltest::sampleAt(p, 2, 2, 2)) << name;
    }
}

TEST(FileRoundTrip, FloatTiffBecomes16Bits) {
    qeltest::TempDir dir;
    const std::string path = dir.file("float.tif");
    // Written with plain libtiff: 6 x 3 pixels of (1.0, -0.5, 0.5019608) in 32-bit float.
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    ASSERT_NE(tif, nullptr);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, 6u);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 3u);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 32);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    // Needed beside the 32 bits per sample: TIFF takes samples as unsigned integers when no format
    // is given, and the floats would then be read as huge whole numbers.
    TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_IEEEFP);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    // Keeps the three channels of a pixel together, so one scanline is the whole row of 6 x 3 = 18
    // floats built below.
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    std::vector<float> row;
    // The three values cover the cases of the conversion: the upper limit, a negative number, and
    // a fraction that lands exactly on a 16-bit level.
    for (int x = 0; x < 6; ++x) row.insert(row.end(), {1.0f, -0.5f, 128.0f / 255.0f});
    // TIFFWriteScanline returns 1 on success and -1 on error. The same row is written three times,
    // so the checks below may look at any pixel.
    for (uint32_t y = 0; y < 3; ++y) ASSERT_EQ(TIFFWriteScanline(tif, row.data(), y, 0), 1);
    // Closing writes the directory out, so it has to come before the load. Until then the file on
    // disk isn't a complete TIFF.
    TIFFClose(tif);

    Qel::ImageStatus status;
    Qel::Progress progress;
    ImagePtr loaded(Qel::LoadFullImage(path, -1, {}, status, progress));
    ASSERT_NE(loaded, nullptr) << status.GetMessage();
    EXPECT_EQ(loaded->GetSampleType(), Qel::kSample16);
    EXPECT_EQ(qeltest::sampleAt(*loaded->GetPixelData(), 1, 1, 0), 65535u);
    // The stored -0.5 has no place in an unsigned sample and must be clamped to 0, not wrapped
    // round to a large value.
    EXPECT_EQ(qeltest::sampleAt(*loaded->GetPixelData(), 1, 1, 1), 0u);
    // 128/255 of 65535 is 128 x 257 = 32896 exactly, so no rounding tolerance is needed.
    EXPECT_EQ(qeltest::sampleAt(*loaded->GetPixelData(), 1, 1, 2), 32896u);
}

TEST(FileRoundTrip, TiledAndPlanarTiffsLoadLikeStrips) {
    qeltest::TempDir dir;
    // The size isn't a multiple of the 16-pixel tiles: 70 is 4 tiles and 6 pixels, 45 is 2 tiles
    // and 13 pixels. The tiles at the right and bottom edges are therefore partly padding, which
    // must not reach the image.
    ImagePtr source(qeltest::makeGradientImage(70, 45, Qel::kSample16));
    const std::string plain = dir.file("plain.tif");
    Qel::ImageStatus status;
    Qel::Progress progress;
    ASSERT_EQ(source->Save(plain, -1, {}, status, progress), 0);
    // In turn: tiles, strips with Deflate compression, and separate colour planes. All three
    // rewrite the file without loss, which is why equal pixels can be demanded below.
    const std::vector<std::string> variants = {"tiffcp -t -w 16 -l 16", "tiffcp -c zip",
                                               "convert -interlace plane"};
    for (const std::string& args : variants) {
        // Each round overwrites the same file, so the command must succeed before the load.
        // Otherwise the variant of the round before would be tested again.
        const std::string path = dir.file("variant.tif");
        ASSERT_EQ(qeltest::run(args + " " + quote(plain) + " " + quote(path)).exitCode, 0) << args;
        Qel::Progress loadProgress;
        ImagePtr loaded(Qel::LoadFullImage(path, -1, {}, status, loadProgress));
        ASSERT_NE(loaded, nullptr) << args << ": " << status.GetMessage();
        EXPECT_TRUE(qeltest::samePixels(*source->GetPixelData(), *loaded->GetPixelData())) << args;
        EXPECT_EQ(loadProgress.ProgressValue(), 1.0) << args;
    }
}

// The samples ImageMagick reads from `path` composed over white, at `depth` bits, red first.
std::vector<uint32_t> magickOverWhite(const std::string& path, int depth) {
    // ImageMagick flattens the picture and od prints the samples as decimal numbers, u1 for 8 bits
    // and u2 for 16. The -v matters: without it od replaces repeated lines with an asterisk, which
    // would end the parsing below early. -An leaves out the offsets, which would otherwise be read
    // as samples.
    const auto read = qeltest::run("convert -quiet " + quote(path) +
                                   " -background white -alpha remove -alpha off -colorspace sRGB "
                                   "-type TrueColor -depth " +
                                   std::to_string(depth) + " rgb:- | od -An -v -t u" +
                                   std::to_string(depth / 8) + " -w4096");
    std::vector<uint32_t> samples;
    std::istringstream words(read.output);
    // Stops at the first word that isn't a number. A failed command thus gives too few samples,
    // which the caller catches by checking the count.
    for (uint32_t value = 0; words >> value;) samples.push_back(value);
    return samples;
}

// Colours beside an alpha channel load composed over white, as a flattened picture shows them (a
// result keeps no alpha), in every layout the decoder reads, as ImageMagick composes them: within
// one level, the rounding of either. Associated alpha (colours premultiplied by it) and
// unassociated alike: transparent areas are white, not black nor the colours stored under them.
TEST(FileRoundTrip, ColoursBesideAlphaLoadComposedOverWhite) {
    qeltest::TempDir dir;
    // Each case makes a TIFF with ImageMagick, may copy it with tiffcp to get a layout ImageMagick
    // wasn't asked for, and then compares the loaded samples with magickOverWhite.
    struct Case {
        const char* what;
        const char* magick;  // after the gradient with its alpha
        const char* tiffcp;  // a copy made with these options, or none
        // Also the depth at which ImageMagick is asked for its samples, so both sides share one
        // scale. The floating-point case uses 16, because such files load as 16-bit.
        int depth;           // of the loaded samples
    };
    const Case cases[] = {
        {"8 bits in strips", "-depth 8 -define tiff:alpha=associated", nullptr, 8},
        {"16 bits in strips", "-depth 16 -define tiff:alpha=associated", nullptr, 16},
        {"8 bits in tiles", "-depth 8 -define tiff:alpha=associated", "-t -w 16 -l 16", 8},
        {"16 bits in separate planes", "-depth 16 -interlace plane -define tiff:alpha=associated",
         nullptr, 16},
        {"8 bits in tiles of separate planes, LZW", "-depth 8 -define tiff:alpha=associated",
         "-t -w 16 -l 16 -p separate -c lzw", 8},
        {"32-bit floating point",
         "-depth 32 -define quantum:format=floating-point -define tiff:alpha=associated -compress "
         "zip",
         nullptr, 16},
        {"unassociated alpha", "-depth 8 -define tiff:alpha=unassociated", nullptr, 8},
        {"16-bit unassociated alpha in tiles", "-depth 16 -define tiff:alpha=unassociated",
         "-t -w 16 -l 16", 16},
        {"grey with alpha", "-colorspace Gray -depth 8 -define tiff:alpha=unassociated", nullptr,
         8},
        {"grey with alpha in separate planes",
         "-colorspace Gray -depth 16 -interlace plane -define tiff:alpha=associated", nullptr, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string made = dir.file("made.tif");
        // Without tiffcp options the file ImageMagick made is loaded directly, otherwise its copy.
        const std::string path = c.tiffcp ? dir.file("copy.tif") : made;
        // The colours run from top to bottom. The second gradient, turned by 90 degrees, runs
        // across and becomes the alpha through copy_opacity, so the picture fades to fully
        // transparent in the last column and nearly every mix of colour and alpha occurs.
        ASSERT_EQ(qeltest::run("convert -size 70x45 gradient:'rgb(250,120,10)'-'rgb(20,200,240)' "
                               "\\( -size 70x45 -define gradient:angle=90 gradient:white-black \\) "
                               "-alpha off -compose copy_opacity -composite " +
                               std::string(c.magick) + " " + quote(made))
                      .exitCode,
                  0);
        if (c.tiffcp) {
            ASSERT_EQ(qeltest::run("tiffcp " + std::string(c.tiffcp) + " " + quote(made) + " " +
                                   quote(path))
                          .exitCode,
                      0);
        }
        Qel::ImageStatus status;
        Qel::Progress progress;
        ImagePtr loaded(Qel::LoadFullImage(path, -1, {}, status, progress));
        ASSERT_NE(loaded, nullptr) << status.GetMessage();
        const Qel::PixelData& pixels = *loaded->GetPixelData();
        // Must hold before the samples are compared: a difference of one level means nothing
        // between an 8-bit and a 16-bit scale.
        ASSERT_EQ(pixels.GetSampleType(), c.depth == 8 ? Qel::kSample8 : Qel::kSample16);
        // Reads the very file that was loaded, the copy where there is one, so whatever tiffcp
        // changed affects both sides alike.
        const std::vector<uint32_t> expected = magickOverWhite(path, c.depth);
        // Protects the indexing below: 70 x 45 x 3 = 9450 samples are read from this vector
        // without a bounds check.
        ASSERT_EQ(expected.size(), 70u * 45u * 3u);
        uint32_t worst = 0;
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 70; ++x)
                for (int channel = 0; channel < 3; ++channel) {
                    // Rows follow each other without padding. Pixel (69, 22) in red is at (22 x 70
                    // + 69) x 3 = 4827.
                    const uint32_t want = expected[(static_cast<size_t>(y) * 70 + x) * 3 + channel];
                    const uint32_t got = qeltest::sampleAt(pixels, x, y, channel);
                    // Subtracts the smaller from the larger, because the samples are unsigned and
                    // a negative difference would wrap to a huge number.
                    worst = std::max(worst, want > got ? want - got : got - want);
                }
        // Checked once after the loop, so a wrong decoder gives one message with the largest
        // difference rather than thousands.
        EXPECT_LE(worst, 1u);
        // The last column is transparent: white.
        EXPECT_EQ(qeltest::sampleAt(pixels, 69, 22, 0), c.depth == 8 ? 255u : 65535u);
    }
}

// Palette (indexed-colour) TIFFs of every index width, in strips and in tiles, expand to the RGB
// that ImageMagick reads from them, pixel for pixel. The odd width pads the packed rows; the
// colours are 8-bit ones, which both readers take from the 16-bit colour map alike.
TEST(FileRoundTrip, PaletteTiffsExpandToRGBLikeImageMagick) {
    qeltest::TempDir dir;
    struct Case {
        const char* name;
        const char* arguments;
        // The text tiffinfo prints for the width, used to make sure the file really has the
        // indices this case is meant to test.
        const char* bitsPerSample;
    };
    const Case cases[] = {
        {"pal8.tif", "-colors 200 -type Palette", "Bits/Sample: 8"},
        {"pal4.tif", "-colors 16 -type Palette -depth 4", "Bits/Sample: 4"},
        {"pal2.tif", "-colors 4 -type Palette -depth 2", "Bits/Sample: 2"},
        {"pal1.tif", "-colors 2 -type Palette -depth 1", "Bits/Sample: 1"},
    };
    for (const Case& c : cases) {
        const std::string strips = dir.file(c.name), tiles = dir.file(std::string("t-") + c.name);
        // A width of 37 leaves unused bits at the end of each packed row: 37 one-bit indices take
        // 5 bytes with 3 bits spare, two-bit ones 10 bytes with 6 spare, four-bit ones 19 bytes
        // with 4 spare.
        ASSERT_EQ(qeltest::run("convert -size 37x23 gradient:orange-navy -depth 8 " +
                               std::string(c.arguments) + " " + quote(strips))
                      .exitCode,
                  0);
        // Tiles of 16 pixels don't divide 37 x 23 evenly, so the tiled copy has padding inside its
        // edge tiles as well.
        ASSERT_EQ(
            qeltest::run("tiffcp -t -w 16 -l 16 " + quote(strips) + " " + quote(tiles)).exitCode,
            0);
        const std::string info = qeltest::run("tiffinfo " + quote(strips)).output;
        // Without this and the next check the test could pass on a plain RGB file or another index
        // width, and say nothing about palettes.
        ASSERT_NE(info.find("palette color"), std::string::npos) << info;
        ASSERT_NE(info.find(c.bitsPerSample), std::string::npos) << info;
        const std::string raw = dir.file("expected.rgb");
        ASSERT_EQ(qeltest::run("convert " + quote(strips) + " -depth 8 rgb:" + quote(raw)).exitCode,
                  0);
        const auto bytes = qeltest::readBytes(raw);
        ASSERT_EQ(bytes.size(), 37u * 23u * 3u);
        // The vector of bytes must live as long as this wrapper, which doesn't own them. One
        // reference, decoded from the strips, serves for the tiles too, since tiffcp only
        // rearranges the indices.
        auto expected = Qel::PixelData::CreateNoOwnership(
            Qel::kSample8, Qel::kLayoutRGBInterleaved, 37, 23, 37 * 3,
            const_cast<uint8_t*>(bytes.data()), bytes.size());
        for (const std::string& path : {strips, tiles}) {
            SCOPED_TRACE(path);
            Qel::ImageStatus status;
            Qel::Progress progress;
            ImagePtr loaded(Qel::LoadFullImage(path, -1, {}, status, progress));
            ASSERT_NE(loaded, nullptr) << status.GetMessage();
            EXPECT_EQ(loaded->GetSampleType(), Qel::kSample8);
            // Exact equality is fair here, since expanding a palette is a table lookup with no
            // lossy step.
            EXPECT_TRUE(qeltest::samePixels(*expected, *loaded->GetPixelData()));
            EXPECT_EQ(progress.ProgressValue(), 1.0);
        }
    }
}

TEST(FileRoundTrip, YCbCrJpegTiffDecodesToRGBLikeImageMagick) {
    qeltest::TempDir dir;
    ImagePtr source(qeltest::makeGradientImage(64, 48, Qel::kSample8));
    const std::string plain = dir.file("rgb.tif"), ycc = dir.file("ycc.tif"),
                      raw = dir.file("ycc.rgb");
    Qel::ImageStatus status;
    Qel::Progress progress;
    ASSERT_EQ(source->Save(plain, -1, {}, status, progress), 0);
    // With JPEG compression tiffcp stores RGB input as YCbCr by default. Strips of 16 rows fit the
    // blocks of 16 rows that halved vertical colour resolution needs, and 48 rows make three such
    // strips.
    ASSERT_EQ(qeltest::run("tiffcp -c jpeg -r 16 " + quote(plain) + " " + quote(ycc)).exitCode, 0);
    // Confirms that the conversion to YCbCr took place, as the test would otherwise decode
    // ordinary RGB.
    ASSERT_NE(qeltest::run("tiffinfo " + quote(ycc)).output.find("YCbCr"), std::string::npos);
    ASSERT_EQ(qeltest::run("convert " + quote(ycc) + " -depth 8 rgb:" + quote(raw)).exitCode, 0);
    const auto bytes = qeltest::readBytes(raw);
    ASSERT_EQ(bytes.size(), 64u * 48u * 3u);
    Qel::Progress loadProgress;
    ImagePtr loaded(Qel::LoadFullImage(ycc, -1, {}, status, loadProgress));
    ASSERT_NE(loaded, nullptr) << status.GetMessage();
    // Borrows the bytes read above, with rows of 64 x 3 = 192 bytes.
    auto reference = Qel::PixelData::CreateNoOwnership(
        1, 9, 64, 48, 192, const_cast<uint8_t*>(bytes.data()), bytes.size());
    // Two bounds for two questions. Against ImageMagick, which decodes the same data, the match
    // must be close. Against the source, the loss from compression counts as well, so 30 dB is
    // enough there to show that the colours are right.
    EXPECT_GT(qeltest::psnr8(*reference, *loaded->GetPixelData()), 40.0);
    EXPECT_GT(qeltest::psnr8(*source->GetPixelData(), *loaded->GetPixelData()), 30.0);
}

TEST(FileRoundTrip, EmbeddedProfileReadsBackByteIdentical) {
    qeltest::TempDir dir;
    // The test holds a reference of its own and gives it back at the end, after both formats have
    // used the colour space.
    Qel::ColorSpace* wide = Qel::ColorSpace::CreateWideGamutRGBColorSpace();
    const Qel::ByteArray icc = wide->GetICCData();
    for (const std::string name : {"p.jpg", "p.tif"}) {
        const std::string path = dir.file(name);
        ImagePtr source(qeltest::makeGradientImage(16, 16, Qel::kSample8));
        source->SetColorSpace(wide);
        Qel::ImageStatus status;
        Qel::Progress progress;
        ASSERT_EQ(source->Save(path, -1, {}, status, progress), 0);

        Qel::Exif exif;
        Qel::ExifStatus exifStatus;
        // Reads the profile through the metadata reader first. The full load further down has to
        // find the same bytes by its own route.
        exif.Load(path, -1, {}, exifStatus, nullptr);
        ASSERT_TRUE(exifStatus.IsOK()) << exifStatus.GetMessage();
        Qel::ColorSpace* read = exif.GetICCProfileCopy();
        ASSERT_NE(read, nullptr) << name;
        EXPECT_EQ(read->GetICCData(), icc) << name;
        // The copy belongs to the caller and has to be released. The colour space asked from the
        // loaded image below is not released here.
        read->Release();

        Qel::Progress loadProgress;
        ImagePtr loaded(Qel::LoadFullImage(path, -1, {}, status, loadProgress));
        ASSERT_NE(loaded, nullptr);
        ASSERT_NE(loaded->GetColorSpace(), nullptr);
        EXPECT_EQ(loaded->GetColorSpace()->GetICCData(), icc) << name;

        // Without the profile option nothing is embedded.
        Qel::Progress again;
        // Overwrites the same file from the same image, which still has its colour space, so the
        // option alone decides whether a profile is written.
        ASSERT_EQ(
            source->Save(path, -1, {{Qel::kImageSaveOptionOutputColorProfile, Qel::Value(false)}},
                         status, again),
            0);
        // Loads into the object that held the profile before, so a null result also shows that a
        // new load drops what the earlier one had found.
        exif.Load(path, -1, {}, exifStatus, nullptr);
        EXPECT_EQ(exif.GetICCProfileCopy(), nullptr) << name;
    }
    wide->Release();
}

TEST(FileRoundTrip, JpegQualityAndSubsamplingFollowTheOption) {
    qeltest::TempDir dir;
    ImagePtr source(qeltest::makeGradientImage(64, 64, Qel::kSample8));
    // The quality may arrive as any number kind (presets come through JSON); out-of-range values
    // are clamped.
    const std::vector<std::tuple<Qel::Value, uint32_t, std::string>> cases = {
        {Qel::Value(95u), 95, "1x1,1x1,1x1"},  {Qel::Value(60), 60, "2x2,1x1,1x1"},
        {Qel::Value(74.6), 75, "2x2,1x1,1x1"}, {Qel::Value(-5), 1, "2x2,1x1,1x1"},
        {Qel::Value(250), 100, "1x1,1x1,1x1"}, {Qel::Value(), 90, "1x1,1x1,1x1"}};
    // Each entry gives the option, the quality the file must end up with and its sampling factors.
    // 74.6 is rounded to 75, -5 becomes 1, 250 becomes 100, and an empty value gives the default
    // of 90. Chroma keeps full resolution (1x1 throughout) at 90 and above, and is halved both
    // ways (2x2 for luma) at 75 and below.
    for (const auto& [option, quality, sampling] : cases) {
        // Named after the expected quality, which differs in each entry, so no case reads the file
        // of another.
        const std::string path = dir.file(std::string("q") + std::to_string(quality) + ".jpg");
        Qel::ImageStatus status;
        Qel::Progress progress;
        ASSERT_EQ(
            source->Save(path, -1, {{Qel::kImageSaveOptionJPEGQuality, option}}, status, progress),
            0);
        const auto identify =
            qeltest::run("identify -format '%Q %[jpeg:sampling-factor]' " + quote(path));
        // Compares the whole output, since the format string asks for nothing but these two
        // values.
        EXPECT_EQ(identify.output, std::to_string(quality) + " " + sampling);
        // Our own estimate of the quality from the quantisation table agrees.
        Qel::Exif exif;
        Qel::ExifStatus exifStatus;
        exif.Load(path, -1, {}, exifStatus, nullptr);
        // The reader files its estimate under the same key as the save option, so a quality read
        // from a file can be looked up by the name used to set it.
        EXPECT_EQ(exif.GetValue(Qel::kImageSaveOptionJPEGQuality).AsUnsignedInt(), quality);
    }
}

TEST(FileRoundTrip, FailedSaveKeepsTheExistingFileAndLeavesNoTemporary) {
    qeltest::TempDir dir;
    const std::string path = dir.file("keep.tif");
    // Three bytes that aren't an image are enough, since the save should leave the old file alone
    // whatever it holds.
    qeltest::writeBytes(path, {1, 2, 3});
    ImagePtr source(qeltest::makeGradientImage(300, 300, Qel::kSample8));
    // Cancelled before it starts: the save stops at its first report.
    Qel::Progress progress;
    progress.Cancel();
    Qel::ImageStatus status;
    EXPECT_NE(source->Save(path, -1, {}, status, progress), 0);
    // Cancelling has its own code, so a caller can tell it from a failure to write.
    EXPECT_EQ(status.GetCode(), Qel::ImageStatusCode::Cancelled);
    EXPECT_EQ(qeltest::readBytes(path), (std::vector<uint8_t>{1, 2, 3}));
    // With -A the listing includes names that start with a dot, so a hidden temporary file would
    // show up too.
    EXPECT_EQ(qeltest::run("ls -A " + quote(dir.path())).output, "keep.tif\n");
    // Reaches the end even though nothing was saved, so whoever waits on the progress isn't left
    // hanging.
    EXPECT_EQ(progress.ProgressValue(), 1.0);

    // A new progress, because the first one is cancelled and would stop this save before it got to
    // the missing folder.
    Qel::Progress other;
    EXPECT_NE(source->Save(dir.file("missing/folder/x.jpg"), -1, {}, status, other), 0);
    EXPECT_EQ(status.GetCode(), Qel::ImageStatusCode::WriteError);
    EXPECT_FALSE(status.GetMessage().empty());
    Qel::Progress png;
    // PNG files can be loaded, as tested above, but not saved. The status is reused from the save
    // before, so its code has to be replaced and not kept.
    EXPECT_NE(source->Save(dir.file("x.png"), -1, {}, status, png), 0);
    EXPECT_EQ(status.GetCode(), Qel::ImageStatusCode::UnsupportedFormat);
}

TEST(LoadInfoImage, GivesSizeWithoutPixels) {
    qeltest::TempDir dir;
    const std::string path = dir.file("info.tif");
    ImagePtr source(qeltest::makeGradientImage(33, 22, Qel::kSample16));
    Qel::ImageStatus status;
    Qel::Progress progress;
    ASSERT_EQ(source->Save(path, -1, {}, status, progress), 0);
    // Takes neither status nor progress, so a null pointer is the only sign of failure, as the
    // last check shows for a file that doesn't exist.
    ImagePtr info(Qel::LoadInfoImage(path, -1, {}));
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->HasPixels());
    // Callers have to expect null here: an image loaded for its information has a size and a
    // sample type but no pixel data.
    EXPECT_EQ(info->GetPixelData(), nullptr);
    EXPECT_EQ(info->Width(), 33);
    EXPECT_EQ(info->Height(), 22);
    EXPECT_EQ(info->GetSampleType(), Qel::kSample16);
    EXPECT_EQ(info->GetExif().GetValue(Qel::Exif::kMetaDataSamplePerPixelKey).AsUnsignedInt(), 3u);
    EXPECT_EQ(Qel::LoadInfoImage(dir.file("nothing.tif"), -1, {}), nullptr);
}

}  // namespace

namespace {

TEST(LoadFullImage, RefusesColourModelsOtherThanRGBAndGrey) {
    qeltest::TempDir dir;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"cmyk.jpg", "-colorspace CMYK"},
        {"cmyk.tif", "-colorspace CMYK"},
        {"lab.tif", "-colorspace Lab"}};
    for (const auto& [name, args] : cases) {
        const std::string path = dir.file(name);
        ASSERT_EQ(qeltest::run("convert -size 8x8 xc:orange " + args + " " + quote(path)).exitCode,
                  0)
            << name;
        Qel::ImageStatus status;
        Qel::Progress progress;
        // Such files are refused outright. Loading their samples as if they were RGB would give
        // wrong colours without a word.
        EXPECT_EQ(Qel::LoadFullImage(path, -1, {}, status, progress), nullptr) << name;
        EXPECT_EQ(status.GetCode(), Qel::ImageStatusCode::UnsupportedFormat) << name;
        EXPECT_NE(status.GetMessage().find("not supported"), std::string::npos)
            << status.GetMessage();
        // A refusal completes the progress just as a successful load does.
        EXPECT_EQ(progress.ProgressValue(), 1.0);
    }
}

// libtiff's JPEG codec turns YCbCr into RGB only for samples stored together: planes of their own
// would come out as a squeezed grey copy of the picture.
TEST(LoadFullImage, RefusesJpegCompressedYCbCrInSeparatePlanes) {
    qeltest::TempDir dir;
    const std::string plain = dir.file("plain.tif");
    const std::string path = dir.file("planar.tif");
    // The first command writes uncompressed RGB, which the second one compresses into separate
    // planes. Joined by &&, they give one exit code that covers both.
    ASSERT_EQ(qeltest::run("convert -size 64x48 gradient:navy-orange -depth 8 -compress none " +
                           quote(plain) + " && tiffcp -p separate -c jpeg -r 16 " + quote(plain) +
                           " " + quote(path))
                  .exitCode,
              0);
    // Runs with and without pixels on demand, because the refusal must come from the load itself
    // and not only once the pixels are asked for.
    for (const Qel::Dictionary& options :
         {Qel::Dictionary{},
          Qel::Dictionary{{Qel::kImageLoadOptionPixelsOnDemand, Qel::Value(true)}}}) {
        Qel::ImageStatus status;
        Qel::Progress progress;
        EXPECT_EQ(Qel::LoadFullImage(path, -1, options, status, progress), nullptr);
        EXPECT_EQ(status.GetCode(), Qel::ImageStatusCode::UnsupportedFormat);
        // Compares the full text including the path, so any rewording of the message has to be
        // made here as well.
        EXPECT_EQ(status.GetMessage(),
                  "The TIFF file " + path +
                      " stores its JPEG-compressed YCbCr samples in separate planes, which are "
                      "not supported; save it with its samples stored together (contiguous)");
    }
    // Stored together, the same samples load.
    const std::string contiguous = dir.file("contiguous.tif");
    // Differs from the refused file only in leaving out the separate planes. That it loads shows
    // the refusal is about the layout, not about JPEG compression or YCbCr.
    ASSERT_EQ(
        qeltest::run("tiffcp -c jpeg -r 16 " + quote(plain) + " " + quote(contiguous)).exitCode, 0);
    Qel::ImageStatus status;
    Qel::Progress progress;
    const ImagePtr loaded(Qel::LoadFullImage(contiguous, -1, {}, status, progress));
    ASSERT_NE(loaded, nullptr) << status.GetMessage();
    EXPECT_EQ(loaded->Width(), 64);
}

TEST(Image, ColorAtPointIsExpressedInTheColoursSpace) {
    // A wide-gamut image of pure green: that green lies outside the sRGB gamut
    // and is clipped to it (red 0, green 1), never given as a negative component.
    Qel::PixelData pixels(Qel::kSample8, Qel::kLayoutRGBInterleaved, 3, 3, "");
    // Only green is written below. Red and blue stay as the new buffer holds them, and the checks
    // further down need them to be 0. The indexing takes the rows as packed, 9 bytes each for 3
    // pixels.
    auto* p = static_cast<uint8_t*>(pixels.Buffer(0));
    for (int i = 0; i < 9; ++i) p[i * 3 + 1] = 255;
    ImagePtr image(Qel::CreateImageFromPixelData(pixels));
    Qel::ColorSpace* wide = Qel::ColorSpace::CreateWideGamutRGBColorSpace();
    image->SetColorSpace(wide);
    Qel::Color inSRGB;
    ASSERT_EQ(image->GetColorAtPoint({1.0f, 1.0f}, 1.0f, inSRGB), 5u);
    EXPECT_EQ(inSRGB.GetComponent(0), 0.0f);
    EXPECT_GT(inSRGB.GetComponent(1), 0.95f);
    EXPECT_GE(inSRGB.GetComponent(2), 0.0f);
    // The space of the colour passed in decides in which space the answer is given. Here it is the
    // image's own, so the green comes back as (0, 1, 0) within a small tolerance.
    Qel::Color inWide(wide, 0.0f, 0.0f, 0.0f);
    ASSERT_EQ(image->GetColorAtPoint({1.0f, 1.0f}, 1.0f, inWide), 5u);
    EXPECT_NEAR(inWide.GetComponent(0), 0.0f, 1e-3);
    EXPECT_NEAR(inWide.GetComponent(1), 1.0f, 1e-3);
    // Compares pointers: the call fills in the components but leaves the colour with the space it
    // came with.
    EXPECT_EQ(inWide.GetColorSpace(), wide);
    wide->Release();
}

}  // namespace
