/*
 * Pins down the exact numbers produced when pixels are converted from and to half floats.
 * PixelSwizzleConvert is tested on single pixels, with its indices choosing a source sample for
 * each destination channel. BufferConvertPixelFormatWithRevert is tested on rows with strides
 * through toWorking(), which returns raw half bits so that results compare exactly.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "imaging/WorkingFormatConvert.h"

namespace {

using namespace kav::imaging;
using kav::math::Half;

// Stands for a channel without a source sample; the tests expect full value there, 1.0 or 255.
constexpr std::uint32_t kNone = kSwizzleMax;

Half h(float f) { return kav::math::halfFromFloat(f); }
std::uint16_t bits(float f) { return h(f).bits(); }

TEST(PixelSwizzleConvertTest, HalvesIntoBytesClampAndRound) {
    const std::array<Half, 4> src = {h(0.5f), h(1.0f), h(2.0f), Half::fromBits(0x7E00)};
    std::array<std::uint8_t, 4> dst{};
    PixelSwizzleConvert<std::uint8_t, Half, 4, 0, 1, 2, 3>()(dst.data(), src.data());
    // 0.5 * 255 = 127.5 rounds up to 128, 2.0 is clamped to 255, and the NaN 0x7E00 becomes 0.
    EXPECT_EQ(dst, (std::array<std::uint8_t, 4>{128, 255, 255, 0}));
}

TEST(PixelSwizzleConvertTest, FloatDestinationIsNotClamped) {
    const std::array<Half, 3> src = {h(0.25f), h(-1.0f), Half::fromBits(0x7BFF)};
    std::array<float, 4> dst{};
    PixelSwizzleConvert<float, Half, 4, 0, 1, 2, kNone>()(dst.data(), src.data());
    EXPECT_EQ(dst, (std::array<float, 4>{0.25f, -1.0f, 65504.0f, 1.0f}));
}

TEST(PixelSwizzleConvertTest, Unsigned32Members) {
    const std::array<Half, 4> src = {h(1.0f), h(0.5f), h(3.0f), h(-0.25f)};
    std::array<std::uint32_t, 4> dst{};
    PixelSwizzleConvert<std::uint32_t, Half, 4, 0, 1, 2, 3>()(dst.data(), src.data());
    // Full value must be exact, although a float cannot hold 4294967295. Half of it, 2147483647.5,
    // rounds up; 3.0 and -0.25 are clamped to the ends of the range.
    EXPECT_EQ(dst, (std::array<std::uint32_t, 4>{4294967295u, 2147483648u, 4294967295u, 0u}));
}

TEST(PixelSwizzleConvertTest, ThreeChannelMemberReadsOnlyThreeSamples) {
    // i3 = 3 is ignored for N = 3: the fourth source sample is never read.
    const std::array<Half, 3> src = {h(0.0f), h(1.0f), h(0.5f)};
    std::array<std::uint16_t, 3> dst{};
    PixelSwizzleConvert<std::uint16_t, Half, 3, 0, 1, 2, 3>()(dst.data(), src.data());
    EXPECT_EQ(dst, (std::array<std::uint16_t, 3>{0, 65535, 32768}));
}

TEST(PixelSwizzleConvertTest, ReversedAndReplicatedMembers) {
    const std::array<Half, 4> rgba = {h(0.0f), h(0.5f), h(1.0f), h(0.25f)};
    std::array<std::uint8_t, 4> abgr{};
    // Destination channel 0 reads sample 2 and channel 2 reads sample 0. Alpha is 0.25 * 255 =
    // 63.75, rounded to 64.
    PixelSwizzleConvert<std::uint8_t, Half, 4, 2, 1, 0, 3>()(abgr.data(), rgba.data());
    EXPECT_EQ(abgr, (std::array<std::uint8_t, 4>{255, 128, 0, 64}));

    const std::array<Half, 1> luminance = {h(0.5f)};
    std::array<std::uint8_t, 4> grey{};
    PixelSwizzleConvert<std::uint8_t, Half, 4, 0, 0, 0, kNone>()(grey.data(), luminance.data());
    EXPECT_EQ(grey, (std::array<std::uint8_t, 4>{128, 128, 128, 255}));
}

// Strides count samples, not bytes or pixels, and the result includes the padding of each row.
template <RawPixelFormat Src, bool Reverse, bool Luminance, typename S>
std::vector<std::uint16_t> toWorking(const std::vector<S>& src, std::size_t srcStride,
                                     std::size_t width, std::size_t height, std::size_t dstStride) {
    // The filler marks halves the conversion leaves alone; a test can then see writes past the
    // row's width.
    std::vector<Half> dst(dstStride * height, Half::fromBits(0xABCD));
    BufferConvertPixelFormatWithRevert<PfRGBA16f, Src, Reverse, Luminance>()(
        dst.data(), dstStride, src.data(), srcStride, width, height);
    std::vector<std::uint16_t> out;
    for (Half v : dst) out.push_back(v.bits());
    return out;
}

TEST(BufferConvertTest, DocumentedExamples) {
    // The inner parentheses keep the macro from splitting its arguments at the template commas.
    EXPECT_EQ(
        (toWorking<PfABGR8u, true, false>(std::vector<std::uint8_t>{10, 20, 30, 40}, 4, 1, 1, 4)),
        (std::vector<std::uint16_t>{bits(30 / 255.0f), bits(20 / 255.0f), bits(10 / 255.0f),
                                    bits(40 / 255.0f)}));
    EXPECT_EQ((toWorking<PfA8u, false, false>(std::vector<std::uint8_t>{255}, 1, 1, 1, 4)),
              (std::vector<std::uint16_t>{0x3C00, 0x0000, 0x0000, 0x3C00}));
    EXPECT_EQ((toWorking<PfL16u, false, true>(std::vector<std::uint16_t>{65535}, 1, 1, 1, 4)),
              (std::vector<std::uint16_t>{0x3C00, 0x3C00, 0x3C00, 0x3C00}));
    // 70000 exceeds 65504, the largest finite half, and becomes infinity, 0x7C00. The negative
    // value is kept, and the missing alpha becomes 1.0, 0x3C00.
    EXPECT_EQ(
        (toWorking<PfRGB32f, false, false>(std::vector<float>{0.5f, -2.0f, 70000.0f}, 3, 1, 1, 4)),
        (std::vector<std::uint16_t>{0x3800, 0xC000, 0x7C00, 0x3C00}));
    EXPECT_EQ(
        (toWorking<PfR32u, false, false>(std::vector<std::uint32_t>{4294967295u}, 1, 1, 1, 4)),
        (std::vector<std::uint16_t>{0x3C00, 0x0000, 0x0000, 0x3C00}));
}

TEST(BufferConvertTest, OnlyTheFirstWidthPixelsOfEachRowAreWritten) {
    // Two rows of one RGB8u pixel each in strides of 5 samples; destination stride 6 halves.
    const std::vector<std::uint8_t> src = {255, 0, 0, 9, 9, 0, 255, 0, 9, 9};
    // The second pixel is read from sample 5 and written from half 6. The 9s are source padding
    // and must not appear in the output.
    const auto out = toWorking<PfRGB8u, false, false>(src, 5, 1, 2, 6);
    EXPECT_EQ(out, (std::vector<std::uint16_t>{0x3C00, 0, 0, 0x3C00, 0xABCD, 0xABCD, 0, 0x3C00, 0,
                                               0x3C00, 0xABCD, 0xABCD}));
}

}  // namespace
