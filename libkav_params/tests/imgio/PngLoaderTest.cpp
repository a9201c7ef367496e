// The PNG loader on files made by ImageMagick in every valid pairing of colour
// type and bit depth, plain and Adam7, with transparency chunks, decoded into
// real tiles (16 × 16, so that every image spans several): pixels against
// ImageMagick and PIL, the six metadata keys, progress, the refusals and
// damaged files with their log lines, and the row contract with the converter.

#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CollectingConverter.h"
#include "LoaderTestSupport.h"
#include "imgio/image_size_limit.h"
#include "imgio/png_image_loader.h"

namespace kav::imgio {
namespace {

using kav::imaging::PfRGB16u;
using kav::imaging::PfRGB8u;
using kav::imaging::PfRGBA16u;
using kav::imaging::PfRGBA8u;
using kav::imaging::RawPixelFormat;
using kav::test::loaderFixture;
using kav::test::LoaderTest;
using kav::test::loggedAt;
using kav::test::MemoryFile;
using kav::test::metadataValue;
using kav::test::pngFixture;
using kav::test::readBytes;
using Vec = kav::math::GenVec<int, 2>;

// A loader over a fixture, or over bytes made by the test.
struct LoadedPng : kav::test::LoadedImage<PngLoader> {
    // A single string is taken as the stem of a fixture, not as file contents.
    explicit LoadedPng(const std::string& stem) : LoadedImage(pngFixture(stem)) {}
    // The unused number only selects this constructor: both variants take a string, and without it
    // a test's own bytes would be looked up as a fixture name.
    LoadedPng(std::string bytes, int /*inMemory*/) : LoadedImage(std::move(bytes)) {}
};

// One fixture name with the pixel format its decoded image must have.
struct PngCase {
    const char* name;
    RawPixelFormat format;

