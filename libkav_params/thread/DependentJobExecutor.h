#pragma once

// kav::thread::DependentJobExecutor runs one graph of dependent jobs to its end
// on the thread that calls process(). It orders the jobs with a score function,
// starts every job whose dependencies are finished, highest score first, keeps
// at most the allocated core count plus one of them computing on the default
// job dispatcher, runs trivial pool jobs inline on the calling thread, and
// reports each job settled as executed to a callback on the calling thread.
// cancel() may come from any thread.
//
// The jobs are handed out by whichever thread sees them become ready: the
// worker that finishes a job goes on with the best ready job itself (keeping
// its place in the bound) and dispatches further ready jobs while the bound
// allows, so the calling thread is needed only for trivial jobs and the
// callbacks. A job's precondition is asked by the thread that hands it out.
//
// A job fails when its precondition or its computation throws, or when its
// precondition answers a value that names no target; a job that depends on a
// failed job fails without running. Failed jobs get the status Task::Failed, are
// counted by failedJobs() and not as executed, and get no callback.
//
// No lock of the executor is held while a job computes, a precondition is
// asked or the callback runs, and the executor never calls the dispatcher with
// its lock held; so a cancel from another thread never waits for a callback.

#include <cstdint>

#include "KavExport.h"
#include "thread/DependentJob.h"
#include "thread/JobScoreFunction.h"
#include "util/Function.h"
#include "util/SharedPtr.h"

namespace kav::thread {

class KAV_EXPORT DependentJobExecutor {
public:
    using Callback = util::Function2<void, DependentJob::Ptr, DependentJobExecutor*>;

    DependentJobExecutor();
    ~DependentJobExecutor();
    DependentJobExecutor(const DependentJobExecutor&) = delete;
    DependentJobExecutor& operator=(const DependentJobExecutor&) = delete;

    // Scores `jobs` (and empties the set), then runs them until every queued job
    // is settled, or until the executor is cancelled and its dispatched jobs have
    // come back. The callback runs on this thread without any lock of the
    // executor and may call back into it. An exception from the callback leaves
    // process at once; jobs already started run on, nothing new starts. Called
    // at most once per executor.
    void process(util::SharedPtr<JobScoreFunction> scoreFunction, DependentJob::JobSet& jobs,
                 const Callback& callback);
    // Not supported: reported, does nothing.
    void processAsync(util::SharedPtr<JobScoreFunction> scoreFunction, DependentJob::JobSet& jobs,
                      const Callback& callback);
    // Marks the executor cancelled and drops its dispatched jobs that have not started.
    void cancel();
    bool cancelled() const;
    void progress(std::uint64_t& totalJobs, std::uint64_t& executedJobs,
                  std::uint64_t& cancelledJobs) const;
    std::uint64_t failedJobs() const;
    // True when there were jobs and every one is settled: executed, cancelled or failed.
    bool finished() const;

    // The state of one run, shared with the dispatched jobs, which may outlive
    // the executor when the callback throws.
    class Run;

private:
    util::SharedPtr<Run> _run;
    Callback _callback;
};

}  // namespace kav::thread
