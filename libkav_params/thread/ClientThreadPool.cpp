#include "thread/ClientThreadPool.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "Assert.h"
#include "thread/TaskQueue.h"
#include "thread/Thread.h"
#include "util/Bind.h"

namespace kav::thread {

namespace {

// The task type the pool creates: the status as stored by the pool.
class ClientThreadPoolTask : public Task {
public:
    ClientThreadPoolTask(const util::Function0<void>& callable, int priority, const char* name)
        : Task(callable, priority, name) {}
    int status() const override { return loadStatus(); }
};

constexpr int kInitialOobWorkers = 3;
constexpr int kSpinRounds = 2000;
constexpr double kTimerMaxWait = 10.0;

}  // namespace

ClientThreadPool::ThreadInitializer::~ThreadInitializer() = default;

ClientThreadPool::ClientThreadPool(int threadCount, ThreadPriority priority)
    : _priority(priority), _queue(new TaskQueue) {
    {
        ScopedLock<Mutex> lock(_lock);
        if (threadCount <= 0) threadCount = std::max(2, getNumberOfProcessors());
        _threadCount = threadCount;
        for (int i = 0; i < threadCount; ++i) {
            _workers.emplace_back(new Thread(util::bind(&ClientThreadPool::workerLoop, this, false)));
        }
        for (int i = 0; i < kInitialOobWorkers; ++i) startOobWorker();
        _startupTime = time::Timestamp::now();
    }
    becameIdle.emit();
}

ClientThreadPool::~ClientThreadPool() {
    std::vector<std::unique_ptr<Thread>> workers;
    std::vector<std::unique_ptr<Thread>> oobWorkers;
    std::unique_ptr<Thread> timer;
    {
        ScopedLock<Mutex> lock(_lock);
        KAV_ASSERT(_working <= 0);
        _hold = true;
        _stop = true;
        // Taken out under the lock: a worker that would retire now finds fewer
        // than 4 OOB workers listed and stays, to be joined below.
        workers.swap(_workers);
        oobWorkers.swap(_oobThreads);
        timer.swap(_timerThread);
    }
    _workCondition.notify_all();
    _oobWorkCondition.notify_all();
    if (timer) {
        _timerCondition.notify_all();
        timer->join();
        timer.reset();
    }
    for (auto& worker : workers) worker->join();
    for (auto& worker : oobWorkers) worker->join();
    workers.clear();
    oobWorkers.clear();

    std::vector<util::Function0<void>> dropped;
    {
        ScopedLock<Mutex> lock(_lock);
        // Workers that retired earlier may still be finishing; they touch the
        // lock for the last time when they leave this count.
        while (_retiring > 0) _retiredCondition.wait(lock);

        // Nothing will run what is still queued or delayed: mark it cancelled so
        // that anyone holding such a task sees it over.
        KAV_ASSERT(_queue->empty());
        std::vector<TaskPtr> left = _queue->takeAll();
        for (const Delayed& d : _delayed) {
            if (d.task->status() == Task::Deferred) left.push_back(d.task);
        }
        _delayed.clear();
        for (const TaskPtr& task : left) {
            task->_status.store(Task::Cancelled);
            dropped.push_back(std::move(task->_callable));
        }
        _taskDone.notify_all();
    }
}

void ClientThreadPool::startOobWorker() {
    _oobThreads.emplace_back(new Thread(util::bind(&ClientThreadPool::workerLoop, this, true)));
}

bool ClientThreadPool::workAvailable(bool oob) const {
    return !_hold && (oob ? _queue->hasOobJobs() : _queue->hasNormalJobs());
}

void ClientThreadPool::workerLoop(bool oob) {
    const int threadNumber = getThreadId();
    setCurrentThreadPriority(_priority);
    int workerNumber;
    {
        ScopedLock<Mutex> lock(_lock);
        workerNumber = _workerCounter++;
    }
    const std::string name = "ClientThreadPool # " + std::to_string(workerNumber) + " id " +
                             std::to_string(threadNumber) + (oob ? " oob" : "");
    setThreadName(name.c_str());

    std::vector<ThreadInitializer*> initialized;
    std::unique_ptr<Thread> self;  // set when this OOB worker retires
    // The callable of the task just finished: what it holds lives until the
    // pool's bookkeeping for the task is done, and is released outside the lock.
    util::Function0<void> finished;
    TaskPtr finishedTask;
    bool spun = false;  // spun once since the last task: the next wait sleeps
    ScopedLock<Mutex> lock(_lock);
    try {
        for (bool leave = false; !leave;) {
            while (!workAvailable(oob)) {
                if (finished || finishedTask) {
                    lock.unlock();
                    finished.clear();
                    finishedTask.reset();
                    lock.lock();
                    continue;
                }
                if (_stop) break;
                if (!spun) {
                    // Everything is checked again after the spin.
                    spinForWork(lock);
                    spun = true;
                    continue;
                }
                (oob ? _oobWorkCondition : _workCondition).wait(lock);
            }
            spun = false;
            if (!workAvailable(oob)) break;  // stopping
            for (ThreadInitializer* init : _initializers) {
                if (std::find(initialized.begin(), initialized.end(), init) != initialized.end()) continue;
                init->initializeThread();
                initialized.push_back(init);
            }
            TaskPtr task = oob ? _queue->popOOB() : _queue->pop();
            if (!KAV_ASSERT(task)) continue;
            ++_working;
            if (oob) ++_oobWorking;
            task->_status.store(Task::Running);
            util::Function0<void> callable(std::move(task->_callable));
            lock.unlock();
            finished.clear();
            finishedTask.reset();

            // An interruption from a slot ends this worker, but only after the
            // task has run and been accounted for, so that no waiter hangs.
            try {
                taskBegin.emit(workerNumber, task);
            } catch (const ThreadInterruptedException&) {
                leave = true;
            }
            const int result = Task::runCallable(callable);
            try {
                taskEnd.emit(workerNumber, task);
            } catch (const ThreadInterruptedException&) {
                leave = true;
            }

            lock.lock();
            --_working;
            if (oob) {
                --_oobWorking;
                if (_oobThreads.size() > static_cast<std::size_t>(kInitialOobWorkers)) {
                    auto it = std::find_if(_oobThreads.begin(), _oobThreads.end(),
                                           [&](const auto& t) { return t->threadNumber() == threadNumber; });
                    if (KAV_ASSERT(it != _oobThreads.end())) {
                        self = std::move(*it);
                        _oobThreads.erase(it);
                        ++_retiring;
                        leave = true;
                    }
                }
            }
            task->_status.store(result);
            _taskDone.notify_all();
            finished = std::move(callable);
            // The pool's reference goes outside the lock: it may be the last one.
            finishedTask = std::move(task);
            if (!_hold && !_stop && _working == 0 && _queue->empty()) {
                lock.unlock();
                finished.clear();
                finishedTask.reset();
                try {
                    becameIdle.emit();
                } catch (const ThreadInterruptedException&) {
                    leave = true;
                }
                lock.lock();
            }
        }
    } catch (const ThreadInterruptedException&) {
        // From an initializer: the worker ends in an orderly way.
    }

    if (finished || finishedTask) {
        lock.unlock();
        finished.clear();
        finishedTask.reset();
        lock.lock();
    }
    for (auto it = initialized.rbegin(); it != initialized.rend(); ++it) (*it)->finalizeThread();
    if (self) {
        // Detaches this very thread; its scratch-pad slot is freed as it ends.
        self.reset();
        --_retiring;
        _retiredCondition.notify_all();
    }
}

void ClientThreadPool::spinForWork(ScopedLock<Mutex>& lock) {
    const std::uint64_t seen = _submissions.load();
    lock.unlock();
    bool submitted = false;
    for (int i = 0; i < kSpinRounds && !submitted; ++i) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
        submitted = _submissions.load(std::memory_order_relaxed) != seen;
    }
    lock.lock();
}

