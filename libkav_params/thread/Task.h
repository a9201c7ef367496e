#pragma once

// kav::thread::Task, the unit of work of the library's thread pools, and
// IThreadPool, the interface every pool offers.

#include <atomic>
#include <cstdint>
#include <string>

#include "KavExport.h"
#include "util/Function.h"
#include "util/SharedPtr.h"

namespace kav::thread {

class ClientThreadPool;

// A callable with a status and a priority. The pool that created a task makes
// every status change; the status is atomic, and the changes that race (a
// worker taking a queued task, a cancel, a deferred task being queued) are
// compare-and-exchange steps, so exactly one of them wins and only the winner
// touches the callable.
class KAV_EXPORT Task {
public:
    enum Status : int {
        Deferred = 0,   // created, not yet handed to a queue
        Queued = 1,     // waiting in a pool queue
        Running = 2,    // its callable is executing
        Cancelled = 3,  // cancelled before it ran
        Failed = 4,     // its callable threw
        Finished = 5,   // its callable returned
    };
    enum Priority : int {
        PriorityMin = -50,
        PriorityMax = 50,
        OOB = 51,  // out-of-band: served by the pool's separate out-of-band workers
    };

    // The name is accepted for interface compatibility and not stored.
    Task(util::Function0<void> callable, int priority, const char* name);
    virtual ~Task();
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    virtual int status() const = 0;

    int priority() const { return _priority; }
    // Always empty.
    const std::string& name() const { return _name; }

    // Runs the callable, catching and logging anything it throws, then destroys
    // it. Returns Finished or Failed; the owning pool stores the status.
    int run();

    // Calls a callable as run() does and returns Finished or Failed.
    static int runCallable(const util::Function0<void>& callable);

protected:
    int loadStatus() const { return _status.load(); }

private:
    friend class ClientThreadPool;

    // Moves the status from `from` to `to`. False, and nothing changed, when the
    // status was something else; `from` then holds what it was.
    bool changeStatus(int& from, int to) { return _status.compare_exchange_strong(from, to); }

    // The link of a pool's submission list, and the list's reference to the
    // task while it is listed.
    struct QueueLink {
        std::atomic<QueueLink*> next{nullptr};
        Task* owner = nullptr;
    };
    QueueLink _link;
    util::SharedPtr<Task> _queueRef;

    std::atomic<int> _status{Queued};
    util::Function0<void> _callable;
    int _priority;
    std::string _name;
};

using TaskPtr = util::SharedPtr<Task>;

// Thrown by a task's wrapper that has already logged and reported what its
// function threw: the task ends as Failed without a second report.
struct KAV_EXPORT TaskFailureReported {};

// The operations every pool offers. Tasks are passed as SharedPtr.
class KAV_EXPORT IThreadPool {
public:
    virtual ~IThreadPool();

    // Creates a task; unless `deferred` it is queued at once (status Queued),
    // otherwise it waits as Deferred for runTask. The priority is OOB or lies
    // within PriorityMin..PriorityMax.
    virtual TaskPtr addTask(const util::Function0<void>& callable, int priority, bool deferred,
                            const char* name) = 0;
    // A task for the callable when the pool can take it at once, else null.
    virtual TaskPtr addIfReadyToRun(const util::Function0<void>& callable) = 0;
    // Queues a deferred task. True when the task is now queued (it was deferred
    // or already queued), false when it is running or over.
    virtual bool runTask(const TaskPtr& task) = 0;
    // Queues the task once `delayMs` milliseconds have passed.
    virtual void runTask(const TaskPtr& task, std::uint32_t delayMs) = 0;
    // Turns a deferred or queued task into a cancelled one; a running or ended
    // task is not touched.
    virtual void cancelTask(const TaskPtr& task) = 0;
    // Blocks until the task is over (status above Running) and returns true;
    // with a positive time-out returns false when it passes first. Zero or a
    // negative time-out waits without limit.
    virtual bool waitTask(const TaskPtr& task, double seconds) = 0;
    // Cancels the task, then waits for it without limit; returns the wait's answer.
    // A running task is not stopped: the call waits until it ends.
    virtual bool interruptTask(const TaskPtr& task) = 0;
};

}  // namespace kav::thread
