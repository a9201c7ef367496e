/*
 * Runs small job graphs through the executor and checks the final states, the counters and the
 * order of the callbacks. A test hands over a set of root jobs, and the executor finds the others
 * through their dependencies. Pool workers compute the ordinary jobs, while the thread that called
 * process computes the trivial ones and runs the callbacks. Gates hold a job or a callback at a
 * chosen point, so that a cancel, an exception or a hand-out by a worker meets a known state.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Exception.h"
#include "Gate.h"
#include "TestJob.h"
#include "Watchdog.h"
#include "support/AssertionCapture.h"
#include "support/RecordingWriter.h"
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

SharedPtr<JobScoreFunction> dfs() { return SharedPtr<JobScoreFunction>(new DFSOrderScoreFunction); }

// Records the callback: which jobs, on which thread.
struct CallbackLog {
    // No lock guards these vectors, because callbacks run on the thread that called process.
    std::vector<int> keys;
    std::vector<std::thread::id> threads;

    // The callback captures this, so the log has to outlive the process call that uses it.
    DependentJobExecutor::Callback callback() {
        return DependentJobExecutor::Callback(
            [this](const DependentJob::Ptr& job, DependentJobExecutor* executor) {
                keys.push_back(static_cast<TestJob&>(*job).key);
                threads.push_back(std::this_thread::get_id());
                // The callback may call back into the executor.
                std::uint64_t total, executed, cancelled;
                executor->progress(total, executed, cancelled);
                // Unsettled jobs are part of the total, so during a run the sum may be smaller
                // than it.
                EXPECT_LE(executed + cancelled, total);
            });
    }
};

struct Counts {
    std::uint64_t total, executed, cancelled, failed;
};

// The failed count comes from a second call, so the four numbers are sure to belong together only
// once process has returned. The tests read them then.
Counts countsOf(const DependentJobExecutor& executor) {
    Counts c{};
    executor.progress(c.total, c.executed, c.cancelled);
    c.failed = executor.failedJobs();
    return c;
}

}  // namespace

TEST(DependentJobExecutor, EmptySetReturnsAtOnceAndIsNotFinished) {
    DependentJobExecutor executor;
    DependentJob::JobSet jobs;
    CallbackLog log;
    executor.process(dfs(), jobs, log.callback());
    const Counts c = countsOf(executor);
    EXPECT_EQ(c.total, 0u);
    // With no jobs, finished() stays false even after process has returned, so it cannot serve as
    // the sign that an empty run is over.
    EXPECT_FALSE(executor.finished());
    EXPECT_TRUE(log.keys.empty());
}

TEST(DependentJobExecutor, NothingToComputeIsSettledWithoutDispatching) {
    DependentJobExecutor executor;
    std::vector<SharedPtr<TestJob>> all;
    DependentJob::JobSet jobs;
    for (int i = 0; i < 30; ++i) {
        all.push_back(makeJob(i, DependentJob::NothingToCompute));
        // All thirty jobs are roots, and all but the last are also dependencies of another. Being
        // reached in both ways must not settle or report a job twice.
        if (i > 0) all[i]->dependencies.insert(all[i - 1]);
        jobs.insert(all[i]);
    }
    CallbackLog log;
    executor.process(dfs(), jobs, log.callback());
    EXPECT_TRUE(jobs.empty());  // the caller's set is emptied
    const Counts c = countsOf(executor);
    EXPECT_EQ(c.total, 30u);
    // Settled without computing still counts as executed: 30 here, while each job's computed
    // counter stays at 0.
    EXPECT_EQ(c.executed, 30u);
    EXPECT_TRUE(executor.finished());
    std::vector<int> expected;
    for (int i = 0; i < 30; ++i) expected.push_back(i);
    EXPECT_EQ(log.keys, expected);  // dependency order, once each
    for (const auto& t : log.threads) EXPECT_EQ(t, std::this_thread::get_id());
    for (const auto& job : all) {
        EXPECT_EQ(job->computed.load(), 0);
        EXPECT_EQ(job->status(), Task::Finished);
        EXPECT_EQ(job->preconditionResult(), DependentJob::NothingToCompute);
        EXPECT_TRUE(job->dependencies.empty());  // released once settled
    }
}

TEST(DependentJobExecutor, ChainComputesInOrderOnThePoolAndTrivialJobsInline) {
    for (bool trivial : {false, true}) {
        DependentJobExecutor executor;
        std::vector<SharedPtr<TestJob>> all;
        std::mutex orderMutex;
        std::vector<int> order;
        for (int i = 0; i < 12; ++i) {
            all.push_back(makeJob(i));
            all[i]->setTrivial(trivial);
            // Pool jobs may run on different workers, hence the lock around the push. The index is
            // captured by value because the loop variable has moved on by the time the job runs.
            all[i]->work = [&, i] {
                std::lock_guard<std::mutex> lock(orderMutex);
                order.push_back(i);
            };
            if (i > 0) all[i]->dependencies.insert(all[i - 1]);
        }
        // Only the end of the chain is handed over; the executor has to reach the other eleven
        // jobs through their dependencies.
        DependentJob::JobSet jobs{all.back()};
        CallbackLog log;
        executor.process(dfs(), jobs, log.callback());
        std::vector<int> expected;
        for (int i = 0; i < 12; ++i) expected.push_back(i);
        EXPECT_EQ(order, expected);
        EXPECT_EQ(log.keys, expected);
        EXPECT_TRUE(executor.finished());
        for (const auto& job : all) {
            EXPECT_EQ(job->computed.load(), 1);
            EXPECT_EQ(job->status(), Task::Finished);
            // Compares two truth values: a trivial job must have run on this thread, and a pool
            // job must not have.
            EXPECT_EQ(job->computeThread == std::this_thread::get_id(), trivial)
                << "trivial " << trivial;
        }
    }
}

TEST(DependentJobExecutor, CancelBeforeProcessRunsNothing) {
    DependentJobExecutor executor;
    // A cancel made before process is kept, not reset when the run starts. All three jobs are then
    // counted as cancelled, and since nothing is left to settle the executor is finished.
    executor.cancel();
    EXPECT_TRUE(executor.cancelled());
    std::vector<SharedPtr<TestJob>> all = {makeJob(0), makeJob(1), makeJob(2)};
    all[2]->dependencies.insert(all[1]);
    DependentJob::JobSet jobs(all.begin(), all.end());
    CallbackLog log;
    executor.process(dfs(), jobs, log.callback());
    const Counts c = countsOf(executor);
    EXPECT_EQ(c.total, 3u);
    EXPECT_EQ(c.cancelled, 3u);
    EXPECT_EQ(c.executed, 0u);
    EXPECT_TRUE(executor.finished());
    EXPECT_TRUE(log.keys.empty());
    for (const auto& job : all) EXPECT_EQ(job->computed.load(), 0);
}

TEST(DependentJobExecutor, CancelWhileJobsRunLetsStartedJobsFinishAndCountsTheRest) {
    Watchdog watchdog("cancel while running", std::chrono::seconds(60));
    DependentJobExecutor executor;
    Gate release;
    std::atomic<int> started{0};
    std::vector<SharedPtr<TestJob>> all;
    DependentJob::JobSet jobs;
    for (int i = 0; i < 40; ++i) {
        all.push_back(makeJob(i));
        // Each job that starts occupies its thread until the gate opens, which limits how many can
        // start before the cancel.
        all[i]->work = [&] {
            started.fetch_add(1);
            release.wait();
        };
        jobs.insert(all[i]);
    }
    std::thread canceller([&] {
        ASSERT_TRUE(eventually([&] { return started.load() > 0; }));
        // Cancel has to come before the gate opens. In the other order the workers could go on to
        // take the remaining jobs, and all forty might finish with nothing cancelled.
        executor.cancel();
        release.open();
    });
    CallbackLog log;
    executor.process(dfs(), jobs, log.callback());
    canceller.join();
    const Counts c = countsOf(executor);
    EXPECT_EQ(c.total, 40u);
    EXPECT_EQ(c.executed + c.cancelled, c.total);
    // Holds as long as fewer than forty jobs can start before the cancel.
    EXPECT_GT(c.cancelled, 0u);
    EXPECT_TRUE(executor.finished());
    int computed = 0;
    for (const auto& job : all) computed += job->computed.load();
    // A job that was already running at the cancel still completes, so the two numbers agree.
    EXPECT_EQ(computed, started.load());
    EXPECT_LE(computed, kav::thread::getAllocatedCoreCount() + 1);
    // A job that finishes after the cancel may go unreported, so there can be fewer keys than
    // computed jobs.
    EXPECT_LE(log.keys.size(), static_cast<std::size_t>(computed));
}

namespace {

// One way for the first job to fail, with the traces it must leave. An empty message means that no
// ERROR line may appear at all.
struct FailureCase {
    std::string name;
    // RunOnPool where the failure is an exception; in the last two cases the answer itself, 0 or
    // 7, is the failure.
    int precondition;
    bool trivial;
    std::function<void()> preconditionHook;
    std::function<void()> work;
    std::string message;  // the ERROR line
    std::string assertion;
};

}  // namespace

// A failing job F, a job D that depends on it and an independent job I: F and D
// fail (D without computing), I runs, and process returns.
TEST(DependentJobExecutor, FailedJobIsSeenAndItsDependantsFailWithoutRunning) {
    // The first exception carries a text that must reach the log. The int carries none, so its
    // cases expect the lines about an unknown exception.
    const auto throwStd = [] { throw kav::Exception("broken tile"); };
    const auto throwInt = [] { throw 5; };
    // The messages are compared whole with what was logged, so a change of wording in the executor
    // has to be repeated here. The assertion text tells the two kinds of failure apart: exceptions
    // end in "false", unusable answers in "0".
    const std::vector<FailureCase> cases = {
        {"pool job throws", DependentJob::RunOnPool, false, nullptr, throwStd,
         "JobDispatcher: Job trew an exeption: broken tile", "\"false\""},
        {"pool job throws non-std", DependentJob::RunOnPool, false, nullptr, throwInt,
         "JobDispatcher: Job threw an unknown exception", "\"false\""},
        {"trivial job throws", DependentJob::RunOnPool, true, nullptr, throwStd,
         "DependentJobExecutor: trivial job threw an execption from performComputation: broken "
         "tile",
         "\"false\""},
        {"trivial job throws non-std", DependentJob::RunOnPool, true, nullptr, throwInt,
         "DependentJobExecutor: trivial job threw an unknown exception from performComputation",
         "\"false\""},
        {"precondition throws", DependentJob::RunOnPool, false, throwStd, nullptr,
         "DependentJobExecutor: job threw an execption from precondition: broken tile",
         "\"false\""},
        {"precondition throws non-std", DependentJob::RunOnPool, false, throwInt, nullptr,
         "DependentJobExecutor: job threw an unknown exception from precondition", "\"false\""},
        {"precondition answers 0", 0, false, nullptr, nullptr, "", "\"0\""},
        {"precondition answers 7", 7, false, nullptr, nullptr, "", "\"0\""},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        Watchdog watchdog(c.name, std::chrono::seconds(60));
        // The writer and the expected assertion are made anew for each case and before process
        // runs, so that the lines and the count belong to this case alone.
        RecordingWriter writer;
        kav::test::ExpectAssertion expected(c.assertion);
        auto failing = makeJob(0, c.precondition);
        failing->setTrivial(c.trivial);
        failing->preconditionHook = c.preconditionHook;
        failing->work = c.work;
        auto dependant = makeJob(1);
        dependant->dependencies.insert(failing);
        auto independent = makeJob(2);
        // The failing job is left out of the set and reached through its dependant, yet it is
        // counted: the total below is 3.
        DependentJob::JobSet jobs{dependant, independent};
        DependentJobExecutor executor;
        CallbackLog log;
        executor.process(dfs(), jobs, log.callback());

        EXPECT_EQ(failing->status(), Task::Failed);
        EXPECT_EQ(dependant->status(), Task::Failed);
        EXPECT_EQ(dependant->computed.load(), 0);
        EXPECT_EQ(independent->computed.load(), 1);
        EXPECT_EQ(independent->status(), Task::Finished);
        const Counts counts = countsOf(executor);
        EXPECT_EQ(counts.total, 3u);
        EXPECT_EQ(counts.executed, 1u);
        // The dependant counts as failed too. With 1 executed and 2 failed, the total of 3 is used
        // up and nothing is counted as cancelled.
        EXPECT_EQ(counts.failed, 2u);
        EXPECT_TRUE(executor.finished());
        // Failed jobs are not reported through the callback.
        EXPECT_EQ(log.keys, std::vector<int>{2});
        // Two jobs fail but only one assertion is raised: the dependant takes over the failure
        // without an assertion of its own.
        EXPECT_EQ(expected.count(), 1);
        std::vector<std::string> errors;
        for (const auto& m : writer.messages()) {
            if (m.level == static_cast<int>(kav::debug::LogLevel::Error))
                errors.push_back(m.message);
        }
        EXPECT_EQ(errors, c.message.empty() ? std::vector<std::string>{}
                                            : std::vector<std::string>{c.message});
    }
}

TEST(DependentJobExecutor, ProcessAsyncIsNotSupported) {
    DependentJobExecutor executor;
    auto job = makeJob(0);
    DependentJob::JobSet jobs{job};
    kav::test::ExpectAssertion expected("\"false\"");
    // The call asserts and comes back without computing the job.
    executor.processAsync(dfs(), jobs, DependentJobExecutor::Callback());
    EXPECT_EQ(expected.count(), 1);
    EXPECT_EQ(job->computed.load(), 0);
}

// The callback runs without the executor's lock: while one blocks, another
// thread cancels the executor and asks for its progress without waiting.
TEST(DependentJobExecutor, CancelFromAnotherThreadDoesNotWaitForARunningCallback) {
    Watchdog watchdog("cancel during a callback", std::chrono::seconds(60));
    DependentJobExecutor executor;
    std::vector<SharedPtr<TestJob>> all = {makeJob(0), makeJob(1), makeJob(2)};
    all[1]->dependencies.insert(all[0]);
    all[2]->dependencies.insert(all[1]);
    DependentJob::JobSet jobs{all[2]};
    Gate inCallback;
    Gate release;
    std::vector<int> reported;
    // Job 0 is reported first, and its callback stays here until the other thread has cancelled
    // and read the progress. If the executor held its lock during the callback, each thread would
    // wait for the other.
    const DependentJobExecutor::Callback callback(
        [&](const DependentJob::Ptr& job, DependentJobExecutor*) {
            reported.push_back(static_cast<TestJob&>(*job).key);
            inCallback.open();
            release.wait();
        });
    std::atomic<bool> cancelReturned{false};
    std::thread canceller([&] {
        inCallback.wait();
        executor.cancel();
        std::uint64_t total, executed, cancelled;
        executor.progress(total, executed, cancelled);
        EXPECT_TRUE(executor.cancelled());
        cancelReturned = true;
        // Opened last, so the callback is still blocked while cancel and progress return.
        release.open();
    });
    executor.process(dfs(), jobs, callback);
    canceller.join();
    EXPECT_TRUE(cancelReturned.load());
    EXPECT_EQ(reported, std::vector<int>{0});  // nothing is reported after the cancel
    EXPECT_TRUE(executor.finished());
    const Counts c = countsOf(executor);
    // Workers may have computed jobs 1 and 2 before the cancel or not, so only the sum is certain.
    EXPECT_EQ(c.executed + c.cancelled, 3u);
}

// Ready jobs are handed out by the worker that finished their dependency: a
// chain goes on while the calling thread is held in the callback of its first
// job, which waits for the last job of the chain to compute.
TEST(DependentJobExecutor, WorkersStartReadyJobsWhileTheCallingThreadIsBusy) {
    Watchdog watchdog("hand-out by workers", std::chrono::seconds(60));
    constexpr int kChain = 6;
    DependentJobExecutor executor;
    std::vector<SharedPtr<TestJob>> all;
    Gate lastComputed;
    for (int i = 0; i < kChain; ++i) {
        all.push_back(makeJob(i));
        if (i > 0) all[i]->dependencies.insert(all[i - 1]);
    }
    // Job 5 opens the gate that the callback of job 0 waits for. Jobs 1 to 5 must therefore be
    // started without the calling thread, or process would never return.
    all.back()->work = [&] { lastComputed.open(); };
    DependentJob::JobSet jobs{all.back()};
    std::vector<int> reported;
    const DependentJobExecutor::Callback callback(
        [&](const DependentJob::Ptr& job, DependentJobExecutor*) {
            const int key = static_cast<TestJob&>(*job).key;
            if (key == 0) lastComputed.wait();
            reported.push_back(key);
        });
    executor.process(dfs(), jobs, callback);
    std::vector<int> expected;
    for (int i = 0; i < kChain; ++i) expected.push_back(i);
    // Jobs that finished while the calling thread was held are reported afterwards, still in chain
    // order from 0 to 5.
    EXPECT_EQ(reported, expected);
    for (const auto& job : all) {
        EXPECT_EQ(job->computed.load(), 1);
        EXPECT_NE(job->computeThread, std::this_thread::get_id());
    }
    EXPECT_TRUE(executor.finished());
}

// A callback that throws ends process at once; the job being computed runs to
// its end on its worker, after the executor is gone, and nothing new starts.
TEST(DependentJobExecutor, ThrowingCallbackLeavesProcessAndStartsNothingMore) {
    Watchdog watchdog("throwing callback", std::chrono::seconds(60));
    auto quick = makeJob(0);
    auto slow = makeJob(1);
    auto after = makeJob(2);
    after->dependencies.insert(slow);
    // Declared outside the inner block, like the jobs, because slow still waits on it after the
    // executor has been destroyed.
    Gate release;
    slow->work = [&] { release.wait(); };
    {
        DependentJobExecutor executor;
        // The first report can only be for quick: slow is held at the gate, and after depends on
        // slow. The exception thus leaves process while slow is unfinished.
        DependentJob::JobSet jobs{quick, after};
        const DependentJobExecutor::Callback callback(
            [](const DependentJob::Ptr&, DependentJobExecutor*) {
                throw std::runtime_error("report failed");
            });
        EXPECT_THROW(executor.process(dfs(), jobs, callback), std::runtime_error);
    }
    // The gate is still shut, so seeing slow at Running here shows that neither process nor the
    // executor's destructor waited for it.
    EXPECT_TRUE(eventually([&] { return slow->status() == Task::Running; }));
    release.open();
    // Settled by its worker, which would start `after` in the same step.
    EXPECT_TRUE(eventually([&] { return slow->status() == Task::Finished; }));
    EXPECT_EQ(slow->computed.load(), 1);
    EXPECT_EQ(after->computed.load(), 0);
    // Still Deferred: a job that is never handed out keeps its first status and is not marked as
    // failed.
    EXPECT_EQ(after->status(), Task::Deferred);
}

// A dependency outside the graph (its status is not Deferred, so no score
// function queues it) holds its dependant back until it finishes; when it
// fails, the dependant fails.
TEST(DependentJobExecutor, JobWaitsForADependencyOutsideItsGraph) {
    struct Case {
        // The status the outside job is given later. Finished lets the dependant compute once;
        // Failed makes it fail with a computed count of 0.
        int outcome;
        int dependantStatus;
        int computed;
    };
    for (const Case& c :
         {Case{Task::Finished, Task::Finished, 1}, Case{Task::Failed, Task::Failed, 0}}) {
        SCOPED_TRACE(c.outcome);
        Watchdog watchdog("outside dependency", std::chrono::seconds(60));
        auto outside = makeJob(0);
        outside->setStatus(Task::Running);  // computed elsewhere
        auto dependant = makeJob(1);
        dependant->dependencies.insert(outside);
        auto independent = makeJob(2);
        DependentJob::JobSet jobs{dependant, independent};
        DependentJobExecutor executor;
        std::atomic<bool> done{false};
        std::thread runner([&] {
            executor.process(dfs(), jobs, DependentJobExecutor::Callback());
            done = true;
        });
        // Once the independent job has computed, the run is known to be under way, so an untouched
        // dependant is not just the result of a late start. The short sleep then gives a wrongly
        // started job time to show.
        ASSERT_TRUE(eventually([&] { return independent->computed.load() == 1; }));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(done.load());
        EXPECT_EQ(dependant->computed.load(), 0);
        // The test calls nothing on the executor here; the change of status alone must let process
        // go on and return.
        outside->setStatus(c.outcome);
        runner.join();
        EXPECT_EQ(dependant->status(), c.dependantStatus);
        EXPECT_EQ(dependant->computed.load(), c.computed);
        EXPECT_TRUE(executor.finished());
    }
}
