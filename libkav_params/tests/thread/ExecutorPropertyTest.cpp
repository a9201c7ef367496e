// Property test of the dependent-job executor on seeded random graphs: random
// dependencies, trivial flags and precondition answers, sometimes cancelled at a
// random moment from another thread. Set KAV_EXECUTOR_SEED to replay one seed.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "TestJob.h"
#include "Watchdog.h"
#include "thread/DefaultThreadPool.h"
#include "thread/DependentJobExecutor.h"
#include "thread/Task.h"

using kav::thread::DependentJob;
using kav::thread::DependentJobExecutor;
using kav::thread::DFSOrderScoreFunction;
using kav::thread::JobScoreFunction;
using kav::thread::Task;
using kav::util::SharedPtr;

namespace {

// Shared observations of one run.
struct Observed {
    // Number of jobs computing at this moment on threads other than the one that called process. A
    // job adds one before its spin and takes it back after.
    std::atomic<int> inFlight{0};
    std::atomic<int> maxInFlight{0};
    // Counts dependencies seen unfinished. Jobs only count here, and the test thread asserts on
    // the sum once the run is over.
    std::atomic<int> orderViolations{0};
    // Set before the first job is created and only read after that, so it needs no atomic.
    std::thread::id processThread;
};

// A job that checks, when it computes or is found unnecessary, that every job
// it depends on is done; `done` is set when its own work is over.
class GraphJob : public TestJob {
public:
    GraphJob(int key, int precondition, Observed* observed)
        : TestJob(key, precondition), observed(observed) {}

    // A job with nothing to compute is expected to skip performComputation, so its dependency
    // check and its done mark happen here. Without the mark, its dependants would be reported as
    // order violations.
    int precondition() override {
        if (preconditionAnswer == NothingToCompute) {
            checkDependencies();
            done.store(true);
        }
        return preconditionAnswer;
    }
    bool performComputation() override {
        checkDependencies();
        // Jobs that the calling thread computes itself are left out of the count that is compared
        // with the core bound.
        const bool dispatched = std::this_thread::get_id() != observed->processThread;
        if (dispatched) {
            const int now = observed->inFlight.fetch_add(1) + 1;
            int seen = observed->maxInFlight.load();
            // A failed exchange reloads `seen`. With now = 3 and seen = 2, if another worker has
            // just stored 4, the exchange fails, `seen` becomes 4 and the loop ends without
            // lowering the maximum.
            while (now > seen && !observed->maxInFlight.compare_exchange_weak(seen, now)) {
            }
        }
        if (spinMicros > 0) {
            const auto end =
                std::chrono::steady_clock::now() + std::chrono::microseconds(spinMicros);
            while (std::chrono::steady_clock::now() < end) {
            }
        }
        if (dispatched) observed->inFlight.fetch_sub(1);
        // Set only after the spin, so a dependant that starts too early still finds false here.
        done.store(true);
        return TestJob::performComputation();
    }
    void checkDependencies() {
        // These raw pointers are kept valid by the test's `all` vector, which holds every job
        // until after process has returned.
        for (GraphJob* dep : graphDependencies) {
            if (!dep->done.load()) observed->orderViolations.fetch_add(1);
        }
    }

    Observed* observed;
    std::vector<GraphJob*> graphDependencies;  // kept apart: the executor clears `dependencies`
    std::atomic<bool> done{false};
    std::atomic<int> callbacks{0};
    int spinMicros = 0;
};

// A fixed seed gives one run. A count of 1 also switches off the concurrency check at the end of
// the test.
unsigned seedCount() { return std::getenv("KAV_EXECUTOR_SEED") != nullptr ? 1u : 24u; }

// With the variable set, the index is ignored. Text that is no number makes strtoul return 0, so
// seed 0 is run.
unsigned seedAt(unsigned i) {
    if (const char* fixed = std::getenv("KAV_EXECUTOR_SEED"))
        return static_cast<unsigned>(std::strtoul(fixed, nullptr, 10));
    return 1000u + i;
}

}  // namespace

