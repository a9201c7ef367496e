/*
 * Stresses the manager with many threads under a limit too small for their objects, and checks
 * that no content is lost or mixed up. Workers derive a byte pattern from a seed, fill an object
 * with it under a lock and compare it again under later locks. Failures are counted in atomics and
 * judged after the threads have been joined. The workers are joined first and the observing thread
 * last, so eviction goes on for as long as they run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "memorymanager/ManagerFixture.h"
#include "memorymanager/nmManager.h"
#include "support/AssertionCapture.h"
#include "thread/Watchdog.h"

namespace kav::memorymanager {
namespace {

using kav::test::fillPattern;
using kav::test::holdsPattern;
using kav::test::ManagerTest;

// What a worker remembers about one object: enough to recompute the expected pattern without
// keeping a copy of the content.
struct Owned {
    void* handle;
    uint32_t bytes;
    uint64_t seed;
};

// Eight threads lock, write, read, unlock and free objects of their own at
// random and read shared objects together, through a 2 MB limit, while the
// manager's thread writes back and evicts and another thread evicts and
// reads the figures. Every read must find what its thread wrote last.
TEST_F(ManagerTest, ThreadsKeepTheirContentUnderPaging) {
    // A deadlock would otherwise hang the run without a result.
    Watchdog watchdog("paging stress", std::chrono::seconds(240));
    ASSERT_EQ(nmSetPhysicalMemoryLimit(2), NM_SUCCESS);
    constexpr int kThreads = 8;
    constexpr int kSteps = 300;
    constexpr uint32_t kSharedBytes = 64 * 1024;

    std::vector<void*> shared;
    for (uint64_t seed = 0; seed < 4; ++seed) {
        shared.push_back(make(kSharedBytes));
        write(shared.back(), kSharedBytes, 1000 + seed);
    }

    std::atomic<int> wrong{0};
    std::atomic<int> errors{0};
    std::atomic<bool> done{false};
    std::thread observer([&] {
        // Runs about once a millisecond. The return value of nmClearUnlocked is ignored, since
        // locked or unsaved objects may rightly keep it from reaching its target.
        while (!done.load()) {
            nmCountLocked();
            nmStatistic figures;
            if (nmGetStatistic(&figures) != NM_SUCCESS) {
                ++errors;
            }
            nmClearUnlocked(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // A fixed seed per thread repeats the same choices in each run, though the
            // interleaving of threads still varies.
            std::mt19937 random(static_cast<unsigned>(t) * 7919u + 1);
            std::vector<Owned> owned;
            // Gives each thread its own range of seeds: thread 2 starts at 8589934593. Thread 0
            // uses at most 300, one per step, and so stays below the shared seeds from 1000 on.
            // Content from a foreign object is thus noticed.
            uint64_t nextSeed = static_cast<uint64_t>(t) << 32;
            auto check = [&](nmError error) { errors += error == NM_SUCCESS ? 0 : 1; };
            for (int step = 0; step < kSteps; ++step) {
                const unsigned choice = random() % 10;
                void* data = nullptr;
                // Keeps at least three objects before anything else is tried, so the random index
                // below never divides by zero. Sizes run from 4 KiB to 256 KiB, 130 KiB on
                // average; 24 such objects come to about 3 MiB against the limit of 2.
                if (owned.size() < 3 || choice < 3) {
                    Owned object{nullptr, static_cast<uint32_t>(4096 * (1 + random() % 64)),
                                 ++nextSeed};
                    check(nmAlloc(object.bytes, 0, &object.handle, "stress"));
                    check(nmLock(object.handle, NM_LOCK_WRITE, &data));
                    fillPattern(data, object.bytes, object.seed);
                    check(nmUnlock(object.handle));
                    owned.push_back(object);
                    continue;
                }
                Owned& object = owned[random() % owned.size()];
                if (choice < 6) {
                    check(nmLock(object.handle, NM_LOCK_READ, &data));
                    wrong += holdsPattern(data, object.bytes, object.seed) ? 0 : 1;
                    check(nmUnlock(object.handle));
                } else if (choice < 8) {
                    check(nmLock(object.handle, NM_LOCK_WRITE, &data));
                    // The new seed is stored while the write lock is held, so record and content
                    // change together.
                    object.seed = ++nextSeed;
                    fillPattern(data, object.bytes, object.seed);
                    check(nmUnlock(object.handle));
                } else if (choice < 9) {
                    void* again = nullptr;
                    // A keep lock must preserve existing content, and the nested read lock must
                    // return the same address.
                    check(nmLock(object.handle, NM_LOCK_KEEP, &data));
                    check(nmLock(object.handle, NM_LOCK_READ, &again));
                    wrong +=
                        data == again && holdsPattern(again, object.bytes, object.seed) ? 0 : 1;
                    check(nmUnlock(object.handle));
                    check(nmUnlock(object.handle));
                } else {
                    check(nmFree(object.handle));
                    // Fills the gap with the last entry, which is cheap because order doesn't
                    // matter.
                    object = owned.back();
                    owned.pop_back();
                }
                const size_t index = random() % shared.size();
                check(nmLock(shared[index], NM_LOCK_READ, &data));
                wrong += holdsPattern(data, kSharedBytes, 1000 + index) ? 0 : 1;
                check(nmUnlock(shared[index]));
            }
            for (const Owned& object : owned) {
                check(nmFree(object.handle));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    done = true;
    observer.join();

    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(errors.load(), 0);
    const nmStatistic figures = statistic();
    // Workers freed what they owned, so only the four shared objects remain.
    EXPECT_EQ(figures.memoryObjectCount, shared.size());
    EXPECT_EQ(figures.memoryLocked, 0u);
    EXPECT_GT(figures.writeOperations, 0u) << "the limit made the manager page";
}

}  // namespace
}  // namespace kav::memorymanager
