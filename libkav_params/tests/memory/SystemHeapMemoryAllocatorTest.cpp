/*
 * Checks the locking rules and the size accounting of the allocator that takes blocks straight
 * from the system heap. A table of lock and unlock sequences is replayed on a fresh handle by one
 * parameterized test, which records which locks were granted and how many reports were raised and
 * compares both with the table. Two plain tests cover block contents with their footprint, and a
 * request too large to meet.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "memory/HugeAllocation.h"
#include "memory/SystemHeapMemoryAllocator.h"
#include "support/AssertionCapture.h"

namespace kav::memory {
namespace {

enum class Step { Read, Write, Unlock };

// A sequence of lock operations on one handle: each lock either gets the
// block's address or is refused with a report.
struct LockCase {
    const char* name;
    std::vector<Step> steps;
    // Unlock steps have no entry here, so the vector can be shorter than `steps`:
    // "StateDoesNotStick" has six steps and four entries.
    std::vector<bool> granted;  // for each step that locks
    const char* report;         // expected report of the refused lock, if any
};

// GoogleTest finds this by argument type and shows the case name in failure messages in place of
// the raw bytes of the struct.
void PrintTo(const LockCase& c, std::ostream* out) { *out << c.name; }

const LockCase kLockCases[] = {
    {"ReadLocksShare",
     {Step::Read, Step::Read, Step::Unlock, Step::Unlock, Step::Write},
     {true, true, true},
     nullptr},
    {"ReadOnWriteLockedRefused", {Step::Write, Step::Read}, {true, false}, "\"false\""},
    {"WriteOnWriteLockedRefused", {Step::Write, Step::Write}, {true, false}, "\"false\""},
    {"WriteOnReadLockedRefused",
     {Step::Read, Step::Write},
     {true, false},
     "Write lock requested on a read-locked block"},
    // The refused write lock leaves the read lock as it was: one unlock
    // frees the block for a writer again.
    {"StateDoesNotStick",
     {Step::Read, Step::Write, Step::Unlock, Step::Write, Step::Unlock, Step::Read},
     {true, false, true, true},
     "Write lock requested on a read-locked block"},
    {"UnlockOfUnlockedBlockIsIgnored",
     {Step::Unlock, Step::Write},
     {true},
     "Unlock of a block that is not locked"},
};

class HeapLockTest : public ::testing::TestWithParam<LockCase> {};

TEST_P(HeapLockTest, LockStateFollowsTheRules) {
    const LockCase& c = GetParam();
    SystemHeapMemoryAllocator allocator;
    LockableMemoryHandle* handle = allocator.alloc(64);
    ASSERT_NE(handle, nullptr);
    // A lock and unlock before the sequence learns the block's address and leaves the handle
    // unlocked, which is the state the table's sequences start from.
    void* address = allocator.lock(handle, false);
    ASSERT_NE(address, nullptr);
    allocator.unlock(handle);

    std::vector<bool> granted;
    int reports = 0;
    {
        // Optional because the capture object is made only for cases that expect a report. It has
        // to span the whole sequence, since the report may come from a lock or from an unlock.
        std::optional<kav::test::ExpectAssertion> expected;
        if (c.report) {
            expected.emplace(c.report);
        }
        for (Step step : c.steps) {
            if (step == Step::Unlock) {
                allocator.unlock(handle);
                continue;
            }
            void* result = allocator.lock(handle, step == Step::Read);
            // Refused locks are recorded as well, so the order of grants and refusals is compared
            // and not just their number.
            granted.push_back(result != nullptr);
            if (result) {
                EXPECT_EQ(result, address);  // heap blocks never move
            }
        }
        // Read before the block ends, because the capture object is destroyed there.
        reports = expected ? expected->count() : 0;
    }
    EXPECT_EQ(granted, c.granted);
    // Exactly one report is wanted: a second one, say from an unlock after a refused lock, would
    // fail the case.
    EXPECT_EQ(reports, c.report ? 1 : 0);
    allocator.free(handle);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, HeapLockTest, ::testing::ValuesIn(kLockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SystemHeapMemoryAllocator, BlockKeepsItsBytesAndCostsItsSize) {
    SystemHeapMemoryAllocator allocator;
    LockableMemoryHandle* handle = allocator.alloc(1000);
    ASSERT_NE(handle, nullptr);
    std::memset(allocator.lock(handle, false), 7, 1000);
    allocator.unlock(handle);
    const auto* bytes = static_cast<const unsigned char*>(allocator.lock(handle, true));
    // The first and last byte are enough to show that the full 1000 bytes are usable and survive
    // an unlock followed by a new lock.
    EXPECT_EQ(bytes[0], 7);
    EXPECT_EQ(bytes[999], 7);
    allocator.unlock(handle);
    // The handle's own bookkeeping counts towards the footprint. The block is unlocked here and
    // its 1000 bytes are still included, unlike those of a pool block.
    EXPECT_EQ(allocator.memoryFootprint(handle),
              1000 + sizeof(SystemHeapMemoryAllocator::MemoryHandle));
    allocator.free(handle);
}

TEST(SystemHeapMemoryAllocator, ImpossibleRequestGivesNull) {
    SystemHeapMemoryAllocator allocator;
    // Failure has to come back as a null handle; an exception leaving `alloc` would fail the test.
    EXPECT_EQ(allocator.alloc(kav::test::impossibleSize()), nullptr);
}

}  // namespace
}  // namespace kav::memory
