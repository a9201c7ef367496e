/*
 * Tests the layers that wrap other allocators: a logger that keeps totals of allocated and locked
 * bytes, and a switch that sends each request to one of two parents by its size. The logger's
 * messages are collected by a log writer and compared as whole lists, so an extra, absent or
 * reordered message fails the test. The switch is checked through the parents' counts of
 * outstanding blocks. Handles must go back through the layer that gave them out, and two tests
 * break this rule on purpose.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "debug/Log.h"
#include "memory/HumanReadable.h"
#include "memory/LockableMemoryAllocatorLogger.h"
#include "memory/MovingParentAllocator.h"
#include "memory/SwitchedLockableMemoryAllocator.h"
#include "memory/SystemHeapMemoryAllocator.h"
#include "support/AssertionCapture.h"
#include "util/SharedPtr.h"

namespace kav::memory {
namespace {

using kav::test::MovingParentAllocator;
using kav::util::SharedPtr;

// Copies by length, so the result does not depend on a terminating zero.
std::string str(const kav::text::FastString<char>& text) {
    return std::string(text.data(), text.length());
}

TEST(HumanReadable, CountsWithBinaryUnits) {
    struct Case {
        uint64_t bytes;
        const char* text;
    };
    // A unit starts at exactly 1024 of the one below, so 1023 stays in bytes, and 1536 / 1024
    // gives 1.5KB. PB is the largest unit, so 2^60 bytes are written as 1024PB.
    const Case cases[] = {
        {0, "0B"},
        {512, "512B"},
        {1023, "1023B"},
        {1024, "1KB"},
        {1536, "1.5KB"},
        {uint64_t{1} << 20, "1MB"},
        {uint64_t{1} << 30, "1GB"},
        {uint64_t{3} << 40, "3TB"},
        {uint64_t{1} << 50, "1PB"},
        {uint64_t{1} << 60, "1024PB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(str(humanReadable(c.bytes)), c.text) << c.bytes;
    }
}

// Collects the library's log messages of DEBUG level.
class DebugLog : public kav::debug::ILogWriter {
public:
    // The log system is given this object's own address, so the destructor has to take it out
    // again before the object goes.
    DebugLog() { kav::debug::registerLogWriter(this); }
    ~DebugLog() override { kav::debug::unregisterLogWriter(this); }
    void write(const char*, int, kav::debug::LogLevel level, const char* message) override {
        if (level == kav::debug::LogLevel::Debug) {
            messages.emplace_back(message);
        }
    }
    std::vector<std::string> messages;
};

TEST(LockableMemoryAllocatorLogger, LogsEveryEventWithTheTotals) {
    struct Case {
        bool humanReadable;
        std::vector<std::string> expected;
    };
    // The locked total counts bytes once per lock, not once per block: two read locks on the
    // 2048-byte block give 4096, and each unlock takes 2048 off again.
    const Case cases[] = {
        {false,
         {"heap: Allocated bytes: 2048, total: 2048, locked: 0",
          "heap: Locked bytes for reading: 2048, total: 2048, locked: 2048",
          "heap: Locked bytes for reading: 2048, total: 2048, locked: 4096",
          "heap: Unlocked bytes: 2048, total: 2048, locked: 2048",
          "heap: Unlocked bytes: 2048, total: 2048, locked: 0",
          "heap: Locked bytes for writing: 2048, total: 2048, locked: 2048",
          "heap: Unlocked bytes: 2048, total: 2048, locked: 0",
          "heap: Freed bytes: 2048, total: 0, locked: 0"}},
        {true,
         {"heap: Allocated bytes: 2KB, total: 2KB, locked: 0B",
          "heap: Locked bytes for reading: 2KB, total: 2KB, locked: 2KB",
          "heap: Locked bytes for reading: 2KB, total: 2KB, locked: 4KB",
          "heap: Unlocked bytes: 2KB, total: 2KB, locked: 2KB",
          "heap: Unlocked bytes: 2KB, total: 2KB, locked: 0B",
          "heap: Locked bytes for writing: 2KB, total: 2KB, locked: 2KB",
          "heap: Unlocked bytes: 2KB, total: 2KB, locked: 0B",
          "heap: Freed bytes: 2KB, total: 0B, locked: 0B"}},
    };
    for (const Case& c : cases) {
        // Declared outside the logger's scope, so that the list compared below would also hold
        // anything logged while the logger is destroyed.
        DebugLog log;
        {
            LockableMemoryAllocatorLogger logger(
                SharedPtr<LockableMemoryAllocator>(new SystemHeapMemoryAllocator()),
                kav::text::FastString<char>("heap: "), c.humanReadable);
            LockableMemoryHandle* handle = logger.alloc(2048);
            ASSERT_NE(handle, nullptr);
            EXPECT_NE(logger.lock(handle, true), nullptr);
            EXPECT_NE(logger.lock(handle, true), nullptr);
            logger.unlock(handle);
            logger.unlock(handle);
            EXPECT_NE(logger.lock(handle, false), nullptr);
            logger.unlock(handle);
            // The footprint has to be more than the 2048 bytes asked for, as it includes what is
            // spent on managing the block.
            EXPECT_GT(logger.memoryFootprint(handle), 2048u);
            logger.free(handle);
        }
        EXPECT_EQ(log.messages, c.expected);
    }
}

TEST(LockableMemoryAllocatorLogger, ParentFailureIsLoggedAndCountsNothing) {
    // The test keeps its own pointer to the parent so that it can switch failures on and off
    // beneath the logger.
    SharedPtr<MovingParentAllocator> parent(new MovingParentAllocator());
    DebugLog log;
    LockableMemoryAllocatorLogger logger(parent, kav::text::FastString<char>("pool "), false);
    parent->refuseAllocations = true;
    EXPECT_EQ(logger.alloc(1024), nullptr);
    parent->refuseAllocations = false;
    LockableMemoryHandle* handle = logger.alloc(10);
    logger.free(handle);
    // The total after the second request is 10, not 1034: the refused 1024 bytes were never added.
    EXPECT_EQ(log.messages,
              (std::vector<std::string>{"pool Failed to allocate 1024 bytes.",
                                        "pool Allocated bytes: 10, total: 10, locked: 0",
                                        "pool Freed bytes: 10, total: 0, locked: 0"}));
}

TEST(LockableMemoryAllocatorLogger, BlocksLeftAtDestructionAreReported) {
    SharedPtr<LockableMemoryAllocator> heap(new SystemHeapMemoryAllocator());
    LockableMemoryHandle* leftOver = nullptr;
    {
        // Declared before the logger and so destroyed after it, which keeps the expectation in
        // place while the logger's destructor reports the 8 bytes left over.
        kav::test::ExpectAssertion expected("_totalBytes == 0");
        LockableMemoryAllocatorLogger logger(heap, kav::text::FastString<char>("x"), false);
        leftOver = logger.alloc(8);
        ASSERT_NE(leftOver, nullptr);
        // Give the parent's block back behind the logger's back.
        heap->free(static_cast<LockableMemoryAllocatorLogger::MemoryHandle*>(leftOver)->_inner);
    }
    // The logger is gone and the inner block is already freed, so only the wrapping handle is left
    // to delete.
    delete leftOver;
}

// The image storage's choice: the pool for sizes whose rest beyond whole
// 64 KiB units is more than a fifth of the size.
struct ChooseBySixtyFourKiBRest {
    bool operator()(uint64_t size) const {
        // The test for zero keeps 0 / 0 out of the division. For 100000 the rest is 34464, a share
        // of 0.34, so the pool is chosen. 65536 * 5 + 100 leaves a rest of only 100, about 0.0003
        // of the size, and goes to the base. Any size from 1 to 65535 is all rest, a share of 1.
        return size != 0 && static_cast<double>(size % 65536) / static_cast<double>(size) > 0.2;
    }
};

TEST(SwitchedLockableMemoryAllocator, PolicyChoosesTheAllocator) {
    SharedPtr<MovingParentAllocator> base(new MovingParentAllocator());
    SharedPtr<MovingParentAllocator> pool(new MovingParentAllocator());
    SwitchedLockableMemoryAllocator<ChooseBySixtyFourKiBRest> switched(base, pool);
    struct Case {
        uint64_t size;
        bool toPool;
    };
    for (const Case& c : {Case{100000, true}, Case{1048576, false}, Case{0, false}, Case{100, true},
                          Case{65536 * 5 + 100, false}}) {
        SCOPED_TRACE(c.size);
        const int baseBefore = base->outstanding;
        const int poolBefore = pool->outstanding;
        LockableMemoryHandle* handle = switched.alloc(c.size);
        ASSERT_NE(handle, nullptr);
        // Both parents are checked, so a request that reached the wrong one, or both, is noticed.
        EXPECT_EQ(pool->outstanding - poolBefore, c.toPool ? 1 : 0);
        EXPECT_EQ(base->outstanding - baseBefore, c.toPool ? 0 : 1);
        EXPECT_NE(switched.lock(handle, false), nullptr);
        switched.unlock(handle);
        // The parent reports exactly the requested size here, so equality shows that the switch
        // adds nothing of its own.
        EXPECT_EQ(switched.memoryFootprint(handle), c.size);
        switched.free(handle);
        EXPECT_EQ(pool->outstanding, poolBefore);
        EXPECT_EQ(base->outstanding, baseBefore);
    }
}

TEST(SwitchedLockableMemoryAllocator, FailureBelowGivesNullAndForeignHandlesAreReported) {
    SharedPtr<MovingParentAllocator> base(new MovingParentAllocator());
    SharedPtr<MovingParentAllocator> pool(new MovingParentAllocator());
    SwitchedLockableMemoryAllocator<ChooseBySixtyFourKiBRest> switched(base, pool);
    pool->refuseAllocations = true;
    EXPECT_EQ(switched.alloc(100), nullptr);

    SystemHeapMemoryAllocator other;
    LockableMemoryHandle* foreign = other.alloc(16);
    {
        kav::test::ExpectAssertion expected("dynamic_cast<MemoryHandle*>(handle) != 0");
        EXPECT_EQ(switched.lock(foreign, true), nullptr);
        switched.unlock(foreign);
        EXPECT_EQ(switched.memoryFootprint(foreign), 0u);
        switched.free(foreign);
        // One report for each of the four calls: lock, unlock, memoryFootprint and free.
        EXPECT_EQ(expected.count(), 4);
    }
    // The refused free left the block alone, so its own allocator still has to release it.
    other.free(foreign);
}

}  // namespace
}  // namespace kav::memory
