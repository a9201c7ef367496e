#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "FilterTestSupport.h"
#include "qelframework/ImageRows.h"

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

// The rows of a result, read through to the end as a save does; false when the read failed.
bool readAll(const Qel::Image& result, std::vector<uint8_t>& bytes) {
    Qel::ImageRows rows = Qel::ImageRows::Of(result);
    const uint8_t* band = nullptr;
    int count = 0;
    std::size_t rowBytes = 0;
    Qel::ImageStatus status;
    bytes.clear();
    while (rows.Next(band, count, rowBytes, status))
        for (int j = 0; j < count; ++j)
            bytes.insert(bytes.end(), band + rowBytes * j, band + rowBytes * j + rows.LineBytes());
    return status.IsOK();
}

// One result saved by two threads at once, a third stopping its reads after the first band, while
// the target it came from renders previews of other parameters: every complete read gives the
// same rows.
TEST(FilterConcurrency, AResultReadByManyThreadsAtOnceGivesTheSameRows) {
    enginetest::RunningEngine engine;
    ImagePtr chart = chartImage(200, 150);
    Qel::Agent agent(chart.get());
    Qel::Target* target = agent.AddTarget(Qel::kCorrectionModeFullSize, editWithPoint(-30),
                                          Qel::Filter::IdentityFilter());
    const ImagePtr result(target->CreateScaledOutputImage(0, Qel::kSample8));
    ASSERT_NE(result, nullptr);
    std::vector<uint8_t> reference;
    ASSERT_TRUE(readAll(*result, reference));

    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i)
        threads.emplace_back([&] {
            for (int round = 0; round < 3; ++round) {
                std::vector<uint8_t> bytes;
                if (!readAll(*result, bytes) || bytes != reference) ++mismatches;
            }
        });
    threads.emplace_back([&] {
        for (int round = 0; round < 5; ++round) {
            std::unique_ptr<Qel::RowReader> reader = result->GetPixelSource()->Read();
            const uint8_t* rows = nullptr;
            int count = 0;
            std::size_t rowBytes = 0;
            Qel::ImageStatus status;
            if (!reader->Next(rows, count, rowBytes, status)) ++mismatches;
        }
    });
    threads.emplace_back([&] {
        for (int round = 0; round < 3; ++round) {
            target->SetParameters(editWithPoint(round * 20.0));
            auto out = enginetest::makeBuffer(100, 75);
            if (!target->ComputeScaledOutputImage(1, *out, nullptr)) ++mismatches;
        }
    });
    for (auto& t : threads) t.join();
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
