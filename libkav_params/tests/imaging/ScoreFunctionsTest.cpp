/*
 * Checks the order in which score functions hand out tile jobs, using small graphs that are built
 * by hand and never run. notifyJob and computationJob make the nodes, the dependency lists join
 * them, and score turns a function's queue into a list with the job to start first in front. The
 * expected lists put a dependency ahead of the job that needs it and name a job once, however many
 * paths lead to it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "SourceSupport.h"
#include "imaging/ImageSourceJobs.h"
#include "imaging/ScoreFunctions.h"
#include "thread/Task.h"

namespace kav::imaging::test {
namespace {

using kav::thread::DependentJob;
using kav::thread::JobScoreFunction;
using Queue = JobScoreFunction::ScoreQueue;

// The fields are set through the concrete type first; the returned base pointer then takes over
// the raw job.
DependentJob::Ptr notifyJob(const SharedPtr<TestSource>& source, Vec index,
                            std::vector<DependentJob::Ptr> dependencies = {}) {
    auto* job = new TileNotifyJob;
    job->targetImage = source;
    job->tileIndex = index;
    job->dependencies.insert(dependencies.begin(), dependencies.end());
    return DependentJob::Ptr(job);
}

// Column and row stay unset, so these tests pass such a job only as a dependency and let the
// notify job above it decide its place.
DependentJob::Ptr computationJob(const SharedPtr<TestSource>& source) {
    auto* job = new TileComputationJob;
    job->targetImage = source;
    return DependentJob::Ptr(job);
}

// Entry i of both lists belongs to the same job.
struct Scored {
    std::vector<DependentJob::Ptr> order;  // highest score first
    std::vector<int> scores;
};

// Empties the queue from the top without dropping repeats, so a job that was pushed twice would
// also show up twice in the order.
Scored score(const JobScoreFunction& function, const DependentJob::JobSet& jobs) {
    Queue queue;
    function.scoreJobs(jobs, queue);
    Scored scored;
    while (!queue.empty()) {
        scored.scores.push_back(queue.top().first);
        scored.order.push_back(queue.top().second);
        queue.pop();
    }
    return scored;
}

using ScoreFunctionsTest = SourceTest;

// The set holds only the two rows and the terminator; c1 and c3 are found through their
// dependants. Row 1 is walked before row 3, each computation just ahead of its notify job, and
// every job scored takes the next lower value.
TEST_F(ScoreFunctionsTest, LineOrderTakesRowsFromTheTopAndOtherJobsLast) {
    const auto source = TestSource::make(Vec(64, 64), Vec(16, 16));
    const auto c1 = computationJob(source);
    const auto c3 = computationJob(source);
    const auto row3 = notifyJob(source, Vec(0, 3), {c3});
    const auto row1 = notifyJob(source, Vec(2, 1), {c1});
    const DependentJob::Ptr terminator(new TerminatorJob);
    const Scored scored = score(LineOrderScoreFunction(), {row3, terminator, row1});
    EXPECT_EQ(scored.order, (std::vector<DependentJob::Ptr>{c1, row1, c3, row3, terminator}));
    EXPECT_EQ(scored.scores,
              (std::vector<int>{INT_MAX - 1, INT_MAX - 2, INT_MAX - 3, INT_MAX - 4, INT_MAX - 5}));
}

// The walk from row 0 scores `below` as a dependency before `top`. When row 3 has its turn as a
// root, it must be skipped, or the list would hold three entries.
TEST_F(ScoreFunctionsTest, ARootReachedByAnEarlierWalkIsScoredOnce) {
    const auto source = TestSource::make(Vec(64, 64), Vec(16, 16));
    const auto below = notifyJob(source, Vec(0, 3));
    const auto top = notifyJob(source, Vec(0, 0), {below});
    const Scored scored = score(LineOrderScoreFunction(), {below, top});
    EXPECT_EQ(scored.order, (std::vector<DependentJob::Ptr>{below, top}));

    // Started jobs, and what only they reach, are left out.
    const auto hidden = computationJob(source);
    const auto started = notifyJob(source, Vec(1, 0), {hidden});
    started->setStatus(kav::thread::Task::Running);
    const Scored withStarted = score(LineOrderScoreFunction(), {started, below});
    EXPECT_EQ(withStarted.order, (std::vector<DependentJob::Ptr>{below}));
    EXPECT_TRUE(score(LineOrderScoreFunction(), {}).order.empty());
}

TEST_F(ScoreFunctionsTest, CentredOrderTakesTheNearestTileFirst) {
    // Tiles 2 pixels wide: the middle of column c lies at x = 2c + 1, y = 5.
    const auto source = TestSource::make(Vec(100000, 10), Vec(2, 10));
    const auto near = notifyJob(source, Vec(0, 0));          // middle (1, 5)
    // The two far columns lie on either side of the largest 32-bit signed square: a distance
    // squared in int would overflow for column 23170 alone and could misplace it.
    const auto far = notifyJob(source, Vec(23169, 0));       // x 46339: 46339² < 2^31
    const auto farthest = notifyJob(source, Vec(23170, 0));  // x 46341: 46341² > 2^31 - 1
    const DependentJob::Ptr terminator(new TerminatorJob);   // counts as lying at (0, 0)
    const Scored scored =
        score(DFSCenteredScoreFunction(Vec(0, 5)), {farthest, far, terminator, near});
    // With the centre at (0, 5), `near` is 1 pixel away and the terminator 5, which puts the
    // terminator second.
    EXPECT_EQ(scored.order, (std::vector<DependentJob::Ptr>{near, terminator, far, farthest}));

    // Around a centre in the middle of the row, the order turns.
    const Scored fromTheRight =
        score(DFSCenteredScoreFunction(Vec(46341, 5)), {farthest, far, near});
    // Distances are now 0 for `farthest`, 2 for `far` and 46340 for `near`.
    EXPECT_EQ(fromTheRight.order, (std::vector<DependentJob::Ptr>{farthest, far, near}));
}

TEST_F(ScoreFunctionsTest, GeneralCentredOrderScoresTheTargetsFirstAndOnce) {
    const auto target = TestSource::make(Vec(64, 16), Vec(16, 16));
    const auto other = TestSource::make(Vec(64, 16), Vec(16, 16));
    const auto nearComputation = computationJob(target);
    const auto farComputation = computationJob(target);
    const auto nearTarget = notifyJob(target, Vec(0, 0), {nearComputation});
    const auto farTarget = notifyJob(target, Vec(3, 0), {farComputation});
    // Two jobs of another source read from the targets; the near one is reached twice.
    const auto both = notifyJob(other, Vec(0, 0), {nearTarget, farTarget});
    const auto nearOnly = notifyJob(other, Vec(1, 0), {nearTarget});
    const Scored scored =
        score(GeneralCenteredDFSScoreFunction(target, Vec(0, 0)), {both, nearOnly});
    ASSERT_EQ(scored.order.size(), 6u) << "every job once";
    // The middles of the target tiles are (8, 8) and (56, 8), so column 0 goes first. The two jobs
    // above have already used counts 1 and 2, which is why the walk starts at INT_MAX - 3.
    EXPECT_EQ(
        (std::vector<DependentJob::Ptr>(scored.order.begin(), scored.order.begin() + 4)),
        (std::vector<DependentJob::Ptr>{nearComputation, nearTarget, farComputation, farTarget}));
    EXPECT_EQ((std::vector<int>(scored.scores.begin(), scored.scores.begin() + 4)),
              (std::vector<int>{INT_MAX - 3, INT_MAX - 4, INT_MAX - 5, INT_MAX - 6}))
        << "the walk's counter goes on from the descent";
    // The jobs above the targets score 1 and 2 in the order the descent met them
    // (the job set's address order), so the one met last starts first.
    const DependentJob::Ptr firstMet = std::min(both, nearOnly);
    // Addresses differ from run to run, so the expectation has to be worked out from the pointers
    // and can't name either job.
    const DependentJob::Ptr lastMet = std::max(both, nearOnly);
    EXPECT_EQ(scored.order[4], lastMet);
    EXPECT_EQ(scored.scores[4], 2);
    EXPECT_EQ(scored.order[5], firstMet);
    EXPECT_EQ(scored.scores[5], 1);
}

}  // namespace
}  // namespace kav::imaging::test
