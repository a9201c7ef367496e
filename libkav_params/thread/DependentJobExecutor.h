#pragma once

// kav::thread::DependentJobExecutor runs one graph of dependent jobs to its end
// on the thread that calls process(). It orders the jobs with a score function,
// starts every job whose dependencies are finished, keeps at most the allocated
// core count plus one of them on the default job dispatcher, runs trivial pool
// jobs inline, and reports each job settled as executed to a callback on the
// calling thread. cancel() may come from any thread.
//
// A job fails when its precondition or its computation throws, or when its
// precondition answers a value that names no target; a job that depends on a
// failed job fails without running. Failed jobs get the status Task::Failed, are
// counted by failedJobs() and not as executed, and get no callback.
//
// Lock order: the executor's lock before the dispatcher's.

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "KavExport.h"
#include "thread/DependentJob.h"
#include "thread/JobDispatcher.h"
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
    // come back. The callback runs under the executor's lock and may call back
    // into the executor. Called at most once per executor.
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

private:
    using Lock = std::lock_guard<std::recursive_mutex>;

    // Settles the job inside the call (true) or dispatches it (false). Under the lock.
    bool runJob(const DependentJob::Ptr& job);
    // Settles the dispatched jobs that left the dispatcher; returns how many.
    std::size_t collectFinishedJobs(bool withCallbacks);
    void selectRunningJobs(const std::set<int>* offered, std::vector<int>* chosen);
    // Under the lock: the bookkeeping of a job settled as executed.
    void settleExecuted(const DependentJob::Ptr& job, bool withCallback);
    // Under the lock: the bookkeeping of a job that failed.
    void settleFailed(const DependentJob::Ptr& job);

    Callback _callback;
    std::uint64_t _totalJobs = 0;
    std::uint64_t _executedJobs = 0;
    std::uint64_t _cancelledJobs = 0;
    std::uint64_t _failedJobs = 0;
    mutable std::recursive_mutex _lock;
    bool _cancelled = false;
    std::map<DependentJob::Ptr, int> _running;
    // The default dispatcher, fetched once by process().
    util::SharedPtr<JobDispatcher> _dispatcher;
};

}  // namespace kav::thread
