/*
 * Takes the process-wide default pool through its states: rejected setups, a pool installed from
 * outside, then one created on request. The order matters, since each step relies on what the step
 * before it installed or freed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "support/AssertionCapture.h"
#include "thread/ClientThreadPool.h"
#include "thread/DefaultThreadPool.h"

using namespace kav::thread;
using kav::util::Function0;
using kav::util::SharedPtr;

// One sequence in one process: the default pool is process-wide state.
TEST(DefaultThreadPool, InstalledPoolThenCreatedPoolLifecycle) {
    {
        // Two assertions are due, one for the null pool and one for the thread count of 0. Neither
        // call may install anything.
        kav::test::ExpectAssertion expected("threadPool && nthreads");
        setupDefaultThreadPool(nullptr, 4);
        ClientThreadPool unused(1, ThreadPriority::Normal);
        setupDefaultThreadPool(&unused, 0);
        EXPECT_EQ(expected.count(), 2);
    }
    {
        kav::test::ExpectAssertion expected("s_threadpool_conf");
        EXPECT_EQ(getAllocatedCoreCount(), 0);
    }

    // A pool made elsewhere: installed, used, and left alive when freed.
    {
        ClientThreadPool installed(2, ThreadPriority::Normal);
        // The count given here is the one reported: 3, although the pool was made with 2 threads.
        setupDefaultThreadPool(&installed, 3);
        EXPECT_EQ(getAllocatedCoreCount(), 3);
        EXPECT_EQ(defaultThreadPool(0, ThreadPriority::Normal).get(), &installed);
        {
            kav::test::ExpectAssertion expected("The default thread pool was already set!");
            ClientThreadPool another(1, ThreadPriority::Normal);
            setupDefaultThreadPool(&another, 5);
        }
        EXPECT_EQ(getAllocatedCoreCount(), 3);
        // Has to run before the installed pool leaves its scope, or the default would still refer
        // to a destroyed object.
        freeDefaultThreadPool();
        std::atomic<bool> ran{false};
        TaskPtr task = installed.addTask(Function0<void>([&] { ran = true; }), 0, false, nullptr);
        EXPECT_TRUE(installed.waitTask(task, 0));
        EXPECT_TRUE(ran);
    }

    // Created here: concurrent first calls agree on one pool.
    std::vector<IThreadPool*> seen(8);
    // Each caller writes its own slot of a vector that is not resized, so no lock is needed.
    std::vector<std::thread> callers;
    for (int i = 0; i < 8; ++i) {
        callers.emplace_back(
            [&seen, i] { seen[i] = defaultThreadPool(0, ThreadPriority::Normal).get(); });
    }
    for (auto& t : callers) t.join();
    for (IThreadPool* p : seen) EXPECT_EQ(p, seen[0]);
    // The arguments count only when a pool is created; here they are ignored.
    EXPECT_EQ(defaultThreadPool(5, ThreadPriority::High).get(), seen[0]);
    const SharedPtr<ClientThreadPool>& client = clientThreadPool(0, ThreadPriority::Normal);
    EXPECT_EQ(static_cast<IThreadPool*>(client.get()), seen[0]);
    EXPECT_EQ(getAllocatedCoreCount(), client->numberOfThreads());
    EXPECT_GE(getAllocatedCoreCount(), 2);

    freeDefaultThreadPool();
    EXPECT_FALSE(clientThreadPool(0, ThreadPriority::Normal).get() ==
                 nullptr);  // a new pool on request
    freeClientThreadPool();
}
