// The TIFF loader on files made by ImageMagick, tiffcp, tiffset and exiftool,
// and on files crafted here, decoded into real tiles: pixels against
// ImageMagick (lossless files) and tiff2rgba (YCbCr and JPEG), the eight
// orientations against convert -auto-orient, the strip and tile edge cases, the
// refused layouts with their log lines, damaged data, metadata that only
// libtiff can read, and the two-directory form.

#include <gtest/gtest.h>
#include <tiffio.h>

#include <functional>
#include <string>
#include <vector>

#include "CollectingConverter.h"
#include "TiffFixtureSupport.h"
#include "TiffFixtures.h"
#include "filesystem/TempDir.h"
#include "imgio/image_io_exception.h"
#include "imgio/kav_tiff_tags.h"
#include "support/AssertionCapture.h"

namespace kav::imgio {
namespace {

using kav::imaging::RawPixelFormat;
using kav::test::craftTiff;
using kav::test::LoadedTiff;
using kav::test::LoaderTest;
using kav::test::loggedAt;
using kav::test::metadataValue;
using kav::test::tiffFixture;
using Vec = kav::math::GenVec<int, 2>;
namespace pf = kav::imaging;

constexpr int kDebug = static_cast<int>(kav::debug::LogLevel::Debug);

struct DecodeCase {
    const char* name;
    RawPixelFormat format;
    // In the format's units: 0 for exact, 1 where alpha or JPEG rounding differs.
    double tolerance;

