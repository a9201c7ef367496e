/*
 * Compares cityHash64 with fixed 64-bit values, so that any change of its result shows up, even
 * one that still hashes well. Two short texts come first, then prefixes of one generated byte
 * sequence at lengths around the points where the algorithm changes its method. The last test
 * needs no fixed values: it hashes the same bytes at two addresses and expects equal results.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "icc/CityHash.h"

namespace {

using kav::icc::internal::cityHash64;

std::uint64_t hashText(const std::string& text) {
    return cityHash64(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

TEST(CityHashTest, PublishedVectors) {
    EXPECT_EQ(hashText("Hello"), 6596376470467341850ULL);
    EXPECT_EQ(hashText("hello"), 2578220239953316063ULL);
}

// The byte sequence of the CityHash test program, hashed from its start at lengths that
// reach every branch of the 1.0 definition; the expected values come from the 1.0
// reference code.
TEST(CityHashTest, ReferenceValuesOverEveryLengthClass) {
    constexpr std::uint64_t k0 = 0xc3a5c85c97cb3127ULL;
    std::vector<unsigned char> data(1 << 12);
    std::uint64_t a = 9, b = 777;
    // Each byte depends on the a and b of the steps before it, so neither the order of the two
    // updates nor the start values may change, or no expected hash below fits. The unsigned
    // arithmetic wraps at 64 bits on purpose.
    for (std::size_t i = 0; i < data.size(); ++i) {
        a = (a ^ (a >> 41)) * k0 + b;
        b = (b ^ (b >> 41)) * k0 + i;
        data[i] = static_cast<unsigned char>(b >> 37);
    }
    struct Case {
        std::size_t length;
        std::uint64_t hash;
    };
    // Lengths stand on both sides of a limit, such as 8 and 9, 16 and 17, 32 and 33, 64 and 65,
    // 128 and 129, to catch a comparison that is off by one.
    const Case cases[] = {
        {0, 0x9ae16a3b2f90404fULL},   {1, 0x865fd2e9a49772c4ULL},    {2, 0xca1df3ca2e71c11fULL},
        {3, 0x02ab0e9eb41850e3ULL},   {4, 0x4c81c00d778e636eULL},    {7, 0x3e3696c32a4b553eULL},
        {8, 0xfae68a2f1927d50cULL},   {9, 0x316cd881db2eb179ULL},    {15, 0xcf382b17aff832faULL},
        {16, 0xdd6aef438d47d02aULL},  {17, 0xd4bf56933035ecd1ULL},   {31, 0x1de34fc7f8945a02ULL},
        {32, 0xa8a2a85e719cfc5fULL},  {33, 0x76bf87a8f6467a6cULL},   {63, 0x89a00c3c6dfa7337ULL},
        {64, 0xcb6daf36ce6b8f73ULL},  {65, 0x06d5d7a6fb7fd8bdULL},   {127, 0x5f77f02c980f892eULL},
        {128, 0x293599559a0199ddULL}, {129, 0x45c5c073476c5479ULL},  {592, 0x2d5053f6d8c9070bULL},
        {648, 0xeee2bda6df1180f6ULL}, {1000, 0x9e078437fc2d962aULL},
    };
    for (const Case& c : cases) EXPECT_EQ(cityHash64(data.data(), c.length), c.hash) << c.length;
}

TEST(CityHashTest, UnalignedInputGivesTheSameHash) {
    std::vector<unsigned char> buffer(300);
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = static_cast<unsigned char>(i * 7 + 3);
    // The extra byte in front shifts the copy to an odd address when the vector starts at an even
    // one, so wide loads from it are unaligned. The longest length, 299, stays inside both
    // buffers.
    std::vector<unsigned char> shifted(buffer.size() + 1);
    std::memcpy(shifted.data() + 1, buffer.data(), buffer.size());
    for (std::size_t length : {5u, 13u, 20u, 40u, 200u, 299u})
        EXPECT_EQ(cityHash64(buffer.data(), length), cityHash64(shifted.data() + 1, length));
}

}  // namespace
