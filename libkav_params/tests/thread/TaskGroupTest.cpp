/*
 * Checks how a TaskGroup keeps a record of the tasks added through it while a parent pool runs
 * them. A task is active from the moment it is added, even if deferred, until it finishes, fails
 * or is cancelled. The tests follow that count through each ending, through the calls on the whole
 * group and through destruction. Several use a pool with one worker and a held or sleeping
 * function, which fixes what is running and what is still queued.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "Closure.h"
#include "Exception.h"
#include "Gate.h"
#include "support/AssertionCapture.h"
#include "support/RecordingWriter.h"
#include "thread/ClientThreadPool.h"
#include "thread/DefaultThreadPool.h"
#include "thread/TaskGroup.h"

using kav::thread::ClientThreadPool;
using kav::thread::IThreadPool;
using kav::thread::Task;
using kav::thread::TaskGroup;
using kav::thread::TaskPtr;
using kav::thread::ThreadPriority;
using kav::util::Function0;
using kav::util::SharedPtr;

namespace {

SharedPtr<IThreadPool> makePool(int workers) {
    return SharedPtr<IThreadPool>(new ClientThreadPool(workers, ThreadPriority::Normal));
}

}  // namespace

TEST(TaskGroup, ThrowingFunctionIsLoggedReportedOnceAndEndsFailed) {
    TaskGroup group(makePool(2));
    struct Case {
        Function0<void> body;
        std::string message;
    };
    const std::vector<Case> cases = {
        {closure([] { throw kav::Exception("bad tile"); }),
         "TaskGroup: Task terminated with an uncaught exception: bad tile"},
        {closure([] { throw std::logic_error("std"); }),
         "TaskGroup: Task terminated with an uncaught exception: std"},
        {closure([] { throw 7; }),
         "TaskGroup: Task terminated with an unkonwn uncaught exception."},
    };
    for (const Case& c : cases) {
        RecordingWriter writer;
        kav::test::ExpectAssertion expected("\"false\"");
        TaskPtr task = group.addTask(c.body, 0, false, nullptr);
        // A failed task has ended too, so the wait succeeds; only the status tells the two apart.
        ASSERT_TRUE(group.waitTask(task, 0));
        EXPECT_EQ(task->status(), Task::Failed);
        EXPECT_EQ(group.getActiveTaskCount(), 0);
        // Polls, because the group may drop its record slightly after waitTask has returned.
        EXPECT_TRUE(eventually([&] { return !group.findTaskWrap(task); }));
        std::vector<std::string> critical;
        for (const auto& m : writer.messages()) {
            // Drops the log entry of the expected assertion, which has the same level, so that
            // only the exception message is compared.
            if (m.level == static_cast<int>(kav::debug::LogLevel::Critical) &&
                m.message.rfind("assertion failed", 0) != 0) {
                critical.push_back(m.message);
            }
        }
        EXPECT_EQ(critical, std::vector<std::string>{c.message});
        EXPECT_EQ(expected.count(), 1);
    }
}

TEST(TaskGroup, DeferredTaskCountsAsActiveUntilStarted) {
    TaskGroup group(makePool(2));
    std::atomic<bool> ran{false};
    TaskPtr task = group.addTask(closure([&] { ran = true; }), 0, true, nullptr);
    EXPECT_EQ(task->status(), Task::Deferred);
    // The task is recorded when it is added, not when it starts.
    EXPECT_EQ(group.getActiveTaskCount(), 1);
    EXPECT_TRUE(group.findTaskWrap(task));
    EXPECT_TRUE(group.runTask(task));
    EXPECT_TRUE(group.waitTask(task, 0));
    EXPECT_TRUE(ran);
    EXPECT_EQ(group.getActiveTaskCount(), 0);
}

TEST(TaskGroup, CancelRemovesAQueuedTaskButNotARunningOne) {
    auto pool = makePool(1);
    TaskGroup group(pool);
    Gate gate;
    std::atomic<bool> started{false};
    TaskPtr running = group.addTask(closure([&] {
                                        started = true;
                                        gate.wait();
                                    }),
                                    0, false, nullptr);
    // Once this function runs, the only worker is taken, so the next task has to stay queued.
    ASSERT_TRUE(eventually([&] { return started.load(); }));
    std::atomic<bool> ran{false};
    TaskPtr queued = group.addTask(closure([&] { ran = true; }), 0, false, nullptr);
    EXPECT_EQ(group.getActiveTaskCount(), 2);

    group.cancelTask(queued);
    EXPECT_EQ(queued->status(), Task::Cancelled);
    EXPECT_FALSE(group.findTaskWrap(queued));
    // A running function cannot be withdrawn, so status and record both stay as they are.
    group.cancelTask(running);
    EXPECT_EQ(running->status(), Task::Running);
    EXPECT_EQ(group.getActiveTaskCount(), 1);

    EXPECT_FALSE(group.waitTask(running, 0.02));  // time-out: stays recorded
    EXPECT_TRUE(group.findTaskWrap(running));
    gate.open();
    group.waitAll();
    EXPECT_EQ(group.getActiveTaskCount(), 0);
    // Read after waitAll, when a function that had wrongly survived the cancel would have run.
    EXPECT_FALSE(ran);
}

TEST(TaskGroup, CancelAllCancelsWhatHasNotStartedAndWaitAllWaitsForTheRest) {
    auto pool = makePool(1);
    TaskGroup group(pool);
    Gate gate;
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};
    TaskPtr running = group.addTask(closure([&] {
                                        started = true;
                                        gate.wait();
                                        finished = true;
                                    }),
                                    0, false, nullptr);
    ASSERT_TRUE(eventually([&] { return started.load(); }));
    std::vector<TaskPtr> waiting;
    // Tasks 0, 2 and 4 are deferred while 1 and 3 are queued, so cancelAll meets both states.
    for (int i = 0; i < 5; ++i)
        waiting.push_back(group.addTask(closure([] {}), 0, i % 2 == 0, nullptr));
    group.cancelAll();
    for (const TaskPtr& t : waiting) EXPECT_EQ(t->status(), Task::Cancelled);
    EXPECT_EQ(group.getActiveTaskCount(), 1);
    gate.open();
    group.waitAll();
    EXPECT_TRUE(finished);
    EXPECT_EQ(group.getActiveTaskCount(), 0);
}

TEST(TaskGroup, InterruptAllCancelsQueuedTasksAndWaitsForRunningOnes) {
    auto pool = makePool(1);
    TaskGroup group(pool);
    // Running: interruptAll returns only after it has ended.
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};
    group.addTask(closure([&] {
                      started = true;
                      // A sleep instead of a gate, because interruptAll blocks this thread until
                      // the function ends and nobody could open the gate.
                      kav::thread::sleepMs(50);
                      finished = true;
                  }),
                  0, false, nullptr);
    ASSERT_TRUE(eventually([&] { return started.load(); }));
    group.interruptAll();
    EXPECT_TRUE(finished);
    EXPECT_EQ(group.getActiveTaskCount(), 0);

    // Queued behind work of another user of the pool: cancelled without waiting.
    Gate gate;
    // Added to the pool directly, so the group has no record of it and must not wait for it. It
    // holds the only worker, and its priority puts it ahead of the group's tasks.
    TaskPtr outside =
        pool->addTask(closure([&] { gate.wait(); }), Task::PriorityMax, false, nullptr);
    std::vector<TaskPtr> queued;
    for (int i = 0; i < 4; ++i) queued.push_back(group.addTask(closure([] {}), 0, false, nullptr));
    // The gate is still closed, so this call would hang if it waited for the queued tasks to run
    // instead of cancelling them.
    group.interruptAll();
    for (const TaskPtr& t : queued) EXPECT_EQ(t->status(), Task::Cancelled);
    EXPECT_EQ(group.getActiveTaskCount(), 0);
    gate.open();
    // The function refers to the gate, which is destroyed before the pool, so it has to end first.
    pool->waitTask(outside, 0);
}

TEST(TaskGroup, TasksOfOtherGroupsAreReportedAndStillForwarded) {
    auto pool = makePool(1);
    TaskGroup mine(pool);
    TaskGroup other(pool);
    // Deferred, so it cannot start or end before the other group tries to cancel it.
    TaskPtr foreign = other.addTask(closure([] {}), 0, true, nullptr);
    {
        // The condition fails on both sides: the task has not ended, and the group called has no
        // record of it.
        kav::test::ExpectAssertion expected("task->status() > Task::Running || isMember");
        mine.cancelTask(foreign);
    }
    EXPECT_EQ(foreign->status(), Task::Cancelled);
    // The cancel went through a group that does not own the task, so the owner's count is read
    // only after its own cancelAll.
    other.cancelAll();
    EXPECT_EQ(other.getActiveTaskCount(), 0);
}

TEST(TaskGroup, DestructorWaitsForEveryRecordedTask) {
    // Declared outside the block, as functions still increment it while the group is being
    // destroyed.
    std::atomic<int> done{0};
    {
        TaskGroup group(makePool(3));
        // 30 sleeps of 200 microseconds on 3 workers take at least 2 milliseconds, so much of the
        // work is normally left when the destructor begins.
        for (int i = 0; i < 30; ++i) {
            group.addTask(closure([&] {
                              kav::thread::sleepMu(200);
                              ++done;
                          }),
                          0, false, nullptr);
        }
    }
    EXPECT_EQ(done.load(), 30);
}

TEST(TaskGroup, NullParentMeansTheDefaultPool) {
    // The braces matter: with parentheses this line would declare a function named group instead
    // of an object.
    TaskGroup group{SharedPtr<IThreadPool>()};
    std::atomic<bool> ran{false};
    TaskPtr task = group.addTask(closure([&] { ran = true; }), 0, false, nullptr);
    // Also keeps ran alive long enough, since it is destroyed before the group.
    EXPECT_TRUE(group.waitTask(task, 0));
    EXPECT_TRUE(ran);
    EXPECT_GE(kav::thread::getAllocatedCoreCount(), 2);
}
