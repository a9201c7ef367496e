/*
 * Runs four threads against one growable pool, each filling its blocks with a letter of its own
 * and looking for that letter before it frees them. A byte written by another thread, or lost when
 * blocks are moved, shows up as a wrong letter. Handles stay within the thread that allocated
 * them; only the pool is shared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "memory/GrowablePoolLockableMemory.h"
#include "memory/SystemHeapMemoryAllocator.h"
#include "support/AssertionCapture.h"
#include "util/SharedPtr.h"

namespace kav::memory {
namespace {

// Several threads share one growable pool; each keeps its own blocks and
// checks them after every step. The pool's mutex must keep compaction by one
// thread from touching a block that another thread has locked.
TEST(GrowablePoolConcurrency, ThreadsKeepTheirBlocksIntact) {
    GrowablePoolLockableMemory pool(
        kav::util::SharedPtr<LockableMemoryAllocator>(new SystemHeapMemoryAllocator()), 16384);
    constexpr int kThreads = 4;
    constexpr int kSteps = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop goes on changing it; the pool is
        // captured by reference and outlives the threads, which are joined below.
        threads.emplace_back([&pool, t] {
            std::vector<std::pair<LockableMemoryHandle*, uint64_t>> mine;
            for (int step = 0; step < kSteps; ++step) {
                const char mark = static_cast<char>('a' + t);
                // Steps 0 to 7 fill the list. From then on even steps check and free a block and
                // odd steps allocate one, so the pool keeps changing while nearly full lists are
                // held.
                if (mine.size() < 8) {
                    // Sizes run from 100 to 999 and differ between threads: step 1 gives 137 in
                    // thread 0 and 148 in thread 1.
                    const uint64_t size = 100 + (step * 37 + t * 11) % 900;
                    LockableMemoryHandle* handle = pool.alloc(size);
                    ASSERT_NE(handle, nullptr);
                    std::memset(pool.lock(handle, false), mark, size);
                    pool.unlock(handle);
                    mine.emplace_back(handle, size);
                } else {
                    const size_t index = static_cast<size_t>(step) % mine.size();
                    auto [handle, size] = mine[index];
                    const auto* bytes = static_cast<const char*>(pool.lock(handle, true));
                    ASSERT_NE(bytes, nullptr);
                    for (uint64_t i = 0; i < size; ++i) {
                        ASSERT_EQ(bytes[i], mark);
                    }
                    pool.unlock(handle);
                    pool.free(handle);
                    mine.erase(mine.begin() + static_cast<ptrdiff_t>(index));
                }
            }
            for (auto [handle, size] : mine) {
                pool.free(handle);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

}  // namespace
}  // namespace kav::memory
