#include "imaging/Half.h"

#include <immintrin.h>

namespace kav::math {

namespace {

// Portable loops, compiled once for the base instruction set and once for AVX2; the
// element functions have no branches, so both versions vectorise. The choice is made
// at the first call rather than by the loader (an ifunc resolver would run before a
// sanitizer's run time is ready).
__attribute__((always_inline, optimize("O3"))) inline void halvesFromFloatsLoop(Half* dst,
                                                                                const float* src,
                                                                                std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) dst[i] = halfFromFloat(src[i]);
}

__attribute__((always_inline, optimize("O3"))) inline void floatsFromHalvesLoop(float* dst,
                                                                                const Half* src,
                                                                                std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) dst[i] = halfToFloat32(src[i]);
}

__attribute__((optimize("O3"))) void halvesFromFloatsBase(Half* dst, const float* src,
                                                          std::size_t count) {
    halvesFromFloatsLoop(dst, src, count);
}

__attribute__((target("avx2"), optimize("O3"))) void halvesFromFloatsAvx2(Half* dst,
                                                                          const float* src,
                                                                          std::size_t count) {
    halvesFromFloatsLoop(dst, src, count);
}

__attribute__((optimize("O3"))) void floatsFromHalvesBase(float* dst, const Half* src,
                                                          std::size_t count) {
    floatsFromHalvesLoop(dst, src, count);
}

__attribute__((target("avx2"), optimize("O3"))) void floatsFromHalvesAvx2(float* dst,
                                                                          const Half* src,
                                                                          std::size_t count) {
    floatsFromHalvesLoop(dst, src, count);
}

bool hasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

bool hasAvx2AndF16c() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("f16c");
}

void halvesFromFloatsPortable(Half* dst, const float* src, std::size_t count) {
    static const bool avx2 = hasAvx2();
    avx2 ? halvesFromFloatsAvx2(dst, src, count) : halvesFromFloatsBase(dst, src, count);
}

// With F16C: the hardware conversion truncating toward zero, applied to the float with
// half a unit of the kept place added to its bits, rounds half away from zero exactly
// like halfFromFloat for every value whose half is normal or zero. Blocks holding a
// value whose half would be subnormal, infinite or NaN take the portable path.
__attribute__((target("avx2,f16c"))) void halvesFromFloatsF16c(Half* dst, const float* src,
                                                               std::size_t count) {
    const __m256i magnitudeMask = _mm256_set1_epi32(0x7FFFFFFF);
    const __m256i halfUnit = _mm256_set1_epi32(0x1000);
    const __m256i belowSubnormal = _mm256_set1_epi32(0x32FFFFFF);  // |f| < 2^-25 -> signed zero
    const __m256i normalStart = _mm256_set1_epi32(0x38800000);     // 2^-14
    const __m256i overflowStart = _mm256_set1_epi32(0x477FEFFF);   // rounds to 65520 and up
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i bits = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i magnitude = _mm256_and_si256(bits, magnitudeMask);
        const __m256i subnormal = _mm256_and_si256(_mm256_cmpgt_epi32(magnitude, belowSubnormal),
                                                   _mm256_cmpgt_epi32(normalStart, magnitude));
        const __m256i special = _mm256_cmpgt_epi32(magnitude, overflowStart);
        const __m256i slow = _mm256_or_si256(subnormal, special);
        if (!_mm256_testz_si256(slow, slow)) {
            halvesFromFloatsPortable(dst + i, src + i, 8);
            continue;
        }
        const __m256 biased = _mm256_castsi256_ps(_mm256_add_epi32(bits, halfUnit));
        const __m128i halves = _mm256_cvtps_ph(biased, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), halves);
    }
    halvesFromFloatsPortable(dst + i, src + i, count - i);
}

using HalvesFromFloats = void (*)(Half*, const float*, std::size_t);

HalvesFromFloats chooseHalvesFromFloats() {
    return hasAvx2AndF16c() ? halvesFromFloatsF16c : halvesFromFloatsPortable;
}

}  // namespace

void halvesFromFloats(Half* dst, const float* src, std::size_t count) {
    static const HalvesFromFloats convert = chooseHalvesFromFloats();
    convert(dst, src, count);
}

// Half to float stays portable: the hardware conversion quiets signalling NaNs, while
// this conversion keeps every payload bit as it is.
void floatsFromHalves(float* dst, const Half* src, std::size_t count) {
    static const bool avx2 = hasAvx2();
    avx2 ? floatsFromHalvesAvx2(dst, src, count) : floatsFromHalvesBase(dst, src, count);
}

}  // namespace kav::math
