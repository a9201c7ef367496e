/*
 * Checks when the engine counts as running and what an agent may do with or without it. Initialize
 * and Finalize are static calls on state shared by the whole process, so a test must pair each
 * successful start with one stop, or the throws expected by later tests would not come.
 * RunningEngine does that pairing through its scope. Agents and targets are then made inside,
 * outside or across that scope, to show that adding a target and rendering both depend on a live
 * engine.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineTestSupport.h"
#include "qelcorrectionengine/Agent.h"
#include "qelcorrectionengine/Filter.h"

namespace {

using namespace enginetest;

TEST(EngineLife, AcceptsOnlyVersionTwo) {
    EXPECT_FALSE(Qel::Engine::Initialize(nullptr));
    // The values lie on both sides of 2 and include zero and a negative, each in a fresh
    // configuration so that no refusal rests on an earlier one.
    for (int version : {0, 1, 3, -2}) {
        auto configuration = std::make_shared<Qel::Engine::Configuration>();
        configuration->version = version;
        EXPECT_FALSE(Qel::Engine::Initialize(configuration)) << version;
    }
    // A refused configuration leaves no engine behind, so finalising throws.
    EXPECT_THROW(Qel::Engine::Finalize(), std::logic_error);
}

TEST(EngineLife, FinalizeThrowsUnlessRunning) {
    EXPECT_THROW(Qel::Engine::Finalize(), std::logic_error);
    {
        // The helper's destructor finalises at the closing brace, so the Finalize after the block
        // is one stop too many and has to throw.
        RunningEngine engine;
        ASSERT_TRUE(engine.ok);
    }
    EXPECT_THROW(Qel::Engine::Finalize(), std::logic_error) << "already finalised";
}

// Two owners (say two program facades) that overlap: the engine keeps running until the last
// one finalises.
TEST(EngineLife, OverlappingOwnersShareTheEngine) {
    ImagePtr image = makeSampleImage(8, 8, false);
    auto first = std::make_unique<RunningEngine>();
    auto second = std::make_unique<RunningEngine>();
    ASSERT_TRUE(first->ok && second->ok);
    first.reset();
    Qel::Agent agent(image.get());
    Qel::Target* target =
        agent.AddTarget(Qel::kCorrectionModePreview, {}, Qel::Filter::IdentityFilter());
    ASSERT_NE(target, nullptr) << "the second owner's engine still runs";
    auto out = makeBuffer(8, 8);
    EXPECT_TRUE(target->ComputeOutputImage(*out, nullptr));
    second.reset();
    // The agent still holds the target here, so the pointer is usable; only the engine has gone,
    // and the render must report false.
    EXPECT_FALSE(target->ComputeOutputImage(*out, nullptr)) << "no engine, no render";
    EXPECT_THROW(Qel::Engine::Finalize(), std::logic_error);
}

TEST(EngineLife, TargetsNeedARunningEngineAndPixels) {
    ImagePtr image = makeSampleImage(8, 8, false);
    {
        // The image has pixels, so the missing engine is the one reason for this refusal.
        Qel::Agent agent(image.get());
        EXPECT_EQ(
            agent.AddTarget("t", Qel::kCorrectionModePreview, {}, Qel::Filter::IdentityFilter()),
            nullptr);
    }
    RunningEngine engine;
    Qel::Agent noImage(nullptr);
    EXPECT_EQ(
        noImage.AddTarget("t", Qel::kCorrectionModePreview, {}, Qel::Filter::IdentityFilter()),
        nullptr);
    EXPECT_EQ(noImage.GetImage(), nullptr);

    Qel::Image* info = new Qel::Image(nullptr, 100, 100, Qel::kSample8);  // header only
    Qel::Agent infoAgent(info);
    // Gives up the creator's reference and leaves the agent's own, which is why infoAgent can
    // still return the same pointer below.
    info->Release();
    EXPECT_EQ(infoAgent.AddTarget(Qel::kCorrectionModePreview, {}, Qel::Filter::IdentityFilter()),
              nullptr);
    EXPECT_EQ(infoAgent.GetImage(), info);

    Qel::Agent agent(image.get());
    EXPECT_NE(agent.AddTarget("t", Qel::kCorrectionModePreview, {}, Qel::Filter::IdentityFilter()),
              nullptr);
    EXPECT_EQ(agent.AddTarget("t", Qel::kCorrectionModePreview, {}, Qel::Filter::IdentityFilter()),
              nullptr)
        << "a second target of the same name";
    EXPECT_NE(agent.AddTarget(Qel::kCorrectionModeFullSize, {}, Qel::Filter::IdentityFilter()),
              nullptr);
    EXPECT_NE(agent.AddTarget(Qel::kCorrectionModeFullSize, {}, Qel::Filter::IdentityFilter()),
              nullptr)
        << "unnamed targets never clash";
    EXPECT_TRUE(agent.RemoveTarget("t"));
    EXPECT_FALSE(agent.RemoveTarget("t"));
    // Removing "t" frees its name, so the call that failed as a duplicate above now succeeds.
    EXPECT_NE(agent.AddTarget("t", Qel::kCorrectionModePreview, {}, Qel::Filter::IdentityFilter()),
              nullptr);
}

TEST(EngineLife, AgentRetainsItsImage) {
    RunningEngine engine;
    // This release() is the smart pointer's: it hands over the raw pointer without dropping a
    // reference, so the count is still the creator's one until the agent adds its own.
    Qel::Image* image = makeSampleImage(16, 12, false).release();
    Qel::Agent agent(image);
    EXPECT_EQ(image->RetainCount(), 2u);
    image->Release();  // the program drops its image while the agent still renders from it
    Qel::Target* target =
        agent.AddTarget("t", Qel::kCorrectionModeFullSize, {}, Qel::Filter::IdentityFilter());
    ASSERT_NE(target, nullptr);
    auto out = makeBuffer(16, 12);
    ASSERT_TRUE(target->ComputeOutputImage(*out, nullptr));
    // The identity filter with no parameters must return the source sample: 5*37 + 7*101 + 53 +
    // 35%17 = 946, and 946 % 256 = 178.
    EXPECT_EQ(sampleAt(*out, 5, 7, 1), patternSample(5, 7, 1, false));
}

}  // namespace
