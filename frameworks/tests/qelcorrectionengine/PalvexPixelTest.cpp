/*
 * Holds the fast, run-wise colour steps to the results of the per-pixel ones, and checks the
 * lookup table class on its own. applyBoth sends the same set of colours through both paths, with
 * a separate PalvexColor for each, so a test can compare two code paths or an exact and a
 * tabulated version. Equality must be exact for the plain steps, while the tabulated warmth may
 * differ by a tenth of an 8-bit level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "qelcorrectionengine/internal/Lut1D.h"
#include "qelcorrectionengine/internal/PalvexPixel.h"
#include "qelcorrectionengine/internal/PixelRun.h"
#include "qelcorrectionengine/internal/ToneCurves.h"

namespace {

using namespace Qel::Engine::Internal;

// Colours over the whole cube, its corners and greys among them, a few more than a run holds.
std::vector<float> cubeColours() {
    std::vector<float> rgb;
    // Seven levels per channel give 343 colours and 1029 floats, with blue changing fastest. A
    // failing index k belongs to colour k / 3 and channel k % 3.
    const float levels[] = {0.0f, 0.02f, 0.2f, 0.5f, 0.8f, 0.98f, 1.0f};
    for (float r : levels)
        for (float g : levels)
            for (float b : levels) rgb.insert(rgb.end(), {r, g, b});
    return rgb;
}

// The instruction sets the run steps are compiled for that this processor runs.
std::vector<bool> instructionSets() {
    std::vector<bool> avx2{false};
    // AVX2 code would stop the program with an illegal instruction on a processor without it, so
    // it is listed only after the check.
    if (hasAvx2()) avx2.push_back(true);
    return avx2;
}

// Each colour through the per-pixel steps of `color`, and all of them through the run steps
// of `runColor`, a run at a time, compiled for AVX2 or for the base instruction set.
void applyBoth(const PalvexColor& color, const PalvexColor& runColor, const SourceToneCurve& tone,
               bool avx2, std::vector<float>& single, std::vector<float>& runs) {
    single = runs = cubeColours();
    const auto pixels = static_cast<int32_t>(single.size() / 3);
    for (int32_t i = 0; i < pixels; ++i)
        color.apply(&single[3 * static_cast<std::size_t>(i)], tone);
    // The steps must be inlined into runStepsAvx2 or runStepsBase to be compiled for that
    // function's instruction set. As a separate call they would keep the file's default one.
    const auto steps = [&](PixelRun & r) __attribute__((always_inline)) {
        runColor.apply(r, tone);
    };
    PixelRun run;
    for (int32_t i = 0; i < pixels; i += PixelRun::kLength) {
        // The last run takes only the pixels that are left, so load does not read past the end of
        // the vector.
        run.load(&runs[3 * static_cast<std::size_t>(i)], std::min(PixelRun::kLength, pixels - i));
        avx2 ? runStepsAvx2(steps, run) : runStepsBase(steps, run);
        run.store(&runs[3 * static_cast<std::size_t>(i)]);
    }
}

struct ColorCase {
    const char* name;
    PalvexValues values;
};

PalvexValues sliders(std::initializer_list<std::pair<PalvexSlider, float>> set) {
    // Sliders that are not named keep the value-initialised zero.
    PalvexValues v{};
    for (const auto& [slider, value] : set) v[slider] = value;
    return v;
}

const ColorCase kColorCases[] = {
    {"saturation up", sliders({{kPalvexSaturation, 60}})},
    {"saturation to grey", sliders({{kPalvexSaturation, -100}})},
    {"warmth", sliders({{kPalvexWarmth, 70}})},
    {"coolness", sliders({{kPalvexWarmth, -70}})},
    {"hue", sliders({{kPalvexHue, 140}})},
    {"channel gammas", sliders({{kPalvexRed, 40}, {kPalvexGreen, -30}, {kPalvexBlue, 80}})},
    {"all", sliders({{kPalvexSaturation, 35},
                     {kPalvexWarmth, 25},
                     {kPalvexHue, -60},
                     {kPalvexRed, -20},
                     {kPalvexBlue, 15}})},
};

TEST(PalvexPixel, RunStepsGiveThePerPixelResultsExactlyOnEveryInstructionSet) {
    const SourceToneCurve tone = sourceToneCurve("");
    for (const bool avx2 : instructionSets())
        for (const ColorCase& c : kColorCases) {
            SCOPED_TRACE(std::string(c.name) + (avx2 ? ", AVX2" : ", base instructions"));
            const PalvexColor color(c.values);
            std::vector<float> single, runs;
            applyBoth(color, color, tone, avx2, single, runs);
            for (std::size_t k = 0; k < single.size(); ++k) ASSERT_EQ(single[k], runs[k]) << k;
        }
}

TEST(PalvexPixel, TabulatedWarmthStaysWellWithinOneLevel) {
    const SourceToneCurve tone = sourceToneCurve("");
    for (const ColorCase& c : kColorCases) {
        SCOPED_TRACE(c.name);
        const PalvexColor color(c.values);
        PalvexColor tabulated(c.values);
        // The table is built for one tone curve, so applyBoth has to get the same one. Only the
        // run side uses the table; the per-pixel side keeps computing the warmth directly.
        tabulated.tabulateWarmth(tone);
        std::vector<float> single, runs;
        applyBoth(color, tabulated, tone, hasAvx2(), single, runs);
        for (std::size_t k = 0; k < single.size(); ++k)
            ASSERT_NEAR(single[k], runs[k], 0.1f / 255.0f) << k;
    }
}

TEST(Lut1D, EndsAreExactAndInputsOutsideAreClamped) {
    const Lut1D square([](float x) { return x * x + 0.25f; });
    // Inputs below 0 and NaN give f(0) = 0.25, and inputs above 1 give f(1) = 1.25. The ends and
    // 0.5 are compared without a tolerance.
    const struct {
        float in, out;
    } cases[] = {{0.0f, 0.25f}, {1.0f, 1.25f}, {-3.0f, 0.25f},
                 {7.0f, 1.25f}, {NAN, 0.25f},  {0.5f, 0.5f}};
    for (const auto& c : cases) EXPECT_EQ(square(c.in), c.out) << c.in;
    // Between the samples: linear interpolation, close to the function.
    EXPECT_NEAR(square(0.3001f), 0.3001f * 0.3001f + 0.25f, 1e-7f);
}

}  // namespace
