#pragma once
// Lookup tables for the sample conversions whose source has at most 16 bits. Each entry
// is computed at compile time by the same rule as the arithmetic path, so a lookup and
// the arithmetic give identical results.

#include <array>
#include <cstdint>

#include "imaging/Half.h"

namespace kav::imaging::tables {

// Unsigned 8-bit v -> halfFromFloat(v / 255).
extern const std::array<kav::math::Half, 256> kHalfFromU8;
// Unsigned 16-bit v -> halfFromFloat(v / 65535).
extern const std::array<kav::math::Half, 65536> kHalfFromU16;
// Half bits -> the half's value scaled to 0..255 (clamped, rounded half up, NaN 0).
extern const std::array<std::uint8_t, 65536> kU8FromHalf;
// Half bits -> the half's value scaled to 0..65535 (clamped, rounded half up, NaN 0).
extern const std::array<std::uint16_t, 65536> kU16FromHalf;

}  // namespace kav::imaging::tables
