/*
 * Tests ImageDataConversion::convert in two ways: against the scalar model of ConversionReference
 * for every ordered pair of formats, and against results written out by hand. Destinations are
 * often filled with kSentinel first, so a write outside the requested pixels shows up as a changed
 * byte. The remaining tests fix the contract around the arithmetic: which calls are refused, what
 * happens to empty rectangles and row padding, and that pixels can be reordered in place. A
 * Feature lists format, stride in samples, width and height.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "ConversionReference.h"
#include "imaging/Half.h"
#include "imaging/ImageDataConversion.h"
#include "support/AssertionCapture.h"

namespace {

using kav::imaging::ImageDataConversion;
using kav::imaging::RawPixelFormat;
using Feature = ImageDataConversion::ImageDataFeature;
using kav::test::FormatInfo;
using kav::test::SampleType;

// Fills destinations before a call. It differs from the value 1 that fills the sources of the
// refusal and empty-rectangle tests, so a stray copy from them is visible.
constexpr std::uint8_t kSentinel = 0xA5;

std::uint32_t fbits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Values that sit on the edges of the conversion rules, per sample type.
const std::vector<std::uint32_t>& specialValues(SampleType type) {
    // 127 and 128 lie on either side of the middle, and the ends must map to 0 and to full scale.
    static const std::vector<std::uint32_t> u8 = {0, 1, 127, 128, 254, 255};
    // 256 and 257 lie on either side of a step when narrowing to U8: 256 * 255 / 65535 is 0.996
    // and truncates to 0, while 257 gives 1.
    static const std::vector<std::uint32_t> u16 = {0, 1, 255, 256, 257, 32767, 32768, 65534, 65535};
    // 4294967167 is the largest value whose float form stays below 2^32; from 4294967168 on, the
    // cast rounds up and the result is 1.0. 16843009 and 2162721 are exact multiples of the
    // widening factors, where truncation is most delicate.
    static const std::vector<std::uint32_t> u32 = {
        0, 1, 16843009, 2162721, 2147483647, 2147483648u, 4294967167u, 4294967294u, 4294967295u};
    static const std::vector<std::uint32_t> half = {
        0x0000, 0x8000, 0x0001, 0x03FF, 0x0400, 0x3800, 0x3BFF, 0x3C00, 0x3C01, 0x4000,
        0x7BFF, 0x7C00, 0xFC00, 0x7E00, 0x7C01, 0xFE00, 0xBC00, 0x3555, 0x2E66};
    // Chosen around the limits of Half and of quantizing. 65504 is the largest finite half and
    // 65520 lies halfway to the next step, 65536. 1 + 2^-11 and 3 * 2^-25 also lie halfway between
    // two halves. 127.5 / 255 sits on the edge where adding 0.5 reaches 128. NaN, both infinities
    // and 2^32 test the clamping.
    static const std::vector<std::uint32_t> floats = {
        fbits(0.0f),
        fbits(-0.0f),
        fbits(1.0f),
        fbits(0.5f),
        fbits(-0.5f),
        fbits(2.0f),
        fbits(0.999999f),
        fbits(1.0f + std::ldexp(1.0f, -11)),
        fbits(65504.0f),
        fbits(65519.0f),
        fbits(65520.0f),
        fbits(std::ldexp(1.0f, -25)),
        fbits(std::ldexp(3.0f, -25)),
        fbits(std::ldexp(1.0f, -24)),
        fbits(std::numeric_limits<float>::denorm_min()),
        fbits(std::numeric_limits<float>::infinity()),
        fbits(-std::numeric_limits<float>::infinity()),
        0x7FC00000u,
        0x7F800001u,
        0xFFC00001u,
        fbits(0.5f / 255.0f),
        fbits(127.5f / 255.0f),
        fbits(32767.5f / 65535.0f),
        fbits(4294967296.0f)};
    switch (type) {
        case SampleType::U8:
            return u8;
        case SampleType::U16:
            return u16;
        case SampleType::U32:
            return u32;
        case SampleType::Half:
            return half;
        case SampleType::Float:
            return floats;
    }
    // Reached only by a value outside the enum; each enumerator returns above.
    return u8;
}

// Fills the block with whole samples. A tail shorter than one sample is left alone, which happens
// to the spare byte the caller adds when samples are wider than one byte.
void fillSamples(std::vector<std::uint8_t>& block, SampleType type, std::mt19937& random) {
    const int size = kav::test::bytesPerSample(type);
    const auto& special = specialValues(type);
    for (std::size_t at = 0; at + size <= block.size(); at += size) {
        // The raw 32 random bits serve every type, since only the low `size` bytes are copied into
        // the block.
        std::uint32_t v = random();
        if (random() % 3 == 0) v = special[random() % special.size()];
        // Random bits read as a float are mostly far outside [0, 1] and would just be clamped, so
        // a third of the floats are drawn again from around that range. This runs after the
        // special values and may replace one, leaving about 2 in 9 floats special.
        if (type == SampleType::Float && random() % 3 == 0)
            v = fbits(std::uniform_real_distribution<float>(-0.1f, 1.1f)(random));
        std::memcpy(block.data() + at, &v, size);
    }
}

// Compares the library with the reference model for every pair of formats, on random
// sizes, padded strides and edge values; the row padding of the destination must keep
// its contents unless equal formats are copied as one block.
TEST(ConversionTest, EveryPairMatchesTheReferenceModel) {
    // The seed is fixed, so the sizes, strides and integer samples repeat from run to run.
    std::mt19937 random(4242);
    const auto& formats = kav::test::referenceFormats();
    for (const FormatInfo& dst : formats) {
        for (const FormatInfo& src : formats) {
            // 26 * 26 pairs with 6 trials each make 4056 conversions, which is why the buffers are
            // kept small.
            for (int trial = 0; trial < 6; ++trial) {
                // Ranges over 0 to 40, so empty rows occur as well as widths that are not
                // multiples of 4, 8 or 16.
                const std::uint64_t width = random() % 41;
                const std::uint64_t height = 1 + random() % 3;
                // Up to 5 samples of padding per row. Strides count samples and not pixels, so the
                // padding need not be a whole pixel.
                const std::uint64_t srcStride = width * src.channels + random() % 6;
                // Trials 0 and 3 force equal strides when the formats match. Left to chance, the
                // case where the library copies the whole block would come up only now and then.
                const std::uint64_t dstStride = (trial % 3 == 0 && dst.value == src.value)
                                                    ? srcStride
                                                    : width * dst.channels + random() % 6;
                const int sb = kav::test::bytesPerSample(src.sample);
                const int db = kav::test::bytesPerSample(dst.sample);

                // One spare byte keeps the blocks non-null when the width is 0.
                std::vector<std::uint8_t> source(srcStride * height * sb + 1);
                fillSamples(source, src.sample, random);
                // Holds sentinels everywhere, including the padding and the spare byte at the end,
                // so that a write past the last row is caught.
                std::vector<std::uint8_t> actual(dstStride * height * db + 1, kSentinel);
                // Starts as the same sentinels, so bytes the model does not touch are expected to
                // stay untouched by the library too.
                std::vector<std::uint8_t> expected = actual;
                // Equal formats with equal strides are expected to copy the padding as well, which
                // the model never does, so the whole block is copied here. The spare last byte is
                // left out and must keep its sentinel. With width 0 nothing may be copied, so the
                // model handles that case and writes nothing.
                if (dst.value == src.value && dstStride == srcStride && width > 0)
                    std::memcpy(expected.data(), source.data(), expected.size() - 1);
                else
                    kav::test::referenceConvert(dst, expected.data(), dstStride, src, source.data(),
                                                srcStride, width, height);

                const Feature df{static_cast<RawPixelFormat>(dst.value), dstStride, width, height};
                const Feature sf{static_cast<RawPixelFormat>(src.value), srcStride, width, height};
                ASSERT_TRUE(ImageDataConversion::convert(df, actual.data(), sf, source.data()));
                // The vectors are compared whole first; the bytes are walked only after a
                // mismatch, to report the first one that differs.
                if (actual != expected) {
                    for (std::size_t i = 0; i < actual.size(); ++i) {
                        // The casts to int make a failure print numbers and not characters.
                        ASSERT_EQ(int(actual[i]), int(expected[i]))
                            << src.name << " -> " << dst.name << " byte " << i << " width " << width
                            << " strides " << srcStride << "/" << dstStride;
                    }
                }
            }
        }
    }
}

// Converts a single pixel and returns its samples. Callers name D, S and ND, while NS follows from
// the array passed in. ND and NS double as the strides, so each has to match the channel count of
// its format. The check is an EXPECT because an ASSERT cannot be used in a function that returns a
// value.
template <typename D, typename S, std::size_t ND, std::size_t NS>
std::array<D, ND> convertOne(RawPixelFormat dstFormat, RawPixelFormat srcFormat,
                             const std::array<S, NS>& pixel) {
    std::array<D, ND> out{};
    const Feature df{dstFormat, ND, 1, 1};
    const Feature sf{srcFormat, NS, 1, 1};
    EXPECT_TRUE(ImageDataConversion::convert(df, out.data(), sf, pixel.data()));
    return out;
}

using namespace kav::imaging;

// Uses the library's own conversion, so expectations built with it check which channel goes where
// and not how a half is rounded.
std::uint16_t halfBits(float f) { return kav::math::halfFromFloat(f).bits(); }

TEST(ConversionTest, DocumentedExamples) {
    const std::array<std::uint16_t, 4> halves = {halfBits(0.5f), halfBits(1.0f), halfBits(2.0f),
                                                 0x7E00};
    // 0.5 gives 0.5 * 255 + 0.5 = 128, 1.0 and 2.0 both end at 255 after clamping, and the NaN
    // 0x7E00 becomes 0.
    EXPECT_EQ((convertOne<std::uint8_t, std::uint16_t, 4>(PfRGBA8u, PfRGBA16f, halves)),
              (std::array<std::uint8_t, 4>{128, 255, 255, 0}));
    // Same pixel in 32 bits: 0.5 * 2^32 = 2147483648, where the added 0.5 is lost to float
    // rounding.
    EXPECT_EQ((convertOne<std::uint32_t, std::uint16_t, 4>(PfRGBA32u, PfRGBA16f, halves)),
              (std::array<std::uint32_t, 4>{2147483648u, 4294967295u, 4294967295u, 0}));

    EXPECT_EQ((convertOne<std::uint16_t, float, 1>(PfR16u, PfR32f, std::array<float, 1>{-0.5f}))[0],
              0);
    // 0.999999 * 255 + 0.5 is about 255.4997, which truncates to 255.
    EXPECT_EQ(
        (convertOne<std::uint8_t, float, 1>(PfR8u, PfR32f, std::array<float, 1>{0.999999f}))[0],
        255);
    // 1.0, infinity and 2^32 all clamp to 1.0, and the scaled result is then 2^32, one more than
    // the type can hold. The three checks make sure it is stored as the maximum and does not wrap
    // to 0.
    EXPECT_EQ((convertOne<std::uint32_t, float, 1>(PfR32u, PfR32f, std::array<float, 1>{1.0f}))[0],
              4294967295u);
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ((convertOne<std::uint32_t, float, 1>(PfR32u, PfR32f, std::array<float, 1>{inf}))[0],
              4294967295u);
    EXPECT_EQ((convertOne<std::uint32_t, float, 1>(PfR32u, PfR32f,
                                                   std::array<float, 1>{4294967296.0f}))[0],
              4294967295u);

    // The source has no alpha, so the fourth sample is 0x3C00, which is 1.0 as a half.
    EXPECT_EQ((convertOne<std::uint16_t, std::uint8_t, 4>(PfRGBA16f, PfRGB8u,
                                                          std::array<std::uint8_t, 3>{17, 34, 51})),
              (std::array<std::uint16_t, 4>{halfBits(17 / 255.0f), halfBits(34 / 255.0f),
                                            halfBits(51 / 255.0f), 0x3C00}));

    const std::array<std::uint8_t, 4> bytes = {10, 20, 30, 40};
    // Exchanging the first and third samples is its own inverse, so both directions turn {10, 20,
    // 30, 40} into {30, 20, 10, 40}.
    EXPECT_EQ((convertOne<std::uint8_t, std::uint8_t, 4>(PfRGBA8u, PfABGR8u, bytes)),
              (std::array<std::uint8_t, 4>{30, 20, 10, 40}));
    EXPECT_EQ((convertOne<std::uint8_t, std::uint8_t, 4>(PfABGR8u, PfRGBA8u, bytes)),
              (std::array<std::uint8_t, 4>{30, 20, 10, 40}));
    EXPECT_EQ((convertOne<std::uint16_t, std::uint8_t, 4>(PfRGBA16f, PfABGR8u, bytes)),
              (std::array<std::uint16_t, 4>{halfBits(30 / 255.0f), halfBits(20 / 255.0f),
                                            halfBits(10 / 255.0f), halfBits(40 / 255.0f)}));

    EXPECT_EQ((convertOne<float, std::uint16_t, 4>(PfRGBA32f, PfL16f,
                                                   std::array<std::uint16_t, 1>{halfBits(0.25f)})),
              (std::array<float, 4>{0.25f, 0.25f, 0.25f, 1.0f}));
    EXPECT_EQ((convertOne<std::uint16_t, std::uint16_t, 4>(PfRGBA16u, PfR16u,
                                                           std::array<std::uint16_t, 1>{4660})),
              (std::array<std::uint16_t, 4>{4660, 0, 0, 65535}));
    // Between floating-point types nothing is clamped: -1 and 65504 come through as they are.
    EXPECT_EQ((convertOne<float, std::uint16_t, 4>(
                  PfRGBA32f, PfRGB16f,
                  std::array<std::uint16_t, 3>{halfBits(0.25f), halfBits(-1.0f), 0x7BFF})),
              (std::array<float, 4>{0.25f, -1.0f, 65504.0f, 1.0f}));

    EXPECT_EQ((convertOne<float, std::uint32_t, 1>(PfR32f, PfR32u,
                                                   std::array<std::uint32_t, 1>{4294967295u}))[0],
              1.0f);
    EXPECT_EQ((convertOne<std::uint16_t, std::uint32_t, 1>(
                  PfR16f, PfR32u, std::array<std::uint32_t, 1>{4294967295u}))[0],
              0x3C00);
    // 2162721 is 33 * 65537, but the product in double precision falls just short of 33 and
    // truncation gives 32. An exact integer division would give 33 and fail here.
    EXPECT_EQ((convertOne<std::uint16_t, std::uint32_t, 1>(
                  PfR16u, PfR32u, std::array<std::uint32_t, 1>{2162721}))[0],
              32);
    EXPECT_EQ((convertOne<std::uint8_t, std::uint16_t, 1>(PfR8u, PfR16u,
                                                          std::array<std::uint16_t, 1>{257}))[0],
              1);
    EXPECT_EQ((convertOne<std::uint8_t, std::uint16_t, 1>(PfR8u, PfR16u,
                                                          std::array<std::uint16_t, 1>{256}))[0],
              0);

    // Single channels: only L is replicated; RGB into L takes R unweighted.
    EXPECT_EQ((convertOne<std::uint8_t, std::uint8_t, 4>(PfRGBA8u, PfA8u,
                                                         std::array<std::uint8_t, 1>{77})),
              (std::array<std::uint8_t, 4>{77, 0, 0, 255}));
    EXPECT_EQ((convertOne<std::uint8_t, std::uint8_t, 3>(PfRGB8u, PfL8u,
                                                         std::array<std::uint8_t, 1>{77})),
              (std::array<std::uint8_t, 3>{77, 77, 77}));
    EXPECT_EQ((convertOne<std::uint8_t, std::uint8_t, 1>(
                  PfL8u, PfRGB8u, std::array<std::uint8_t, 3>{5, 200, 9}))[0],
              5);
    // The A8u destination takes the first sample, 10, and not the source alpha, 40.
    EXPECT_EQ((convertOne<std::uint8_t, std::uint8_t, 1>(PfA8u, PfRGBA8u, bytes))[0], 10);
}

// The refused calls write nothing and answer false.
TEST(ConversionTest, RefusedCallsWriteNothing) {
    // 64 bytes are more than the 32 that a 4 by 2 RGBA8u image needs, so a call that ran by
    // mistake would stay inside the buffers and show up as changed sentinels.
    std::vector<std::uint8_t> src(64, 1);
    struct Case {
        const char* what;
        Feature dst;
        Feature src;
        bool nullSource;
        const char* assertion;
    };
    // Texts of the conditions expected to fail. They are compared as strings, so rewording a
    // condition in the library means changing it here too.
    const char* kSize = "dst.width == src.width && dst.height == src.height";
    const char* kKnown = "isConvertible(dst.format) && isConvertible(src.format)";
    const char* kStride = "dst.stride >= samplesPerRow(dst) && src.stride >= samplesPerRow(src)";
    // Each row breaks one rule and keeps the rest valid. For a width of 4, RGBA8u needs a stride
    // of 16 and RGB8u one of 12, so 15 and 11 are each one sample short. The rows with equal
    // formats make sure that the direct copy does not bypass the format and stride checks.
    const Case cases[] = {
        {"widths differ", {PfRGBA8u, 16, 4, 2}, {PfRGB8u, 12, 3, 2}, false, kSize},
        {"heights differ", {PfRGBA8u, 16, 4, 2}, {PfRGB8u, 12, 4, 1}, false, kSize},
        {"null source", {PfRGBA8u, 16, 4, 2}, {PfRGB8u, 12, 4, 2}, true, "dstData && srcData"},
        {"unknown destination",
         {static_cast<RawPixelFormat>(0x7C082), 16, 4, 2},
         {PfRGBA8u, 16, 4, 2},
         false,
         kKnown},
        {"unknown source",
         {PfRGBA8u, 16, 4, 2},
         {static_cast<RawPixelFormat>(0x3B281), 12, 4, 2},
         false,
         kKnown},
        {"unknown equal formats",
         {static_cast<RawPixelFormat>(0x12345), 16, 4, 2},
         {static_cast<RawPixelFormat>(0x12345), 16, 4, 2},
         false,
         kKnown},
        {"invalid formats", {PfInvalid, 16, 4, 2}, {PfInvalid, 16, 4, 2}, false, kKnown},
        {"destination stride shorter than a row",
         {PfRGBA8u, 15, 4, 2},
         {PfRGB8u, 12, 4, 2},
         false,
         kStride},
        {"source stride shorter than a row",
         {PfRGBA8u, 16, 4, 2},
         {PfRGB8u, 11, 4, 2},
         false,
         kStride},
        {"equal formats, short source stride",
         {PfRGBA8u, 16, 4, 2},
         {PfRGBA8u, 8, 4, 2},
         false,
         kStride},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to be in place before the call, and ends with the loop body so that each case has
        // its own expectation.
        kav::test::ExpectAssertion expected(c.assertion);
        std::vector<std::uint8_t> dst(64, kSentinel);
        EXPECT_FALSE(ImageDataConversion::convert(c.dst, dst.data(), c.src,
                                                  c.nullSource ? nullptr : src.data()));
        EXPECT_EQ(dst, std::vector<std::uint8_t>(64, kSentinel));
    }
    // A null destination is tested apart from the table, since there is no buffer whose contents
    // could be compared afterwards.
    kav::test::ExpectAssertion expected("dstData && srcData");
    EXPECT_FALSE(ImageDataConversion::convert({PfRGBA8u, 16, 4, 2}, nullptr, {PfRGB8u, 12, 4, 2},
                                              src.data()));
}

// A buffer converted onto itself between formats of the same pixel size: every pixel is
// read completely before it is written.
TEST(ConversionTest, ReorderingInPlaceReadsEachPixelFirst) {
    // Writing sample by sample would fail here: storing 30 over the first 10 loses the value that
    // belongs in third place, giving {30, 20, 30, 40}. The scalar model works that way, so the
    // result is spelled out by hand.
    std::vector<std::uint8_t> pixels = {10, 20, 30, 40, 50, 60, 70, 80};
    ASSERT_TRUE(ImageDataConversion::convert({PfRGBA8u, 8, 2, 1}, pixels.data(),
                                             {PfABGR8u, 8, 2, 1}, pixels.data()));
    EXPECT_EQ(pixels, (std::vector<std::uint8_t>{30, 20, 10, 40, 70, 60, 50, 80}));
}

// Tries zero width, zero height and both. The strides are a valid 16 samples, so the empty size is
// the only special thing about the calls.
TEST(ConversionTest, EmptyRectanglesSucceedWithoutWriting) {
    std::vector<std::uint8_t> src(64, 1);
    for (const auto& [w, hgt] : {std::pair{0u, 3u}, std::pair{3u, 0u}, std::pair{0u, 0u}}) {
        // With RGB8u the formats and strides are equal, which is the block copy case. At width 0
        // and height 3 such a copy would move 16 * 3 = 48 bytes, so the empty size has to be
        // noticed first.
        for (RawPixelFormat dstFormat : {PfRGBA8u, PfRGB8u}) {
            std::vector<std::uint8_t> dst(64, kSentinel);
            EXPECT_TRUE(ImageDataConversion::convert({dstFormat, 16, w, hgt}, dst.data(),
                                                     {PfRGB8u, 16, w, hgt}, src.data()));
            EXPECT_EQ(dst, std::vector<std::uint8_t>(64, kSentinel));
        }
    }
}

TEST(ConversionTest, EqualFormatsWithEqualStridesCopyThePadding) {
    std::vector<std::uint16_t> src = {1, 2, 3, 900, 4, 5, 6, 901};  // RGB16u, stride 4
    std::vector<std::uint16_t> dst(8, 0);
    ASSERT_TRUE(ImageDataConversion::convert({PfRGB16u, 4, 1, 2}, dst.data(), {PfRGB16u, 4, 1, 2},
                                             src.data()));
    // Includes 900 and 901, which lie outside the one-pixel rows: the two rows are copied as a
    // single block of 8 samples.
    EXPECT_EQ(dst, src);
}

TEST(ConversionTest, EqualFormatsWithDifferentStridesCopyEachRow) {
    // Source rows of 5 samples, destination rows of 3: a block copy would overrun.
    std::vector<std::uint8_t> src = {1, 2, 3, 90, 91, 4, 5, 6, 92, 93};
    // Exactly two rows of 3 bytes, with no room for the source padding 90 to 93.
    std::vector<std::uint8_t> dst(6, 0);
    ASSERT_TRUE(ImageDataConversion::convert({PfRGB8u, 3, 1, 2}, dst.data(), {PfRGB8u, 5, 1, 2},
                                             src.data()));
    EXPECT_EQ(dst, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));

    // The other direction, from tight rows to padded ones: the two extra bytes of each destination
    // row must keep their sentinels.
    std::vector<std::uint8_t> wide(10, kSentinel);
    ASSERT_TRUE(ImageDataConversion::convert({PfRGB8u, 5, 1, 2}, wide.data(), {PfRGB8u, 3, 1, 2},
                                             dst.data()));
    EXPECT_EQ(wide, (std::vector<std::uint8_t>{1, 2, 3, kSentinel, kSentinel, 4, 5, 6, kSentinel,
                                               kSentinel}));
}

}  // namespace
