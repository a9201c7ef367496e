/*
 * Drives the fixed-size and the growable pool allocators over a parent allocator that can be told
 * to refuse work and that hands out its block at changing addresses. The fixture owns the parent,
 * each test builds its pool on top, and `fill` and `holds` go through the pool's own lock and
 * unlock to write and check block contents. Because the parent block moves between locks, tests
 * compare distances between blocks locked together, not addresses kept from earlier. The expected
 * numbers rest on one rule: a block takes its size plus 64 bytes of the pool.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "memory/GrowablePoolLockableMemory.h"
#include "memory/MovingParentAllocator.h"
#include "memory/SimpleFitFixedPoolLockableMemory.h"
#include "support/AssertionCapture.h"
#include "util/SharedPtr.h"

namespace kav::memory {
namespace {

using kav::test::ExpectAssertion;
using kav::test::MovingParentAllocator;
using kav::util::SharedPtr;

bool aligned64(const void* address) { return reinterpret_cast<uintptr_t>(address) % 64 == 0; }

class PoolTest : public ::testing::Test {
protected:
    // Kept under its concrete type so that tests can set the refusal switches and read the `moves`
    // and `outstanding` counters, while the pools get it through the interface.
    SharedPtr<MovingParentAllocator> parent{new MovingParentAllocator()};
    SharedPtr<LockableMemoryAllocator> parentAllocator() const { return parent; }

    // Writes `byte` into the whole block.
    static void fill(LockableMemoryAllocator& pool, LockableMemoryHandle* handle, uint64_t size,
                     char byte) {
        void* address = pool.lock(handle, false);
        // A fatal assertion leaves just this helper, so a refused lock skips the memset and the
        // unlock, and the calling test goes on.
        ASSERT_NE(address, nullptr);
        std::memset(address, byte, size);
        pool.unlock(handle);
    }
    // Whether the whole block still holds `byte`.
    static bool holds(LockableMemoryAllocator& pool, LockableMemoryHandle* handle, uint64_t size,
                      char byte) {
        auto* address = static_cast<const char*>(pool.lock(handle, true));
        // The address must sit on a 64-byte boundary as well, so each content check is also an
        // alignment check under whatever phase the parent block has.
        bool same = address != nullptr && aligned64(address);
        for (uint64_t i = 0; same && i < size; ++i) {
            same = address[i] == byte;
        }
        // A refused lock has nothing to give back, so the unlock depends on the address. A content
        // mismatch still reaches it and leaves no lock behind.
        if (address) {
            pool.unlock(handle);
        }
        return same;
    }
};

TEST_F(PoolTest, BlockReservesItsSizePlus64) {
    SimpleFitFixedPoolLockableMemory pool(parentAllocator(), 1024);
    LockableMemoryHandle* whole = pool.alloc(960);
    ASSERT_NE(whole, nullptr);
    // 960 + 64 = 1024 fills the pool exactly. Even an empty block would need 64 bytes, so a
    // request for 0 is refused.
    EXPECT_EQ(pool.alloc(0), nullptr);
    fill(pool, whole, 960, 'w');
    EXPECT_TRUE(holds(pool, whole, 960, 'w'));
    pool.free(whole);
    EXPECT_TRUE(pool.isEmpty());
}

TEST_F(PoolTest, SmallHoleIsNotCompactedButTheTopDropsPastIt) {
    // Pool of 1,000 bytes; B reserves 164 bytes, below a fifth of the pool.
    SimpleFitFixedPoolLockableMemory pool(parentAllocator(), 1000);
    LockableMemoryHandle* a = pool.alloc(100);
    LockableMemoryHandle* b = pool.alloc(100);
    LockableMemoryHandle* c = pool.alloc(100);
    fill(pool, a, 100, 'a');
    fill(pool, c, 100, 'c');
    // A's lock is held across the reading of C and the freeing of B. It keeps the parent block in
    // place, so both addresses belong to the same position, and it puts off any compaction until
    // the unlock of A below.
    void* aAddress = pool.lock(a, false);
    char* cAddress = static_cast<char*>(pool.lock(c, true));
    pool.unlock(c);
    pool.free(b);
    pool.unlock(a);
    pool.testLists();
    // C stayed where it was: the same lock of the pool block shows it.
    void* a2 = pool.lock(a, true);
    char* c2 = static_cast<char*>(pool.lock(c, true));
    EXPECT_EQ(c2 - static_cast<char*>(a2), cAddress - static_cast<char*>(aAddress));
    pool.unlock(c);
    pool.unlock(a);
    // The blocks lay at 0, 164 and 328. With B already free, freeing C must bring the top from 492
    // down past B's hole to 164, not just to 328.
    pool.free(c);
    pool.testLists();
    // Everything above A is free again: a new block starts right after A.
    LockableMemoryHandle* d = pool.alloc(100);
    char* base = static_cast<char*>(pool.lock(a, true));
    char* dAddress = static_cast<char*>(pool.lock(d, true));
    EXPECT_EQ(dAddress - base, 128);  // 164 rounded down to the 64-byte grid
    pool.unlock(d);
    pool.unlock(a);
    EXPECT_TRUE(holds(pool, a, 100, 'a'));
    pool.free(d);
    pool.free(a);
    EXPECT_TRUE(pool.isEmpty());
}

TEST_F(PoolTest, LargeHoleIsCompactedOnTheLastUnlockAndContentsSurvive) {
    // A fifth of this pool is 200 bytes. The reservations are 164, 364 and 264, 792 in total, so
    // B's hole is above that limit where the 164 bytes of the previous test were below it.
    SimpleFitFixedPoolLockableMemory pool(parentAllocator(), 1000);
    LockableMemoryHandle* a = pool.alloc(100);
    LockableMemoryHandle* b = pool.alloc(300);
    LockableMemoryHandle* c = pool.alloc(200);
    fill(pool, a, 100, 'a');
    fill(pool, b, 300, 'b');
    fill(pool, c, 200, 'c');
    char* base = static_cast<char*>(pool.lock(a, true));
    // Saved as a distance from A, since the parent block may be elsewhere by the time C is
    // measured.
    const ptrdiff_t bOffset = static_cast<char*>(pool.lock(b, true)) - base;
    pool.unlock(b);
    pool.free(b);  // a hole of 364 bytes while A is locked: compaction waits
    pool.unlock(a);
    pool.testLists();
    base = static_cast<char*>(pool.lock(a, true));
    char* cAddress = static_cast<char*>(pool.lock(c, true));
    EXPECT_EQ(cAddress - base, bOffset);  // C slid down into B's place
    pool.unlock(c);
    pool.unlock(a);
    // C's move from offset 528 to 164 must carry its bytes along, and A, which lies below the
    // hole, must be untouched.
    EXPECT_TRUE(holds(pool, a, 100, 'a'));
    EXPECT_TRUE(holds(pool, c, 200, 'c'));
    pool.free(a);
    pool.free(c);
}

TEST_F(PoolTest, ContentsSurviveAParentBlockThatMovesAndChangesAlignment) {
    // The ten blocks reserve 264 to 273 bytes each, 2685 in total, so they fit in one pool. Their
    // sizes differ and are mostly off the 64-byte grid, which gives the blocks different offsets
    // within it.
    SimpleFitFixedPoolLockableMemory pool(parentAllocator(), 4096);
    std::vector<LockableMemoryHandle*> blocks;
    for (int i = 0; i < 10; ++i) {
        blocks.push_back(pool.alloc(200 + i));
        fill(pool, blocks.back(), 200 + i, static_cast<char>('0' + i));
    }
    // Every lock below sees the parent block at another address and phase.
    for (int round = 0; round < 8; ++round) {
        for (int i = 0; i < 10; ++i) {
            EXPECT_TRUE(holds(pool, blocks[i], 200 + i, static_cast<char>('0' + i)))
                << "block " << i << " round " << round;
        }
    }
    // 8 rounds of 10 checks lock the pool 80 times with nothing else locked, and each of these
    // must have moved the parent block. The locks taken by `fill` can only add to that.
    EXPECT_GE(parent->moves, 80);
    for (LockableMemoryHandle* block : blocks) {
        pool.free(block);
    }
}

TEST_F(PoolTest, ConflictingLocksAreRefused) {
    SimpleFitFixedPoolLockableMemory pool(parentAllocator(), 1024);
    LockableMemoryHandle* handle = pool.alloc(10);
    ASSERT_NE(pool.lock(handle, false), nullptr);
    // While a writer holds the block, both kinds of lock are refused with the same report. The
    // capture object lives for one iteration, so each refusal has to produce its own report.
    for (bool readOnly : {true, false}) {
        ExpectAssertion expected("Two simultaneous request to write data");
        EXPECT_EQ(pool.lock(handle, readOnly), nullptr);
    }
    pool.unlock(handle);
    ASSERT_NE(pool.lock(handle, true), nullptr);
    {
        ExpectAssertion expected("Write lock requested on a read-locked block");
        EXPECT_EQ(pool.lock(handle, false), nullptr);
    }
    // One unlock matches the one granted read lock. Had the refused write lock been counted or
    // left a mark, the write lock below would fail.
    pool.unlock(handle);
    // Nothing stuck: the block takes a write lock again.
    ASSERT_NE(pool.lock(handle, false), nullptr);
    pool.unlock(handle);
    pool.free(handle);
}

TEST_F(PoolTest, FootprintCountsTheBlockOnlyWhileLocked) {
    SimpleFitFixedPoolLockableMemory pool(parentAllocator(), 1024);
    LockableMemoryHandle* handle = pool.alloc(100);
    const uint64_t unlocked = pool.memoryFootprint(handle);
    pool.lock(handle, true);
    // The difference is the whole reservation, 100 + 64, not just the usable bytes.
    EXPECT_EQ(pool.memoryFootprint(handle), unlocked + 164);
    pool.unlock(handle);
    pool.free(handle);
}

TEST_F(PoolTest, PoolWithoutItsParentBlockIsRefused) {
    parent->refuseAllocations = true;
    // The fixed pool takes its parent block while being constructed and can only report failure by
    // throwing. The growable one can be constructed without a block and turns the failure into a
    // null handle at `alloc`.
    EXPECT_THROW(SimpleFitFixedPoolLockableMemory(parentAllocator(), 1024), std::bad_alloc);
    GrowablePoolLockableMemory growable(parentAllocator(), 1024);
    EXPECT_EQ(growable.alloc(10), nullptr);
    EXPECT_EQ(parent->outstanding, 0);
}

TEST_F(PoolTest, RefusedParentLockRefusesTheBlockLock) {
    SimpleFitFixedPoolLockableMemory pool(parentAllocator(), 1024);
    LockableMemoryHandle* handle = pool.alloc(10);
    parent->refuseLocks = true;
    EXPECT_EQ(pool.lock(handle, false), nullptr);
    parent->refuseLocks = false;
    // The refused lock counted nothing: one lock and one unlock balance.
    ASSERT_NE(pool.lock(handle, false), nullptr);
    pool.unlock(handle);
    pool.free(handle);
}

TEST_F(PoolTest, GrowablePoolOpensAndClosesPoolsAsNeeded) {
    const uint64_t poolSize = 4 << 20;
    GrowablePoolLockableMemory growable(parentAllocator(), poolSize);
    std::vector<LockableMemoryHandle*> blocks;
    // Each block reserves 65,600 bytes. 63 of them take 4,132,800 of the 4,194,304 in a pool, and
    // the 61,504 left are too few for the 64th, which opens a second pool.
    for (int i = 0; i < 63; ++i) {
        blocks.push_back(growable.alloc(65536));
        ASSERT_NE(blocks.back(), nullptr);
    }
    EXPECT_EQ(parent->outstanding, 1);
    blocks.push_back(growable.alloc(65536));
    ASSERT_NE(blocks.back(), nullptr);
    EXPECT_EQ(parent->outstanding, 2);
    // The first 63 blocks share the first pool; the last one is in the second.
    EXPECT_EQ(growable.checkCorrectHandle(blocks[0]), growable.checkCorrectHandle(blocks[62]));
    EXPECT_NE(growable.checkCorrectHandle(blocks[0]), growable.checkCorrectHandle(blocks[63]));
    for (LockableMemoryHandle* block : blocks) {
        growable.free(block);
    }
    // Freeing the last block of a pool must return that pool's parent block, so nothing is
    // outstanding although `growable` still exists.
    EXPECT_EQ(parent->outstanding, 0);
}

TEST_F(PoolTest, OversizedRequestsLeaveNoEmptyPoolsBehind) {
    const uint64_t poolSize = 4096;
    GrowablePoolLockableMemory growable(parentAllocator(), poolSize);
    struct Case {
        uint64_t size;
        const char* report;
    };
    // The first two sizes fail the check against the pool size and are reported. 4033 passes it
    // but needs 4097 bytes with its 64, so it is refused without a report, even by a fresh pool.
    for (const Case& c :
         {Case{poolSize, "numBytes < _poolSize"}, Case{poolSize + 1, "numBytes < _poolSize"},
          Case{poolSize - 63, nullptr}}) {
        SCOPED_TRACE(c.size);
        // Repeated so that a pool left behind by each refusal would add up in `outstanding`.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (c.report) {
                ExpectAssertion expected(c.report);
                EXPECT_EQ(growable.alloc(c.size), nullptr);
            } else {
                EXPECT_EQ(growable.alloc(c.size), nullptr);
            }
        }
        EXPECT_EQ(parent->outstanding, 0);
    }
    // 4032 + 64 = 4096 is the largest request that a pool of this size can hold.
    LockableMemoryHandle* largest = growable.alloc(poolSize - 64);
    ASSERT_NE(largest, nullptr);
    growable.free(largest);
}

}  // namespace
}  // namespace kav::memory
