#include "thread/DependentJobExecutor.h"

#include <exception>

#include "Assert.h"
#include "debug/Log.h"
#include "thread/DefaultThreadPool.h"
#include "thread/Task.h"
#include "util/Bind.h"
#include "util/SharedPtrDebug.h"

namespace kav::thread {

namespace {

// The function of a dispatched job; its result is not used.
void computeJob(const DependentJob::Ptr& job) { job->performComputation(); }

// The completion of a dispatched job: a job whose computation threw is marked
// failed before it leaves the dispatcher, so the executor sees it when it
// collects the job.
void recordOutcome(const DependentJob::Ptr& job, JobOutcome outcome) {
    if (outcome == JobOutcome::Failed) job->setStatus(Task::Failed);
}

const char* exceptionText(const std::exception& e) {
    const char* what = e.what();
    return what != nullptr ? what : "";
}

// Runs one of a job's own steps (`step` names it in the log). A throw is logged at ERROR, reported
// as a failed assertion and answered false.
template <typename Step>
bool stepReturned(const char* job, const char* step, Step&& run) {
    try {
        run();
        return true;
    } catch (const std::exception& e) {
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Error,
                    "DependentJobExecutor: %* threw an execption from %*: %*") %
            job % step % exceptionText(e);
    } catch (...) {
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Error,
                    "DependentJobExecutor: %* threw an unknown exception from %*") %
            job % step;
    }
    KAV_ASSERT(false);
    return false;
}

}  // namespace

DependentJobExecutor::DependentJobExecutor() = default;

DependentJobExecutor::~DependentJobExecutor() = default;

void DependentJobExecutor::process(util::SharedPtr<JobScoreFunction> scoreFunction,
                                   DependentJob::JobSet& jobs, const Callback& callback) {
    if (&callback != &_callback) {
        Lock lock(_lock);
        _callback = callback;
    }
    JobScoreFunction::ScoreQueue queue;
    scoreFunction->scoreJobs(jobs, queue);
    jobs.clear();
    {
        Lock lock(_lock);
        _totalJobs = queue.size();
    }
    std::vector<util::WeakSharedPtr<DependentJob>> queued;
    queued.reserve(queue.size());
    for (JobScoreFunction::ScoreQueue copy = queue; !copy.empty(); copy.pop())
        queued.emplace_back(copy.top().second);

    const util::SharedPtr<JobDispatcher> dispatcher = defaultJobDispatcher();
    const std::size_t runningLimit = static_cast<std::size_t>(getAllocatedCoreCount()) + 1;
    {
        Lock lock(_lock);
        _dispatcher = dispatcher;
    }

    std::vector<std::pair<std::int32_t, DependentJob::Ptr>> setAside;
    for (;;) {
        if (cancelled()) break;
        if (queue.empty() && _running.empty()) break;
        std::size_t running;
        {
            Lock lock(_lock);
            running = _running.size();
        }
        std::size_t allowance = 0;
        while (running < runningLimit && !queue.empty()) {
            auto pair = queue.top();
            queue.pop();
            if (running >= 3 && setAside.size() > 32 + allowance) {
                setAside.push_back(std::move(pair));
                break;
            }
            bool blocked = false;
            bool dependencyFailed = false;
            for (const DependentJob::Ptr& dep : pair.second->dependencies) {
                const int status = dep->status();
                dependencyFailed = dependencyFailed || status == Task::Failed;
                blocked = blocked || status != Task::Finished;
            }
            if (dependencyFailed) {
                // It can never run: fail it, and so in turn the jobs that depend on it.
                Lock lock(_lock);
                settleFailed(pair.second);
            } else if (blocked) {
                if (pair.second->isTrivial()) ++allowance;
                setAside.push_back(std::move(pair));
            } else {
                Lock lock(_lock);
                if (!runJob(pair.second)) ++running;
            }
        }
        for (auto it = setAside.rbegin(); it != setAside.rend(); ++it) queue.push(std::move(*it));
        setAside.clear();
        if (collectFinishedJobs(true) == 0) {
            dispatcher->waitForAnyJob();
            collectFinishedJobs(true);
        }
    }

    std::uint64_t alive = 0;
    for (const util::WeakSharedPtr<DependentJob>& weak : queued) {
        if (const DependentJob::Ptr job = weak.lock()) {
            ++alive;
            util::print_shared_pointer(job.get());
        }
    }
    if (alive != 0 && !cancelled()) {
        std::uint64_t total;
        {
            Lock lock(_lock);
            total = _totalJobs;
        }
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Debug, "%* of %* are not unique.") %
            static_cast<unsigned long>(alive) % static_cast<unsigned long>(total);
    }

    if (cancelled()) {
        for (; !queue.empty(); queue.pop()) {
            Lock lock(_lock);
            if (queue.top().second->status() != Task::Finished) ++_cancelledJobs;
        }
        while (!_running.empty()) {
            dispatcher->waitForAnyJob();
            collectFinishedJobs(false);
        }
    }
    dispatcher->notifyGLJobsFinished();
}

