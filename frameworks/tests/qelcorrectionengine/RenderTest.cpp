/*
 * Checks the sizes and pixels that targets render from generated images against values worked out
 * from patternSample, so no reference pictures are needed. The tests share one path:
 * makeSampleImage builds the source, an Agent is created on it, addTarget adds a target, and the
 * target is asked for sizes or writes into a buffer the test allocated beforehand. The image is
 * declared ahead of the agent, which gets a raw pointer to it, so the image is destroyed after the
 * agent. Turned renders are checked through turnedSource and scaled ones through boxDown, which
 * both compute the expected result without the engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "EngineTestSupport.h"
#include "qelcorrectionengine/Agent.h"
#include "qelcorrectionengine/Filter.h"
#include "qelcorrectionengine/Target.h"
#include "qelframework/Color.h"
#include "qelframework/ColorSpace.h"

namespace {

using namespace enginetest;

struct Pixel {
    uint32_t c[3];
};

// The source sample that lands at output (ox, oy) after turning a w x h input by `rotation`.
uint32_t turnedSource(int rotation, int w, int h, int ox, int oy, int c, bool sixteenBit) {
    // Each case maps backwards, from an output position to the source position it shows. Rotation
    // 1 is a clockwise quarter turn: a 40 x 70 input gives a 70 x 40 output whose corner (0, 0)
    // shows source (0, 69), the bottom left, and whose corner (69, 0) shows source (0, 0).
    switch (rotation) {
        case 1:
            return patternSample(oy, h - 1 - ox, c, sixteenBit);
        case 2:
            return patternSample(w - 1 - ox, h - 1 - oy, c, sixteenBit);
        case 3:
            // The opposite quarter turn: for the same 40 x 70 input, output (0, 0) shows source
            // (39, 0), the top-right corner.
            return patternSample(w - 1 - oy, ox, c, sixteenBit);
        default:
            return patternSample(ox, oy, c, sixteenBit);
    }
}

class RenderTest : public ::testing::Test {
protected:
    // Returns a raw pointer that no test deletes. With params left out the dictionary is empty, so
    // the target is given no rotation.
    Qel::Target* addTarget(Qel::Agent& agent, Qel::CorrectionMode mode,
                           const Qel::Dictionary& params = {}) {
        return agent.AddTarget(mode, params, Qel::Filter::IdentityFilter());
    }
    // As a fixture member it is constructed before the test body and destroyed after the body's
    // locals, so agents and images never outlive it.
    RunningEngine engine;
};

TEST_F(RenderTest, EmptyTreeRendersTheSourceBitExactly) {
    struct Case {
        bool sixteenBit;
        Qel::CorrectionMode mode;
    };
    // Both sample depths are crossed with both modes, since an exact copy is expected whichever
    // combination renders it.
    for (const Case& k :
         {Case{false, Qel::kCorrectionModeFullSize}, Case{true, Qel::kCorrectionModeFullSize},
          Case{false, Qel::kCorrectionModePreview}, Case{true, Qel::kCorrectionModePreview}}) {
        ImagePtr image =
            makeSampleImage(67, 45, k.sixteenBit);  // odd sizes cut bands and blocks unevenly
        Qel::Agent agent(image.get());
        Qel::Target* target = addTarget(agent, k.mode);
        ASSERT_NE(target, nullptr);
        auto out = makeBuffer(67, 45, k.sixteenBit);
        ASSERT_TRUE(target->ComputeOutputImage(*out, nullptr));
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 67; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(sampleAt(*out, x, y, c), patternSample(x, y, c, k.sixteenBit))
                        << "16-bit " << k.sixteenBit << " mode " << k.mode << " at " << x << ","
                        << y;
    }
}

TEST_F(RenderTest, EightBitSourceRendersIntoSixteenBitsExactly) {
    ImagePtr image = makeSampleImage(9, 7, false);
    Qel::Agent agent(image.get());
    Qel::Target* target = addTarget(agent, Qel::kCorrectionModeFullSize);
    auto out = makeBuffer(9, 7, true);
    ASSERT_TRUE(target->ComputeOutputImage(*out, nullptr));
    // The factor 257 widens 8 bits to 16 without a remainder: 255 * 257 = 65535, so black stays 0
    // and full white stays full white. Every product is an integer, which is why the comparison
    // can be exact.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(sampleAt(*out, x, y, 2), patternSample(x, y, 2, false) * 257);
}

TEST_F(RenderTest, RotationsMovePixelsExactly) {
    const int w = 40, h = 70;  // taller than one band, so several bands write turned columns
    ImagePtr image = makeSampleImage(w, h, false);
    Qel::Agent agent(image.get());
    for (int rotation = 1; rotation < 4; ++rotation) {
        // Each turn adds another target to the same agent, so the rotation has to belong to the
        // target and not to the agent or the image.
        Qel::Target* target = addTarget(agent, Qel::kCorrectionModePreview,
                                        {{"OutputRotation", Qel::Value(rotation)}});
        Qel::Size size;
        ASSERT_TRUE(target->ComputeOutputSize(size));
        // Only quarter turns swap the sides: rotations 1 and 3 give 70 x 40, rotation 2 keeps 40 x
        // 70.
        const int ow = rotation == 2 ? w : h, oh = rotation == 2 ? h : w;
        ASSERT_EQ(size, (Qel::Size{ow, oh}));
        auto out = makeBuffer(ow, oh);
        ASSERT_TRUE(target->ComputeOutputImage(*out, nullptr));
        for (int y = 0; y < oh; ++y)
            for (int x = 0; x < ow; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(sampleAt(*out, x, y, c), turnedSource(rotation, w, h, x, y, c, false))
                        << "rotation " << rotation << " at " << x << "," << y;
    }
}

TEST_F(RenderTest, EveryComputeCallRefusesABufferOfTheWrongSize) {
    ImagePtr image = makeSampleImage(50, 30, false);
    Qel::Agent agent(image.get());
    Qel::Target* target = addTarget(agent, Qel::kCorrectionModePreview);
    const Qel::Rect area{10, 4, 20, 10};
    using Call = std::function<bool(Qel::PixelData&)>;
    struct Case {
        const char* name;
        Call call;
        int rightW, rightH;
    };
    // Each case pairs a call with the only buffer size it may accept. Scale 1 halves both sides,
    // so the 50 x 30 image needs 25 x 15, and the 20 x 10 area needs 10 x 5 although the area
    // itself is still passed in full-size pixels.
    const Case cases[] = {
        {"ComputeOutputImage",
         [&](Qel::PixelData& p) { return target->ComputeOutputImage(p, nullptr); }, 50, 30},
        {"ComputeScaledOutputImage",
         [&](Qel::PixelData& p) { return target->ComputeScaledOutputImage(1, p, nullptr); }, 25,
         15},
        {"ComputeOutputSubImage",
         [&](Qel::PixelData& p) { return target->ComputeOutputSubImage(area, p, nullptr); }, 20,
         10},
        {"ComputeScaledOutputSubImage",
         [&](Qel::PixelData& p) {
             return target->ComputeScaledOutputSubImage(1, area, p, nullptr);
         },
         10, 5},
    };
    for (const Case& k : cases) {
        EXPECT_TRUE(k.call(*makeBuffer(k.rightW, k.rightH))) << k.name;
        // A buffer with room to spare is refused as well: the size must match exactly, not merely
        // be large enough.
        EXPECT_FALSE(k.call(*makeBuffer(k.rightW + 1, k.rightH))) << k.name;
        EXPECT_FALSE(k.call(*makeBuffer(k.rightW, k.rightH - 1))) << k.name;
        // Swapping the sides keeps the number of pixels, so a check of the total amount of memory
        // alone would let this buffer through.
        EXPECT_FALSE(k.call(*makeBuffer(k.rightH, k.rightW))) << k.name << " (sides swapped)";
        Qel::PixelData empty(0, 0, -1, -1, "");
        EXPECT_FALSE(k.call(empty)) << k.name;
        // Width and height are right here, so comparing sizes is not enough to refuse it; the
        // layout has to be looked at too.
        Qel::PixelData wrongLayout(Qel::kSample8, 0, k.rightW, k.rightH, "");
        EXPECT_FALSE(k.call(wrongLayout)) << k.name;
    }
}

// Repeated 2 x 2 averaging in exact arithmetic; blocks cut by an edge average what they have.
std::vector<double> boxDown(const std::vector<double>& src, int w, int h, int& ow, int& oh) {
    // Sides round up so that a last odd column or row keeps a pixel of its own: 83 x 61 becomes 42
    // x 31, then 21 x 16, 11 x 8 and 6 x 4.
    ow = (w + 1) / 2;
    oh = (h + 1) / 2;
    std::vector<double> dst(static_cast<std::size_t>(ow) * oh * 3);
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x)
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                // Counts the samples that exist in the block. It is at least 1, because 2 * x < w
                // and 2 * y < h hold for every output pixel, so the division below never meets
                // zero. For 83 x 61, output pixel (41, 30) covers only source pixel (82, 60) and
                // copies it.
                int n = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        if (2 * x + dx < w && 2 * y + dy < h) {
                            sum += src[(static_cast<std::size_t>(2 * y + dy) * w + 2 * x + dx) * 3 +
                                       c];
                            ++n;
                        }
                dst[(static_cast<std::size_t>(y) * ow + x) * 3 + c] = sum / n;
            }
    return dst;
}

TEST_F(RenderTest, AScaledRenderIsTheBoxDownsampledFullRender) {
    for (bool sixteenBit : {false, true}) {
        const int w = 83, h = 61;
        ImagePtr image = makeSampleImage(w, h, sixteenBit);
        Qel::Agent agent(image.get());
        Qel::Target* target = addTarget(agent, Qel::kCorrectionModeFullSize);
        auto full = makeBuffer(w, h, sixteenBit);
        ASSERT_TRUE(target->ComputeOutputImage(*full, nullptr));
        // Kept as doubles through all the levels, so that no rounding builds up and the rendered
        // value is compared with an unrounded average.
        std::vector<double> level(static_cast<std::size_t>(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    level[(static_cast<std::size_t>(y) * w + x) * 3 + c] = sampleAt(*full, x, y, c);
        int lw = w, lh = h;
        for (unsigned scale = 1; scale <= 4; ++scale) {
            int nw = 0, nh = 0;
            // Each level is averaged from the one before, not from the full render, and at the
            // edges that differs. From width 83, column 20 of level 2 averages level 1 columns 40
            // (source 80 and 81) and 41 (source 82 alone), so source column 82 weighs one half and
            // the other two a quarter each, where a plain mean would give each a third.
            level = boxDown(level, lw, lh, nw, nh);
            lw = nw;
            lh = nh;
            Qel::Size size;
            ASSERT_TRUE(target->ComputeScaledOutputSize(scale, size));
            ASSERT_EQ(size, (Qel::Size{lw, lh}));
            auto out = makeBuffer(lw, lh, sixteenBit);
            ASSERT_TRUE(target->ComputeScaledOutputImage(scale, *out, nullptr));
            for (int y = 0; y < lh; ++y)
                for (int x = 0; x < lw; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const double exact = level[(static_cast<std::size_t>(y) * lw + x) * 3 + c];
                        const double got = sampleAt(*out, x, y, c);
                        // The render rounds the exact average; an average sitting on a half may go
                        // either way.
                        ASSERT_LE(std::abs(got - exact), 0.5 + 1e-3)
                            << "16-bit " << sixteenBit << " scale " << scale << " at " << x << ","
                            << y;
                    }
        }
    }
}

TEST_F(RenderTest, SubImagesEqualTheSameWindowOfTheWholeRender) {
    const int w = 90, h = 64;
    ImagePtr image = makeSampleImage(w, h, false);
    Qel::Agent agent(image.get());
    // The corner is odd in both directions, so it falls inside a 2 x 2 block and not on its
    // border. The area ends at (50, 50), which fits the 90 x 64 output as well as the turned 64 x
    // 90 one.
    const Qel::Rect area{13, 21, 37, 29};  // in full-size output pixels
    for (int rotation = 0; rotation < 4; ++rotation) {
        Qel::Target* target = addTarget(agent, Qel::kCorrectionModePreview,
                                        {{"OutputRotation", Qel::Value(rotation)}});
        for (unsigned scale : {0u, 1u, 2u}) {
            Qel::Size size;
            ASSERT_TRUE(target->ComputeScaledOutputSize(scale, size));
            auto whole = makeBuffer(size.width, size.height);
            ASSERT_TRUE(target->ComputeScaledOutputImage(scale, *whole, nullptr));
            Qel::Rect scaled;
            // The window is asked from the target instead of being computed here, so the test
            // doesn't depend on how an area that cuts through blocks is rounded.
            ASSERT_TRUE(target->ComputeScaledDownOutputRect(scale, area, scaled));
            auto part = makeBuffer(scaled.w, scaled.h);
            // The area goes in unscaled while the buffer has the scaled size; passing the scaled
            // rectangle here would shrink it twice.
            ASSERT_TRUE(target->ComputeScaledOutputSubImage(scale, area, *part, nullptr));
            for (int y = 0; y < scaled.h; ++y)
                for (int x = 0; x < scaled.w; ++x)
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(sampleAt(*part, x, y, c),
                                  sampleAt(*whole, scaled.x + x, scaled.y + y, c))
                            << "rotation " << rotation << " scale " << scale << " at " << x << ","
                            << y;
            // At scale 0 the unscaled call has to agree as well, and its window in the whole
            // render is the area itself.
            if (scale == 0) {
                auto same = makeBuffer(area.w, area.h);
                ASSERT_TRUE(target->ComputeOutputSubImage(area, *same, nullptr));
                for (int y = 0; y < area.h; ++y)
                    for (int x = 0; x < area.w; ++x)
                        ASSERT_EQ(sampleAt(*same, x, y, 0),
                                  sampleAt(*whole, area.x + x, area.y + y, 0));
            }
        }
    }
}

TEST_F(RenderTest, AnUnscaledSubImageStickingOutIsMovedInside) {
    ImagePtr image = makeSampleImage(30, 20, false);
    Qel::Agent agent(image.get());
    Qel::Target* target = addTarget(agent, Qel::kCorrectionModePreview);
    // A 5 x 5 colour square whose corner sits two pixels from the bottom-right corner.
    auto square = makeBuffer(5, 5);
    // Columns 28 to 32 and rows 18 to 22 don't fit 30 x 20, so the square keeps its size and moves
    // to (30 - 5, 20 - 5) = (25, 15). Its last pixel (4, 4) then shows source (29, 19), the
    // image's own corner.
    ASSERT_TRUE(target->ComputeOutputSubImage({28, 18, 5, 5}, *square, nullptr));
    EXPECT_EQ(sampleAt(*square, 0, 0, 0), patternSample(25, 15, 0, false));
    EXPECT_EQ(sampleAt(*square, 4, 4, 2), patternSample(29, 19, 2, false));
    // Column 30 is one past the last column, 29, so the area shares no pixel with the image and is
    // refused instead of being moved.
    EXPECT_FALSE(target->ComputeOutputSubImage({30, 0, 5, 5}, *square, nullptr))
        << "wholly outside";
    // The buffer matches the requested area, so the refusal can only come from the area: 31
    // columns fit nowhere in an image 30 wide.
    auto tooWide = makeBuffer(31, 5);
    EXPECT_FALSE(target->ComputeOutputSubImage({0, 0, 31, 5}, *tooWide, nullptr))
        << "larger than the image";
    Qel::Rect scaled;
    EXPECT_FALSE(target->ComputeScaledDownOutputRect(1, {40, 40, 4, 4}, scaled));
}

}  // namespace

namespace {

TEST_F(RenderTest, RotationValuesThatCannotBeUsedCountAsNone) {
    ImagePtr image = makeSampleImage(20, 10, false);
    Qel::Agent agent(image.get());
    struct Case {
        Qel::Value value;
        Qel::Size expected;
    };
    // Whole numbers from 0 to 3 count whether they are held as int, double or unsigned, while the
    // string "1", the numbers 7 and -1 and an empty value leave the image unturned. Only the size
    // is compared, and a half turn keeps the sides, so 2.0 expects 20 x 10 just as the unusable
    // values do.
    const Case cases[] = {
        {Qel::Value(1), {10, 20}},   {Qel::Value(2.0), {20, 10}}, {Qel::Value(3u), {10, 20}},
        {Qel::Value("1"), {20, 10}}, {Qel::Value(7), {20, 10}},   {Qel::Value(-1), {20, 10}},
        {Qel::Value(), {20, 10}},
    };
    for (const Case& c : cases) {
        Qel::Target* target =
            addTarget(agent, Qel::kCorrectionModePreview, {{"OutputRotation", c.value}});
        // A bad rotation must not make adding the target fail; it is only ignored.
        ASSERT_NE(target, nullptr);
        Qel::Size size;
        ASSERT_TRUE(target->ComputeOutputSize(size));
        EXPECT_EQ(size, c.expected) << c.value.AsString();
    }
}

TEST_F(RenderTest, OutputParametersDescribeTheGeometry) {
    ImagePtr image = makeSampleImage(203, 101, false);
    Qel::Agent agent(image.get());
    Qel::Target* target =
        addTarget(agent, Qel::kCorrectionModePreview, {{"OutputRotation", Qel::Value(1)}});
    const Qel::Dictionary p = target->GetOutputParams(2, false);
    // Rotation 1 turns 203 x 101 into 101 x 203, and each scale step halves rounding up: 101 gives
    // 51 then 26, and 203 gives 102 then 51. The input sides are reported unturned.
    const std::pair<const char*, int> expected[] = {
        {"OutputWidth", 26},       {"OutputHeight", 51}, {"FullOutputWidth", 101},
        {"FullOutputHeight", 203}, {"InputWidth", 203},  {"InputHeight", 101},
        {"OutputRotation", 1},     {"Scale", 2},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(p.GetValueForKey(key).AsInt(), value) << key;
    // A full-size target ignores the rotation it was given.
    Qel::Target* result =
        addTarget(agent, Qel::kCorrectionModeFullSize, {{"OutputRotation", Qel::Value(1)}});
    EXPECT_EQ(result->GetOutputParams(0, true).GetValueForKey("OutputRotation").AsInt(), 0);
    EXPECT_EQ(result->GetOutputParams(0, true).GetValueForKey("FullOutputWidth").AsInt(), 203);
}

}  // namespace

namespace {

// The program reads a colour by rendering a small square of a target and averaging a disc of it
// (centre and radius half the side). Near the image's corner the square is moved inside, so
// the disc still averages 13 real pixels of a 5 x 5 square.
TEST_F(RenderTest, AColourSquareAtTheCornerAveragesRealPixels) {
    const int w = 30, h = 20;
    ImagePtr image = makeSampleImage(w, h, false);
    Qel::Agent agent(image.get());
    Qel::Target* target = addTarget(agent, Qel::kCorrectionModePreview);
    auto square = makeBuffer(5, 5);
    // The request starts at (28, 17) and would end at column 32 and row 21, so it is moved by 3
    // columns and 2 rows to (25, 15).
    ASSERT_TRUE(target->ComputeOutputSubImage({w - 2, h - 3, 5, 5}, *square, nullptr));
    ImagePtr patch(Qel::CreateImageFromPixelData(*square));
    Qel::Color color(Qel::ColorSpace::sRGBColorSpace(), 0, 0, 0);
    // A disc of radius 2 around the middle pixel takes 1, 3, 5, 3 and 1 pixels from the five rows,
    // 13 together. A smaller count would mean that part of the disc was clipped.
    ASSERT_EQ(patch->GetColorAtPoint({2.0f, 2.0f}, 2.0f, color), 13u);
    // The same disc taken straight from the source: the square's corner is at (w - 5, h - 5).
    double sum[3] = {0, 0, 0};
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i)
            if ((i - 2) * (i - 2) + (j - 2) * (j - 2) <= 4)
                for (int c = 0; c < 3; ++c) sum[c] += patternSample(w - 5 + i, h - 5 + j, c, false);
    float r = 0, g = 0, b = 0;
    color.GetRGB(r, g, b);
    const float got[3] = {r, g, b};
    // Dividing by 13 gives the mean and by 255 brings it to the 0..1 range of the colour. The
    // tolerance is one 8-bit step.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(got[c], sum[c] / 13.0 / 255.0, 1.0 / 255.0) << "channel " << c;
}

}  // namespace