void ClientThreadPool::wakeWorkerFor(int priority) {
    (priority == Task::OOB ? _oobWorkCondition : _workCondition).notify_one();
}

void ClientThreadPool::enqueue(const TaskPtr& task) {
    if (task->priority() == Task::OOB) {
        KAV_ASSERT(static_cast<std::size_t>(_oobWorking) <= _oobThreads.size());
        // A new OOB task always finds a worker not busy with an earlier one.
        if (static_cast<std::size_t>(_queue->liveOobJobs() + _oobWorking) >= _oobThreads.size() && !_stop) {
            startOobWorker();
        }
    }
    _queue->push(task->priority(), task);
    task->_status.store(Task::Queued);
    _submissions.fetch_add(1, std::memory_order_relaxed);
}

TaskPtr ClientThreadPool::addTask(const util::Function0<void>& callable, int priority, bool deferred,
                                  const char* name) {
    KAV_ASSERT(priority == Task::OOB || (priority >= Task::PriorityMin && priority <= Task::PriorityMax));
    TaskPtr task(new ClientThreadPoolTask(callable, priority, name));
    {
        ScopedLock<Mutex> lock(_lock);
        if (deferred) {
            task->_status.store(Task::Deferred);
            return task;
        }
        enqueue(task);
    }
    wakeWorkerFor(priority);
    return task;
}

TaskPtr ClientThreadPool::addIfReadyToRun(const util::Function0<void>&) { return TaskPtr(); }

bool ClientThreadPool::runTask(const TaskPtr& task) {
    if (!KAV_ASSERT(task)) return false;
    {
        ScopedLock<Mutex> lock(_lock);
        const int status = task->status();
        if (status >= Task::Running) return false;
        if (status == Task::Queued) return true;
        enqueue(task);
    }
    wakeWorkerFor(task->priority());
    return true;
}

