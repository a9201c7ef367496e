/*
 * Checks that a Sequentializer runs its functions one at a time and in the order added, even on a
 * pool with many workers. One task at a time holds the turn and is in the pool, while the later
 * ones stay deferred until the turn reaches them. The tests pass the turn on by finishing,
 * cancelling and throwing, and check both ways of destruction. Journal records order and overlap,
 * and gates hold a function or a worker still so that states can be read without races. The pools
 * are kept in a shared list and released after each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Closure.h"
#include "Gate.h"
#include "Watchdog.h"
#include "support/AssertionCapture.h"
#include "support/RecordingWriter.h"
#include "thread/ClientThreadPool.h"
#include "thread/Sequentializer.h"

using kav::thread::ClientThreadPool;
using kav::thread::IThreadPool;
using kav::thread::Sequentializer;
using kav::thread::Task;
using kav::thread::TaskPtr;
using kav::thread::ThreadPriority;
using kav::util::Function0;
using kav::util::SharedPtr;

namespace {

// A sequentializer hands the turn on from inside a task, so its last wait can
// return while the worker of an earlier task still finishes the pool's
// bookkeeping. The pools of these tests are released only once idle, as
// destroying a pool with work in hand is reported.
std::vector<SharedPtr<ClientThreadPool>> s_pools;

// Runs after the test body has returned, when its local sequentializers are already destroyed.
// Waiting for each pool to become idle before clearing the list keeps the release from meeting a
// worker that is still finishing.
struct ReleaseIdlePools : ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (const auto& pool : s_pools) EXPECT_TRUE(eventually([&] { return pool->isIdle(); }));
        s_pools.clear();
    }
};
// The initializer runs before main, which registers the listener without a custom main function.
// The listener list takes ownership of the object.
[[maybe_unused]] const bool s_listening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ReleaseIdlePools);
    return true;
}();

// The list keeps a second reference, so the pool outlives the sequentializer that uses it.
SharedPtr<IThreadPool> makeKeptPool(int workers) {
    s_pools.emplace_back(new ClientThreadPool(workers, ThreadPriority::Normal));
    return s_pools.back();
}

// Records the order in which labelled functions run and whether two overlapped.
struct Journal {
    std::mutex m;
    std::vector<std::string> order;
    std::atomic<int> inFlight{0};
    std::atomic<int> maxInFlight{0};

    // The returned function holds a pointer to this journal, so the journal must outlive every
    // task made from it. Tests that declare it after the sequentializer therefore wait for the
    // tasks before they end.
    Function0<void> entry(const std::string& label, std::function<void()> body = {}) {
        return closure([this, label, body] {
            const int now = ++inFlight;
            int seen = maxInFlight.load();
            // Raises the maximum without a lock. A failed exchange reloads seen, so the loop ends
            // once this thread has stored its value or another has stored one at least as high.
            // With two functions at once, now is 2 and seen is 1, and the maximum becomes 2.
            while (now > seen && !maxInFlight.compare_exchange_weak(seen, now)) {
            }
            if (body) body();
            {
                std::lock_guard<std::mutex> lock(m);
                // The label is added after the body, so the list shows the order in which
                // functions end. A body that is held at a gate is not in it yet.
                order.push_back(label);
            }
            --inFlight;
        });
    }
    std::vector<std::string> snapshot() {
        std::lock_guard<std::mutex> lock(m);
        return order;
    }
};

}  // namespace

TEST(Sequentializer, FunctionsRunInOrderOneAtATimeOnAManyWorkerPool) {
    // With 8 workers the pool itself would run these side by side; only the sequentializer can
    // keep them apart.
    Sequentializer seq(makeKeptPool(8), true);
    Journal journal;
    std::vector<TaskPtr> tasks;
    std::vector<std::string> expected;
    for (int i = 0; i < 50; ++i) {
        expected.push_back(std::to_string(i));
        // The short sleep widens the time in which a wrongly started second function would
        // overlap.
        tasks.push_back(
            seq.addTask(journal.entry(expected.back(), [] { kav::thread::sleepMu(100); }), 0));
    }
    seq.waitAll();
    EXPECT_EQ(journal.snapshot(), expected);
    EXPECT_EQ(journal.maxInFlight.load(), 1);
    for (const TaskPtr& t : tasks) EXPECT_EQ(t->status(), Task::Finished);
}

TEST(Sequentializer, IdleSequentializerHandsANewTaskToThePoolAtOnce) {
    auto pool = makeKeptPool(1);
    Gate gate;
    // Occupies the only worker, so what the sequentializer hands over stays queued and its status
    // can be read. The highest priority keeps the blocker ahead of those tasks even if the worker
    // has not picked it up yet.
    TaskPtr blocker =
        pool->addTask(closure([&] { gate.wait(); }), Task::PriorityMax, false, nullptr);
    Sequentializer seq(pool, true);
    TaskPtr a = seq.addTask(closure([] {}), 0);
    // The turn was free, so the task went straight to the pool.
    EXPECT_EQ(a->status(), Task::Queued);
    TaskPtr b = seq.addTask(closure([] {}), 0);
    EXPECT_EQ(b->status(), Task::Deferred);  // waits for its turn
    gate.open();
    seq.waitAll();
    EXPECT_EQ(b->status(), Task::Finished);
}

TEST(Sequentializer, CancellingAWaitingTaskSkipsIt) {
    Sequentializer seq(makeKeptPool(4), true);
    Journal journal;
    Gate gate;
    // A keeps the turn until the gate opens, so B and C are certain to be still waiting when B is
    // cancelled.
    TaskPtr a = seq.addTask(journal.entry("A", [&] { gate.wait(); }), 0);
    TaskPtr b = seq.addTask(journal.entry("B"), 0);
    TaskPtr c = seq.addTask(journal.entry("C"), 0);
    seq.cancelTask(b);
    EXPECT_EQ(b->status(), Task::Cancelled);
    seq.cancelTask(TaskPtr());  // ignored
    gate.open();
    seq.waitAll();
    EXPECT_EQ(journal.snapshot(), (std::vector<std::string>{"A", "C"}));
}

TEST(Sequentializer, CancellingTheActiveTaskBeforeItStartsHandsTheTurnOn) {
    auto pool = makeKeptPool(1);
    Gate gate;
    TaskPtr blocker =
        pool->addTask(closure([&] { gate.wait(); }), Task::PriorityMax, false, nullptr);
    Sequentializer seq(pool, true);
    Journal journal;
    TaskPtr a = seq.addTask(journal.entry("A"), 0);
    TaskPtr b = seq.addTask(journal.entry("B"), 0);
    // A holds the turn but is only queued behind the blocker. Its function will never run to pass
    // the turn on, so the cancel has to do that, or B would stay deferred and waitAll would hang.
    seq.cancelTask(a);
    EXPECT_EQ(a->status(), Task::Cancelled);
    EXPECT_EQ(b->status(), Task::Queued);  // handed to the pool at once
    gate.open();
    seq.waitAll();
    EXPECT_EQ(journal.snapshot(), std::vector<std::string>{"B"});
}

TEST(Sequentializer, CancellingTheRunningTaskHasNoEffect) {
    Sequentializer seq(makeKeptPool(4), true);
    Journal journal;
    Gate gate;
    std::atomic<bool> started{false};
    TaskPtr a = seq.addTask(journal.entry("A",
                                          [&] {
                                              started = true;
                                              gate.wait();
                                          }),
                            0);
    TaskPtr b = seq.addTask(journal.entry("B"), 0);
    // Without this wait the cancel could arrive before A starts and really cancel it.
    ASSERT_TRUE(eventually([&] { return started.load(); }));
    seq.cancelTask(a);
    EXPECT_EQ(a->status(), Task::Running);
    // B cannot start while A is held at the gate, so this wait must time out.
    EXPECT_FALSE(seq.waitTask(b, 0.01));  // waits behind the long one
    gate.open();
    // Waiting for B is enough for both, as B gets its turn only after A.
    EXPECT_TRUE(seq.waitTask(b, 0));
    EXPECT_EQ(journal.snapshot(), (std::vector<std::string>{"A", "B"}));
}

// The exception is caught inside the sequentializer, so the pool sees a normal return: the task
// counts as Finished, where a TaskGroup would end it as Failed. The turn must still pass on, which
// the second task proves.
TEST(Sequentializer, ThrowingFunctionIsLoggedAndTheNextStillRuns) {
    Sequentializer seq(makeKeptPool(2), true);
    struct Case {
        Function0<void> body;
        std::string message;
    };
    const std::vector<Case> cases = {
        {closure([] { throw std::runtime_error("tile lost"); }),
         "Sequentializer: Task terminated with an uncaught exception: tile lost"},
        {closure([] { throw 3; }),
         "Sequentializer: Task terminated with an unkonwn uncaught exception"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the messages compared below belong to one exception only.
        RecordingWriter writer;
        kav::test::ExpectAssertion expected("\"false\"");
        std::atomic<bool> nextRan{false};
        TaskPtr bad = seq.addTask(c.body, 0);
        TaskPtr next = seq.addTask(closure([&] { nextRan = true; }), 0);
        seq.waitAll();
        EXPECT_EQ(bad->status(), Task::Finished);
        EXPECT_TRUE(nextRan);
        std::vector<std::string> critical;
        for (const auto& m : writer.messages()) {
            // The reported assertion is logged at this level too. Searching backwards from
            // position 0 matches only at the start of the text, so this drops those entries and
            // keeps the exception message.
            if (m.level == 5 && m.message.rfind("assertion failed", 0) != 0)
                critical.push_back(m.message);
        }
        EXPECT_EQ(critical, std::vector<std::string>{c.message});
        EXPECT_EQ(expected.count(), 1);
    }
}

TEST(Sequentializer, CancelAllLeavesOnlyTheRunningFunction) {
    Sequentializer seq(makeKeptPool(4), true);
    Journal journal;
    Gate gate;
    std::atomic<bool> started{false};
    seq.addTask(journal.entry("A",
                              [&] {
                                  started = true;
                                  gate.wait();
                              }),
                0);
    std::vector<TaskPtr> waiting;
    for (int i = 0; i < 5; ++i) waiting.push_back(seq.addTask(journal.entry("x"), 0));
    // A must be running before cancelAll, or it would be cancelled with the others. The five
    // cannot have started, because A holds the turn.
    ASSERT_TRUE(eventually([&] { return started.load(); }));
    seq.cancelAll();
    for (const TaskPtr& t : waiting) EXPECT_EQ(t->status(), Task::Cancelled);
    gate.open();
    seq.waitAll();
    EXPECT_EQ(journal.snapshot(), std::vector<std::string>{"A"});
    // Still usable afterwards.
    TaskPtr later = seq.addTask(journal.entry("later"), 0);
    seq.waitAll();
    // waitAll returns once the function has run; the pool marks its task finished a moment
    // later, so the status is read after waiting for the task itself.
    EXPECT_TRUE(seq.waitTask(later, 0));
    EXPECT_EQ(later->status(), Task::Finished);
}

TEST(Sequentializer, DestructionWithoutWaitingCancelsWaitingFunctionsAndWaitsForTheActiveOne) {
    auto pool = makeKeptPool(4);
    Journal journal;
    Gate gate;
    std::atomic<bool> started{false};
    // Declared outside the sequentializer so that their statuses can still be read after it is
    // gone.
    TaskPtr a, b, c;
    auto seq = std::make_unique<Sequentializer>(pool, false);
    a = seq->addTask(journal.entry("A",
                                   [&] {
                                       started = true;
                                       gate.wait();
                                   }),
                     0);
    b = seq->addTask(journal.entry("B"), 0);
    c = seq->addTask(journal.entry("C"), 0);
    ASSERT_TRUE(eventually([&] { return started.load(); }));
    // The reset below blocks this thread until A ends, so another thread has to open the gate. It
    // does so after seeing B and C cancelled, which shows that the destructor cancels the waiting
    // tasks before it waits for the active one.
    std::thread opener([&] {
        EXPECT_TRUE(eventually(
            [&] { return b->status() == Task::Cancelled && c->status() == Task::Cancelled; }));
        gate.open();
    });
    seq.reset();
    EXPECT_EQ(a->status(), Task::Finished);  // the destructor returned after A
    opener.join();
    EXPECT_EQ(journal.snapshot(), std::vector<std::string>{"A"});
}

TEST(Sequentializer, DestructionWithWaitingRunsEveryFunction) {
    // Lives outside the block because the destructor still runs functions that write to it.
    Journal journal;
    {
        Sequentializer seq(makeKeptPool(4), true);
        for (const char* label : {"A", "B", "C"}) {
            // The sleep makes it likely that B and C are still waiting when the destructor starts.
            seq.addTask(journal.entry(label, [] { kav::thread::sleepMs(5); }), 0);
        }
    }
    EXPECT_EQ(journal.snapshot(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(Sequentializer, NullPoolMeansTheDefaultPool) {
    Sequentializer seq{SharedPtr<IThreadPool>(), true};
    std::atomic<bool> ran{false};
    TaskPtr t = seq.addTask(closure([&] { ran = true; }), Task::OOB);
    // The function refers to ran, which is destroyed before the sequentializer, so the task must
    // have ended by the close of the test.
    EXPECT_TRUE(seq.waitTask(t, 0));
    EXPECT_TRUE(ran);
}

// Thousands of functions from several threads on 8 workers, with cancels: never
// two at once, every task ends exactly once, and nothing hangs.
TEST(Sequentializer, StressNeverRunsTwoFunctionsAtOnce) {
    Watchdog watchdog("Sequentializer.StressNeverRunsTwoFunctionsAtOnce",
                      std::chrono::seconds(240));
    auto pool = makeKeptPool(8);
    Sequentializer seq(pool, true);
    std::atomic<int> inFlight{0};
    std::atomic<int> overlaps{0};
    constexpr int kThreads = 4;
    constexpr int kPerThread = 1500;
    std::vector<std::vector<std::pair<TaskPtr, std::shared_ptr<std::atomic<int>>>>> added(kThreads);
    std::vector<std::thread> adders;
    for (int t = 0; t < kThreads; ++t) {
        adders.emplace_back([&, t] {
            // Each thread gets its own generator, seeded from 99 to 102, as a shared one would
            // need a lock.
            std::mt19937 rng(99u + t);
            for (int i = 0; i < kPerThread; ++i) {
                auto runs = std::make_shared<std::atomic<int>>(0);
                // About one task in four is OOB, the others get -50 to 50. The cast comes before
                // the subtraction because an unsigned value would wrap: 20 must become -30.
                const int priority =
                    rng() % 4 == 0 ? Task::OOB : static_cast<int>(rng() % 101) - 50;
                TaskPtr task = seq.addTask(closure([&, runs] {
                                               // A function that starts while another is inside
                                               // sees 2 here and counts an overlap.
                                               if (++inFlight != 1) ++overlaps;
                                               ++*runs;
                                               --inFlight;
                                           }),
                                           priority);
                added[t].emplace_back(task, runs);
                // The new task is already in the list, so the modulo is never by zero. The pick
                // may hit a waiting, running or ended task, but only one of this thread's own, so
                // the list needs no lock.
                if (rng() % 5 == 0) seq.cancelTask(added[t][rng() % added[t].size()].first);
                // This also hits tasks of the other threads, about 15 times per thread over 1500
                // rounds.
                if (rng() % 97 == 0) seq.cancelAll();
            }
        });
    }
    for (auto& a : adders) a.join();
    // Needed before the counters go out of scope, since they are declared after the sequentializer
    // and destroyed before it.
    seq.waitAll();
    EXPECT_EQ(overlaps.load(), 0);
    for (const auto& list : added) {
        for (const auto& [task, runs] : list) {
            ASSERT_TRUE(seq.waitTask(task, 0));
            if (task->status() == Task::Finished) {
                EXPECT_EQ(runs->load(), 1);
            } else {
                EXPECT_EQ(task->status(), Task::Cancelled);
                EXPECT_EQ(runs->load(), 0);
            }
        }
    }
}
