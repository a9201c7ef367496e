// The data keeper over real tiles: pointers and strides for every format it
// serves, bytes written through it read back from the tiles, the refused format,
// and the memory locks it holds and gives back.

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "imaging/TileSupport.h"
#include "imgio/data_keeper.h"
#include "memorymanager/nmManager.h"
#include "support/AssertionCapture.h"

namespace kav::imgio {
namespace {

using kav::imaging::ImageTile;
using kav::imaging::RawImageStorage;
using kav::imaging::RawPixelFormat;
using kav::imaging::test::TileTest;
using kav::imaging::test::Vec;
using Tiles = std::vector<ImageTile::Ref>;

// Plain fixture for the cases that need one fixed format.
class DataKeeperTest : public TileTest {};

// The same tile fixture, run once for each pixel format in the list further down.
class DataKeeperFormats : public TileTest, public ::testing::WithParamInterface<RawPixelFormat> {};

// The tile's pixels in `format`, row by row without padding.
std::string tileBytes(const ImageTile& tile, RawPixelFormat format) {
    // Pixels are collected packed, so that two tiles compare by content alone, whatever strides
    // their storages use.
    std::string bytes;
    const auto storage = tile.getData<RawImageStorage>();
    // The callback receives the format as a compile-time constant, because getData takes it as a
    // template argument; the generic lambda turns the run-time value into that argument.
    RawImageStorage::withStorageFormat(format, [&](auto constant) {
        const auto view = storage->getData<decltype(constant)::value>();
        // Only width times bytes per pixel is taken from each line, which leaves the padding out:
        // 13 pixels of three bytes give 39 bytes, however long the stride is.
        const std::size_t rowBytes =
            static_cast<std::size_t>(view->width()) * kav::imaging::getBytesPerPixel(format);
        for (int y = 0; y < view->height(); ++y) {
            bytes.append(reinterpret_cast<const char*>(view->line(y)), rowBytes);
        }
    });
    return bytes;
}

// Writes a pattern through the keeper, drops the keeper and then reads the tiles directly, so the
// bytes must have reached the tiles' own storage.
TEST_P(DataKeeperFormats, HandsOutTheRowsOfEachTileInItsOwnFormat) {
    const RawPixelFormat format = GetParam();
    const std::size_t bpp = static_cast<std::size_t>(kav::imaging::getBytesPerPixel(format));
    // Two tiles of different size, so that a size, stride or row taken from the wrong index shows
    // up.
    const Tiles tiles = {ImageTile::create(Vec(13, 5), format),
                         ImageTile::create(Vec(7, 4), format)};
    std::vector<std::string> written(tiles.size());
    {
        // The keeper lives in this inner block only; it is gone before the tiles are read below.
        const auto keeper = CreateDataKeeper(tiles, format);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const Vec size = tiles[i]->size();
            ASSERT_EQ(keeper->GetSize(i), size);
            const std::size_t stride = keeper->GetStrideBytes(i);
            EXPECT_GE(stride, static_cast<std::size_t>(size.x) * bpp);
            unsigned char* first = keeper->GetScanline(i, 0);
            ASSERT_NE(first, nullptr);
            // The last row must lie exactly height - 1 strides behind the first, so rows run top
            // down at one even distance: four strides for the 5-row tile.
            EXPECT_EQ(keeper->GetScanline(i, static_cast<std::size_t>(size.y - 1)),
                      first + static_cast<std::size_t>(size.y - 1) * stride);
            // Every byte value, so that half floats, floats and the reversed
            // order all have to come back unchanged.
            for (int y = 0; y < size.y; ++y) {
                unsigned char* row = keeper->GetScanline(i, static_cast<std::size_t>(y));
                for (std::size_t b = 0; b < static_cast<std::size_t>(size.x) * bpp; ++b) {
                    // The value depends on tile, row and byte, so swapped tiles or shifted rows do
                    // not match. Tile 1, row 2, byte 3 gives 31 + 14 + 3 = 48.
                    row[b] = static_cast<unsigned char>(31 * i + 7 * y + b);
                    // Recorded without padding, in the same layout that tileBytes produces.
                    written[i].push_back(static_cast<char>(row[b]));
                }
            }
        }
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto storage = tiles[i]->getData<RawImageStorage>();
        ASSERT_TRUE(storage);
        EXPECT_EQ(storage->getCurrentPixelFormat(), format) << "the tile holds its own format";
        // Compared inside EXPECT_TRUE so that a mismatch prints the tile's index and not two long
        // binary strings.
        EXPECT_TRUE(tileBytes(*tiles[i], format) == written[i]) << "tile " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryFormat, DataKeeperFormats,
    ::testing::Values(kav::imaging::PfR8u, kav::imaging::PfL8u, kav::imaging::PfR16u,
                      kav::imaging::PfR32f, kav::imaging::PfRGB8u, kav::imaging::PfRGB16u,
                      kav::imaging::PfRGB16f, kav::imaging::PfRGB32u, kav::imaging::PfRGB32f,
                      kav::imaging::PfRGBA8u, kav::imaging::PfABGR8u, kav::imaging::PfRGBA16u,
                      kav::imaging::PfRGBA16f, kav::imaging::PfRGBA32u, kav::imaging::PfRGBA32f),
    [](const auto& info) {
        // The format's name becomes the test's suffix, so it has to be unique and made of letters,
        // digits or underscores, as GoogleTest demands.
        return std::string(kav::imaging::pixelFormatString(info.param).c_str());
    });

TEST_F(DataKeeperTest, RefusesAnotherFormatBeforeTouchingATile) {
    const Tiles tiles = {ImageTile::create(Vec(4, 4), kav::imaging::PfL16u)};
    // The refusal raises an assertion as well as the exception, so the guard has to stand before
    // the call.
    kav::test::ExpectAssertion guard("\"false\"");
    try {
        CreateDataKeeper(tiles, kav::imaging::PfL16u);
        // A failure that does not return, so the check on the tile below still runs.
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Invalid format requested");
    }
    // The tile was created in the very format asked for, so the refusal is about the format itself
    // and not a mismatch; the tile is still without valid data afterwards.
    EXPECT_FALSE(tiles[0]->valid());
}

TEST_F(DataKeeperTest, AnEmptyListGivesAKeeperWithoutTiles) {
    // No tiles is not an error: the result is a keeper, not null.
    EXPECT_TRUE(CreateDataKeeper({}, kav::imaging::PfRGB8u));
}

TEST_F(DataKeeperTest, ARowOutsideTheTileIsReportedAndGivesNull) {
    const auto keeper = CreateDataKeeper({ImageTile::create(Vec(4, 3), kav::imaging::PfRGB8u)},
                                         kav::imaging::PfRGB8u);
    // Row 3 is the first one past a height of 3. The other two catch a narrowing to 32 bits: 1 <<
    // 32 would become row 0, and the largest value would become -1.
    for (std::size_t row : {std::size_t(3), std::size_t(1) << 32, static_cast<std::size_t>(-1)}) {
        kav::test::ExpectAssertion guard("ln >= 0 && ln < _height");
        EXPECT_EQ(keeper->GetScanline(0, row), nullptr) << row;
    }
}

TEST_F(DataKeeperTest, KeepsItsTilesLockedUntilDropped) {
    // 256 × 256 RGBA8u buffers are memory objects of the paging manager.
    const auto lockedBytes = [] {
        kav::memorymanager::nmStatistic figures;
        kav::memorymanager::nmGetStatistic(&figures);
        return figures.memoryLocked;
    };
    const Tiles tiles = {ImageTile::create(Vec(256, 256), kav::imaging::PfRGBA8u),
                         ImageTile::create(Vec(256, 256), kav::imaging::PfRGBA8u)};
    auto keeper = CreateDataKeeper(tiles, kav::imaging::PfRGBA8u);
    // Two tiles of 256 × 256 pixels at four bytes are 524288 bytes. It is a lower bound, since the
    // locked figure may include more than the pixels.
    EXPECT_GE(lockedBytes(), 2u * 256 * 256 * 4);
    // The tiles are still alive here, so the fall to zero comes from dropping the keeper and not
    // from freeing the tiles.
    keeper.reset();
    EXPECT_EQ(lockedBytes(), 0u);
}

}  // namespace
}  // namespace kav::imgio
