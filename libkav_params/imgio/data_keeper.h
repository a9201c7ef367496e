#pragma once

#include <cstddef>
#include <vector>

#include "container/GenVec.h"
#include "imaging/ImageTile.h"
#include "imaging/PixelFormat.h"
#include "util/SharedPtr.h"

namespace kav::imgio {

// Direct, writable access to the pixel memory of a short list of tiles (one row
// or one column of a tile grid), which stays locked in memory for as long as the
// keeper lives. Row access is plain pointer arithmetic: no lock, no allocation.
// The accessors only read what construction fixed, so several threads may call
// them; writes through the pointers are the caller's to order.
class DataKeeperInterface {
public:
    DataKeeperInterface() = default;
    DataKeeperInterface(const DataKeeperInterface&) = delete;
    DataKeeperInterface& operator=(const DataKeeperInterface&) = delete;
    virtual ~DataKeeperInterface();

    // The first byte of `row` of tile `tile` (tiles count in the order of the
    // keeper's list). A row outside the tile is reported and gives null.
    virtual unsigned char* GetScanline(std::size_t tile, std::size_t row) const = 0;
    // The distance in bytes from one row of the tile to the next; at least its
    // width times the bytes per pixel.
    virtual std::size_t GetStrideBytes(std::size_t tile) const = 0;
    // The tile's width and height.
    virtual kav::math::GenVec<int, 2> GetSize(std::size_t tile) const = 0;
};

// A keeper over `tiles` (none may be null) in `format`, which becomes each
// tile's only pixel format; a tile without pixels gets a new buffer. Formats:
// R8u, L8u, R16u, R32f, RGB8u, RGB16u, RGB16f, RGB32u, RGB32f, RGBA8u, ABGR8u,
// RGBA16u, RGBA16f, RGBA32u and RGBA32f. Another format is reported and throws
// std::runtime_error "Invalid format requested" before any tile is touched;
// std::bad_alloc passes out when a tile's memory cannot be had or locked (the
// tiles locked so far are unlocked again).
kav::util::SharedPtr<DataKeeperInterface> CreateDataKeeper(
    const std::vector<kav::util::SharedPtr<kav::imaging::ImageTile>>& tiles,
    kav::imaging::RawPixelFormat format);

}  // namespace kav::imgio
