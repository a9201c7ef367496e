#pragma once

#include <cstdint>

namespace kav::imaging {

// 0 means not mipmapped; 1 and 2 are the two mipmapped modes.
enum MipmapMode : std::int32_t { MipmapNone = 0, MipmapLinear = 1, MipmapNearest = 2 };
enum InterpolationMode : std::int32_t { InterpolationLinear = 0, InterpolationNearest = 1 };

// How a tile's storages are to be drawn. Storages receive the parameters;
// the raw storage ignores them.
struct DrawParameters {
    MipmapMode mipmapMode = MipmapNone;
    InterpolationMode interpolationMode1 = InterpolationLinear;
    InterpolationMode interpolationMode2 = InterpolationLinear;

    constexpr DrawParameters() = default;
    constexpr DrawParameters(MipmapMode mipmap, InterpolationMode first, InterpolationMode second)
        : mipmapMode(mipmap), interpolationMode1(first), interpolationMode2(second) {}

    // Every field within its range, the values compared as unsigned numbers.
    constexpr bool isValid() const {
        return static_cast<std::uint32_t>(mipmapMode) <= 2 &&
               static_cast<std::uint32_t>(interpolationMode1) <= 1 &&
               static_cast<std::uint32_t>(interpolationMode2) <= 1;
    }
    constexpr bool isMipmapped() const { return mipmapMode != MipmapNone; }

    constexpr bool operator==(const DrawParameters&) const = default;
};

}  // namespace kav::imaging
