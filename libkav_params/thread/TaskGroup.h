#pragma once

// kav::thread::TaskGroup: a pool in front of another pool. It hands every task
// to its parent and records each task it added until the task has ended, so that
// its owner can cancel, wait for, interrupt and count its own tasks. An exception
// that leaves a task's function is logged and reported; the task ends as
// Failed at the parent, so that its waiters can tell it from one that returned.
//
// The group lock guards the record only; it is never held while the parent is
// called or a function runs. The destructor waits for every recorded task, so
// owners start or cancel every deferred task before they destroy the group.

#include "KavExport.h"
#include "container/StdSet.h"
#include "thread/Mutex.h"
#include "thread/Task.h"

namespace kav::thread {

class KAV_EXPORT TaskGroup : public IThreadPool {
public:
    struct TaskWrap {
        TaskPtr task;
    };
    using TaskWrapPtr = util::SharedPtr<TaskWrap>;

    // A null parent means the default pool.
    explicit TaskGroup(const util::SharedPtr<IThreadPool>& parent);
    ~TaskGroup() override;
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;

    TaskPtr addTask(const util::Function0<void>& callable, int priority, bool deferred,
                    const char* name) override;
    // The parent's answer; such a task is not recorded.
    TaskPtr addIfReadyToRun(const util::Function0<void>& callable) override;
    bool runTask(const TaskPtr& task) override;
    void runTask(const TaskPtr& task, std::uint32_t delayMs) override;
    void cancelTask(const TaskPtr& task) override;
    bool waitTask(const TaskPtr& task, double seconds) override;
    bool interruptTask(const TaskPtr& task) override;

    // Cancels every recorded task that has not started.
    void cancelAll();
    // Waits without limit for every task recorded when called.
    void waitAll();
    // Cancels every recorded task that has not started and waits for the others.
    void interruptAll();
    // Recorded tasks that are Deferred, Queued or Running.
    int getActiveTaskCount() const;

    TaskWrapPtr findTaskWrap(const TaskPtr& task) const;
    // Forgets a task that was cancelled or failed.
    void checkTaskFinished(const TaskPtr& task);
    void cleanupTask(const TaskWrapPtr& wrap);
    // The body of every group task.
    void runTaskWrapper(const util::Function0<void>& func, const TaskWrapPtr& wrap);

private:
    using WrapSet = container::StdSet<TaskWrapPtr>;

    // Reports a call about an unfinished task that this group did not add.
    void checkMembership(const TaskPtr& task);
    // Drops the ending tasks whose status the parent has stored (under the lock).
    void purgeEnded();
    WrapSet takeAll();

    mutable Mutex _lock;
    util::SharedPtr<IThreadPool> _parent;
    WrapSet _tasks;
    // Tasks whose function has returned but whose parent still reports them
    // Running: they still belong to the group for the membership check.
    WrapSet _ending;
};

}  // namespace kav::thread
