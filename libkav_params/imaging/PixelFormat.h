#pragma once
// The bit-encoded layout of a pixel buffer.
//
//   bits 0-3   sample kind: 1 unsigned integer, 2 floating point
//   bits 4-11  bits per sample: 8, 16 or 32 (16-bit floats are halves)
//   bits 12-14 channel count: 1, 3 or 4
//   bits 15-19 channels present: R, G, B, A, L
//   bit 20     reversed channel order (samples lie as B, G, R, A)
//
// Samples of a pixel are interleaved in the order R, G, B, A of the channels present.

#include <cstdint>

#include "KavExport.h"
#include "text/FastString.h"

namespace kav::imaging {

enum RawPixelFormat : std::uint32_t {
    PfInvalid = 0,

    PfR8u = 0x9081,
    PfR16u = 0x9101,
    PfR16f = 0x9102,
    PfR32u = 0x9201,
    PfR32f = 0x9202,

    PfRGB8u = 0x3B081,
    PfRGB16u = 0x3B101,
    PfRGB16f = 0x3B102,
    PfRGB32u = 0x3B201,
    PfRGB32f = 0x3B202,

    PfA8u = 0x41081,
    PfA16u = 0x41101,
    PfA16f = 0x41102,
    PfA32u = 0x41201,
    PfA32f = 0x41202,

    PfRGBA8u = 0x7C081,
    PfRGBA16u = 0x7C101,
    PfRGBA16f = 0x7C102,
    PfRGBA32u = 0x7C201,
    PfRGBA32f = 0x7C202,

    PfL8u = 0x81081,
    PfL16u = 0x81101,
    PfL16f = 0x81102,
    PfL32u = 0x81201,
    PfL32f = 0x81202,

    PfABGR8u = 0x17C081,
};

namespace pixelformat {
inline constexpr std::uint32_t kKindMask = 0xF;
inline constexpr std::uint32_t kKindUnsigned = 1;
inline constexpr std::uint32_t kKindFloat = 2;
inline constexpr std::uint32_t kBitsMask = 0xFF0;
inline constexpr std::uint32_t kBitsShift = 4;
inline constexpr std::uint32_t kChannelCountMask = 0x7000;
inline constexpr std::uint32_t kChannelCountShift = 12;
inline constexpr std::uint32_t kChannelR = 0x8000;
inline constexpr std::uint32_t kChannelG = 0x10000;
inline constexpr std::uint32_t kChannelB = 0x20000;
inline constexpr std::uint32_t kChannelA = 0x40000;
inline constexpr std::uint32_t kChannelL = 0x80000;
inline constexpr std::uint32_t kReversed = 0x100000;

constexpr std::uint32_t kindOf(RawPixelFormat f) { return f & kKindMask; }
constexpr std::uint32_t bitsPerSample(RawPixelFormat f) { return (f & kBitsMask) >> kBitsShift; }
constexpr std::uint32_t channelCount(RawPixelFormat f) {
    return (f & kChannelCountMask) >> kChannelCountShift;
}
}  // namespace pixelformat

// Every format the pixel-buffer conversion accepts, as source and as destination.
inline constexpr RawPixelFormat kConvertibleFormats[] = {
    PfR8u,     PfR16u,    PfR16f, PfR32u, PfR32f, PfRGB8u, PfRGB16u, PfRGB16f,  PfRGB32u,
    PfRGB32f,  PfA8u,     PfA16u, PfA16f, PfA32u, PfA32f,  PfRGBA8u, PfRGBA16u, PfRGBA16f,
    PfRGBA32u, PfRGBA32f, PfL8u,  PfL16u, PfL16f, PfL32u,  PfL32f,   PfABGR8u,
};

// Bytes of one pixel: channel count times bits per sample / 8. PfInvalid gives 0.
KAV_EXPORT std::int32_t getBytesPerPixel(RawPixelFormat format);

// The printable name: channel letters, bits per sample, then "u", "f" or "?".
KAV_EXPORT kav::text::FastString<char> pixelFormatString(RawPixelFormat format);

// Whether every pixel of `source` converts into `dest` and back without loss.
KAV_EXPORT bool losslessConversionPossible(RawPixelFormat source, RawPixelFormat dest);

}  // namespace kav::imaging
