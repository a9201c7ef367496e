/*
 * Drives one run from the calling thread: process() scores the jobs, lets Run build the graph,
 * then alternates between handing out ready jobs and doing the chores left for this thread until
 * Run reports the end. The graph, the counters and the cancel flag live in Run behind its own
 * lock, so the remaining methods mostly forward to it. Run is held by a shared pointer because
 * dispatched jobs may still use it after process() has thrown.
 */
#include "thread/DependentJobExecutor.h"

#include <vector>

#include "Assert.h"
#include "debug/Log.h"
#include "thread/DefaultThreadPool.h"
#include "thread/DependentJobExecutorRun.h"
#include "thread/JobDispatcher.h"
#include "util/Bind.h"
#include "util/SharedPtrDebug.h"

namespace kav::thread {

DependentJobExecutor::DependentJobExecutor() : _run(new Run) {}

DependentJobExecutor::~DependentJobExecutor() = default;

void DependentJobExecutor::process(util::SharedPtr<JobScoreFunction> scoreFunction,
                                   DependentJob::JobSet& jobs, const Callback& callback) {
    if (&callback != &_callback) _callback = callback;
    JobScoreFunction::ScoreQueue queue;
    scoreFunction->scoreJobs(jobs, queue);
    jobs.clear();

    const util::SharedPtr<JobDispatcher> dispatcher = defaultJobDispatcher();
    const std::size_t runningLimit = static_cast<std::size_t>(getAllocatedCoreCount()) + 1;
    // Weak pointers, so that this list does not itself keep jobs alive and spoil the count after
    // the run.
    std::vector<util::WeakSharedPtr<DependentJob>> queued;
    for (const DependentJob::Ptr& job :
         _run->start(queue, static_cast<bool>(_callback), dispatcher, runningLimit)) {
        queued.emplace_back(job);
    }

    const bool onGLThread = dispatcher->isGLThread();
    try {
        for (;;) {
            // Comes before the wait so that jobs made ready by the last round's inline work are
            // started; trivial ones run right here.
            Run::handOut(_run, true);
            Run::Chores chores = _run->waitForChores(onGLThread);
            for (Run::Node* node : chores.inlineJobs) _run->runInline(node);
            // No lock is held: the callback may call back into the executor or
            // cancel it; a cancel stops the reports at once.
            for (Run::Node* node : chores.callbacks) {
                if (_run->cancelled()) break;
                _callback(node->job, this);
            }
            // Tested after the chores, because the last callbacks can arrive in the same batch as
            // the end.
            if (chores.over) break;
        }
    } catch (...) {
        // Jobs already started run on; nothing new starts.
        _run->abandon();
        throw;
    }
    // Drops the graph's references to the jobs; a job that can still be locked below is held by
    // someone else.
    _run->finish();

    std::uint64_t alive = 0;
    for (const util::WeakSharedPtr<DependentJob>& weak : queued) {
        if (const DependentJob::Ptr job = weak.lock()) {
            ++alive;
            util::print_shared_pointer(job.get());
        }
    }
    if (alive != 0 && !cancelled()) {
        std::uint64_t total, executed, cancelledJobs;
        progress(total, executed, cancelledJobs);
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Debug, "%* of %* are not unique.") %
            static_cast<unsigned long>(alive) % static_cast<unsigned long>(total);
    }
    dispatcher->notifyGLJobsFinished();
}

void DependentJobExecutor::processAsync(util::SharedPtr<JobScoreFunction>, DependentJob::JobSet&,
                                        const Callback&) {
    KAV_ASSERT(false);
}

void DependentJobExecutor::cancel() {
    const std::vector<int> dispatched = _run->cancel();
    if (dispatched.empty()) return;
    // Without the executor's lock: the dispatcher tells the dropped jobs' ends
    // back to the run under its own lock.
    _run->dispatcher()->cancelJobs(JobDispatcher::Chooser(
        util::bind(&Run::selectRunningJobs, dispatched, util::arg<1>(), util::arg<2>())));
}

bool DependentJobExecutor::cancelled() const { return _run->cancelled(); }

void DependentJobExecutor::progress(std::uint64_t& totalJobs, std::uint64_t& executedJobs,
                                    std::uint64_t& cancelledJobs) const {
    _run->progress(totalJobs, executedJobs, cancelledJobs);
}

std::uint64_t DependentJobExecutor::failedJobs() const { return _run->failedJobs(); }

bool DependentJobExecutor::finished() const { return _run->finished(); }

}  // namespace kav::thread
