// Premultiplied alpha made straight: each format's rounding and clamping, the
// pixels left alone, a partial pixel at the end and a format without alpha.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "LogLines.h"
#include "imaging/Half.h"
#include "imgio/premultiplied_alpha.h"
#include "support/AssertionCapture.h"

namespace kav::imgio::detail {
namespace {

using kav::imaging::RawPixelFormat;

// Takes the samples by value, converts that copy in place and returns it, so a caller can pass a
// braced list and compare the result in one expression. The conversion is told a length in bytes,
// not samples: four 16-bit samples are passed as 8. T must have the width of one sample of the
// format, or pixels would be cut at the wrong places.
template <typename T>
std::vector<T> straightened(std::vector<T> samples, RawPixelFormat format) {
    PremultipliedAlphaToStraightAlpha(reinterpret_cast<unsigned char*>(samples.data()),
                                      static_cast<std::int64_t>(samples.size() * sizeof(T)),
                                      format);
    return samples;
}

// One pixel row before and after the conversion. The values are plain numbers in the range of the
// format, so a single table serves 8, 16 and 32 bits.
struct UnsignedCase {
    const char* what;
    RawPixelFormat format;
    std::vector<std::uint32_t> in;
    std::vector<std::uint32_t> out;
};

// The samples are held as 32-bit values and narrowed to the format's type.
template <typename T>
std::vector<std::uint32_t> run(const UnsignedCase& c) {
    // The range constructor converts each value to T, so a table entry must fit T or its high bits
    // are lost before the test begins.
    std::vector<T> samples(c.in.begin(), c.in.end());
    const auto out = straightened(samples, c.format);
    // Widened back to 32 bits, so that the result can be compared with the table whatever T was.
    return {out.begin(), out.end()};
}

TEST(PremultipliedAlpha, UnsignedSamplesAreDividedRoundedAndClamped) {
    constexpr std::uint32_t max32 = std::numeric_limits<std::uint32_t>::max();
    // A colour becomes colour * max / alpha, rounded to nearest. With 8 bits, 100 * 255 / 128 =
    // 199.2 gives 199 and 50 * 255 / 128 = 99.6 gives 100, while 200 over 100 would be 510 and
    // stops at 255. With 16 bits, 16384 * 65535 / 32768 = 32767.5 goes up to 32768. The 32-bit
    // rows have products beyond 32 bits, which a narrow multiplication would wrap.
    const UnsignedCase cases[] = {
        {"rounded to nearest", kav::imaging::PfRGBA8u, {100, 50, 0, 128}, {199, 100, 0, 128}},
        {"opaque untouched", kav::imaging::PfRGBA8u, {10, 20, 30, 255}, {10, 20, 30, 255}},
        {"transparent untouched", kav::imaging::PfRGBA8u, {10, 20, 30, 0}, {10, 20, 30, 0}},
        {"colour above alpha clamps", kav::imaging::PfRGBA8u, {200, 0, 0, 100}, {255, 0, 0, 100}},
        {"two pixels",
         kav::imaging::PfRGBA8u,
         {1, 2, 3, 4, 64, 64, 64, 64},
         {64, 128, 191, 4, 255, 255, 255, 64}},
        {"16 bit", kav::imaging::PfRGBA16u, {16384, 0, 0, 32768}, {32768, 0, 0, 32768}},
        {"16 bit opaque", kav::imaging::PfRGBA16u, {1, 2, 3, 65535}, {1, 2, 3, 65535}},
        {"32 bit saturates", kav::imaging::PfRGBA32u, {1, 0, 0, 1}, {max32, 0, 0, 1}},
        {"32 bit near full",
         kav::imaging::PfRGBA32u,
         {max32 - 1, 0, 0, max32 - 1},
         {max32, 0, 0, max32 - 1}},
        {"32 bit half",
         kav::imaging::PfRGBA32u,
         {1u << 30, 0, 0, 1u << 31},
         {1u << 31, 0, 0, 1u << 31}},
    };
    for (const UnsignedCase& c : cases) {
        std::vector<std::uint32_t> out;
        // The sample type has to follow the format. Whatever is not listed runs as 32-bit
        // integers, so a row with another sample width needs its own case here.
        switch (c.format) {
            case kav::imaging::PfRGBA8u:
                out = run<std::uint8_t>(c);
                break;
            case kav::imaging::PfRGBA16u:
                out = run<std::uint16_t>(c);
                break;
            default:
                out = run<std::uint32_t>(c);
                break;
        }
        EXPECT_EQ(out, c.out) << c.what;
    }
}

TEST(PremultipliedAlpha, FloatSamplesAreDividedAndLimitedToOne) {
    EXPECT_EQ(straightened<float>({0.25f, 0.5f, 0.0f, 0.5f}, kav::imaging::PfRGBA32f),
              (std::vector<float>{0.5f, 1.0f, 0.0f, 0.5f}));
    // 0.75 / 0.5 = 1.5 is limited to 1, and -0.1 / 0.5 is raised to 0.
    EXPECT_EQ(straightened<float>({0.75f, -0.1f, 0.2f, 0.5f}, kav::imaging::PfRGBA32f),
              (std::vector<float>{1.0f, 0.0f, 0.4f, 0.5f}));
    // With alpha 1 the pixel is skipped altogether, limit included: the colour 2.0 stays above
    // one.
    EXPECT_EQ(straightened<float>({0.25f, 0.5f, 2.0f, 1.0f}, kav::imaging::PfRGBA32f),
              (std::vector<float>{0.25f, 0.5f, 2.0f, 1.0f}));

    using kav::math::halfFromFloat;
    const auto halves = [](std::initializer_list<float> values) {
        std::vector<kav::math::Half> out;
        for (float v : values) out.push_back(halfFromFloat(v));
        return out;
    };
    EXPECT_EQ(straightened(halves({0.25f, 0.5f, 0.0f, 0.5f}), kav::imaging::PfRGBA16f),
              halves({0.5f, 1.0f, 0.0f, 0.5f}));
    // A subnormal colour over a small alpha widens exactly before the division.
    const float tiny = kav::math::halfToFloat32(kav::math::Half::fromBits(0x0001));
    // The smallest subnormal half is 2^-24 and the alpha is 2^-10, so the quotient 2^-14 is again
    // exactly a half and the comparison can be exact.
    EXPECT_EQ(straightened(halves({tiny, 0.0f, 0.0f, 0.0009765625f}), kav::imaging::PfRGBA16f),
              halves({tiny / 0.0009765625f, 0.0f, 0.0f, 0.0009765625f}));
    EXPECT_EQ(UnPremultiply(halfFromFloat(0.75f), halfFromFloat(0.5f)), halfFromFloat(1.0f));
}

TEST(PremultipliedAlpha, APartialPixelAtTheEndIsLeftAlone) {
    // Seven bytes are one whole RGBA pixel and three bytes of a second. Those three repeat the
    // first pixel's colours, so dividing them by mistake would show as 199 and 100.
    std::vector<std::uint8_t> samples = {100, 50, 0, 128, 100, 50, 0};
    PremultipliedAlphaToStraightAlpha(samples.data(), static_cast<std::int64_t>(samples.size()),
                                      kav::imaging::PfRGBA8u);
    EXPECT_EQ(samples, (std::vector<std::uint8_t>{199, 100, 0, 128, 100, 50, 0}));
}

TEST(PremultipliedAlpha, AFormatWithoutAlphaIsLeftUnchangedAndReported) {
    RecordingWriter log;
    kav::test::ExpectAssertion assertion("imgio/premultiplied_alpha");
    // Read as RGBA, the first four bytes would turn into 199, 100, 0, 128, so unchanged bytes show
    // that no alpha was assumed.
    std::vector<std::uint8_t> samples = {100, 50, 0, 128, 100, 50};
    PremultipliedAlphaToStraightAlpha(samples.data(), static_cast<std::int64_t>(samples.size()),
                                      kav::imaging::PfRGB8u);
    EXPECT_EQ(samples, (std::vector<std::uint8_t>{100, 50, 0, 128, 100, 50}));
    EXPECT_GE(kav::test::loggedAt(log, "Premultiplied alpha unsupported format.",
                                  static_cast<int>(kav::debug::LogLevel::Debug)),
              0);
}

}  // namespace
}  // namespace kav::imgio::detail
