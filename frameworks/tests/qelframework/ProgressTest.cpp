/*
 * Exercises the progress class and its callback variant: amounts add up, the value stops at 1.0,
 * and Complete fills in whatever is left. Cancellation is checked both directly and through a
 * function obtained beforehand. Further tests cover the step names and adding from several threads
 * at once.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "qelframework/Progress.h"

namespace {

TEST(Progress, AccumulatesClampsAndCompletesExactly) {
    Qel::Progress p;
    EXPECT_DOUBLE_EQ(p.ProgressValue(), 0.0);
    // Ten additions of 0.1 in plain doubles give 0.9999999999999999, so the exact comparison below
    // requires the class to bring such a value to 1.0.
    for (int i = 0; i < 10; ++i) p.AddCurrentProgress(0.1);
    EXPECT_EQ(p.ProgressValue(), 1.0);
    p.AddCurrentProgress(0.5);
    EXPECT_EQ(p.ProgressValue(), 1.0);

    Qel::Progress partial;
    partial.AddCurrentProgress(0.3);
    partial.Complete();
    EXPECT_EQ(partial.ProgressValue(), 1.0);
}

TEST(ProgressWithCallback, ReportsStepAndOverallAndCompleteAddsOnlyTheRest) {
    std::vector<std::pair<double, double>> reports;
    Qel::ProgressWithCallback p(
        [&](double step, double overall) { reports.emplace_back(step, overall); });
    p.AddCurrentProgress(0.25);
    p.Complete();
    p.Complete();  // already complete: nothing more is reported
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_DOUBLE_EQ(reports[0].first, 0.25);
    EXPECT_DOUBLE_EQ(reports[0].second, 0.25);
    EXPECT_DOUBLE_EQ(reports[1].first, 0.75);
    EXPECT_EQ(reports[1].second, 1.0);
}

TEST(Progress, CancelIsSeenFromAnotherThreadAndThroughTheTest) {
    Qel::Progress p;
    // Taken before the cancellation, so the function must look at the live state and not at a
    // copy.
    const auto test = p.GetCancellationTest();
    EXPECT_FALSE(test());
    std::thread canceller([&] { p.Cancel(); });
    canceller.join();
    EXPECT_TRUE(p.TestCancel());
    EXPECT_TRUE(test());
}

TEST(Progress, StepNamesFollowSetAndEnd) {
    Qel::Progress p;
    p.SetCurrentStep("Loading");
    EXPECT_EQ(p.CurrentStep(), "Loading");
    p.EndCurrentStep("Other");
    EXPECT_EQ(p.CurrentStep(), "Loading");
    p.EndCurrentStep("Loading");
    EXPECT_EQ(p.CurrentStep(), "");
}

TEST(Progress, ConcurrentAddsAreNotLost) {
    Qel::Progress p;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) p.AddCurrentProgress(1.0 / 8000.0);
        });
    for (auto& t : threads) t.join();
    // The 4000 additions of 1/8000 give 0.5, well below the clamp, which would otherwise hide lost
    // ones.
    EXPECT_NEAR(p.ProgressValue(), 0.5, 1e-12);
}

}  // namespace
