#pragma once
// The largest TIFF tile the decoders read. A tile is read whole before its pixels are stored, so
// its declared size is checked before any memory is taken for it: a few header bytes must not
// make a decoder ask for terabytes. Real files use tiles of a few hundred pixels a side. Shared by
// the library's TIFF loader and the framework's decoder.

#include <cstdint>

#include "KavExport.h"

namespace kav {

constexpr std::uint32_t kMaxTiffTileSide = 65535;
constexpr std::uint64_t kMaxTiffTilePixels = 500'000'000;

// Whether a tile of `width` x `height` pixels is within those limits.
KAV_EXPORT bool tiffTileSizeAllowed(std::uint32_t width, std::uint32_t height);

}  // namespace kav
