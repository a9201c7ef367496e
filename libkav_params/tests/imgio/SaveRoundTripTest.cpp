// Loader → saver → loader: what the TIFF saver writes, the library's own TIFF
// loader reads back bit for bit, for the ten save formats as strips and tiles
// in every compression; and a randomized rewrite of TIFF files of every layout
// the loader reads keeps the decoded pixels exactly.

#include <gtest/gtest.h>
#include <tiffio.h>

#include <random>
#include <string>

#include "SavedTiff.h"
#include "SourcePixels.h"
#include "filesystem/RandomAccessFileStd.h"
#include "imgio/image_loader.h"
#include "imgio/kav_param_extractor.h"
#include "imgio/tiff_saver.h"
#include "thread/Watchdog.h"

namespace kav::imgio::test {
namespace {

using kav::imaging::Image;
using Text = kav::text::FastString<char>;
using namespace std::chrono_literals;

// Compares pixels as the library's loader decodes them, with no outside tool in between. One test
// has the saver write a known pattern and checks the loaded bytes against the same pattern packed
// in memory. The other lets RandomTiff write a file directly through libtiff, decodes it, rewrites
// it with a text and decodes it again. Both reuse one path in the temporary folder, so a file has
// to be loaded before the next one replaces it.
class SaveRoundTripTest : public kav::imaging::test::SourceTest {
protected:
    kav::test::TempDir _folder;
};

// The decoded pixels of directory 0 through the library's loader factory.
kav::test::SourcePixels loaded(const std::string& path) {
    // Declared before the loader and the source, so it is destroyed after them; the loader is
    // given a pointer to it.
    kav::filesystem::RandomAccessFileStd file(Text(path.c_str()), kav::filesystem::ReadOnly);
    const auto loader = GetImageLoader(&file, Text(""));
    // googletest's fatal assertions cannot be used in a function that returns a value. The failure
    // is recorded and empty pixels are returned, so the caller carries on.
    if (!loader) {
        ADD_FAILURE() << "no loader for " << path;
        return {};
    }
    const auto source = loader->GetImageSource();
    if (!source) {
        ADD_FAILURE() << "no image from " << path;
        return {};
    }
    return kav::test::sourcePixels(*source);
}

// The pattern as the bytes of a packed image.
std::string patternBytes(RawPixelFormat format, Vec size) {
    std::string bytes;
    const auto samples = patternSamples(format, Rect(Vec(0, 0), size));
    // Turns the run-time format into a compile-time constant, which gives the sample type. Samples
    // are appended in the machine's own byte order without row padding: 37x29 in 8-bit RGB gives
    // 37 * 29 * 3 = 3219 bytes.
    kav::imaging::RawImageStorage::withStorageFormat(format, [&](auto constant) {
        using Sample =
            typename kav::imaging::PixelFormatTraits<decltype(constant)::value>::DataType;
        for (double value : samples) {
            const Sample sample = kav::imaging::test::fromDouble<Sample>(value);
            bytes.append(reinterpret_cast<const char*>(&sample), sizeof(Sample));
        }
    });
    return bytes;
}

TEST_F(SaveRoundTripTest, TheLoaderReadsEverySavedFormatBitForBit) {
    Watchdog watchdog("round trips", 600s);
    // TIFF tile sides are multiples of 16, and neither 37 nor 29 is one, so tiles at the right and
    // bottom edges are partly outside the image.
    const Vec size(37, 29);
    const std::string file = _folder.file("round.tif");
    saveEveryWay(file, size, [&](RawPixelFormat format) {
        const auto pixels = loaded(file);
        EXPECT_EQ(pixels.format, format);
        EXPECT_EQ(pixels.size, size);
        // Compared inside EXPECT_TRUE so that a mismatch does not print thousands of raw bytes.
        EXPECT_TRUE(pixels.bytes == patternBytes(format, size));
    });
}

// A TIFF of random size, layout and orientation written by libtiff.
struct RandomTiff {
    int width;
    int height;
    int bits;       // 8, 16 or 32
    bool floating;  // IEEE samples (16 or 32 bits)
    bool alpha;
    int extraSample;  // 1 associated, 2 unassociated
    int orientation;  // 1 to 8
    std::uint16_t compression;
    bool tiled;

    // Names the layout in the failure trace, for example "12x40 16f alpha 1 orientation 6
    // compression 5 tiled".
    std::string describe() const {
        return std::to_string(width) + "x" + std::to_string(height) + " " + std::to_string(bits) +
               (floating ? "f" : "u") + (alpha ? " alpha " + std::to_string(extraSample) : "") +
               " orientation " + std::to_string(orientation) + " compression " +
               std::to_string(compression) + (tiled ? " tiled" : " strips");
    }

