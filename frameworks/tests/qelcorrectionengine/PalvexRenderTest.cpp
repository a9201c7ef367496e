/*
 * Renders small synthetic images through whole filter trees and judges the result by what each
 * setting should do to the picture. Most tests build an image, set a few keys in a palvexTree,
 * render it and compare channels or luma with a neutral render or with the source values. Two
 * tests are stricter: the curves are held to the framework's own curve function, and the 16-bit
 * render to a computed value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "FilterTestSupport.h"
#include "qelframework/Curves.h"

namespace {

using namespace filtertest;

class PalvexRender : public ::testing::Test {
protected:
    // Each test gets its own fixture, so the engine starts before the test body and stops after
    // it.
    enginetest::RunningEngine engine;
};

float lumaSpread(const Rendered& r) {
    const float mean = r.meanLuma();
    double s = 0;
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) s += (r.luma(x, y) - mean) * (r.luma(x, y) - mean);
    return static_cast<float>(std::sqrt(s / (r.w * r.h)));
}

TEST_F(PalvexRender, InactiveFilterLeavesTheSourceAlone) {
    ImagePtr chart = chartImage(64, 48);
    Qel::Dictionary tree = palvexTree({{"PalvexBrightness", 80}});
    // The brightness of 80 stays in the tree on purpose: with the filter switched off it must have
    // no effect at all, so the difference to an empty tree is exactly 0.
    tree.SetValueForKey("PalvexActive", Qel::Value(false));
    EXPECT_EQ(maxDifference(render(chart.get(), tree), render(chart.get(), {})), 0.0f);
    // Active with every value neutral changes nothing beyond rounding.
    EXPECT_LE(maxDifference(render(chart.get(), palvexTree()), render(chart.get(), {})), kLevel);
}

TEST_F(PalvexRender, BrightnessAndContrastMoveLumaTheWayTheirNamesSay) {
    ImagePtr chart = chartImage(96, 64);
    // The baseline also runs the filter, with neutral values, so the comparisons below show the
    // effect of the one slider alone.
    const Rendered plain = render(chart.get(), palvexTree());
    EXPECT_GT(render(chart.get(), palvexTree({{"PalvexBrightness", 50}})).meanLuma(),
              plain.meanLuma() + 0.03f);
    EXPECT_LT(render(chart.get(), palvexTree({{"PalvexBrightness", -50}})).meanLuma(),
              plain.meanLuma() - 0.03f);
    EXPECT_GT(lumaSpread(render(chart.get(), palvexTree({{"PalvexContrast", 50}}))),
              lumaSpread(plain) * 1.1f);
    EXPECT_LT(lumaSpread(render(chart.get(), palvexTree({{"PalvexContrast", -50}}))),
              lumaSpread(plain) * 0.95f);
}

TEST_F(PalvexRender, SaturationMinusHundredGivesGrey) {
    // The temporary image lives until the end of this full expression, which covers the render
    // call.
    const Rendered r = render(chartImage(96, 64).get(), palvexTree({{"PalvexSaturation", -100}}));
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            const float* c = r.at(x, y);
            ASSERT_NEAR(c[0], c[1], kLevel) << x << "," << y;
            ASSERT_NEAR(c[1], c[2], kLevel) << x << "," << y;
        }
}

TEST_F(PalvexRender, HueHalfTurnTurnsRedTowardsCyan) {
    ImagePtr red = uniformImage(16, 16, 0.8f, 0.15f, 0.15f);
    // Kept in a named variable because at() returns a pointer into the result, which would dangle
    // if the Rendered were a temporary.
    const Rendered cImage = render(red.get(), palvexTree({{"PalvexHue", 180}}));
    const float* c = cImage.at(8, 8);
    EXPECT_LT(c[0], c[1]);
    EXPECT_LT(c[0], c[2]);
}

TEST_F(PalvexRender, WarmthRaisesRedAgainstBlue) {
    ImagePtr grey = uniformImage(16, 16, 0.5f, 0.5f, 0.5f);
    const Rendered warmImage = render(grey.get(), palvexTree({{"PalvexWarmth", 50}}));
    const float* warm = warmImage.at(8, 8);
    // The ratio of red to blue is 1 for the grey source, so it shows the shift whatever happens to
    // the overall brightness.
    EXPECT_GT(warm[0] / warm[2], 1.05f);
    const Rendered coolImage = render(grey.get(), palvexTree({{"PalvexWarmth", -50}}));
    const float* cool = coolImage.at(8, 8);
    EXPECT_LT(cool[0] / cool[2], 0.95f);
}

TEST_F(PalvexRender, ChannelSlidersLiftOnlyTheirChannel) {
    ImagePtr grey = uniformImage(8, 8, 0.4f, 0.4f, 0.4f);
    const char* names[3] = {"PalvexRed", "PalvexGreen", "PalvexBlue"};
    // Each slider is set alone on a 0.4 grey. Its own channel must rise above 0.45 while the other
    // two stay within one level of 0.4.
    for (int k = 0; k < 3; ++k) {
        const Rendered cImage = render(grey.get(), palvexTree({{names[k], 60}}));
        const float* c = cImage.at(4, 4);
        for (int j = 0; j < 3; ++j) {
            if (j == k) {
                EXPECT_GT(c[j], 0.45f) << names[k];
            } else {
                EXPECT_NEAR(c[j], 0.4f, kLevel) << names[k];
            }
        }
    }
}

TEST_F(PalvexRender, PickedTintedGreyBecomesNeutralAndTemperaturesPullApart) {
    ImagePtr tinted = uniformImage(16, 16, 0.55f, 0.5f, 0.4f);
    Qel::Dictionary tree = palvexTree();
    tree.SetValueForKey("WhiteBalanceRGBActive", Qel::Value(true));
    // 5200 is the temperature that leaves grey unchanged, as the check further down confirms, so
    // only the picked colour acts here.
    tree.SetValueForKey("WhiteBalanceRGBTemperature", Qel::Value(5200));
    Qel::ValueArray picked;
    // The picked colour equals the image's colour, so a correct balance turns the whole patch
    // grey.
    for (float v : {0.55f, 0.5f, 0.4f}) picked.Append(Qel::Value(static_cast<double>(v)));
    tree.SetValueForKey("WhiteBalanceRGBColor", Qel::Value(picked));
    const Rendered cImage = render(tinted.get(), tree);
    const float* c = cImage.at(8, 8);
    EXPECT_LE(std::fabs(c[0] - c[2]), kLevel * 1.01f);
    EXPECT_LE(std::fabs(c[0] - c[1]), kLevel * 1.01f);

    ImagePtr grey = uniformImage(16, 16, 0.5f, 0.5f, 0.5f);
    // Returns red minus blue of a grey patch at the given temperature, with no picked colour: 0 is
    // neutral and the sign tells the direction of the shift.
    auto balanceAt = [&](int kelvin) {
        Qel::Dictionary t = palvexTree();
        t.SetValueForKey("WhiteBalanceRGBActive", Qel::Value(true));
        t.SetValueForKey("WhiteBalanceRGBTemperature", Qel::Value(kelvin));
        const Rendered pImage = render(grey.get(), t);
        const float* p = pImage.at(8, 8);
        return p[0] - p[2];
    };
    EXPECT_NEAR(balanceAt(5200), 0.0f, kLevel);
    const float low = balanceAt(2000), high = balanceAt(10000);
    EXPECT_GT(std::fabs(low), 0.05f);
    EXPECT_GT(std::fabs(high), 0.02f);
    // The product is negative only if the signs differ. The test does not fix which temperature
    // goes which way, and the two checks above rule out shifts too small to count.
    EXPECT_LT(low * high, 0.0f)
        << "2000 K and 10000 K must move a neutral patch in opposite directions";
}

// The rendered curves are the framework's curve function sampled, for random point sets with
// unsorted middle points and random end points and gamma.
TEST_F(PalvexRender, CurvesFollowTheFrameworkCurveFunction) {
    // Column i holds the grey i / 255, so the rendered row is the curve sampled at the same 256
    // inputs that ComputeLAC gets below.
    ImagePtr ramp = makeImage(
        256, 1, [](int x, int, float* c) { c[0] = c[1] = c[2] = static_cast<float>(x) / 255.0f; });
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (const char* channel : {"PalvexLACPoints_RGB", "PalvexLACPoints_Red",
                                "PalvexLACPoints_Green", "PalvexLACPoints_Blue"}) {
        for (int trial = 0; trial < 4; ++trial) {
            // The low end stays within 0 to 0.2 and the high end within 0.8 to 1, so the two never
            // cross. Gamma falls between -0.5 and 0.5.
            const Qel::PointF low{0.2f * unit(random), 0.2f * unit(random)};
            const Qel::PointF high{0.8f + 0.2f * unit(random), 0.8f + 0.2f * unit(random)};
            const float gamma = unit(random) - 0.5f;
            std::vector<Qel::PointF> middle;
            Qel::ValueArray points;
            for (int k = 0; k < 3; ++k) {  // drawn in random order, not sorted
                // x runs from 0.05 to 0.95, so a middle point can lie outside the end points, such
                // as x = 0.1 with a low end at 0.15. Both sides have to treat that case alike.
                const Qel::PointF p{0.05f + 0.9f * unit(random), unit(random)};
                // The same point goes to both lists in the same order: middle feeds the framework
                // function and points feeds the filter.
                middle.push_back(p);
                points.Append(
                    Qel::Value(Qel::Dictionary{{"X", Qel::Value(static_cast<double>(p.first))},
                                               {"Y", Qel::Value(static_cast<double>(p.second))}}));
            }
            Qel::Dictionary curve{{"lowNodeX", Qel::Value(static_cast<double>(low.first))},
                                  {"lowNodeY", Qel::Value(static_cast<double>(low.second))},
                                  {"highNodeX", Qel::Value(static_cast<double>(high.first))},
                                  {"highNodeY", Qel::Value(static_cast<double>(high.second))},
                                  {"points", Qel::Value(points)},
                                  {"gamma", Qel::Value(static_cast<double>(gamma))}};
            Qel::Dictionary tree = palvexTree();
            tree.SetValueForKey(channel, Qel::Value(curve));
            const Rendered r = render(ramp.get(), tree);
            std::vector<Qel::PointF> samples(256);
            for (int i = 0; i < 256; ++i)
                samples[static_cast<std::size_t>(i)].first = static_cast<float>(i) / 255.0f;
            // Reads the input from first of each sample and puts the curve's output in second.
            Qel::ComputeLAC(gamma, low, high, middle, samples);
            const std::string name = channel;
            for (int i = 0; i < 256; ++i) {
                const float expected = samples[static_cast<std::size_t>(i)].second;
                for (int c = 0; c < 3; ++c) {
                    // The RGB curve bends all three channels. A single-channel curve bends only
                    // its own, and the other two must still show the plain ramp.
                    const bool curved = name == "PalvexLACPoints_RGB" ||
                                        (name.find("Red") != std::string::npos && c == 0) ||
                                        (name.find("Green") != std::string::npos && c == 1) ||
                                        (name.find("Blue") != std::string::npos && c == 2);
                    ASSERT_NEAR(r.at(i, 0)[c], curved ? expected : static_cast<float>(i) / 255.0f,
                                kLevel * 1.01f)
                        << channel << " trial " << trial << " sample " << i << " channel " << c;
                }
            }
        }
    }
}

TEST_F(PalvexRender, SixteenBitSourcesRenderSixteenBitResults) {
    ImagePtr grey = makeImage(
        8, 8, [](int, int, float* c) { c[0] = c[1] = c[2] = 0.3f; }, true);
    Qel::Agent agent(grey.get());
    Qel::Target* target =
        agent.AddTarget(Qel::kCorrectionModeFullSize, palvexTree({{"PalvexBrightness", 40}}),
                        Qel::Filter::IdentityFilter());
    ASSERT_NE(target, nullptr);
    // The buffer is 16 bits wide like the source, so the sample below is divided by 65535. A value
    // on the 8-bit scale would come out below 0.004 and fail.
    auto out = enginetest::makeBuffer(8, 8, true);
    ASSERT_TRUE(target->ComputeOutputImage(*out, nullptr));
    // Brightness 40 acts as a power curve with exponent 2^(-0.8 * 0.4), about 0.801, which lifts
    // 0.3 to about 0.381.
    const float expected = std::pow(0.3f, std::exp2(-0.8f * 0.4f));
    EXPECT_NEAR(static_cast<float>(enginetest::sampleAt(*out, 4, 4, 1)) / 65535.0f, expected,
                2e-3f);
}

}  // namespace
