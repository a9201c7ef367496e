/*
 * Checks the values a job starts with and copies, how a merger folds equal jobs into one node, and
 * how a job graph is printed. Jobs are made through TestJob, whose key decides which of them
 * compare as equal. Job numbers come from a counter shared by the whole process, so the numbering
 * test depends on which job was made first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestJob.h"
#include "support/RecordingWriter.h"
#include "thread/DependentJob.h"
#include "thread/Task.h"

using kav::text::FastString;
using kav::thread::DependentJob;
using kav::thread::DependentJobMerger;

namespace {

// Made during static initialisation, before any test builds a job.
const int s_firstJobId = TestJob().jobId();

// Copies by length, so the result does not depend on a terminating zero.
std::string str(const FastString<char>& s) { return std::string(s.data(), s.length()); }

// Counts its destructions, to show which job a merge destroyed.
struct CountedJob : TestJob {
    explicit CountedJob(int key, int* destroyed) : TestJob(key), destroyed(destroyed) {}
    ~CountedJob() override { ++*destroyed; }
    int* destroyed;
};

}  // namespace

TEST(DependentJob, FirstJobOfTheProcessIsNumberOneAndNumbersFollow) {
    // Holds only while no other static object in the test program makes a job earlier.
    EXPECT_EQ(s_firstJobId, 1);
    TestJob a;
    TestJob b;
    EXPECT_EQ(b.jobId(), a.jobId() + 1);
}

TEST(DependentJob, InitialValues) {
    TestJob job;
    EXPECT_TRUE(job.dependencies.empty());
    EXPECT_FALSE(job.userFlag1);
    EXPECT_TRUE(job.userFlag2);
    EXPECT_FALSE(job.isTrivial());
    EXPECT_EQ(job.preconditionResult(), 0);
    EXPECT_EQ(str(job.creatorName()), "<notset>");
    EXPECT_EQ(str(job.jobName()), "nd");
    EXPECT_EQ(job.status(), kav::thread::Task::Deferred);
    EXPECT_EQ(job.memoryConsumption(), 0u);
}

TEST(DependentJob, DupCopiesEverythingButDependenciesAndKeepsTheId) {
    auto dep = makeJob(1);
    TestJob job(2);
    job.dependencies.insert(dep);
    // Each value set from here on differs from its initial one, so a field that dup left out would
    // show up as its default.
    job.setTrivial(true);
    job.userFlag1 = true;
    job.userFlag2 = false;
    job.setPreconditionResult(3);
    job.setJobName("tile");
    job.setCreatorName("kav::imaging::TiffSource");
    job.setStatus(kav::thread::Task::Finished);
    const DependentJob::Ptr copy(job.dup());
    EXPECT_EQ(copy->jobId(), job.jobId());
    EXPECT_TRUE(copy->dependencies.empty());
    EXPECT_TRUE(copy->isTrivial());
    EXPECT_TRUE(copy->userFlag1);
    EXPECT_FALSE(copy->userFlag2);
    EXPECT_EQ(copy->preconditionResult(), 3);
    EXPECT_EQ(str(copy->jobName()), "tile");
    EXPECT_EQ(str(copy->creatorName()), "TiffSource");
    EXPECT_EQ(copy->status(), kav::thread::Task::Finished);
    // Equal although the copy has no dependencies: they take no part in the comparison.
    EXPECT_EQ(copy->compare(job), 0);
}

TEST(DependentJob, CreatorNameKeepsThePartAfterTheLastColon) {
    // A name without a colon is kept whole, and one that ends in a colon becomes empty.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"kav::imaging::TiffSource", "TiffSource"},
        {"PlainSource", "PlainSource"},
        {"Source:", ""},
        {"", ""},
        {"a:b", "b"},
    };
    for (const auto& [in, out] : cases) {
        TestJob job;
        job.setCreatorName(FastString<char>(in.c_str()));
        EXPECT_EQ(str(job.creatorName()), out) << in;
    }
    TestJob job;
    job.setJobName("cache");
    // Hands the job its own current name; the text must survive being replaced by itself.
    job.setJobName(job.jobName());
    EXPECT_EQ(str(job.jobName()), "cache");
}

TEST(DependentJobMerger, EqualJobsBecomeOneNode) {
    DependentJobMerger merger;
    // A probe on the stack will do, since find only compares it and does not take ownership.
    TestJob probe(5);
    EXPECT_FALSE(merger.find(probe));  // empty merger

    int destroyed = 0;
    // The merger takes over the raw pointer. If an equal job is already held, the new one is
    // destroyed and the held one returned, so the caller must go on with the result, not with the
    // pointer passed in.
    const DependentJob::Ptr first = merger.merge(new CountedJob(5, &destroyed));
    const DependentJob::Ptr other = merger.merge(new CountedJob(7, &destroyed));
    EXPECT_NE(first.get(), other.get());
    EXPECT_EQ(merger.size(), 2u);

    const DependentJob::Ptr again = merger.merge(new CountedJob(5, &destroyed));
    EXPECT_EQ(again.get(), first.get());
    EXPECT_EQ(destroyed, 1);  // the new, equal job
    EXPECT_EQ(merger.size(), 2u);

    EXPECT_EQ(merger.find(probe).get(), first.get());
    // Key 6 lies between the stored 5 and 7, and 9 lies above both. A search that returned the
    // nearest job without testing for equality would fail here.
    TestJob between(6);
    EXPECT_FALSE(merger.find(between));
    TestJob above(9);
    EXPECT_FALSE(merger.find(above));
}

TEST(PrintJobGraph, EmptySetLogsOnlyTheCount) {
    // Has to exist before the graph is printed, to receive its lines.
    RecordingWriter writer;
    kav::thread::printJobGraph(DependentJob::JobSet());
    EXPECT_EQ(writer.texts(), std::vector<std::string>{"0 unique jobs"});
}

TEST(PrintJobGraph, SharedDependencyIsPrintedUnderEachParentAndCountedOnce) {
    auto shared = makeJob(0);
    auto left = makeJob(1);
    auto right = makeJob(2);
    left->dependencies.insert(shared);
    right->dependencies.insert(shared);
    DependentJob::JobSet roots{left, right};
    RecordingWriter writer;
    kav::thread::printJobGraph(roots);
    // Roots come in address order.
    const std::string firstRoot = left.get() < right.get() ? "job 1" : "job 2";
    const std::string secondRoot = left.get() < right.get() ? "job 2" : "job 1";
    // Each level of depth indents by two spaces. Job 0 is met twice and marked DUP the second
    // time, so four job lines stand for 3 unique jobs.
    const std::vector<std::string> expected = {firstRoot, "  job 0", secondRoot, "  DUP job 0",
                                               "3 unique jobs"};
    EXPECT_EQ(writer.texts(), expected);
    for (const auto& m : writer.messages())
        EXPECT_EQ(m.level, static_cast<int>(kav::debug::LogLevel::Info));
}
