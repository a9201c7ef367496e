#pragma once

// kav::thread::ClientThreadPool: the process-wide worker pool.
//
// A fixed set of normal workers runs tasks of priority PriorityMin..PriorityMax,
// highest first and, within one priority, in submission order. A separate,
// elastic set of out-of-band (OOB) workers runs tasks of priority Task::OOB first
// come, first served: 3 at construction, one more whenever an OOB task arrives
// while every OOB worker is busy or spoken for, and back to 3 as workers finish
// after a burst. A timer thread, started by the first delayed runTask, queues
// delayed tasks when they are due.
//
// One lock guards the queue, the counters, the flags and every status change of
// the pool's tasks; it is never held while a task runs or a signal is emitted.

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "KavExport.h"
#include "thread/ConditionVariable.h"
#include "thread/Mutex.h"
#include "thread/PoolSignal.h"
#include "thread/Task.h"
#include "thread/ThreadUtil.h"
#include "time/HighresTime.h"
#include "time/Timestamp.h"

namespace kav::thread {

class Thread;

class KAV_EXPORT ClientThreadPool : public IThreadPool {
public:
    // Hooks run on every worker thread. Both run under the pool's lock and must
    // not call the pool.
    class KAV_EXPORT ThreadInitializer {
    public:
        virtual ~ThreadInitializer();
        // Before the worker takes its first task after the initializer was added.
        virtual void initializeThread() = 0;
        // When the worker ends, for every initializer it initialized (newest first).
        virtual void finalizeThread() = 0;
    };

    class TaskQueue;

    // Starts `threadCount` normal workers (max(2, processor count) when it is 0
    // or negative) and 3 OOB workers, each applying `priority` to itself.
    ClientThreadPool(int threadCount, ThreadPriority priority);
    // Lets running tasks finish, starts no queued task (those are reported and
    // marked Cancelled, as are delayed tasks still deferred) and joins every thread.
    ~ClientThreadPool() override;
    ClientThreadPool(const ClientThreadPool&) = delete;
    ClientThreadPool& operator=(const ClientThreadPool&) = delete;

    // Emitted when nothing is queued and nothing running.
    PoolSignal<> becameIdle;
    // Emitted on the worker just before a task runs, with the worker's number
    // (0 for the first worker to start) and the task.
    PoolSignal<int, TaskPtr> taskBegin;
    // Emitted on the worker just after the task's callable ended, before its
    // status is stored (slots still see Running).
    PoolSignal<int, TaskPtr> taskEnd;

    TaskPtr addTask(const util::Function0<void>& callable, int priority, bool deferred, const char* name) override;
    // Never takes the callable: always null.
    TaskPtr addIfReadyToRun(const util::Function0<void>& callable) override;
    bool runTask(const TaskPtr& task) override;
    void runTask(const TaskPtr& task, std::uint32_t delayMs) override;
    void cancelTask(const TaskPtr& task) override;
    bool waitTask(const TaskPtr& task, double seconds) override;
    bool interruptTask(const TaskPtr& task) override;

    // The initializer is not owned; each worker runs it before its next task.
    void addInitializer(ThreadInitializer* initializer);
    // No live task queued, none running, and the pool not shutting down.
    bool isIdle();
    time::Timestamp startupTime() const { return _startupTime; }
    // Runs one queued normal task on the calling thread, for a thread that waits
    // for the pool's results. False (and nothing run) when none is queued, when
    // called on one of the pool's OOB workers, or while the pool shuts down.
    bool suspensionPoint();

    // The number of normal workers (fixed at construction).
    int numberOfThreads() const { return _threadCount; }
    // The current number of OOB workers.
    int numberOfOobThreads();

private:
    struct Delayed {
        TaskPtr task;
        time::HighresTime due;
    };

    void workerLoop(bool oob);
    void timerLoop();
    bool workAvailable(bool oob) const;
    // Watches for new submissions for a few microseconds with the lock
    // released, so that a worker that runs out of work briefly does not pay for
    // falling asleep and being woken again.
    void spinForWork(ScopedLock<Mutex>& lock);
    void enqueue(const TaskPtr& task);
    void startOobWorker();
    void wakeWorkerFor(int priority);
    // Seconds until the earliest delayed task is due, at most 10.
    double timerWait(const time::HighresTime& now) const;

    Mutex _lock;
    ConditionVariable _workCondition;
    ConditionVariable _oobWorkCondition;
    ConditionVariable _taskDone;
    ConditionVariable _timerCondition;
    ConditionVariable _retiredCondition;
    bool _stop = false;
    bool _hold = false;
    ThreadPriority _priority;
    int _threadCount = 0;
    std::vector<ThreadInitializer*> _initializers;
    std::unique_ptr<TaskQueue> _queue;
    int _workerCounter = 0;
    int _working = 0;
    int _oobWorking = 0;
    int _retiring = 0;  // OOB workers that left _oobThreads and still run
    std::atomic<std::uint64_t> _submissions{0};  // tasks queued so far
    std::vector<std::unique_ptr<Thread>> _workers;
    std::vector<std::unique_ptr<Thread>> _oobThreads;
    std::vector<Delayed> _delayed;
    time::Timestamp _startupTime;
    std::unique_ptr<Thread> _timerThread;
};

// The process-wide pool, created by the first call with these arguments; later
// calls ignore them. Creation happens once even when first calls race.
KAV_EXPORT const util::SharedPtr<ClientThreadPool>& clientThreadPool(int threadCount, ThreadPriority priority);
// Drops the process-wide reference; the pool ends when its last holder lets go.
KAV_EXPORT void freeClientThreadPool();

}  // namespace kav::thread
