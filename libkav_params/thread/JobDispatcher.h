#pragma once

// kav::thread::JobDispatcher: starts jobs under small integer ids, either on the
// default pool (through a task group) or on one thread marked as the OpenGL
// thread, which pumps its queue with processGLJobs. Other threads ask whether a
// job is pending, wait for one job or for any job, and drop jobs that have not
// started. A job may carry a completion, which runs once the job has left the
// table: after it ran (successfully or not) or after it was dropped.
//
// Lock order: the dispatcher lock comes before the task group's and the pool's.
// Completions, cancel choosers and the slots of openGLProcessingRequested run
// under the dispatcher lock (it is not recursive): they must not call the
// dispatcher. The lock is never held while a job's function runs or while
// jobStarted / jobFinished are emitted.

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "KavExport.h"
#include "thread/ConditionVariable.h"
#include "thread/Mutex.h"
#include "thread/TaskGroup.h"
#include "thread/ThreadUtil.h"
#include "util/Function.h"
#include "util/SharedPtr.h"
#include "util/Signal.h"

namespace kav::thread {

enum JobTarget : int {
    TargetOpenGL = 1,      // the OpenGL queue, run by processGLJobs on the marked thread
    TargetThreadPool = 2,  // the default pool, through the dispatcher's task group
};

// How a job left the dispatcher, as told to its completion.
enum class JobOutcome : int {
    Succeeded = 0,  // its function returned
    Failed = 1,     // its function threw (logged and reported by the dispatcher)
    Dropped = 2,    // cancelJobs dropped it before it started; its function never ran
};

class KAV_EXPORT JobDispatcher {
public:
    using Completion = util::Function1<void, JobOutcome>;
    // Receives the ids that may be dropped and appends the ids to drop.
    using Chooser = util::Function2<void, const std::set<int>*, std::vector<int>*>;

    struct Job {
        util::Function0<void> function;
        Completion completion;
        ConditionVariable finished;  // notified when the job leaves the table
        TaskPtr task;                // the pool task of a pool job; null for an OpenGL job
        bool running = false;        // set while the function executes (under the lock)
    };
    using JobPtr = util::SharedPtr<Job>;

    JobDispatcher();
    // Stops every job that has not started, waits for the running ones and drops
    // the rest without calling their completions.
    ~JobDispatcher();
    JobDispatcher(const JobDispatcher&) = delete;
    JobDispatcher& operator=(const JobDispatcher&) = delete;

    util::Signal0 openGLProcessingRequested;
    util::Signal1<JobTarget> jobStarted;
    util::Signal1<JobTarget> jobFinished;

    // Starts a job and returns its id (never 0). The completion learns how the
    // job ended; the form without an argument does not.
    int createJob(util::Function0<void> function, JobTarget target, Completion completion);
    int createJob(util::Function0<void> function, JobTarget target,
                  util::Function0<void> completion);
    // True while the id is in the table: created and neither finished nor dropped.
    bool isRunning(int id);
    // Returns when the id is no longer in the table (at once for an unknown id).
    void waitForJob(int id);
    // Returns after a job has finished, after at most 20 ms, or at once when no
    // job is pending. On the OpenGL thread it pumps the OpenGL queue for 20 ms.
    void waitForAnyJob();
    // Offers the ids of the jobs that have not started to the chooser and drops
    // the ones it names: their completions run at once on this thread with
    // JobOutcome::Dropped, their functions never run.
    void cancelJobs(Chooser chooser);
    // Marks the calling thread as the OpenGL thread; only the first mark counts.
    void markMainThread();
    // Runs queued OpenGL jobs on the marked thread until the budget (ms, 0 for
    // none) is used up, testing it after each job.
    void processGLJobs(unsigned int milliseconds);
    void requestOpenGLProcessing();
    // Tells the OpenGL pump that no further jobs are coming for now.
    void notifyGLJobsFinished();
    bool isGLThread() const {
        const int marked = _glThread.load();
        return marked != -1 && marked == getThreadId();
    }
    // The body of every pool job's task.
    void jobExecutor(util::Function0<void> function, int id,
                     const util::SharedPtr<std::atomic<bool>>& shutdown);

    // Test hook: makes `id` the last id drawn, so that the next is id + 1 (with
    // the wrap-around rules of the job ids).
    void setLastJobId(int id);

private:
    int nextJobId();
    // Sets the request time and tells the OpenGL thread, unless a request is pending.
    void requestProcessing();
    // Runs a job's function, logging and reporting what it throws.
    JobOutcome runFunction(const util::Function0<void>& function, JobTarget target);
    // Under the lock: the job leaves the table after it ran.
    void finishJob(int id, const JobPtr& job, JobOutcome outcome);

    Mutex _lock;
    ConditionVariable _anyJobFinished;
    ConditionVariable _glWakeUp;
    bool _glJobsFinished = true;
    TaskGroup _taskGroup;
    std::map<int, JobPtr> _activeJobs;
    std::deque<int> _openglJobs;
    int _lastJobId = 0;
    std::atomic<int> _glThread{-1};
    // Milliseconds of the pending OpenGL request (kav::time::Timestamp units), 0 for none.
    std::atomic<std::int64_t> _glRequestTime{0};
    util::SharedPtr<std::atomic<bool>> _shutdown;
};

// The process-wide dispatcher, created on the first call.
KAV_EXPORT util::SharedPtr<JobDispatcher> defaultJobDispatcher();
// Releases the process-wide dispatcher; reported when someone else still holds it.
KAV_EXPORT void freeDefaultJobDispatcher();

}  // namespace kav::thread
