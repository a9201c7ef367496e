#pragma once
// The pixels of one TIFF directory, written as the rows arrive: in strips of libtiff's default
// height, or in square tiles, a row of tiles as soon as its rows are at hand.

#include <tiffio.h>

#include <cstdint>
#include <functional>

#include "qelframework/Status.h"

namespace Qel {
class ImageRows;
}  // namespace Qel

namespace Qel::detail {

// The side of the tiles of a tiled TIFF.
inline constexpr uint32_t kTiffTileSide = 256;

// Sets the rows per strip or the tile size; the image's size and sample tags must be set.
void setTiffBlocks(TIFF* tif, bool tiles);

// Writes all rows of `rows`; `advance` is told how many rows went out and returns false to
// cancel. 1 written, 0 libtiff error, -1 cancelled, -2 the rows could not be had (`rowsStatus`
// set).
int writeTiffPixels(TIFF* tif, ImageRows& rows, bool tiles,
                    const std::function<bool(uint32_t)>& advance, ImageStatus& rowsStatus);

}  // namespace Qel::detail
