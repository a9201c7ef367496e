/*
 * Scores job graphs by walking from the given jobs down through their dependencies and pushing one
 * (score, job) pair for each untouched job reached. A visited set, local to each scoring call,
 * keeps a job reachable by several paths from being queued twice. Jobs that are not untouched are
 * neither scored nor walked through. The strategies differ in walk order and in how the score is
 * derived, and the topological check replays a finished queue.
 */
#include "thread/JobScoreFunction.h"

#include <deque>
#include <limits>
#include <vector>

#include "thread/Task.h"

namespace kav::thread {

namespace {

constexpr std::int32_t kMaxScore = std::numeric_limits<std::int32_t>::max();

bool untouched(const DependentJob::Ptr& job) { return job->status() == Task::Deferred; }

std::int32_t unfinishedDependencies(const DependentJob& job) {
    std::int32_t n = 0;
    for (const DependentJob::Ptr& dep : job.dependencies) {
        if (dep->status() != Task::Finished) ++n;
    }
    return n;
}

}  // namespace

JobScoreFunction::~JobScoreFunction() = default;

void DFSOrderScoreFunction::scoreJobs(const DependentJob::JobSet& jobs, ScoreQueue& queue) const {
    DependentJob::JobSet visited;
    std::int32_t counter = 0;
    for (const DependentJob::Ptr& job : jobs) {
        if (untouched(job) && visited.count(job) == 0) dfs(job, queue, visited, counter);
    }
}

void DFSOrderScoreFunction::dfs(const DependentJob::Ptr& start, ScoreQueue& queue,
                                DependentJob::JobSet& visited, std::int32_t& counter) const {
    // An explicit stack instead of recursion, so a long chain cannot exhaust the
    // thread's stack; the visiting order is that of the recursive walk.
    struct Frame {
        DependentJob::Ptr job;
        // Points into the job's own dependency set, so that set must not change during the walk.
        DependentJob::JobSet::const_iterator next;
    };
    std::vector<Frame> stack;
    visited.insert(start);
    stack.push_back({start, start->dependencies.begin()});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next != top.job->dependencies.end()) {
            // Advance before the push: push_back may reallocate the stack and leave top dangling.
            // dep stays valid because it refers into the dependency set.
            const DependentJob::Ptr& dep = *top.next++;
            if (untouched(dep) && visited.insert(dep).second)
                stack.push_back({dep, dep->dependencies.begin()});
            continue;
        }
        // Reached once all dependencies are handled. If A depends on B, B gets 2147483646 and A
        // 2147483645.
        queue.push({kMaxScore - 1 - counter, top.job});
        ++counter;
        stack.pop_back();
    }
}

void DependantCountScoreFunction::scoreJobs(const DependentJob::JobSet& jobs,
                                            ScoreQueue& queue) const {
    DependentJob::JobSet visited;
    std::deque<std::pair<std::int32_t, DependentJob::Ptr>> pending;
    for (const DependentJob::Ptr& job : jobs) {
        if (!untouched(job)) continue;
        // Marked up front, so a given job that is also a dependency of another is not queued
        // again.
        visited.insert(job);
        pending.emplace_back(kMaxScore - unfinishedDependencies(*job), job);
    }
    while (!pending.empty()) {
        const auto pair = pending.front();
        pending.pop_front();
        queue.push(pair);
        for (const DependentJob::Ptr& dep : pair.second->dependencies) {
            if (!untouched(dep) || !visited.insert(dep).second) continue;
            // Running dependencies count as unfinished too: with two of them the score is
            // 2147483645.
            pending.emplace_back(kMaxScore - unfinishedDependencies(*dep), dep);
        }
    }
}

void LevelCountScoreFunction::scoreJobs(const DependentJob::JobSet& jobs, ScoreQueue& queue) const {
    DependentJob::JobSet visited;
    std::deque<std::pair<std::int32_t, DependentJob::Ptr>> pending;
    for (const DependentJob::Ptr& job : jobs) {
        if (!untouched(job)) continue;
        visited.insert(job);
        pending.emplace_back(0, job);
    }
    while (!pending.empty()) {
        const auto pair = pending.front();
        pending.pop_front();
        queue.push(pair);
        for (const DependentJob::Ptr& dep : pair.second->dependencies) {
            if (!untouched(dep) || !visited.insert(dep).second) continue;
            // Derived from the parent's score: 0 gives 2147483646, which gives 0 again. The first
            // visit fixes a job's level.
            pending.emplace_back(kMaxScore - 1 - pair.first, dep);
        }
    }
}

bool checkForTopologicalOrder(const JobScoreFunction::ScoreQueue& queue) {
    // A priority queue can only be read by popping, so a copy is consumed.
    JobScoreFunction::ScoreQueue copy = queue;
    DependentJob::JobSet seen;
    while (!copy.empty()) {
        const DependentJob::Ptr job = copy.top().second;
        copy.pop();
        for (const DependentJob::Ptr& dep : job->dependencies) {
            // Status is not consulted: even a Finished dependency fails the check when it is not
            // in the queue.
            if (seen.count(dep) == 0) return false;
        }
        seen.insert(job);
    }
    return true;
}

}  // namespace kav::thread
