#include "thread/ClientThreadPool.h"

#include <algorithm>
#include <chrono>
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
constexpr double kTimerMaxWait = 10.0;
// How long an idle worker watches the queue before it sleeps: longer than a
// sleep and a wake-up cost together, short enough not to burn a processor.
constexpr auto kWatchTime = std::chrono::microseconds(50);
// Idle normal workers that watch the queue at once; the others sleep. More
// watchers only add contention when a task arrives.
constexpr int kMaxWatching = 2;

void pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

}  // namespace

ClientThreadPool::ThreadInitializer::~ThreadInitializer() = default;

ClientThreadPool::ClientThreadPool(int threadCount, ThreadPriority priority)
    : _priority(priority), _queue(new TaskQueue) {
    {
        ScopedLock<Mutex> lock(_lock);
        if (threadCount <= 0) threadCount = std::max(2, getNumberOfProcessors());
        _threadCount = threadCount;
        _watchLimit = std::clamp(threadCount / 2, 1, kMaxWatching);
        for (int i = 0; i < threadCount; ++i) {
            _workers.emplace_back(
                new Thread(util::bind(&ClientThreadPool::workerLoop, this, false)));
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
        // Held first: a task that ends while the report below is made lets its
        // worker go on, and it must not start another.
        _hold = true;
        _stop = true;
        {
            // A worker that is taking a task now has it, or sees the hold flag.
            ScopedLock<SpinLock> queueLock(_queueLock);
        }
        KAV_ASSERT(_working <= 0);
        // Taken out under the lock: a worker that would retire now finds fewer
        // than 4 OOB workers listed and stays, to be joined below.
        workers.swap(_workers);
        oobWorkers.swap(_oobThreads);
        timer.swap(_timerThread);
    }
    {
        // A worker that falls asleep from now on sees the stop flag first.
        std::vector<Worker*> sleeping;
        {
            ScopedLock<SpinLock> lock(_idleLock);
            sleeping.swap(_idle);
            _sleepers.store(0);
        }
        _watching.fetch_add(static_cast<int>(sleeping.size()));
        for (Worker* worker : sleeping) pick(*worker);
    }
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
        std::vector<TaskPtr> left;
        {
            ScopedLock<SpinLock> queueLock(_queueLock);
            KAV_ASSERT(_queue->empty());
            left = _queue->takeAll();
        }
        for (const Delayed& d : _delayed) left.push_back(d.task);
        _delayed.clear();
        for (const TaskPtr& task : left) {
            int status = task->status();
            while (status <= Task::Queued && !task->changeStatus(status, Task::Cancelled)) {
            }
            if (status <= Task::Queued) dropped.push_back(std::move(task->_callable));
        }
    }
    ScopedLock<Mutex> lock(_doneLock);
    _taskDone.notify_all();
}

void ClientThreadPool::startOobWorker() {
    _oobThreads.emplace_back(new Thread(util::bind(&ClientThreadPool::workerLoop, this, true)));
}

void ClientThreadPool::workerLoop(bool oob) {
    Worker worker;
    worker.oob = oob;
    worker.threadNumber = getThreadId();
    setCurrentThreadPriority(_priority);
    ScopedLock<Mutex> lock(_lock);
    worker.number = _workerCounter++;
    lock.unlock();
    const std::string name = "ClientThreadPool # " + std::to_string(worker.number) + " id " +
                             std::to_string(worker.threadNumber) + (oob ? " oob" : "");
    setThreadName(name.c_str());

    try {
        if (oob) {
            lock.lock();
            oobWorkerLoop(worker, lock);
        } else {
            normalWorkerLoop(worker);
        }
    } catch (const ThreadInterruptedException&) {
        // From an initializer: the worker ends in an orderly way.
    }

    if (!lock.locked()) lock.lock();
    for (auto it = worker.initialized.rbegin(); it != worker.initialized.rend(); ++it)
        (*it)->finalizeThread();
    if (worker.self) {
        // Detaches this very thread; its scratch-pad slot is freed as it ends.
        worker.self.reset();
        --_retiring;
        _retiredCondition.notify_all();
    }
}

