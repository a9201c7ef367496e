// Float-to-half and half-to-float over 4096 x 4096 samples: the library against glm's
// conversion and against the F16C instructions (the hardware limit). F16C rounds ties
// to even and glm (like the library) away from zero, so F16C is a speed reference only.

#include <benchmark/benchmark.h>
#include <immintrin.h>

#include <glm/detail/type_half.hpp>

#include "BenchImage.h"
#include "imaging/Half.h"

namespace {

using kav::bench::kPixels;
using kav::math::Half;

// Generated on the first call and shared by all the benchmarks here, so they start from identical
// values in the range from -2 up to 2.
const std::vector<float>& floats() {
    static const auto values = kav::bench::randomSamples<float>(kPixels, -2.0f, 2.0f);
    return values;
}

void setBytes(benchmark::State& state) {
    // Each sample moves 6 bytes, 4 for the float and 2 for the half, whichever way the conversion
    // goes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kPixels * 6);
}

void BM_FloatToHalf_Kav(benchmark::State& state) {
    floats();  // generate the input outside the timed loop
    std::vector<Half> out(kPixels);
    for (auto _ : state) {
        kav::math::halvesFromFloats(out.data(), floats().data(), kPixels);
        benchmark::ClobberMemory();
    }
    setBytes(state);
}

void BM_FloatToHalf_Glm(benchmark::State& state) {
    // Fetching the pointer here also generates the input before timing starts.
    const float* in = floats().data();
    std::vector<std::uint16_t> out(kPixels);
    for (auto _ : state) {
        // This glm function converts one value per call, so the loop over the samples belongs to
        // the measured work.
        for (std::size_t i = 0; i < kPixels; ++i)
            out[i] = static_cast<std::uint16_t>(glm::detail::toFloat16(in[i]));
        benchmark::ClobberMemory();
    }
    setBytes(state);
}

// The attribute enables these instructions for this function alone, so the file needs no special
// compiler flags. The processor that runs it must support both sets.
__attribute__((target("avx,f16c"))) void f16cFromFloats(std::uint16_t* out, const float* in,
                                                        std::size_t n) {
    // Turns eight floats into eight halves per round and leaves a remainder of fewer than eight
    // unconverted. kPixels is 16777216, a multiple of 8, so nothing is left over.
    for (std::size_t i = 0; i + 8 <= n; i += 8) {
        // The unaligned load is needed because a vector's storage need not start on a 32-byte
        // boundary.
        const __m128i h = _mm256_cvtps_ph(_mm256_loadu_ps(in + i), _MM_FROUND_TO_NEAREST_INT);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), h);
    }
}

__attribute__((target("avx,f16c"))) void f16cToFloats(float* out, const std::uint16_t* in,
                                                      std::size_t n) {
    // The reverse direction, under the same rule: n should be a multiple of 8, or the last samples
    // stay unwritten.
    for (std::size_t i = 0; i + 8 <= n; i += 8) {
        const __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        _mm256_storeu_ps(out + i, _mm256_cvtph_ps(h));
    }
}

void BM_FloatToHalf_F16C(benchmark::State& state) {
    floats();
    std::vector<std::uint16_t> out(kPixels);
    for (auto _ : state) {
        f16cFromFloats(out.data(), floats().data(), kPixels);
        benchmark::ClobberMemory();
    }
    setBytes(state);
}

// The library's own conversion makes the input for all three half-to-float benchmarks, so they
// read the same bit patterns. Each gets its own copy, made before its timed loop.
std::vector<Half> halves() {
    std::vector<Half> out(kPixels);
    kav::math::halvesFromFloats(out.data(), floats().data(), kPixels);
    return out;
}

void BM_HalfToFloat_Kav(benchmark::State& state) {
    const auto in = halves();
    std::vector<float> out(kPixels);
    for (auto _ : state) {
        kav::math::floatsFromHalves(out.data(), in.data(), kPixels);
        benchmark::ClobberMemory();
    }
    setBytes(state);
}

void BM_HalfToFloat_Glm(benchmark::State& state) {
    const auto in = halves();
    std::vector<float> out(kPixels);
    for (auto _ : state) {
        // glm takes the raw 16-bit pattern, which bits() supplies.
        for (std::size_t i = 0; i < kPixels; ++i) out[i] = glm::detail::toFloat32(in[i].bits());
        benchmark::ClobberMemory();
    }
    setBytes(state);
}

void BM_HalfToFloat_F16C(benchmark::State& state) {
    const auto in = halves();
    std::vector<float> out(kPixels);
    for (auto _ : state) {
        // Reading the array as 16-bit integers works only while a Half is exactly one 16-bit
        // pattern with no other members.
        f16cToFloats(out.data(), reinterpret_cast<const std::uint16_t*>(in.data()), kPixels);
        benchmark::ClobberMemory();
    }
    setBytes(state);
}

// Grouped by direction, with the library first and the hardware last, so each group reads as one
// comparison.
BENCHMARK(BM_FloatToHalf_Kav)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloatToHalf_Glm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloatToHalf_F16C)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HalfToFloat_Kav)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HalfToFloat_Glm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HalfToFloat_F16C)->Unit(benchmark::kMillisecond);

}  // namespace
