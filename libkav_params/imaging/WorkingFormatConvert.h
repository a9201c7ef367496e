#pragma once
// Per-pixel and per-buffer converters, instantiated once per pair of formats.
//
// PixelSwizzleConvert writes N destination samples, each taken from a chosen source
// sample through a sample converter, or set to the destination maximum or zero.
// BufferConvertPixelFormatWithRevert converts a whole buffer into the working format
// RGBA16f.

#include <cstddef>
#include <cstdint>

#include "imaging/FormatTraits.h"
#include "imaging/SampleConvert.h"

namespace kav::imaging {

template <typename D, typename S, std::uint32_t N, std::uint32_t I0, std::uint32_t I1,
          std::uint32_t I2, std::uint32_t I3, typename Convert = DataTypeConvert<D, S>>
struct PixelSwizzleConvert {
    static_assert(N >= 1 && N <= 4, "a pixel has one to four samples");

    void operator()(D* dst, const S* src) const {
        constexpr std::uint32_t kIndex[4] = {I0, I1, I2, I3};
        const Convert convert;
        // The whole pixel is converted before any sample is stored, so a pixel converted
        // onto itself reads only its original samples.
        D out[N];
        for (std::uint32_t k = 0; k < N; ++k) {
            if (kIndex[k] == kSwizzleMax)
                out[k] = SampleTraits<D>::max();
            else if (kIndex[k] == kSwizzleZero)
                out[k] = SampleTraits<D>::zero();
            else
                out[k] = convert(src[kIndex[k]]);
        }
        for (std::uint32_t k = 0; k < N; ++k) dst[k] = out[k];
    }
};

// Converts a buffer of format Src into RGBA16f. Reverse reads a four-channel source as
// B, G, R, A; Luminance replicates a single-channel source into R, G and B. Strides
// count samples; only the first `width` pixels of each row are written.
template <RawPixelFormat Dst, RawPixelFormat Src, bool Reverse, bool Luminance>
struct BufferConvertPixelFormatWithRevert {
    static_assert(Dst == PfRGBA16f, "the destination is the working format");
    using S = typename FormatTraits<Src>::Sample;
    using H = kav::math::Half;
    static constexpr std::uint32_t kSrcChannels = FormatTraits<Src>::kChannels;
    static_assert(!Reverse || kSrcChannels == 4, "only four-channel sources are reversed");
    static_assert(!Luminance || kSrcChannels == 1, "only one-channel sources are luminance");

    void operator()(H* dst, std::size_t dstStride, const S* src, std::size_t srcStride,
                    std::size_t width, std::size_t height) const {
        constexpr std::uint32_t kNone = Luminance ? 0 : kSwizzleZero;
        using Pixel =
            PixelSwizzleConvert<H, S, 4, Reverse ? 2u : 0u, kSrcChannels >= 3 ? 1u : kNone,
                                Reverse ? 0u : (kSrcChannels >= 3 ? 2u : kNone),
                                kSrcChannels == 4 ? 3u : kSwizzleMax>;
        const Pixel pixel;
        for (std::size_t y = 0; y < height; ++y) {
            H* d = dst + dstStride * y;
            const S* s = src + srcStride * y;
            for (std::size_t x = 0; x < width; ++x) pixel(d + 4 * x, s + kSrcChannels * x);
        }
    }
};

}  // namespace kav::imaging
