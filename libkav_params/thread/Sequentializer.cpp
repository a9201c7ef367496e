/*
 * Wraps each added function in startNextTask and creates it at the pool as a deferred task, so
 * that it cannot start before its turn. _activeTask holds the turn and _queue the tasks behind it;
 * when the lock is free and no task is active, the queue is empty. The turn moves on when a
 * wrapper ends or when cancelTask finds the active task cancelled, both through startNextLocked.
 */
#include "thread/Sequentializer.h"

#include <algorithm>
#include <exception>

#include "Assert.h"
#include "debug/Log.h"
#include "thread/DefaultThreadPool.h"
#include "util/Bind.h"

namespace kav::thread {

Sequentializer::Sequentializer(const util::SharedPtr<IThreadPool>& pool, bool waitOnDestruction)
    : _pool(pool ? pool : defaultThreadPool(0, ThreadPriority::Normal)), _waitOnDestruction(waitOnDestruction) {}

Sequentializer::~Sequentializer() {
    if (_waitOnDestruction) {
        ScopedLock<Mutex> lock(_lock);
        for (;;) {
            TaskPtr next = _activeTask ? _activeTask : (_queue.empty() ? TaskPtr() : _queue.front());
            if (!next) break;
            // The active task's wrapper needs the lock to pass the turn on, so waiting with it
            // held would deadlock.
            lock.unlock();
            _pool->waitTask(next, 0);
            lock.lock();
        }
        return;
    }
    TaskPtr active;
    {
        ScopedLock<Mutex> lock(_lock);
        for (const TaskPtr& task : _queue) _pool->interruptTask(task);  // deferred: cancelled at once
        _queue.clear();
        active = _activeTask;
    }
    if (active) _pool->interruptTask(active);
}

TaskPtr Sequentializer::addTask(const util::Function0<void>& func, int priority) {
    util::Function0<void> wrapper(util::bind(&Sequentializer::startNextTask, this, func));
    TaskPtr task = _pool->addTask(wrapper, priority, true, nullptr);
    ScopedLock<Mutex> lock(_lock);
    if (_activeTask) {
        _queue.push_back(task);
    } else {
        KAV_ASSERT(_queue.empty());
        // Even a function that returns at once must take the lock in startNextTask, so its reset
        // of _activeTask cannot come before this assignment.
        _activeTask = task;
        _pool->runTask(task);
    }
    return task;
}

void Sequentializer::startNextTask(util::Function0<void> func) {
    try {
        func();
    } catch (const std::exception& e) {
        const char* what = e.what();
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Critical,
                    "Sequentializer: Task terminated with an uncaught exception: %*")
            % text::FastString<char>(what != nullptr ? what : "");
        KAV_ASSERT(false);
    } catch (...) {
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Critical,
                    "Sequentializer: Task terminated with an unkonwn uncaught exception");
        KAV_ASSERT(false);
    }
    // Dropped before the lock is taken, so that destroying this copy runs no foreign code under
    // the lock.
    func.clear();
    ScopedLock<Mutex> lock(_lock);
    _activeTask.reset();
    startNextLocked();
}

void Sequentializer::startNextLocked() {
    while (!_queue.empty()) {
        TaskPtr next = std::move(_queue.front());
        _queue.pop_front();
        // The pool refuses a task that is already over, such as one cancelled but not yet erased
        // by cancelTask; it is skipped.
        if (_pool->runTask(next)) {
            _activeTask = next;
            return;
        }
    }
}

void Sequentializer::cancelTask(const TaskPtr& task) {
    if (!task) return;
    _pool->cancelTask(task);
    ScopedLock<Mutex> lock(_lock);
    _queue.erase(std::remove(_queue.begin(), _queue.end(), task), _queue.end());
    // A cancelled task never runs its wrapper, so the turn is handed on here. With A active but
    // still queued and B waiting, cancelling A starts B; if A is already running, it keeps the
    // turn.
    if (_activeTask == task && task->status() > Task::Running) {
        _activeTask.reset();
        startNextLocked();
    }
}

bool Sequentializer::waitTask(const TaskPtr& task, double seconds) { return _pool->waitTask(task, seconds); }

void Sequentializer::cancelAll() {
    ScopedLock<Mutex> lock(_lock);
    for (const TaskPtr& t : _queue) {
        _pool->cancelTask(t);
        KAV_ASSERT(t->status() > Task::Running);
    }
    _queue.clear();
    if (_activeTask) {
        _pool->cancelTask(_activeTask);
        if (_activeTask->status() > Task::Running) _activeTask.reset();
    }
}

void Sequentializer::waitAll() {
    ScopedLock<Mutex> lock(_lock);
    while (_activeTask) {
        const TaskPtr active = _activeTask;
        lock.unlock();
        _pool->waitTask(active, 0);
        lock.lock();
    }
    KAV_ASSERT(_queue.empty() && !_activeTask);
}

}  // namespace kav::thread
