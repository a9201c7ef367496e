/*
 * Checks the pixel arithmetic that scaling, clipping and rotation rest on. The first tests run
 * tables of hand-worked boxes and extents through one function each. The rotation tests compare
 * the box mapping with the single-pixel mapping, then pin that single-pixel mapping to known
 * corners, so an error shared by both mappings still shows up.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "qelcorrectionengine/internal/Geometry.h"

namespace {

using namespace Qel::Engine::Internal;

// Each scale step halves the extent and the division rounds up: 101 x 37 at scale 2 is 25.25 x
// 9.25, so 26 x 10. No side falls below 1, even at scale 40, where shifting a 32-bit value by the
// scale would be undefined.
TEST(Geometry, ScaledExtentRoundsUpAndKeepsOnePixel) {
    struct Case {
        Extent full;
        unsigned scale;
        Extent expected;
    };
    const Case cases[] = {
        {{6000, 4000}, 0, {6000, 4000}}, {{6000, 4000}, 3, {750, 500}}, {{101, 37}, 1, {51, 19}},
        {{101, 37}, 2, {26, 10}},        {{5, 3}, 10, {1, 1}},          {{1, 1}, 40, {1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scaledExtent(c.full, c.scale), c.expected) << c.full.width << " s" << c.scale;
}

TEST(Geometry, ScaleDownBoxCoversTheAreaAndClips) {
    struct Case {
        Box area;
        unsigned scale;
        Extent bounds;
        Box expected;
    };
    const Case cases[] = {
        {{0, 0, 100, 50}, 0, {100, 50}, {0, 0, 100, 50}},
        {{3, 5, 10, 10},
         2,
         {25, 13},
         {0, 1, 4, 3}},  // floor(3/4), floor(5/4), ceil(13/4), ceil(15/4)
        {{90, 40, 50, 50}, 1, {50, 25}, {45, 20, 5, 5}},  // clipped at the far edges
        {{-8, -8, 16, 16}, 2, {25, 13}, {0, 0, 2, 2}},    // clipped at the near edges
        {{200, 0, 10, 10}, 0, {100, 50}, {}},             // wholly outside
        {{0, 0, 0, 10}, 0, {100, 50}, {}},                // empty
    };
    for (const auto& c : cases) EXPECT_EQ(scaleDownBox(c.area, c.scale, c.bounds), c.expected);
}

// A box that overlaps the bounds is moved, not cut: 98 + 5 passes 100 by 3, so x becomes 95. The
// result is an empty box when the area only touches an edge, is larger than the bounds or is
// itself empty.
TEST(Geometry, ShiftInsideMovesBackOrRefuses) {
    const Extent bounds{100, 50};
    struct Case {
        Box area;
        Box expected;
    };
    const Case cases[] = {
        {{10, 10, 5, 5}, {10, 10, 5, 5}},
        {{98, 48, 5, 5}, {95, 45, 5, 5}},
        {{-2, -1, 5, 5}, {0, 0, 5, 5}},
        {{0, 0, 100, 50}, {0, 0, 100, 50}},
        {{100, 10, 5, 5}, {}},
        {{-5, 10, 5, 5}, {}},
        {{0, 0, 101, 5}, {}},
        {{3, 3, 0, 5}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shiftInside(c.area, bounds), c.expected) << c.area.x << "," << c.area.y;
}

// The input box that outputBoxToInput gives is exactly the set of input pixels that land in
// the output box.
TEST(Geometry, OutputBoxToInputMatchesThePixelMap) {
    const Extent input{7, 5};
    // The sides differ and the box is off centre, so swapped axes or a wrong turn direction cannot
    // pass. The box fits both the 7 x 5 and the 5 x 7 output, so nothing is clipped in any
    // rotation.
    const Box out{1, 2, 3, 2};
    for (int rotation = 0; rotation < 4; ++rotation) {
        const Box in = outputBoxToInput(out, rotation, input);
        std::set<std::pair<int, int>> landed;
        for (int y = 0; y < input.height; ++y)
            for (int x = 0; x < input.width; ++x) {
                int32_t ox = 0, oy = 0;
                inputPixelToOutput(rotation, input, x, y, ox, oy);
                const bool insideOut =
                    ox >= out.x && ox < out.x + out.w && oy >= out.y && oy < out.y + out.h;
                const bool insideIn = x >= in.x && x < in.x + in.w && y >= in.y && y < in.y + in.h;
                EXPECT_EQ(insideOut, insideIn)
                    << "rotation " << rotation << " pixel " << x << "," << y;
                if (insideOut) landed.insert({ox, oy});
            }
        // The set holds distinct output pixels, so a size of 6 means the whole output box was hit.
        EXPECT_EQ(landed.size(), static_cast<std::size_t>(out.w * out.h))
            << "rotation " << rotation;
    }
}

TEST(Geometry, RotationOneTurnsClockwise) {
    // The top-left input pixel of a 4 x 3 image ends at the top-right of the 3 x 4 output.
    int32_t ox = 0, oy = 0;
    inputPixelToOutput(1, {4, 3}, 0, 0, ox, oy);
    EXPECT_EQ(ox, 2);
    EXPECT_EQ(oy, 0);
    // Rotation 3 is the opposite turn: the same corner ends at the bottom-left of the 3 x 4
    // output.
    inputPixelToOutput(3, {4, 3}, 0, 0, ox, oy);
    EXPECT_EQ(ox, 0);
    EXPECT_EQ(oy, 3);
    EXPECT_EQ(rotatedExtent({4, 3}, 1), (Extent{3, 4}));
    EXPECT_EQ(rotatedExtent({4, 3}, 2), (Extent{4, 3}));
    EXPECT_EQ(rotatedExtent({4, 3}, 7), (Extent{4, 3})) << "unknown rotations count as none";
}

}  // namespace
