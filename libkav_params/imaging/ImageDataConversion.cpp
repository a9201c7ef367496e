/*
 * Validates two buffer layouts and then copies or converts the pixels between them. Equal formats
 * take a plain memory copy; other pairs go to ConvertFormat, which turns the two run-time formats
 * into template arguments, destination first, by comparing them with the entries of
 * kConvertibleFormats. The chosen pair then runs a bulk float/half routine, the buffer converter
 * or a per-pixel swizzle loop, selected at compile time. Strides count samples, so typed pointers
 * add them directly while byte pointers must scale them by the sample size. The two blocks must
 * not overlap, because memcpy does not allow it.
 */
#include "imaging/ImageDataConversion.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

#include "Assert.h"
#include "imaging/FormatTraits.h"
#include "imaging/Half.h"
#include "imaging/WorkingFormatConvert.h"

namespace kav::imaging {

namespace {

using Feature = ImageDataConversion::ImageDataFeature;

bool isConvertible(RawPixelFormat format) {
    return std::find(std::begin(kConvertibleFormats), std::end(kConvertibleFormats), format) !=
           std::end(kConvertibleFormats);
}

std::uint64_t samplesPerRow(const Feature& f) {
    return f.width * pixelformat::channelCount(f.format);
}

// The sources that reach RGBA16f through the buffer converter.
template <RawPixelFormat Src>
constexpr bool convertsThroughBuffer() {
    return Src != PfR16f && Src != PfR32f && Src != PfA16f && Src != PfA32f && Src != PfRGB16f &&
           Src != PfL16f && Src != PfRGBA16f;
}

// Converts one pair of formats; the pair is fixed at compile time, so each pair gets
// its own loop with the channel mapping and sample conversion built in.
class ConvertFormat {
public:
    ConvertFormat(const Feature& dst, void* dstData, const Feature& src, const void* srcData)
        : _dst(dst), _src(src), _dstData(dstData), _srcData(srcData) {}

    // Resolves the pair and converts; false when a format is not convertible.
    bool run() const { return forDestination(std::make_index_sequence<kFormatCount>{}); }

private:
    static constexpr std::size_t kFormatCount = std::size(kConvertibleFormats);

    // The fold stops at the first matching destination whose forSource succeeds. It instantiates a
    // loop for every pair in kConvertibleFormats, so each added format adds a whole row and column
    // of pairs to the build.
    template <std::size_t... I>
    bool forDestination(std::index_sequence<I...> seq) const {
        return ((_dst.format == kConvertibleFormats[I] && forSource<kConvertibleFormats[I]>(seq)) ||
                ...);
    }

    template <RawPixelFormat Dst, std::size_t... I>
    bool forSource(std::index_sequence<I...>) const {
        // convertPair returns nothing, so the comma expression supplies the true that ends the
        // fold and reports success.
        return ((_src.format == kConvertibleFormats[I] &&
                 (convertPair<Dst, kConvertibleFormats[I]>(), true)) ||
                ...);
    }

