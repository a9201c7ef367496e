#pragma once

// Job score functions turn a set of dependent jobs into a priority queue of
// (score, job) pairs; the executor always takes the highest pair next. Only jobs
// whose status is Deferred (untouched) are scored; a dependency counts as
// finished exactly when its status is Finished. Every walk visits job sets in
// address order, so a given graph always scores the same way.

#include <cstdint>
#include <queue>
#include <utility>

#include "KavExport.h"
#include "thread/DependentJob.h"

namespace kav::thread {

class KAV_EXPORT JobScoreFunction {
public:
    // Highest score first; between equal scores the higher job address first.
    using ScoreQueue = std::priority_queue<std::pair<std::int32_t, DependentJob::Ptr>>;

    virtual ~JobScoreFunction();
    // Adds one pair per scored job; does not empty the queue first.
    virtual void scoreJobs(const DependentJob::JobSet& jobs, ScoreQueue& queue) const = 0;
};

// Post-order depth-first scores: 2147483646 for the first job the walk
// completes, one less for each next. Every job scores above the jobs that depend
// on it, so the queue comes out in dependency order.
class KAV_EXPORT DFSOrderScoreFunction : public JobScoreFunction {
public:
    void scoreJobs(const DependentJob::JobSet& jobs, ScoreQueue& queue) const override;
    // The walk behind scoreJobs, for derived functions that pick their own start
    // order: they share one visited set (starting empty) and one counter (starting at 0).
    void dfs(const DependentJob::Ptr& start, ScoreQueue& queue, DependentJob::JobSet& visited,
             std::int32_t& counter) const;
};

// Breadth-first: 2147483647 minus the number of unfinished dependencies.
class KAV_EXPORT DependantCountScoreFunction : public JobScoreFunction {
public:
    void scoreJobs(const DependentJob::JobSet& jobs, ScoreQueue& queue) const override;
};

// Breadth-first: the given jobs score 0, the next level 2147483646, the next 0
// again, alternating with the level.
class KAV_EXPORT LevelCountScoreFunction : public JobScoreFunction {
public:
    void scoreJobs(const DependentJob::JobSet& jobs, ScoreQueue& queue) const override;
};

// True when every job of the queue, in queue order, comes after all its
// dependencies (a dependency missing from the queue makes it false).
KAV_EXPORT bool checkForTopologicalOrder(const JobScoreFunction::ScoreQueue& queue);

}  // namespace kav::thread
