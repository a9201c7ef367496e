/*
 * Exercises the swap file that keeps copies of memory objects on disc: how runs of sectors are
 * given out, merged and trimmed, how objects are written and read back, and how the file is opened
 * and closed. An object is bound to a file, filled with a seeded pattern, written, wiped in RAM
 * and read back, so a match can only come from the disc copy. Sector positions and the used end
 * are checked through the object's `sector` and the static disc statistics, and the file's length
 * and its lack of a name through its folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "filesystem/TempDir.h"
#include "memorymanager/CacheFile.h"
#include "memorymanager/CacheObject.h"
#include "memorymanager/SwapFiles.h"
#include "memorymanager/System.h"
#include "support/AssertionCapture.h"

namespace kav::memorymanager {
namespace {

using kav::test::swapFileLength;
using kav::test::TempDir;

// In sectors this is 65,536 of 512 bytes, the number the truncation cases below are built around.
constexpr uint64_t kStep = CacheFile::kGrowthSectors * CacheFile::kSectorSize;  // 32 MiB

// Gives the used end in sectors. The statistics call is static and names no file, so the exact
// figures in these tests count on no other file holding sectors at the same time.
uint64_t discAllocated() {
    uint64_t disc = 0;
    uint32_t reads = 0, writes = 0, readKB = 0, writeKB = 0;
    CacheFile::getDiskStatistics(disc, reads, writes, readKB, writeKB);
    return disc;
}

// A memory object with RAM of its own, as the manager makes them.
class TestObject {
public:
    explicit TestObject(uint64_t bytes) {
        system::MemoryProvider::init();
        const uint64_t page = system::MemoryProvider::pageSize();
        // Rounds up to whole pages: with 4096-byte pages, 5000 bytes become 2 pages and a
        // `byteSize` of 8192. Tests that expect exact sector counts therefore ask for multiples of
        // the page size.
        const uint64_t pages = (bytes + page - 1) / page;
        _object = std::make_unique<CacheObject>(pages, pages * page);
        _object->data = system::MemoryProvider::alloc(pages);
        _object->set(CacheObject::kInMemory);
    }
    // The RAM is freed here from the page count stored in the object, which still exists because
    // members are destroyed after this body.
    ~TestObject() { system::MemoryProvider::free(_object->data, _object->pageCount); }

    CacheObject& operator*() { return *_object; }
    CacheObject* operator->() { return _object.get(); }
    unsigned char* bytes() { return static_cast<unsigned char*>(_object->data); }

    void fill(unsigned seed) {
        for (uint64_t i = 0; i < _object->byteSize; ++i) {
            // `i * 31` repeats after 256 bytes and would make all pages alike. Adding `i / 4096`
            // shifts each page by one: with seed 1, page 0 starts with 7 and page 1 with 8, so
            // swapped pages are noticed.
            bytes()[i] = static_cast<unsigned char>((i * 31 + seed * 7 + i / 4096) & 0xFF);
        }
    }
    bool holds(unsigned seed) {
        for (uint64_t i = 0; i < _object->byteSize; ++i) {
            if (bytes()[i] != static_cast<unsigned char>((i * 31 + seed * 7 + i / 4096) & 0xFF)) {
                return false;
            }
        }
        return true;
    }

private:
    std::unique_ptr<CacheObject> _object;
};

class CacheFileTest : public ::testing::Test {
protected:
    // The folder is set before any write, as the file is created in it. `_folder` is declared
    // before `_file`, so the file is closed before its folder goes away.
    void SetUp() override { _file.setFolder(_folder.path().c_str()); }

    TempDir _folder;
    CacheFile _file;
};

// One case of the free-run bookkeeping: runs of the given sector counts are
// taken one after another from an empty file, the listed ones are freed in
// order, then one more run is asked for.
struct FreeRunCase {
    const char* name;
    std::vector<uint64_t> runs;
    // Indexes into `runs`, in the order of freeing. The order matters, since it decides which
    // neighbours are already free when a run is returned.
    std::vector<size_t> freed;
    uint64_t request;          // sectors; 0 asks for nothing
    uint64_t expectedStart;    // of the requested run
    uint64_t expectedUsedEnd;  // discAllocated afterwards, in sectors
    int64_t expectedLength;    // of the file, by fstat
};

void PrintTo(const FreeRunCase& c, std::ostream* stream) { *stream << c.name; }

// Takes the folder and file from the plain fixture and adds the parameter, so each case starts
// with an empty file of its own.
class FreeRuns : public CacheFileTest, public ::testing::WithParamInterface<FreeRunCase> {};

TEST_P(FreeRuns, AllocateFreeAndTrim) {
    const FreeRunCase& c = GetParam();
    uint64_t expectedStart = 0;
    std::vector<uint64_t> starts;
    for (uint64_t sectors : c.runs) {
        starts.push_back(_file.allocateSectors(sectors * CacheFile::kSectorSize));
        // With nothing freed yet, each run must start where the previous one ended: {8, 92, 4, 10}
        // gives 0, 8, 100 and 104, with the used end at 114.
        EXPECT_EQ(starts.back(), expectedStart) << "runs are appended in order";
        expectedStart += sectors;
    }
    for (size_t index : c.freed) {
        // A run is returned by start and length, and the length must be the one it was taken with.
        _file.deallocateSectors(starts[index], c.runs[index] * CacheFile::kSectorSize);
    }
    if (c.request != 0) {
        EXPECT_EQ(_file.allocateSectors(c.request * CacheFile::kSectorSize), c.expectedStart);
    }
    EXPECT_EQ(discAllocated(), c.expectedUsedEnd);
    // The length grows and shrinks in whole steps and is separate from the used end, so a file
    // with 8 used sectors is still 32 MiB long.
    EXPECT_EQ(swapFileLength(_folder.path()), c.expectedLength);
}

// In "FirstFitSplits" the 6 sectors come from the free run of 8 at 0, though the run of 4 at 100
// is free too. In "TruncationBelowReserved" the 8 sectors after the first 65,536 need a second
// step, and freeing them drops the used end to 65,536, which one step covers. In
// "NoTruncationInside" the last run still ends at 65,552, so both steps stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreeRuns,
    ::testing::Values(
        // The first run of 1 MiB reserves a whole growth step.
        FreeRunCase{"AppendReservesAStep", {2048}, {}, 0, 0, 2048, int64_t(kStep)},
        // Free runs of 8 at 0 and of 4 at 100: 4 takes the exact fit at 100.
        FreeRunCase{"ExactFitFirst", {8, 92, 4, 10}, {0, 2}, 4, 100, 114, int64_t(kStep)},
        // 6 takes the front of the lowest longer run.
        FreeRunCase{"FirstFitSplits", {8, 92, 4, 10}, {0, 2}, 6, 0, 114, int64_t(kStep)},
        // Runs 0 and 2 freed, then 1 between them: one run of 24 at 0.
        FreeRunCase{"MergeOnFree", {8, 8, 8, 8}, {0, 2, 1}, 24, 0, 32, int64_t(kStep)},
        // No free run is long enough: the request is appended.
        FreeRunCase{"AppendWhenNoRunFits", {8, 8, 8}, {0}, 16, 24, 40, int64_t(kStep)},
        // The free tail gives the used end back; the file keeps its step.
        FreeRunCase{"TailTrim", {8, 8, 8}, {1, 2}, 0, 0, 8, int64_t(kStep)},
        // A second step is given back once the used end falls below it.
        FreeRunCase{"TruncationBelowReserved", {65536, 8}, {1}, 0, 0, 65536, int64_t(kStep)},
        // A freed run inside the used area shrinks nothing.
        FreeRunCase{"NoTruncationInside", {65536, 8, 8}, {1}, 0, 0, 65552, int64_t(2 * kStep)}),
    [](const ::testing::TestParamInfo<FreeRunCase>& info) { return info.param.name; });

TEST_F(CacheFileTest, PatternedObjectsRoundTrip) {
    // `TestObject` can be neither copied nor moved because of its owning pointer and its
    // destructor, so the vector holds pointers to the objects.
    std::vector<std::unique_ptr<TestObject>> objects;
    for (uint64_t bytes : {uint64_t(4096), uint64_t(262144), uint64_t(1048576), uint64_t(12288)}) {
        objects.push_back(std::make_unique<TestObject>(bytes));
        _file.bind(**objects.back());
        // The size after the push is the seed, 1 to 4, which is why the reading loop checks object
        // `i` against `i + 1`.
        objects.back()->fill(static_cast<unsigned>(objects.size()));
        ASSERT_TRUE(_file.writeSync(**objects.back()));
        EXPECT_TRUE((*objects.back())->has(CacheObject::kCached));
    }
    for (auto& object : objects) {
        std::memset(object->bytes(), 0, (*object)->byteSize);
    }
    // Reads in reverse order of writing, so each read has to go to the object's own sector and
    // cannot just continue from the last position. The decrement in the condition gives the body 3
    // down to 0 without the unsigned index wrapping.
    for (size_t i = objects.size(); i-- > 0;) {
        ASSERT_TRUE(_file.readSync(**objects[i]));
        EXPECT_TRUE(objects[i]->holds(static_cast<unsigned>(i + 1))) << "object " << i;
        EXPECT_TRUE((*objects[i])->has(CacheObject::kCached)) << "a read keeps the copy";
    }
    // 8 + 512 + 2048 + 24 = 2592 sectors: the runs lie back to back with no padding between them.
    EXPECT_EQ(discAllocated(), (4096 + 262144 + 1048576 + 12288) / 512);
}

TEST_F(CacheFileTest, RewriteReusesItsSectors) {
    TestObject first(65536);
    TestObject second(65536);
    for (TestObject* object : {&first, &second}) {
        _file.bind(**object);
    }
    first.fill(1);
    second.fill(2);
    ASSERT_TRUE(_file.writeSync(*first));
    ASSERT_TRUE(_file.writeSync(*second));
    const uint64_t sector = first->sector;
    const uint64_t used = discAllocated();

    first.fill(3);
    ASSERT_TRUE(_file.writeSync(*first));
    // A bound object that already has a run is written over in place. A new run would change
    // `sector` or raise the used end.
    EXPECT_EQ(first->sector, sector);
    EXPECT_EQ(discAllocated(), used);
    std::memset(first.bytes(), 0, first->byteSize);
    ASSERT_TRUE(_file.readSync(*first));
    EXPECT_TRUE(first.holds(3));
    ASSERT_TRUE(_file.readSync(*second));
    EXPECT_TRUE(second.holds(2)) << "the rewrite stayed within its own sectors";
}

// A write that fails after its run was given keeps the run; the next write
// of the object uses it again.
TEST_F(CacheFileTest, AFailedWriteKeepsItsRunForTheNextWrite) {
    TestObject first(1048576);
    TestObject second(1048576);
    for (TestObject* object : {&first, &second}) {
        _file.bind(**object);
    }
    ASSERT_TRUE(_file.writeSync(*first));
    {
        // The first write already reserved a full growth step, so no reservation is needed here.
        // The second run starts at byte 1,048,576, exactly at the cap, so it is the write itself
        // that fails.
        kav::test::FileSizeCap cap(1048576);
        second.fill(8);
        EXPECT_FALSE(_file.writeSync(*second));
        EXPECT_EQ(_file.lastFailedStep(), CacheFile::Step::Write);
    }
    EXPECT_FALSE(second->has(CacheObject::kCached));
    // Sector 2048 follows the 1 MiB of the first object. The run is kept although the object is
    // not marked as cached, so `sector` alone does not prove that a valid copy exists.
    EXPECT_EQ(second->sector, 2048u);
    EXPECT_EQ(discAllocated(), 4096u);
    ASSERT_TRUE(_file.writeSync(*second));
    EXPECT_EQ(second->sector, 2048u);
    EXPECT_EQ(discAllocated(), 4096u);
    std::memset(second.bytes(), 0, second->byteSize);
    ASSERT_TRUE(_file.readSync(*second));
    EXPECT_TRUE(second.holds(8));
}

TEST_F(CacheFileTest, AFailedReservationAllocatesNothing) {
    TestObject object(4096);
    _file.bind(*object);
    {
        // The object's 4096 bytes would fit under this cap, but the first write reserves 32 MiB,
        // so the failure comes at the reserve step, before any sector is given out.
        kav::test::FileSizeCap cap(4096);
        EXPECT_FALSE(_file.writeSync(*object));
    }
    EXPECT_EQ(_file.lastFailedStep(), CacheFile::Step::Reserve);
    EXPECT_EQ(object->sector, CacheObject::kNoSector);
    EXPECT_EQ(discAllocated(), 0u);
    // The cap ended with the block above, and the failed attempt must not have left the file
    // unusable.
    EXPECT_TRUE(_file.writeSync(*object)) << "the next write tries again";
}

TEST_F(CacheFileTest, ClearFreesTheRunAndForgetsTheCopy) {
    TestObject object(8192);
    _file.bind(*object);
    ASSERT_TRUE(_file.writeSync(*object));
    EXPECT_TRUE(_file.clear(*object));
    EXPECT_FALSE(object->has(CacheObject::kCached));
    EXPECT_EQ(object->sector, CacheObject::kNoSector);
    EXPECT_EQ(discAllocated(), 0u) << "the only run was the tail";
    // Clearing drops the flag and the sector together, so a later read is refused and cannot
    // return data from a run that may belong to another object by then.
    EXPECT_FALSE(_file.readSync(*object)) << "no copy to read";
}

TEST_F(CacheFileTest, TheFileHasNoNameInItsFolder) {
    TestObject object(4096);
    _file.bind(*object);
    ASSERT_TRUE(_file.writeSync(*object));
    EXPECT_EQ(kav::test::entriesIn(_folder.path()), 0u);
    // The file is found although the folder lists no entries, so it is open but has no name, and
    // the system reclaims its space once it is closed.
    EXPECT_EQ(kav::test::unnamedFilesIn(_folder.path()).size(), 1u);
}

TEST_F(CacheFileTest, ClosingLeavesNothing) {
    {
        CacheFile file;
        file.setFolder(_folder.path().c_str());
        TestObject object(4096);
        file.bind(*object);
        ASSERT_TRUE(file.writeSync(*object));
        // 4096 / 512 = 8. The fixture's own file has written nothing and adds nothing to the
        // figure.
        EXPECT_EQ(discAllocated(), 8u);
    }
    EXPECT_TRUE(kav::test::unnamedFilesIn(_folder.path()).empty());
    EXPECT_EQ(kav::test::entriesIn(_folder.path()), 0u);
    EXPECT_EQ(discAllocated(), 0u) << "a closed file's sectors leave the figure";
}

TEST_F(CacheFileTest, AFolderWithATrailingSeparatorWorks) {
    CacheFile file;
    // The folder is joined with a second separator at its end, and a full round trip shows that
    // the file could still be opened and used there.
    const std::string folder = _folder.path() + "/";
    file.setFolder(folder.c_str());
    TestObject object(4096);
    object.fill(5);
    file.bind(*object);
    ASSERT_TRUE(file.writeSync(*object));
    std::memset(object.bytes(), 0, 4096);
    ASSERT_TRUE(file.readSync(*object));
    EXPECT_TRUE(object.holds(5));
}

// Older kernels' tmpfs refuses to bypass the page cache; the file then works
// through it. Either way the contents come back.
TEST(CacheFileOnTmpfs, ObjectsRoundTrip) {
    if (!system::isUsableFolder("/dev/shm")) {
        GTEST_SKIP() << "no /dev/shm";
    }
    // The process id keeps test processes running side by side apart. An existing folder makes
    // `mkdir` fail and stops the test.
    const std::string folder = "/dev/shm/kavswap-" + std::to_string(getpid());
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    {
        CacheFile file;
        file.setFolder(folder.c_str());
        TestObject object(262144);
        object.fill(9);
        file.bind(*object);
        ASSERT_TRUE(file.writeSync(*object));
        EXPECT_EQ(kav::test::unnamedFilesIn(folder).size(), 1u);
        std::memset(object.bytes(), 0, object->byteSize);
        ASSERT_TRUE(file.readSync(*object));
        EXPECT_TRUE(object.holds(9));
    }
    // `rmdir` removes only an empty folder, so its success shows that no named file is left. The
    // block above has closed the swap file by then.
    EXPECT_EQ(rmdir(folder.c_str()), 0) << "nothing was left in the folder";
}

TEST(SwapFileOpening, TheFallbackNameIsRemovedAtOnce) {
    TempDir folder;
    const int fd = system::openUnlinkedFile(folder.path().c_str());
    ASSERT_GE(fd, 0);
    EXPECT_EQ(kav::test::entriesIn(folder.path()), 0u);
    // The descriptor just returned must be the one unnamed file in the folder, so the name is
    // already gone while the file is open.
    EXPECT_EQ(kav::test::unnamedFilesIn(folder.path()), std::vector<int>{fd});
    // Removing the name does not harm the open file: it stays writable until its last descriptor
    // is closed.
    EXPECT_EQ(write(fd, "swap", 4), 4);
    close(fd);
}

TEST(SwapFileOpening, AMissingFolderFails) {
    TempDir folder;
    const std::string missing = folder.file("missing");
    // Opening must fail and must not create the folder, which the empty listing of the parent
    // confirms.
    EXPECT_EQ(system::openAnonymousFile(missing.c_str()), -1);
    EXPECT_EQ(kav::test::entriesIn(folder.path()), 0u);
}

}  // namespace
}  // namespace kav::memorymanager
