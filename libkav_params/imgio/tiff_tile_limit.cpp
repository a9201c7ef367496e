/*
 * Judges a declared tile size against the picture it serves: each side gets its own limit, the
 * area gets a shared one, and a refusal is worded with the numbers compared.
 */
#include "imgio/tiff_tile_limit.h"

#include <algorithm>

namespace kav {

namespace {

// The longest tile side a picture side of `side` pixels may have.
std::uint64_t longestTileSide(std::uint32_t side) {
    // Computed in 64 bits, since adding 15 to a side near the 32-bit maximum would wrap. A side of
    // 5000 becomes 5008; 200 becomes 208, which the next step raises to 1024.
    const std::uint64_t rounded =
        (std::uint64_t{side} + kTiffTileStep - 1) / kTiffTileStep * kTiffTileStep;
    return std::min<std::uint64_t>(std::max<std::uint64_t>(rounded, kCommonTiffTileSide),
                                   kMaxTiffTileSide);
}

}  // namespace

std::string tiffTileSizeProblem(std::uint32_t tileWidth, std::uint32_t tileLength,
                                std::uint32_t width, std::uint32_t length) {
    // Both sides can pass while the area fails: 65535 x 65535 is over four billion pixels.
    if (tileWidth <= longestTileSide(width) && tileLength <= longestTileSide(length) &&
        std::uint64_t{tileWidth} * tileLength <= kMaxTiffTilePixels)
        return {};
    return "tiles of " + std::to_string(tileWidth) + " x " + std::to_string(tileLength) +
           " pixels for a picture of " + std::to_string(width) + " x " + std::to_string(length) +
           " pixels, where a tile side is at most the picture's, rounded up to " +
           std::to_string(kTiffTileStep) + " pixels, or " + std::to_string(kCommonTiffTileSide) +
           " pixels, and a tile at most " + std::to_string(kMaxTiffTileSide) +
           " pixels a side and " + std::to_string(kMaxTiffTilePixels / 1'000'000) + " megapixels";
}

}  // namespace kav
