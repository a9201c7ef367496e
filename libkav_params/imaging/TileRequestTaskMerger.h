#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "imaging/TileRequestExecutor.h"
#include "thread/DependentJob.h"
#include "thread/Mutex.h"
#include "thread/Sequentializer.h"
#include "thread/Task.h"
#include "util/SharedPtr.h"

namespace kav::imaging {

// The tile request executor of every image source. A request becomes a Task,
// or joins an identical task that has not begun yet (same source object,
// version and set of positions), and every caller gets a Handle of its own.
// The tasks of all sources run one after another on one process-wide
// sequentializer, on an out-of-band worker of the default pool; a task's job
// graph runs on the normal workers.
//
// Every handle receives the computed tiles as their jobs finish, then the tiles
// that were already cached, then exactly one end report, and nothing after it.
// No lock of the task, the merger or the job executor is held while a report
// is delivered, and whatever a callback throws is logged and swallowed.
//
// A synchronous request (Run) made on the thread that runs a task, or inside
// one of a task's jobs, would wait for itself and is refused with an
// ImagingException. terminateAllTasks must not be called from a request's own
// callbacks or jobs: it waits for the running task.
class TileRequestTaskMerger : public TileRequestExecutor {
public:
    class Task;
    class Handle;
    using Ptr = kav::util::SharedPtr<TileRequestTaskMerger>;
    using TaskRef = kav::util::SharedPtr<Task>;
    using HandleRef = kav::util::SharedPtr<Handle>;
    using IndexSet = std::set<kav::math::GenVec<int, 2>>;
    // Tasks and the pool tasks that run them.
    using TaskMap = std::map<TaskRef, kav::thread::TaskPtr>;

    // A new merger with its self reference set up.
    static Ptr create();
    // Cancels and waits for every task of the merger.
    ~TileRequestTaskMerger() override;
    TileRequestTaskMerger(const TileRequestTaskMerger&) = delete;
    TileRequestTaskMerger& operator=(const TileRequestTaskMerger&) = delete;

    // Positions outside the source's grid are skipped (with an ERROR line);
    // a Cancelled or OutOfDate end returns normally with the missing tiles null.
    void Run(const kav::util::SharedPtr<ImageSource>& source, const IndexSet& positions,
             kav::util::SharedPtr<kav::thread::JobScoreFunction> scoreFunction,
             const HandleCallback& handleCallback, TileGrid* computed_tiles,
             VersionGrid* versions) override;
    kav::util::SharedPtr<RequestHandle> AsyncRun(
        const kav::util::SharedPtr<ImageSource>& source, const IndexSet& positions,
        kav::util::SharedPtr<kav::thread::JobScoreFunction> scoreFunction,
        const TileCallback& tileCallback, const ProgressCallback& progressCallback) override;
    void CancelAllTasksAndWait() override;

    // Cancels every pending and started task of this merger and waits until
    // each has ended. The handles of a task that never began get a Cancelled
    // end report; a running task stops reporting computed tiles and ends its
    // handles with the cached tiles and an end report (Cancelled when tiles
    // were left out).
    void terminateAllTasks();

private:
    TileRequestTaskMerger();
    Ptr setupSelfRef();

    // The common core of both requests: joins a pending identical task or
    // queues a new one; returns the caller's handle.
    HandleRef execute(const kav::util::SharedPtr<ImageSource>& source, const IndexSet& positions,
                      std::uint64_t version,
                      const kav::util::SharedPtr<kav::thread::JobScoreFunction>& scoreFunction,
                      const TileCallback& tileCallback, const ProgressCallback& progressCallback);
    // Called by a task's run (a nested class) before and after its service.
    // notifyTaskStart answers false for a task that terminateAllTasks has withdrawn.
    bool notifyTaskStart(const TaskRef& task);
    void notifyTaskFinish(const TaskRef& task);

    kav::util::WeakSharedPtr<TileRequestTaskMerger> _selfRef;
    kav::thread::Mutex _mutex;  // guards the two maps
    kav::util::SharedPtr<kav::thread::Sequentializer> _sequentializer;
    TaskMap _startedTasks;
    TaskMap _pendingTasks;
};

// Collects every job of the graph (the set and, recursively, its
// dependencies) that reports finished tiles (a TileFinishInterface) into
// `finishJobs`; `visited` records the jobs seen.
void find_finish_jobs(const kav::thread::DependentJob::JobSet& jobs,
                      std::set<kav::thread::DependentJob*>& finishJobs,
                      std::set<kav::thread::DependentJob*>& visited);

}  // namespace kav::imaging
