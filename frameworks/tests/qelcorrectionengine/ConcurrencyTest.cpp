/*
 * Renders one image through three preview targets of a single agent in parallel, while a fourth
 * thread keeps changing and reading the parameters of those targets. The reference buffers are
 * filled on the test's own thread before the others start and are only read afterwards, so they
 * need no lock. The render threads report through an atomic counter, which is checked once they
 * have all been joined.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "EngineTestSupport.h"
#include "qelcorrectionengine/Agent.h"
#include "qelcorrectionengine/Filter.h"
#include "qelcorrectionengine/Target.h"

namespace {

using namespace enginetest;

// Renders of several targets of one agent at once, while other threads change and read the
// parameters of the targets being rendered; every render must still give the exact pixels.
TEST(EngineConcurrency, TargetsRenderWhileTheirParametersChange) {
    RunningEngine engine;
    const int w = 301, h = 203;
    ImagePtr image = makeSampleImage(w, h, false);
    Qel::Agent agent(image.get());
    std::vector<Qel::Target*> targets;
    for (const char* name : {"DefaultTarget", "InputImageTarget", "HistogramTarget"})
        targets.push_back(agent.AddTarget(name, Qel::kCorrectionModePreview,
                                          {{"HistogramActive", Qel::Value(true)}},
                                          Qel::Filter::IdentityFilter()));

    // Reference renders, made before anything runs at the same time.
    std::vector<std::unique_ptr<Qel::PixelData>> reference;
    for (unsigned scale = 0; scale < 3; ++scale) {
        Qel::Size s;
        targets[0]->ComputeScaledOutputSize(scale, s);
        reference.push_back(makeBuffer(s.width, s.height));
    }
    {
        // The reference comes from another agent and from a target without parameters, so the
        // comparison also demands that gathering a histogram leaves the pixels as they are.
        Qel::Agent other(image.get());
        Qel::Target* t =
            other.AddTarget(Qel::kCorrectionModePreview, {}, Qel::Filter::IdentityFilter());
        // A failed assertion returns from the test here, before a thread exists that would have to
        // be joined.
        for (unsigned scale = 0; scale < 3; ++scale)
            ASSERT_TRUE(t->ComputeScaledOutputImage(scale, *reference[scale], nullptr));
    }

    std::atomic<bool> stop{false};
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < 4; ++round) {
                // Adding i keeps the threads on different scales within a round: 0, 1, 2 in round
                // 0, then 1, 2, 0 in round 1.
                const unsigned scale = static_cast<unsigned>((i + round) % 3);
                auto out = makeBuffer(reference[scale]->Width(), reference[scale]->Height());
                Qel::Progress progress;
                if (!targets[i]->ComputeScaledOutputImage(scale, *out, &progress)) {
                    ++mismatches;
                    continue;
                }
                if (std::memcmp(out->Buffer(0), reference[scale]->Buffer(0),
                                reference[scale]->ByteCount()) != 0)
                    ++mismatches;
                // The parameter thread leaves HistogramActive on in each change, so a finished
                // render must have histogram data whichever set it saw.
                if (!targets[i]
                         ->GetOutputParams(scale, false)
                         .GetValueForKey("HistogramData")
                         .IsValid())
                    ++mismatches;
            }
        });
    threads.emplace_back([&] {
        int n = 0;
        while (!stop.load()) {
            for (Qel::Target* t : targets) {
                t->SetParameters(
                    {{"HistogramActive", Qel::Value(true)}, {"Round", Qel::Value(++n)}});
                (void)t->GetParameters();
                (void)t->GetOutputParams(1, false);
                (void)t->GetCoordConverterFromOutputParams(t->GetOutputParams(0, false));
            }
        }
    });
    // The first three threads end by themselves. The last one loops until stop is set, so joining
    // it before that would hang.
    for (int i = 0; i < 3; ++i) threads[i].join();
    stop.store(true);
    threads.back().join();
    EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