TEST(DependentJobExecutorProperty, RandomGraphsRunInDependencyOrderWithinTheBound) {
    int mostInFlight = 0;
    for (unsigned i = 0; i < seedCount(); ++i) {
        const unsigned seed = seedAt(i);
        SCOPED_TRACE("seed " + std::to_string(seed));
        Watchdog watchdog("random graph seed " + std::to_string(seed), std::chrono::seconds(120));
        // Every draw for a seed comes from this generator in a fixed order, so adding, removing or
        // moving a draw changes the graph a seed stands for. The distributions are defined by the
        // standard library in use, so another library may build a different graph from the same
        // seed.
        std::mt19937 random(seed);
        const int n = std::uniform_int_distribution<int>(1, 2000)(random);
        const bool cancelRun = random() % 3 == 0;
        Observed observed;
        observed.processThread = std::this_thread::get_id();

        std::vector<SharedPtr<GraphJob>> all;
        DependentJob::JobSet jobs;
        for (int k = 0; k < n; ++k) {
            const int precondition =
                random() % 5 == 0 ? DependentJob::NothingToCompute : DependentJob::RunOnPool;
            SharedPtr<GraphJob> job(new GraphJob(k, precondition, &observed));
            job->setTrivial(random() % 4 == 0);
            job->spinMicros = random() % 4 == 0 ? static_cast<int>(random() % 200) : 0;
            const int deps =
                k == 0 ? 0 : std::uniform_int_distribution<int>(0, std::min(k, 3))(random);
            for (int d = 0; d < deps; ++d) {
                // Targets lie among the 50 jobs before this one, so job 10 picks from 0 to 9 and
                // job 120 from 70 to 119. Pointing only backwards keeps the graph free of cycles.
                const int target =
                    std::uniform_int_distribution<int>(std::max(0, k - 50), k - 1)(random);
                // The same target can be drawn twice; the set refuses the second, and the check
                // list then stays free of duplicates too.
                if (job->dependencies.insert(all[target]).second)
                    job->graphDependencies.push_back(all[target].get());
            }
            all.push_back(job);
            jobs.insert(job);
        }

        DependentJobExecutor executor;
        std::atomic<bool> wrongThread{false};
        const DependentJobExecutor::Callback callback(
            [&](const DependentJob::Ptr& job, DependentJobExecutor*) {
                if (std::this_thread::get_id() != observed.processThread) wrongThread = true;
                static_cast<GraphJob&>(*job).callbacks.fetch_add(1);
            });
        std::thread canceller;
        if (cancelRun) {
            // Drawn here and not in the thread, because the generator is not synchronized. A delay
            // of up to 20 ms may also end after a small graph is done.
            const int delayMicros = static_cast<int>(random() % 20000);
            canceller = std::thread([&executor, delayMicros] {
                std::this_thread::sleep_for(std::chrono::microseconds(delayMicros));
                executor.cancel();
            });
        }
        executor.process(SharedPtr<JobScoreFunction>(new DFSOrderScoreFunction), jobs, callback);
        // The thread holds a reference to the executor, so it must end before the results are read
        // and the executor is destroyed.
        if (canceller.joinable()) canceller.join();

        std::uint64_t total, executed, cancelled;
        executor.progress(total, executed, cancelled);
        EXPECT_EQ(total, static_cast<std::uint64_t>(n));
        EXPECT_EQ(executor.failedJobs(), 0u);
        EXPECT_EQ(observed.orderViolations.load(), 0);
        EXPECT_LE(observed.maxInFlight.load(), kav::thread::getAllocatedCoreCount() + 1);
        mostInFlight = std::max(mostInFlight, observed.maxInFlight.load());
        EXPECT_FALSE(wrongThread.load());
        EXPECT_TRUE(executor.finished());
        // Holds for cancelled runs too: a job that was not executed must be counted as cancelled.
        EXPECT_EQ(executed + cancelled, total);
        int computedTwice = 0;
        int callbackTwice = 0;
        for (const auto& job : all) {
            computedTwice += job->computed.load() > 1;
            callbackTwice += job->callbacks.load() > 1;
        }
        EXPECT_EQ(computedTwice, 0);
        EXPECT_EQ(callbackTwice, 0);
        // Asks the executor and not cancelRun, since a cancelled run may leave jobs without a
        // callback and the exact counts below would not hold.
        if (!executor.cancelled()) {
            EXPECT_EQ(executed, total);
            EXPECT_EQ(cancelled, 0u);
            for (const auto& job : all) {
                EXPECT_EQ(job->callbacks.load(), 1) << "job " << job->key;
                EXPECT_EQ(job->status(), Task::Finished);
                // A job with nothing to compute still finishes and gets its callback, but its
                // computed count stays 0.
                EXPECT_EQ(job->computed.load(),
                          job->preconditionAnswer == DependentJob::RunOnPool ? 1 : 0);
            }
        }
    }
    // The bound was tested under real concurrency, not a serial run.
    if (seedCount() > 1) {
        EXPECT_GE(mostInFlight, 2);
    }
}
