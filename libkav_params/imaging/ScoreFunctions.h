#pragma once

// Score functions that order a tile request's job graph. Each walks the graph
// with DFSOrderScoreFunction::dfs (every job scores after its dependencies) and
// only chooses the order in which the walk takes up the notify jobs (notify
// and cache jobs, ImageSourceJobs.h):
//   - LineOrderScoreFunction: by tile row, first row first;
//   - DFSCenteredScoreFunction: nearest to a centre point first;
//   - GeneralCenteredDFSScoreFunction: the notify jobs of one target source
//     nearest to a centre point first, the jobs above them last.
// Jobs already started, and what is reachable only through them, are skipped.
// The functions keep no state between calls.

#include <cstdint>
#include <vector>

#include "KavExport.h"
#include "container/GenVec.h"
#include "thread/JobScoreFunction.h"
#include "util/SharedPtr.h"

namespace kav::imaging {

class ImageSource;

class KAV_EXPORT LineOrderScoreFunction : public kav::thread::DFSOrderScoreFunction {
public:
    void scoreJobs(const kav::thread::DependentJob::JobSet& jobs, ScoreQueue& queue) const override;
};

// The centre is in the coordinates of the tile rectangles.
class KAV_EXPORT DFSCenteredScoreFunction : public kav::thread::DFSOrderScoreFunction {
public:
    explicit DFSCenteredScoreFunction(kav::math::GenVec<int, 2> center);
    void scoreJobs(const kav::thread::DependentJob::JobSet& jobs, ScoreQueue& queue) const override;

private:
    kav::math::GenVec<int, 2> _center;
};

class KAV_EXPORT GeneralCenteredDFSScoreFunction : public kav::thread::DFSOrderScoreFunction {
public:
    GeneralCenteredDFSScoreFunction(kav::util::SharedPtr<ImageSource> target,
                                    kav::math::GenVec<int, 2> center);
    // The target's notify jobs and all they depend on score highest, nearest
    // target first; the k jobs met on the way down to them score 1 to k in the
    // order met.
    void scoreJobs(const kav::thread::DependentJob::JobSet& jobs, ScoreQueue& queue) const override;

    // The descent from `job` to the target's notify jobs, which are collected
    // in `targets` instead of being scored.
    void dfs_to_target(const kav::thread::DependentJob::Ptr& job, ScoreQueue& queue,
                       std::vector<kav::thread::DependentJob::Ptr>& targets,
                       kav::thread::DependentJob::JobSet& visited, std::int32_t& counter) const;

private:
    bool isTargetNotifyJob(const kav::thread::DependentJob& job) const;
    // An untouched, unvisited job: collected when it is a target notify job,
    // else descended into.
    void descend(const kav::thread::DependentJob::Ptr& job, ScoreQueue& queue,
                 std::vector<kav::thread::DependentJob::Ptr>& targets,
                 kav::thread::DependentJob::JobSet& visited, std::int32_t& counter) const;

    kav::util::SharedPtr<ImageSource> _target;
    kav::math::GenVec<int, 2> _center;
};

}  // namespace kav::imaging
