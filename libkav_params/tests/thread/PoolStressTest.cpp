/*
 * Loads a pool from several threads with a random mix of adding, starting, cancelling, waiting and
 * interrupting, then checks that each task ended as finished with one run or as cancelled with
 * none. The submitters only record their tasks; the checks start after they have all been joined.
 * The same load goes to a pool directly and through task groups that share one pool. A last test
 * adds short bursts of tasks and expects an idle signal after each.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "Gate.h"
#include "Watchdog.h"
#include "thread/ClientThreadPool.h"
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

struct Tracked {
    TaskPtr task;
    // Shared with the task's function, so the counter stays valid whichever of the two is released
    // first.
    std::shared_ptr<std::atomic<int>> runs;
};

// Submits tasks in every way the pool offers, cancels and waits at random.
std::vector<Tracked> submitAndDisturb(IThreadPool& pool, unsigned seed, int count) {
    // A fixed seed repeats the same choices in each run, so only the thread timing varies.
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> pick(0, 99);
    std::vector<Tracked> tracked;
    for (int i = 0; i < count; ++i) {
        auto runs = std::make_shared<std::atomic<int>>(0);
        // Splits the tasks by range: 0 to 9 are OOB, 10 to 59 are plain, 60 to 79 are deferred and
        // then run, 80 to 89 are run with an extra argument of 0 to 2, and 90 to 99 stay deferred.
        // A second pick sets the other priorities, so 73 gives 23.
        const int kind = pick(rng);
        const int priority = kind < 10 ? Task::OOB : pick(rng) - 50;
        const bool deferred = kind >= 60;
        TaskPtr task =
            pool.addTask(Function0<void>([runs] { ++*runs; }), priority, deferred, nullptr);
        if (deferred) {
            if (kind < 80) {
                pool.runTask(task);
            } else if (kind < 90) {
                pool.runTask(task, static_cast<std::uint32_t>(pick(rng) % 3));
            }  // else left deferred, cancelled below
        }
        // Recorded before the victim is picked, so the modulo never divides by zero. The newest
        // task can be its own victim.
        tracked.push_back({task, runs});
        // Disturb an earlier task.
        const Tracked& victim = tracked[static_cast<std::size_t>(pick(rng)) % tracked.size()];
        const int action = pick(rng);
        if (action < 25) {
            pool.cancelTask(victim.task);
        } else if (action < 30) {
            // The result is ignored and the time-out kept short, because the victim may be a
            // deferred task that nobody has started.
            pool.waitTask(victim.task, 0.0005);
        } else if (action < 32) {
            pool.interruptTask(victim.task);
        }
    }
    for (const Tracked& t : tracked) {
        // Nothing else would start these tasks, and the unlimited wait in checkEveryTaskEndedOnce
        // would then never return.
        if (t.task->status() == Task::Deferred) pool.cancelTask(t.task);
    }
    return tracked;
}

void checkEveryTaskEndedOnce(IThreadPool& pool, const std::vector<Tracked>& tracked) {
    for (const Tracked& t : tracked) {
        // A time-out of 0 waits without limit.
        ASSERT_TRUE(pool.waitTask(t.task, 0));
        const int status = t.task->status();
        if (status == Task::Finished) {
            EXPECT_EQ(t.runs->load(), 1);
        } else {
            EXPECT_EQ(status, Task::Cancelled);
            EXPECT_EQ(t.runs->load(), 0);
        }
    }
}

void stress(const std::function<IThreadPool&(int submitter)>& poolFor, int submitters,
            int perSubmitter) {
    // Sized before the threads start, so each one writes its own element and the vector never
    // reallocates under them.
    std::vector<std::vector<Tracked>> results(submitters);
    std::vector<std::thread> threads;
    for (int s = 0; s < submitters; ++s) {
        threads.emplace_back(
            [&, s] { results[s] = submitAndDisturb(poolFor(s), 1234u + s, perSubmitter); });
    }
    for (auto& t : threads) t.join();
    for (int s = 0; s < submitters; ++s) checkEveryTaskEndedOnce(poolFor(s), results[s]);
}

}  // namespace

TEST(PoolStress, EveryTaskReachesExactlyOneFinalStatus) {
    Watchdog watchdog("PoolStress.EveryTaskReachesExactlyOneFinalStatus",
                      std::chrono::seconds(240));
    SharedPtr<ClientThreadPool> pool(new ClientThreadPool(4, ThreadPriority::Normal));
    stress([&](int) -> IThreadPool& { return *pool; }, 6, 3000);
    EXPECT_TRUE(pool->isIdle());
    EXPECT_EQ(pool->numberOfOobThreads(), 3);
}

TEST(PoolStress, ThroughTaskGroupsEveryTaskReachesExactlyOneFinalStatus) {
    Watchdog watchdog("PoolStress.ThroughTaskGroups", std::chrono::seconds(240));
    SharedPtr<IThreadPool> pool(new ClientThreadPool(4, ThreadPriority::Normal));
    std::vector<std::unique_ptr<TaskGroup>> groups;
    for (int i = 0; i < 4; ++i) groups.emplace_back(new TaskGroup(pool));
    // Each submitter number indexes a group, so there must be no more submitters than the 4
    // groups.
    stress(
        [&](int submitter) -> IThreadPool& { return *groups[static_cast<std::size_t>(submitter)]; },
        4, 2000);
    for (auto& g : groups) {
        g->waitAll();
        EXPECT_EQ(g->getActiveTaskCount(), 0);
    }
}

// A worker that looks for work while the last task is taken counts itself as
// working for a moment; whichever of the two leaves the count last must still
// announce the idle pool.
TEST(PoolStress, EveryBurstOfTasksEndsInBecameIdle) {
    Watchdog watchdog("PoolStress.EveryBurstOfTasksEndsInBecameIdle", std::chrono::seconds(240));
    SharedPtr<ClientThreadPool> pool(new ClientThreadPool(4, ThreadPriority::Normal));
    std::atomic<int> idle{0};
    kav::util::AutoConnection connection = pool->becameIdle.connect([&] { ++idle; });
    for (int burst = 0; burst < 2000; ++burst) {
        // Read before the first task is added, since the pool may already go idle while the burst
        // is still being added.
        const int before = idle.load();
        std::vector<TaskPtr> tasks;
        // Bursts hold 1 to 7 tasks, and in every fifth burst the first is OOB: burst 5 has six
        // tasks, one of them OOB.
        for (int i = 0; i < 1 + burst % 7; ++i) {
            const int priority = i == 0 && burst % 5 == 0 ? Task::OOB : 0;
            tasks.push_back(pool->addTask(Function0<void>([] {}), priority, false, nullptr));
        }
        for (const TaskPtr& t : tasks) ASSERT_TRUE(pool->waitTask(t, 0));
        // Polls, because waitTask can return before the worker has announced the idle pool.
        ASSERT_TRUE(eventually([&] { return idle.load() > before; })) << "burst " << burst;
    }
}
