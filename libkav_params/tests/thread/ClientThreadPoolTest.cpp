/*
 * Drives a thread pool through submission, deferral, delay, cancellation, waiting, out-of-band
 * work, signals and destruction. Gates held by the tasks control the timing: a closed gate keeps a
 * worker busy while the test looks at queued or running states, and it has to be opened before the
 * test waits for that task to end. A wait with timeout 0 lasts until the task has ended, while a
 * positive timeout is in seconds. Task bodies mostly refer to locals of the test, so those locals
 * must stay alive until the tasks are done or cancelled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Assert.h"
#include "Closure.h"
#include "Exception.h"
#include "Gate.h"
#include "Watchdog.h"
#include "support/AssertionCapture.h"
#include "support/RecordingWriter.h"
#include "thread/ClientThreadPool.h"
#include "thread/ThreadUtil.h"

using kav::thread::ClientThreadPool;
using kav::thread::Task;
using kav::thread::TaskPtr;
using kav::thread::ThreadPriority;
using kav::util::Function0;
using kav::util::SharedPtr;
using Clock = std::chrono::steady_clock;

namespace {

SharedPtr<ClientThreadPool> makeClientPool(int workers) {
    return SharedPtr<ClientThreadPool>(new ClientThreadPool(workers, ThreadPriority::Normal));
}

// Occupies every normal worker of a pool until opened.
struct Blockers {
    Gate gate;
    std::atomic<int> running{0};
    std::vector<TaskPtr> tasks;

    // Returns only once all the blocking tasks are running. From then on the normal workers are
    // taken, and whatever a test submits next stays queued until release().
    Blockers(ClientThreadPool& pool, int count) {
        for (int i = 0; i < count; ++i) {
            // The task captures this, so the object must stay in place and outlive its tasks;
            // release() waits for them for that reason.
            tasks.push_back(pool.addTask(closure([this] {
                                             ++running;
                                             gate.wait();
                                         }),
                                         Task::PriorityMax, false, nullptr));
        }
        EXPECT_TRUE(eventually([&] { return running.load() == count; }));
    }
    void release(ClientThreadPool& pool) {
        gate.open();
        for (const TaskPtr& t : tasks) pool.waitTask(t, 0);
    }
};

}  // namespace

TEST(ClientThreadPool, WorkerCountDefaultsToProcessorsButAtLeastTwo) {
    // With one processor the default is 2 workers, with eight it is 8. The minimum belongs to the
    // default only: an explicit request for 1 is kept. Zero and negative requests both select the
    // default.
    const int expected = std::max(2, kav::thread::getNumberOfProcessors());
    struct Case {
        int requested;
        int workers;
    };
    for (const Case& c : {Case{0, expected}, Case{-4, expected}, Case{3, 3}, Case{1, 1}}) {
        auto pool = makeClientPool(c.requested);
        EXPECT_EQ(pool->numberOfThreads(), c.workers) << "requested " << c.requested;
        EXPECT_EQ(pool->numberOfOobThreads(), 3);
    }
}

TEST(ClientThreadPool, BlockedPoolReleasesTasksInPriorityThenSubmissionOrder) {
    // With a single worker the tasks run one after another, so the recorded order is the order in
    // which the pool handed them out.
    auto pool = makeClientPool(1);
    Blockers blockers(*pool, 1);
    std::mutex orderMutex;
    std::vector<std::string> order;
    std::vector<TaskPtr> tasks;
    const std::vector<std::pair<int, std::string>> submitted = {
        {10, "10a"}, {50, "50"}, {10, "10b"}, {-50, "-50"}, {0, "0"}, {10, "10c"}};
    for (const auto& [priority, label] : submitted) {
        // The label is copied into the callable, so the task does not depend on the loop's
        // binding.
        tasks.push_back(pool->addTask(closure([&, l = label] {
                                          std::lock_guard<std::mutex> lock(orderMutex);
                                          order.push_back(l);
                                      }),
                                      priority, false, "named"));
        // This cannot race with a worker, because the only one is held by the blocker.
        EXPECT_EQ(tasks.back()->status(), Task::Queued);
        EXPECT_EQ(tasks.back()->name(), "");  // names are not stored
    }
    blockers.release(*pool);
    for (const TaskPtr& t : tasks) EXPECT_TRUE(pool->waitTask(t, 0));
    EXPECT_EQ(order, (std::vector<std::string>{"50", "10a", "10b", "10c", "0", "-50"}));
    for (const TaskPtr& t : tasks) EXPECT_EQ(t->status(), Task::Finished);
}

TEST(ClientThreadPool, ThrowingTasksFailWithOneCriticalLogLine) {
    auto pool = makeClientPool(2);
    struct Case {
        Function0<void> body;
        std::string message;
    };
    const std::vector<Case> cases = {
        {closure([] { throw kav::Exception("disk on fire"); }), "Uncaught exception: disk on fire"},
        {closure([] { throw std::runtime_error("std too"); }), "Uncaught exception: std too"},
        {closure([] { throw 42; }), "Unknown uncaught exception!"},
    };
    for (const Case& c : cases) {
        // A new writer for each case, so the single message counted below belongs to this task
        // alone.
        RecordingWriter writer;
        TaskPtr task = pool->addTask(c.body, 0, false, nullptr);
        // True means that the task has ended, not that it succeeded. The log is read right
        // afterwards, so the message must have been written before the waiter is let go.
        ASSERT_TRUE(pool->waitTask(task, 0));
        EXPECT_EQ(task->status(), Task::Failed);
        const auto messages = writer.messages();
        ASSERT_EQ(messages.size(), 1u) << c.message;
        EXPECT_EQ(messages[0].message, c.message);
        EXPECT_EQ(messages[0].level, static_cast<int>(kav::debug::LogLevel::Critical));
    }
}

TEST(ClientThreadPool, CancelledQueuedTaskNeverRunsAndReleasesItsCallable) {
    auto pool = makeClientPool(1);
    Blockers blockers(*pool, 1);
    std::atomic<bool> ran{false};
    // The use count shows whether the callable still exists: one reference is held here and one by
    // the lambda's copy.
    auto held = std::make_shared<int>(7);
    TaskPtr task = pool->addTask(closure([&ran, held] { ran = true; }), 0, false, nullptr);
    EXPECT_EQ(held.use_count(), 2);
    pool->cancelTask(task);
    EXPECT_EQ(task->status(), Task::Cancelled);
    EXPECT_EQ(held.use_count(), 1);  // the callable was destroyed
    // A cancelled task counts as ended, so the wait succeeds within a millisecond although the
    // worker is still blocked.
    EXPECT_TRUE(pool->waitTask(task, 0.001));
    pool->cancelTask(task);  // a second cancel does nothing
    EXPECT_EQ(task->status(), Task::Cancelled);
    EXPECT_FALSE(pool->runTask(task));
    blockers.release(*pool);
    // The flag is checked only after the pool has become idle, when a task left in the queue would
    // have had its chance to run.
    EXPECT_TRUE(eventually([&] { return pool->isIdle(); }));
    EXPECT_FALSE(ran);
}

TEST(ClientThreadPool, RunTaskStartsDeferredTasksOnly) {
    auto pool = makeClientPool(2);
    Gate gate;
    std::atomic<bool> running{false};
    // The third argument, true, holds the task back: it stays Deferred and no worker takes it
    // until runTask() is called.
    TaskPtr task = pool->addTask(closure([&] {
                                     running = true;
                                     gate.wait();
                                 }),
                                 0, true, nullptr);
    EXPECT_EQ(task->status(), Task::Deferred);
    // Waiting does not start a deferred task, so this runs into its timeout.
    EXPECT_FALSE(pool->waitTask(task, 0.02));
    EXPECT_TRUE(pool->runTask(task));
    ASSERT_TRUE(eventually([&] { return running.load(); }));
    EXPECT_EQ(task->status(), Task::Running);
    // runTask() returns true only for the call that moves the task out of the deferred state; for
    // a running or finished one it returns false and changes nothing.
    EXPECT_FALSE(pool->runTask(task));
    pool->cancelTask(task);  // running: not touched
    EXPECT_EQ(task->status(), Task::Running);
    gate.open();
    EXPECT_TRUE(pool->waitTask(task, 0));
    EXPECT_FALSE(pool->runTask(task));
    EXPECT_EQ(task->status(), Task::Finished);
}

TEST(ClientThreadPool, DelayedTaskStartsNoEarlierThanItsDelay) {
    auto pool = makeClientPool(2);
    // The start time crosses threads as a plain tick count and is turned back into a time_point
    // for the comparison.
    std::atomic<Clock::rep> startedAt{0};
    // Taken before the delay is set, so the measured span cannot come out shorter than the delay
    // itself. There is no upper limit, since a busy machine may start the task later.
    const auto submitted = Clock::now();
    TaskPtr task = pool->addTask(
        closure([&] { startedAt = Clock::now().time_since_epoch().count(); }), 0, true, nullptr);
    // The delay is in milliseconds, unlike the timeout of waitTask().
    pool->runTask(task, 200);
    ASSERT_TRUE(pool->waitTask(task, 0));
    EXPECT_EQ(task->status(), Task::Finished);
    EXPECT_GE(Clock::time_point(Clock::duration(startedAt.load())) - submitted,
              std::chrono::milliseconds(200));
}

TEST(ClientThreadPool, DelayedTaskCancelledBeforeItsTimeNeverRuns) {
    auto pool = makeClientPool(2);
    std::atomic<bool> ran{false};
    TaskPtr cancelled = pool->addTask(closure([&] { ran = true; }), 0, true, nullptr);
    // Due 150 ms after the cancelled task, so its end shows that the other due time has passed,
    // without a fixed sleep.
    TaskPtr witness = pool->addTask(closure([] {}), 0, true, nullptr);
    pool->runTask(cancelled, 100);
    pool->runTask(witness, 250);
    pool->cancelTask(cancelled);
    EXPECT_EQ(cancelled->status(), Task::Cancelled);
    // The later task has passed through the timer, so the cancelled one's due
    // time is long gone.
    ASSERT_TRUE(pool->waitTask(witness, 0));
    EXPECT_FALSE(ran);
    EXPECT_EQ(cancelled->status(), Task::Cancelled);
}

TEST(ClientThreadPool, WaitTaskTimesOutOnALongTask) {
    auto pool = makeClientPool(1);
    Gate gate;
    TaskPtr task = pool->addTask(closure([&] { gate.wait(); }), 0, false, nullptr);
    const auto start = Clock::now();
    EXPECT_FALSE(pool->waitTask(task, 0.05));
    // 0.05 seconds are 50 ms. Only the lower bound is checked, and the timed-out wait leaves the
    // task running, so it can be waited for again below.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(50));
    gate.open();
    EXPECT_TRUE(pool->waitTask(task, 0));
}

TEST(ClientThreadPool, InterruptTaskWaitsForARunningTask) {
    auto pool = makeClientPool(1);
    Gate started;
    std::atomic<bool> finished{false};
    TaskPtr task = pool->addTask(closure([&] {
                                     started.open();
                                     // Long enough that an interruptTask() returning at once would
                                     // find finished still false.
                                     kav::thread::sleepMs(100);
                                     finished = true;
                                 }),
                                 0, false, nullptr);
    // Makes sure the body has begun; a task that is still queued could simply be cancelled, which
    // is another path.
    started.wait();
    // A running body is not broken off: the call waits until it has ended, so the status is
    // Finished and not Cancelled.
    EXPECT_TRUE(pool->interruptTask(task));
    EXPECT_TRUE(finished);
    EXPECT_EQ(task->status(), Task::Finished);

    TaskPtr deferred = pool->addTask(closure([] {}), 0, true, nullptr);
    EXPECT_TRUE(pool->interruptTask(deferred));  // not started: cancelled, returns at once
    EXPECT_EQ(deferred->status(), Task::Cancelled);
}

TEST(ClientThreadPool, OutOfBandWorkersGrowForABurstAndShrinkBackToThree) {
    auto pool = makeClientPool(1);
    Gate gate;
    std::atomic<int> running{0};
    std::vector<TaskPtr> tasks;
    auto submit = [&] {
        tasks.push_back(pool->addTask(closure([&] {
                                          ++running;
                                          gate.wait();
                                      }),
                                      Task::OOB, false, nullptr));
    };
    for (int i = 0; i < 3; ++i) submit();
    ASSERT_TRUE(eventually([&] { return running.load() == 3; }));
    // Three tasks fit the three permanent workers, so the pool has not grown yet.
    EXPECT_EQ(pool->numberOfOobThreads(), 3);
    for (int i = 0; i < 4; ++i) {
        submit();
        // Read directly after addTask() without polling, so the new worker must be counted before
        // addTask() returns. The four extra submissions give 4, 5, 6 and 7.
        EXPECT_EQ(pool->numberOfOobThreads(), 4 + i) << "one more worker per submission";
    }
    ASSERT_TRUE(eventually([&] { return running.load() == 7; }));  // none waits behind another
    gate.open();
    for (const TaskPtr& t : tasks) ASSERT_TRUE(pool->waitTask(t, 0));
    // Also read without polling: the extra workers must have left the count by the time the last
    // waiter is released, though their threads may still be finishing.
    EXPECT_EQ(pool->numberOfOobThreads(), 3);
}

TEST(ClientThreadPool, NormalWorkersNeverRunOutOfBandTasks) {
    auto pool = makeClientPool(1);
    Blockers blockers(*pool, 1);  // the only normal worker is busy
    TaskPtr oob = pool->addTask(closure([] {}), Task::OOB, false, nullptr);
    // Can end only on an out-of-band worker, since the blocker holds the normal one.
    EXPECT_TRUE(pool->waitTask(oob, 0));
    TaskPtr normal = pool->addTask(closure([] {}), 0, false, nullptr);
    // The separation holds the other way too: the out-of-band workers are idle, yet they leave the
    // normal task in the queue.
    EXPECT_FALSE(pool->waitTask(normal, 0.05));
    blockers.release(*pool);
    EXPECT_TRUE(pool->waitTask(normal, 0));
}

TEST(ClientThreadPool, TaskSignalsCarryWorkerNumbersFromZeroAndSeeTheTaskRunning) {
    auto pool = makeClientPool(2);
    std::mutex m;
    std::vector<std::pair<int, int>> begins, ends;  // worker, status
    // The handlers run on worker threads, so they share a mutex for the two vectors.
    kav::util::AutoConnection a = pool->taskBegin.connect([&](const int& w, const TaskPtr& t) {
        std::lock_guard<std::mutex> lock(m);
        begins.emplace_back(w, t->status());
    });
    kav::util::AutoConnection b = pool->taskEnd.connect([&](const int& w, const TaskPtr& t) {
        std::lock_guard<std::mutex> lock(m);
        ends.emplace_back(w, t->status());
    });
    std::atomic<int> idle{0};
    // Declared after idle and therefore destroyed before it, so the handler is not left connected
    // to a dead counter.
    kav::util::AutoConnection c = pool->becameIdle.connect([&] { ++idle; });
    std::vector<TaskPtr> tasks;
    for (int i = 0; i < 20; ++i) tasks.push_back(pool->addTask(closure([] {}), 0, false, nullptr));
    TaskPtr oob = pool->addTask(closure([] {}), Task::OOB, false, nullptr);
    for (const TaskPtr& t : tasks) pool->waitTask(t, 0);
    pool->waitTask(oob, 0);
    // The idle signal may come after the last waiter has returned, so it is polled for.
    ASSERT_TRUE(eventually([&] { return idle.load() > 0; }));
    // Both connections are dropped before the vectors are read. Each then holds 20 normal tasks
    // plus one out-of-band task, 21 entries.
    a = kav::util::AutoConnection();
    b = kav::util::AutoConnection();
    std::lock_guard<std::mutex> lock(m);
    ASSERT_EQ(begins.size(), 21u);
    ASSERT_EQ(ends.size(), 21u);
    std::set<int> workers;
    for (const auto& [w, status] : begins) {
        EXPECT_EQ(status, Task::Running);
        workers.insert(w);
    }
    // The end signal is sent before the final status is set, so a handler cannot learn from
    // status() how the task ended.
    for (const auto& [w, status] : ends) EXPECT_EQ(status, Task::Running);
    // 2 normal and 3 OOB workers are numbered 0..4.
    EXPECT_GE(*workers.begin(), 0);
    EXPECT_LE(*workers.rbegin(), 4);
}

TEST(ClientThreadPool, SuspensionPointRunsAQueuedNormalTaskOnTheCallingThread) {
    auto pool = makeClientPool(1);
    // With the only normal worker held, the calling thread is the one left that can run the task.
    Blockers blockers(*pool, 1);
    EXPECT_FALSE(pool->suspensionPoint());  // nothing queued
    std::atomic<int> ranOn{0};
    TaskPtr task =
        pool->addTask(closure([&] { ranOn = kav::thread::getThreadId(); }), 0, false, nullptr);
    TaskPtr oob = pool->addTask(closure([] {}), Task::OOB, false, nullptr);
    // Runs the task before returning, which is why its thread and status can be checked without a
    // wait. The return value tells whether a task was run.
    EXPECT_TRUE(pool->suspensionPoint());
    EXPECT_EQ(ranOn.load(), kav::thread::getThreadId());
    EXPECT_EQ(task->status(), Task::Finished);
    pool->waitTask(oob, 0);
    // The normal queue is empty again and the out-of-band task has ended, so nothing was run.
    EXPECT_FALSE(pool->suspensionPoint());
    blockers.release(*pool);
}

TEST(ClientThreadPool, InitializersRunOnceOnEveryWorkerAndFinalizeAtTheEnd) {
    struct Counting : ClientThreadPool::ThreadInitializer {
        std::mutex m;
        std::set<int> initialized;
        int finalized = 0;
        void initializeThread() override {
            std::lock_guard<std::mutex> lock(m);
            // insert() reports false for an id that is already present, so a second initialisation
            // on the same thread fails here.
            EXPECT_TRUE(initialized.insert(kav::thread::getThreadId()).second);
        }
        void finalizeThread() override {
            std::lock_guard<std::mutex> lock(m);
            ++finalized;
        }
    } init;
    {
        // The inner block destroys the pool before the counters are read, and init, declared
        // outside, outlives the workers that call it.
        auto pool = makeClientPool(2);
        pool->addInitializer(&init);
        std::vector<TaskPtr> tasks;
        for (int i = 0; i < 50; ++i)
            tasks.push_back(pool->addTask(closure([] {}), 0, false, nullptr));
        for (const TaskPtr& t : tasks) pool->waitTask(t, 0);
    }
    // How the 50 tasks spread over the two workers is not fixed, so one initialised thread is
    // enough. What must match exactly is the number of finalize calls.
    EXPECT_GE(init.initialized.size(), 1u);
    EXPECT_EQ(init.finalized, static_cast<int>(init.initialized.size()));
}

TEST(ClientThreadPool, PriorityOutsideTheRangeIsReported) {
    auto pool = makeClientPool(1);
    kav::test::ExpectAssertion expected("priority == Task::OOB");
    TaskPtr task = pool->addTask(closure([] {}), 70, false, nullptr);
    // The priority is reported but not refused: the task is still queued and runs to its end.
    EXPECT_TRUE(pool->waitTask(task, 0));
}

TEST(ClientThreadPool, NullTasksAreReported) {
    auto pool = makeClientPool(1);
    kav::test::ExpectAssertion expected("task");
    EXPECT_FALSE(pool->runTask(TaskPtr()));
    pool->runTask(TaskPtr(), 5);
    pool->cancelTask(TaskPtr());
    EXPECT_FALSE(pool->waitTask(TaskPtr(), 0));
    EXPECT_FALSE(pool->addIfReadyToRun(closure([] {})));
}

namespace {

// Opens a gate when the destructor reports running work; then hands every
// report on to the usual capture.
struct DestructionWatch {
    Gate* release;
    std::mutex m;
    std::vector<std::string> reports;
    // Static because the log callback is a plain function with a context pointer, which brings the
    // object back as self.
    static void onReport(const char* message, kav::debug::LogLevel, void* self) {
        auto* watch = static_cast<DestructionWatch*>(self);
        // Reports may come from worker threads as well as from the one running the destructor.
        std::lock_guard<std::mutex> lock(watch->m);
        watch->reports.push_back(message);
        // The gate has to be opened from in here. The test thread is inside the destructor, which
        // waits for the blocked task, and could not open it itself.
        if (std::string(message).find("_working <= 0") != std::string::npos) watch->release->open();
    }
};

}  // namespace

TEST(ClientThreadPool, DestructionCancelsWhatItDropsAndWaitsForRunningTasks) {
    auto pool = makeClientPool(1);
    Gate gate;
    std::atomic<bool> blockerDone{false};
    TaskPtr blocker = pool->addTask(closure([&] {
                                        gate.wait();
                                        blockerDone = true;
                                    }),
                                    0, false, nullptr);
    // The blocker must really be running; while still queued it would be cancelled like the
    // others.
    ASSERT_TRUE(eventually([&] { return blocker->status() == Task::Running; }));
    std::atomic<int> ran{0};
    TaskPtr queued = pool->addTask(closure([&] { ++ran; }), 5, false, nullptr);
    TaskPtr delayed = pool->addTask(closure([&] { ++ran; }), 5, true, nullptr);
    // A delay of 60000 ms keeps this task in the timer until the pool is destroyed, so the test
    // covers both a queued and a delayed task.
    pool->runTask(delayed, 60000);

    DestructionWatch watch{&gate, {}, {}};
    // The watch takes over reporting only for the destruction. The usual capture is installed
    // again right after it, before watch goes out of scope.
    kav::debug::set_log_with_stacktrace_callback(&DestructionWatch::onReport, &watch);
    // Drops the pool's only reference, so the destructor runs here on the test thread. It must not
    // return before the blocker has ended, as the blocker uses gate and blockerDone.
    pool.reset();
    kav::test::installAssertionCapture();

    EXPECT_TRUE(blockerDone);
    // The handles outlive the pool, so the final status can still be read.
    EXPECT_EQ(blocker->status(), Task::Finished);
    EXPECT_EQ(queued->status(), Task::Cancelled);
    EXPECT_EQ(delayed->status(), Task::Cancelled);
    EXPECT_EQ(ran.load(), 0);
    // Exactly two reports, in this order: first the work still running, then the tasks left over.
    ASSERT_EQ(watch.reports.size(), 2u);
    EXPECT_NE(watch.reports[0].find("_working <= 0"), std::string::npos);
    EXPECT_NE(watch.reports[1].find("empty()"), std::string::npos);
}

// Retiring OOB workers finish after the pool may already be going away; the
// destructor waits for them (ASan reports any touch of the freed pool).
TEST(ClientThreadPool, DestructionRightAfterAnOutOfBandBurstIsSafe) {
    // Repeated because the overlap of retiring workers and destruction depends on timing.
    for (int round = 0; round < 20; ++round) {
        auto pool = makeClientPool(1);
        Gate gate;
        std::atomic<int> running{0};
        std::vector<TaskPtr> tasks;
        // Eight tasks against three permanent workers bring in five extra ones, which retire once
        // the gate opens.
        for (int i = 0; i < 8; ++i) {
            tasks.push_back(pool->addTask(closure([&] {
                                              ++running;
                                              gate.wait();
                                          }),
                                          Task::OOB, false, nullptr));
        }
        ASSERT_TRUE(eventually([&] { return running.load() == 8; }));
        gate.open();
        for (const TaskPtr& t : tasks) pool->waitTask(t, 0);
        // Comes directly after the last wait, while extra workers may still be on their way out.
        pool.reset();
    }
}

// Every normal worker must be awake at once: each task waits at a barrier for
// all the others. Submitted after the workers have fallen asleep, right after
// a batch (workers still watching the queue) and one by one with pauses in
// between; a wake-up that does not spread over the pool hangs here.
TEST(ClientThreadPool, BurstsReachEveryWorker) {
    // The waits below have no timeout, so a lost wake-up would block them for good; the 120
    // seconds given here are the limit for the whole test.
    Watchdog watchdog("ClientThreadPool.BurstsReachEveryWorker", std::chrono::seconds(120));
    constexpr int kWorkers = 4;
    auto pool = makeClientPool(kWorkers);
    struct Case {
        const char* name;
        std::chrono::microseconds idleBefore;  // lets the workers fall asleep
        std::chrono::microseconds between;     // between two submissions
    };
    const std::vector<Case> cases = {
        {"asleep", std::chrono::milliseconds(20), std::chrono::microseconds(0)},
        {"watching", std::chrono::microseconds(0), std::chrono::microseconds(0)},
        {"trickle", std::chrono::milliseconds(20), std::chrono::microseconds(300)},
    };
    for (int round = 0; round < 20; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            std::this_thread::sleep_for(c.idleBefore);
            // Opens only when four threads have arrived, so three awake workers are not enough.
            // The tasks hold it by reference, and all of them must be waited for before this
            // iteration ends.
            std::barrier together(kWorkers);
            std::vector<TaskPtr> tasks;
            for (int i = 0; i < kWorkers; ++i) {
                tasks.push_back(
                    pool->addTask(closure([&] { together.arrive_and_wait(); }), 0, false, nullptr));
                std::this_thread::sleep_for(c.between);
            }
            for (const TaskPtr& t : tasks) ASSERT_TRUE(pool->waitTask(t, 0));
        }
    }
}

// One task at a time while the workers go between running, watching the queue
// and sleeping: a submission that meets a worker on its way to sleep must not
// be lost, and a waiter must always learn that its task has ended.
TEST(ClientThreadPool, SubmissionsMeetingFallingAsleepWorkersAreNotLost) {
    Watchdog watchdog("ClientThreadPool.SubmissionsMeetingFallingAsleepWorkers",
                      std::chrono::seconds(120));
    auto pool = makeClientPool(2);
    // Idle times between two tasks, used in turn, so that submissions meet the workers at
    // different stages of falling asleep.
    const std::chrono::microseconds gaps[] = {
        std::chrono::microseconds(0), std::chrono::microseconds(40), std::chrono::microseconds(60),
        std::chrono::microseconds(200)};
    std::atomic<int> ran{0};
    for (int i = 0; i < 2000; ++i) {
        // Seven priorities and four gaps have no common factor, so every combination comes up once
        // in 28 rounds.
        TaskPtr task = pool->addTask(closure([&] { ++ran; }), i % 7, false, nullptr);
        // Waiting for each task before sending the next means that no later submission can wake a
        // worker and hide a lost one.
        ASSERT_TRUE(pool->waitTask(task, 0));
        std::this_thread::sleep_for(gaps[i % 4]);
    }
    EXPECT_EQ(ran.load(), 2000);
    // Polled, because the last waiter may return before the worker has finished its own
    // bookkeeping.
    EXPECT_TRUE(eventually([&] { return pool->isIdle(); }));
}
