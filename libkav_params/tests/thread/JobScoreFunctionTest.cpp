/*
 * Checks how three score functions turn a set of start jobs and what they depend on into a queue
 * that yields the highest score first. Small fixed graphs are compared with exact scores, while
 * seeded random graphs are checked for order and completeness against a separate walk. Graphs are
 * built by filling the jobs' dependency sets, and the results are read by draining a copy of the
 * queue, so the same queue can also go to the topological check.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "TestJob.h"
#include "thread/JobScoreFunction.h"
#include "thread/Task.h"

using kav::thread::DependantCountScoreFunction;
using kav::thread::DependentJob;
using kav::thread::DFSOrderScoreFunction;
using kav::thread::JobScoreFunction;
using kav::thread::LevelCountScoreFunction;
using kav::thread::Task;
using kav::util::SharedPtr;

namespace {

using Scores = std::map<int, std::int32_t>;  // job key -> score

// Drains the queue: the keys in queue order and each key's score.
std::pair<std::vector<int>, Scores> drain(JobScoreFunction::ScoreQueue queue) {
    // The queue was passed by value, so popping it leaves the caller's queue intact for further
    // checks.
    std::vector<int> order;
    Scores scores;
    for (; !queue.empty(); queue.pop()) {
        // The cast holds because the jobs scored in these tests are all made by makeJob.
        const int key = static_cast<TestJob&>(*queue.top().second).key;
        order.push_back(key);
        // Tested before the assignment, which would otherwise hide a second score by overwriting
        // the first.
        EXPECT_EQ(scores.count(key), 0u) << "job " << key << " scored twice";
        scores[key] = queue.top().first;
    }
    return {order, scores};
}

// A depends on B depends on C (keys 0, 1, 2).
std::vector<SharedPtr<TestJob>> chain() {
    std::vector<SharedPtr<TestJob>> jobs = {makeJob(0), makeJob(1), makeJob(2)};
    jobs[0]->dependencies.insert(jobs[1]);
    jobs[1]->dependencies.insert(jobs[2]);
    return jobs;
}

// A depends on B and C, both depend on D (keys 0..3).
std::vector<SharedPtr<TestJob>> diamond() {
    std::vector<SharedPtr<TestJob>> jobs = {makeJob(0), makeJob(1), makeJob(2), makeJob(3)};
    jobs[0]->dependencies = {jobs[1], jobs[2]};
    jobs[1]->dependencies.insert(jobs[3]);
    jobs[2]->dependencies.insert(jobs[3]);
    return jobs;
}

}  // namespace

// Depth-first scoring numbers a job after its dependencies: C gets INT_MAX - 1, B INT_MAX - 2 and
// A INT_MAX - 3. The dependant count results equal INT_MAX minus the number of unfinished
// dependencies, so A and B get INT_MAX - 1 and C gets INT_MAX.
TEST(JobScoreFunction, ChainScoresPerFunction) {
    struct Case {
        std::string name;
        SharedPtr<JobScoreFunction> function;
        Scores expected;
    };
    const std::vector<Case> cases = {
        {"DFS",
         SharedPtr<JobScoreFunction>(new DFSOrderScoreFunction),
         {{0, INT_MAX - 3}, {1, INT_MAX - 2}, {2, INT_MAX - 1}}},
        {"LevelCount",
         SharedPtr<JobScoreFunction>(new LevelCountScoreFunction),
         {{0, 0}, {1, INT_MAX - 1}, {2, 0}}},
        {"DependantCount",
         SharedPtr<JobScoreFunction>(new DependantCountScoreFunction),
         {{0, INT_MAX - 1}, {1, INT_MAX - 1}, {2, INT_MAX}}},
    };
    for (const Case& c : cases) {
        auto jobs = chain();
        JobScoreFunction::ScoreQueue queue;
        // Only the head of the chain is handed in; the other two jobs have to be found through the
        // dependencies.
        c.function->scoreJobs({jobs[0]}, queue);
        EXPECT_EQ(drain(queue).second, c.expected) << c.name;
    }
    auto jobs = chain();
    JobScoreFunction::ScoreQueue queue;
    // The order is checked for the depth-first function only. With level counts B scores INT_MAX -
    // 1 and C scores 0, so B would come before the job it needs.
    DFSOrderScoreFunction().scoreJobs({jobs[0]}, queue);
    EXPECT_TRUE(kav::thread::checkForTopologicalOrder(queue));
    EXPECT_EQ(drain(queue).first, (std::vector<int>{2, 1, 0}));
}

TEST(JobScoreFunction, DiamondScoresTheSharedJobOnceAndFirst) {
    auto jobs = diamond();
    JobScoreFunction::ScoreQueue queue;
    DFSOrderScoreFunction().scoreJobs({jobs[0]}, queue);
    const auto [order, scores] = drain(queue);
    ASSERT_EQ(order.size(), 4u);
    // D must come first and A last. B and C may come in either order, so their places are not
    // checked.
    EXPECT_EQ(order.front(), 3);
    EXPECT_EQ(order.back(), 0);
    EXPECT_EQ(scores.at(3), INT_MAX - 1);
    EXPECT_TRUE(kav::thread::checkForTopologicalOrder(queue));

    // Breadth-first functions also score D once; D has no unfinished dependency.
    JobScoreFunction::ScoreQueue counted;
    DependantCountScoreFunction().scoreJobs({jobs[0]}, counted);
    // A has two unfinished dependencies and scores INT_MAX - 2, B and C have one each, and D has
    // none and gets the full INT_MAX.
    EXPECT_EQ(drain(counted).second,
              (Scores{{0, INT_MAX - 2}, {1, INT_MAX - 1}, {2, INT_MAX - 1}, {3, INT_MAX}}));
    JobScoreFunction::ScoreQueue levels;
    LevelCountScoreFunction().scoreJobs({jobs[0]}, levels);
    EXPECT_EQ(drain(levels).second, (Scores{{0, 0}, {1, INT_MAX - 1}, {2, INT_MAX - 1}, {3, 0}}));
}

// A dependency that has started or finished ends the walk at that point, whichever function is
// used.
TEST(JobScoreFunction, StartedOrFinishedDependenciesAreNeitherScoredNorWalked) {
    const std::vector<SharedPtr<JobScoreFunction>> functions = {
        SharedPtr<JobScoreFunction>(new DFSOrderScoreFunction),
        SharedPtr<JobScoreFunction>(new LevelCountScoreFunction),
        SharedPtr<JobScoreFunction>(new DependantCountScoreFunction)};
    for (int status : {int(Task::Running), int(Task::Finished)}) {
        for (const auto& function : functions) {
            auto jobs = chain();
            jobs[1]->setStatus(status);  // C lies below B and is not reached
            JobScoreFunction::ScoreQueue queue;
            function->scoreJobs({jobs[0]}, queue);
            // C itself has not started, but the only way to it leads through B, so A alone is
            // scored.
            EXPECT_EQ(drain(queue).first, std::vector<int>{0}) << "status " << status;
        }
    }
}

TEST(JobScoreFunction, NothingToScore) {
    auto jobs = chain();
    for (auto& job : jobs) job->setStatus(Task::Finished);
    const std::vector<SharedPtr<JobScoreFunction>> functions = {
        SharedPtr<JobScoreFunction>(new DFSOrderScoreFunction),
        SharedPtr<JobScoreFunction>(new LevelCountScoreFunction),
        SharedPtr<JobScoreFunction>(new DependantCountScoreFunction)};
    for (const auto& function : functions) {
        JobScoreFunction::ScoreQueue queue;
        function->scoreJobs({}, queue);
        // Finished jobs are skipped even when they are start jobs themselves. Both calls share one
        // queue, so a single check covers them.
        function->scoreJobs({jobs.begin(), jobs.end()}, queue);
        EXPECT_TRUE(queue.empty());
    }
}

// The scores are pushed by hand here, so the check is tested apart from the score functions.
TEST(CheckForTopologicalOrder, EmptyAndWrongOrders) {
    EXPECT_TRUE(kav::thread::checkForTopologicalOrder(JobScoreFunction::ScoreQueue()));
    auto jobs = chain();
    JobScoreFunction::ScoreQueue queue;
    // The queue yields the highest score first, so 10, 5, 1 gives A, B, C, the reverse of the
    // order the chain needs.
    queue.push({10, jobs[0]});  // A first, but it depends on B
    queue.push({5, jobs[1]});
    queue.push({1, jobs[2]});
    EXPECT_FALSE(kav::thread::checkForTopologicalOrder(queue));
    JobScoreFunction::ScoreQueue missing;  // B's dependency C is not in the queue
    // An unfinished dependency that is absent from the queue counts as unmet, even though nothing
    // in the queue is out of order.
    missing.push({2, jobs[1]});
    EXPECT_FALSE(kav::thread::checkForTopologicalOrder(missing));
}

TEST(JobScoreFunction, DepthFirstScoresAreATopologicalOrderOnRandomGraphs) {
    // Fixed seeds make a failure repeatable, and the seed is part of the failure messages on order
    // and size.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        const int n = std::uniform_int_distribution<int>(1, 400)(random);
        std::vector<SharedPtr<TestJob>> jobs;
        for (int i = 0; i < n; ++i) {
            jobs.push_back(makeJob(i));
            const int deps =
                i == 0 ? 0 : std::uniform_int_distribution<int>(0, std::min(i, 4))(random);
            for (int d = 0; d < deps; ++d) {
                // Targets are always earlier jobs, so no cycle can arise. A target drawn twice is
                // merged by the set, which leaves the job with fewer dependencies than `deps`.
                jobs[i]->dependencies.insert(
                    jobs[std::uniform_int_distribution<int>(0, i - 1)(random)]);
            }
        }
        // Start from a random subset; everything reachable is scored exactly once.
        DependentJob::JobSet start;
        for (const auto& job : jobs) {
            if (random() % 3 == 0) start.insert(job);
        }
        // Guarantees at least one start job, without which the score set below could be empty and
        // have no first or last element to read.
        start.insert(jobs.back());
        JobScoreFunction::ScoreQueue queue;
        DFSOrderScoreFunction().scoreJobs(start, queue);
        EXPECT_TRUE(kav::thread::checkForTopologicalOrder(queue)) << "seed " << seed;
        // Reachable set, computed independently.
        std::set<TestJob*> reachable;
        std::vector<DependentJob*> stack;
        for (const auto& job : start) stack.push_back(job.get());
        while (!stack.empty()) {
            DependentJob* job = stack.back();
            stack.pop_back();
            // A job that several others depend on is put on the stack more than once, but only its
            // first visit is followed.
            if (!reachable.insert(static_cast<TestJob*>(job)).second) continue;
            for (const auto& dep : job->dependencies) stack.push_back(dep.get());
        }
        const auto [order, scores] = drain(queue);
        EXPECT_EQ(order.size(), reachable.size()) << "seed " << seed;
        // Scores are distinct and count down from INT_MAX - 1.
        std::set<std::int32_t> distinct;
        for (const auto& [key, score] : scores) distinct.insert(score);
        EXPECT_EQ(distinct.size(), scores.size());
        EXPECT_EQ(*distinct.rbegin(), INT_MAX - 1);
        // With 5 scored jobs the values must span INT_MAX - 1 down to INT_MAX - 5. As they are
        // also distinct, there can be no gaps between them.
        EXPECT_EQ(*distinct.begin(), INT_MAX - static_cast<std::int32_t>(scores.size()));
    }
}

// A scoring walk that called itself for each dependency would need 200000 nested calls here, so
// this passes only if the depth is not carried on the call stack.
TEST(JobScoreFunction, LongChainDoesNotExhaustTheStack) {
    std::vector<SharedPtr<TestJob>> jobs;
    for (int i = 0; i < 200000; ++i) {
        jobs.push_back(makeJob(i));
        // Each job depends on the one before it, so starting from the last job reaches the whole
        // chain.
        if (i > 0) jobs[i]->dependencies.insert(jobs[i - 1]);
    }
    JobScoreFunction::ScoreQueue queue;
    DFSOrderScoreFunction().scoreJobs({jobs.back()}, queue);
    EXPECT_EQ(queue.size(), jobs.size());
    // Job 0 lies deepest and has no dependencies, so it must be the first out of the queue.
    EXPECT_EQ(static_cast<TestJob&>(*queue.top().second).key, 0);
    // Release the chain from its head, iteratively, so the test itself does not recurse.
    for (auto it = jobs.rbegin(); it != jobs.rend(); ++it) (*it)->dependencies.clear();
}
