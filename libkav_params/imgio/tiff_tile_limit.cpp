#include "imgio/tiff_tile_limit.h"

namespace kav {

bool tiffTileSizeAllowed(std::uint32_t width, std::uint32_t height) {
    return width <= kMaxTiffTileSide && height <= kMaxTiffTileSide &&
           std::uint64_t{width} * height <= kMaxTiffTilePixels;
}

}  // namespace kav