    template <RawPixelFormat Dst, RawPixelFormat Src>
    void convertPair() const {
        using D = typename FormatTraits<Dst>::Sample;
        using S = typename FormatTraits<Src>::Sample;
        D* dst = static_cast<D*>(_dstData);
        const S* src = static_cast<const S*>(_srcData);
        const std::size_t width = _dst.width;
        const std::size_t height = _dst.height;

        // Two one-channel formats count as the same even when their layouts differ: the single
        // sample is carried over as it is, with no swizzle.
        constexpr bool kSameSamples =
            FormatTraits<Dst>::kChannels == FormatTraits<Src>::kChannels &&
            (FormatTraits<Dst>::kLayout == FormatTraits<Src>::kLayout ||
             FormatTraits<Dst>::kChannels == 1);
        if constexpr (kSameSamples && std::is_same_v<D, kav::math::Half> &&
                      std::is_same_v<S, float>) {
            // Sample for sample: each row is one run of floats to round to halves.
            for (std::size_t y = 0; y < height; ++y)
                kav::math::halvesFromFloats(dst + _dst.stride * y, src + _src.stride * y,
                                            width * FormatTraits<Dst>::kChannels);
        } else if constexpr (kSameSamples && std::is_same_v<D, float> &&
                             std::is_same_v<S, kav::math::Half>) {
            for (std::size_t y = 0; y < height; ++y)
                kav::math::floatsFromHalves(dst + _dst.stride * y, src + _src.stride * y,
                                            width * FormatTraits<Dst>::kChannels);
        } else if constexpr (Dst == PfRGBA16f && convertsThroughBuffer<Src>()) {
            // A BGRA source is flagged for reversal and a luminance source for its own handling;
            // both flags are template arguments, so no test is left inside the pixel loop.
            constexpr bool kReverse = FormatTraits<Src>::kLayout == ChannelLayout::Bgra;
            constexpr bool kLuminance = FormatTraits<Src>::kLayout == ChannelLayout::Luminance;
            BufferConvertPixelFormatWithRevert<Dst, Src, kReverse, kLuminance>()(
                dst, _dst.stride, src, _src.stride, width, height);
        } else {
            constexpr std::uint32_t kDstChannels = FormatTraits<Dst>::kChannels;
            constexpr std::uint32_t kSrcChannels = FormatTraits<Src>::kChannels;
            constexpr auto kIndex =
                swizzleIndices(FormatTraits<Dst>::kLayout, FormatTraits<Src>::kLayout);
            const PixelSwizzleConvert<D, S, kDstChannels, kIndex[0], kIndex[1], kIndex[2],
                                      kIndex[3]>
                pixel;
            for (std::size_t y = 0; y < height; ++y) {
                D* d = dst + _dst.stride * y;
                const S* s = src + _src.stride * y;
                for (std::size_t x = 0; x < width; ++x)
                    pixel(d + kDstChannels * x, s + kSrcChannels * x);
            }
        }
    }

    // References, not copies: both layouts must outlive this object, which convert() ensures by
    // using it only as a temporary.
    const Feature& _dst;
    const Feature& _src;
    void* _dstData;
    const void* _srcData;
};

// Equal formats: one block copy when the strides agree (row padding included),
// otherwise each row's pixels.
void copyEqualFormats(const Feature& dst, void* dstData, const Feature& src, const void* srcData) {
    const std::size_t bytesPerSample = pixelformat::bitsPerSample(dst.format) / 8;
    if (dst.stride == src.stride) {
        // This also reads and writes the padding after the last row, so both blocks must span
        // height * stride samples in full.
        std::memcpy(dstData, srcData, bytesPerSample * dst.height * dst.stride);
        return;
    }
    // Example: 3 pixels of 3 float channels in a stride of 10 samples make rowBytes 4 * 9 = 36,
    // while the next row starts 40 bytes further on.
    const std::size_t rowBytes = bytesPerSample * samplesPerRow(dst);
    for (std::size_t y = 0; y < dst.height; ++y) {
        std::memcpy(static_cast<char*>(dstData) + bytesPerSample * dst.stride * y,
                    static_cast<const char*>(srcData) + bytesPerSample * src.stride * y, rowBytes);
    }
}

}  // namespace

bool ImageDataConversion::convert(const ImageDataFeature& dst, void* dstData,
                                  const ImageDataFeature& src, const void* srcData) {
    // Each check reports its own failure; any failure leaves both blocks untouched.
    const bool sameSize = KAV_ASSERT(dst.width == src.width && dst.height == src.height);
    const bool haveBlocks = KAV_ASSERT(dstData && srcData);
    if (!sameSize || !haveBlocks) return false;
    // The formats are checked before samplesPerRow looks up their channel counts.
    if (!KAV_ASSERT(isConvertible(dst.format) && isConvertible(src.format))) return false;
    if (!KAV_ASSERT(dst.stride >= samplesPerRow(dst) && src.stride >= samplesPerRow(src)))
        return false;

    // An empty rectangle succeeds only after the checks above, so null blocks are refused even
    // when there is nothing to convert.
    if (dst.width == 0 || dst.height == 0) return true;
    if (dst.format == src.format) {
        copyEqualFormats(dst, dstData, src, srcData);
        return true;
    }
    return ConvertFormat(dst, dstData, src, srcData).run();
}

}  // namespace kav::imaging
