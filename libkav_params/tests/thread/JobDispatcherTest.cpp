/*
 * Drives the job dispatcher through its ids, completion outcomes, cancelling, waiting, OpenGL
 * pumping and destruction. Pool jobs run on worker threads, while OpenGL jobs stay queued until a
 * marked thread pumps them, which several tests use to keep jobs unstarted without relying on
 * timing. Gates hold running jobs in place, and a mutex-guarded list collects how each job ended.
 * Jobs capture the test's locals by reference, so a gate has to be opened and its jobs waited for
 * before those locals go out of scope.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Closure.h"
#include "Exception.h"
#include "Gate.h"
#include "support/AssertionCapture.h"
#include "support/RecordingWriter.h"
#include "thread/DefaultThreadPool.h"
#include "thread/JobDispatcher.h"

using kav::thread::JobDispatcher;
using kav::thread::JobOutcome;
using kav::thread::JobTarget;
using kav::thread::TargetOpenGL;
using kav::thread::TargetThreadPool;
using kav::util::Function0;

namespace {

// Records every completion call: which job and how it ended.
struct Completions {
    // Guards `calls`, because completions of pool jobs arrive on worker threads.
    std::mutex mutex;
    // In order of arrival, which for pool jobs need not be the order of creation.
    std::vector<std::pair<int, JobOutcome>> calls;

    // The returned callback keeps a pointer to this object, so the object must outlive the jobs
    // that hold it. The tag is chosen by the test and is unrelated to the id that createJob
    // returns.
    JobDispatcher::Completion forJob(int tag) {
        return JobDispatcher::Completion([this, tag](JobOutcome outcome) {
            std::lock_guard<std::mutex> lock(mutex);
            calls.emplace_back(tag, outcome);
        });
    }
    // Returns a copy made under the lock, so the caller can sort or compare it while other jobs
    // still complete.
    std::vector<std::pair<int, JobOutcome>> snapshot() {
        std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }
};

// Returns the texts logged at one level, in order. The rfind call with position 0 matches only at
// the start of a text, so assertion reports are left out and do not disturb the exact comparison
// of the remaining messages.
std::vector<std::string> messagesAt(const RecordingWriter& writer, kav::debug::LogLevel level) {
    std::vector<std::string> out;
    for (const auto& m : writer.messages()) {
        if (m.level == static_cast<int>(level) && m.message.rfind("assertion failed", 0) != 0)
            out.push_back(m.message);
    }
    return out;
}

}  // namespace

TEST(JobDispatcher, IdsCountFromOneSkipZeroAndWrapAround) {
    JobDispatcher dispatcher;
    struct Case {
        int last;
        int expected;
    };
    // The counter runs through the negative numbers as well: INT_MAX is followed by INT_MIN, and
    // counting goes on up to -1. The next value would be 0, which is skipped, so 1 follows.
    const std::vector<Case> cases = {{0, 1},
                                     {1, 2},
                                     {2, 3},
                                     {INT_MAX - 1, INT_MAX},
                                     {INT_MAX, INT_MIN},
                                     {INT_MIN, INT_MIN + 1},
                                     {-2, -1},
                                     {-1, 1}};
    for (const Case& c : cases) {
        // Placing the counter just before each border avoids creating billions of jobs to reach
        // it.
        dispatcher.setLastJobId(c.last);
        const int id = dispatcher.createJob(Function0<void>(), TargetThreadPool, Function0<void>());
        EXPECT_EQ(id, c.expected) << "after " << c.last;
        dispatcher.waitForJob(id);
    }
}

TEST(JobDispatcher, FreshDispatcherStartsAtOneAndJobsArePendingUntilCompleted) {
    JobDispatcher dispatcher;
    Gate release;
    Completions completions;
    // This job blocks on the gate, so it is certainly unfinished when isRunning is asked about it
    // below.
    const int first = dispatcher.createJob(closure([&] { release.wait(); }), TargetThreadPool,
                                           completions.forJob(1));
    const int second =
        dispatcher.createJob(Function0<void>(), TargetThreadPool, completions.forJob(2));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(dispatcher.isRunning(first));  // blocked in its function
    release.open();
    dispatcher.waitForJob(first);
    dispatcher.waitForJob(second);
    EXPECT_FALSE(dispatcher.isRunning(first));
    EXPECT_FALSE(dispatcher.isRunning(second));
    auto calls = completions.snapshot();
    // The second job can complete while the first is still blocked, so the calls are put in tag
    // order before they are compared.
    std::sort(calls.begin(), calls.end());
    const std::vector<std::pair<int, JobOutcome>> expected = {{1, JobOutcome::Succeeded},
                                                              {2, JobOutcome::Succeeded}};
    EXPECT_EQ(calls, expected);
    // Unknown and finished ids return at once.
    dispatcher.waitForJob(12345);
    dispatcher.waitForJob(first);
}

TEST(JobDispatcher, CompletionRunsExactlyOnceForManyConcurrentJobs) {
    JobDispatcher dispatcher;
    constexpr int kJobs = 500;
    // Sized once at construction, because atomics can be neither copied nor moved and the vector
    // could not grow.
    std::vector<std::atomic<int>> completed(kJobs);
    std::vector<std::atomic<int>> ran(kJobs);
    std::vector<int> ids;
    for (int i = 0; i < kJobs; ++i) {
        // The index is captured by value, since the loop moves on while earlier jobs are still
        // queued or running.
        ids.push_back(
            dispatcher.createJob(closure([&ran, i] { ran[i].fetch_add(1); }), TargetThreadPool,
                                 closure([&completed, i] { completed[i].fetch_add(1); })));
    }
    for (int id : ids) dispatcher.waitForJob(id);
    // The counters are read right after the waits, so this also requires waitForJob to return only
    // once the completion has run. A second call would show as 2.
    for (int i = 0; i < kJobs; ++i) {
        EXPECT_EQ(ran[i].load(), 1) << i;
        EXPECT_EQ(completed[i].load(), 1) << i;
    }
}

// Covers the three kinds of throw: the project's exception type, a standard exception, and a value
// that is no exception at all. Each must end in one log line, one assertion, one finished signal
// and one Failed completion.
TEST(JobDispatcher, ThrowingJobIsLoggedFailsAndStillCompletes) {
    struct Case {
        std::function<void()> body;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[] { throw kav::Exception("tile lost"); },
         "JobDispatcher: Job trew an exeption: tile lost"},
        {[] { throw std::runtime_error("std"); }, "JobDispatcher: Job trew an exeption: std"},
        {[] { throw 42; }, "JobDispatcher: Job threw an unknown exception"},
    };
    for (const Case& c : cases) {
        // A new dispatcher, writer and recorder for each case, so the counts below start from
        // zero.
        JobDispatcher dispatcher;
        RecordingWriter writer;
        Completions completions;
        kav::test::ExpectAssertion expected("\"false\"");
        std::atomic<int> finishedSignals{0};
        // Connected before the job exists, so the signal cannot be missed. The counter is atomic
        // because the handler may be called on a worker thread.
        dispatcher.jobFinished.connect([&](const JobTarget& target) {
            EXPECT_EQ(target, TargetThreadPool);
            finishedSignals.fetch_add(1);
        });
        const int id =
            dispatcher.createJob(closure(c.body), TargetThreadPool, completions.forJob(0));
        dispatcher.waitForJob(id);
        EXPECT_FALSE(dispatcher.isRunning(id));
        const std::vector<std::pair<int, JobOutcome>> outcome = {{0, JobOutcome::Failed}};
        EXPECT_EQ(completions.snapshot(), outcome);
        // Read without a further wait, so the signal has to be sent before waitForJob returns.
        EXPECT_EQ(finishedSignals.load(), 1);
        EXPECT_EQ(messagesAt(writer, kav::debug::LogLevel::Error),
                  std::vector<std::string>{c.message});
        EXPECT_EQ(expected.count(), 1);
    }
}

// Uses one job that is held in its function and three that cannot start, so the line between
// started and waiting jobs does not depend on timing.
TEST(JobDispatcher, CancelJobsDropsOnlyJobsThatHaveNotStarted) {
    JobDispatcher dispatcher;
    Gate started;
    Gate release;
    Completions completions;
    std::atomic<int> ranAfter{0};
    // A pool job that is running when the cancel comes: it is not offered.
    const int running = dispatcher.createJob(closure([&] {
                                                 started.open();
                                                 release.wait();
                                             }),
                                             TargetThreadPool, completions.forJob(0));
    // Without this wait the cancel could come while the job is still queued, and it would then be
    // offered as well.
    started.wait();
    std::vector<int> waiting;
    for (int i = 1; i <= 3; ++i) {
        // OpenGL jobs with no thread marked: they cannot start before the cancel.
        waiting.push_back(dispatcher.createJob(closure([&] { ranAfter.fetch_add(1); }),
                                               TargetOpenGL, completions.forJob(i)));
    }
    std::set<int> offered;
    dispatcher.cancelJobs(
        JobDispatcher::Chooser([&](const std::set<int>* ids, std::vector<int>* chosen) {
            // Copied so that the set can be checked after the chooser has returned.
            offered = *ids;
            // The first and third are chosen and the middle one is left, which shows that an
            // offered job survives when it is not picked.
            chosen->push_back(waiting[0]);
            chosen->push_back(waiting[2]);
        }));
    const std::set<int> expectedOffer(waiting.begin(), waiting.end());
    EXPECT_EQ(offered, expectedOffer);  // the running job is not offered
    EXPECT_FALSE(dispatcher.isRunning(waiting[0]));
    EXPECT_TRUE(dispatcher.isRunning(waiting[1]));
    EXPECT_FALSE(dispatcher.isRunning(waiting[2]));
    EXPECT_TRUE(dispatcher.isRunning(running));
    {
        const std::vector<std::pair<int, JobOutcome>> dropped = {{1, JobOutcome::Dropped},
                                                                 {3, JobOutcome::Dropped}};
        EXPECT_EQ(completions.snapshot(), dropped);  // on this thread, at once
    }
    // The gate has to open before the wait, or the job and this thread would block each other
    // forever.
    release.open();
    dispatcher.waitForJob(running);
    // The remaining OpenGL job is dropped too, so the dispatcher can go away cleanly.
    dispatcher.cancelJobs(
        JobDispatcher::Chooser([&](const std::set<int>* ids, std::vector<int>* chosen) {
            chosen->assign(ids->begin(), ids->end());
        }));
    EXPECT_EQ(ranAfter.load(), 0);
    // One call for each tag from 0 to 3: the pool job succeeded and the three OpenGL jobs were
    // dropped, one of them only by the second cancel.
    EXPECT_EQ(completions.snapshot().size(), 4u);
}

// Fills the pool with jobs that block, drops all that have not started, then compares the number
// of runs with the number of successes.
TEST(JobDispatcher, DroppedPoolJobNeverRuns) {
    JobDispatcher dispatcher;
    Gate release;
    std::atomic<int> ran{0};
    Completions completions;
    std::vector<int> ids;
    // More jobs than the pool has threads, and every job that starts holds its
    // thread until the cancel is done: the rest are certainly still queued when
    // they are dropped, however fast or slow the machine.
    const int jobCount = std::max(200, 4 * static_cast<int>(std::thread::hardware_concurrency()));
    // With 8 hardware threads the count is max(200, 32) = 200, with 64 it is max(200, 256) = 256.
    for (int i = 0; i < jobCount; ++i) {
        ids.push_back(dispatcher.createJob(closure([&] {
                                               ran.fetch_add(1);
                                               release.wait();
                                           }),
                                           TargetThreadPool, completions.forJob(i)));
    }
    std::atomic<int> droppedCount{0};
    dispatcher.cancelJobs(
        JobDispatcher::Chooser([&](const std::set<int>* offered, std::vector<int>* chosen) {
            chosen->assign(offered->begin(), offered->end());
            // Every offered job is chosen, so this is the number of Dropped completions to expect.
            droppedCount = static_cast<int>(offered->size());
        }));
    release.open();
    // Dropped jobs are already over and do not hold up the loop. The started ones must end before
    // the gate and counters go away.
    for (int id : ids) dispatcher.waitForJob(id);
    const auto calls = completions.snapshot();
    int dropped = 0;
    int succeeded = 0;
    for (const auto& [tag, outcome] : calls) {
        // A comparison adds 0 or 1.
        dropped += outcome == JobOutcome::Dropped;
        succeeded += outcome == JobOutcome::Succeeded;
    }
    EXPECT_EQ(calls.size(), ids.size());  // every job completed exactly once
    EXPECT_EQ(dropped, droppedCount.load());
    // Keeps the test from passing when nothing was left to drop.
    EXPECT_GT(dropped, 0);
    // Give dropped tasks a chance to run if they were (wrongly) still queued.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // A job counts itself when it starts and ends as Succeeded, so a dropped job that ran anyway
    // would push `ran` above `succeeded`.
    EXPECT_EQ(ran.load(), succeeded);
}

TEST(JobDispatcher, WaitForAnyJobReturnsAtOnceWhenIdleAndAfterAboutTwentyMsOtherwise) {
    JobDispatcher dispatcher;
    // Fifty idle calls take far less than one wait of 20 ms each would, even when the machine
    // takes the processor away from this thread now and then.
    constexpr int kIdleCalls = 50;
    auto start = std::chrono::steady_clock::now();
    for (int call = 0; call < kIdleCalls; ++call) dispatcher.waitForAnyJob();
    // The limit is 50 * 10 ms = 500 ms, half of the 1000 ms that fifty full waits would take.
    EXPECT_LT(std::chrono::steady_clock::now() - start, kIdleCalls * std::chrono::milliseconds(10));

    Gate release;
    const int id =
        dispatcher.createJob(closure([&] { release.wait(); }), TargetThreadPool, Function0<void>());
    start = std::chrono::steady_clock::now();
    dispatcher.waitForAnyJob();
    // One millisecond below the nominal wait, as tolerance for timer rounding.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(19));
    // The job is still blocked, so the call returned because its time ran out and not because a
    // job ended.
    EXPECT_TRUE(dispatcher.isRunning(id));
    release.open();
    dispatcher.waitForJob(id);
}

// A target value that is neither of the two is reported by an assertion, and the job then behaves
// like an OpenGL job that nobody pumps.
TEST(JobDispatcher, InvalidTargetIsReportedAndQueuedForOpenGL) {
    JobDispatcher dispatcher;
    for (int target : {0, 3}) {
        kav::test::ExpectAssertion expected("target == TargetOpenGL");
        std::atomic<int> ran{0};
        const int id = dispatcher.createJob(closure([&] { ran.fetch_add(1); }),
                                            static_cast<JobTarget>(target), Function0<void>());
        EXPECT_EQ(expected.count(), 1);
        // Leaves a worker time to pick the job up in case it had gone to the pool.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(dispatcher.isRunning(id));  // waits for an OpenGL thread
        EXPECT_EQ(ran.load(), 0);
        // Dropping the job empties the queue for the next value, and its function refers to the
        // `ran` of this pass.
        dispatcher.cancelJobs(
            JobDispatcher::Chooser([](const std::set<int>* ids, std::vector<int>* chosen) {
                chosen->assign(ids->begin(), ids->end());
            }));
    }
}

// Pumping from an unmarked thread is refused with an assertion and leaves the queue as it was, so
// the job has to be cancelled in the end.
TEST(JobDispatcher, WithoutMarkedThreadProcessGLJobsRefusesAndJobStaysPending) {
    JobDispatcher dispatcher;
    std::atomic<int> requests{0};
    dispatcher.openGLProcessingRequested.connect([&] { requests.fetch_add(1); });
    const int id = dispatcher.createJob(Function0<void>(), TargetOpenGL, Function0<void>());
    // Checked directly after createJob, so the request must be raised within that call.
    EXPECT_EQ(requests.load(), 1);
    EXPECT_FALSE(dispatcher.isGLThread());
    {
        kav::test::ExpectAssertion expected(
            "Calling processGLJobs from a thread not marked as the GL thread.");
        dispatcher.processGLJobs(0);
        EXPECT_EQ(expected.count(), 1);
    }
    EXPECT_TRUE(dispatcher.isRunning(id));
    dispatcher.waitForAnyJob();  // no further request while the first is unserved
    EXPECT_EQ(requests.load(), 1);
    dispatcher.cancelJobs(
        JobDispatcher::Chooser([](const std::set<int>* ids, std::vector<int>* chosen) {
            chosen->assign(ids->begin(), ids->end());
        }));
}

// Marking belongs to one thread for the life of the dispatcher: repeating it there is harmless,
// while another thread gets an assertion and does not take over.
TEST(JobDispatcher, MarkedThreadRunsOpenGLJobsInOrderAndASecondMarkIsRefused) {
    JobDispatcher dispatcher;
    dispatcher.markMainThread();
    dispatcher.markMainThread();  // the marked thread again: nothing happens
    EXPECT_TRUE(dispatcher.isGLThread());
    std::thread other([&] {
        kav::test::ExpectAssertion expected("Trying to reset the main thread");
        dispatcher.markMainThread();
        EXPECT_EQ(expected.count(), 1);
        EXPECT_FALSE(dispatcher.isGLThread());
    });
    other.join();
    // Asked again after the refused attempt, to show that the first mark is still in force.
    EXPECT_TRUE(dispatcher.isGLThread());

    // A plain vector without a lock is enough, because every job that appends to it runs on this
    // thread.
    std::vector<int> order;
    const std::thread::id self = std::this_thread::get_id();
    std::vector<int> ids;
    Completions completions;
    for (int i = 0; i < 4; ++i) {
        ids.push_back(dispatcher.createJob(closure([&order, i, self] {
                                               EXPECT_EQ(std::this_thread::get_id(), self);
                                               order.push_back(i);
                                           }),
                                           TargetOpenGL, completions.forJob(i)));
    }
    // Told in advance that no more jobs will come, the pump can return as soon as the queue is
    // empty and need not linger for late ones.
    dispatcher.notifyGLJobsFinished();
    dispatcher.processGLJobs(0);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    // No wait is needed here: the jobs are over when the pump returns.
    for (int id : ids) EXPECT_FALSE(dispatcher.isRunning(id));
    EXPECT_EQ(completions.snapshot().size(), 4u);
}

TEST(JobDispatcher, OpenGLBudgetIsTestedAfterEachJob) {
    JobDispatcher dispatcher;
    dispatcher.markMainThread();
    std::atomic<int> requests{0};
    dispatcher.openGLProcessingRequested.connect([&] { requests.fetch_add(1); });
    int ran = 0;
    for (int i = 0; i < 4; ++i) {
        dispatcher.createJob(closure([&ran] {
                                 std::this_thread::sleep_for(std::chrono::milliseconds(3));
                                 ++ran;
                             }),
                             TargetOpenGL, Function0<void>());
    }
    // Four jobs but a single request: while one is unserved, further jobs do not raise another.
    EXPECT_EQ(requests.load(), 1);
    // At least 3 ms per job: the budget is spent after the first or second job
    // (the first alone may overrun it on a loaded machine), never after all four.
    dispatcher.processGLJobs(5);
    // With exact sleeps 3 ms have passed after the first job, still under 5, and 6 ms after the
    // second, so the pump stops at two.
    EXPECT_GE(ran, 1);
    EXPECT_LE(ran, 2);
    EXPECT_EQ(requests.load(), 2);  // more jobs wait for a later call
    dispatcher.notifyGLJobsFinished();
    // A budget of 0 means no time limit, so all the jobs left over from the first pump run in this
    // call.
    dispatcher.processGLJobs(0);
    EXPECT_EQ(ran, 4);
}

TEST(JobDispatcher, ThrowingOpenGLJobCompletesAsFailed) {
    JobDispatcher dispatcher;
    dispatcher.markMainThread();
    RecordingWriter writer;
    Completions completions;
    kav::test::ExpectAssertion expected("\"false\"");
    const int failing =
        dispatcher.createJob(closure([] { throw std::runtime_error("no context"); }), TargetOpenGL,
                             completions.forJob(1));
    const int odd =
        dispatcher.createJob(closure([] { throw 3; }), TargetOpenGL, completions.forJob(2));
    // Only this thread may run the queued jobs, so a wait that merely blocked would never return.
    dispatcher.waitForJob(failing);  // on the marked thread: pumps the queue first
    dispatcher.waitForJob(odd);
    const std::vector<std::pair<int, JobOutcome>> outcomes = {{1, JobOutcome::Failed},
                                                              {2, JobOutcome::Failed}};
    // Compared without sorting, since one thread runs both jobs in the order of their creation.
    EXPECT_EQ(completions.snapshot(), outcomes);
    EXPECT_EQ(messagesAt(writer, kav::debug::LogLevel::Error),
              (std::vector<std::string>{"JobDispatcher: OpenGL-Job trew an exeption: no context",
                                        "JobDispatcher: OpenGL-Job threw an unknown exception"}));
    EXPECT_EQ(expected.count(), 2);
}

// Follows the shared dispatcher through a free that comes too early, its real end, and its
// creation anew on the next request.
TEST(JobDispatcher, DefaultDispatcherIsSharedAndRecreatedAfterFree) {
    auto first = kav::thread::defaultJobDispatcher();
    EXPECT_EQ(first.get(), kav::thread::defaultJobDispatcher().get());
    // Shows whether the object still exists without keeping it alive.
    const kav::util::WeakSharedPtr<JobDispatcher> weak(first);
    {
        kav::test::ExpectAssertion expected("s_defaultJobDispatcher.unique()");
        kav::thread::freeDefaultJobDispatcher();  // `first` still holds it
        EXPECT_EQ(expected.count(), 1);
    }
    // The early free reported the other owner but still gave up its own reference, so releasing
    // `first` destroys the dispatcher.
    first.reset();
    EXPECT_FALSE(weak.lock());
    auto second = kav::thread::defaultJobDispatcher();
    EXPECT_TRUE(second);
    // Released before the free, so that this time no other owner is left to be reported.
    second.reset();
    kav::thread::freeDefaultJobDispatcher();
}

// Destruction discards the OpenGL queue silently, whereas cancelJobs calls each completion with
// Dropped. The counters live outside the inner scope so they can be read after the dispatcher is
// gone.
TEST(JobDispatcher, DestroyingDropsQueuedOpenGLJobsWithoutCompletingThem) {
    std::atomic<int> ran{0};
    Completions completions;
    {
        JobDispatcher dispatcher;
        for (int i = 0; i < 3; ++i) {
            dispatcher.createJob(closure([&] { ran.fetch_add(1); }), TargetOpenGL,
                                 completions.forJob(i));
        }
        const int pool = dispatcher.createJob(closure([&] { ran.fetch_add(1); }), TargetThreadPool,
                                              completions.forJob(9));
        // Makes sure the pool job has run and completed before destruction, so the run count is
        // exactly 1.
        dispatcher.waitForJob(pool);
    }
    EXPECT_EQ(ran.load(), 1);
    const std::vector<std::pair<int, JobOutcome>> onlyPool = {{9, JobOutcome::Succeeded}};
    EXPECT_EQ(completions.snapshot(), onlyPool);
}

// Without a budget and without word that the jobs are done, the pump stays a little longer for
// jobs from other threads.
TEST(JobDispatcher, OpenGLPumpWithoutBudgetWaitsBrieflyForMoreJobsUnlessToldTheyAreDone) {
    JobDispatcher dispatcher;
    dispatcher.markMainThread();
    std::atomic<int> ran{0};
    dispatcher.createJob(closure([&] { ran.fetch_add(1); }), TargetOpenGL, Function0<void>());
    const auto start = std::chrono::steady_clock::now();
    dispatcher.processGLJobs(0);  // no notifyGLJobsFinished: waits 10 ms for another job
    EXPECT_EQ(ran.load(), 1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(9));

    // A job created from another thread during that wait is still run by this pump.
    std::thread producer([&] {
        // A delay of 2 ms normally falls inside the 10 ms that the pump waits.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        dispatcher.createJob(closure([&] { ran.fetch_add(1); }), TargetOpenGL, Function0<void>());
    });
    dispatcher.createJob(closure([&] { ran.fetch_add(1); }), TargetOpenGL, Function0<void>());
    dispatcher.processGLJobs(0);
    // Once joined, the producer's job is certainly queued or run, so the last pump cannot miss it.
    producer.join();
    dispatcher.notifyGLJobsFinished();
    dispatcher.processGLJobs(0);  // picks up the producer's job if the first pump had returned
    EXPECT_EQ(ran.load(), 3);
}

// A dropped pool job's task stays queued in the pool until a worker takes it
// and finds nothing to do; the dispatcher's destructor waits for it, so the
// task never touches a dispatcher that is gone.
TEST(JobDispatcher, DestructionWaitsForTheTaskOfADroppedJob) {
    // Held by pointer so that another thread can destroy it while this one watches.
    auto dispatcher = std::make_unique<JobDispatcher>();
    auto pool = kav::thread::defaultThreadPool(0, kav::thread::ThreadPriority::Normal);
    Gate release;
    std::atomic<int> blocking{0};
    std::vector<kav::thread::TaskPtr> blockers;
    const int workers = kav::thread::getAllocatedCoreCount();
    for (int i = 0; i < workers; ++i) {
        // Each blocker reports that it has taken a worker and then keeps it until the gate opens.
        blockers.push_back(pool->addTask(closure([&] {
                                             ++blocking;
                                             release.wait();
                                         }),
                                         kav::thread::Task::PriorityMax, false, nullptr));
    }
    // The rest proves nothing unless every worker is held, so the test stops here if that is not
    // reached.
    ASSERT_TRUE(eventually([&] { return blocking.load() == workers; }));
    std::atomic<int> ran{0};
    Completions completions;
    const int id = dispatcher->createJob(closure([&] { ran.fetch_add(1); }), TargetThreadPool,
                                         completions.forJob(1));
    dispatcher->cancelJobs(
        JobDispatcher::Chooser([](const std::set<int>* ids, std::vector<int>* chosen) {
            chosen->assign(ids->begin(), ids->end());
        }));
    // For the dispatcher the job is over, although its task still sits in the pool's queue.
    EXPECT_FALSE(dispatcher->isRunning(id));
    std::atomic<bool> destroyed{false};
    // The destructor blocks until the gate opens, and this thread has to open it, so destroying
    // here would never end.
    std::thread destroyer([&] {
        dispatcher.reset();
        destroyed = true;
    });
    // Time enough for a destructor that did not wait to finish and set the flag.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(destroyed.load());  // its task is still queued behind the blockers
    release.open();
    destroyer.join();
    // The blockers use the gate and the counter by reference, so they must have ended before those
    // locals are destroyed.
    for (const auto& t : blockers) pool->waitTask(t, 0);
    EXPECT_EQ(ran.load(), 0);
    const std::vector<std::pair<int, JobOutcome>> dropped = {{1, JobOutcome::Dropped}};
    EXPECT_EQ(completions.snapshot(), dropped);
}
