/*
 * Holds the pixel format functions against a reference table kept for the tests: names, pixel
 * sizes and the answer to whether one format converts to another without loss. Fixed cases pin
 * down that answer for chosen pairs. The last test then converts real samples there and back for
 * each pair the answer calls lossless, so the promise is checked against what ImageDataConversion
 * really does.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ConversionReference.h"
#include "imaging/ImageDataConversion.h"
#include "imaging/PixelFormat.h"
#include "support/AssertionCapture.h"

namespace {

using namespace kav::imaging;

std::string name(RawPixelFormat f) { return std::string(pixelFormatString(f).c_str()); }

TEST(PixelFormatTest, NamesAndSizesOfEveryFormat) {
    const auto& formats = kav::test::referenceFormats();
    // The two tables are compared index by index, so their order must agree too. A size mismatch
    // stops the test before the loop reads past the shorter one.
    ASSERT_EQ(formats.size(), std::size(kConvertibleFormats));
    for (std::size_t i = 0; i < formats.size(); ++i) {
        const auto format = static_cast<RawPixelFormat>(formats[i].value);
        SCOPED_TRACE(formats[i].name);
        EXPECT_EQ(kConvertibleFormats[i], format);
        EXPECT_EQ(name(format), formats[i].name);
        EXPECT_EQ(getBytesPerPixel(format), formats[i].bytesPerPixel);
    }
}

TEST(PixelFormatTest, NamesOfOtherValues) {
    struct Case {
        std::uint32_t value;
        const char* name;
        std::int32_t bytes;
    };
    // Values outside the table still get a name and a size. A question mark takes the place of a
    // kind that has no letter, and the size does not depend on the kind: kind 3 gives "ABGR8?" but
    // still 4 bytes.
    const Case cases[] = {
        {0, "0?", 0},
        {0x17C081, "ABGR8u", 4},
        {0x17C083, "ABGR8?", 4},  // kind 3
        {0x7C100, "RGBA16?", 8},  // kind 0
        // Every channel bit, but a channel count of 0: the size reads only the count.
        {0x1F8101, "LABGR16u", 0},
        {0xF8101, "RGBAL16u", 0},
        {0x3B201 | 0x100000, "BGR32u", 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(name(static_cast<RawPixelFormat>(c.value)), c.name);
        EXPECT_EQ(getBytesPerPixel(static_cast<RawPixelFormat>(c.value)), c.bytes);
    }
}

TEST(PixelFormatTest, LosslessConversionAnswers) {
    struct Case {
        RawPixelFormat source, dest;
        bool lossless;
    };
    const Case cases[] = {
        {PfRGBA8u, PfRGB8u, false},  // a channel would be dropped
        {PfRGB16u, PfRGB8u, false},  // fewer bits
        {PfRGB8u, PfRGBA16u, true},
        {PfR8u, PfL8u, true},
        {PfRGBA8u, PfABGR8u, true},
        {PfR8u, PfRGB8u, true},
        {PfRGBA16f, PfRGBA32f, true},
        {PfRGBA32f, PfRGBA16f, false},
        {PfRGB8u, PfRGB16f, true},  // 8-bit values survive halves
        {PfRGB8u, PfRGB32f, true},
        {PfRGB16u, PfRGB32f, true},
        {PfRGB16u, PfRGB16f, false},  // halves cannot hold 65536 steps
        {PfRGB32u, PfRGB32f, false},
        {PfRGBA16f, PfRGBA16u, false},  // negative values, NaN and values above 1
        {PfR32f, PfR32u, false},
        {PfR16u, PfR32u, false},  // the way back loses one step for some values
        {PfR8u, PfR32u, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(losslessConversionPossible(c.source, c.dest), c.lossless)
            << name(c.source) << " -> " << name(c.dest);
    }
}

TEST(PixelFormatTest, LosslessQuestionWithInvalidFormatIsReported) {
    // One expectation covers both calls, so the count of 2 shows that each argument is checked by
    // itself.
    kav::test::ExpectAssertion expected("source != PfInvalid && dest != PfInvalid");
    EXPECT_FALSE(losslessConversionPossible(PfInvalid, PfRGB8u));
    EXPECT_FALSE(losslessConversionPossible(PfRGB8u, PfInvalid));
    EXPECT_EQ(expected.count(), 2);
}

// Every pair declared lossless must give back every source value after a conversion
// there and back. 8- and 16-bit samples are checked over every value; 32-bit samples
// over their edge values and a large random sample.
TEST(PixelFormatTest, LosslessPairsRoundTripEveryValue) {
    using kav::test::SampleType;
    const auto& formats = kav::test::referenceFormats();
    // A fixed seed, so a failing sample comes back on the next run.
    std::mt19937 random(99);
    for (const auto& src : formats) {
        std::vector<std::uint32_t> values;
        const int sampleBytes = kav::test::bytesPerSample(src.sample);
        if (sampleBytes <= 2) {
            // For 16-bit samples this gives 65536 values. 32-bit samples must not come here, since
            // shifting 1u by 32 is undefined.
            for (std::uint32_t v = 0; v < (1u << (8 * sampleBytes)); ++v) values.push_back(v);
        } else {
            // Read as floats, these bit patterns include both infinities, a NaN, negative zero and
            // 1.0.
            values = {0u,          1u,          0x7F800000u, 0xFF800000u, 0x7FC00000u,
                      0x80000000u, 0xFFFFFFFFu, 0x3F800000u, 2162721u,    65537u};
            for (int i = 0; i < 200000; ++i) values.push_back(random());
        }
        std::vector<std::uint8_t> original(values.size() * src.channels * sampleBytes);
        // Each value fills all channels of its pixel: with three channels, samples 0 to 2 take
        // values[0] and 3 to 5 take values[1]. The first bytes of the 32-bit value are its low
        // part on a little-endian machine.
        for (std::size_t i = 0; i < values.size() * src.channels; ++i)
            std::memcpy(original.data() + i * sampleBytes, &values[i / src.channels], sampleBytes);

        for (const auto& dst : formats) {
            const auto s = static_cast<RawPixelFormat>(src.value);
            const auto d = static_cast<RawPixelFormat>(dst.value);
            if (!losslessConversionPossible(s, d)) continue;
            // All pixels form one row, and the stride counts samples, not bytes.
            const std::uint64_t width = values.size();
            std::vector<std::uint8_t> there(width * dst.channels *
                                            kav::test::bytesPerSample(dst.sample));
            std::vector<std::uint8_t> back(original.size());
            ASSERT_TRUE(
                ImageDataConversion::convert({d, width * dst.channels, width, 1}, there.data(),
                                             {s, width * src.channels, width, 1}, original.data()));
            ASSERT_TRUE(
                ImageDataConversion::convert({s, width * src.channels, width, 1}, back.data(),
                                             {d, width * dst.channels, width, 1}, there.data()));
            // Bytes are compared rather than numbers, because a NaN never equals itself as a float
            // while -0.0 equals 0.0.
            ASSERT_TRUE(back == original) << src.name << " -> " << dst.name << " loses values";
        }
    }
}

}  // namespace
