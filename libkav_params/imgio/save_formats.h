#pragma once

// The pixel formats in which images are saved: RGB and RGBA in 8, 16 and 32
// bits unsigned and in 16 and 32 bits float, the ten formats the TIFF loader
// produces.

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "imaging/PixelFormat.h"

namespace kav::imgio::detail {

inline constexpr kav::imaging::RawPixelFormat kSaveFormats[] = {
    kav::imaging::PfRGB8u,   kav::imaging::PfRGBA8u,  kav::imaging::PfRGB16u,
    kav::imaging::PfRGBA16u, kav::imaging::PfRGB16f,  kav::imaging::PfRGBA16f,
    kav::imaging::PfRGB32u,  kav::imaging::PfRGBA32u, kav::imaging::PfRGB32f,
    kav::imaging::PfRGBA32f,
};

constexpr bool isSaveFormat(kav::imaging::RawPixelFormat format) {
    return std::find(std::begin(kSaveFormats), std::end(kSaveFormats), format) !=
           std::end(kSaveFormats);
}

// Calls fn(std::integral_constant<RawPixelFormat, F>()) with the save format F
// equal to `format`; false (fn not called) for any other value.
template <typename Fn>
bool withSaveFormat(kav::imaging::RawPixelFormat format, Fn&& fn) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (
            (format == kSaveFormats[I] &&
             (fn(std::integral_constant<kav::imaging::RawPixelFormat, kSaveFormats[I]>()), true)) ||
            ...);
    }
    (std::make_index_sequence<std::size(kSaveFormats)>());
}

}  // namespace kav::imgio::detail
