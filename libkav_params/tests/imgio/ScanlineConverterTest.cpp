// The scanline-to-tile converter over real tiles and a real tiling source: the
// eight orientations on the 3 × 2 example and, with small preferred tile sizes,
// on random images against a plain reference transform; the tile grid of large
// images; row order, repeated rows, rows outside the image; pixel formats kept
// bit for bit; the refused format and the locks given back.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "LogLines.h"
#include "SourcePixels.h"
#include "imaging/ImageSource.h"
#include "imaging/TileSupport.h"
#include "imgio/scanline_to_tile_converter.h"
#include "memorymanager/nmManager.h"
#include "support/AssertionCapture.h"

namespace kav::imgio::detail {
namespace {

using kav::imaging::ImageSource;
using kav::imaging::RawPixelFormat;
using kav::imaging::test::Vec;
using Converter = std::unique_ptr<TilingScanlineInterface>;

// Each test starts with fresh image memory and the default tile sizes.
class ScanlineConverterTest : public kav::imaging::test::TileTest {
protected:
    // The preferred tile size is static state of ImageSource and outlives the test that sets it.
    // Without this reset the tests that rely on the default, such as the one that expects 1024 ×
    // 1024 tiles, would depend on which test ran before them.
    void TearDown() override {
        ImageSource::setGPUPreferredTileSize(Vec(1024, 1024));
        TileTest::TearDown();
    }
};

std::size_t bytesPerPixel(RawPixelFormat format) {
    return static_cast<std::size_t>(kav::imaging::getBytesPerPixel(format));
}

// Delivers the rows of `source` (W × H pixels, packed) in the given order.
void deliver(TilingScanlineInterface& converter, const std::string& source, Vec size,
             RawPixelFormat format, const std::vector<int>& rows) {
    // The row size is computed in size_t from the source's width, since rows are delivered as the
    // file stores them even when the orientation turns the image.
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * bytesPerPixel(format);
    for (int row : rows) {
        unsigned char* buffer = nullptr;
        // GetScanline returns the row's size in bytes and sets the buffer to fill. A failed ASSERT
        // here leaves only this function, so the calling test goes on with the rows delivered so
        // far.
        ASSERT_EQ(converter.GetScanline(row, &buffer), rowBytes);
        ASSERT_EQ(converter.GetScanlineSize(), rowBytes);
        // The offset comes from the row number, not from a running position. Rows may therefore
        // come in any order or repeatedly, but the source must hold the whole image: row 1 of
        // "abcdef" at width 3 starts at byte 3.
        std::memcpy(buffer, source.data() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
        // Hands over the row just filled; each GetScanline is paired with one call of this before
        // the next row is asked for.
        converter.FinishScanline();
    }
}

std::vector<int> topToBottom(int height) {
    std::vector<int> rows(static_cast<std::size_t>(height));
    for (int i = 0; i < height; ++i) rows[static_cast<std::size_t>(i)] = i;
    return rows;
}

// Converts the whole source top to bottom and reads the result back.
kav::test::SourcePixels convert(int k, const std::string& source, Vec size, RawPixelFormat format) {
    // The size is that of the stored image; for k from 4 to 7 the image source comes out with the
    // two sides exchanged.
    const Converter converter(TilingScanlineInterface::create(k, size, format));
    deliver(*converter, source, size, format, topToBottom(size.y));
    const auto image = converter->CreateImageSource();
    // A null image means that some tile row got no row. The empty result keeps PfInvalid and no
    // bytes, so the caller's comparisons fail instead of dereferencing null.
    if (image == nullptr) {
        ADD_FAILURE() << "no image source";
        return {};
    }
    return kav::test::sourcePixels(*image);
}

// The reference: each output pixel fetched from the source pixel that the
// orientation's table names for it, written independently of the converter's
// own mapping.
std::string reference(int k, const std::string& source, Vec size, std::size_t bpp) {
    const int w = size.x;
    const int h = size.y;
    // Orientations 4 to 7 exchange rows and columns, so a 3 × 2 source gives a 2 × 3 output. The
    // byte count stays the same, which is why the output can take its size from the source.
    const bool turned = k >= 4;
    const int outWidth = turned ? h : w;
    const int outHeight = turned ? w : h;
    std::string out(source.size(), '\0');
    for (int y = 0; y < outHeight; ++y) {
        for (int x = 0; x < outWidth; ++x) {
            int column = 0;
            int row = 0;
            // For k = 5 and the source abc/def, output pixel (0, 0) takes column 0, row 2 - 1 - 0
            // = 1, which is d, and (1, 0) takes column 0, row 0, which is a: the first output row
            // is "da". There is no default case, so k must be 0 to 7; another value would fill the
            // output with the source's first pixel.
            switch (k) {
                case 0:
                    column = x, row = y;
                    break;
                case 1:
                    column = w - 1 - x, row = y;
                    break;
                case 2:
                    column = w - 1 - x, row = h - 1 - y;
                    break;
                case 3:
                    column = x, row = h - 1 - y;
                    break;
                case 4:
                    column = y, row = x;
                    break;
                case 5:
                    column = y, row = h - 1 - x;
                    break;
                case 6:
                    column = w - 1 - y, row = h - 1 - x;
                    break;
                case 7:
                    column = w - 1 - y, row = x;
                    break;
            }
            // The two strides differ for turned images: the output advances by outWidth per row,
            // the source by w.
            std::memcpy(out.data() + (static_cast<std::size_t>(y) * outWidth + x) * bpp,
                        source.data() + (static_cast<std::size_t>(row) * w + column) * bpp, bpp);
        }
    }
    return out;
}

TEST_F(ScanlineConverterTest, TurnsTheThreeByTwoExampleForEveryOrientation) {
    // One byte per pixel: a b c in the first row, d e f in the second.
    const std::string source = "abcdef";
    // Adjacent literals join into one string, so each entry is the whole output image, one literal
    // per row. The commas separate the orientations, and the index is k.
    const char* expected[] = {
        "abc"
        "def",
        "cba"
        "fed",
        "fed"
        "cba",
        "def"
        "abc",
        "ad"
        "be"
        "cf",
        "da"
        "eb"
        "fc",
        "fc"
        "eb"
        "da",
        "cf"
        "be"
        "ad"};
    for (int k = 0; k < 8; ++k) {
        const auto image = convert(k, source, Vec(3, 2), kav::imaging::PfR8u);
        EXPECT_EQ(image.bytes, expected[k]) << "k = " << k;
        EXPECT_EQ(image.size, k < 4 ? Vec(3, 2) : Vec(2, 3)) << "k = " << k;
        // The default tile size is far larger than the example, so this test sees the orientation
        // alone, with no tile boundary involved.
        EXPECT_EQ(image.tileCount, Vec(1, 1)) << "k = " << k;
    }
}

TEST_F(ScanlineConverterTest, TakesAnOrientationOutsideTheTableAsTheStoredImage) {
    for (int k : {8, -1}) {
        // The guard has to be in place before the conversion, because the bad orientation raises
        // an assertion on the way. The conversion still finishes, with the result of k = 0.
        kav::test::ExpectAssertion guard("\"false\"");
        EXPECT_EQ(convert(k, "abcdef", Vec(3, 2), kav::imaging::PfR8u).bytes, "abcdef");
    }
}

TEST_F(ScanlineConverterTest, MatchesTheReferenceAcrossTileBoundaries) {
    // Small preferred tile sizes make tiny images span many tiles, with cut
    // last columns and rows; the formats cover every pixel size.
    const RawPixelFormat formats[] = {kav::imaging::PfL8u,    kav::imaging::PfR16u,
                                      kav::imaging::PfRGB8u,  kav::imaging::PfABGR8u,
                                      kav::imaging::PfRGB16f, kav::imaging::PfRGBA16u,
                                      kav::imaging::PfRGB32f, kav::imaging::PfRGBA32f};
    // The fixed seed gives the same sizes and bytes on every run with the same standard library,
    // so a failing round can be reproduced.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> side(1, 23);
    std::uniform_int_distribution<int> tile(1, 9);
    std::uniform_int_distribution<int> byte(0, 255);
    // The orientation changes every round and the format every 8 rounds, so the first 64 rounds
    // cover each of the 8 × 8 pairs once. The remaining 56 repeat pairs with other sizes.
    for (int round = 0; round < 120; ++round) {
        const Vec size(side(random), side(random));
        const Vec tileSize(tile(random), tile(random));
        const int k = round % 8;
        const RawPixelFormat format = formats[(round / 8) % std::size(formats)];
        // The size is set before convert() creates the converter, and replaces the one left by the
        // previous round.
        ImageSource::setGPUPreferredTileSize(tileSize);
        std::string source(static_cast<std::size_t>(size.x) * size.y * bytesPerPixel(format), '\0');
        for (char& b : source) b = static_cast<char>(byte(random));

        const auto image = convert(k, source, size, format);
        const Vec output = k < 4 ? size : Vec(size.y, size.x);
        ASSERT_EQ(image.size, output);
        EXPECT_EQ(image.format, format);
        // A tile is never larger than the image: an output 5 pixels wide with a preferred width of
        // 9 has tiles 5 wide.
        EXPECT_EQ(image.tileSize,
                  Vec(std::min(output.x, tileSize.x), std::min(output.y, tileSize.y)));
        // Comparing inside ASSERT_TRUE keeps raw pixel bytes out of the failure message, and the
        // streamed values name the failing case. Bytes are compared rather than numbers, so random
        // floats that happen to be NaN still match.
        ASSERT_TRUE(image.bytes == reference(k, source, size, bytesPerPixel(format)))
            << "k = " << k << ", " << size.x << " x " << size.y << ", tiles " << tileSize.x << " x "
            << tileSize.y << ", " << kav::imaging::pixelFormatString(format).c_str();
    }
}

TEST_F(ScanlineConverterTest, CutsLargeImagesIntoPreferredTiles) {
    struct Case {
        int k;
        Vec source;
        Vec output;
        Vec tileCount;
        Vec lastTile;
    };
    // The last tile is what the full tiles leave over: 2500 - 2 × 1024 = 452 and 1100 - 1024 = 76.
    // With k = 5 the sides are exchanged first, giving 1500 - 1024 = 476 and 3000 - 2 × 1024 =
    // 952.
    for (const Case& c : {Case{0, Vec(2500, 1100), Vec(2500, 1100), Vec(3, 2), Vec(452, 76)},
                          Case{5, Vec(3000, 1500), Vec(1500, 3000), Vec(2, 3), Vec(476, 952)}}) {
        // Every pixel's bytes name its source row and column.
        const RawPixelFormat format = kav::imaging::PfRGBA8u;
        std::string source(static_cast<std::size_t>(c.source.x) * c.source.y * 4, '\0');
        for (int y = 0; y < c.source.y; ++y) {
            for (int x = 0; x < c.source.x; ++x) {
                char* pixel = source.data() + (static_cast<std::size_t>(y) * c.source.x + x) * 4;
                // Both coordinates go beyond 255, so each takes two bytes, low byte first: row 300
                // is stored as 44, 1. With one byte, rows 256 apart would look alike and a
                // misplaced tile could pass.
                pixel[0] = static_cast<char>(y), pixel[1] = static_cast<char>(y >> 8);
                pixel[2] = static_cast<char>(x), pixel[3] = static_cast<char>(x >> 8);
            }
        }
        const auto image = convert(c.k, source, c.source, format);
        EXPECT_EQ(image.size, c.output);
        EXPECT_EQ(image.tileSize, Vec(1024, 1024));
        EXPECT_EQ(image.tileCount, c.tileCount);
        // The remainder is worked out from the case's own figures; the real size of each tile is
        // checked against the layout in sourcePixels().
        EXPECT_EQ(
            Vec(c.output.x - (c.tileCount.x - 1) * 1024, c.output.y - (c.tileCount.y - 1) * 1024),
            c.lastTile);
        EXPECT_TRUE(image.bytes == reference(c.k, source, c.source, 4)) << "k = " << c.k;
    }
}

TEST_F(ScanlineConverterTest, RowsInAnyOrderAndTwiceKeepTheLastWrite) {
    ImageSource::setGPUPreferredTileSize(Vec(4, 3));
    const Vec size(10, 8);
    const RawPixelFormat format = kav::imaging::PfRGB8u;
    std::string first(static_cast<std::size_t>(size.x) * size.y * 3, '\0');
    std::string second = first;
    // The image has 10 × 8 × 3 = 240 bytes, so i stays below 256. The two patterns would be equal
    // only at i = 127.5, hence they differ in every byte and a stale row always shows.
    for (std::size_t i = 0; i < first.size(); ++i) {
        first[i] = static_cast<char>(i);
        second[i] = static_cast<char>(255 - i);
    }
    for (int k : {0, 2, 5}) {
        const Converter converter(TilingScanlineInterface::create(k, size, format));
        // Bottom to top; then every other row again, so that tile rows (and
        // columns) are left and entered again.
        deliver(*converter, first, size, format, {7, 6, 5, 4, 3, 2, 1, 0});
        // With tiles 4 wide and 3 high, k = 0 visits tile rows 0, 2, 0, 1. With k = 5 source row r
        // becomes output column 7 - r, so the visits go to tile columns 1, 0, 1, 0.
        deliver(*converter, second, size, format, {0, 6, 2, 4});
        // The expected image is put together in source order and turned afterwards by reference(),
        // so the same row list serves every orientation.
        std::string expected = first;
        for (int row : {0, 6, 2, 4}) {
            const std::size_t at = static_cast<std::size_t>(row) * size.x * 3;
            expected.replace(at, size.x * 3, second, at, size.x * 3);
        }
        const auto image = converter->CreateImageSource();
        ASSERT_TRUE(image);
        EXPECT_TRUE(kav::test::sourcePixels(*image).bytes == reference(k, expected, size, 3))
            << "k = " << k;
    }
}

TEST_F(ScanlineConverterTest, IgnoresRowsOutsideTheImage) {
    const Vec size(3, 2);
    for (int k : {0, 5}) {
        const Converter converter(TilingScanlineInterface::create(k, size, kav::imaging::PfR8u));
        deliver(*converter, "abcdef", size, kav::imaging::PfR8u, {0});
        // The log is recorded only after the valid row 0, so the count below covers just the four
        // bad rows, one message each.
        RecordingWriter log;
        // The extreme values matter for mirrored orientations: h - 1 - row overflows for INT_MIN,
        // so the range has to be checked before a row is mapped.
        for (int row : {-1, 2, INT_MIN, INT_MAX}) {
            unsigned char* buffer = nullptr;
            converter->GetScanline(row, &buffer);
            // A refused row still gets a buffer that can take a full row, so a caller may write
            // without checking. If these bytes reached row 0, the final comparison would show it.
            std::memcpy(buffer, "xyz", 3);
            converter->FinishScanline();
        }
        EXPECT_EQ(log.messages().size(), 4u) << "k = " << k;
        // Delivering the missing row to the same converter shows that the ignored rows left it
        // usable.
        deliver(*converter, "abcdef", size, kav::imaging::PfR8u, {1});
        const auto image = converter->CreateImageSource();
        ASSERT_TRUE(image) << "k = " << k;
        EXPECT_EQ(kav::test::sourcePixels(*image).bytes, reference(k, "abcdef", size, 1))
            << "k = " << k;
    }
}

TEST_F(ScanlineConverterTest, GivesNoImageBeforeEveryTileRowReceivedARow) {
    // With 2 × 2 tiles the five source rows fall into groups 0–1, 2–3 and 4. For k = 4 these are
    // groups of output columns, so in both cases row 4 alone feeds the last group.
    ImageSource::setGPUPreferredTileSize(Vec(2, 2));
    for (int k : {0, 4}) {
        const Converter converter(
            TilingScanlineInterface::create(k, Vec(3, 5), kav::imaging::PfR8u));
        RecordingWriter log;
        EXPECT_FALSE(converter->CreateImageSource()) << "k = " << k;
        deliver(*converter, "abcdefghijklmno", Vec(3, 5), kav::imaging::PfR8u, {0, 1, 2, 3});
        EXPECT_FALSE(converter->CreateImageSource()) << "k = " << k << ": row 4 missing";
        deliver(*converter, "abcdefghijklmno", Vec(3, 5), kav::imaging::PfR8u, {4});
        // The two refused attempts do not spoil the converter: it keeps its rows and gives the
        // image once the last group has one.
        EXPECT_TRUE(converter->CreateImageSource()) << "k = " << k;
        EXPECT_GE(kav::test::loggedAt(log, "never received a row", kav::test::kError), 0);
    }
}

TEST_F(ScanlineConverterTest, KeepsFormatsAndTheirBitsUnchanged) {
    // ABGR8u keeps its byte order; half floats keep NaN payloads, infinities
    // and negative zero.
    const std::string abgr = "\x01\x02\x03\x04\x05\x06\x07\x08";
    // For a source one row high, k = 5 only stacks the two pixels, so their order in memory stays
    // and any difference would come from the channels.
    const auto abgrImage = convert(5, abgr, Vec(2, 1), kav::imaging::PfABGR8u);
    EXPECT_EQ(abgrImage.format, kav::imaging::PfABGR8u);
    EXPECT_EQ(abgrImage.bytes, abgr);
    // The explicit length is needed because the data contains zero bytes, which would otherwise
    // end the string early.
    const std::string halves("\x01\x7e\x00\x7c\x00\x80\xff\x7b\x01\x00\x00\xfc", 12);
    const auto halfImage = convert(1, halves, Vec(2, 1), kav::imaging::PfRGB16f);
    EXPECT_EQ(halfImage.format, kav::imaging::PfRGB16f);
    // Mirroring swaps the two pixels of 3 × 2 = 6 bytes each, while the bytes inside a pixel stay
    // in order.
    EXPECT_EQ(halfImage.bytes, halves.substr(6) + halves.substr(0, 6));
}

TEST_F(ScanlineConverterTest, RefusesAFormatTheTilesCannotHold) {
    // The first row is refused, for the row kinds and for the column kinds
    // that gather rows before writing them.
    for (int k : {0, 5}) {
        // Creation and GetScanline accept the format, with a row of 4 × 2 = 8 bytes; the refusal
        // comes from FinishScanline.
        const Converter converter(
            TilingScanlineInterface::create(k, Vec(4, 2), kav::imaging::PfL16u));
        unsigned char* buffer = nullptr;
        EXPECT_EQ(converter->GetScanline(0, &buffer), 8u);
        kav::test::ExpectAssertion guard("\"false\"");
        // A try block is used so that the exception's text can be checked as well as its type;
        // reaching the line after the call is itself a failure.
        try {
            converter->FinishScanline();
            ADD_FAILURE() << "no exception, k = " << k;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Invalid format requested");
        }
    }
}

TEST_F(ScanlineConverterTest, LocksOneTileRowAtATimeAndNothingOnceDestroyed) {
    // The figure covers the whole memory manager, not just this converter, so the exact values
    // below rely on the fixture's fresh image memory.
    const auto lockedBytes = [] {
        kav::memorymanager::nmStatistic figures;
        kav::memorymanager::nmGetStatistic(&figures);
        return figures.memoryLocked;
    };
    // RGBA8u tiles of 256 × 256 are memory objects of the paging manager.
    ImageSource::setGPUPreferredTileSize(Vec(256, 256));
    const Vec size(512, 512);
    const std::string source(512u * 512 * 4, '\x5a');
    // Declared outside the block so that the image outlives the converter, and the lock count can
    // be read while its tiles still exist.
    kav::util::SharedPtr<ImageSource> image;
    {
        const Converter converter(TilingScanlineInterface::create(0, size, kav::imaging::PfRGBA8u));
        // Row 0 lies in the first tile row and row 300 in the second, which covers rows 256 to
        // 511. Moving on must release the first: two tiles of 262144 bytes stay locked, where
        // keeping both rows would give four.
        deliver(*converter, source, size, kav::imaging::PfRGBA8u, {0, 300});
        EXPECT_EQ(lockedBytes(), 2u * 256 * 256 * 4) << "the second tile row only";
        deliver(*converter, source, size, kav::imaging::PfRGBA8u, topToBottom(512));
        image = converter->CreateImageSource();
    }
    // Read before sourcePixels() touches the tiles, so that its own access to the pixels cannot
    // affect the count.
    EXPECT_EQ(lockedBytes(), 0u);
    ASSERT_TRUE(image);
    EXPECT_TRUE(kav::test::sourcePixels(*image).bytes == source);
}

}  // namespace
}  // namespace kav::imgio::detail
