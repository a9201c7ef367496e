/*
 * Checks what a render reports to the progress object it is given: after success, refusal or
 * cancellation alike, the total must end at exactly 1. The fixture builds one preview target on a
 * large sample image, and each test hands its own CountingProgress to a render call, then reads
 * the number of calls, the total or the cancel flag.
 */
#include <gtest/gtest.h>

#include <thread>

#include "EngineTestSupport.h"
#include "qelcorrectionengine/Agent.h"
#include "qelcorrectionengine/Filter.h"
#include "qelcorrectionengine/Target.h"

namespace {

using namespace enginetest;

class RenderProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        target = agent.AddTarget(Qel::kCorrectionModePreview, {}, Qel::Filter::IdentityFilter());
        ASSERT_NE(target, nullptr);
    }
    static constexpr int kWidth = 3000, kHeight = 2400;  // many bands, so a cancel lands mid-render
    // The order of these members matters: the agent takes image.get(), so the image is built
    // before it and destroyed after it, and the engine outlives both.
    RunningEngine engine;
    ImagePtr image = makeSampleImage(kWidth, kHeight, false);
    Qel::Agent agent{image.get()};
    Qel::Target* target = nullptr;
};

TEST_F(RenderProgressTest, SuccessReportsDuringTheWorkAndEndsAtOne) {
    CountingProgress progress;
    auto out = makeBuffer(kWidth, kHeight);
    ASSERT_TRUE(target->ComputeScaledOutputImage(0, *out, &progress));
    EXPECT_GT(progress.calls, 1) << "increments while the bands render";
    EXPECT_DOUBLE_EQ(progress.total, 1.0);
    EXPECT_DOUBLE_EQ(progress.ProgressValue(), 1.0);
}

TEST_F(RenderProgressTest, AFailedRenderStillCompletesItsProgress) {
    CountingProgress progress;
    auto wrong = makeBuffer(kWidth - 1, kHeight);
    EXPECT_FALSE(target->ComputeScaledOutputImage(0, *wrong, &progress));
    EXPECT_DOUBLE_EQ(progress.total, 1.0);
    CountingProgress outside;
    auto small = makeBuffer(4, 4);
    // The window starts 10 columns past the right edge, so it covers no pixel, though the buffer
    // has its size.
    EXPECT_FALSE(target->ComputeScaledOutputSubImage(0, {kWidth + 10, 0, 4, 4}, *small, &outside));
    EXPECT_DOUBLE_EQ(outside.total, 1.0);
}

TEST_F(RenderProgressTest, CancellingFromAnotherThreadStopsTheRender) {
    CountingProgress progress;
    progress.onFirstReport = [&progress] {
        // The join keeps the callback from returning before the other thread has cancelled.
        std::thread([&progress] { progress.Cancel(); }).join();
    };
    auto out = makeBuffer(kWidth, kHeight);
    EXPECT_FALSE(target->ComputeScaledOutputImage(0, *out, &progress));
    EXPECT_TRUE(progress.TestCancel());
    EXPECT_DOUBLE_EQ(progress.total, 1.0);
    EXPECT_DOUBLE_EQ(progress.ProgressValue(), 1.0);
}

TEST_F(RenderProgressTest, AnAlreadyCancelledProgressRendersNothing) {
    CountingProgress progress;
    progress.Cancel();
    auto out = makeBuffer(kWidth, kHeight);
    EXPECT_FALSE(target->ComputeOutputImage(*out, &progress));
    EXPECT_EQ(progress.calls, 1) << "only the completion";
    EXPECT_DOUBLE_EQ(progress.total, 1.0);
}

TEST_F(RenderProgressTest, ACompleteProgressGetsNothingMore) {
    CountingProgress progress;
    progress.AddCurrentProgress(1.0);
    // Filling the progress may itself count as a call; from here only the render's own calls are
    // counted.
    progress.calls = 0;
    auto out = makeBuffer(kWidth / 4 + (kWidth % 4 != 0), kHeight / 4 + (kHeight % 4 != 0));
    ASSERT_TRUE(target->ComputeScaledOutputImage(2, *out, &progress));
    EXPECT_EQ(progress.calls, 0);
    EXPECT_DOUBLE_EQ(progress.ProgressValue(), 1.0);
}

TEST_F(RenderProgressTest, AHalfDoneProgressIsCarriedToOne) {
    CountingProgress progress;
    progress.AddCurrentProgress(0.5);
    auto out = makeBuffer(kWidth, kHeight);
    // Only the missing 0.5 may be added: a full 1.0 on top would give 1.5.
    ASSERT_TRUE(target->ComputeOutputImage(*out, &progress));
    EXPECT_DOUBLE_EQ(progress.total, 1.0);
}

}  // namespace