    // GoogleTest finds this function by argument type and uses it to show the parameter by name in
    // its output, where it would otherwise dump the raw bytes of the struct.
    friend void PrintTo(const PngCase& c, std::ostream* out) { *out << c.name; }
};

// Joins the small tiles of LoaderTest with the parameter list, so each case decodes across tile
// borders.
class PngDecoding : public LoaderTest, public ::testing::WithParamInterface<PngCase> {};

// Each case runs twice, first on the plain file and then on its Adam7 twin. Both must match the
// stored references, and the pixels of the first run are kept to compare the second with.
TEST_P(PngDecoding, MatchesImageMagickAndPilForBothLayouts) {
    const PngCase& c = GetParam();
    std::string plainPixels;
    for (const std::string& stem : {std::string(c.name), std::string(c.name) + "-adam7"}) {
        SCOPED_TRACE(stem);
        LoadedPng png(stem);
        // Init reads the header and has to succeed before the image can be decoded.
        ASSERT_TRUE(png.loader.Init());
        ASSERT_TRUE(png.decode());
        EXPECT_EQ(png.image.format, c.format);
        EXPECT_EQ(png.image.size, Vec(45, 29));
        // Partly filled tiles count as whole ones: 45 / 16 rounds up to 3 across and 29 / 16
        // rounds up to 2 down.
        EXPECT_EQ(png.image.tileCount, Vec(3, 2));

        // 16-bit samples low byte first, as ImageMagick writes them with
        // -endian LSB.
        const std::string& pixels = png.image.bytes;
        EXPECT_TRUE(pixels == readBytes(loaderFixture("png/" + stem + ".magick")))
            << "differs from ImageMagick";
        // The PIL reference is consulted for 8-bit results only; 16-bit images rest on the
        // ImageMagick comparison alone.
        if (kav::imaging::pixelformat::bitsPerSample(c.format) == 8) {
            EXPECT_TRUE(pixels == readBytes(loaderFixture("png/" + stem + ".pil")))
                << "differs from PIL";
        }
        // Still empty in the first round, which is the plain file, so only the interlaced round
        // gets to the comparison.
        if (plainPixels.empty()) {
            plainPixels = pixels;
        } else {
            EXPECT_TRUE(pixels == plainPixels) << "Adam7 differs from its non-interlaced twin";
        }

        const auto metadata = png.loader.GetMetadata();
        ASSERT_TRUE(metadata);
        // The whole list is compared, so an extra key fails the test as well as a missing one.
        EXPECT_EQ(kav::test::metadataKeys(*metadata),
                  (std::vector<std::string>{"exif:PixelXDimension", "exif:PixelYDimension",
                                            "tiff:ImageLength", "tiff:ImageWidth",
                                            "tiff:Orientation", "tiff:SamplesPerPixel"}));
        EXPECT_EQ(metadataValue(*metadata, "tiff:ImageWidth"), "45");
        EXPECT_EQ(metadataValue(*metadata, "tiff:ImageLength"), "29");
        EXPECT_EQ(metadataValue(*metadata, "exif:PixelXDimension"), "45");
        EXPECT_EQ(metadataValue(*metadata, "exif:PixelYDimension"), "29");
        // The count follows the decoded format, not the file: a grey image is expanded to RGB and
        // reports 3, and one with a transparency chunk reports 4.
        EXPECT_EQ(metadataValue(*metadata, "tiff:SamplesPerPixel"),
                  std::to_string(kav::imaging::pixelformat::channelCount(c.format)));
        EXPECT_EQ(metadataValue(*metadata, "tiff:Orientation"), "1");
        EXPECT_FALSE(png.loader.GetColorProfile());
    }
}

// Grey and palette files of 1, 2, 4 and 8 bits all come out with 8 bits per channel; only 16-bit
// files keep 16.
INSTANTIATE_TEST_SUITE_P(
    EveryColourTypeAndDepth, PngDecoding,
    ::testing::Values(PngCase{"grey-1", PfRGB8u}, PngCase{"grey-2", PfRGB8u},
                      PngCase{"grey-4", PfRGB8u}, PngCase{"grey-8", PfRGB8u},
                      PngCase{"grey-16", PfRGB16u}, PngCase{"rgb-8", PfRGB8u},
                      PngCase{"rgb-16", PfRGB16u}, PngCase{"palette-1", PfRGB8u},
                      PngCase{"palette-2", PfRGB8u}, PngCase{"palette-4", PfRGB8u},
                      PngCase{"palette-8", PfRGB8u}, PngCase{"grey-alpha-8", PfRGBA8u},
                      PngCase{"grey-alpha-16", PfRGBA16u}, PngCase{"rgba-8", PfRGBA8u},
                      PngCase{"rgba-16", PfRGBA16u},
                      // A transparency chunk becomes an alpha channel.
                      PngCase{"grey-8-trns", PfRGBA8u}, PngCase{"grey-16-trns", PfRGBA16u},
                      PngCase{"rgb-8-trns", PfRGBA8u}, PngCase{"rgb-16-trns", PfRGBA16u},
                      PngCase{"palette-8-trns", PfRGBA8u}),
    [](const auto& info) {
        // GoogleTest does not accept hyphens in test names, so grey-8-trns becomes grey_8_trns.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// The profile fixture must look like any other file to the caller: no colour profile and the same
// number of metadata keys.
TEST_F(LoaderTest, PngReadsNoProfileAndNoOtherKeys) {
    LoadedPng png("profile");
    ASSERT_TRUE(png.loader.Init());
    EXPECT_FALSE(png.loader.GetColorProfile());
    EXPECT_EQ(kav::test::metadataKeys(*png.loader.GetMetadata()).size(), 6u);
}

// With nothing after the signature, the read for the first chunk comes up short. The file error is
// logged first and the libpng error that it causes follows, and afterwards the getters give
// nothing instead of failing.
TEST_F(LoaderTest, PngASignatureAloneFailsInit) {
    RecordingWriter log;
    LoadedPng png("signature");
    EXPECT_FALSE(png.loader.Init());
    const int shortRead = loggedAt(log, "Could not read from file", kav::test::kError);
    // Needed for the order check below: a missing line gives -1, and any libpng message would then
    // count as later.
    EXPECT_GE(shortRead, 0);
    EXPECT_GT(loggedAt(log, "Internal PNG error", kav::test::kError), shortRead);
    EXPECT_FALSE(png.loader.GetMetadata());
    EXPECT_FALSE(png.loader.GetColorProfile());
    EXPECT_FALSE(png.loader.GetImageSource());
}

// Init succeeds because the header is complete; the missing bytes show only in decoding, where no
// partial image may be handed out.
TEST_F(LoaderTest, PngAFileCutInsideTheImageDataGivesNoImage) {
    RecordingWriter log;
    LoadedPng png("truncated");
    ASSERT_TRUE(png.loader.Init());
    EXPECT_FALSE(png.decode());
    EXPECT_GE(loggedAt(log, "Could not read from file", kav::test::kError), 0);
}

TEST_F(LoaderTest, PngAnInterlacedFileCutInsideTheImageDataGivesNoImage) {
    std::string bytes = pngFixture("rgb-8-adam7");
    // The position found is that of the chunk type, so 60 bytes from there leave the 4 letters and
    // 56 bytes after them.
    bytes.resize(bytes.find("IDAT") + 60);
    RecordingWriter log;
    LoadedPng png(bytes, 0);
    ASSERT_TRUE(png.loader.Init());
    EXPECT_FALSE(png.decode());
    EXPECT_GE(loggedAt(log, "Could not read from file", kav::test::kError), 0);
}

// Each row fails at the signature step, before libpng has a header to read, and a loader refused
// there must not give an image later.
TEST_F(LoaderTest, PngRefusesWhatIsNoPng) {
    const std::string rgb = pngFixture("rgb-8");
    struct Refusal {
        const char* what;
        std::string bytes;
        bool failSeek;
        const char* message;
    };
    // Seven bytes are one fewer than the signature has. The third row changes only the last
    // signature byte, from 0x0A to 0x0B, and leaves the rest of the file intact.
    const Refusal refusals[] = {
        {"short file", rgb.substr(0, 7), false, "Could not read file"},
        {"seek fails", rgb, true, "Could not read file"},
        {"other signature", "\x89PNG\r\n\x1a\x0b" + rgb.substr(8), false, "Invalid PNG Signature"},
    };
    for (const Refusal& refusal : refusals) {
        RecordingWriter log;
        LoadedPng png(refusal.bytes, 0);
        // The loader keeps a pointer to this file, so a switch set after its construction still
        // takes effect in Init.
        png.file.failSeek = refusal.failSeek;
        EXPECT_FALSE(png.loader.Init()) << refusal.what;
        EXPECT_GE(loggedAt(log, refusal.message, kav::test::kError), 0) << refusal.what;
        EXPECT_FALSE(png.loader.GetImageSource()) << refusal.what;
    }
}

// Both steps work once per loader. A second Init reports false without spoiling the first, and a
// second decode gives no source, but the metadata stays available.
TEST_F(LoaderTest, PngInitsOnceAndDecodesOnce) {
    LoadedPng png("rgb-8");
    EXPECT_FALSE(png.loader.GetMetadata()) << "before Init";
    ASSERT_TRUE(png.loader.Init());
    EXPECT_FALSE(png.loader.Init());
    ASSERT_TRUE(png.decode());
    EXPECT_FALSE(png.decode());
    EXPECT_TRUE(png.loader.GetMetadata()) << "what Init read stays";
}

// Progress is reported before a row counts as done, so it starts at 0 and stays below 1. The plain
// file gives 29 values, from 0 / 29 to 28 / 29. The interlaced one has 7 passes of 29 rows and 29
// more for the copy, 232 in all, and ends at 231 / 232.
TEST_F(LoaderTest, PngReportsProgressBelowOne) {
    struct Expected {
        const char* stem;
        int steps;  // rows per pass, then the rows copied out of the frame
        double total;
    };
    for (const Expected& expected :
         {Expected{"rgb-8", 29, 29.0}, Expected{"rgb-8-adam7", 8 * 29, 8.0 * 29}}) {
        LoadedPng png(expected.stem);
        ASSERT_TRUE(png.loader.Init());
        std::vector<double> seen;
        ASSERT_TRUE(png.decode(
            ImageLoaderInterface::Progress([&](double value) { seen.push_back(value); })));
        // An assertion that ends the test, since a wrong number of calls would make the values
        // below meaningless.
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(expected.steps)) << expected.stem;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_DOUBLE_EQ(seen[i], static_cast<double>(i) / expected.total) << expected.stem;
        }
    }
}

TEST_F(LoaderTest, PngRefusesImagesAboveTheSideLimit) {
    // Checked in Init, before libpng sizes its row buffers, and again before
    // the image is decoded.
    for (const char* stem : {"rgb-8", "rgb-8-adam7"}) {
        RecordingWriter log;
        // One less than the width of 45, so a limit that is off by one would let the image
        // through.
        SetMaxImageSide(44);
        LoadedPng refused(stem);
        const bool initialised = refused.loader.Init();
        // The limit is not tied to one loader, so it is put back before the checks; the next Init
        // in this round depends on that.
        SetMaxImageSide(0);
        EXPECT_FALSE(initialised) << stem;
        EXPECT_GE(loggedAt(log, "Image size 45x29 refused", kav::test::kError), 0) << stem;

        // This loader passes Init under the normal limit and meets the lower one only when
        // decoding, which exercises the second check by itself.
        LoadedPng png(stem);
        ASSERT_TRUE(png.loader.Init());
        RecordingWriter later;
        SetMaxImageSide(28);
        const bool decoded = png.decode();
        SetMaxImageSide(0);
        EXPECT_FALSE(decoded) << stem;
        EXPECT_GE(loggedAt(later, "Image size 45x29 refused", kav::test::kError), 0) << stem;
    }
}

// A signature, a header chunk that states the size (with a correct CRC) and the
// start of an image data chunk.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    // The text starts with the chunk type because the checksum covers type and data, but not the
    // length in front of them.
    std::string chunk("IHDR");
    for (std::uint32_t value : {width, height}) {
        // PNG stores numbers with the highest byte first: a width of 45 becomes 00 00 00 2D.
        for (int shift = 24; shift >= 0; shift -= 8) {
            chunk.push_back(static_cast<char>((value >> shift) & 0xFF));
        }
    }
    // The length is given because the text contains zero bytes, at which a plain literal would be
    // cut off.
    chunk += std::string("\x08\x02\x00\x00\x00", 5);  // RGB 8, not interlaced
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(chunk.size())));
    // Eight signature bytes and the chunk length, 13, which is two sizes of 4 bytes and the 5
    // bytes of settings.
    std::string bytes("\x89PNG\r\n\x1a\n\x00\x00\x00\x0d", 12);
    bytes += chunk;
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<char>((crc >> shift) & 0xFF));
    }
    // The header of an image data chunk, where libpng's header read stops.
    return bytes + std::string("\x00\x00\x00\x00IDAT", 8);
}