void ClientThreadPool::runInitializers(Worker& worker) {
    for (ThreadInitializer* init : _initializers) {
        if (std::find(worker.initialized.begin(), worker.initialized.end(), init) !=
            worker.initialized.end())
            continue;
        init->initializeThread();
        worker.initialized.push_back(init);
    }
    worker.initializersSeen = _initializers.size();
}

TaskPtr ClientThreadPool::takeNormalTask(Worker& worker) {
    if (!_queue->hasNormalJobs()) return TaskPtr();
    // Counted as working before it reserves, so that whoever sees the live
    // count drop also sees the worker that took it.
    _working.fetch_add(1);
    TaskPtr task;
    if (_queue->reserve()) {
        {
            ScopedLock<SpinLock> lock(_queueLock);
            if (!_hold) task = _queue->pop();
        }
        if (!task) _queue->unreserve();
    }
    if (!task) uncountWorker(worker);
    return task;
}

void ClientThreadPool::normalWorkerLoop(Worker& worker) {
    bool watching = false;  // counted in _watching
    while (!worker.leave && !_hold) {
        if (_initializerCount.load() != worker.initializersSeen) {
            ScopedLock<Mutex> lock(_lock);
            runInitializers(worker);
        }
        if (TaskPtr task = takeNormalTask(worker)) {
            if (watching) {
                watching = false;
                _watching.fetch_sub(1);
            }
            handOnNormalWork(true);
            util::Function0<void> callable(std::move(task->_callable));
            const int result = execute(worker, task, callable);
            if (settleTask(task, result)) emitIdleIfIdle(worker);
            // What the callable holds lives until the bookkeeping is done.
            callable.clear();
            continue;
        }
        if (_stop) break;
        if (!watching && _watching.load() < _watchLimit) {
            _watching.fetch_add(1);
            watching = true;
        }
        if (watching) {
            if (spinForWork()) continue;
            watching = false;
            _watching.fetch_sub(1);
        }
        watching = sleepForWork(worker);
    }
    if (watching) _watching.fetch_sub(1);
}

void ClientThreadPool::oobWorkerLoop(Worker& worker, ScopedLock<Mutex>& lock) {
    while (!worker.leave) {
        while (_hold || !_queue->hasOobJobs()) {
            if (_stop) return;
            _oobWorkCondition.wait(lock);
        }
        runInitializers(worker);
        _working.fetch_add(1);  // before the task leaves the count, as for normal work
        TaskPtr task;
        {
            ScopedLock<SpinLock> queueLock(_queueLock);
            task = _queue->popOOB();
        }
        if (!task) {
            // A task cancelled while this worker looked is about to leave the count.
            lock.unlock();
            uncountWorker(worker);
            lock.lock();
            continue;
        }
        ++_oobWorking;
        lock.unlock();
        util::Function0<void> callable(std::move(task->_callable));
        const int result = execute(worker, task, callable);
        lock.lock();
        --_oobWorking;
        if (_oobThreads.size() > static_cast<std::size_t>(kInitialOobWorkers)) {
            auto it = std::find_if(_oobThreads.begin(), _oobThreads.end(), [&](const auto& t) {
                return t->threadNumber() == worker.threadNumber;
            });
            if (KAV_ASSERT(it != _oobThreads.end())) {
                worker.self = std::move(*it);
                _oobThreads.erase(it);
                ++_retiring;
                worker.leave = true;
            }
        }
        const bool last = settleTask(task, result);
        lock.unlock();
        if (last) emitIdleIfIdle(worker);
        // What the callable holds lives until the bookkeeping is done; the pool's
        // reference to the task goes outside the lock, as it may be the last one.
        callable.clear();
        task.reset();
        lock.lock();
    }
}

int ClientThreadPool::execute(Worker& worker, const TaskPtr& task,
                              const util::Function0<void>& callable) {
    // An interruption from a slot ends this worker, but only after the task has
    // run and been accounted for, so that no waiter hangs.
    try {
        taskBegin.emit(worker.number, task);
    } catch (const ThreadInterruptedException&) {
        worker.leave = true;
    }
    const int result = Task::runCallable(callable);
    try {
        taskEnd.emit(worker.number, task);
    } catch (const ThreadInterruptedException&) {
        worker.leave = true;
    }
    return result;
}

bool ClientThreadPool::settleTask(const TaskPtr& task, int result) {
    const bool last = _working.fetch_sub(1) == 1;
    task->_status.store(result);
    notifyTaskDone();
    return last;
}