void ClientThreadPool::runTask(const TaskPtr& task, std::uint32_t delayMs) {
    if (!KAV_ASSERT(task)) return;
    const time::HighresTime due = time::HighresTime::now() + time::HighresTimeDiff(std::int64_t(delayMs) * 1000);
    {
        ScopedLock<Mutex> lock(_lock);
        _delayed.push_back(Delayed{task, due});
        if (!_timerThread && !_stop) {
            _timerThread.reset(new Thread(util::bind(&ClientThreadPool::timerLoop, this)));
        }
    }
    _timerCondition.notify_all();
}

double ClientThreadPool::timerWait(const time::HighresTime& now) const {
    double wait = kTimerMaxWait;
    for (const Delayed& d : _delayed) {
        const double left = d.due.microseconds() > now.microseconds() ? (d.due - now).totalSeconds() : 0.0;
        wait = std::min(wait, left);
    }
    return wait;
}

void ClientThreadPool::timerLoop() {
    ScopedLock<Mutex> lock(_lock);
    while (!_stop) {
        const time::HighresTime now = time::HighresTime::now();
        std::vector<TaskPtr> due;
        for (auto it = _delayed.begin(); it != _delayed.end();) {
            if (it->due.microseconds() <= now.microseconds()) {
                due.push_back(it->task);
                it = _delayed.erase(it);
            } else {
                ++it;
            }
        }
        lock.unlock();
        for (const TaskPtr& task : due) runTask(task);
        lock.lock();
        if (_stop) break;
        const double wait = timerWait(time::HighresTime::now());
        if (wait > 0) _timerCondition.timedWait(lock, wait);
    }
}

void ClientThreadPool::cancelTask(const TaskPtr& task) {
    if (!KAV_ASSERT(task)) return;
    util::Function0<void> dropped;  // destroyed after the lock is released
    ScopedLock<Mutex> lock(_lock);
    const int status = task->status();
    if (status != Task::Deferred && status != Task::Queued) return;
    if (status == Task::Deferred) {
        auto it = std::find_if(_delayed.begin(), _delayed.end(), [&](const Delayed& d) { return d.task == task; });
        if (it != _delayed.end()) _delayed.erase(it);
    } else if (task->priority() == Task::OOB) {
        _queue->oobTaskCancelled();
    }
    task->_status.store(Task::Cancelled);
    dropped = std::move(task->_callable);
    _taskDone.notify_all();
    lock.unlock();
}

bool ClientThreadPool::waitTask(const TaskPtr& task, double seconds) {
    if (!KAV_ASSERT(task)) return false;
    ScopedLock<Mutex> lock(_lock);
    if (seconds <= 0) {
        while (task->status() <= Task::Running) _taskDone.wait(lock);
        return true;
    }
    const auto limitUs = static_cast<std::int64_t>(seconds * 1000.0) * 1000;  // whole milliseconds
    const time::HighresTime start = time::HighresTime::now();
    for (;;) {
        if (task->status() > Task::Running) return true;
        const std::int64_t passed = (time::HighresTime::now() - start).totalMicroseconds();
        if (passed >= limitUs) return false;
        _taskDone.timedWait(lock, static_cast<double>(limitUs - passed) * 1e-6);
    }
}

bool ClientThreadPool::interruptTask(const TaskPtr& task) {
    cancelTask(task);
    return waitTask(task, 0);
}

void ClientThreadPool::addInitializer(ThreadInitializer* initializer) {
    ScopedLock<Mutex> lock(_lock);
    _initializers.push_back(initializer);
}

bool ClientThreadPool::isIdle() {
    ScopedLock<Mutex> lock(_lock);
    return _queue->empty() && _working == 0 && !_hold;
}

int ClientThreadPool::numberOfOobThreads() {
    ScopedLock<Mutex> lock(_lock);
    return static_cast<int>(_oobThreads.size());
}

bool ClientThreadPool::suspensionPoint() {
    TaskPtr task;
    util::Function0<void> callable;
    {
        ScopedLock<Mutex> lock(_lock);
        if (_hold || _queue->empty()) return false;
        const int me = getThreadId();
        for (const auto& t : _oobThreads) {
            if (t->threadNumber() == me) return false;
        }
        task = _queue->pop();
        if (!task) return false;
        task->_status.store(Task::Running);
        callable = std::move(task->_callable);
    }
    const int result = Task::runCallable(callable);
    {
        ScopedLock<Mutex> lock(_lock);
        task->_status.store(result);
        _taskDone.notify_all();
    }
    return true;
}

namespace {

std::mutex s_clientPoolLock;
util::SharedPtr<ClientThreadPool> s_clientPool;

}  // namespace

const util::SharedPtr<ClientThreadPool>& clientThreadPool(int threadCount, ThreadPriority priority) {
    std::lock_guard<std::mutex> lock(s_clientPoolLock);
    if (!s_clientPool) s_clientPool = util::SharedPtr<ClientThreadPool>(new ClientThreadPool(threadCount, priority));
    return s_clientPool;
}

void freeClientThreadPool() {
    util::SharedPtr<ClientThreadPool> released;
    {
        std::lock_guard<std::mutex> lock(s_clientPoolLock);
        released.swap(s_clientPool);
    }
}

}  // namespace kav::thread
