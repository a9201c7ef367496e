/*
 * Gives paging tests a common base that resets the process-wide manager around each test and
 * tracks the handles made, so one test's memory, locks and swap file do not reach the next. The
 * helpers wrap the manager's calls and check their status codes, and `write` and `read` pair each
 * lock with its unlock around the pattern functions.
 */
#pragma once

// A fresh paging manager per test, with its swap file in a folder of its own,
// and patterned memory objects.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "filesystem/TempDir.h"
#include "memorymanager/nmManager.h"

namespace kav::test {

// Fills `bytes` with words that depend on the seed and their position.
inline void fillPattern(void* data, uint64_t bytes, uint64_t seed) {
    auto* words = static_cast<uint64_t*>(data);
    // Works in whole 8-byte words: of 20 bytes the last 4 are neither written here nor checked by
    // `holdsPattern`. The product may wrap, which is well defined for unsigned values and comes
    // out the same in both functions.
    for (uint64_t i = 0; i < bytes / 8; ++i) {
        words[i] = seed * 0x9E3779B97F4A7C15ull + i;
    }
}

inline bool holdsPattern(const void* data, uint64_t bytes, uint64_t seed) {
    const auto* words = static_cast<const uint64_t*>(data);
    for (uint64_t i = 0; i < bytes / 8; ++i) {
        if (words[i] != seed * 0x9E3779B97F4A7C15ull + i) {
            return false;
        }
    }
    return true;
}

// Goes byte by byte, so unlike the pattern check it also covers a tail shorter than a word.
inline bool allZero(const void* data, uint64_t bytes) {
    const auto* at = static_cast<const unsigned char*>(data);
    for (uint64_t i = 0; i < bytes; ++i) {
        if (at[i] != 0) {
            return false;
        }
    }
    return true;
}

class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops whatever an earlier test left in the manager before the new swap folder is set.
        kav::memorymanager::nmRelease();
        ASSERT_EQ(kav::memorymanager::nmSetSwapPath(_folder.path().c_str()),
                  kav::memorymanager::NM_SUCCESS);
        kav::memorymanager::nmResetDiskIOStatistics();
    }

    void TearDown() override {
        for (void* handle : _handles) {
            // A test may end with several locks on a handle, so it is unlocked until the manager
            // refuses. The free after it is then expected to succeed.
            while (kav::memorymanager::nmUnlock(handle) == kav::memorymanager::NM_SUCCESS) {
            }
            EXPECT_EQ(kav::memorymanager::nmFree(handle), kav::memorymanager::NM_SUCCESS);
        }
        // Comes before `_folder` is destroyed, so the manager lets go of its swap file while the
        // folder still exists.
        kav::memorymanager::nmRelease();
    }

    void* make(uint32_t bytes, kav::memorymanager::nmPrio priority = 0) {
        void* handle = nullptr;
        EXPECT_EQ(kav::memorymanager::nmAlloc(bytes, priority, &handle, "test"),
                  kav::memorymanager::NM_SUCCESS);
        _handles.push_back(handle);
        return handle;
    }

    void release(void* handle) {
        EXPECT_EQ(kav::memorymanager::nmFree(handle), kav::memorymanager::NM_SUCCESS);
        // Forgetting the handle keeps `TearDown` from unlocking and freeing it a second time.
        std::erase(_handles, handle);
    }

    static void* lock(void* handle, kav::memorymanager::nmLockingMode mode) {
        void* data = nullptr;
        EXPECT_EQ(kav::memorymanager::nmLock(handle, mode, &data), kav::memorymanager::NM_SUCCESS);
        return data;
    }

    // Locks for writing, writes the pattern of the seed, unlocks.
    static void write(void* handle, uint64_t bytes, uint64_t seed) {
        void* data = lock(handle, kav::memorymanager::NM_LOCK_WRITE);
        ASSERT_NE(data, nullptr);
        fillPattern(data, bytes, seed);
        EXPECT_EQ(kav::memorymanager::nmUnlock(handle), kav::memorymanager::NM_SUCCESS);
    }

    // Locks for reading and tells whether the pattern of the seed is there.
    static bool read(void* handle, uint64_t bytes, uint64_t seed) {
        void* data = lock(handle, kav::memorymanager::NM_LOCK_READ);
        // The null check keeps a failed lock from being read through, and the result is stored
        // because the data may be used only until the unlock.
        const bool holds = data && holdsPattern(data, bytes, seed);
        EXPECT_EQ(kav::memorymanager::nmUnlock(handle), kav::memorymanager::NM_SUCCESS);
        return holds;
    }

    static kav::memorymanager::nmStatistic statistic() {
        kav::memorymanager::nmStatistic figures;
        EXPECT_EQ(kav::memorymanager::nmGetStatistic(&figures), kav::memorymanager::NM_SUCCESS);
        return figures;
    }

    TempDir _folder;
    std::vector<void*> _handles;
};

}  // namespace kav::test
