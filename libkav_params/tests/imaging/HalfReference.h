#pragma once
// Independent reference conversions for the tests: glm's float-to-half and a plain
// step-by-step half-to-float.

#include <bit>
#include <cstdint>
#include <glm/detail/type_half.hpp>

namespace kav::test {

inline std::uint16_t glmHalfBits(float f) {
    return static_cast<std::uint16_t>(glm::detail::toFloat16(f));
}

// Half to float by the textbook steps: sign, exponent rebias, subnormal normalisation.
inline float referenceHalfToFloat(std::uint16_t h) {
    std::uint32_t sign = static_cast<std::uint32_t>(h >> 15) << 31;
    std::uint32_t exponent = (h >> 10) & 0x1F;
    std::uint32_t fraction = h & 0x3FF;
    std::uint32_t bits;
    if (exponent == 31) {
        bits = sign | 0x7F800000u | (fraction << 13);
    } else if (exponent != 0) {
        bits = sign | ((exponent + 112) << 23) | (fraction << 13);
    } else if (fraction == 0) {
        bits = sign;
    } else {
        int shifts = 0;
        while ((fraction & 0x400) == 0) {
            fraction <<= 1;
            ++shifts;
        }
        bits = sign | (static_cast<std::uint32_t>(113 - shifts) << 23) | ((fraction & 0x3FF) << 13);
    }
    return std::bit_cast<float>(bits);
}

}  // namespace kav::test
