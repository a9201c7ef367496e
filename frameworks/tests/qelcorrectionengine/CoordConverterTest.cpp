/*
 * Checks how points are mapped between the input image and a turned output image, in normalised
 * coordinates from 0 to 1 and in pixels. The tests obtain a converter from the output parameters
 * of a preview target, call it with coordinates that it changes in place, and compare them with
 * values worked out by hand or with the starting point. Lifetime is covered too: a converter that
 * has been retained must go on working after its target is removed.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "qelcorrectionengine/Agent.h"
#include "qelcorrectionengine/CoordConverter.h"
#include "qelcorrectionengine/Filter.h"
#include "qelcorrectionengine/Target.h"

namespace {

using namespace enginetest;

class CoordConverterTest : public ::testing::Test {
protected:
    // A 200 x 100 input; preview targets turned by `rotation`.
    const Qel::ICoordConverter* converterFor(int rotation) {
        // Each call adds another target to the shared agent. The converter is not retained here,
        // so a caller may use it only while the agent still has that target.
        Qel::Target* target =
            agent.AddTarget(Qel::kCorrectionModePreview, {{"OutputRotation", Qel::Value(rotation)}},
                            Qel::Filter::IdentityFilter());
        return target ? target->GetCoordConverterFromOutputParams(target->GetOutputParams(0, false))
                      : nullptr;
    }
    // The order of these members matters: the engine is built first and destroyed last, and the
    // agent needs the image to exist before it.
    RunningEngine engine;
    ImagePtr image = makeSampleImage(200, 100, false);
    Qel::Agent agent{image.get()};
};

TEST_F(CoordConverterTest, RotationOneMapsTheDocumentedPoint) {
    const Qel::ICoordConverter* c = converterFor(1);
    ASSERT_NE(c, nullptr);
    // A rotation of 1 makes input x the output y, and input y one minus the output x: (0.25, 0.1)
    // becomes (0.1, 0.75).
    float x = 0.25f, y = 0.1f;
    ASSERT_TRUE(c->ConvertNormalizedPoint("OutputImage", "InputImage", x, y));
    EXPECT_FLOAT_EQ(x, 0.1f);
    EXPECT_FLOAT_EQ(y, 0.75f);
}

TEST_F(CoordConverterTest, OutputToInputAndBackIsTheIdentity) {
    const float points[][2] = {
        {0.0f, 0.0f}, {0.25f, 0.1f}, {0.9f, 0.33f}, {1.0f, 1.0f}, {0.5f, 0.75f}};
    for (int rotation = 0; rotation < 4; ++rotation) {
        const Qel::ICoordConverter* c = converterFor(rotation);
        ASSERT_NE(c, nullptr);
        for (const auto& p : points) {
            float x = p[0], y = p[1];
            ASSERT_TRUE(c->ConvertNormalizedPoint("OutputImage", "InputImage", x, y));
            ASSERT_TRUE(c->ConvertNormalizedPoint("InputImage", "OutputImage", x, y));
            EXPECT_NEAR(x, p[0], 1e-6) << "rotation " << rotation;
            EXPECT_NEAR(y, p[1], 1e-6) << "rotation " << rotation;
            // The same in pixels of each space.
            float px = p[0] * (rotation % 2 ? 100.0f : 200.0f),
                  py = p[1] * (rotation % 2 ? 200.0f : 100.0f);
            // The conversions overwrite px and py, so the start is kept for the comparison. The
            // pixel tolerance is wider than the normalised one because floats near 200 are coarser
            // than floats near 1.
            const float ox = px, oy = py;
            ASSERT_TRUE(c->ConvertPoint("OutputImage", "InputImage", px, py));
            ASSERT_TRUE(c->ConvertPoint("InputImage", "OutputImage", px, py));
            EXPECT_NEAR(px, ox, 1e-3) << "rotation " << rotation;
            EXPECT_NEAR(py, oy, 1e-3) << "rotation " << rotation;
        }
    }
}

TEST_F(CoordConverterTest, PixelsFollowEachSpaceSize) {
    const Qel::ICoordConverter* c = converterFor(1);  // output is 100 x 200
    ASSERT_NE(c, nullptr);
    float x = 0.5f, y = 0.25f;
    // The same normalised point gives 0.5 * 100 and 0.25 * 200 in the turned output, but 0.5 * 200
    // and 0.25 * 100 in the input below.
    ASSERT_TRUE(c->NormalizedToPixels("OutputImage", x, y));
    EXPECT_FLOAT_EQ(x, 50.0f);
    EXPECT_FLOAT_EQ(y, 50.0f);
    x = 0.5f;
    y = 0.25f;
    ASSERT_TRUE(c->NormalizedToPixels("InputImage", x, y));
    EXPECT_FLOAT_EQ(x, 100.0f);
    EXPECT_FLOAT_EQ(y, 25.0f);
    // Output pixel (10, 0) of the turned image is input pixel (0, 90): continuous coordinates.
    x = 10.0f;
    y = 0.0f;
    // Worked through: 10 of 100 is x = 0.1, which turns into input y = 0.9, and 0.9 of 100 is 90.
    // With pixel indices instead of continuous edges the answer would be 89.
    ASSERT_TRUE(c->ConvertPoint("OutputImage", "InputImage", x, y));
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, 90.0f);
}

TEST_F(CoordConverterTest, UnknownSpacesFailAndAdjustClamps) {
    const Qel::ICoordConverter* c = converterFor(0);
    ASSERT_NE(c, nullptr);
    float x = 0.3f, y = 0.4f;
    EXPECT_FALSE(c->ConvertNormalizedPoint("ScreenImage", "InputImage", x, y));
    EXPECT_FALSE(c->ConvertPoint("OutputImage", nullptr, x, y));
    EXPECT_FALSE(c->NormalizedToPixels("Display", x, y));
    // The three failed calls must leave the coordinates as they were, so a caller can go on using
    // them.
    EXPECT_FLOAT_EQ(x, 0.3f);
    EXPECT_FLOAT_EQ(y, 0.4f);
    x = -0.2f;
    y = 1.7f;
    c->AdjustAfterNormalizedConversion(x, y);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, 1.0f);
}

TEST_F(CoordConverterTest, ARetainedConverterOutlivesItsTarget) {
    Qel::Target* target =
        agent.AddTarget("geometry", Qel::kCorrectionModePreview,
                        {{"OutputRotation", Qel::Value(3)}}, Qel::Filter::IdentityFilter());
    ASSERT_NE(target, nullptr);
    const Qel::ICoordConverter* c =
        target->GetCoordConverterFromOutputParams(target->GetOutputParams(0, false));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c, target->GetCoordConverterFromOutputParams(target->GetOutputParams(2, false)))
        << "the same geometry gives the same converter";
    // The target's removal may drop its own hold on the converter, so this reference has to be
    // taken first. The Release at the end gives it back.
    c->Retain();
    ASSERT_TRUE(agent.RemoveTarget("geometry"));
    float x = 0.0f, y = 0.0f;
    EXPECT_TRUE(c->ConvertNormalizedPoint("OutputImage", "InputImage", x, y));
    // A rotation of 3 turns the other way from 1: the output origin lands on the input's top right
    // corner, not on its bottom left.
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    c->Release();
}

TEST_F(CoordConverterTest, ParametersWithoutTheInputSizeGiveNoConverter) {
    Qel::Target* target =
        agent.AddTarget(Qel::kCorrectionModePreview, {}, Qel::Filter::IdentityFilter());
    ASSERT_NE(target, nullptr);
    // Both input sides are needed: an empty dictionary and one with only the width must each give
    // null, not a converter built on a guessed size.
    EXPECT_EQ(target->GetCoordConverterFromOutputParams({}), nullptr);
    EXPECT_EQ(target->GetCoordConverterFromOutputParams({{"InputWidth", Qel::Value(10)}}), nullptr);
}

}  // namespace
