#pragma once
// Conversion of one sample between the five sample types of the pixel formats:
// unsigned 8, 16 and 32 bits (maximum 255, 65535, 4294967295), halves and floats
// (maximum 1.0).
//
//   unsigned -> unsigned wider:   replicate (v * 257, v * 0x01010101, v * 65537)
//   unsigned -> unsigned narrower: v / max(src) * max(dst) in double precision, truncated
//   unsigned -> float:            v / 255, v / 65535 or float(v) * 2^-32 in single precision
//   unsigned -> half:             the float above, rounded to a half
//   float or half -> unsigned:    clamped to [0, 1] (NaN gives 0), * max + 0.5, truncated
//   half -> float:                exact; float -> half: rounded
//   same type:                    the bits are kept

#include <cstdint>
#include <type_traits>

#include "imaging/Half.h"
#include "imaging/SampleTables.h"

namespace kav::imaging {

template <typename T>
struct SampleTraits;
template <>
struct SampleTraits<std::uint8_t> {
    static constexpr std::uint8_t max() { return 255; }
    static constexpr std::uint8_t zero() { return 0; }
};
template <>
struct SampleTraits<std::uint16_t> {
    static constexpr std::uint16_t max() { return 65535; }
    static constexpr std::uint16_t zero() { return 0; }
};
template <>
struct SampleTraits<std::uint32_t> {
    static constexpr std::uint32_t max() { return 4294967295u; }
    static constexpr std::uint32_t zero() { return 0; }
};
template <>
struct SampleTraits<kav::math::Half> {
    static constexpr kav::math::Half max() { return kav::math::Half::fromBits(0x3C00); }
    static constexpr kav::math::Half zero() { return kav::math::Half::fromBits(0x0000); }
};
template <>
struct SampleTraits<float> {
    static constexpr float max() { return 1.0f; }
    static constexpr float zero() { return 0.0f; }
};

namespace sample {

// An unsigned sample as a float in [0, 1], in single precision.
constexpr float unitFloat(std::uint8_t v) { return static_cast<float>(v) / 255.0f; }
constexpr float unitFloat(std::uint16_t v) { return static_cast<float>(v) / 65535.0f; }
constexpr float unitFloat(std::uint32_t v) {
    return static_cast<float>(v) * 2.3283064365386963e-10f;  // 2^-32
}

// A float scaled to an unsigned maximum: clamped to [0, 1] (NaN and negatives give 0,
// 1.0 and above give the maximum), then x * max + 0.5 in single precision, truncated.
// The maximum is handled before the cast, so 4294967295 never overflows.
template <typename U>
constexpr U quantize(float x) {
    if (!(x > 0.0f)) return 0;
    if (x >= 1.0f) return SampleTraits<U>::max();
    return static_cast<U>(x * static_cast<float>(SampleTraits<U>::max()) + 0.5f);
}

// An unsigned sample narrowed to a smaller unsigned type: v / max(src) * max(dst)
// computed in double precision and truncated.
template <typename D, typename S>
constexpr D narrow(S v) {
    constexpr double kInverse = 1.0 / static_cast<double>(SampleTraits<S>::max());
    return static_cast<D>(static_cast<double>(v) * kInverse *
                          static_cast<double>(SampleTraits<D>::max()));
}

}  // namespace sample

// Function object turning one sample of type S into one sample of type D.
template <typename D, typename S>
struct DataTypeConvert {
    constexpr D operator()(S v) const {
        using kav::math::Half;
        if constexpr (std::is_same_v<D, S>) {
            return v;
        } else if constexpr (std::is_same_v<S, Half>) {
            if constexpr (std::is_same_v<D, float>)
                return kav::math::halfToFloat32(v);
            else if constexpr (std::is_same_v<D, std::uint8_t>)
                return tables::kU8FromHalf[v.bits()];
            else if constexpr (std::is_same_v<D, std::uint16_t>)
                return tables::kU16FromHalf[v.bits()];
            else
                return sample::quantize<D>(kav::math::halfToFloat32(v));
        } else if constexpr (std::is_same_v<S, float>) {
            if constexpr (std::is_same_v<D, Half>)
                return kav::math::halfFromFloat(v);
            else
                return sample::quantize<D>(v);
        } else if constexpr (std::is_same_v<D, Half>) {
            if constexpr (std::is_same_v<S, std::uint8_t>)
                return tables::kHalfFromU8[v];
            else if constexpr (std::is_same_v<S, std::uint16_t>)
                return tables::kHalfFromU16[v];
            else
                return kav::math::halfFromFloat(sample::unitFloat(v));
        } else if constexpr (std::is_same_v<D, float>) {
            return sample::unitFloat(v);
        } else if constexpr (sizeof(D) > sizeof(S)) {
            // Replication: max(D) / max(S) is 257, 65537 or 0x01010101.
            constexpr D kFactor = SampleTraits<D>::max() / SampleTraits<S>::max();
            return static_cast<D>(static_cast<D>(v) * kFactor);
        } else {
            return sample::narrow<D>(v);
        }
    }
};

}  // namespace kav::imaging