    friend void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }
};

class TiffDecoding : public LoaderTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(TiffDecoding, MatchesTheIndependentDecoder) {
    const DecodeCase& c = GetParam();
    LoadedTiff tiff(tiffFixture(std::string(c.name) + ".tif"));
    ASSERT_TRUE(tiff.loader.Init());
    ASSERT_TRUE(tiff.decode());
    EXPECT_EQ(tiff.image.format, c.format);
    EXPECT_FALSE(tiff.loader.DecodeIncomplete());
    const std::string expected = tiffFixture(std::string(c.name) + ".expected");
    ASSERT_EQ(tiff.image.bytes.size(), expected.size());
    EXPECT_LE(kav::test::largestSampleDifference(tiff.image.bytes, expected, c.format),
              c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, TiffDecoding,
    ::testing::Values(
        // Contiguous strips: compressions, depths, byte orders, float samples.
        DecodeCase{"rgb8-none", pf::PfRGB8u, 0}, DecodeCase{"rgb8-lzw", pf::PfRGB8u, 0},
        DecodeCase{"rgb8-zip", pf::PfRGB8u, 0}, DecodeCase{"rgb8-rle", pf::PfRGB8u, 0},
        DecodeCase{"rgb16-none", pf::PfRGB16u, 0}, DecodeCase{"rgb16-lzw", pf::PfRGB16u, 0},
        DecodeCase{"rgb16-zip", pf::PfRGB16u, 0}, DecodeCase{"rgb16-msb", pf::PfRGB16u, 0},
        DecodeCase{"rgb32-none", pf::PfRGB32u, 0}, DecodeCase{"rgb16f-zip", pf::PfRGB16f, 0},
        DecodeCase{"rgb32f-zip", pf::PfRGB32f, 0}, DecodeCase{"undefined16", pf::PfRGB16u, 0},
        DecodeCase{"tall-rows1", pf::PfRGB8u, 0}, DecodeCase{"tall-rows8", pf::PfRGB8u, 0},
        // Alpha: associated made straight, unassociated as it is.
        DecodeCase{"rgba8-assoc", pf::PfRGBA8u, 1}, DecodeCase{"rgba8-unassoc", pf::PfRGBA8u, 0},
        DecodeCase{"rgba8-unspecified", pf::PfRGBA8u, 1},
        DecodeCase{"rgba16-assoc", pf::PfRGBA16u, 1},
        DecodeCase{"rgba16-unassoc", pf::PfRGBA16u, 0},
        DecodeCase{"rgba32-assoc", pf::PfRGBA32u, 65537},
        DecodeCase{"rgba16f-assoc", pf::PfRGBA16f, 0.001},
        DecodeCase{"rgba32f-assoc", pf::PfRGBA32f, 0.0001},
        // Separate planes.
        DecodeCase{"planar-rgb8", pf::PfRGB8u, 0}, DecodeCase{"planar-rgb16", pf::PfRGB16u, 0},
        DecodeCase{"planar-rgba8-assoc", pf::PfRGBA8u, 1},
        // Tiles with partial edge tiles.
        DecodeCase{"tiled-rgb8", pf::PfRGB8u, 0}, DecodeCase{"tiled-rgb16", pf::PfRGB16u, 0},
        DecodeCase{"tiled-rgb32f", pf::PfRGB32f, 0},
        DecodeCase{"tiled-rgba8-assoc", pf::PfRGBA8u, 1},
        DecodeCase{"tiled-rgba16-unassoc", pf::PfRGBA16u, 0},
        DecodeCase{"tiled-300x200", pf::PfRGB8u, 0},
        // tiffcp's layouts, BigTIFF, two directories (the first is read).
        DecodeCase{"cp-tiled", pf::PfRGB8u, 0}, DecodeCase{"cp-separate", pf::PfRGB8u, 0},
        DecodeCase{"cp-lzw2", pf::PfRGB8u, 0}, DecodeCase{"cp-bigtiff", pf::PfRGB8u, 0},
        DecodeCase{"two-directories", pf::PfRGB8u, 0},
        // JPEG-compressed YCbCr, against tiff2rgba.
        DecodeCase{"jpeg-ycbcr", pf::PfRGB8u, 1}, DecodeCase{"jpeg-ycbcr-tiled", pf::PfRGB8u, 1}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST_F(LoaderTest, TiffAssociatedAlphaComesOutStraightInStripsPlanesAndTiles) {
    // The associated files were written from the same straight pixels as the
    // unassociated one, which stores them unchanged.
    const std::string straight = tiffFixture("rgba8-unassoc.expected");
    for (const char* name : {"rgba8-assoc", "planar-rgba8-assoc", "tiled-rgba8-assoc"}) {
        LoadedTiff tiff(tiffFixture(std::string(name) + ".tif"));
        ASSERT_TRUE(tiff.loader.Init()) << name;
        ASSERT_TRUE(tiff.decode()) << name;
        EXPECT_LE(kav::test::largestDifference(tiff.image.bytes, straight), 1) << name;
    }
}

TEST_F(LoaderTest, TiffOneAndEightRowsPerStripGiveTheSamePixelsAndProgress) {
    std::vector<double> progress[2];
    std::string pixels[2];
    const char* names[2] = {"tall-rows1", "tall-rows8"};
    for (int i = 0; i < 2; ++i) {
        LoadedTiff tiff(tiffFixture(std::string(names[i]) + ".tif"));
        ASSERT_TRUE(tiff.loader.Init());
        ASSERT_TRUE(tiff.decode(ImageLoaderInterface::Progress(
            [&, i](double value) { progress[i].push_back(value); })));
        EXPECT_EQ(tiff.image.size, Vec(37, 1001));
        pixels[i] = tiff.image.bytes;
    }
    EXPECT_TRUE(pixels[0] == pixels[1]);
    ASSERT_EQ(progress[0].size(), 1001u);
    ASSERT_EQ(progress[1].size(), 126u);
    for (std::size_t r = 0; r < progress[0].size(); ++r) {
        EXPECT_DOUBLE_EQ(progress[0][r], static_cast<double>(r) / 1001.0);
    }
    for (std::size_t s = 0; s < progress[1].size(); ++s) {
        EXPECT_DOUBLE_EQ(progress[1][s], static_cast<double>(8 * s) / 1001.0);
    }
}

TEST_F(LoaderTest, TiffPlanarLastBandOfOneRowIsRight) {
    // 1001 rows in bands of 8: the last band holds row 1000 alone.
    LoadedTiff planar(tiffFixture("planar-rgb16.tif"));
    ASSERT_TRUE(planar.loader.Init());
    ASSERT_TRUE(planar.decode());
    const std::string expected = tiffFixture("planar-rgb16.expected");
    const std::size_t rowBytes = 37 * 6;
    ASSERT_EQ(planar.image.bytes.size(), 1001 * rowBytes);
    EXPECT_TRUE(planar.image.bytes.substr(1000 * rowBytes) == expected.substr(1000 * rowBytes));
    EXPECT_NE(expected.substr(1000 * rowBytes), std::string(rowBytes, '\0'));
}

TEST_F(LoaderTest, TiffTilesKeepTheFileTileGrid) {
    LoadedTiff tiff(tiffFixture("tiled-300x200.tif"));
    ASSERT_TRUE(tiff.loader.Init());
    std::vector<double> progress;
    ASSERT_TRUE(tiff.decode(
        ImageLoaderInterface::Progress([&](double value) { progress.push_back(value); })));
    EXPECT_EQ(tiff.image.size, Vec(300, 200));
    EXPECT_EQ(tiff.image.tileSize, Vec(256, 200));
    EXPECT_EQ(tiff.image.tileCount, Vec(2, 1));
    EXPECT_EQ(progress, (std::vector<double>{0.0, 0.5}));
}

class TiffOrientation : public LoaderTest,
                        public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(TiffOrientation, DeliversTheUprightImageAndStatesItsSize) {
    const auto [layout, orientation] = GetParam();
    const std::string name =
        std::string("orientation-") + layout + "-" + std::to_string(orientation);
    LoadedTiff tiff(tiffFixture(name + ".tif"));
    ASSERT_TRUE(tiff.loader.Init());
    ASSERT_TRUE(tiff.decode());
    const bool turned = orientation >= 5;
    EXPECT_EQ(tiff.image.size, turned ? Vec(29, 45) : Vec(45, 29));
    EXPECT_TRUE(tiff.image.bytes == tiffFixture(name + ".expected"))
        << "differs from convert -auto-orient";
    const auto metadata = tiff.loader.GetMetadata();
    EXPECT_EQ(metadataValue(*metadata, "tiff:ImageWidth"), turned ? "29" : "45");
    EXPECT_EQ(metadataValue(*metadata, "tiff:ImageLength"), turned ? "45" : "29");
    EXPECT_EQ(metadataValue(*metadata, "exif:PixelXDimension"), turned ? "29" : "45");
    EXPECT_EQ(metadataValue(*metadata, "exif:PixelYDimension"), turned ? "45" : "29");
    EXPECT_EQ(metadataValue(*metadata, "tiff:Orientation"), "1");
}

INSTANTIATE_TEST_SUITE_P(AllEight, TiffOrientation,
                         ::testing::Combine(::testing::Values("strips", "tiles"),
                                            ::testing::Range(1, 9)));

TEST_F(LoaderTest, TiffOrientationsOutsideOneToEightGiveTheStoredImage) {
    // Any assertion would fail the test.
    for (const char* name : {"orientation-strips-0", "orientation-strips-9"}) {
        LoadedTiff tiff(tiffFixture(std::string(name) + ".tif"));
        ASSERT_TRUE(tiff.loader.Init()) << name;
        ASSERT_TRUE(tiff.decode()) << name;
        EXPECT_TRUE(tiff.image.bytes == tiffFixture(std::string(name) + ".expected")) << name;
        EXPECT_EQ(metadataValue(*tiff.loader.GetMetadata(), "tiff:Orientation"), "1") << name;
    }
}

TEST_F(LoaderTest, TiffMetadataStatesTheDirectory) {
    LoadedTiff tiff(tiffFixture("rgba16-unassoc.tif"));
    ASSERT_TRUE(tiff.loader.Init());
    const auto metadata = tiff.loader.GetMetadata();
    EXPECT_EQ(metadataValue(*metadata, "tiff:ImageWidth"), "45");
    EXPECT_EQ(metadataValue(*metadata, "tiff:ImageLength"), "29");
    EXPECT_EQ(metadataValue(*metadata, "tiff:SamplesPerPixel"), "4");
    EXPECT_EQ(metadataValue(*metadata, "tiff:Orientation"), "1");
    EXPECT_EQ(metadataValue(*metadata, "kav:params"), "(absent)");
    // Each call hands out a copy of its own.
    metadata->set("tiff:Orientation", "6");
    EXPECT_EQ(metadataValue(*tiff.loader.GetMetadata(), "tiff:Orientation"), "1");
}

TEST_F(LoaderTest, TiffWhoseMetadataTheParserCannotReadKeepsProfileAndOrientation) {
    LoadedTiff tiff(tiffFixture("profile-bigtiff.tif"));
    ASSERT_TRUE(tiff.loader.Init());
    const auto profile = tiff.loader.GetColorProfile();
    ASSERT_TRUE(profile);
    const std::string icc = tiffFixture("profile-bigtiff.icc");
    ASSERT_FALSE(icc.empty());
    EXPECT_TRUE(std::string(profile->GetBinaryData().begin(), profile->GetBinaryData().end()) ==
                icc)
        << "differs from exiftool -b -ICC_Profile";
    ASSERT_TRUE(tiff.decode());
    EXPECT_EQ(tiff.image.size, Vec(29, 45));
    EXPECT_TRUE(tiff.image.bytes == tiffFixture("profile-bigtiff.expected"));
    EXPECT_EQ(metadataValue(*tiff.loader.GetMetadata(), "tiff:ImageWidth"), "29");
}

// Refusals: the log line, and whether Init or GetImageSource says no.
enum class Refused { ByInit, NoSource, Throws };

struct RefusalCase {
    const char* name;
    // Made when the test runs, not when the cases are listed: the fixture files are written by a
    // test that runs before this one.
    std::function<std::string()> bytes;
    Refused refused;
    const char* line;
    int level;

    friend void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }
};

std::vector<RefusalCase> refusalCases() {
    using kav::test::kError;
    using E = kav::test::TiffEntry;
    // A 64 × 64 YCbCr strip of one 8-bit sample per pixel in a 1 KB file: with
    // three bytes written per pixel the rows would overflow.
    const std::vector<E> ycbcrOneSample = {{256, 4, {64}}, {257, 4, {64}}, {258, 3, {8}},
                                           {259, 3, {1}},  {262, 3, {6}},  {277, 3, {1}},
                                           {278, 4, {64}}, {284, 3, {1}},  {530, 3, {2, 2}}};
    const std::vector<E> ycbcrSixteenBits = {{256, 4, {64}}, {257, 4, {64}}, {258, 3, {16, 16, 16}},
                                             {259, 3, {1}},  {262, 3, {6}},  {277, 3, {3}},
                                             {278, 4, {64}}, {284, 3, {1}},  {530, 3, {2, 2}}};
    const std::vector<E> huge = {{256, 4, {4000000}}, {257, 4, {4000000}}, {258, 3, {8, 8, 8}},
                                 {259, 3, {1}},       {262, 3, {2}},       {277, 3, {3}},
                                 {278, 4, {4000000}}, {284, 3, {1}}};
    const std::vector<E> tiledYCbCrLzw = {
        {256, 4, {16}}, {257, 4, {16}}, {258, 3, {8, 8, 8}}, {259, 3, {5}},  {262, 3, {6}},
        {277, 3, {3}},  {284, 3, {1}},  {322, 4, {16}},      {323, 4, {16}}, {530, 3, {1, 1}}};
    // 200 x 200 pixels in one tile of 1048576 x 1048576, in one just beyond the pixel limit, and in
    // one of 16384 x 16384, within the limits but far larger than the picture.
    const auto tiled = [](std::uint32_t width, std::uint32_t length) {
        return std::vector<E>{{256, 4, {200}}, {257, 4, {200}},   {258, 3, {8, 8, 8}},
                              {259, 3, {1}},   {262, 3, {2}},     {277, 3, {3}},
                              {284, 3, {1}},   {322, 4, {width}}, {323, 4, {length}}};
    };
    const std::vector<E> hugeTiles = tiled(1048576, 1048576);
    const std::vector<E> tilesBeyondThePicture = tiled(16384, 16384);
    const std::vector<E> tilesOverPixelLimit = tiled(65520, 7632);
    const std::vector<E> twoExtra = {{256, 4, {4}}, {257, 4, {4}}, {258, 3, {8, 8, 8, 8, 8}},
                                     {259, 3, {1}}, {262, 3, {2}}, {277, 3, {5}},
                                     {278, 4, {4}}, {284, 3, {1}}, {338, 3, {2, 0}}};
    return {
        {"grey", [] { return tiffFixture("grey.tif"); }, Refused::ByInit,
         "Unsupported Photometric 1", kError},
        {"bilevel", [] { return tiffFixture("bilevel.tif"); }, Refused::ByInit,
         "Unsupported Photometric 1", kError},
        {"palette", [] { return tiffFixture("palette.tif"); }, Refused::ByInit,
         "Unsupported Photometric 3", kError},
        {"cmyk", [] { return tiffFixture("cmyk.tif"); }, Refused::ByInit,
         "Unsupported Photometric 5", kError},
        {"lab", [] { return tiffFixture("lab.tif"); }, Refused::ByInit, "Unsupported Photometric 8",
         kError},
        {"signed", [] { return tiffFixture("signed16.tif"); }, Refused::ByInit,
         "Unsupported Sample Format 2", kError},
        {"ojpeg", [] { return tiffFixture("ojpeg.tif"); }, Refused::ByInit,
         "Unsupported Compression Format OJPEG", kError},
        {"huge", [=] { return craftTiff(huge, std::string(16, '\x7f')); }, Refused::ByInit,
         "Image size 4000000x4000000 refused", kError},
        {"float64", [] { return tiffFixture("float64.tif"); }, Refused::Throws,
         "No mapping of bits_per_sample/samples_per_pixel to pixelformat", kDebug},
        {"rgb-extra-unspecified", [] { return tiffFixture("rgb-extra-unspecified.tif"); },
         Refused::NoSource, "Unsupported extra image channel", kDebug},
        {"huge-tiles", [=] { return craftTiff(hugeTiles, std::string(768, '\x40'), true); },
         Refused::NoSource, "Tile size 1048576x1048576 refused", kError},
        {"tiles-beyond-the-picture",
         [=] { return craftTiff(tilesBeyondThePicture, std::string(768, '\x40'), true); },
         Refused::NoSource,
         "Tile size 16384x16384 refused: tiles of 16384 x 16384 pixels for a picture of 200 x 200 "
         "pixels",
         kError},
        {"tiles-over-pixel-limit",
         [=] { return craftTiff(tilesOverPixelLimit, std::string(768, '\x40'), true); },
         Refused::NoSource, "Tile size 65520x7632 refused", kError},
        {"two-extra", [=] { return craftTiff(twoExtra, std::string(80, '\x40')); },
         Refused::NoSource, "Unsupported extra image channel", kDebug},
        {"tiled-ycbcr-lzw",
         [=] { return craftTiff(tiledYCbCrLzw, std::string(768, '\x40'), true); },
         Refused::NoSource, "Unsupported tiled TIFF.", kDebug},
        // libtiff itself refuses a zero strip size.
        {"ycbcr-one-sample", [=] { return craftTiff(ycbcrOneSample, std::string(1000, '\x40')); },
         Refused::ByInit, "libtiff error: Cannot handle zero strip size", kError},
        {"jpeg-ycbcr-separate", [] { return tiffFixture("jpeg-ycbcr-separate.tif"); },
         Refused::NoSource, "Unsupported JPEG-compressed YCbCr TIFF with separate planes", kError},
        {"ycbcr-sixteen-bits",
         [=] { return craftTiff(ycbcrSixteenBits, std::string(1000, '\x40')); }, Refused::NoSource,
         "Unsupported YCbCr layout: 3 samples of 16 bits", kError},
    };
}

class TiffRefusal : public LoaderTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(TiffRefusal, SaysWhyAndGivesNoImage) {
    const RefusalCase& c = GetParam();
    RecordingWriter log;
    LoadedTiff tiff(c.bytes());
    if (c.refused == Refused::ByInit) {
        EXPECT_FALSE(tiff.loader.Init());
        EXPECT_FALSE(tiff.decode());
    } else {
        ASSERT_TRUE(tiff.loader.Init());
        if (c.refused == Refused::Throws) {
            try {
                tiff.loader.GetImageSource();
                ADD_FAILURE() << "no exception";
            } catch (const ImageIOException& e) {
                EXPECT_STREQ(e.what(), "Unsupported image format");
            }
        } else {
            EXPECT_FALSE(tiff.decode());
        }
    }
    EXPECT_GE(loggedAt(log, c.line, c.level), 0) << c.line;
}

INSTANTIATE_TEST_SUITE_P(Matrix, TiffRefusal, ::testing::ValuesIn(refusalCases()),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST_F(LoaderTest, TiffWithADamagedStripLoadsAndIsMarkedIncomplete) {
    // Strip 10 of the LZW file (rows 80 to 87) is overwritten with garbage.
    const std::string path = kav::test::tiffFixturePath("tall-rows8.tif");
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    ASSERT_NE(tif, nullptr);
    const std::uint64_t offset = TIFFGetStrileOffset(tif, 10);
    const std::uint64_t count = TIFFGetStrileByteCount(tif, 10);
    TIFFClose(tif);
    std::string bytes = tiffFixture("tall-rows8.tif");
    bytes.replace(offset, count, std::string(count, '\xff'));

    RecordingWriter log;
    LoadedTiff tiff(bytes);
    ASSERT_TRUE(tiff.loader.Init());
    EXPECT_FALSE(tiff.loader.DecodeIncomplete());
    ASSERT_TRUE(tiff.decode());
    EXPECT_TRUE(tiff.loader.DecodeIncomplete());
    EXPECT_GE(loggedAt(log, "libtiff error: ", kav::test::kError), 0);
    EXPECT_GE(loggedAt(log, "1 of 126 strips could not be decoded", kav::test::kWarning), 0);
    const std::string expected = tiffFixture("tall-rows8.expected");
    const std::size_t rowBytes = 37 * 3;
    ASSERT_EQ(tiff.image.bytes.size(), expected.size());
    EXPECT_TRUE(tiff.image.bytes.substr(0, 80 * rowBytes) == expected.substr(0, 80 * rowBytes));
    EXPECT_TRUE(tiff.image.bytes.substr(88 * rowBytes) == expected.substr(88 * rowBytes));

    // The next decode of an intact file clears the mark.
    LoadedTiff intact(tiffFixture("tall-rows8.tif"));
    ASSERT_TRUE(intact.loader.Init());
    ASSERT_TRUE(intact.decode());
    EXPECT_FALSE(intact.loader.DecodeIncomplete());
}

// Raw (uncompressed) YCbCr written with libtiff, 2 × 2 subsampled, against
// tiff2rgba.
struct YCbCrCase {
    int width;
    int height;
    int rowsPerStrip;
};

class TiffYCbCr : public LoaderTest, public ::testing::WithParamInterface<YCbCrCase> {};

TEST_P(TiffYCbCr, MatchesTiff2rgba) {
    const YCbCrCase c = GetParam();
    kav::test::TempDir folder;
    const std::string path = folder.path() + "/ycbcr.tif";
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    ASSERT_NE(tif, nullptr);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, c.width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, c.height);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_YCBCR);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_YCBCRSUBSAMPLING, 2, 2);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, c.rowsPerStrip);
    const int units = (c.width + 1) / 2;
    const int unitRows = (c.height + 1) / 2;
    std::vector<unsigned char> data;
    for (int v = 0; v < unitRows; ++v) {
        for (int u = 0; u < units; ++u) {
            for (int i = 0; i < 4; ++i)
                data.push_back(static_cast<unsigned char>(16 + (7 * u + 11 * v + 50 * i) % 220));
            data.push_back(static_cast<unsigned char>(128 + (u * 13) % 100 - 50));
            data.push_back(static_cast<unsigned char>(128 + (v * 17) % 100 - 50));
        }
    }
    const std::size_t stripBytes = static_cast<std::size_t>(units) * 6 * (c.rowsPerStrip / 2);
    for (std::size_t at = 0, strip = 0; at < data.size(); at += stripBytes, ++strip) {
        const std::size_t bytes = std::min(stripBytes, data.size() - at);
        ASSERT_EQ(TIFFWriteRawStrip(tif, static_cast<std::uint32_t>(strip), data.data() + at,
                                    static_cast<tmsize_t>(bytes)),
                  static_cast<tmsize_t>(bytes));
    }
    TIFFClose(tif);

