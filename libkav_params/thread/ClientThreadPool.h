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
// Normal work passes through a short queue lock only: submitting, taking and
// finishing a task take no pool-wide lock, and task statuses change by
// compare-and-exchange. A worker that runs out of work watches the queue for a
// while before it sleeps, and a submitter wakes a sleeping worker only when no
// worker is watching; a worker that takes a task while more are queued and none
// is watching wakes the next one, so a burst spreads over the workers without
// the submitter paying for the wake-ups. OOB work, the delayed tasks, the worker
// lists and the initializers stay under the pool's main lock. No lock of the
// pool is held while a task runs or a signal is emitted.
//
// Lock order: the main lock, then the sleep lock or the queue lock.

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "KavExport.h"
#include "thread/ConditionVariable.h"
#include "thread/Mutex.h"
#include "thread/PoolSignal.h"
#include "thread/SpinLock.h"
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

    TaskPtr addTask(const util::Function0<void>& callable, int priority, bool deferred,
                    const char* name) override;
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
    // What one worker keeps for itself.
    struct Worker {
        int number = 0;
        int threadNumber = 0;
        bool oob = false;
        bool leave = false;  // an interruption from a slot or initializer ends it
        std::vector<ThreadInitializer*> initialized;
        std::size_t initializersSeen = 0;
        std::unique_ptr<Thread> self;  // set when this OOB worker retires
        // A sleeping normal worker waits here until a waker picks it.
        Mutex sleepLock;
        ConditionVariable wake;
        bool picked = false;  // under sleepLock
    };

    void workerLoop(bool oob);
    void normalWorkerLoop(Worker& worker);
    void oobWorkerLoop(Worker& worker, ScopedLock<Mutex>& lock);
    // Runs the initializers this worker has not run yet (the main lock held).
    void runInitializers(Worker& worker);
    // Takes the next normal task for a worker (counted in _working), or null.
    TaskPtr takeNormalTask(Worker& worker);
    // Emits the task signals around the task's callable; returns Finished or Failed.
    int execute(Worker& worker, const TaskPtr& task, const util::Function0<void>& callable);
    // The end of a task run by a worker: _working, the status and the waiters.
    // True when it was the last task running.
    bool settleTask(const TaskPtr& task, int result);
    // Emits becameIdle when nothing is queued and nothing running.
    void emitIdleIfIdle(Worker& worker);
    // Takes back the count of a worker that found no task after all. When that
    // count kept the last task's end from seeing an idle pool, this worker is
    // the last one out and emits becameIdle in its place.
    void uncountWorker(Worker& worker);
    // Watches the queue for normal work for a few microseconds; true when some
    // appeared (or the pool stops).
    bool spinForWork();
    // Sleeps until a waker picks this worker (when normal work appears or the
    // pool stops). False when work appeared before it fell asleep; true when
    // picked: the worker then counts as watching.
    bool sleepForWork(Worker& worker);
    // Wakes the normal worker that fell asleep last; false when none sleeps.
    bool wakeNormalWorker();
    static void pick(Worker& worker);
    // After normal work was queued (by a submitter) or taken (by a worker):
    // wakes sleeping workers for the queued work that no watcher will take.
    void handOnNormalWork(bool byWorker);
    void notifyTaskDone();
    void enqueueOob(const TaskPtr& task);  // the main lock held
    void startOobWorker();
    // Seconds until the earliest delayed task is due, at most 10.
    double timerWait(const time::HighresTime& now) const;
    void timerLoop();
    bool isOobWorkerThread(int threadNumber) const;

    // Main lock: OOB work, worker lists, delayed tasks, initializers.
    Mutex _lock;
    ConditionVariable _oobWorkCondition;
    ConditionVariable _timerCondition;
    ConditionVariable _retiredCondition;
    std::atomic<bool> _stop{false};
    std::atomic<bool> _hold{false};
    ThreadPriority _priority;
    int _threadCount = 0;
    int _watchLimit = 1;  // normal workers that may watch the queue at once
    std::vector<ThreadInitializer*> _initializers;
    std::atomic<std::size_t> _initializerCount{0};
    int _workerCounter = 0;
    int _oobWorking = 0;
    int _retiring = 0;  // OOB workers that left _oobThreads and still run
    std::vector<std::unique_ptr<Thread>> _workers;
    std::vector<std::unique_ptr<Thread>> _oobThreads;
    std::vector<Delayed> _delayed;
    time::Timestamp _startupTime;
    std::unique_ptr<Thread> _timerThread;

    // The queue and its lock.
    SpinLock _queueLock;
    std::unique_ptr<TaskQueue> _queue;
    // Tasks being run by workers (normal and OOB). A worker counts itself
    // before it takes a task off the live count, so that a look at the count
    // and then at _working never misses a task on its way.
    alignas(64) std::atomic<int> _working{0};

    // Normal workers watching the queue (or picked to), and the sleeping ones.
    alignas(64) std::atomic<int> _watching{0};
    std::atomic<int> _sleepers{0};  // the size of _idle
    SpinLock _idleLock;
    std::vector<Worker*> _idle;

    // Threads in waitTask, and what they sleep on.
    alignas(64) std::atomic<int> _waiters{0};
    Mutex _doneLock;
    ConditionVariable _taskDone;
};

// The process-wide pool, created by the first call with these arguments; later
// calls ignore them. Creation happens once even when first calls race.
KAV_EXPORT const util::SharedPtr<ClientThreadPool>& clientThreadPool(int threadCount,
                                                                     ThreadPriority priority);
// Drops the process-wide reference; the pool ends when its last holder lets go.
KAV_EXPORT void freeClientThreadPool();

}  // namespace kav::thread