void ClientThreadPool::emitIdleIfIdle(Worker& worker) {
    if (_hold || _stop || !isIdle()) return;
    try {
        becameIdle.emit();
    } catch (const ThreadInterruptedException&) {
        worker.leave = true;
    }
}

void ClientThreadPool::uncountWorker(Worker& worker) {
    if (_working.fetch_sub(1) == 1) emitIdleIfIdle(worker);
}

void ClientThreadPool::notifyTaskDone() {
    // Waiters register before they look at a status, and the status is stored
    // before this looks at the waiters, so no waiter misses its task's end.
    if (_waiters.load() == 0) return;
    { ScopedLock<Mutex> lock(_doneLock); }
    _taskDone.notify_all();
}

bool ClientThreadPool::spinForWork() {
    const auto deadline = std::chrono::steady_clock::now() + kWatchTime;
    for (unsigned i = 1;; ++i) {
        if (_queue->hasNormalJobs() || _stop) return true;
        pause();
        if (i % 256 == 0 && std::chrono::steady_clock::now() >= deadline) return false;
    }
}

bool ClientThreadPool::sleepForWork(Worker& worker) {
    {
        ScopedLock<SpinLock> lock(_idleLock);
        _idle.push_back(&worker);
        _sleepers.fetch_add(1);
    }
    // A submitter raises the live count before it looks at the sleepers; this
    // worker is counted before it looks at the queue, so one of them sees the other.
    if (_queue->hasNormalJobs() || _stop) {
        ScopedLock<SpinLock> lock(_idleLock);
        auto it = std::find(_idle.begin(), _idle.end(), &worker);
        if (it != _idle.end()) {
            _idle.erase(it);
            _sleepers.fetch_sub(1);
            return false;
        }
        // Already picked: the waker is about to say so.
    }
    ScopedLock<Mutex> lock(worker.sleepLock);
    while (!worker.picked) worker.wake.wait(lock);
    worker.picked = false;
    return true;
}

void ClientThreadPool::pick(Worker& worker) {
    // Notified under the lock: once the worker sees the flag it may end and
    // take its condition with it.
    ScopedLock<Mutex> lock(worker.sleepLock);
    worker.picked = true;
    worker.wake.notify_one();
}

bool ClientThreadPool::wakeNormalWorker() {
    Worker* worker;
    {
        ScopedLock<SpinLock> lock(_idleLock);
        if (_idle.empty()) return false;
        worker = _idle.back();
        _idle.pop_back();
        _sleepers.fetch_sub(1);
        // The picked worker counts as watching from now on, so that further
        // submissions do not wake more workers for the same work.
        _watching.fetch_add(1);
    }
    pick(*worker);
    return true;
}

void ClientThreadPool::handOnNormalWork(bool byWorker) {
    const int live = _queue->liveNormalJobs();
    if (live <= 0) return;
    const int watching = _watching.load();
    // A submitter only makes sure that someone watches the queue; a worker
    // that takes a task wakes as many sleepers as there are queued tasks that
    // no watcher will take, so that a burst spreads over the pool at once.
    int wanted = byWorker ? live - watching : (watching == 0 ? 1 : 0);
    while (wanted-- > 0 && _sleepers.load() > 0) {
        if (!wakeNormalWorker()) return;
    }
}

void ClientThreadPool::enqueueOob(const TaskPtr& task) {
    KAV_ASSERT(static_cast<std::size_t>(_oobWorking) <= _oobThreads.size());
    // A new OOB task always finds a worker not busy with an earlier one.
    if (static_cast<std::size_t>(_queue->liveOobJobs() + _oobWorking) >= _oobThreads.size() &&
        !_stop) {
        startOobWorker();
    }
    ScopedLock<SpinLock> queueLock(_queueLock);
    _queue->push(Task::OOB, task);
}

TaskPtr ClientThreadPool::addTask(const util::Function0<void>& callable, int priority,
                                  bool deferred, const char* name) {
    KAV_ASSERT(priority == Task::OOB ||
               (priority >= Task::PriorityMin && priority <= Task::PriorityMax));
    TaskPtr task(new ClientThreadPoolTask(callable, priority, name));
    if (deferred) {
        task->_status.store(Task::Deferred);
        return task;
    }
    if (priority == Task::OOB) {
        {
            ScopedLock<Mutex> lock(_lock);
            enqueueOob(task);
        }
        _oobWorkCondition.notify_one();
        return task;
    }
    _queue->push(priority, task);
    handOnNormalWork(false);
    return task;
}

