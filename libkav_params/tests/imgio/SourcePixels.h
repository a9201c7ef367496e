/*
 * Fetches all tiles of the source's layout in one call and copies their lines into a single
 * string, each at the place its tile rectangle gives, so tile boundaries vanish from the result. A
 * missing tile or missing pixels are recorded as a test failure and leave zero bytes in that area,
 * while the other tiles are still read. Size, format and tile grid are returned beside the bytes
 * for tests to check separately.
 */
#pragma once

// Reads every pixel of an image source back out of its tiles, packed row by
// row, as the tests compare them with their oracles.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "imaging/ImageSource.h"
#include "imaging/ImageTile.h"
#include "imaging/RawImageStorage.h"

namespace kav::test {

struct SourcePixels {
    kav::math::GenVec<int, 2> size;
    kav::math::GenVec<int, 2> tileSize;
    kav::math::GenVec<int, 2> tileCount;
    // Stays invalid in a default-constructed result, which tells it apart from one that was read.
    kav::imaging::RawPixelFormat format = kav::imaging::PfInvalid;
    std::string bytes;
};

inline SourcePixels sourcePixels(const kav::imaging::ImageSource& source) {
    SourcePixels out;
    const kav::imaging::TileLayout layout = source.tileLayout();
    out.size = source.size();
    out.tileSize = layout.tileSize;
    out.tileCount = layout.tileCount;
    out.format = source.pixelFormat();
    const auto bpp = static_cast<std::size_t>(kav::imaging::getBytesPerPixel(out.format));
    out.bytes.assign(static_cast<std::size_t>(out.size.x) * out.size.y * bpp, '\0');

    kav::imaging::ImageSource::IndexSet indices;
    layout.tiles(indices);
    kav::imaging::ImageSource::TileGrid tiles;
    // The cast is needed because getTiles cannot be called on a const source.
    const_cast<kav::imaging::ImageSource&>(source).getTiles(tiles, indices, false, nullptr, {});
    for (int row = 0; row < layout.tileCount.y; ++row) {
        for (int column = 0; column < layout.tileCount.x; ++column) {
            const auto& tile = tiles(static_cast<unsigned>(column), static_cast<unsigned>(row));
            if (tile == nullptr) {
                ADD_FAILURE() << "no tile at " << column << ", " << row;
                continue;
            }
            const auto rect = layout.getTileRect(column, row);
            EXPECT_EQ(tile->size(), (kav::math::GenVec<int, 2>(rect.width(), rect.height())));
            EXPECT_EQ(tile->pixelFormat(), out.format);
            const auto storage = tile->getData<kav::imaging::RawImageStorage>();
            if (storage == nullptr) {
                ADD_FAILURE() << "no pixels in tile " << column << ", " << row;
                continue;
            }
            // Turns the run-time format into a compile-time constant, which getData needs as its
            // template argument.
            kav::imaging::RawImageStorage::withStorageFormat(out.format, [&](auto constant) {
                const auto view = storage->getData<decltype(constant)::value>();
                for (int y = 0; y < view->height(); ++y) {
                    // The destination stride is the image's width, not the tile's: in an RGB8u
                    // image 10 wide, the first line of a tile at x = 4, y = 3 goes to byte (3 × 10
                    // + 4) × 3 = 102.
                    std::memcpy(
                        out.bytes.data() +
                            (static_cast<std::size_t>(rect.ymin() + y) * out.size.x + rect.xmin()) *
                                bpp,
                        view->line(y), static_cast<std::size_t>(view->width()) * bpp);
                }
            });
        }
    }
    return out;
}

}  // namespace kav::test