    // Draws the samples from the caller's generator, so one seed reproduces both layout and
    // pixels. A failed assertion here returns from this method alone; the calling test goes on to
    // the end of its round.
    void write(const std::string& path, std::mt19937& random) const {
        TIFF* tif = TIFFOpen(path.c_str(), "w");
        ASSERT_NE(tif, nullptr);
        const int channels = alpha ? 4 : 3;
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, bits);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, channels);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tif, TIFFTAG_ORIENTATION, orientation);
        TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
        // Without this tag the samples count as unsigned integers, which is what the other formats
        // need.
        if (floating) TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_IEEEFP);
        if (alpha) {
            const std::uint16_t extra[] = {static_cast<std::uint16_t>(extraSample)};
            TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
        }
        const std::size_t bytesPerPixel = static_cast<std::size_t>(channels * bits / 8);
        // Random samples; floats and halves stay finite numbers in [0, 1].
        const auto sampleBytes = [&](unsigned char* out) {
            if (!floating) {
                for (int i = 0; i < bits / 8; ++i) out[i] = static_cast<unsigned char>(random());
            } else if (bits == 32) {
                // 0 to 4096 divided by 4096 gives exact floats with both 0 and 1 included. Random
                // bytes, as used for integers, could form a NaN or an infinity.
                const float value = static_cast<float>(random() % 4097) / 4096.0f;
                std::memcpy(out, &value, 4);
            } else {
                // Steps of 1/1024 from 0 to 1 fit the 11 significant bits of a half, so the
                // conversion does not round.
                const auto half =
                    kav::math::halfFromFloat(static_cast<float>(random() % 1025) / 1024.0f);
                std::memcpy(out, &half, 2);
            }
        };
        if (tiled) {
            // Both sides must be set before TIFFTileSize, which computes the buffer size from
            // them. A 70x70 picture gets 5 columns and 3 rows, 15 tiles.
            TIFFSetField(tif, TIFFTAG_TILEWIDTH, 16);
            TIFFSetField(tif, TIFFTAG_TILELENGTH, 32);
            std::vector<unsigned char> tile(static_cast<std::size_t>(TIFFTileSize(tif)));
            for (ttile_t t = 0; t < TIFFNumberOfTiles(tif); ++t) {
                // Fills the whole tile, including the part beyond the image edge, so padding that
                // leaked into the picture would show as random pixels.
                for (std::size_t at = 0; at < tile.size(); at += bits / 8) sampleBytes(&tile[at]);
                ASSERT_GT(
                    TIFFWriteEncodedTile(tif, t, tile.data(), static_cast<tmsize_t>(tile.size())),
                    0);
            }
        } else {
            // Three rows per strip give many short strips: a height of 70 makes 24, the last with
            // a single row.
            TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 3);
            std::vector<unsigned char> row(static_cast<std::size_t>(width) * bytesPerPixel);
            for (int y = 0; y < height; ++y) {
                for (std::size_t at = 0; at < row.size(); at += bits / 8) sampleBytes(&row[at]);
                // Rows are written in order from the top, as compressed strips require.
                ASSERT_EQ(TIFFWriteScanline(tif, row.data(), static_cast<std::uint32_t>(y), 0), 1);
            }
        }
        // Closing writes out the remaining data and the directory, so the file can be loaded only
        // after this.
        TIFFClose(tif);
    }
};

TEST_F(SaveRoundTripTest, RandomRewritesKeepTheDecodedPixels) {
    Watchdog watchdog("random rewrites", 600s);
    // A new seed for each run widens the coverage over time. It is part of the trace below;
    // putting it here in place of the random one repeats a failing run.
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    const std::uint16_t compressions[] = {COMPRESSION_NONE, COMPRESSION_LZW,
                                          COMPRESSION_ADOBE_DEFLATE, COMPRESSION_PACKBITS};
    for (int round = 0; round < 40; ++round) {
        RandomTiff tiff;
        tiff.width = 1 + static_cast<int>(random() % 70);
        tiff.height = 1 + static_cast<int>(random() % 70);
        const int kind = static_cast<int>(random() % 5);  // 8u 16u 32u 16f 32f
        // Kinds 0, 1 and 2 are integers of 8, 16 and 32 bits; 3 and 4 are floats of 16 and 32.
        // Kind 3, for example, gives 16 bits here and floating on the next line.
        tiff.bits = kind == 0 ? 8 : kind == 1 || kind == 3 ? 16 : 32;
        tiff.floating = kind >= 3;
        tiff.alpha = random() % 2 == 0;
        tiff.extraSample = 1 + static_cast<int>(random() % 2);
        tiff.orientation = 1 + static_cast<int>(random() % 8);
        tiff.compression = compressions[random() % 4];
        tiff.tiled = random() % 3 == 0;
        SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(round) + ": " +
                     tiff.describe());
        const std::string file = _folder.file("random.tif");
        tiff.write(file, random);
        const auto before = loaded(file);
        const std::string text = "round " + std::to_string(round);
        writeKavParameters(file, text, 0);
        EXPECT_EQ(readKavParameters(file, 0), text);
        const auto after = loaded(file);
        EXPECT_EQ(after.format, before.format);
        EXPECT_EQ(after.size, before.size);
        EXPECT_TRUE(after.bytes == before.bytes);
        const auto dump = dumpTiff(file);
        ASSERT_EQ(dump.directories.size(), 1u);
        // PackBits and uncompressed sources both end as 1, since LZW and Deflate are the two
        // compressions that are kept.
        const std::string code = tiff.compression == COMPRESSION_LZW             ? "5"
                                 : tiff.compression == COMPRESSION_ADOBE_DEFLATE ? "8"
                                                                                 : "1";
        EXPECT_EQ(dump.directories[0].values(259), code);
        // Orientation 1 means that the first row is the top and the first column the left side.
        // Together with the equal pixels above, a turned source must have had its turn worked into
        // the stored pixels.
        EXPECT_EQ(dump.directories[0].values(274), "1");
        // Both kinds of source alpha, associated (1) and unassociated (2), must come out as 2.
        EXPECT_EQ(dump.directories[0].values(338), tiff.alpha ? "2" : "(absent)")
            << "alpha is written straight";
        // Stops at the first bad round, so the output describes one layout and its file is not
        // overwritten by later rounds.
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
}  // namespace kav::imgio::test