TEST_F(LoaderTest, PngRefusesAHugeStatedWidthBeforeLibpngSizesItsRows) {
    // libpng would allocate and clear rows of 2^31 - 1 pixels for this header.
    RecordingWriter log;
    // One row is enough: the stated width alone has to trigger the refusal, and the rest of the
    // header is valid with a matching checksum.
    LoadedPng png(pngHeader(0x7FFFFFFF, 1), 0);
    EXPECT_FALSE(png.loader.Init());
    EXPECT_GE(loggedAt(log, "Image size 2147483647x1 refused", kav::test::kError), 0);
}

// Swaps the converter that builds tiles for one that records what it is given, so no image memory
// is set up. The interlaced file must also deliver 29 finished rows, not 29 for each pass.
TEST(PngLoader, HandsTheConverterEveryRowOnce) {
    for (const char* stem : {"rgb-16", "grey-alpha-8-adam7"}) {
        kav::test::LoadedImage<PngLoader> png(pngFixture(stem),
                                              &kav::test::CollectingConverter::create);
        ASSERT_TRUE(png.loader.Init()) << stem;
        // The returned source is ignored; what counts is what the converter recorded during the
        // call.
        png.loader.GetImageSource();
        const auto& collected = kav::test::CollectingConverter::last();
        EXPECT_EQ(collected.k, 0) << stem;
        EXPECT_EQ(collected.rowsFinished, 29) << stem;
        EXPECT_EQ(collected.contractBreaches, 0) << stem;
        EXPECT_TRUE(collected.sourceRequested) << stem;
    }
}

