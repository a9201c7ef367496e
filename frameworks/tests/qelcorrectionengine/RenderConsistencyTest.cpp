/*
 * Checks that a tree gives the same picture by whichever route it is rendered: a window computed
 * alone against that part of the full render, and a scale 2 preview against the full render
 * averaged down. The two busy trees combine structure and a control point with other settings, so
 * that a mistake at a window's edge, a tile seam or a change of scale has something to show in.
 * The window is held to a limit at each pixel, the preview only to a mean error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FilterTestSupport.h"

namespace {

using namespace filtertest;

class RenderConsistency : public ::testing::Test {
protected:
    enginetest::RunningEngine engine;
};

// Structure, haze, grain, vignette and a control point near the window's edge.
Qel::Dictionary busyQuillonTree() {
    Qel::Dictionary tree = quillonTree();
    setAt(tree, {"QuillonParams", "GlobalAdjustments"}, "structure", Qel::Value(80.0));
    setAt(tree, {"QuillonParams", "GlobalAdjustments"}, "fineStructure", Qel::Value(60.0));
    setAt(tree, {"QuillonParams", "FinishingAdjustments"}, "vigAmount", Qel::Value(-60.0));
    tree.SetValueForKey("HazeRemovalActive", Qel::Value(true));
    tree.SetValueForKey("DehazingValue", Qel::Value(60.0));
    tree.SetValueForKey("GrainActive", Qel::Value(true));
    tree.SetValueForKey("GrainIntensity", Qel::Value(100.0));
    addPoints(tree, {controlPoint("1", 0.45, 0.5, 0.08, {{"brightness", 80}, {"structure", 50}}, 0,
                                  0, false, "QuillonLocalParams")});
    return tree;
}

Qel::Dictionary busyPalvexTree() {
    Qel::Dictionary tree =
        palvexTree({{"PalvexStructure", 70}, {"PalvexContrast", 30}, {"PalvexSaturation", 20}});
    addPoints(tree, {controlPoint("1", 0.45, 0.5, 0.08,
                                  {{"PalvexBrightness", 80}, {"PalvexStructure", -40}}, 30, 30)});
    return tree;
}

TEST_F(RenderConsistency, LoupeWindowEqualsTheSameWindowOfTheFullRender) {
    // The wide chart makes the full render work in column tiles; its window crosses a tile seam.
    struct Case {
        int w, h;
        Qel::Rect window;
        double pointX;
    };
    // The points' centres lie just left of the windows: 0.45 * 480 = 216 against a window starting
    // at 230, and 0.74 * 1300 = 962 against 980. The window must therefore take account of a point
    // centred outside it.
    for (const Case& k :
         {Case{480, 360, {230, 150, 90, 70}, 0.45}, Case{1300, 300, {980, 100, 90, 70}, 0.74}}) {
        ImagePtr chart = chartImage(k.w, k.h);
        Qel::Dictionary palvex = busyPalvexTree(), quillon = busyQuillonTree();
        // The point's circle crosses the window's left edge.
        addPoints(palvex,
                  {controlPoint("1", k.pointX, 0.5, 0.08,
                                {{"PalvexBrightness", 80}, {"PalvexStructure", -40}}, 30, 30)});
        addPoints(quillon,
                  {controlPoint("1", k.pointX, 0.5, 0.08, {{"brightness", 80}, {"structure", 50}},
                                0, 0, false, "QuillonLocalParams")});
        for (const Qel::Dictionary& tree : {quillon, palvex}) {
            const Rendered full = render(chart.get(), tree);
            Qel::Agent agent(chart.get());
            Qel::Target* target =
                agent.AddTarget(Qel::kCorrectionModeFullSize, tree, Qel::Filter::IdentityFilter());
            const Qel::Rect window = k.window;
            auto out = enginetest::makeBuffer(window.w, window.h);
            ASSERT_TRUE(target->ComputeOutputSubImage(window, *out, nullptr));
            const Rendered loupe = readBack(*out);
            for (int y = 0; y < window.h; ++y)
                for (int x = 0; x < window.w; ++x)
                    for (int c = 0; c < 3; ++c)
                        ASSERT_NEAR(loupe.at(x, y)[c], full.at(window.x + x, window.y + y)[c],
                                    kLevel * 1.01f)
                            << k.w << " wide, at " << x << "," << y;
        }
    }
}

TEST_F(RenderConsistency, ScaleTwoPreviewMatchesTheDownsampledFullRender) {
    ImagePtr chart = chartImage(480, 360);
    for (const Qel::Dictionary& tree : {busyQuillonTree(), busyPalvexTree()}) {
        const Rendered full = render(chart.get(), tree);
        const Rendered preview = render(chart.get(), tree, 2);
        // Scale 2 halves the image twice, so 480 x 360 becomes 120 x 90.
        ASSERT_EQ(preview.w, 120);
        double error = 0;
        for (int y = 0; y < preview.h; ++y)
            for (int x = 0; x < preview.w; ++x) {
                // Preview pixel (x, y) stands for the 4 x 4 block starting at (4x, 4y); the last
                // one, (119, 89), covers columns 476 to 479 and rows 356 to 359.
                const float small = full.mean(4 * x, 4 * y, 4 * x + 4, 4 * y + 4);
                error += std::fabs(preview.luma(x, y) - small);
            }
        // The sum is spread over 120 * 90 = 10800 pixels, so single pixels may be further off as
        // long as the average stays below 0.03.
        EXPECT_LT(error / (preview.w * preview.h), 0.03) << "mean luma error of the preview";
    }
}

}  // namespace
