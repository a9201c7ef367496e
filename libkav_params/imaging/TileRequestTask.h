#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "imaging/TileRequestTaskMerger.h"
#include "thread/DependentJobExecutor.h"
#include "thread/Mutex.h"

namespace kav::imaging {

// One merged tile request: its source, version and positions, the handles of
// its callers and the job executor of its graph. Its run (on the merger's
// sequentializer) takes the cached tiles, computes the others through the
// source's job graph and reports to the handles.
//
// A handle is live from addHandle until its end report is issued; it ends
// exactly once: cancelled (by itself, or with every other live handle when the
// task is terminated before it ran), out of date, or at the end of the run.
// Cancellations that arrive while a batch of computed tiles is being reported
// wait until the batch is over, so a handle never gets a tile after its end.
// The state mutex is never held while a report is delivered.
class TileRequestTaskMerger::Task {
public:
    using Ptr = kav::util::SharedPtr<Task>;

    static Ptr create(const kav::util::SharedPtr<ImageSource>& source, const IndexSet& positions,
                      std::uint64_t version,
                      const kav::util::SharedPtr<kav::thread::JobScoreFunction>& scoreFunction);
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // Same source object, version and positions, and the task still takes
    // handles (not cancelled, not finished).
    bool isSameRequest(const kav::util::SharedPtr<ImageSource>& source, const IndexSet& positions,
                       std::uint64_t version) const;
    // A new live handle with the callbacks; null once the task takes no
    // handles any more.
    HandleRef addHandle(const TileCallback& tileCallback, const ProgressCallback& progressCallback);
    // The pool function of the task.
    void run(const TileRequestTaskMerger::Ptr& merger, const Ptr& self);
    // Withdraws one handle: it gets a Cancelled end report on this thread (or
    // after the current batch of tile reports). The last handle to go cancels
    // the job graph.
    void cancel(const HandleRef& handle);
    // Cancels the task without telling its handles: a task that has not begun
    // ends them Cancelled when its turn comes, a running one stops reporting
    // computed tiles.
    void forcedCancel();
    // Gives every live handle an end report of the status (Cancelled or
    // OutOfDate); nothing when none is live.
    void endHandles(int status);
    const kav::util::SharedPtr<ImageSource>& source() const { return _source; }

private:
    Task(const kav::util::SharedPtr<ImageSource>& source, const IndexSet& positions,
         std::uint64_t version, const kav::util::SharedPtr<kav::thread::JobScoreFunction>& score);
    Ptr setupSelfRef();

    void service();
    // The executor's per-job callback: fails the request for a failed job,
    // reports the tiles of a finish job to the live handles.
    void tileNotify(const kav::thread::DependentJob::Ptr& job,
                    kav::thread::DependentJobExecutor* executor,
                    const std::set<kav::thread::DependentJob*>& finishJobs);
    // After a batch: carries out the cancellations that waited for it.
    void cancelPendingHandles();
    // Takes the live handles out (the task takes no more), under the state mutex.
    std::vector<HandleRef> takeHandlesLocked();
    // An end report for the task's source.
    ComputedTileInfo endReport(int status) const;

    // Declared first, released last: the source outlives the rest of the task.
    const kav::util::SharedPtr<ImageSource> _source;
    mutable kav::thread::Mutex _stateMutex;  // guards the state below
    const IndexSet _tiles;
    const std::uint64_t _version;
    const kav::util::SharedPtr<kav::thread::JobScoreFunction> _scoreFunction;
    kav::util::WeakSharedPtr<Task> _selfRef;
    kav::thread::DependentJobExecutor _executor;
    bool _cancelled = false;  // no computed tile is reported any more
    bool _finished = false;   // every handle has ended or is being ended
    bool _notifying = false;  // a batch of computed tiles is being reported
    std::set<HandleRef> _taskHandles;
    std::set<HandleRef> _pendingCancels;
    // Tiles of the task's own source reported as computed.
    std::size_t _deliveredTiles = 0;
};

}  // namespace kav::imaging