void DependentJobExecutor::processAsync(util::SharedPtr<JobScoreFunction>, DependentJob::JobSet&,
                                        const Callback&) {
    KAV_ASSERT(false);
}

void DependentJobExecutor::settleExecuted(const DependentJob::Ptr& job, bool withCallback) {
    ++_executedJobs;
    job->setStatus(Task::Finished);
    if (withCallback && _callback && !_cancelled) _callback(job, this);
    job->dependencies.clear();
}

void DependentJobExecutor::settleFailed(const DependentJob::Ptr& job) {
    ++_failedJobs;
    job->setStatus(Task::Failed);
    job->dependencies.clear();
}

bool DependentJobExecutor::runJob(const DependentJob::Ptr& job) {
    Lock lock(_lock);
    if (_cancelled) {
        ++_cancelledJobs;
        job->setStatus(Task::Finished);
        job->dependencies.clear();
        return true;
    }
    if (!stepReturned("job", "precondition",
                      [&job] { job->setPreconditionResult(job->precondition()); })) {
        settleFailed(job);
        return true;
    }
    const int result = job->preconditionResult();
    if (result == DependentJob::NothingToCompute) {
        settleExecuted(job, true);
        return true;
    }
    if (result != DependentJob::RunOnPool && result != DependentJob::RunOnOpenGL) {
        // A value that names no target: nothing could ever run the job.
        KAV_ASSERT(0);
        settleFailed(job);
        return true;
    }
    const JobTarget target = result == DependentJob::RunOnPool ? TargetThreadPool : TargetOpenGL;
    job->setStatus(Task::Running);
    if (target == TargetThreadPool && job->isTrivial()) {
        if (!stepReturned("trivial job", "performComputation",
                          [&job] { job->performComputation(); })) {
            settleFailed(job);
            return true;
        }
        settleExecuted(job, true);
        return true;
    }
    const int id = _dispatcher->createJob(
        util::Function0<void>(util::bind(&computeJob, job)), target,
        JobDispatcher::Completion(util::bind(&recordOutcome, job, util::arg<1>())));
    _running[job] = id;
    return false;
}

std::size_t DependentJobExecutor::collectFinishedJobs(bool withCallbacks) {
    Lock lock(_lock);
    std::vector<DependentJob::Ptr> noted;
    for (const auto& [job, id] : _running) {
        if (_dispatcher->isRunning(id)) continue;
        noted.push_back(job);
        if (job->status() == Task::Failed) {
            settleFailed(job);
        } else {
            settleExecuted(job, withCallbacks);
        }
    }
    for (const DependentJob::Ptr& job : noted) {
        KAV_ASSERT(job->status() != Task::Deferred);
        _running.erase(job);
    }
    return noted.size();
}

void DependentJobExecutor::selectRunningJobs(const std::set<int>* offered,
                                             std::vector<int>* chosen) {
    for (const auto& [job, id] : _running) {
        if (offered->count(id) != 0) chosen->push_back(id);
    }
}

void DependentJobExecutor::cancel() {
    Lock lock(_lock);
    _cancelled = true;
    if (!_dispatcher) return;  // nothing was dispatched yet
    _dispatcher->cancelJobs(JobDispatcher::Chooser(util::bind(
        &DependentJobExecutor::selectRunningJobs, this, util::arg<1>(), util::arg<2>())));
}

bool DependentJobExecutor::cancelled() const {
    Lock lock(_lock);
    return _cancelled;
}

void DependentJobExecutor::progress(std::uint64_t& totalJobs, std::uint64_t& executedJobs,
                                    std::uint64_t& cancelledJobs) const {
    Lock lock(_lock);
    totalJobs = _totalJobs;
    executedJobs = _executedJobs;
    cancelledJobs = _cancelledJobs;
}

std::uint64_t DependentJobExecutor::failedJobs() const {
    Lock lock(_lock);
    return _failedJobs;
}

bool DependentJobExecutor::finished() const {
    Lock lock(_lock);
    const std::uint64_t settled = _executedJobs + _cancelledJobs + _failedJobs;
    KAV_ASSERT(_totalJobs >= settled);
    return _totalJobs != 0 && _totalJobs == settled;
}

}  // namespace kav::thread
