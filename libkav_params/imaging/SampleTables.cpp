/*
 * Fills the four lookup tables at compile time by running the conversion arithmetic once for each
 * source value. The entry functions call unitFloat, quantize and the Half functions directly,
 * because DataTypeConvert itself reads these tables.
 */
#include "imaging/SampleTables.h"

#include "imaging/SampleConvert.h"

namespace kav::imaging::tables {

namespace {

// The index is the source value or bit pattern itself, so N has to cover S: 256 for 8 bits, 65536
// for 16.
template <typename D, typename S, std::size_t N>
constexpr std::array<D, N> buildTable(D (*entry)(S)) {
    std::array<D, N> table{};
    for (std::size_t i = 0; i < N; ++i) table[i] = entry(static_cast<S>(i));
    return table;
}

constexpr kav::math::Half halfFromU8(std::uint8_t v) {
    return kav::math::halfFromFloat(sample::unitFloat(v));
}
constexpr kav::math::Half halfFromU16(std::uint16_t v) {
    return kav::math::halfFromFloat(sample::unitFloat(v));
}
// For example, bits 0x3800 are 0.5, and 0.5 * 255 + 0.5 = 128 is stored.
constexpr std::uint8_t u8FromHalf(std::uint16_t bits) {
    return sample::quantize<std::uint8_t>(
        kav::math::halfToFloat32(kav::math::Half::fromBits(bits)));
}
constexpr std::uint16_t u16FromHalf(std::uint16_t bits) {
    return sample::quantize<std::uint16_t>(
        kav::math::halfToFloat32(kav::math::Half::fromBits(bits)));
}

}  // namespace

constinit const std::array<kav::math::Half, 256> kHalfFromU8 =
    buildTable<kav::math::Half, std::uint8_t, 256>(halfFromU8);
constinit const std::array<kav::math::Half, 65536> kHalfFromU16 =
    buildTable<kav::math::Half, std::uint16_t, 65536>(halfFromU16);
constinit const std::array<std::uint8_t, 65536> kU8FromHalf =
    buildTable<std::uint8_t, std::uint16_t, 65536>(u8FromHalf);
constinit const std::array<std::uint16_t, 65536> kU16FromHalf =
    buildTable<std::uint16_t, std::uint16_t, 65536>(u16FromHalf);

}  // namespace kav::imaging::tables
