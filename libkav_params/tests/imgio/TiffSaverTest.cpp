// The TIFF saver: the tags it writes, the pixels of every save format as
// strips and as tiles (read back by libtiff and, for 8 and 16 bits, by
// ImageMagick), premultiplication, two directories, metadata and XMP, BigTIFF,
// and the refusals before anything is written.

#include <gtest/gtest.h>
#include <tiffio.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "SavedTiff.h"
#include "icc/ColorProfile.h"
#include "imaging/ImagingException.h"
#include "imgio/image_io_exception.h"
#include "imgio/tiff_saver.h"
#include "support/AssertionCapture.h"
#include "support/RecordingWriter.h"
#include "thread/Watchdog.h"

namespace kav::imgio::test {
namespace {

using kav::imaging::Image;
using kav::test::checkedCommandOutput;
using kav::test::quoted;
using Text = kav::text::FastString<char>;
using namespace std::chrono_literals;

// These tests build a small generated image, hand it to a TiffSaver, save it into the fixture's
// folder and judge the file from outside the saver: by its dumped directory entries, by its
// samples decoded again, or by what command-line tools print. The fixture supplies paths, pattern
// images and metadata objects. A save reports in two ways: a result of 0, or -1 when the target
// cannot be created, and an ImageIOException for a request it refuses. The BigTIFF threshold is
// state shared between tests, so it is put back after each one.
class TiffSaverTest : public kav::imaging::test::SourceTest {
protected:
    void TearDown() override {
        // This is 3.5 GiB, below the 4 GiB that classic TIFF's 32-bit offsets can reach. TearDown
        // also runs after a failed ASSERT, so a threshold lowered by one test cannot turn a later
        // test's files into BigTIFF.
        detail::setBigTiffThreshold(3758096384ull);
        SourceTest::TearDown();
    }
    std::string path(const std::string& name) const { return _folder.file(name); }
    // The default size is deliberately no multiple of the 16 × 16 tiles: 40 = 2·16 + 8 and 35 =
    // 2·16 + 3, so the image has 3 × 3 tiles, with a right column 8 pixels wide and a bottom row 3
    // pixels high.
    static Image::Ptr pattern(RawPixelFormat format, Vec size = Vec(40, 35)) {
        return Image::create(PatternSource::make(size, Vec(16, 16), format));
    }
    static TiffSaver::MetadataPtr metadata(
        const std::vector<std::pair<const char*, const char*>>& pairs) {
        kav::util::SharedPtr<Metadata> data(new Metadata);
        for (const auto& [key, value] : pairs) data->set(Text(key), Text(value));
        return data;
    }
    // GoogleTest builds a new fixture for each test. Within one test a file name is often reused,
    // so a later save has to replace the earlier file and not append to it.
    kav::test::TempDir _folder;
};

TEST_F(TiffSaverTest, TheTagSetFollowsFormatAlphaAndCompression) {
    Watchdog watchdog("tag set", 120s);
    // The expected values are strings in the form dumpTiff gives them, with "(absent)" for a tag
    // that is not in the directory.
    struct Case {
        RawPixelFormat format;
        TiffSaver::Compression compression;
        TiffSaver::AlphaType alpha;
        const char* bits;
        const char* compressionCode;
        const char* extraSamples;
        const char* sampleFormat;
    };
    // Compression codes are 1 for none, 5 for LZW and 8 for Deflate. ExtraSamples is 1 for
    // premultiplied and 2 for straight alpha, and stays absent without an alpha channel, even when
    // Premultiplied is asked for. SampleFormat 3 means floating point; unsigned integers leave the
    // tag out because they are TIFF's default. The compression value cast from 3 must come out
    // uncompressed.
    const Case cases[] = {
        {kav::imaging::PfRGB8u, TiffSaver::None, TiffSaver::Straight, "8 8 8", "1", "(absent)",
         "(absent)"},
        {kav::imaging::PfRGBA8u, TiffSaver::LZW, TiffSaver::Straight, "8 8 8 8", "5", "2",
         "(absent)"},
        {kav::imaging::PfRGBA16u, TiffSaver::Deflate, TiffSaver::Premultiplied, "16 16 16 16", "8",
         "1", "(absent)"},
        {kav::imaging::PfRGB16u, static_cast<TiffSaver::Compression>(3), TiffSaver::Straight,
         "16 16 16", "1", "(absent)", "(absent)"},
        {kav::imaging::PfRGB32f, TiffSaver::LZW, TiffSaver::Premultiplied, "32 32 32", "5",
         "(absent)", "3 3 3"},
        {kav::imaging::PfRGBA16f, TiffSaver::None, TiffSaver::Straight, "16 16 16 16", "1", "2",
         "3 3 3 3"},
        {kav::imaging::PfRGB32u, TiffSaver::None, TiffSaver::Straight, "32 32 32", "1", "(absent)",
         "(absent)"},
    };
    const auto profile = kav::icc::ColorProfile::create(kav::icc::AdobeRgb);
    for (const Case& test : cases) {
        SCOPED_TRACE(kav::imaging::pixelFormatString(test.format).c_str());
        const std::string file = path("tags.tif");
        TiffSaver saver(pattern(test.format), profile, metadata({{"tiff:Make", "Qel"}}),
                        test.compression, TiffSaver::Strips, test.alpha);
        ASSERT_EQ(saver.Save(Text(file.c_str()), test.format, Text("{\"a\":1}"), {}, false), 0);
        const DumpedTiff dump = dumpTiff(file);
        ASSERT_EQ(dump.directories.size(), 1u);
        EXPECT_FALSE(dump.bigTiff);
        const DumpedDirectory& d = dump.directories[0];
        // Tags 256 and 257 are width and height, 258 bits per sample, 259 compression, 262 the
        // colour model (2 is RGB), 274 orientation (1 is top-left) and 277 samples per pixel.
        EXPECT_EQ(d.values(256), "40");
        EXPECT_EQ(d.values(257), "35");
        EXPECT_EQ(d.values(258), test.bits);
        EXPECT_EQ(d.values(259), test.compressionCode);
        EXPECT_EQ(d.values(262), "2");
        EXPECT_EQ(d.values(274), "1");
        EXPECT_EQ(d.values(277), std::to_string(channelsOf(test.format)));
        // Strips of libtiff's usual size for these rows, as libtiff computes it.
        TIFF* tif = TIFFOpen(file.c_str(), "r");
        ASSERT_NE(tif, nullptr);
        const std::uint32_t rowsPerStrip = TIFFDefaultStripSize(tif, 0);
        TIFFClose(tif);
        // With one row per strip the next check could not tell libtiff's choice from a saver that
        // simply writes row by row.
        EXPECT_GT(rowsPerStrip, 1u);
        EXPECT_EQ(d.values(278), std::to_string(rowsPerStrip));
        EXPECT_EQ(d.values(284), "1");
        EXPECT_EQ(d.values(338), test.extraSamples);
        EXPECT_EQ(d.values(339), test.sampleFormat);
        // ASCII tags count their terminating NUL, which the dump shows as \0.
        EXPECT_EQ(d.values(271), "Qel\\0");
        EXPECT_FALSE(d.has(272)) << "no model in the metadata";
        EXPECT_FALSE(d.has(317)) << "no predictor";
        EXPECT_EQ(d.type(65006), "ASCII");
        EXPECT_EQ(d.values(65006), "{\"a\":1}\\0");
        ASSERT_EQ(d.entries.count(34675), 1u) << checkedCommandOutput("tiffdump " + quoted(file));
        // The dumped entry has the value count after its first space, and stoul stops at the first
        // non-digit, so this compares the number of profile bytes in the file with the profile's
        // own size.
        EXPECT_EQ(std::stoul(d.entries.at(34675).substr(d.entries.at(34675).find(' ') + 1)),
                  profile->GetBinaryData().size());
        for (int strip : {273, 279}) EXPECT_TRUE(d.has(strip));
        // libtiff's own checker reads every strip without a complaint (but
        // that it does not know the private tag).
        const auto check = kav::test::runCommand("tiffinfo -D " + quoted(file) +
                                                 " 2>&1 >/dev/null | grep -v 'tag 65006 '");
        // The redirection order sends stderr into the pipe and drops stdout, so the output holds
        // just warnings and errors. When grep filters out everything it exits with 1, so the
        // passing case has a non-zero pipeline status and the output is what gets compared.
        EXPECT_EQ(check.output, "");
    }
}

TEST_F(TiffSaverTest, EveryFormatRoundTripsAsStripsAndTilesInEveryCompression) {
    Watchdog watchdog("round trips", 300s);
    const std::string file = path("round.tif");
    // The callback reads the file back after a save and compares whole sample vectors exactly, so
    // a wrong size fails as well as a wrong value.
    saveEveryWay(file, Vec(40, 35), [&](RawPixelFormat format) {
        EXPECT_EQ(readSamples(file, format), patternSamples(format, Rect(Vec(0, 0), Vec(40, 35))));
    });
}

TEST_F(TiffSaverTest, ImageMagickReadsTheSamePixels) {
    Watchdog watchdog("ImageMagick", 120s);
    for (auto [format, map] :
         {std::pair{kav::imaging::PfRGB8u, "rgb"}, std::pair{kav::imaging::PfRGBA16u, "rgba"}}) {
        const int depth = static_cast<int>(kav::imaging::pixelformat::bitsPerSample(format));
        for (auto blocks : {TiffSaver::Strips, TiffSaver::Tiles}) {
            const std::string file = path("magick.tif");
            TiffSaver saver(pattern(format), {}, {}, TiffSaver::LZW, blocks, TiffSaver::Straight);
            ASSERT_EQ(saver.Save(Text(file.c_str()), format, Text("x"), {}, false), 0);
            // The rgb: and rgba: outputs are bare interleaved samples without a header: 40·35·3 =
            // 4200 bytes for the 8-bit case and 40·35·4·2 = 11200 for the 16-bit one.
            const std::string bytes =
                checkedCommandOutput("convert " + quoted(file) + " -endian MSB -depth " +
                                     std::to_string(depth) + " " + map + ":-");
            std::vector<double> samples;
            for (std::size_t i = 0; i < bytes.size(); i += depth / 8) {
                // The cast keeps bytes from 0x80 up from turning negative where char is signed. At
                // 16 bits this is the high byte of the pair: 0x12 0x34 gives 18·256 + 52 = 4660.
                const auto low = static_cast<unsigned char>(bytes[i]);
                // ImageMagick writes 16-bit samples most significant byte first.
                samples.push_back(
                    depth == 8 ? low : low * 256.0 + static_cast<unsigned char>(bytes[i + 1]));
            }
            EXPECT_EQ(samples, patternSamples(format, Rect(Vec(0, 0), Vec(40, 35))));
        }
    }
}

TEST_F(TiffSaverTest, PremultipliedStripsMultiplyColoursByAlpha) {
    Watchdog watchdog("premultiplied", 60s);
    struct Case {
        RawPixelFormat format;
        std::vector<double> pixel;
        std::vector<double> stored;
    };
    // Integer colours are scaled by alpha over the format's maximum and rounded: 200·128/255 =
    // 100.4 is stored as 100, and 1000·32768/65535 as 500. Floating-point colours are multiplied
    // without clamping, so 2.0 and -1.0 at alpha 0.25 become 0.5 and -0.25. Alpha itself is stored
    // unchanged.
    const Case cases[] = {
        {kav::imaging::PfRGBA8u, {200, 100, 50, 128}, {100, 50, 25, 128}},
        {kav::imaging::PfRGBA8u, {200, 100, 50, 255}, {200, 100, 50, 255}},
        {kav::imaging::PfRGBA16u, {65535, 1000, 0, 32768}, {32768, 500, 0, 32768}},
        {kav::imaging::PfRGBA32f, {0.5, 2.0, -1.0, 0.25}, {0.125, 0.5, -0.25, 0.25}},
    };
    for (const Case& test : cases) {
        const auto source = PatternSource::make(Vec(3, 2), Vec(16, 16), test.format);
        // The 3 × 2 image fits in one 16 × 16 tile, so the override can ignore its tile indices
        // and return one tile with the same pixel six times.
        source->computeOverride = [&](int, int) {
            auto tile = kav::imaging::ImageTile::createNonCached(Vec(3, 2), test.format);
            std::vector<double> samples;
            for (int i = 0; i < 6; ++i)
                samples.insert(samples.end(), test.pixel.begin(), test.pixel.end());
            kav::imaging::test::setPixels(*tile->getDataTarget<kav::imaging::RawImageStorage>(),
                                          test.format, 3, 2, samples);
            return tile;
        };
        const std::string file = path("premultiplied.tif");
        // No alpha type is passed, so the multiplied colours and the ExtraSamples value of 1 also
        // pin the constructor's default to premultiplied.
        TiffSaver saver(Image::create(source), {}, {}, TiffSaver::None, TiffSaver::Strips);
        ASSERT_EQ(saver.Save(Text(file.c_str()), test.format, Text("x"), {}, false), 0);
        const auto samples = readSamples(file, test.format);
        ASSERT_EQ(samples.size(), 24u);
        EXPECT_EQ(std::vector<double>(samples.begin(), samples.begin() + 4), test.stored);
        EXPECT_EQ(dumpTiff(file).directories.at(0).values(338), "1");
    }
}

TEST_F(TiffSaverTest, DirectoriesFollowTheTextAndTheFlag) {
    Watchdog watchdog("directories", 60s);
    const auto first = pattern(kav::imaging::PfRGB8u);
    const auto second =
        Image::create(PatternSource::make(Vec(40, 35), Vec(16, 16), kav::imaging::PfRGB8u));
    const auto srgb = kav::icc::ColorProfile::create(kav::icc::Srgb);
    const auto adobe = kav::icc::ColorProfile::create(kav::icc::AdobeRgb);
    // Both images have the same pattern, so the differing profiles are what tells the two
    // directories apart below.
    TiffSaver saver(first, second, srgb, adobe, {}, TiffSaver::None, TiffSaver::Strips);
    const std::string file = path("two.tif");

    ASSERT_EQ(saver.Save(Text(file.c_str()), kav::imaging::PfRGB8u, Text("rec"), {}, true), 0);
    DumpedTiff dump = dumpTiff(file);
    ASSERT_EQ(dump.directories.size(), 2u);
    for (const auto& d : dump.directories) {
        EXPECT_EQ(d.values(65006), "rec\\0");
        EXPECT_EQ(d.values(256), "40");
    }
    EXPECT_NE(dump.directories[0].entries.at(34675), dump.directories[1].entries.at(34675));

    // The same saver still holds two images, but with an empty text and no flag it writes one
    // directory. The next save shows that a text alone does not bring the second one back.
    ASSERT_EQ(saver.Save(Text(file.c_str()), kav::imaging::PfRGB8u, {}), 0);
    dump = dumpTiff(file);
    ASSERT_EQ(dump.directories.size(), 1u);
    EXPECT_EQ(dump.directories[0].values(65006), "\\0") << "an empty text is written";

    ASSERT_EQ(saver.Save(Text(file.c_str()), kav::imaging::PfRGB8u, Text("rec"), {}, false), 0);
    EXPECT_EQ(dumpTiff(file).directories.size(), 1u);
}

TEST_F(TiffSaverTest, TextTagsComeFromEitherKeyOnceAndTheXmpCarriesTheMetadata) {
    Watchdog watchdog("text tags", 60s);
    const std::string file = path("text.tif");
    // The creator literal is split because a hex escape takes all hex digits that follow: written
    // in one piece, the B of Bob would become part of \x1f.
    TiffSaver saver(pattern(kav::imaging::PfRGB8u), {},
                    metadata({{"xmp:CreatorTool", "Kav 3"},
                              {"dc:creator",
                               "Ann\x1f"
                               "Bob"},
                              {"dc:rights", "(c) Ann"},
                              {"exif:PixelXDimension", "4000"},
                              {"exif:ExposureTime", "1/250"}}),
                    TiffSaver::LZW, TiffSaver::Strips, TiffSaver::Straight);
    ASSERT_EQ(saver.Save(Text(file.c_str()), kav::imaging::PfRGB8u, Text("x"), {}, false), 0);
    const auto d = dumpTiff(file).directories.at(0);
    EXPECT_EQ(d.values(305), "Kav 3\\0");
    EXPECT_EQ(d.values(315), "Ann; Bob\\0");
    EXPECT_EQ(d.values(33432), "(c) Ann\\0");
    EXPECT_TRUE(d.has(700)) << "the XMP update";
    // The toolkit's update files the EXIF keys into an EXIF directory.
    const std::string exif = checkedCommandOutput(
        "exiftool -s -s -s -ExifIFD:ExifImageWidth -ExifIFD:ExifImageHeight "
        "-ExifIFD:ExposureTime " +
        quoted(file));
    // With three -s options exiftool prints bare values and skips missing tags. The first line is
    // therefore the real width 40 in place of the 4000 supplied, and the absent height leaves no
    // line.
    EXPECT_EQ(exif, "40\n1/250\n") << "PixelX rewritten, PixelY not added\n"
                                   << checkedCommandOutput("exiftool -a -G1 -s " + quoted(file));
}

TEST_F(TiffSaverTest, BigTiffAboveTheThresholdCarriesItsXmpInTheDirectory) {
    Watchdog watchdog("BigTIFF", 60s);
    // The pixels alone take 40·35·8 = 11200 bytes, far above this limit, so a tiny image takes the
    // BigTIFF path.
    detail::setBigTiffThreshold(100);
    const std::string file = path("big.tif");
    TiffSaver saver(pattern(kav::imaging::PfRGBA16u), {}, metadata({{"exif:ExposureTime", "1/60"}}),
                    TiffSaver::Deflate, TiffSaver::Strips, TiffSaver::Straight);
    ASSERT_EQ(saver.Save(Text(file.c_str()), kav::imaging::PfRGBA16u, Text("rec"), {}, false), 0);
    const DumpedTiff dump = dumpTiff(file);
    EXPECT_TRUE(dump.bigTiff);
    ASSERT_EQ(dump.directories.size(), 1u);
    EXPECT_EQ(dump.directories[0].values(65006), "rec\\0");
    // Naming the XMP-exif group makes exiftool answer from the XMP packet; a value in an EXIF
    // directory would not satisfy this check.
    EXPECT_EQ(checkedCommandOutput("exiftool -s -s -s -XMP-exif:ExposureTime " + quoted(file)),
              "1/60\n");
    EXPECT_EQ(readSamples(file, kav::imaging::PfRGBA16u),
              patternSamples(kav::imaging::PfRGBA16u, Rect(Vec(0, 0), Vec(40, 35))));
}

TEST_F(TiffSaverTest, RefusalsLeaveNoFile) {
    Watchdog watchdog("refusals", 60s);
    const std::string file = path("refused.tif");
    {
        TiffSaver saver(pattern(kav::imaging::PfRGB8u), {}, {}, TiffSaver::None, TiffSaver::Strips);
        EXPECT_THROW(saver.Save(Text(file.c_str()), kav::imaging::PfR8u, Text("x"), {}, false),
                     ImageIOException);
        EXPECT_THROW(saver.Save(Text(file.c_str()), kav::imaging::PfR16u, Text("x"), {}, false),
                     ImageIOException);
        // A folder that does not exist gives -1, not an exception, and the save must not create
        // that folder.
        EXPECT_EQ(saver.Save(Text(path("missing/folder.tif").c_str()), kav::imaging::PfRGB8u,
                             Text("x"), {}, false),
                  -1);
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(path("missing")));
}

TEST_F(TiffSaverTest, TiledSavesRefuseWhatTheyCannotPlaceAndPadEdgeTilesWithZeros) {
    Watchdog watchdog("tiled", 60s);
    const std::string file = path("tiled.tif");
    {
        // TIFF wants tile sides that are multiples of 16, and 24 leaves 8. The block ends the
        // expectation's lifetime, so it covers this one save.
        kav::test::ExpectAssertion sixteen("_layout.tileSize.x % 16 == 0");
        const auto odd =
            Image::create(PatternSource::make(Vec(40, 35), Vec(24, 24), kav::imaging::PfRGB8u));
        TiffSaver saver(odd, {}, {}, TiffSaver::None, TiffSaver::Tiles);
        EXPECT_THROW(saver.Save(Text(file.c_str()), kav::imaging::PfRGB8u, Text("x"), {}, false),
                     ImageIOException);
    }
    // The sub-image starts at (3, 3), off the 16-pixel grid, so its source tiles do not line up
    // with tiles in the file.
    const auto part = pattern(kav::imaging::PfRGB8u)->getSubImage(Rect(Vec(3, 3), Vec(30, 30)));
    TiffSaver partSaver(part, {}, {}, TiffSaver::None, TiffSaver::Tiles);
    EXPECT_THROW(partSaver.Save(Text(file.c_str()), kav::imaging::PfRGB8u, Text("x"), {}, false),
                 ImageIOException);
    // Premultiplying works for strips, as tested above, but is refused for tiles.
    TiffSaver premultiplied(pattern(kav::imaging::PfRGBA8u), {}, {}, TiffSaver::None,
                            TiffSaver::Tiles, TiffSaver::Premultiplied);
    EXPECT_THROW(
        premultiplied.Save(Text(file.c_str()), kav::imaging::PfRGBA8u, Text("x"), {}, false),
        ImageIOException);

    // The alpha type is again the premultiplied default, yet this tiled save succeeds because RGB
    // has no alpha to multiply by.
    TiffSaver saver(pattern(kav::imaging::PfRGB8u), {}, {}, TiffSaver::None, TiffSaver::Tiles);
    ASSERT_EQ(saver.Save(Text(file.c_str()), kav::imaging::PfRGB8u, Text("x"), {}, false), 0);
    TIFF* tif = TIFFOpen(file.c_str(), "r");
    ASSERT_NE(tif, nullptr);
    // The 0xEE fill makes bytes that the read does not overwrite fail the zero check. A tile is
    // 16·16·3 = 768 bytes.
    std::vector<unsigned char> tile(static_cast<std::size_t>(TIFFTileSize(tif)), 0xEE);
    // The bottom-right tile holds 8 × 3 pixels of the image.
    ASSERT_GT(TIFFReadEncodedTile(tif, TIFFComputeTile(tif, 32, 32, 0, 0), tile.data(),
                                  static_cast<tmsize_t>(tile.size())),
              0);
    TIFFClose(tif);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Image pixels are skipped; the rest is padding. The first padding pixel, x = 8 and y
            // = 0, starts at byte 24.
            if (x < 8 && y < 3) continue;
            for (int c = 0; c < 3; ++c) ASSERT_EQ(tile[(y * 16 + x) * 3 + c], 0) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace kav::imgio::test
