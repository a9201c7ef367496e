/*
 * Compares the pools with a simple model that remembers size and checksum of each live block.
 * Random steps allocate, free, lock and unlock; a block's bytes are written once, right after
 * allocation, and must give the same checksum whenever they are read later. The pools sit on a
 * parent that moves its memory between locks, so alignment and contents have to survive both the
 * parent's moves and the pool's own. At the end the remaining blocks are verified and freed, and
 * the parent's counters are checked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "memory/GrowablePoolLockableMemory.h"
#include "memory/MovingParentAllocator.h"
#include "memory/SimpleFitFixedPoolLockableMemory.h"
#include "support/AssertionCapture.h"
#include "util/SharedPtr.h"

namespace kav::memory {
namespace {

using kav::test::MovingParentAllocator;
using kav::util::SharedPtr;

// The bytes a block must hold: a pattern made from its seed.
char patternByte(uint32_t seed, uint64_t index) {
    // The shift drops the low bits, so neighbouring bytes differ: with seed 0, indexes 0, 1 and 2
    // give 0, 4 and 9. Unsigned arithmetic makes the wrap-round well defined.
    return static_cast<char>((seed * 2654435761u + index * 40503u) >> 13);
}

uint64_t checksum(const char* bytes, uint64_t size) {
    uint64_t sum = 1469598103934665603ull;
    for (uint64_t i = 0; i < size; ++i) {
        // XOR and multiply in the manner of FNV-1a, so the order of the bytes counts. The
        // multiplier is odd and each step can be undone, so a change in a single byte always
        // changes the result. An empty block gives the start value.
        sum = (sum ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
    }
    return sum;
}

struct Block {
    uint64_t size;
    uint64_t checksum;
    const char* locked = nullptr;  // address while the model holds a lock
};

// Drives a pool with random allocations, frees, locks and unlocks and checks
// after every step that each block still holds what was written into it.
// The parent moves its block to an address of another alignment whenever it
// is locked again, and some blocks stay locked while others are freed, so
// that compaction is put off to the last unlock.
class PoolModel {
public:
    // The last argument is the same pool again when it has lists to check, or null for a pool
    // without that check.
    PoolModel(LockableMemoryAllocator& pool, uint32_t seed, SimpleFitFixedPoolLockableMemory* fixed)
        : _pool(pool), _random(seed), _fixed(fixed) {}

    void run(int steps) {
        // A failed ASSERT leaves only the helper it stands in, so the loop has to look for
        // failures itself.
        for (int step = 0; step < steps && !::testing::Test::HasFailure(); ++step) {
            // Out of ten draws four allocate and two each free, lock and unlock. Allocations
            // outnumber frees, which drives the pool towards being full.
            const int choice = std::uniform_int_distribution<int>(0, 9)(_random);
            if (choice < 4) {
                allocate();
            } else if (choice < 6) {
                freeOne();
            } else if (choice < 8) {
                lockOne();
            } else {
                unlockOne();
            }
            if (_fixed) {
                _fixed->testLists();
            }
            checkLockedBlocks();
        }
        // Blocks still alive are verified too, after their locks are released, so that the pool is
        // empty when run returns.
        while (!_blocks.empty()) {
            unlockAll();
            verify(_blocks.begin()->first);
            freeHandle(_blocks.begin()->first);
        }
    }

private:
    void allocate() {
        // Zero is a valid size: such a block still needs a handle and an aligned, non-null
        // address.
        const uint64_t size = std::uniform_int_distribution<uint64_t>(0, 1500)(_random);
        LockableMemoryHandle* handle = _pool.alloc(size);
        if (!handle) {
            return;  // the pool is full
        }
        auto* address = static_cast<char*>(_pool.lock(handle, false));
        ASSERT_NE(address, nullptr);
        ASSERT_EQ(reinterpret_cast<uintptr_t>(address) % 64, 0u);
        const uint32_t seed = static_cast<uint32_t>(_random());
        for (uint64_t i = 0; i < size; ++i) {
            address[i] = patternByte(seed, i);
        }
        // The checksum is taken from the pool's memory while the block is still locked, as the
        // address is not valid after the unlock.
        _blocks[handle] = Block{size, checksum(address, size)};
        _pool.unlock(handle);
    }

    LockableMemoryHandle* pick() {
        if (_blocks.empty()) {
            return nullptr;
        }
        auto item = _blocks.begin();
        // The map is ordered by handle address, so the block a given draw selects may differ from
        // one run to the next, even with the same seed.
        std::advance(item, std::uniform_int_distribution<size_t>(0, _blocks.size() - 1)(_random));
        return item->first;
    }

    void freeOne() {
        LockableMemoryHandle* handle = pick();
        // The model holds at most one lasting lock per block and never frees a locked one.
        if (!handle || _blocks[handle].locked) {
            return;
        }
        verify(handle);
        freeHandle(handle);
    }

    void freeHandle(LockableMemoryHandle* handle) {
        _pool.free(handle);
        _blocks.erase(handle);
    }

    void lockOne() {
        LockableMemoryHandle* handle = pick();
        if (!handle || _blocks[handle].locked) {
            return;
        }
        auto* address = static_cast<const char*>(_pool.lock(handle, true));
        ASSERT_NE(address, nullptr);
        ASSERT_EQ(reinterpret_cast<uintptr_t>(address) % 64, 0u);
        // The lock is kept beyond this call; the address is stored for checkLockedBlocks and marks
        // the block as locked.
        _blocks[handle].locked = address;
    }

    void unlockOne() {
        // Takes the first locked block in map order, not a random one.
        for (auto& [handle, block] : _blocks) {
            if (block.locked) {
                _pool.unlock(handle);
                block.locked = nullptr;
                return;
            }
        }
    }

    void unlockAll() {
        for (auto& [handle, block] : _blocks) {
            if (block.locked) {
                _pool.unlock(handle);
                block.locked = nullptr;
            }
        }
    }

    void verify(LockableMemoryHandle* handle) {
        const Block& block = _blocks[handle];
        // A fresh lock is needed because the block may have moved since it was written.
        auto* address = static_cast<const char*>(_pool.lock(handle, true));
        ASSERT_NE(address, nullptr);
        EXPECT_EQ(checksum(address, block.size), block.checksum);
        _pool.unlock(handle);
    }

    // A locked block must neither move nor change while other blocks come
    // and go.
    void checkLockedBlocks() {
        for (const auto& [handle, block] : _blocks) {
            if (block.locked) {
                // Reads through the address from the time of the lock, without asking the pool
                // again, so a block moved under its lock is noticed.
                ASSERT_EQ(checksum(block.locked, block.size), block.checksum);
            }
        }
    }

    LockableMemoryAllocator& _pool;
    std::mt19937 _random;
    SimpleFitFixedPoolLockableMemory* _fixed;
    std::map<LockableMemoryHandle*, Block> _blocks;
};

class PoolModelTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(PoolModelTest, FixedPoolKeepsEveryBlockIntact) {
    SharedPtr<MovingParentAllocator> parent(new MovingParentAllocator());
    {
        SimpleFitFixedPoolLockableMemory pool(parent, 32768);
        PoolModel(pool, GetParam(), &pool).run(3000);
        EXPECT_TRUE(pool.isEmpty());
    }
    // Checked after the pool is destroyed, by which time it must have returned its memory to the
    // parent.
    EXPECT_EQ(parent->outstanding, 0);
    // Makes sure that the parent really moved its memory often, as the test would prove little
    // otherwise.
    EXPECT_GT(parent->moves, 100);
}

TEST_P(PoolModelTest, GrowablePoolKeepsEveryBlockIntact) {
    SharedPtr<MovingParentAllocator> parent(new MovingParentAllocator());
    {
        GrowablePoolLockableMemory pool(parent, 8192);
        PoolModel(pool, GetParam(), nullptr).run(3000);
        // Checked while the pool still exists: once its last block is freed, a growable pool must
        // hold no parent memory.
        EXPECT_EQ(parent->outstanding, 0);
    }
    EXPECT_GT(parent->moves, 100);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PoolModelTest, ::testing::Values(1u, 2u, 3u, 42u, 20261214u));

}  // namespace
}  // namespace kav::memory
