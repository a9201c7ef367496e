/*
 * Runs readers and writers against one mutex and checks that exclusive holds shut out shared ones,
 * then tests try_lock and nested shared holds on their own. A shared latch starts the threads
 * together so that their loops overlap.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>
#include <vector>

#include "imaging/ReadMostlyMutex.h"
#include "thread/Watchdog.h"

namespace kav::imaging {
namespace {

// Writers keep two plain counters equal under the exclusive hold; readers
// under shared holds never see them apart. ThreadSanitizer watches the
// plain accesses.
TEST(ReadMostlyMutex, ReadersNeverSeeAWriteHalfDone) {
    Watchdog watchdog("read-mostly mutex", std::chrono::seconds(120));
    ReadMostlyMutex mutex;
    long first = 0;
    long second = 0;
    std::atomic<int> torn{0};
    // Four readers and two writers: the count must match the threads started, or all of them wait
    // forever.
    std::latch start(6);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            start.arrive_and_wait();
            for (int i = 0; i < 20000; ++i) {
                SharedLock lock(mutex);
                torn += first != second;
            }
        });
    }
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&] {
            start.arrive_and_wait();
            for (int i = 0; i < 2000; ++i) {
                kav::thread::ScopedLock<ReadMostlyMutex> lock(mutex);
                // Two separate steps, so a reader let in between them would find the counters
                // unequal.
                ++first;
                ++second;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(first, 4000);
}

TEST(ReadMostlyMutex, TryLockFailsWhileHeld) {
    ReadMostlyMutex mutex;
    {
        kav::thread::ScopedLock<ReadMostlyMutex> lock(mutex);
        // Tried from another thread, since this one already holds the lock.
        std::thread other([&] { EXPECT_FALSE(mutex.try_lock()); });
        other.join();
    }
    EXPECT_TRUE(mutex.try_lock());
    // Without this unlock the shared hold below would wait on its own thread.
    mutex.unlock();
    SharedLock shared(mutex);
    SharedLock again(mutex);  // shared holds nest
}

}  // namespace
}  // namespace kav::imaging
