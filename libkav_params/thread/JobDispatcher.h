#pragma once

// kav::thread::JobDispatcher: starts jobs under small integer ids, either on the
// default pool or on one thread marked as the OpenGL thread, which pumps its
// queue with processGLJobs. Other threads ask whether a job is pending, wait for
// one job or for any job, and drop jobs that have not started. A job may carry
// a completion, which runs once the job has left the table: after it ran
// (successfully or not) or after it was dropped.
//
// The job table is split into parts by id, each with its own lock, so that
// workers starting and ending jobs at once rarely meet on a lock; the OpenGL
// queue has a lock of its own. Completions and cancel choosers run under a
// table lock (not recursive): they must not call the dispatcher. No lock is
// held while a job's function runs, while jobStarted / jobFinished are emitted
// or while the pool is called.

#include <atomic>
#include <cstdint>
#include <deque>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "KavExport.h"
#include "thread/ConditionVariable.h"
#include "thread/Mutex.h"
#include "thread/PoolSignal.h"
#include "thread/Sharded.h"
#include "thread/Task.h"
#include "thread/ThreadUtil.h"
#include "util/Function.h"
#include "util/SharedPtr.h"
#include "util/Signal.h"

namespace kav::thread {

enum JobTarget : int {
    TargetOpenGL = 1,      // the OpenGL queue, run by processGLJobs on the marked thread
    TargetThreadPool = 2,  // the default pool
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

    // The record of one pending job, held in the job table. A running job is
    // removed only by the thread that runs it, which therefore keeps a plain
    // pointer to its record.
    struct Job {
        util::Function0<void> function;  // what the job runs
        Completion completion;
        bool poolJob = false;  // runs on the pool (else on the OpenGL thread)
        bool running = false;  // set while the function executes (under the table lock)
    };

    JobDispatcher();
    // Stops every job that has not started, waits for the running ones and drops
    // the rest without calling their completions.
    ~JobDispatcher();
    JobDispatcher(const JobDispatcher&) = delete;
    JobDispatcher& operator=(const JobDispatcher&) = delete;

    util::Signal0 openGLProcessingRequested;
    // Emitted around every job's function: skipped entirely while nothing is connected.
    PoolSignal<JobTarget> jobStarted;
    PoolSignal<JobTarget> jobFinished;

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
    // the ones it names that still have not started: their completions run at
    // once on this thread with JobOutcome::Dropped, their functions never run.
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
    // The body of every pool job's task: runs the function recorded under `id`
    // unless the job was dropped or the dispatcher is going away.
    void jobExecutor(int id);

    // Test hook: makes `id` the last id drawn, so that the next is id + 1 (with
    // the wrap-around rules of the job ids).
    void setLastJobId(int id);

private:
    // One part of the job table.
    struct Part {
        using Jobs = std::unordered_map<int, Job>;

        Mutex lock{spinFirst};
        ConditionVariable jobLeft;  // a job of this part that a thread waits for left
        Jobs jobs;
        std::unordered_multiset<int> waited;  // ids that threads wait for in waitForJob
        // Entries of jobs that left, kept for new jobs: no allocation per job.
        std::vector<Jobs::node_type> spare;

        Job& add(int id);
        // Takes the job out of the table (its entry is kept for reuse).
        Job remove(Jobs::iterator it);
    };

    Part& partOf(int id) { return _parts.partFor(static_cast<unsigned int>(id)); }
    int nextJobId();
    // Sets the request time and tells the OpenGL thread, unless a request is pending.
    void requestProcessing();
    // Runs a job's function, logging and reporting what it throws.
    JobOutcome runFunction(const util::Function0<void>& function, JobTarget target);
    // Marks a pending job running and returns its record, or null when it is
    // not in the table (dropped).
    Job* startJob(int id);
    // The job leaves the table after it ran; its waiters wake.
    void finishJob(int id, JobOutcome outcome);
    // After a job left the table: wakes the threads in waitForAnyJob.
    void announceJobLeft();
    // The end of a pool task's body: the last touch of the dispatcher.
    void poolTaskEnded();

    Sharded<Part> _parts;
    std::atomic<int> _pending{0};  // jobs in the table
    std::atomic<unsigned int> _lastJobId{0};

    // waitForAnyJob: its waiters sleep here; jobs that leave the table wake them.
    Mutex _anyLock;
    ConditionVariable _anyJobFinished;
    std::atomic<int> _anyWaiters{0};
    std::atomic<std::uint64_t> _jobsEnded{0};

    // The OpenGL queue.
    Mutex _lock;
    ConditionVariable _glWakeUp;
    bool _glJobsFinished = true;
    std::deque<int> _openglJobs;
    std::atomic<int> _glThread{-1};
    // Milliseconds of the pending OpenGL request (kav::time::Timestamp units), 0 for none.
    std::atomic<std::int64_t> _glRequestTime{0};

    // Pool jobs go straight to the default pool; their tasks are counted until
    // they end (a dropped job's task too), so that the destructor can wait for them.
    util::SharedPtr<IThreadPool> _pool;
    std::atomic<int> _poolTasks{0};
    util::SharedPtr<std::atomic<bool>> _shutdown;
};

// The process-wide dispatcher, created on the first call.
KAV_EXPORT util::SharedPtr<JobDispatcher> defaultJobDispatcher();
// Releases the process-wide dispatcher; reported when someone else still holds it.
KAV_EXPORT void freeDefaultJobDispatcher();

}  // namespace kav::thread