// The largest single allocation while a function runs, through the sanitizer's
// allocation hooks (AddressSanitizer builds only).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*,
                                                                  std::size_t),
                                                         void (*)(const volatile void*))
    __attribute__((weak));

// Atomic because the hook runs on whichever thread allocates.
std::atomic<std::size_t> largestAllocation{0};

// Raises the maximum without a lock. A failed exchange reloads the current value into seen, so the
// loop ends when the size is stored or another thread has stored one at least as large. Nothing
// here may allocate, as that would enter the hook again.
void recordAllocation(const volatile void* /*pointer*/, std::size_t size) {
    std::size_t seen = largestAllocation.load();
    while (size > seen && !largestAllocation.compare_exchange_weak(seen, size)) {
    }
}

// Does nothing, but the hooks are installed as a pair.
void ignoreFree(const volatile void* /*pointer*/) {}

// An ancillary chunk of `type` that states a length of 990 MB and ends the file.
std::string withOversizedChunk(std::string png, const std::string& before, const char* type) {
    // Steps back over the 4 length bytes before the chunk type, so the forged chunk header takes
    // the place of the whole old one.
    png.resize(png.find(before) - 4);
    return png + std::string("\x3b\x00\x00\x00", 4) + type;
}

TEST_F(LoaderTest, PngSkipsAncillaryChunksWithoutSizingBuffersByTheirStatedLength) {
    // The hook function is a weak symbol, so its address is null in a build without the sanitizer
    // and the test is skipped there.
    if (__sanitizer_install_malloc_and_free_hooks == nullptr) {
        GTEST_SKIP() << "needs the sanitizer's allocation hooks";
    }
    // A crash input of the fuzzer: libpng only warns about a chunk longer than
    // its limit and then allocates its stated length.
    const std::string rgb = pngFixture("rgb-8");
    struct Case {
        const char* what;
        std::string bytes;
        bool initialises;
    };
    // The place of the chunk decides where loading fails. After the image data it is met only in
    // decoding, so Init still succeeds; before the image data it belongs to what Init reads.
    const Case cases[] = {
        {"text after the image data", withOversizedChunk(rgb, "IEND", "tEXt"), true},
        {"profile before the image data", withOversizedChunk(rgb, "IDAT", "iCCP"), false},
    };
    ASSERT_NE(__sanitizer_install_malloc_and_free_hooks(&recordAllocation, &ignoreFree), 0);
    for (const Case& c : cases) {
        // Reset for each case before the loader exists, so an earlier peak cannot hide or cause a
        // failure.
        largestAllocation = 0;
        LoadedPng png(c.bytes, 0);
        EXPECT_EQ(png.loader.Init(), c.initialises) << c.what;
        EXPECT_FALSE(png.decode()) << c.what;
        // The bound is 67,108,864 bytes, while the chunk states 0x3B000000, which is 989,855,744.
        // A buffer of the stated length would exceed it by far, and the small fixture has no need
        // to come near it.
        EXPECT_LT(largestAllocation.load(), std::size_t(64) << 20) << c.what;
    }
}

}  // namespace
}  // namespace kav::imgio
