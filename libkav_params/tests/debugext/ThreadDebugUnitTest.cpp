/*
 * Checks the lifetime of the single ThreadDebugUnit and the signals it emits. While a unit exists,
 * the thread pool announces the start and end of its tasks through it, and those slots run on the
 * worker threads. Samples and main-thread marks come instead from direct calls on the unit. Every
 * test that creates a unit frees it again, because the instance is global and the first test
 * expects to find none.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "../thread/Gate.h"
#include "debugext/ThreadDebugUnit.h"
#include "support/RecordingWriter.h"
#include "thread/ClientThreadPool.h"

using kav::debugext::ThreadDebugUnit;
using kav::text::FastString;
using kav::thread::ClientThreadPool;
using kav::thread::Task;
using kav::thread::TaskPtr;
using kav::thread::ThreadPriority;
using kav::util::Function0;

namespace {

// Tests add a task through one call and wait for it through another, so repeated calls must yield
// the same pool.
const kav::util::SharedPtr<ClientThreadPool>& pool() {
    return kav::thread::clientThreadPool(0, ThreadPriority::Normal);
}

// Creates the unit for one test and frees it afterwards.
struct UnitScope {
    // Declare the scope before any AutoConnection: locals are destroyed in reverse order, so the
    // connections go while the unit still exists.
    UnitScope() { ThreadDebugUnit::createInstance(); }
    ~UnitScope() { ThreadDebugUnit::freeInstance(); }
};

}  // namespace

TEST(ThreadDebugUnit, ExistsOnlyBetweenCreateAndFree) {
    EXPECT_EQ(ThreadDebugUnit::instance(), nullptr);
    // Freeing without a unit must be harmless, and so must be repeatable.
    ThreadDebugUnit::freeInstance();  // nothing to free
    {
        UnitScope scope;
        EXPECT_NE(ThreadDebugUnit::instance(), nullptr);
    }
    EXPECT_EQ(ThreadDebugUnit::instance(), nullptr);
}

TEST(ThreadDebugUnit, SecondCreateKeepsTheFirstUnitAndLogsAnError) {
    UnitScope scope;
    ThreadDebugUnit* first = ThreadDebugUnit::instance();
    // Created after the first unit, so the single message it records can only come from the second
    // createInstance.
    RecordingWriter writer;
    ThreadDebugUnit::createInstance();
    EXPECT_EQ(ThreadDebugUnit::instance(), first);
    const auto messages = writer.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, "ThreadDebugUnit already created.");
    EXPECT_EQ(messages[0].level, 4);
}

TEST(ThreadDebugUnit, EveryPoolTaskIsAnnouncedOnceBeforeAndOnceAfterItRuns) {
    UnitScope scope;
    ThreadDebugUnit* unit = ThreadDebugUnit::instance();
    std::mutex m;
    std::vector<std::string> events;
    std::vector<int> workers;
    kav::util::AutoConnection begin =
        unit->taskBeginSignal.connect([&](const int& worker, const FastString<char>& name) {
            // The slots and the task run on pool threads while the test thread reads the results,
            // so they share one mutex.
            std::lock_guard<std::mutex> lock(m);
            events.push_back("begin" + std::string(name.c_str()));
            workers.push_back(worker);
        });
    kav::util::AutoConnection end =
        unit->taskEndSignal.connect([&](const int&, const FastString<char>& name) {
            std::lock_guard<std::mutex> lock(m);
            events.push_back("end" + std::string(name.c_str()));
        });
    TaskPtr task = pool()->addTask(Function0<void>([&] {
                                       std::lock_guard<std::mutex> lock(m);
                                       events.push_back("run");
                                   }),
                                   0, false, "ignored name");
    // The end announcement has to be made before waitTask returns; otherwise "end" could be
    // missing from the comparison below.
    ASSERT_TRUE(pool()->waitTask(task, 0));
    std::lock_guard<std::mutex> lock(m);
    // The slots append the announced name to "begin" and "end", so the bare words show that the
    // name given to addTask arrives empty.
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "run", "end"}));
    ASSERT_EQ(workers.size(), 1u);
    EXPECT_GE(workers[0], 0);
    // Worker numbers run from zero across both kinds of pool thread, so the upper bound is the sum
    // of the two counts.
    EXPECT_LT(workers[0], pool()->numberOfThreads() + pool()->numberOfOobThreads());
}

TEST(ThreadDebugUnit, SamplesAndMainThreadMarksReachTheirSlots) {
    UnitScope scope;
    ThreadDebugUnit* unit = ThreadDebugUnit::instance();
    std::vector<std::pair<std::string, double>> samples;
    std::vector<std::string> marks;
    kav::util::AutoConnection a =
        unit->scalarValueSignal.connect([&](const FastString<char>& name, const double& value) {
            samples.emplace_back(name.c_str(), value);
        });
    kav::util::AutoConnection b =
        unit->mainThreadBeginSignal.connect([&](const FastString<char>& name) {
            marks.push_back(std::string("begin ") + name.c_str());
        });
    kav::util::AutoConnection c = unit->mainThreadEndSignal.connect(
        [&](const FastString<char>& name) { marks.push_back(std::string("end ") + name.c_str()); });
    // The slots are expected to run inside these calls on this thread, which is why the two
    // vectors need no lock and can be checked straight afterwards.
    unit->logScalarValue("CPU Memory", 12.5);
    unit->mainThreadBegin("render");
    unit->mainThreadEnd("render");
    EXPECT_EQ(samples, (std::vector<std::pair<std::string, double>>{{"CPU Memory", 12.5}}));
    EXPECT_EQ(marks, (std::vector<std::string>{"begin render", "end render"}));
}

TEST(ThreadDebugUnit, AfterFreeThePoolNoLongerReachesTheUnit) {
    std::atomic<int> announced{0};
    {
        UnitScope scope;
        // The returned connection is not kept, so the slot stays connected until the unit itself
        // is freed at the end of the scope.
        ThreadDebugUnit::instance()->taskBeginSignal.connect(
            [&](const int&, const FastString<char>&) { ++announced; });
        // Waiting for the task makes the count exact: one finished task, one announcement.
        pool()->waitTask(pool()->addTask(Function0<void>([] {}), 0, false, nullptr), 0);
        EXPECT_EQ(announced.load(), 1);
    }
    // The slot is gone with its unit, so ten more finished tasks must leave the count at 1.
    for (int i = 0; i < 10; ++i)
        pool()->waitTask(pool()->addTask(Function0<void>([] {}), 0, false, nullptr), 0);
    EXPECT_EQ(announced.load(), 1);
}

// Units are freed while workers are inside their slots and while more tasks
// start; a worker must never reach a freed unit (ASan, TSan).
TEST(ThreadDebugUnit, FreeingWhilePoolTasksRunIsSafe) {
    std::atomic<bool> stop{false};
    std::atomic<long> announced{0};
    std::thread submitter([&] {
        while (!stop) {
            std::vector<TaskPtr> tasks;
            // Four of the sixteen tasks (i = 0, 5, 10 and 15) carry Task::OOB, so units are freed
            // under both kinds of task.
            for (int i = 0; i < 16; ++i)
                tasks.push_back(pool()->addTask(Function0<void>([] {}), i % 5 == 0 ? Task::OOB : 0,
                                                false, nullptr));
            // Waiting for each batch keeps at most sixteen of these tasks outstanding, however
            // fast the submitter runs.
            for (const TaskPtr& t : tasks) pool()->waitTask(t, 0);
        }
    });
    for (int round = 0; round < 200; ++round) {
        ThreadDebugUnit::createInstance();
        // The slot refers to a counter declared outside the loop, so it stays valid even if a
        // worker is still in the slot when the round ends.
        ThreadDebugUnit::instance()->taskBeginSignal.connect(
            [&](const int&, const FastString<char>&) {
                ++announced;
                // Yielding keeps a worker inside the slot a little longer, which makes it likelier
                // that freeInstance meets one there.
                std::this_thread::yield();
            });
        // The short pause gives tasks time to start and enter the slot before the unit is freed.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        ThreadDebugUnit::freeInstance();
    }
    // The submitter checks the flag only between batches, so it finishes its current one before
    // join() returns.
    stop = true;
    submitter.join();
    // Without at least one announcement the rounds would never have had a worker in a slot, and
    // the test would prove nothing.
    EXPECT_GT(announced.load(), 0);
}
