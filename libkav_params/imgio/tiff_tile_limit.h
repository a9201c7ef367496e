#pragma once
// The largest TIFF tile the decoders read. A tile is read whole before its pixels are stored, so
// its declared size is checked against the picture it serves before any memory is taken for it: a
// few header bytes must not make a decoder ask for gigabytes or decode millions of pixels that
// lie outside the picture. Real files use tiles of a few hundred pixels a side, also for pictures
// smaller than one tile. Shared by the library's TIFF loader and the framework's decoder.

#include <cstdint>
#include <string>

#include "KavExport.h"

namespace kav {

constexpr std::uint32_t kMaxTiffTileSide = 65535;
constexpr std::uint64_t kMaxTiffTilePixels = 500'000'000;
// TIFF's tiles measure a multiple of this a side.
constexpr std::uint32_t kTiffTileStep = 16;
// A tile side any picture may have, as writers use for small pictures too.
constexpr std::uint32_t kCommonTiffTileSide = 1024;

// Why tiles of `tileWidth` x `tileLength` pixels cannot serve a picture of `width` x `length`
// pixels ("tiles of 16384 x 16384 pixels for a picture of 200 x 200 pixels, where ..."); empty
// when they can: each side no longer than the picture's, rounded up to kTiffTileStep, or than
// kCommonTiffTileSide, and within kMaxTiffTileSide and kMaxTiffTilePixels.
KAV_EXPORT std::string tiffTileSizeProblem(std::uint32_t tileWidth, std::uint32_t tileLength,
                                           std::uint32_t width, std::uint32_t length);

}  // namespace kav
