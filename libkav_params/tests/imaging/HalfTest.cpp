/*
 * Tests the conversions between 32-bit float and 16-bit half in kav::math, comparing bit patterns
 * so that NaN payloads and the sign of zero count too. Small tables of worked examples come first,
 * then a sweep over all 65536 halves against the plain reference. Float to half is held against
 * glm, on a shared list of boundary and random inputs or, on request, on all 2^32 patterns. The
 * batch functions run over the same inputs and are also compared with the single-value functions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "HalfReference.h"
#include "imaging/Half.h"

namespace {

using kav::math::Half;

float bitsToFloat(std::uint32_t b) { return std::bit_cast<float>(b); }
std::uint32_t floatBits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST(HalfTest, HalfToFloatExamples) {
    struct Case {
        std::uint16_t half;
        float expected;
    };
    // The values sit at the edges of the format: 0x7BFF is (1 + 1023/1024) * 2^15 = 65504, the
    // largest finite half; 0x03FF is the largest subnormal, and 0x0400, one step later, the
    // smallest normal.
    const Case cases[] = {
        {0x3C00, 1.0f},
        {0xC000, -2.0f},
        {0x7BFF, 65504.0f},
        {0x0001, std::ldexp(1.0f, -24)},
        {0x03FF, std::ldexp(1023.0f, -24)},
        {0x0400, std::ldexp(1.0f, -14)},
        {0x3800, 0.5f},
        {0x7C00, std::numeric_limits<float>::infinity()},
        {0xFC00, -std::numeric_limits<float>::infinity()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.half);
        // floatFromShort takes the short as the bits of a half, unlike halfFromShort below, which
        // converts its numeric value.
        EXPECT_EQ(floatBits(kav::math::floatFromShort(static_cast<std::int16_t>(c.half))),
                  floatBits(c.expected));
        EXPECT_EQ(floatBits(kav::math::halfToFloat32(Half::fromBits(c.half))),
                  floatBits(c.expected));
    }
    // Minus zero compares equal to 0.0f, so the equality alone would accept a lost sign; signbit
    // settles it.
    const float negativeZero = kav::math::floatFromShort(static_cast<std::int16_t>(0x8000));
    EXPECT_EQ(negativeZero, 0.0f);
    EXPECT_TRUE(std::signbit(negativeZero));
    EXPECT_TRUE(std::isnan(kav::math::floatFromShort(0x7E00)));
}

TEST(HalfTest, NanPayloadKeepsItsQuietBitAsItIs) {
    // A signalling half NaN stays signalling: only the payload is shifted.
    EXPECT_EQ(floatBits(kav::math::halfToFloat32(Half::fromBits(0x7C01))), 0x7F802000u);
    // Sign bit set and fraction 0x200: shifted left by 13 that gives 0x400000, so with the full
    // exponent the result is 0xFFC00000.
    EXPECT_EQ(floatBits(kav::math::halfToFloat32(Half::fromBits(0xFE00))), 0xFFC00000u);
}

TEST(HalfTest, FloatToHalfExamples) {
    struct Case {
        float value;
        std::uint16_t expected;
    };
    // Near the top, halves are 32 apart, so 65520 is the midpoint between 65504 and 65536 and goes
    // to infinity, while 65519 falls back to 0x7BFF. The tie 1 + 2^-11 separates this rounding
    // from ties-to-even, which would give 0x3C00.
    const Case cases[] = {
        {1.0f, 0x3C00},
        {0.5f, 0x3800},
        {-0.0f, 0x8000},
        {65519.0f, 0x7BFF},
        {65520.0f, 0x7C00},
        {-65520.0f, 0xFC00},
        {1.0f + std::ldexp(1.0f, -11), 0x3C01},  // a tie goes to the larger magnitude
        {std::ldexp(1.0f, -25), 0x0001},         // smallest subnormal by rounding up
        {std::nextafter(std::ldexp(1.0f, -25), 0.0f), 0x0000},
        {-std::ldexp(1.0f, -26), 0x8000},
        {std::ldexp(3.0f, -25), 0x0002},  // subnormal tie rounds up
        {std::numeric_limits<float>::infinity(), 0x7C00},
        {-std::numeric_limits<float>::infinity(), 0xFC00},
        {bitsToFloat(0x7F800001u), 0x7C01},  // payload below the kept bits: bit 0 set
        {bitsToFloat(0xFFC00000u), 0xFE00},
        {std::numeric_limits<float>::max(), 0x7C00},
        {std::numeric_limits<float>::denorm_min(), 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(floatBits(c.value));
        EXPECT_EQ(kav::math::halfFromFloat(c.value).bits(), c.expected);
        // Checking glm against the same table shows that the reference used by the large
        // comparisons follows the same rounding and NaN rules.
        EXPECT_EQ(kav::test::glmHalfBits(c.value), c.expected) << "the reference disagrees";
    }
}

TEST(HalfTest, HalfFromShortConvertsTheNumber) {
    EXPECT_EQ(kav::math::halfFromShort(1).bits(), 0x3C00);
    EXPECT_EQ(kav::math::halfFromShort(-1).bits(), 0xBC00);
    // 15360 is 0x3C00, so reading it as bits would give 1.0. As a number it is 1.875 * 2^13:
    // exponent 13 + 15 = 28 gives 0x7000, and the fraction 0.875 * 1024 = 0x380 completes 0x7380.
    EXPECT_EQ(kav::math::halfFromShort(15360).bits(), 0x7380);
    EXPECT_EQ(kav::math::halfFromShort(32767).bits(), 0x7800);  // 32768 after rounding
    EXPECT_EQ(kav::math::halfFromShort(-32768).bits(), 0xF800);
}

TEST(HalfTest, EveryHalfRoundTripsAndMatchesTheReference) {
    // The counter is wider than a half because a 16-bit one would wrap at 0xFFFF and the loop
    // would not end.
    for (std::uint32_t h = 0; h <= 0xFFFF; ++h) {
        const auto bits = static_cast<std::uint16_t>(h);
        const float widened = kav::math::halfToFloat32(Half::fromBits(bits));
        ASSERT_EQ(floatBits(widened), floatBits(kav::test::referenceHalfToFloat(bits))) << h;
        ASSERT_EQ(kav::math::halfFromFloat(widened).bits(), bits) << h;
    }
}

// Every float whose conversion lies on a rounding or range boundary, plus a large
// random sample.
const std::vector<std::uint32_t>& boundaryAndRandomFloats() {
    // Built on first use and kept, because both glm comparisons read it and it holds more than 17
    // million entries.
    static const std::vector<std::uint32_t> inputs = [] {
        std::vector<std::uint32_t> out;
        // Around every half: its float and the neighbours of the rounding points.
        for (std::uint32_t h = 0; h <= 0xFFFF; ++h) {
            const std::uint32_t f =
                floatBits(kav::test::referenceHalfToFloat(static_cast<std::uint16_t>(h)));
            // A float has 13 more fraction bits than a half, so neighbouring normal halves lie
            // 0x2000 apart and 0x1000 is the rounding point. The other distances fall just beside
            // it or beside the half itself. Where f - d drops below zero it wraps to another valid
            // bit pattern.
            for (std::uint32_t d : {0x0u, 0x1u, 0xFFFu, 0x1000u, 0x1001u, 0x1FFFu})
                out.insert(out.end(), {f + d, f - d});
        }
        // Every float exponent with edge fractions.
        for (std::uint32_t e = 0; e < 256; ++e)
            for (std::uint32_t m : {0x0u, 0x1u, 0x1000u, 0x7FFFFFu, 0x400000u, 0x3FE000u})
                for (std::uint32_t s : {0u, 0x80000000u}) out.push_back(s | (e << 23) | m);
        // The fixed seed makes a failing value come up again on the next run.
        std::mt19937 random(20261214);
        for (int i = 0; i < (1 << 24); ++i) out.push_back(random());
        return out;
    }();
    return inputs;
}

bool exhaustiveRun() {
    const char* exhaustive = std::getenv("KAV_EXHAUSTIVE_HALF");
    return exhaustive && std::string(exhaustive) == "1";
}

// Setting KAV_EXHAUSTIVE_HALF=1 checks all 2^32 floats instead of the sample.
TEST(HalfTest, FloatToHalfMatchesGlm) {
    if (exhaustiveRun()) {
        // A 64-bit counter is needed to step past 0xFFFFFFFF and leave the loop.
        for (std::uint64_t b = 0; b <= 0xFFFFFFFFull; ++b) {
            const float f = bitsToFloat(static_cast<std::uint32_t>(b));
            ASSERT_EQ(kav::math::halfFromFloat(f).bits(), kav::test::glmHalfBits(f)) << b;
        }
        return;
    }
    for (std::uint32_t b : boundaryAndRandomFloats()) {
        const float f = bitsToFloat(b);
        ASSERT_EQ(kav::math::halfFromFloat(f).bits(), kav::test::glmHalfBits(f)) << std::hex << b;
    }
}

// The batch conversion has a hardware path for most values; it must agree with glm on
// the same inputs (all 2^32 floats with KAV_EXHAUSTIVE_HALF=1), in every position of a
// vector block.
TEST(HalfTest, BatchFloatToHalfMatchesGlm) {
    const std::uint64_t total = exhaustiveRun() ? (1ull << 32) : boundaryAndRandomFloats().size();
    constexpr std::size_t kChunk = 1 << 20;
    // The spare element leaves room for a full chunk that starts at index 1.
    std::vector<float> floats(kChunk + 1);
    std::vector<Half> halves(kChunk + 1);
    for (std::uint64_t start = 0; start < total; start += kChunk) {
        const std::size_t n =
            static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, total - start));
        const std::size_t offset = (start / kChunk) % 2;  // shift blocks against the values
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t index = start + i;
            floats[offset + i] = bitsToFloat(exhaustiveRun() ? static_cast<std::uint32_t>(index)
                                                             : boundaryAndRandomFloats()[index]);
        }
        // Only the source is shifted; results start at the front of halves, so halves[i] belongs
        // to floats[offset + i].
        kav::math::halvesFromFloats(halves.data(), floats.data() + offset, n);
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_EQ(halves[i].bits(), kav::test::glmHalfBits(floats[offset + i]))
                << std::hex << floatBits(floats[offset + i]);
        }
    }
}

TEST(HalfTest, BatchConversionsEqualTheElementFunctions) {
    std::vector<float> floats;
    // The factor moves normal values off the exact half by less than half a step, so the
    // conversion has bits to round away.
    for (std::uint32_t h = 0; h <= 0xFFFF; ++h)
        floats.push_back(kav::test::referenceHalfToFloat(static_cast<std::uint16_t>(h)) * 1.0001f);
    std::mt19937 random(7);
    for (int i = 0; i < 4099; ++i) floats.push_back(bitsToFloat(random()));
    // Odd counts and offsets exercise the vector loop's remainder.
    for (std::size_t offset : {0u, 1u, 3u}) {
        // With 65536 + 4099 = 69635 floats the counts are 69635, 69634 and 69632; blocks of eight
        // would leave 3, 2 and 0 values over.
        const std::size_t count = floats.size() - offset;
        std::vector<Half> halves(count);
        kav::math::halvesFromFloats(halves.data(), floats.data() + offset, count);
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(halves[i].bits(), kav::math::halfFromFloat(floats[i + offset]).bits()) << i;
        std::vector<float> back(count);
        // The way back is compared with the single-value widening of the same halves, not with the
        // input floats, whose extra bits are already gone.
        kav::math::floatsFromHalves(back.data(), halves.data(), count);
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(floatBits(back[i]), floatBits(kav::math::halfToFloat32(halves[i]))) << i;
    }
}

}  // namespace
