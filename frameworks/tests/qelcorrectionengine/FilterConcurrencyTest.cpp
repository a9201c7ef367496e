#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "FilterTestSupport.h"

namespace {

using namespace filtertest;

Qel::Dictionary editWithPoint(double brightness) {
    Qel::Dictionary tree = palvexTree({{"PalvexStructure", 50}, {"PalvexBrightness", brightness}});
    addPoints(tree, {controlPoint("1", 0.4, 0.5, 0.2, {{"PalvexSaturation", 60}}, 30, 30)});
    return tree;
}

// Two targets of one agent render filter trees on the engine's pool while another thread keeps
// replacing their parameters: each finished render must equal a reference render of one of the
// two trees the thread alternates between.
TEST(FilterConcurrency, RendersStayExactWhileParametersChange) {
    enginetest::RunningEngine engine;
    ImagePtr chart = chartImage(160, 120);
    const Qel::Dictionary trees[2] = {editWithPoint(-30), editWithPoint(40)};
    const Rendered references[2] = {render(chart.get(), trees[0]), render(chart.get(), trees[1])};
    ASSERT_GT(maxDifference(references[0], references[1]), 0.05f);

    Qel::Agent agent(chart.get());
    std::vector<Qel::Target*> targets;
    for (int i = 0; i < 2; ++i)
        targets.push_back(
            agent.AddTarget(Qel::kCorrectionModeFullSize, trees[0], Qel::Filter::IdentityFilter()));
    std::atomic<bool> stop{false};
    std::thread changer([&] {
        for (int i = 0; !stop; ++i)
            for (Qel::Target* t : targets) t->SetParameters(trees[i % 2]);
    });
    std::vector<std::thread> renderers;
    std::atomic<int> mismatches{0}, failures{0};
    for (Qel::Target* t : targets)
        renderers.emplace_back([&, t] {
            for (int round = 0; round < 6; ++round) {
                auto out = enginetest::makeBuffer(160, 120);
                if (!t->ComputeOutputImage(*out, nullptr)) {
                    ++failures;
                    continue;
                }
                const Rendered r = readBack(*out);
                if (maxDifference(r, references[0]) != 0.0f &&
                    maxDifference(r, references[1]) != 0.0f)
                    ++mismatches;
            }
        });
    for (auto& r : renderers) r.join();
    stop = true;
    changer.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