    const std::string rgba = folder.path() + "/rgba.tif";
    kav::test::checkedCommandOutput("tiff2rgba -c none " + kav::test::quoted(path) + " " +
                                    kav::test::quoted(rgba));
    const std::string expected = kav::test::checkedCommandOutput(
        "convert " + kav::test::quoted(rgba) + " -alpha off -depth 8 rgb:-");

    LoadedTiff tiff(kav::test::readBytes(path));
    ASSERT_TRUE(tiff.loader.Init());
    ASSERT_TRUE(tiff.decode());
    EXPECT_EQ(tiff.image.format, pf::PfRGB8u);
    EXPECT_EQ(tiff.image.size, Vec(c.width, c.height));
    EXPECT_FALSE(tiff.loader.DecodeIncomplete());
    ASSERT_EQ(tiff.image.bytes.size(), expected.size());
    EXPECT_LE(kav::test::largestDifference(tiff.image.bytes, expected), 1);
}

INSTANTIATE_TEST_SUITE_P(Subsampled, TiffYCbCr,
                         ::testing::Values(YCbCrCase{2, 2, 2}, YCbCrCase{46, 30, 30},
                                           YCbCrCase{45, 29, 8}, YCbCrCase{33, 17, 4}));

// The two-directory form: directory 1 of a file written by the named product.
struct TwoDirectoryCase {
    const char* what;
    const char* softwareTag;
    int directories;
    const char* loaderName;
    bool secondRead;
};

