#pragma once

// kav::thread::Sequentializer: runs functions one after another on a pool, in
// the order they were added. Each function becomes an ordinary pool task; a task
// is handed to the pool only when the previous function has returned or the
// previous task was cancelled before it started, so the functions never overlap.
//
// Tasks of a sequentializer are cancelled through it (cancelTask, cancelAll),
// which hands the turn on when the active task was cancelled before it started.
// Its lock comes before the pool's lock and is never held while a function runs
// or while waiting for a task.

#include <deque>

#include "KavExport.h"
#include "thread/Mutex.h"
#include "thread/Task.h"

namespace kav::thread {

class KAV_EXPORT Sequentializer {
public:
    // A null pool means the default pool. With `waitOnDestruction` the
    // destructor lets every added function run; without it, functions still
    // waiting are cancelled and only the active one is waited for.
    Sequentializer(const util::SharedPtr<IThreadPool>& pool, bool waitOnDestruction);
    ~Sequentializer();
    Sequentializer(const Sequentializer&) = delete;
    Sequentializer& operator=(const Sequentializer&) = delete;

    // Adds a function at a pool priority; returns its task.
    TaskPtr addTask(const util::Function0<void>& func, int priority);
    // Cancels a task that has not started; a null task is ignored.
    void cancelTask(const TaskPtr& task);
    // The pool's answer: true when the task has ended, false on time-out (0 or
    // less waits without limit).
    bool waitTask(const TaskPtr& task, double seconds);
    // Cancels every task that has not started.
    void cancelAll();
    // Waits until no task is active, including tasks added meanwhile.
    void waitAll();
    // The body of every task: runs the function, then hands the turn on.
    void startNextTask(util::Function0<void> func);

private:
    // Hands the first waiting task that the pool accepts to the pool (under the lock).
    void startNextLocked();

    util::SharedPtr<IThreadPool> _pool;
    std::deque<TaskPtr> _queue;
    TaskPtr _activeTask;
    Mutex _lock;
    bool _waitOnDestruction;
};

}  // namespace kav::thread
