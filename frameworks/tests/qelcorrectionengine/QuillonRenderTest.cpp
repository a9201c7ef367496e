/*
 * Renders small synthetic images with settings laid over quillonTree() and checks where the result
 * changes, in which direction, and where it must stay as it was. Most inputs are flat patches or
 * uniform grey, so an expected value can be read straight from the input. Results that must repeat
 * are compared with a difference of exactly 0, while areas an effect should leave alone may differ
 * by kLevel.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FilterTestSupport.h"

namespace {

using namespace filtertest;

class QuillonRender : public ::testing::Test {
protected:
    enginetest::RunningEngine engine;
};

// Starts from a new quillonTree() at each call and writes the pairs under QuillonParams /
// FinishingAdjustments, so settings of one call never reach the next. The values are all passed as
// doubles, even those that act as a type or a seed.
Qel::Dictionary withFinishing(std::initializer_list<std::pair<std::string, double>> values) {
    Qel::Dictionary tree = quillonTree();
    for (const auto& [k, v] : values)
        setAt(tree, {"QuillonParams", "FinishingAdjustments"}, k, Qel::Value(v));
    return tree;
}

// Compares the floats exactly, without a tolerance, and stops at the first pixel whose channels
// differ. An image without pixels counts as neutral.
bool allNeutral(const Rendered& r) {
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            const float* c = r.at(x, y);
            if (c[0] != c[1] || c[1] != c[2]) return false;
        }
    return true;
}

TEST_F(QuillonRender, WithoutToningEveryPixelIsNeutral) {
    ImagePtr chart = chartImage(96, 64);
    Qel::Dictionary tree = quillonTree();
    // Several effects are switched on together, so that a stage which treats the three channels
    // differently would show up in allNeutral.
    setAt(tree, {"QuillonParams", "GlobalAdjustments"}, "structure", Qel::Value(60.0));
    setAt(tree, {"QuillonParams", "GlobalAdjustments"}, "contrast", Qel::Value(30.0));
    setAt(tree, {"QuillonParams", "ColorFilter"}, "colorFilterStrength", Qel::Value(120.0));
    setAt(tree, {"QuillonParams", "FinishingAdjustments"}, "vigAmount", Qel::Value(-50.0));
    tree.SetValueForKey("GrainActive", Qel::Value(true));
    EXPECT_TRUE(allNeutral(render(chart.get(), quillonTree())));
    EXPECT_TRUE(allNeutral(render(chart.get(), tree)));
}

TEST_F(QuillonRender, RedFilterBrightensRedAgainstBlue) {
    // The left half is red and the right half blue, each with 0.1 in its other channels. The
    // samples at x = 8 and x = 24 lie in the middle of the halves, away from the seam at 16.
    ImagePtr patches = makeImage(32, 16, [](int x, int, float* c) {
        c[0] = x < 16 ? 0.8f : 0.1f;
        c[1] = 0.1f;
        c[2] = x < 16 ? 0.1f : 0.8f;
    });
    auto redMinusBlue = [&](double strength) {
        Qel::Dictionary tree = quillonTree();
        setAt(tree, {"QuillonParams", "ColorFilter"}, "colorFilterHue", Qel::Value(0.0));
        setAt(tree, {"QuillonParams", "ColorFilter"}, "colorFilterStrength", Qel::Value(strength));
        const Rendered r = render(patches.get(), tree);
        // Both samples come from the same render, so a brightness shift common to both patches
        // cancels out. Reading channel 0 alone is enough where the output is neutral.
        return r.at(8, 8)[0] - r.at(24, 8)[0];
    };
    // Strength 0 is the baseline, because the two patches need not come out equally bright without
    // the filter.
    EXPECT_GT(redMinusBlue(100), redMinusBlue(0) + 0.2f);
}

TEST_F(QuillonRender, RedSensitivityChangesOnlyRedAreas) {
    ImagePtr patches = makeImage(48, 16, [](int x, int, float* c) {
        // Integer division gives three patches of 16 columns; the samples below at x = 8, 24 and
        // 40 are the middles of patches 0, 1 and 2.
        const int patch = x / 16;  // red, grey, blue
        c[0] = patch == 0 ? 0.8f : (patch == 1 ? 0.5f : 0.15f);
        c[1] = patch == 1 ? 0.5f : 0.15f;
        c[2] = patch == 2 ? 0.8f : (patch == 1 ? 0.5f : 0.15f);
    });
    Qel::Dictionary tree = quillonTree();
    setAt(tree, {"QuillonParams", "FilmTypes"}, "sensitivityRed", Qel::Value(100.0));
    const Rendered base = render(patches.get(), quillonTree()), red = render(patches.get(), tree);
    EXPECT_GT(red.at(8, 8)[0], base.at(8, 8)[0] + 0.1f);
    EXPECT_NEAR(red.at(24, 8)[0], base.at(24, 8)[0], kLevel);
    EXPECT_NEAR(red.at(40, 8)[0], base.at(40, 8)[0], kLevel);
}

TEST_F(QuillonRender, LowToningTintsShadowsAndLeavesWhiteWhite) {
    // Column 0 is a dark grey of 0.2 and column 1 is full white, so one render shows both ends of
    // the tone range.
    ImagePtr ramp =
        makeImage(2, 2, [](int x, int, float* c) { c[0] = c[1] = c[2] = x == 0 ? 0.2f : 1.0f; });
    const Rendered r = render(ramp.get(), withFinishing({{"toningStrength", 100},
                                                         {"toneStrengthLow", 100},
                                                         {"toneHueLow", 30},
                                                         {"toneStrengthHigh", 0}}));
    const float* shadow = r.at(0, 0);
    EXPECT_GT(shadow[0] - shadow[2], 0.03f) << "a warm hue tints the shadows";
    const float* white = r.at(1, 0);
    // White is compared exactly: with toneStrengthHigh at 0, not even a trace of the low tone's
    // tint may reach it.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(white[k], 1.0f);
}

TEST_F(QuillonRender, VignetteDarkensCornersAndFollowsItsCentre) {
    ImagePtr grey = uniformImage(120, 80, 0.6f, 0.6f, 0.6f);
    const Rendered centred =
        render(grey.get(), withFinishing({{"vigAmount", -80}, {"vigSize", 30}}));
    EXPECT_NEAR(centred.at(60, 40)[0], 0.6f, kLevel);
    EXPECT_LT(centred.at(1, 1)[0], 0.45f);
    EXPECT_LT(centred.at(118, 78)[0], 0.45f);
    // A centre of 0.1 in both directions falls on (12, 8) of the 120 x 80 image, the first pixel
    // checked. The point (100, 20) is now 88 columns from the centre instead of 40, so it must
    // darken further, and the old centre (60, 40) must lose some of its brightness too.
    const Rendered moved = render(grey.get(), withFinishing({{"vigAmount", -80},
                                                             {"vigSize", 30},
                                                             {"vignetteCenterX", 0.1},
                                                             {"vignetteCenterY", 0.1}}));
    EXPECT_NEAR(moved.at(12, 8)[0], 0.6f, kLevel);
    EXPECT_LT(moved.at(100, 20)[0], centred.at(100, 20)[0] - 0.05f);
    EXPECT_LT(moved.at(60, 40)[0], 0.6f - 2 * kLevel);
}

TEST_F(QuillonRender, BorderDependsOnItsSeedOnly) {
    ImagePtr grey = uniformImage(120, 90, 0.6f, 0.6f, 0.6f);
    auto border = [&](double type, double seed) {
        return render(
            grey.get(),
            withFinishing({{"borderType", type}, {"borderRandom", seed}, {"borderSize", 40}}));
    };
    // The same seed must give the same frame to the last bit, while the neighbouring seed 18 must
    // already move at least one pixel by more than 0.1.
    const Rendered a = border(3, 17), again = border(3, 17), other = border(3, 18);
    EXPECT_EQ(maxDifference(a, again), 0.0f);
    EXPECT_GT(maxDifference(a, other), 0.1f);
    EXPECT_LT(a.at(0, 45)[0], 0.05f) << "rough black frame at the edge";
    EXPECT_NEAR(a.at(60, 45)[0], 0.6f, kLevel) << "centre untouched";
    // The straight frames take no seed.
    EXPECT_EQ(maxDifference(border(13, 1), border(13, 999)), 0.0f);
    EXPECT_GT(border(14, 0).at(0, 45)[0], 0.95f) << "white frame";
    EXPECT_LT(border(13, 0).at(0, 45)[0], 0.05f) << "black frame";
}

TEST_F(QuillonRender, GrainZeroChangesNothingAndGrainRepeatsAcrossRendersAndTiles) {
    ImagePtr grey = uniformImage(200, 150, 0.5f, 0.5f, 0.5f);
    Qel::Dictionary off = quillonTree();
    off.SetValueForKey("GrainActive", Qel::Value(true));
    off.SetValueForKey("GrainIntensity", Qel::Value(0.0));
    setAt(off, {"QuillonParams", "FilmTypes"}, "filmGrain", Qel::Value(0.0));
    // Grain is switched on here but both of its amounts are 0, so the flag alone must not alter a
    // single value.
    EXPECT_EQ(maxDifference(render(grey.get(), off), render(grey.get(), quillonTree())), 0.0f);

    Qel::Dictionary on = quillonTree();
    on.SetValueForKey("GrainActive", Qel::Value(true));
    on.SetValueForKey("GrainIntensity", Qel::Value(150.0));
    on.SetValueForKey("GrainSize", Qel::Value(2.0));
    on.SetValueForKey("GrainType", Qel::Value("Classic 400"));
    const Rendered full = render(grey.get(), on);
    EXPECT_GT(maxDifference(full, render(grey.get(), quillonTree())), 0.02f);
    EXPECT_EQ(maxDifference(full, render(grey.get(), on)), 0.0f);

    // Each tile is rendered by itself and compared exactly with its place in the full render, so
    // grain must follow the position in the image and not in the tile. The tiles are the top left
    // corner, one at uneven offsets inside, and one that ends on the far edges (150 + 50 = 200,
    // 110 + 40 = 150).
    Qel::Agent agent(grey.get());
    Qel::Target* target =
        agent.AddTarget(Qel::kCorrectionModeFullSize, on, Qel::Filter::IdentityFilter());
    for (const Qel::Rect tile :
         {Qel::Rect{0, 0, 50, 40}, Qel::Rect{37, 61, 80, 33}, Qel::Rect{150, 110, 50, 40}}) {
        auto out = enginetest::makeBuffer(tile.w, tile.h);
        ASSERT_TRUE(target->ComputeOutputSubImage(tile, *out, nullptr));
        const Rendered part = readBack(*out);
        for (int y = 0; y < tile.h; ++y)
            for (int x = 0; x < tile.w; ++x)
                ASSERT_EQ(part.at(x, y)[0], full.at(tile.x + x, tile.y + y)[0]) << x << "," << y;
    }
}

TEST_F(QuillonRender, HazeRemovalDeepensAHazyImage) {
    // A hazy scene: dark objects lifted towards a bright airlight.
    ImagePtr hazy = makeImage(128, 96, [](int x, int y, float* c) {
        const float object = ((x / 16 + y / 16) % 2) ? 0.1f : 0.5f;
        // Half object and half airlight of 0.9: the squares of 0.5 become 0.70 and those of 0.1
        // become 0.50, so their contrast shrinks from 0.4 to 0.2.
        for (int k = 0; k < 3; ++k) c[k] = 0.5f * object + 0.5f * 0.9f;
    });
    // The first 16 x 16 square minus its right neighbour, which is of the other kind; in the input
    // this is 0.2.
    auto spread = [](const Rendered& r) { return r.mean(0, 0, 16, 16) - r.mean(16, 0, 32, 16); };
    Qel::Dictionary tree = quillonTree();
    tree.SetValueForKey("HazeRemovalActive", Qel::Value(true));
    tree.SetValueForKey("DehazingValue", Qel::Value(100.0));
    const float before = std::fabs(spread(render(hazy.get(), quillonTree())));
    EXPECT_GT(std::fabs(spread(render(hazy.get(), tree))), before * 1.3f);
    // A negative value must work the other way and bring the squares closer together than in the
    // plain render.
    tree.SetValueForKey("DehazingValue", Qel::Value(-100.0));
    EXPECT_LT(std::fabs(spread(render(hazy.get(), tree))), before * 0.9f);
}

// Burn edge "Left" darkens the left edge as the image is shown upright, with the program's own
// rotation for the EXIF orientation. For orientation 6 (turned right) that is the bottom of the
// file, for 8 (turned left) its top, for 3 (reversed) its right side. The preview turned by the
// matching "OutputRotation" shows it on its left; the unturned result keeps it on the file side.
TEST_F(QuillonRender, BurnEdgeFollowsTheDisplayOrientation) {
    struct Case {
        unsigned orientation;
        int rotation;
        int x0, y0, x1, y1;
    };  // the dark file edge
    for (const Case& k : {Case{6, 1, 0, 76, 120, 80}, Case{8, 3, 0, 0, 120, 4},
                          Case{3, 2, 116, 0, 120, 80}, Case{1, 0, 0, 0, 4, 80}}) {
        // The orientation is stored on the image, so each case gets an image of its own.
        ImagePtr grey = uniformImage(120, 80, 0.6f, 0.6f, 0.6f);
        Qel::Exif exif;
        exif.SetValue(Qel::Exif::kMetaDataOrientationKey, Qel::Value(k.orientation));
        grey->SetExif(exif);
        Qel::Dictionary tree =
            withFinishing({{"beStrengthLeft", 100}, {"beSizeLeft", 30}, {"beTransitionLeft", 50}});

        // This tree has no OutputRotation, so the dark strip is looked for on the file's edge
        // given by the case.
        const Rendered result = render(grey.get(), tree);
        EXPECT_LT(result.mean(k.x0, k.y0, k.x1, k.y1), 0.3f) << "orientation " << k.orientation;
        EXPECT_NEAR(result.at(60, 40)[0], 0.6f, kLevel) << "orientation " << k.orientation;

        Qel::Dictionary previewTree = tree;
        previewTree.SetValueForKey("OutputRotation", Qel::Value(k.rotation));
        const Rendered preview = render(grey.get(), previewTree, 0, Qel::kCorrectionModePreview);
        EXPECT_LT(preview.mean(0, 0, 4, preview.h), 0.3f)
            << "preview left edge, orientation " << k.orientation;
        EXPECT_NEAR(preview.mean(preview.w - 4, 0, preview.w, preview.h), 0.6f, 0.01f)
            << "orientation " << k.orientation;
        // Both strips take in the dark left end, so they are compared with each other and not with
        // 0.6. They match only if the burn runs evenly down the whole left edge.
        EXPECT_NEAR(preview.mean(0, 0, preview.w, 4),
                    preview.mean(0, preview.h - 4, preview.w, preview.h), kLevel)
            << "top and bottom alike, orientation " << k.orientation;
    }
}

}  // namespace