class TiffTwoDirectories : public LoaderTest,
                           public ::testing::WithParamInterface<TwoDirectoryCase> {};

TEST_P(TiffTwoDirectories, ReadsTheSecondDirectoryOnlyForTheNamedProduct) {
    const TwoDirectoryCase& c = GetParam();
    kav::test::TempDir folder;
    const std::string path = folder.path() + "/two.tif";
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    ASSERT_NE(tif, nullptr);
    for (int d = 0; d < c.directories; ++d) {
        kav::test::defineParameterTag(tif);
        const int width = 2 + d;
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 2);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 2);
        if (d == 0) TIFFSetField(tif, TIFFTAG_SOFTWARE, c.softwareTag);
        if (d == 1) TIFFSetField(tif, kKavInfoParamTag, "contrast=12");
        const std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3,
                                             static_cast<unsigned char>(40 + 80 * d));
        for (int y = 0; y < 2; ++y) {
            ASSERT_EQ(TIFFWriteScanline(tif, const_cast<unsigned char*>(row.data()),
                                        static_cast<std::uint32_t>(y), 0),
                      1);
        }
        ASSERT_EQ(TIFFWriteDirectory(tif), 1);
    }
    TIFFClose(tif);

    kav::test::MemoryFile copy(kav::test::readBytes(path));
    EXPECT_EQ(TiffLoader::GetTiffSoftware(&copy), c.softwareTag);
    LoadedTiff tiff(kav::test::readBytes(path), c.loaderName);
    ASSERT_TRUE(tiff.loader.Init());
    ASSERT_TRUE(tiff.decode());
    const auto metadata = tiff.loader.GetMetadata();
    const int d = c.secondRead ? 1 : 0;
    EXPECT_EQ(tiff.image.size, Vec(2 + d, 2));
    EXPECT_EQ(tiff.image.bytes,
              std::string(static_cast<std::size_t>(2 + d) * 6, static_cast<char>(40 + 80 * d)));
    EXPECT_EQ(metadataValue(*metadata, "tiff:ImageWidth"), std::to_string(2 + d));
    EXPECT_EQ(metadataValue(*metadata, "kav:params"), c.secondRead ? "contrast=12" : "(absent)");
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TiffTwoDirectories,
    ::testing::Values(TwoDirectoryCase{"named", "Qel Quillon 3", 2, "Quillon", true},
                      TwoDirectoryCase{"three", "Qel Quillon 3", 3, "Quillon", false},
                      TwoDirectoryCase{"short", "Qel Quillo", 2, "Quillon", false},
                      TwoDirectoryCase{"other", "Qel Quillon 3", 2, "Quill0n", false},
                      TwoDirectoryCase{"unnamed", "Qel Quillon 3", 2, "", false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(LoaderTest, TiffRowsGoToTheConverterInOrderWithinTheContract) {
    // Orientation 6 in tiles: every row reaches the converter once, top to
    // bottom, with the loader's orientation index.
    LoadedTiff tiff(tiffFixture("orientation-tiles-6.tif"));
    TiffLoader loader(&tiff.file, "", &kav::test::CollectingConverter::createSized);
    ASSERT_TRUE(loader.Init());
    EXPECT_EQ(loader.GetImageSource(), nullptr);
    const auto& collected = kav::test::CollectingConverter::last();
    EXPECT_EQ(collected.k, 5);
    EXPECT_EQ(collected.rowsFinished, 29);
    EXPECT_EQ(collected.contractBreaches, 0);
    EXPECT_TRUE(collected.sourceRequested);
    EXPECT_TRUE(std::string(collected.pixels.begin(), collected.pixels.end()) ==
                tiffFixture("orientation-tiles-6.expected"));
}

}  // namespace
}  // namespace kav::imgio
