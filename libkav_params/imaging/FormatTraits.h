#pragma once
// Compile-time facts about the convertible pixel formats: the C++ type of a sample,
// the channel count and how the channels map onto logical R, G, B, A.

#include <array>
#include <cstdint>

#include "imaging/Half.h"
#include "imaging/PixelFormat.h"

namespace kav::imaging {

// How a format's samples read as logical R, G, B, A.
enum class ChannelLayout {
    Single,     // one channel (R or A): the sample is logical R, no G, B or A
    Luminance,  // one channel L: the sample is logical R, G and B, no A
    Rgb,        // R, G, B
    Rgba,       // R, G, B, A
    Bgra,       // samples B, G, R, A (the reversed format)
};

namespace detail {
template <std::uint32_t Kind, std::uint32_t Bits>
struct SampleTypeOf;
template <>
struct SampleTypeOf<pixelformat::kKindUnsigned, 8> {
    using type = std::uint8_t;
};
template <>
struct SampleTypeOf<pixelformat::kKindUnsigned, 16> {
    using type = std::uint16_t;
};
template <>
struct SampleTypeOf<pixelformat::kKindUnsigned, 32> {
    using type = std::uint32_t;
};
template <>
struct SampleTypeOf<pixelformat::kKindFloat, 16> {
    using type = kav::math::Half;
};
template <>
struct SampleTypeOf<pixelformat::kKindFloat, 32> {
    using type = float;
};
}  // namespace detail

template <RawPixelFormat F>
struct FormatTraits {
    using Sample =
        typename detail::SampleTypeOf<pixelformat::kindOf(F), pixelformat::bitsPerSample(F)>::type;
    static constexpr std::uint32_t kChannels = pixelformat::channelCount(F);
    static constexpr ChannelLayout kLayout = (F & pixelformat::kReversed) ? ChannelLayout::Bgra
                                             : kChannels == 4             ? ChannelLayout::Rgba
                                             : kChannels == 3             ? ChannelLayout::Rgb
                                             : (F & pixelformat::kChannelL)
                                                 ? ChannelLayout::Luminance
                                                 : ChannelLayout::Single;
};

// Source channel index markers of a swizzle: the destination type's maximum, or zero.
inline constexpr std::uint32_t kSwizzleMax = 4294967295u;
inline constexpr std::uint32_t kSwizzleZero = 4294967294u;

// For each destination sample in memory order, the source sample that feeds it, or one
// of the markers above.
constexpr std::array<std::uint32_t, 4> swizzleIndices(ChannelLayout dst, ChannelLayout src) {
    // Logical R, G, B, A of the source as source sample indices.
    std::array<std::uint32_t, 4> logical{};
    switch (src) {
        case ChannelLayout::Single:
            logical = {0, kSwizzleZero, kSwizzleZero, kSwizzleMax};
            break;
        case ChannelLayout::Luminance:
            logical = {0, 0, 0, kSwizzleMax};
            break;
        case ChannelLayout::Rgb:
            logical = {0, 1, 2, kSwizzleMax};
            break;
        case ChannelLayout::Rgba:
            logical = {0, 1, 2, 3};
            break;
        case ChannelLayout::Bgra:
            logical = {2, 1, 0, 3};
            break;
    }
    switch (dst) {
        case ChannelLayout::Single:
        case ChannelLayout::Luminance:
            return {logical[0], 0, 0, 0};
        case ChannelLayout::Rgb:
            return {logical[0], logical[1], logical[2], 0};
        case ChannelLayout::Rgba:
            return logical;
        case ChannelLayout::Bgra:
            return {logical[2], logical[1], logical[0], logical[3]};
    }
    return logical;
}

}  // namespace kav::imaging
