/*
 * Renders small synthetic pictures with one or two control points and probes single pixels to pin
 * down how far a point reaches, which colours it takes in, how overlapping points combine and when
 * a mask is shown. The tests follow one path: build a filter tree, add points to it, render, and
 * compare with another render or with the known input level.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FilterTestSupport.h"

namespace {

using namespace filtertest;

class ControlPointRender : public ::testing::Test {
protected:
    enginetest::RunningEngine engine;
};

// 100 x 100 grey; a point at the centre with radius 0.1 of the diagonal (about 14 px).
TEST_F(ControlPointRender, BrightnessChangesPixelsInsideTheRadiusOnly) {
    ImagePtr grey = uniformImage(100, 100, 0.4f, 0.4f, 0.4f);
    const float radius = 0.1f * std::hypot(100.0f, 100.0f);
    struct Case {
        const char* name;
        Qel::Dictionary tree;
    };
    Qel::Dictionary palvex = palvexTree();
    addPoints(palvex, {controlPoint("1", 0.5, 0.5, 0.1, {{"PalvexBrightness", 100}})});
    Qel::Dictionary quillon = quillonTree();
    addPoints(quillon, {controlPoint("1", 0.5, 0.5, 0.1, {{"brightness", 100}}, 0, 0, false,
                                     "QuillonLocalParams")});
    for (const Case& k : {Case{"Palvex", palvex}, Case{"Quillon", quillon}}) {
        const Rendered r = render(grey.get(), k.tree);
        EXPECT_GT(r.at(50, 50)[0], 0.5f) << k.name;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                // Distances are taken from pixel centres, hence the 0.5. The point sits on the
                // corner shared by four pixels, so pixel (50, 50) is about 0.7 away from it.
                const float d = std::hypot(x + 0.5f - 50.0f, y + 0.5f - 50.0f);
                // Half a pixel beyond the radius is left unchecked, because a pixel on the rim is
                // partly covered.
                if (d > radius + 0.5f) {
                    ASSERT_NEAR(r.at(x, y)[0], 0.4f, kLevel) << k.name << " at " << x << "," << y;
                }
            }
    }
}

TEST_F(ControlPointRender, ChrominanceSelectivityKeepsOtherColoursOut) {
    // Left half red, right half blue; one wide point centred on the red half.
    ImagePtr patches = makeImage(80, 40, [](int x, int, float* c) {
        c[0] = x < 40 ? 0.7f : 0.2f;
        c[1] = 0.2f;
        c[2] = x < 40 ? 0.2f : 0.7f;
    });
    Qel::Dictionary tree = palvexTree();
    // The radius is 0.6 of a diagonal of about 89 pixels, so roughly 54. The centre is at (32,
    // 20), which puts the blue probe at (50, 20) only 18 pixels away: distance alone would not
    // keep it out.
    addPoints(tree, {controlPoint("1", 0.4, 0.5, 0.6, {{"PalvexBrightness", 100}}, 0, 100)});
    const Rendered base = render(patches.get(), palvexTree()), r = render(patches.get(), tree);
    EXPECT_GT(r.luma(30, 20), base.luma(30, 20) + 0.05f) << "red patch under the point";
    EXPECT_NEAR(r.luma(50, 20), base.luma(50, 20), kLevel) << "blue patch under the point";
    // Without selectivity the blue patch changes too.
    addPoints(tree, {controlPoint("1", 0.4, 0.5, 0.6, {{"PalvexBrightness", 100}}, 0, 0)});
    EXPECT_GT(render(patches.get(), tree).luma(50, 20), base.luma(50, 20) + 0.02f);
}

TEST_F(ControlPointRender, DisabledPointsAndSwitchedOffLocalsHaveNoEffect) {
    ImagePtr grey = uniformImage(60, 60, 0.4f, 0.4f, 0.4f);
    const Rendered base = render(grey.get(), palvexTree());
    Qel::Dictionary disabled = palvexTree();
    addPoints(disabled,
              {controlPoint("1", 0.5, 0.5, 0.2, {{"PalvexBrightness", 100}}, 0, 0, true)});
    // Exact equality, not a tolerance: a point without effect must not even leave a rounding
    // difference.
    EXPECT_EQ(maxDifference(render(grey.get(), disabled), base), 0.0f);
    Qel::Dictionary off = palvexTree();
    addPoints(off, {controlPoint("1", 0.5, 0.5, 0.2, {{"PalvexBrightness", 100}})}, false);
    EXPECT_EQ(maxDifference(render(grey.get(), off), base), 0.0f);
}

TEST_F(ControlPointRender, TwoOverlappingPointsAverageInsteadOfAdding) {
    ImagePtr grey = uniformImage(60, 60, 0.4f, 0.4f, 0.4f);
    Qel::Dictionary one = palvexTree(), two = palvexTree();
    addPoints(one, {controlPoint("1", 0.5, 0.5, 0.3, {{"PalvexBrightness", 60}})});
    addPoints(two, {controlPoint("1", 0.5, 0.5, 0.3, {{"PalvexBrightness", 60}}),
                    controlPoint("2", 0.5, 0.5, 0.3, {{"PalvexBrightness", 60}})});
    // Both points carry 60 with the same weight at the shared centre, and their average is again
    // 60. Summed effects would make this pixel brighter than with one point.
    EXPECT_NEAR(render(grey.get(), two).at(30, 30)[0], render(grey.get(), one).at(30, 30)[0],
                kLevel);
}

TEST_F(ControlPointRender, MaskDisplayShowsTheListedPointsWeightInPreviewsOnly) {
    ImagePtr grey = uniformImage(60, 60, 0.4f, 0.4f, 0.4f);
    Qel::Dictionary tree = palvexTree();
    addPoints(tree, {controlPoint("7", 0.25, 0.25, 0.15, {{"PalvexBrightness", 50}}),
                     controlPoint("8", 0.75, 0.75, 0.15, {{"PalvexBrightness", 50}})});
    Qel::ValueArray masks;
    // Masks are chosen by the name of the point, so "8" stays active in the tree but is missing
    // from the list.
    masks.Append(Qel::Value("7"));
    tree.SetValueForKey("RasterizationMaskArray", Qel::Value(masks));
    const Rendered preview = render(grey.get(), tree, 0, Qel::kCorrectionModePreview);
    // The centres fall on pixels 15 and 45 with a radius of about 12.7. Pixel (2, 58) is about 45
    // pixels from both, so it shows a weight of zero in the preview and the plain grey in the
    // result.
    EXPECT_GT(preview.at(15, 15)[0], 0.98f) << "full weight at the listed point's centre";
    EXPECT_EQ(preview.at(45, 45)[0], 0.0f) << "the unlisted point is not shown";
    EXPECT_EQ(preview.at(2, 58)[0], 0.0f);
    const Rendered result = render(grey.get(), tree);
    EXPECT_NEAR(result.at(2, 58)[0], 0.4f, kLevel) << "results never show masks";
    EXPECT_GT(result.at(45, 45)[0], 0.45f);
}

}  // namespace
