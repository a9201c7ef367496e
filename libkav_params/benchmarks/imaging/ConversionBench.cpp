// Pixel-buffer conversion of a 4096 x 4096 image against Little CMS's null transform
// (format conversion only) and against memcpy of the same bytes. Each benchmark
// reports the bytes read plus written per second.

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <cstring>

#include "BenchImage.h"
#include "imaging/ImageDataConversion.h"

namespace {

using namespace kav::imaging;
using kav::bench::kPixels;
using kav::bench::kSide;

// One conversion described twice, in the library's formats and in those of Little CMS. Both halves
// must name the same layouts, or the benchmarks would time different work.
struct Pair {
    RawPixelFormat dst, src;
    cmsUInt32Number lcmsDst, lcmsSrc;
};

constexpr Pair kRgba8ToHalf{PfRGBA16f, PfRGBA8u, TYPE_RGBA_HALF_FLT, TYPE_RGBA_8};
constexpr Pair kHalfToRgba8{PfRGBA8u, PfRGBA16f, TYPE_RGBA_8, TYPE_RGBA_HALF_FLT};
constexpr Pair kRgb16ToHalf{PfRGBA16f, PfRGB16u, TYPE_RGBA_HALF_FLT, TYPE_RGB_16};

std::vector<std::uint8_t> sourceBytes(RawPixelFormat format) {
    const std::size_t bytes = kPixels * getBytesPerPixel(format);
    if (format == PfRGBA16f) {
        // Halves in [0, 1]: the working format's usual range.
        std::vector<std::uint8_t> out(bytes);
        // One 16-bit sample per two bytes. 0x3C00 is 1.0 as a half, and the patterns from 0 up to
        // it are all finite and non-negative. The draw is even over bit patterns, not over values:
        // 0.5 is 0x3800, so about 93% of the samples lie below it.
        auto values = kav::bench::randomSamples<std::uint16_t>(bytes / 2, 0, 0x3C00);
        std::memcpy(out.data(), values.data(), bytes);
        return out;
    }
    return kav::bench::randomSamples<std::uint8_t>(bytes, 0, 255);
}

void setBytes(benchmark::State& state, const Pair& p) {
    // Counts source and destination bytes together. A pair with 4 bytes in and 8 bytes out per
    // pixel counts 12. The iteration count is widened first so the product is formed in 64 bits.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kPixels *
                            (getBytesPerPixel(p.dst) + getBytesPerPixel(p.src)));
}

void BM_Kav(benchmark::State& state, Pair p) {
    const auto src = sourceBytes(p.src);
    std::vector<std::uint8_t> dst(kPixels * getBytesPerPixel(p.dst));
    // Bits per pixel are divided by the field in bits 4 to 11 of the format value, so the stride
    // counts units of that width, not bytes. With 8 bytes per pixel and a field of 16, that is 64
    // / 16 = 4 units per pixel and 4096 * 4 = 16384 per row.
    const std::uint64_t srcStride = kSide * (getBytesPerPixel(p.src) * 8 / ((p.src >> 4) & 0xFF));
    const std::uint64_t dstStride = kSide * (getBytesPerPixel(p.dst) * 8 / ((p.dst >> 4) & 0xFF));
    for (auto _ : state) {
        ImageDataConversion::convert({p.dst, dstStride, kSide, kSide}, dst.data(),
                                     {p.src, srcStride, kSide, kSide}, src.data());
        // Nothing reads the output, so this and the clobber below keep the compiler from
        // discarding the writes.
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    setBytes(state, p);
}

void BM_LcmsNullTransform(benchmark::State& state, Pair p) {
    const auto src = sourceBytes(p.src);
    std::vector<std::uint8_t> dst(kPixels * getBytesPerPixel(p.dst));
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    // Little CMS leaves destination alpha alone unless cmsFLAGS_COPY_ALPHA is given, so without it
    // the RGBA pairs would do less work than a full conversion.
    cmsHTRANSFORM transform =
        cmsCreateTransform(profile, p.lcmsSrc, profile, p.lcmsDst, INTENT_PERCEPTUAL,
                           cmsFLAGS_NULLTRANSFORM | cmsFLAGS_COPY_ALPHA);
    if (!transform) {
        state.SkipWithError("Little CMS refused the null transform");
        return;
    }
    for (auto _ : state) {
        // The size argument counts pixels, not bytes.
        cmsDoTransform(transform, src.data(), dst.data(), kPixels);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    cmsDeleteTransform(transform);
    cmsCloseProfile(profile);
    setBytes(state, p);
}

void BM_Memcpy(benchmark::State& state, Pair p) {
    const auto src = sourceBytes(p.src);
    std::vector<std::uint8_t> dst(kPixels * getBytesPerPixel(p.dst));
    // The same bytes moved: the source copied over the destination, repeated as needed.
    for (auto _ : state) {
        // When the destination is twice the source, the source is copied two times; when it is
        // smaller, std::min cuts the single copy to the destination's size.
        for (std::size_t at = 0; at < dst.size(); at += src.size())
            std::memcpy(dst.data() + at, src.data(), std::min(src.size(), dst.size() - at));
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    // As many bytes are read as are written, namely the destination's size, so setBytes with its
    // separate source size would miscount here.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * dst.size() * 2);
}

// Each pair runs through the library, Little CMS and memcpy under one shared suffix, so the three
// results can be set side by side.
BENCHMARK_CAPTURE(BM_Kav, RGBA8u_to_RGBA16f, kRgba8ToHalf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LcmsNullTransform, RGBA8u_to_RGBA16f, kRgba8ToHalf)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Memcpy, RGBA8u_to_RGBA16f, kRgba8ToHalf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Kav, RGBA16f_to_RGBA8u, kHalfToRgba8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LcmsNullTransform, RGBA16f_to_RGBA8u, kHalfToRgba8)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Memcpy, RGBA16f_to_RGBA8u, kHalfToRgba8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Kav, RGB16u_to_RGBA16f, kRgb16ToHalf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LcmsNullTransform, RGB16u_to_RGBA16f, kRgb16ToHalf)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Memcpy, RGB16u_to_RGBA16f, kRgb16ToHalf)->Unit(benchmark::kMillisecond);

}  // namespace
