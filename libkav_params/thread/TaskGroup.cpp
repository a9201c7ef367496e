/*
 * Passes tasks to the parent pool wrapped in runTaskWrapper and records them in two sets under
 * _lock. A record enters _tasks in addTask, moves to _ending when the function is over, and is
 * purged once the parent reports an ended status. A cancelled task never reaches its wrapper, so
 * checkTaskFinished removes its record instead. waitAll and interruptAll empty _tasks first and
 * then deal with the parent alone.
 */
#include "thread/TaskGroup.h"

#include <exception>

#include "Assert.h"
#include "debug/Log.h"
#include "thread/DefaultThreadPool.h"
#include "util/Bind.h"

namespace kav::thread {

TaskGroup::TaskGroup(const util::SharedPtr<IThreadPool>& parent)
    : _parent(parent ? parent : defaultThreadPool(0, ThreadPriority::Normal)) {}

TaskGroup::~TaskGroup() { waitAll(); }

TaskPtr TaskGroup::addTask(const util::Function0<void>& callable, int priority, bool deferred,
                           const char* name) {
    // Made before the task because the wrapper is bound to it; its task field is filled in below,
    // before the task can run.
    TaskWrapPtr wrap(new TaskWrap);
    util::Function0<void> wrapper(util::bind(&TaskGroup::runTaskWrapper, this, callable, wrap));
    // Deferred at the parent, so that the task cannot start before it is recorded.
    TaskPtr task = _parent->addTask(wrapper, priority, true, name);
    {
        ScopedLock<Mutex> lock(_lock);
        KAV_ASSERT(_tasks.find(wrap) == _tasks.end());
        wrap->task = task;
        _tasks.insert(wrap);
    }
    if (!deferred) _parent->runTask(task);
    return task;
}

TaskPtr TaskGroup::addIfReadyToRun(const util::Function0<void>& callable) {
    return _parent->addIfReadyToRun(callable);
}

bool TaskGroup::runTask(const TaskPtr& task) { return _parent->runTask(task); }

void TaskGroup::runTask(const TaskPtr& task, std::uint32_t delayMs) {
    _parent->runTask(task, delayMs);
}

void TaskGroup::runTaskWrapper(const util::Function0<void>& func, const TaskWrapPtr& wrap) {
    bool failed = true;
    try {
        func();
        failed = false;
    } catch (const std::exception& e) {
        const char* what = e.what();
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Critical,
                    "TaskGroup: Task terminated with an uncaught exception: %*") %
            text::FastString<char>(what != nullptr ? what : "");
        KAV_ASSERT(false);
    } catch (...) {
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Critical,
                    "TaskGroup: Task terminated with an unkonwn uncaught exception.");
        KAV_ASSERT(false);
    }
    {
        // Still a member until the parent stores the status; then purged.
        WrapSet::node_type removed;
        ScopedLock<Mutex> lock(_lock);
        purgeEnded();
        removed = _tasks.extract(wrap);
        // The handle is empty when waitAll or interruptAll has already taken the record.
        if (removed) _ending.insert(std::move(removed));
    }
    // Thrown only after the record has moved; Task::runCallable turns it into Failed without
    // logging again.
    if (failed) throw TaskFailureReported();
}

void TaskGroup::purgeEnded() {
    for (auto it = _ending.begin(); it != _ending.end();) {
        it = (*it)->task->status() > Task::Running ? _ending.erase(it) : std::next(it);
    }
}

TaskGroup::TaskWrapPtr TaskGroup::findTaskWrap(const TaskPtr& task) const {
    ScopedLock<Mutex> lock(_lock);
    for (const TaskWrapPtr& wrap : _tasks) {
        if (wrap->task == task) return wrap;
    }
    return TaskWrapPtr();
}

void TaskGroup::cleanupTask(const TaskWrapPtr& wrap) {
    WrapSet::node_type removed;  // released after the lock
    ScopedLock<Mutex> lock(_lock);
    removed = _tasks.extract(wrap);
}

void TaskGroup::checkTaskFinished(const TaskPtr& task) {
    const int status = task->status();
    // Finished needs nothing here: the wrapper has already moved the record out of _tasks.
    if (status != Task::Cancelled && status != Task::Failed) return;
    if (TaskWrapPtr wrap = findTaskWrap(task)) cleanupTask(wrap);
}

void TaskGroup::checkMembership(const TaskPtr& task) {
    if (task->status() > Task::Running) return;
    bool isMember = false;
    {
        ScopedLock<Mutex> lock(_lock);
        purgeEnded();
        for (const WrapSet* set : {&_tasks, &_ending}) {
            for (const TaskWrapPtr& wrap : *set) isMember = isMember || wrap->task == task;
        }
    }
    // The status is read again because a member may end after the first check and be purged before
    // the search: Running (2) at the top, then Finished (5) here with no record left, is no error.
    KAV_ASSERT(task->status() > Task::Running || isMember);
}

void TaskGroup::cancelTask(const TaskPtr& task) {
    if (!KAV_ASSERT(task)) return;
    checkMembership(task);
    _parent->cancelTask(task);
    checkTaskFinished(task);
}

bool TaskGroup::waitTask(const TaskPtr& task, double seconds) {
    if (!KAV_ASSERT(task)) return false;
    checkMembership(task);
    const bool ended = _parent->waitTask(task, seconds);
    checkTaskFinished(task);
    return ended;
}

bool TaskGroup::interruptTask(const TaskPtr& task) {
    if (!KAV_ASSERT(task)) return false;
    checkMembership(task);
    const bool ended = _parent->interruptTask(task);
    checkTaskFinished(task);
    return ended;
}

void TaskGroup::cancelAll() {
    WrapSet copy;
    {
        ScopedLock<Mutex> lock(_lock);
        // A copy, because cancelTask takes the lock itself and erases the records of cancelled
        // tasks from _tasks.
        copy = _tasks;
    }
    for (const TaskWrapPtr& wrap : copy) cancelTask(wrap->task);
}

TaskGroup::WrapSet TaskGroup::takeAll() {
    WrapSet taken;
    ScopedLock<Mutex> lock(_lock);
    taken.swap(_tasks);
    return taken;
}

void TaskGroup::waitAll() {
    // Asks the parent directly: with the records gone, the group's own waitTask would report
    // unfinished tasks as not its own.
    for (const TaskWrapPtr& wrap : takeAll()) _parent->waitTask(wrap->task, 0);
}

void TaskGroup::interruptAll() {
    for (const TaskWrapPtr& wrap : takeAll()) _parent->interruptTask(wrap->task);
}

// Leaves out tasks in _ending, though the parent may still report them Running, and those that
// waitAll or interruptAll has taken.
int TaskGroup::getActiveTaskCount() const {
    ScopedLock<Mutex> lock(_lock);
    int count = 0;
    for (const TaskWrapPtr& wrap : _tasks) {
        if (wrap->task->status() <= Task::Running) ++count;
    }
    return count;
}

}  // namespace kav::thread
