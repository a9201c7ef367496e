#pragma once
// IEEE 754 binary16 half floats and their conversions to and from 32-bit floats.
//
// Float to half rounds by adding half a unit of the last kept place and truncating
// (ties go to the larger magnitude), overflows to an infinity of the same sign,
// keeps the top ten fraction bits of a NaN (setting bit 0 when they are all zero)
// and flushes magnitudes below 2^-25 to a signed zero. Half to float is exact and
// keeps NaN payloads as they are (the quiet bit is not forced).
//
// Both directions are written without branches so that loops over many samples
// vectorise; the results are the same as the branchy textbook form.

#include <bit>
#include <cstddef>
#include <cstdint>

namespace kav::math {

// A 16-bit half float held as its bit pattern.
class Half {
public:
    constexpr Half() = default;
    static constexpr Half fromBits(std::uint16_t bits) {
        Half h;
        h._bits = bits;
        return h;
    }
    constexpr std::uint16_t bits() const { return _bits; }
    friend constexpr bool operator==(Half a, Half b) { return a._bits == b._bits; }

private:
    std::uint16_t _bits = 0;
};
static_assert(sizeof(Half) == 2, "a half is stored in two bytes");

namespace detail {

// All ones when the condition holds, else zero; selections through masks keep the
// element functions free of branches, so loops over them vectorise.
constexpr std::uint32_t maskIf(bool condition) {
    return 0u - static_cast<std::uint32_t>(condition);
}
constexpr std::uint32_t select(std::uint32_t mask, std::uint32_t ifSet, std::uint32_t ifClear) {
    return (ifSet & mask) | (ifClear & ~mask);
}

// Half bits to float bits, exact.
constexpr std::uint32_t floatBitsFromHalfBits(std::uint16_t h) {
    const std::uint32_t sign = static_cast<std::uint32_t>(h & 0x8000u) << 16;
    const std::uint32_t magnitude = h & 0x7FFFu;
    const std::uint32_t shifted = magnitude << 13;
    // Zero and subnormal halves: fraction times 2^-24 is exact in single precision.
    const std::uint32_t small = std::bit_cast<std::uint32_t>(
        static_cast<float>(static_cast<std::int32_t>(magnitude)) * 5.9604644775390625e-8f);
    const std::uint32_t normal = shifted + 0x38000000u;   // rebias 15 -> 127
    const std::uint32_t special = shifted + 0x70000000u;  // exponent 31 -> 255, payload kept
    const std::uint32_t body = select(maskIf(magnitude < 0x0400u), small,
                                      select(maskIf(magnitude >= 0x7C00u), special, normal));
    return sign | body;
}

// Float bits to half bits with the rounding described at the top of this file.
constexpr std::uint16_t halfBitsFromFloatBits(std::uint32_t f) {
    const std::uint32_t sign = (f >> 16) & 0x8000u;
    const std::uint32_t magnitude = f & 0x7FFFFFFFu;

    // Normal halves and overflow: rebias, round half up, saturate to infinity.
    const std::uint32_t rounded = (magnitude - 0x38000000u + 0x1000u) >> 13;
    const std::uint32_t normal = rounded < 0x7C00u ? rounded : 0x7C00u;  // an unsigned minimum

    // Subnormal halves (|f| < 2^-14): the significand with its implicit bit, shifted
    // right by 126 - exponent with half a unit added first (round half up). Exponents
    // below 102 shift everything out. Shifts outside 14..31 (exponents that take another
    // path) are replaced by 31 so that every lane's shift is defined.
    const std::uint32_t smallMask = maskIf(magnitude < 0x38800000u);
    const std::uint32_t significand = (magnitude & 0x7FFFFFu) | 0x800000u;
    const std::uint32_t exponent = magnitude >> 23;
    const std::uint32_t wanted = 126u - exponent;
    const std::uint32_t shift = select(maskIf(wanted - 14u > 17u), 31u, wanted);
    const std::uint32_t subnormal = (significand + (1u << (shift - 1))) >> shift;

    // NaN: keep the top ten fraction bits and never turn into an infinity.
    const std::uint32_t payload = (magnitude >> 13) & 0x3FFu;
    const std::uint32_t nan = 0x7C00u | payload | static_cast<std::uint32_t>(payload == 0);

    const std::uint32_t body =
        select(maskIf(magnitude > 0x7F800000u), nan, select(smallMask, subnormal, normal));
    return static_cast<std::uint16_t>(sign | body);
}

}  // namespace detail

// Reads the 16 bits of `bits` as a half and returns its value (exact).
constexpr float floatFromShort(std::int16_t bits) {
    return std::bit_cast<float>(detail::floatBitsFromHalfBits(static_cast<std::uint16_t>(bits)));
}

// The value of a half as a float (exact).
constexpr float halfToFloat32(Half h) {
    return std::bit_cast<float>(detail::floatBitsFromHalfBits(h.bits()));
}

// Rounds a float to a half.
constexpr Half halfFromFloat(float f) {
    return Half::fromBits(detail::halfBitsFromFloatBits(std::bit_cast<std::uint32_t>(f)));
}

// The numeric value of an integer as a half: the integer is converted, not reinterpreted.
constexpr Half halfFromShort(std::int16_t value) {
    return halfFromFloat(static_cast<float>(value));
}

// Converts `count` floats to halves with the widest vector unit the processor offers;
// every element equals halfFromFloat of its source.
void halvesFromFloats(Half* dst, const float* src, std::size_t count);
// Converts `count` halves to floats, exactly.
void floatsFromHalves(float* dst, const Half* src, std::size_t count);

}  // namespace kav::math
