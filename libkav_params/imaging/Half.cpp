#include "imaging/Half.h"

namespace kav::math {

// Each loop is compiled twice, for AVX2 and for the base instruction set; the loader
// picks the one the processor supports. The element function has no branches, so both
// versions vectorise.
__attribute__((target_clones("avx2", "default"), optimize("O3")))
void halvesFromFloats(Half* dst, const float* src, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) dst[i] = halfFromFloat(src[i]);
}

__attribute__((target_clones("avx2", "default"), optimize("O3")))
void floatsFromHalves(float* dst, const Half* src, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) dst[i] = halfToFloat32(src[i]);
}

}  // namespace kav::math
