/*
 * Checks the memory manager's contract through its nm functions: locking, clearing, freeing,
 * eviction, limits, swap folder choice, observer calls and text output. Most cases run on the
 * ManagerTest fixture, whose helpers create, lock, fill, check and release objects, and compare
 * return codes, object status and statistic figures after a step. The functions take no manager
 * argument, so limit, strategy, observer and folder are shared state; after nmRelease the next
 * call works on a new manager. Paging cases set a limit of a few MiB before creating objects, so
 * that a handful of them already forces eviction.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "memorymanager/CacheManager.h"
#include "memorymanager/ManagerFixture.h"
#include "memorymanager/SwapFiles.h"
#include "memorymanager/nmManager.h"
#include "support/AssertionCapture.h"

namespace kav::memorymanager {
namespace {

using kav::test::allZero;
using kav::test::ManagerTest;

constexpr uint32_t kMiB = 1048576;

// sysconf returns a signed long; the cast gives it the unsigned type that the comparison with the
// statistic's page size needs.
uint64_t pageSize() { return static_cast<uint64_t>(sysconf(_SC_PAGESIZE)); }

// What a lock of a fresh object does, by mode.
struct FreshLockCase {
    // Becomes the last part of the generated test name, so it must be unique within the suite and
    // hold only characters GoogleTest accepts there, such as letters and digits.
    const char* name;
    nmLockingMode mode;
    nmError result;
    // Read after the lock attempt and before the unlock. A refused read lock must leave the object
    // as cleared as it was.
    nmError statusAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FreshLockCase; without it a failure would show the raw bytes of the struct.
void PrintTo(const FreshLockCase& c, std::ostream* stream) { *stream << c.name; }

// Adds the parameter to ManagerTest by a second base, which leaves ManagerTest itself usable with
// plain TEST_F.
class FreshLock : public ManagerTest, public ::testing::WithParamInterface<FreshLockCase> {};

// A read lock asks for content that a fresh object doesn't have, so it is refused and takes
// neither RAM nor a lock. Write and keep locks succeed and bring in zeroed RAM: 3 * 4096 = 12288
// bytes show up as allocated.
TEST_P(FreshLock, ModeDecides) {
    const FreshLockCase& c = GetParam();
    void* handle = make(3 * 4096);
    void* data = nullptr;
    EXPECT_EQ(nmLock(handle, c.mode, &data), c.result);
    EXPECT_EQ(nmStatus(handle), c.statusAfter);
    if (c.result == NM_SUCCESS) {
        // Must abort here rather than carry on, because the next check reads through the pointer.
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(allZero(data, 3 * 4096)) << "fresh RAM is zero-filled";
        EXPECT_EQ(statistic().memoryAllocated, 3 * 4096u);
        EXPECT_EQ(nmUnlock(handle), NM_SUCCESS);
    } else {
        EXPECT_EQ(statistic().memoryAllocated, 0u) << "a refused lock takes no RAM";
        // Callers must unlock only after a successful lock: the refused one left nothing to undo,
        // so this call reports an object that isn't locked.
        EXPECT_EQ(nmUnlock(handle), NM_OBJECT_IS_UNLOCKED) << "the lock count stayed 0";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FreshLock,
    ::testing::Values(FreshLockCase{"ReadOfNothing", NM_LOCK_READ, NM_OBJECT_CLEARED,
                                    NM_OBJECT_CLEARED},
                      FreshLockCase{"Write", NM_LOCK_WRITE, NM_SUCCESS, NM_OBJECT_IN_MEMORY},
                      FreshLockCase{"Keep", NM_LOCK_KEEP, NM_SUCCESS, NM_OBJECT_IN_MEMORY}),
    [](const ::testing::TestParamInfo<FreshLockCase>& info) { return info.param.name; });

// Lock modes share one counter per object. It goes 1, 2 here, and 8192 bytes stay reported as
// locked until the second unlock brings it to 0; a third unlock is an error and changes nothing.
TEST_F(ManagerTest, LocksNestInOneCount) {
    void* handle = make(8192);
    void* first = lock(handle, NM_LOCK_WRITE);
    void* second = lock(handle, NM_LOCK_READ);
    EXPECT_EQ(first, second);
    EXPECT_EQ(statistic().memoryLocked, 8192u) << "pages count once however often locked";
    EXPECT_EQ(nmCountLocked(), 8192u);
    EXPECT_EQ(nmUnlock(handle), NM_SUCCESS);
    EXPECT_EQ(nmFree(handle), NM_OBJECT_IS_LOCKED) << "one lock is left";
    EXPECT_EQ(statistic().memoryLocked, 8192u);
    EXPECT_EQ(nmUnlock(handle), NM_SUCCESS);
    EXPECT_EQ(statistic().memoryLocked, 0u);
    EXPECT_EQ(nmCountLocked(), 0u);
    EXPECT_EQ(nmUnlock(handle), NM_OBJECT_IS_UNLOCKED);
}

// A refused free must have no side effect: the object is still counted, the pointer from the
// earlier lock still works, and the content outlives the unlock. The later release then brings
// both object count and RAM to 0.
TEST_F(ManagerTest, FreeOfALockedObjectLeavesItUsable) {
    void* handle = make(16384);
    void* data = lock(handle, NM_LOCK_WRITE);
    kav::test::fillPattern(data, 16384, 4);
    EXPECT_EQ(nmFree(handle), NM_OBJECT_IS_LOCKED);
    EXPECT_EQ(statistic().memoryObjectCount, 1u);
    EXPECT_TRUE(kav::test::holdsPattern(data, 16384, 4));
    EXPECT_EQ(nmUnlock(handle), NM_SUCCESS);
    EXPECT_TRUE(read(handle, 16384, 4));
    release(handle);
    EXPECT_EQ(statistic().memoryObjectCount, 0u);
    EXPECT_EQ(statistic().memoryAllocated, 0u);
}

TEST_F(ManagerTest, ClearVoidsTheContentButKeepsTheRam) {
    void* handle = make(8192);
    write(handle, 8192, 6);
    // Serves two purposes: it makes the first nmClear fail, and it records the address that the
    // lock after the successful clear is compared with.
    void* before = lock(handle, NM_LOCK_READ);
    EXPECT_EQ(nmClear(handle), NM_OBJECT_IS_LOCKED);
    EXPECT_EQ(nmUnlock(handle), NM_SUCCESS);

    EXPECT_EQ(nmClear(handle), NM_SUCCESS);
    EXPECT_EQ(nmStatus(handle), NM_OBJECT_CLEARED);
    void* data = nullptr;
    // Clearing puts the object back into the state of a fresh one for readers: a read lock is
    // refused although the RAM is still there.
    EXPECT_EQ(nmLock(handle, NM_LOCK_READ, &data), NM_OBJECT_CLEARED);
    void* after = lock(handle, NM_LOCK_WRITE);
    EXPECT_EQ(after, before) << "the same RAM";
    // A write lock after a clear promises nothing about the bytes. Here the old pattern shows
    // through because the RAM stayed assigned; users must not expect zeros as from a fresh object.
    EXPECT_TRUE(kav::test::holdsPattern(after, 8192, 6)) << "neither restored nor zeroed";
    EXPECT_EQ(nmUnlock(handle), NM_SUCCESS);
}

// Bad arguments are answered by a return code instead of a crash. Two calls have a fixed answer
// even for a valid handle: nmSetId refuses, and nmPrefetch reports success.
TEST_F(ManagerTest, NullArgumentsAndUnsupportedCalls) {
    void* data = nullptr;
    void* handle = make(4096);
    EXPECT_EQ(nmLock(nullptr, NM_LOCK_WRITE, &data), NM_INVALID_PARAMETER);
    EXPECT_EQ(nmLock(handle, NM_LOCK_WRITE, nullptr), NM_INVALID_PARAMETER);
    EXPECT_EQ(nmClear(nullptr), NM_INVALID_PARAMETER);
    EXPECT_EQ(nmAlloc(4096, 0, nullptr, "none"), NM_INVALID_PARAMETER);
    void* empty = nullptr;
    // A size of 0 is refused too, and the output pointer keeps its null, so no handle exists that
    // would have to be freed.
    EXPECT_EQ(nmAlloc(0, 0, &empty, "none"), NM_INVALID_PARAMETER);
    EXPECT_EQ(empty, nullptr);
    EXPECT_EQ(nmSetId(handle, "name"), NM_INVALID_PARAMETER);
    EXPECT_EQ(nmDump(nullptr), NM_INVALID_PARAMETER);
    EXPECT_EQ(nmPrefetch(handle), NM_SUCCESS);
    EXPECT_STREQ(nmGetVersion(), "unknown");
}

// Priority -1 marks content that may be lost. Half of the 1 MiB limit is 512 KiB, so the 1 MiB
// object has to go; it is counted as discarded instead of being written to swap, and its status
// becomes cleared, not cached.
TEST_F(ManagerTest, TemporaryContentIsDroppedAtEviction) {
    ASSERT_EQ(nmSetPhysicalMemoryLimit(1), NM_SUCCESS);
    void* handle = make(kMiB, -1);
    write(handle, kMiB, 1);
    EXPECT_TRUE(nmClearUnlocked(0)) << "down to half the limit";
    EXPECT_EQ(nmStatus(handle), NM_OBJECT_CLEARED);
    const nmStatistic figures = statistic();
    EXPECT_EQ(figures.discardTemporary, 1u);
    EXPECT_EQ(figures.writeOperations, 0u);
    EXPECT_EQ(figures.memoryAllocated, 0u);
}

// Pinned memory is left out of nmCountLocked but still appears in the statistic's memoryLocked, so
// the two figures differ by 1 MiB while the lock is held.
TEST_F(ManagerTest, PinnedObjectsAreNeitherEvictedNorCounted) {
    ASSERT_EQ(nmSetPhysicalMemoryLimit(1), NM_SUCCESS);
    void* pinned = make(kMiB, NM_PRIO_PINNED);
    lock(pinned, NM_LOCK_WRITE);
    EXPECT_EQ(nmCountLocked(), 0u);
    EXPECT_EQ(statistic().memoryLocked, kMiB);
    EXPECT_EQ(nmUnlock(pinned), NM_SUCCESS);
    write(pinned, kMiB, 2);
    // Three more objects of 1 MiB under a limit of 1 MiB: each new one pushes out the normal
    // object before it, while the pinned one, though older, must stay.
    for (uint64_t seed = 3; seed < 6; ++seed) {
        write(make(kMiB), kMiB, seed);
    }
    EXPECT_FALSE(nmClearUnlocked(0));
    EXPECT_EQ(nmStatus(pinned), NM_OBJECT_IN_MEMORY);
    EXPECT_TRUE(read(pinned, kMiB, 2));
    // The first two normal objects were written to make room (the manager's
    // thread may have written the third as well), never the pinned one.
    EXPECT_GE(statistic().writeOperations, 2u);
    EXPECT_LE(statistic().writeOperations, 3u);
}

// With paging switched off the limit has no effect: 4 MiB stay in RAM against a limit of 1 MiB.
// nmClearUnlocked still returns true, so its result can't be taken as proof that memory was
// released.
TEST_F(ManagerTest, StrategyTwoNeverPages) {
    ASSERT_EQ(nmSetAllocStrategy(NM_STRATEGY_NO_PAGING), NM_SUCCESS);
    ASSERT_EQ(nmSetPhysicalMemoryLimit(1), NM_SUCCESS);
    for (uint64_t seed = 0; seed < 4; ++seed) {
        write(make(kMiB), kMiB, seed);
    }
    EXPECT_TRUE(nmClearUnlocked(0));
    const nmStatistic figures = statistic();
    EXPECT_EQ(figures.memoryAllocated, 4u * kMiB) << "the limit is not enforced";
    EXPECT_EQ(figures.writeOperations, 0u);
    EXPECT_TRUE(kav::test::unnamedFilesIn(_folder.path()).empty()) << "no swap file";
}

// No limit is set, so the starting 32 MiB apply. 3 MiB lie far below the high water mark of 24 MiB
// (6144 pages of 4096 bytes), nothing has been written back, and evicting an unsaved object would
// lose its content.
TEST_F(ManagerTest, ClearUnlockedEvictsOnlySavedObjects) {
    std::vector<void*> objects;
    for (uint64_t seed = 0; seed < 3; ++seed) {
        objects.push_back(make(kMiB));
        write(objects.back(), kMiB, seed);
    }
    EXPECT_FALSE(nmClearUnlocked(1)) << "nothing saved, nothing evictable";
    for (void* object : objects) {
        EXPECT_EQ(nmStatus(object), NM_OBJECT_IN_MEMORY);
    }
    EXPECT_EQ(statistic().memoryAllocated, 3u * kMiB);
}

TEST_F(ManagerTest, ClearUnlockedWithZeroGoesDownToHalfTheLimit) {
    ASSERT_EQ(nmSetPhysicalMemoryLimit(4), NM_SUCCESS);
    std::vector<void*> objects;
    for (uint64_t seed = 0; seed < 5; ++seed) {
        objects.push_back(make(kMiB));
        write(objects.back(), kMiB, seed);
    }
    // The fifth object went beyond the limit: the four before it were
    // written back down to the low water mark, and the oldest evicted.
    EXPECT_EQ(nmStatus(objects[0]), NM_OBJECT_CACHED);
    // Half of 4 MiB is 2 MiB. Four objects are still resident, so the two oldest of them, 1 and 2,
    // leave and 3 and 4 stay.
    EXPECT_TRUE(nmClearUnlocked(0));
    EXPECT_EQ(statistic().memoryAllocated, 2u * kMiB);
    EXPECT_EQ(nmStatus(objects[1]), NM_OBJECT_CACHED);
    EXPECT_EQ(nmStatus(objects[2]), NM_OBJECT_CACHED);
    EXPECT_EQ(nmStatus(objects[3]), NM_OBJECT_IN_MEMORY);
    EXPECT_EQ(nmStatus(objects[4]), NM_OBJECT_IN_MEMORY);
    // Reads all five back, so that both the evicted and the resident ones prove their content.
    for (uint64_t seed = 0; seed < 5; ++seed) {
        EXPECT_TRUE(read(objects[seed], kMiB, seed)) << "object " << seed;
    }
}

// Lock A, B, C (and D, filling the limit): the next object evicts A; locking
// A again evicts B, the least recently used then.
TEST_F(ManagerTest, EvictionFollowsTheLastLock) {
    ASSERT_EQ(nmSetPhysicalMemoryLimit(1), NM_SUCCESS);
    // A quarter of the limit, so four objects fill it exactly and nothing is evicted before the
    // fifth arrives.
    constexpr uint32_t kSize = kMiB / 4;
    void* a = make(kSize);
    void* b = make(kSize);
    void* c = make(kSize);
    void* d = make(kSize);
    write(a, kSize, 1);
    write(b, kSize, 2);
    write(c, kSize, 3);
    write(d, kSize, 4);
    for (void* object : {a, b, c, d}) {
        EXPECT_EQ(nmStatus(object), NM_OBJECT_IN_MEMORY);
    }
    write(make(kSize), kSize, 5);
    EXPECT_EQ(nmStatus(a), NM_OBJECT_CACHED);
    EXPECT_EQ(nmStatus(b), NM_OBJECT_IN_MEMORY);

    // Reading brings the oldest object back into a full limit, which needs another 256 KiB; b now
    // has the oldest lock and makes room.
    EXPECT_TRUE(read(a, kSize, 1));
    EXPECT_EQ(nmStatus(a), NM_OBJECT_IN_MEMORY);
    EXPECT_EQ(nmStatus(b), NM_OBJECT_CACHED);
    EXPECT_EQ(nmStatus(c), NM_OBJECT_IN_MEMORY);
}

// A lock of an object already queued only stamps it; the order still follows
// the locks when the queue is next walked.
TEST_F(ManagerTest, RelockingAQueuedObjectMovesItBack) {
    ASSERT_EQ(nmSetPhysicalMemoryLimit(1), NM_SUCCESS);
    constexpr uint32_t kSize = kMiB / 4;
    void* a = make(kSize);
    void* b = make(kSize);
    void* c = make(kSize);
    write(a, kSize, 1);
    write(b, kSize, 2);
    write(c, kSize, 3);
    // Gives a the newest lock although it was created first. The fourth object then fills the
    // limit, and the fifth must push out b; an order by creation would pick a instead.
    EXPECT_TRUE(read(a, kSize, 1));
    write(make(kSize), kSize, 4);
    write(make(kSize), kSize, 5);
    EXPECT_EQ(nmStatus(b), NM_OBJECT_CACHED);
    EXPECT_EQ(nmStatus(a), NM_OBJECT_IN_MEMORY);
    EXPECT_EQ(nmStatus(c), NM_OBJECT_IN_MEMORY);
}

// One row for the limit computation. Page size is in bytes, while limit and both marks are in
// pages, so the same megabytes give smaller numbers with larger pages.
struct LimitCase {
    uint64_t megabytes;
    uint64_t pageSize;
    uint64_t limit;
    uint64_t high;
    uint64_t low;
};

// In the 32 MB row the high mark lies 2048 pages (8 MiB, a quarter) below the limit; in the 512 MB
// row the gap is 12800 pages, or 50 MiB. The low mark is 2 MiB below the high one: 512 pages of
// 4096 bytes or 128 of 16384. For 1 MB that would be 192 - 512, which must not wrap around in
// unsigned arithmetic.
TEST(MemoryLimits, WaterMarks) {
    const LimitCase cases[] = {
        {32, 4096, 8192, 6144, 5632},         // the manager's start
        {512, 4096, 131072, 118272, 117760},  // image memory: 512, 462, 460 MiB
        {1, 4096, 256, 192, 0},               // the low mark stops at 0
        {512, 16384, 32768, 29568, 29440},    // larger pages
    };
    for (const LimitCase& c : cases) {
        const internal::MemoryLimits limits =
            internal::ComputeMemoryLimits(c.megabytes, c.pageSize);
        EXPECT_EQ(limits.memoryLimitPages, c.limit) << c.megabytes << " MB";
        EXPECT_EQ(limits.highWaterMark, c.high) << c.megabytes << " MB";
        EXPECT_EQ(limits.lowWaterMark, c.low) << c.megabytes << " MB";
    }
}

TEST_F(ManagerTest, LimitInTheStatistic) {
    EXPECT_EQ(statistic().memoryLimit, 32u * kMiB);
    EXPECT_EQ(statistic().pageSize, pageSize());
    ASSERT_EQ(nmSetPhysicalMemoryLimit(512), NM_SUCCESS);
    // The setter takes megabytes but the statistic reports bytes: 512 * 1048576 = 536870912.
    EXPECT_EQ(statistic().memoryLimit, 536870912u);
}

// The numbers are written out instead of the enumerators, so reordering the enum fails here.
// Values on both sides of the range 0 to 9 get the fallback text.
TEST(NmError, Names) {
    const std::pair<int, const char*> names[] = {
        {0, "NM_SUCCESS"},           {1, "NM_NOT_INITIALIZED"},      {2, "NM_INVALID_PARAMETER"},
        {3, "NM_ERROR_OUTOFMEMORY"}, {4, "NM_ERROR_OUTOFDISCSPACE"}, {5, "NM_OBJECT_CLEARED"},
        {6, "NM_OBJECT_IS_LOCKED"},  {7, "NM_OBJECT_IS_UNLOCKED"},   {8, "NM_OBJECT_IN_MEMORY"},
        {9, "NM_OBJECT_CACHED"},     {10, "Unkown nmError"},         {-1, "Unkown nmError"}};
    for (const auto& [value, name] : names) {
        EXPECT_STREQ(toString(static_cast<nmError>(value)), name) << value;
    }
}

// Every field gets a different value, so two fields printed under each other's label would change
// the text.
TEST(NmStatistic, PrintsElevenLabelledLines) {
    nmStatistic figures;
    figures.memoryObjectCount = 1;
    figures.pageSize = 4096;
    figures.memoryLimit = 3;
    figures.memoryAllocated = 4;
    figures.memoryLocked = 5;
    figures.discAllocated = 6;
    figures.readOperations = 7;
    figures.writeOperations = 8;
    figures.readKBytes = 9;
    figures.writeKBytes = 10;
    figures.discardTemporary = 11;
    std::ostringstream text;
    text << figures;
    EXPECT_EQ(text.str(),
              "memoryObjectCount: 1\n"
              "pageSize:          4096\n"
              "memoryLimit:       3\n"
              "memoryAllocated:   4\n"
              "memoryLocked:      5\n"
              "discAllocated:     6\n"
              "readOperations:    7\n"
              "writeOperations:   8\n"
              "readKBytes:        9\n"
              "writeKBytes:       10\n"
              "discardTemporary:  11\n");
    nmStatistic other = figures;
    EXPECT_EQ(other, figures);
    // Changes just the last printed field, which shows that the comparison doesn't stop before it.
    other.discardTemporary = 12;
    EXPECT_FALSE(other == figures);
}

// Records every observer call as "name" or "name:detail".
class RecordingObserver : public IMemoryManagerObserver {
public:
    // The handle is left out of the record, here and in the other callbacks, because its address
    // differs from run to run and the expected list is fixed.
    void onError(void*, const char* operation, nmError error) override {
        _calls.push_back(std::string("error:") + operation + ":" + toString(error));
    }
    void onAlloc(void*, uint32_t size, nmPrio priority, const char* id) override {
        _calls.push_back("alloc:" + std::to_string(size) + ":" + std::to_string(priority) + ":" +
                         id);
    }
    void onFree(void*) override { _calls.push_back("free"); }
    void onFreed(void*) override { _calls.push_back("freed"); }
    void onLock(void*, nmLockingMode mode) override {
        // The mode is recorded as its number: a write lock gives "lock:2" and a keep lock
        // "lock:0".
        _calls.push_back("lock:" + std::to_string(mode));
    }
    void onUnlock(void*) override { _calls.push_back("unlock"); }
    void onClear(void*) override { _calls.push_back("clear"); }
    void onStatus(void*, nmError status) override {
        _calls.push_back(std::string("status:") + toString(status));
    }
    void onDiscard(void*) override { _calls.push_back("discard"); }

    // Holds the calls in order of arrival, so a comparison with the expected list also checks
    // their sequence.
    std::vector<std::string> _calls;
};

// Failed calls reach the observer as errors with the operation's name, not as the operation
// itself. The object has priority -1 and exceeds half the limit, so nmClearUnlocked yields
// "discard". Releasing it yields two calls, "free" and then "freed".
TEST_F(ManagerTest, TheObserverHearsEveryOperation) {
    ASSERT_EQ(nmSetPhysicalMemoryLimit(1), NM_SUCCESS);
    RecordingObserver observer;
    nmSetObserver(&observer);
    void* handle = make(kMiB, -1);
    void* data = nullptr;
    nmLock(handle, NM_LOCK_READ, &data);
    nmLock(handle, NM_LOCK_WRITE, &data);
    nmUnlock(handle);
    nmUnlock(handle);
    nmStatus(handle);
    nmClearUnlocked(0);
    nmLock(handle, NM_LOCK_KEEP, &data);
    nmClear(handle);
    nmUnlock(handle);
    nmClear(handle);
    release(handle);
    // The observer is a local object, so it must be detached before it goes out of scope, and
    // after the release so that the last two calls are still recorded.
    nmSetObserver(nullptr);
    const std::vector<std::string> expected = {"alloc:1048576:-1:test",
                                               "error:lock:NM_OBJECT_CLEARED",
                                               "lock:2",
                                               "unlock",
                                               "error:unlock:NM_OBJECT_IS_UNLOCKED",
                                               "status:NM_OBJECT_IN_MEMORY",
                                               "discard",
                                               "lock:0",
                                               "error:clear:NM_OBJECT_IS_LOCKED",
                                               "unlock",
                                               "clear",
                                               "free",
                                               "freed"};
    EXPECT_EQ(observer._calls, expected);
}

TEST_F(ManagerTest, SwapFolderMustBeUsable) {
    const std::string file = _folder.file("plain");
    kav::test::writeFile(file, "x");
    // A relative path, a missing folder and a plain file are among the refused values. After each
    // refusal the folder set before must still be in force.
    for (const std::string& folder :
         {std::string("relative/folder"), _folder.file("missing"), file, std::string()}) {
        EXPECT_EQ(nmSetSwapPath(folder.c_str()), NM_INVALID_PARAMETER) << folder;
        EXPECT_EQ(std::string(nmGetSwapPath()), _folder.path());
    }
    EXPECT_EQ(nmSetSwapPath(nullptr), NM_INVALID_PARAMETER);
    kav::test::TempDir other;
    EXPECT_EQ(nmSetSwapPath(other.path().c_str()), NM_SUCCESS);
    EXPECT_EQ(std::string(nmGetSwapPath()), other.path());
}

// The folder a new manager takes from the environment.
class SwapFolderFromEnvironment : public ::testing::Test {
protected:
    // The environment belongs to the whole process, so both variables are saved here and put back
    // in TearDown to keep later tests unaffected.
    void SetUp() override {
        save("TEMP", _temp);
        save("TMPDIR", _tmpdir);
    }
    void TearDown() override {
        // Drops the manager that took its folder from this test's variables; otherwise a later
        // test could inherit that folder.
        nmRelease();
        restore("TEMP", _temp);
        restore("TMPDIR", _tmpdir);
    }
    // The flag keeps "not set" apart from "set to nothing", which the string alone couldn't
    // express. The value is copied because later setenv calls may invalidate the pointer from
    // getenv.
    static void save(const char* name, std::pair<bool, std::string>& slot) {
        const char* value = std::getenv(name);
        slot = {value != nullptr, value ? value : ""};
    }
    static void restore(const char* name, const std::pair<bool, std::string>& slot) {
        if (slot.first) {
            setenv(name, slot.second.c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    // A null value removes the variable, which is how the table in the test expresses "unset".
    static void set(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

    std::pair<bool, std::string> _temp;
    std::pair<bool, std::string> _tmpdir;
};

// TEMP wins if it names a usable folder, then TMPDIR is tried, and /tmp is the last resort.
// Relative and missing paths are skipped just like unset variables, so each of them in TEMP leads
// to TMPDIR's folder.
TEST_F(SwapFolderFromEnvironment, FirstUsableOfTempAndTmpdirElseTmp) {
    kav::test::TempDir temp;
    kav::test::TempDir tmpdir;
    const std::string missing = temp.file("missing");
    struct Case {
        const char* temp;
        const char* tmpdir;
        std::string expected;
    };
    const Case cases[] = {
        {temp.path().c_str(), tmpdir.path().c_str(), temp.path()},
        {"relative", tmpdir.path().c_str(), tmpdir.path()},
        {missing.c_str(), tmpdir.path().c_str(), tmpdir.path()},
        {nullptr, tmpdir.path().c_str(), tmpdir.path()},
        {"relative", "also/relative", "/tmp"},
        {nullptr, nullptr, "/tmp"},
    };
    for (const Case& c : cases) {
        set("TEMP", c.temp);
        set("TMPDIR", c.tmpdir);
        // The folder is chosen when a manager starts, so the old one has to go after the variables
        // change; the next line then asks a new manager.
        nmRelease();
        EXPECT_EQ(std::string(nmGetSwapPath()), c.expected)
            << "TEMP=" << (c.temp ? c.temp : "(unset)")
            << " TMPDIR=" << (c.tmpdir ? c.tmpdir : "(unset)");
    }
}

}  // namespace
}  // namespace kav::memorymanager
