#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "filesystem/TempDir.h"
#include "memorymanager/ManagerFixture.h"
#include "memorymanager/SwapFiles.h"
#include "memorymanager/nmManager.h"
#include "support/AssertionCapture.h"
#include "support/Command.h"
#include "support/RecordingWriter.h"

namespace kav::memorymanager {
namespace {

using kav::test::ManagerTest;
using kav::test::quoted;
using kav::test::runCommand;

constexpr uint32_t kMiB = 1048576;
constexpr int64_t kStep = 32 * kMiB;

// 256 objects of 1 MiB pass through a 32 MiB limit: the RAM in use never
// exceeds the limit (plus what is locked), every object reads back exactly,
// and objects that are only read are never written again.
TEST_F(ManagerTest, ObjectsStreamThroughTheLimit) {
    constexpr int kObjects = 256;
    std::vector<void*> objects;
    int overLimit = 0;
    for (int i = 0; i < kObjects; ++i) {
        objects.push_back(make(kMiB));
        void* data = lock(objects.back(), NM_LOCK_WRITE);
        ASSERT_NE(data, nullptr);
        kav::test::fillPattern(data, kMiB, static_cast<uint64_t>(i));
        const nmStatistic figures = statistic();
        overLimit += figures.memoryAllocated > figures.memoryLimit + figures.memoryLocked ? 1 : 0;
        ASSERT_EQ(nmUnlock(objects.back()), NM_SUCCESS);
    }
    EXPECT_EQ(overLimit, 0);

    auto readAll = [&] {
        int wrong = 0;
        for (int i = 0; i < kObjects; ++i) {
            wrong += read(objects[i], kMiB, static_cast<uint64_t>(i)) ? 0 : 1;
            const nmStatistic figures = statistic();
            overLimit +=
                figures.memoryAllocated > figures.memoryLimit + figures.memoryLocked ? 1 : 0;
        }
        return wrong;
    };
    EXPECT_EQ(readAll(), 0);
    const nmStatistic afterFirst = statistic();
    EXPECT_EQ(readAll(), 0);
    const nmStatistic afterSecond = statistic();
    EXPECT_EQ(overLimit, 0);

    EXPECT_LE(afterFirst.writeOperations, static_cast<uint32_t>(kObjects))
        << "each object is written once at most";
    EXPECT_EQ(afterSecond.writeOperations, afterFirst.writeOperations)
        << "objects only read keep their swap copy";
    EXPECT_GT(afterSecond.readOperations, afterFirst.readOperations);
    EXPECT_LE(afterSecond.discAllocated, static_cast<uint64_t>(kObjects) * 2048);
    const int64_t length = kav::test::swapFileLength(_folder.path());
    EXPECT_GT(length, 0);
    EXPECT_EQ(length % kStep, 0) << "the file grows in whole steps";
    EXPECT_EQ(kav::test::entriesIn(_folder.path()), 0u) << "never visible in its folder";
}

TEST_F(ManagerTest, ResettingTheIoFiguresKeepsTheDiscFigure) {
    ASSERT_EQ(nmSetPhysicalMemoryLimit(1), NM_SUCCESS);
    for (uint64_t seed = 0; seed < 3; ++seed) {
        write(make(kMiB), kMiB, seed);
    }
    const nmStatistic before = statistic();
    ASSERT_GT(before.writeOperations, 0u);
    ASSERT_GT(before.writeKBytes, 0u);
    nmResetDiskIOStatistics();
    const nmStatistic after = statistic();
    EXPECT_EQ(after.readOperations, 0u);
    EXPECT_EQ(after.writeOperations, 0u);
    EXPECT_EQ(after.readKBytes, 0u);
    EXPECT_EQ(after.writeKBytes, 0u);
    EXPECT_EQ(after.discAllocated, before.discAllocated);
}

class PlantedFiles : public ManagerTest {
protected:
    // Runs a manager whose swap folder is `folder` until it has paged out.
    void swapIn(const std::string& folder) {
        nmRelease();
        ASSERT_EQ(nmSetSwapPath(folder.c_str()), NM_SUCCESS);
        ASSERT_EQ(nmSetPhysicalMemoryLimit(1), NM_SUCCESS);
        void* first = make(kMiB);
        void* second = make(kMiB);
        write(first, kMiB, 1);
        write(second, kMiB, 2);
        EXPECT_GE(statistic().writeOperations, 1u);
        EXPECT_EQ(kav::test::unnamedFilesIn(folder).size(), 1u) << folder;
        EXPECT_EQ(kav::test::entriesIn(folder), 1u) << "only the planted entry: " << folder;
        EXPECT_TRUE(read(first, kMiB, 1));
        release(first);
        release(second);
        nmRelease();
    }
};

// A file or link at the name a swap file once had is never opened, truncated
// or removed.
TEST_F(PlantedFiles, StayAsTheyWere) {
    kav::test::TempDir elsewhere;
    const std::string target = elsewhere.file("precious");
    const std::string copy = elsewhere.file("copy");
    kav::test::writeFile(target, "content that must survive");
    kav::test::writeFile(copy, "content that must survive");

    const std::string links = _folder.file("links");
    const std::string readOnly = _folder.file("readonly");
    ASSERT_EQ(mkdir(links.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(readOnly.c_str(), 0700), 0);
    const std::string link = links + "/0000000000000000.tmp";
    const std::string file = readOnly + "/0000000000000000.tmp";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    kav::test::writeFile(file, "read-only");
    ASSERT_EQ(chmod(file.c_str(), 0400), 0);
    const std::string statFormat = "stat -c '%a %s %i %Y %F' ";
    const std::string fileBefore = runCommand(statFormat + quoted(file)).output;
    const std::string linkBefore = runCommand(statFormat + quoted(link)).output;

    swapIn(links);
    swapIn(readOnly);

    EXPECT_EQ(runCommand("cmp -s " + quoted(target) + " " + quoted(copy)).exitCode, 0);
    EXPECT_EQ(runCommand("readlink " + quoted(link)).output, target + "\n");
    EXPECT_EQ(runCommand(statFormat + quoted(link)).output, linkBefore);
    EXPECT_EQ(runCommand(statFormat + quoted(file)).output, fileBefore);
    EXPECT_EQ(runCommand("cat " + quoted(file)).output, "read-only");
}

enum class Fault { Open, Reserve, Write };

void PrintTo(Fault fault, std::ostream* stream) {
    *stream << (fault == Fault::Open ? "Open" : fault == Fault::Reserve ? "Reserve" : "Write");
}

class SwapFailure : public ManagerTest, public ::testing::WithParamInterface<Fault> {};

// The swap file cannot be opened, grown or written: the object stays in RAM
// and readable, the limit is exceeded, and one ERROR line says so; once the
// fault is gone, paging works again.
TEST_P(SwapFailure, KeepsTheObjectResidentAndReportsOnce) {
    const Fault fault = GetParam();
    const std::string folder = _folder.file("swap");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(nmSetSwapPath(folder.c_str()), NM_SUCCESS);
    ASSERT_EQ(nmSetPhysicalMemoryLimit(1), NM_SUCCESS);
    if (fault == Fault::Write) {
        // A first object takes sectors 0 to 2047 and the file reserves its
        // first step; later objects lie beyond the first MiB.
        void* first = make(kMiB);
        write(first, kMiB, 100);
        void* second = make(kMiB);
        write(second, kMiB, 101);
        ASSERT_EQ(nmStatus(first), NM_OBJECT_CACHED);
        release(second);
    }
    const nmStatistic before = statistic();
    RecordingWriter log;
    kav::test::FileSizeCap cap(fault == Fault::Open ? RLIM_INFINITY : kMiB);
    if (fault == Fault::Open) {
        ASSERT_EQ(rmdir(folder.c_str()), 0);
    }

    void* object = make(kMiB);
    write(object, kMiB, 1);
    for (uint64_t seed = 2; seed < 5; ++seed) {
        write(make(kMiB), kMiB, seed);
    }
    EXPECT_EQ(nmStatus(object), NM_OBJECT_IN_MEMORY);
    EXPECT_TRUE(read(object, kMiB, 1));
    const nmStatistic during = statistic();
    EXPECT_GT(during.memoryAllocated, during.memoryLimit) << "beyond the limit, as reported";
    // Opening or growing the file failed: nothing was allocated. A failed
    // write keeps the run it was given (each object that tried has one).
    const uint64_t grown = during.discAllocated - before.discAllocated;
    if (fault == Fault::Write) {
        EXPECT_GT(grown, 0u);
        EXPECT_EQ(grown % 2048, 0u);
    } else {
        EXPECT_EQ(grown, 0u);
    }
    EXPECT_FALSE(nmSwapAvailable());
    int errors = 0;
    for (const LoggedMessage& message : log.messages()) {
        if (message.level == static_cast<int>(kav::debug::LogLevel::Error)) {
            ++errors;
            EXPECT_NE(message.message.find(folder), std::string::npos) << message.message;
        }
    }
    EXPECT_EQ(errors, 1);

    cap.lift();
    if (fault == Fault::Open) {
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    }
    write(make(kMiB), kMiB, 5);
    write(make(kMiB), kMiB, 6);
    EXPECT_TRUE(nmSwapAvailable());
    // The manager's own thread may be holding the object for a write of its
    // own at this moment, out of reach of the eviction above; the object
    // leaves RAM at the latest on that thread's next round (once a second).
    nmError status = nmStatus(object);
    for (int round = 0; round < 1000 && status != NM_OBJECT_CACHED; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        nmClearUnlocked(0);
        status = nmStatus(object);
    }
    EXPECT_EQ(status, NM_OBJECT_CACHED);
    EXPECT_TRUE(read(object, kMiB, 1));
}

INSTANTIATE_TEST_SUITE_P(Faults, SwapFailure,
                         ::testing::Values(Fault::Open, Fault::Reserve, Fault::Write),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

}  // namespace
}  // namespace kav::memorymanager