TaskPtr ClientThreadPool::addIfReadyToRun(const util::Function0<void>&) { return TaskPtr(); }

bool ClientThreadPool::runTask(const TaskPtr& task) {
    if (!KAV_ASSERT(task)) return false;
    int status = Task::Deferred;
    if (task->priority() == Task::OOB) {
        {
            ScopedLock<Mutex> lock(_lock);
            if (!task->changeStatus(status, Task::Queued)) return status == Task::Queued;
            enqueueOob(task);
        }
        _oobWorkCondition.notify_one();
        return true;
    }
    if (!task->changeStatus(status, Task::Queued)) return status == Task::Queued;
    _queue->push(task->priority(), task);
    handOnNormalWork(false);
    return true;
}

void ClientThreadPool::runTask(const TaskPtr& task, std::uint32_t delayMs) {
    if (!KAV_ASSERT(task)) return;
    const time::HighresTime due =
        time::HighresTime::now() + time::HighresTimeDiff(std::int64_t(delayMs) * 1000);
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
        const double left =
            d.due.microseconds() > now.microseconds() ? (d.due - now).totalSeconds() : 0.0;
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
    int status = task->status();
    for (;;) {
        if (status != Task::Deferred && status != Task::Queued) return;
        const int was = status;
        if (task->changeStatus(status, Task::Cancelled)) {
            status = was;
            break;
        }
    }
    if (status == Task::Deferred) {
        ScopedLock<Mutex> lock(_lock);
        auto it = std::find_if(_delayed.begin(), _delayed.end(),
                               [&](const Delayed& d) { return d.task == task; });
        if (it != _delayed.end()) _delayed.erase(it);
    } else {
        _queue->taskCancelled(task->priority());
    }
    // This thread won the status change, so it alone touches the callable now.
    util::Function0<void> dropped(std::move(task->_callable));
    notifyTaskDone();
}

bool ClientThreadPool::waitTask(const TaskPtr& task, double seconds) {
    if (!KAV_ASSERT(task)) return false;
    if (task->status() > Task::Running) return true;
    ScopedLock<Mutex> lock(_doneLock);
    _waiters.fetch_add(1);
    struct Leave {
        std::atomic<int>& waiters;
        ~Leave() { waiters.fetch_sub(1); }
    } leave{_waiters};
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
    _initializerCount.store(_initializers.size());
}

bool ClientThreadPool::isIdle() {
    // The queue first: a worker counts itself as working before it takes a
    // task off the count.
    return _queue->empty() && _working == 0 && !_hold;
}

int ClientThreadPool::numberOfOobThreads() {
    ScopedLock<Mutex> lock(_lock);
    return static_cast<int>(_oobThreads.size());
}

bool ClientThreadPool::isOobWorkerThread(int threadNumber) const {
    for (const auto& t : _oobThreads) {
        if (t->threadNumber() == threadNumber) return true;
    }
    return false;
}

bool ClientThreadPool::suspensionPoint() {
    if (_hold || !_queue->hasNormalJobs()) return false;
    {
        ScopedLock<Mutex> lock(_lock);
        if (isOobWorkerThread(getThreadId())) return false;
    }
    if (!_queue->reserve()) return false;
    TaskPtr task;
    {
        ScopedLock<SpinLock> lock(_queueLock);
        task = _queue->pop();
    }
    if (!task) {
        _queue->unreserve();
        return false;
    }
    util::Function0<void> callable(std::move(task->_callable));
    task->_status.store(Task::runCallable(callable));
    notifyTaskDone();
    return true;
}

namespace {

std::mutex s_clientPoolLock;
util::SharedPtr<ClientThreadPool> s_clientPool;

}  // namespace

const util::SharedPtr<ClientThreadPool>& clientThreadPool(int threadCount,
                                                          ThreadPriority priority) {
    std::lock_guard<std::mutex> lock(s_clientPoolLock);
    if (!s_clientPool)
        s_clientPool =
            util::SharedPtr<ClientThreadPool>(new ClientThreadPool(threadCount, priority));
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
