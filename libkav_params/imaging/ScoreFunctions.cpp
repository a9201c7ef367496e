/*
 * Scores the jobs of a tile request by depth-first walks whose starting order depends on tile row
 * or distance from a centre. Two of the functions gather the untouched jobs, sort them by key and
 * walk each one not yet reached. The third first descends from the given jobs, scoring what it
 * passes and collecting the target's notify jobs, then walks those by distance. Within one call
 * the walks share a visited set and a counter, so a job is scored once and scores keep rising.
 */
#include "imaging/ScoreFunctions.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "imaging/ImageSource.h"
#include "imaging/ImageSourceJobs.h"
#include "thread/Task.h"

namespace kav::imaging {

namespace {

using kav::thread::DependentJob;
using kav::thread::JobScoreFunction;
using Vec = kav::math::GenVec<int, 2>;

// Only a job still Deferred counts; one in another state is neither a root nor descended into.
bool untouched(const DependentJob::Ptr& job) {
    return job->status() == kav::thread::Task::Deferred;
}

const TileNotifyJob* asNotifyJob(const DependentJob& job) {
    return dynamic_cast<const TileNotifyJob*>(&job);
}

// The row of a notify job's tile; other jobs after every row.
int rowKey(const DependentJob& job) {
    const TileNotifyJob* notify = asNotifyJob(job);
    return notify != nullptr ? notify->tileIndex.y : INT_MAX;
}

// The squared distance of a notify job's tile middle from the centre (other
// jobs lie at (0, 0)), taken modulo 2^32: exact while it stays below 2^32.
std::uint32_t distanceKey(const DependentJob& job, const Vec& center) {
    Vec point(0, 0);
    const TileNotifyJob* notify = asNotifyJob(job);
    if (notify != nullptr && notify->targetImage) {
        // The sum is taken in 64 bits because two large int edges could overflow; edges 256 and
        // 511 give 767 / 2 = 383.
        const auto rect =
            notify->targetImage->tileLayout().getTileRect(notify->tileIndex.x, notify->tileIndex.y);
        point = Vec(static_cast<int>((std::int64_t{rect.xmin()} + rect.xmax()) / 2),
                    static_cast<int>((std::int64_t{rect.ymin()} + rect.ymax()) / 2));
    }
    // Unsigned subtraction wraps instead of overflowing, and squaring cancels the wrap: a
    // difference of -3 becomes 4294967293, whose square modulo 2^32 is 9.
    const std::uint32_t dx =
        static_cast<std::uint32_t>(point.x) - static_cast<std::uint32_t>(center.x);
    const std::uint32_t dy =
        static_cast<std::uint32_t>(point.y) - static_cast<std::uint32_t>(center.y);
    return dx * dx + dy * dy;
}

std::vector<DependentJob::Ptr> untouchedRoots(const DependentJob::JobSet& jobs) {
    std::vector<DependentJob::Ptr> roots;
    for (const DependentJob::Ptr& job : jobs) {
        if (untouched(job)) {
            roots.push_back(job);
        }
    }
    return roots;
}

// Walks the jobs with dfs in the order of their keys (smaller first; equal
// keys keep the given order), skipping those an earlier walk reached.
template <typename KeyOf>
void walkByKey(const kav::thread::DFSOrderScoreFunction& function,
               const std::vector<DependentJob::Ptr>& jobs, KeyOf keyOf,
               JobScoreFunction::ScoreQueue& queue, DependentJob::JobSet& visited,
               std::int32_t& counter) {
    using Key = decltype(keyOf(*jobs.front()));
    // Each key is computed once here, so the sort compares stored values and does not repeat the
    // cast and layout lookup.
    std::vector<std::pair<Key, DependentJob::Ptr>> keyed;
    keyed.reserve(jobs.size());
    for (const DependentJob::Ptr& job : jobs) {
        keyed.emplace_back(keyOf(*job), job);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : keyed) {
        // Checked just before each walk, since a job later in the list may be a dependency that an
        // earlier walk has already scored.
        if (visited.count(entry.second) == 0) {
            function.dfs(entry.second, queue, visited, counter);
        }
    }
}

}  // namespace

void LineOrderScoreFunction::scoreJobs(const DependentJob::JobSet& jobs, ScoreQueue& queue) const {
    const std::vector<DependentJob::Ptr> roots = untouchedRoots(jobs);
    if (roots.empty()) {
        return;
    }
    DependentJob::JobSet visited;
    std::int32_t counter = 0;
    walkByKey(*this, roots, rowKey, queue, visited, counter);
}

DFSCenteredScoreFunction::DFSCenteredScoreFunction(Vec center) : _center(center) {}

void DFSCenteredScoreFunction::scoreJobs(const DependentJob::JobSet& jobs,
                                         ScoreQueue& queue) const {
    const std::vector<DependentJob::Ptr> roots = untouchedRoots(jobs);
    if (roots.empty()) {
        return;
    }
    DependentJob::JobSet visited;
    std::int32_t counter = 0;
    walkByKey(
        *this, roots, [this](const DependentJob& job) { return distanceKey(job, _center); }, queue,
        visited, counter);
}

GeneralCenteredDFSScoreFunction::GeneralCenteredDFSScoreFunction(
    kav::util::SharedPtr<ImageSource> target, Vec center)
    : _target(std::move(target)), _center(center) {}

bool GeneralCenteredDFSScoreFunction::isTargetNotifyJob(const DependentJob& job) const {
    const TileNotifyJob* notify = asNotifyJob(job);
    // Compares object identity: another source object with the same content does not match.
    return notify != nullptr && notify->targetImage.get() == _target.get();
}

void GeneralCenteredDFSScoreFunction::scoreJobs(const DependentJob::JobSet& jobs,
                                                ScoreQueue& queue) const {
    // The counter runs on from the descent into the walks: if two jobs were scored on the way
    // down, the target walks start with the counter at 2.
    std::int32_t counter = 0;
    DependentJob::JobSet visited;
    std::vector<DependentJob::Ptr> targets;
    for (const DependentJob::Ptr& job : jobs) {
        descend(job, queue, targets, visited, counter);
    }
    if (targets.empty()) {
        return;
    }
    walkByKey(
        *this, targets, [this](const DependentJob& job) { return distanceKey(job, _center); },
        queue, visited, counter);
}

void GeneralCenteredDFSScoreFunction::dfs_to_target(const DependentJob::Ptr& job, ScoreQueue& queue,
                                                    std::vector<DependentJob::Ptr>& targets,
                                                    DependentJob::JobSet& visited,
                                                    std::int32_t& counter) const {
    // Marked before the recursion, so a job reached along two paths is scored once.
    visited.insert(job);
    ++counter;
    // Pushed before its dependencies are visited, so they score higher: a job scored 1 with one
    // plain untouched dependency gives that dependency 2.
    queue.push({counter, job});
    for (const DependentJob::Ptr& dependency : job->dependencies) {
        descend(dependency, queue, targets, visited, counter);
    }
}

void GeneralCenteredDFSScoreFunction::descend(const DependentJob::Ptr& job, ScoreQueue& queue,
                                              std::vector<DependentJob::Ptr>& targets,
                                              DependentJob::JobSet& visited,
                                              std::int32_t& counter) const {
    if (!untouched(job) || visited.count(job) != 0) {
        return;
    }
    if (isTargetNotifyJob(*job)) {
        // Not marked visited here, or walkByKey would skip it. A target met along two paths is
        // therefore listed twice, and the visited check in walkByKey drops the second entry.
        targets.push_back(job);
    } else {
        dfs_to_target(job, queue, targets, visited, counter);
    }
}

}  // namespace kav::imaging
