#include "thread/JobDispatcher.h"

#include <algorithm>
#include <exception>

#include "Assert.h"
#include "debug/Log.h"
#include "thread/DefaultThreadPool.h"
#include "time/HighresTime.h"
#include "time/Timestamp.h"
#include "util/Bind.h"

namespace kav::thread {

namespace {

using ShutdownFlag = util::SharedPtr<std::atomic<bool>>;

bool shuttingDown(const ShutdownFlag& shutdown) { return !shutdown || shutdown->load(); }

// The function of an OpenGL job: the caller's function unless the dispatcher is
// going away.
void executeJobFunction(const util::Function0<void>& function, const ShutdownFlag& shutdown) {
    if (shuttingDown(shutdown)) {
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Info, "Ignore job due to shutdown!");
        return;
    }
    function();
}

// Recycled table entries kept per part.
constexpr std::size_t kSpareEntries = 64;

void callPlainCompletion(const util::Function0<void>& completion, JobOutcome) { completion(); }

const char* exceptionText(const std::exception& e) {
    const char* what = e.what();
    return what != nullptr ? what : "";
}

Mutex s_defaultJobDispatcherMutex;
util::SharedPtr<JobDispatcher> s_defaultJobDispatcher;

}  // namespace

JobDispatcher::JobDispatcher()
    : _pool(defaultThreadPool(0, ThreadPriority::Normal)),
      _shutdown(new std::atomic<bool>(false)) {}

JobDispatcher::~JobDispatcher() {
    _shutdown->store(true);
    // No pool job may be pending. The task of a job that has just left the
    // table, or was dropped, may still be ending: each is waited for.
    bool poolJobPending = false;
    _parts.forEach([&](Part& part) {
        ScopedLock<Mutex> lock(part.lock);
        for (const auto& entry : part.jobs) poolJobPending = poolJobPending || entry.second.poolJob;
    });
    KAV_ASSERT(!poolJobPending);
    while (_poolTasks.load() > 0) sleepMs(1);

    ScopedLock<Mutex> lock(_lock);
    if (!_openglJobs.empty()) {
        std::size_t jobs = 0;
        _parts.forEach([&](Part& part) {
            ScopedLock<Mutex> partLock(part.lock);
            jobs += part.jobs.size();
            part.jobs.clear();
        });
        KAV_ASSERT(_openglJobs.size() == jobs);
        _openglJobs.clear();
    }
}

void JobDispatcher::setLastJobId(int id) { _lastJobId.store(static_cast<unsigned int>(id)); }

int JobDispatcher::nextJobId() {
    // Unsigned arithmetic wraps from 2147483647 to -2147483648 without
    // overflow; 0 is never an id.
    for (;;) {
        const unsigned int id = _lastJobId.fetch_add(1) + 1u;
        if (id != 0) return static_cast<int>(id);
    }
}

void JobDispatcher::requestProcessing() {
    std::int64_t idle = 0;
    std::int64_t now = time::Timestamp::now().unitsFromRefTime();
    if (now == 0) now = 1;
    if (!_glRequestTime.compare_exchange_strong(idle, now)) return;  // a request is pending
    _glWakeUp.notify_all();
    openGLProcessingRequested.emit();
}

int JobDispatcher::createJob(util::Function0<void> function, JobTarget target,
                             util::Function0<void> completion) {
    Completion adapted;
    if (completion)
        adapted =
            Completion(util::bind(&callPlainCompletion, std::move(completion), util::arg<1>()));
    return createJob(std::move(function), target, std::move(adapted));
}

JobDispatcher::Job& JobDispatcher::Part::add(int id) {
    if (spare.empty()) return jobs[id];
    Jobs::node_type entry = std::move(spare.back());
    spare.pop_back();
    entry.key() = id;
    return jobs.insert(std::move(entry)).position->second;
}

JobDispatcher::Job JobDispatcher::Part::remove(Jobs::iterator it) {
    Job job = std::move(it->second);
    Jobs::node_type entry = jobs.extract(it);
    if (spare.size() < kSpareEntries) spare.push_back(std::move(entry));
    return job;
}

int JobDispatcher::createJob(util::Function0<void> function, JobTarget target,
                             Completion completion) {
    const int id = nextJobId();
    Part& part = partOf(id);
    _pending.fetch_add(1);
    if (target == TargetThreadPool) {
        {
            // The entry exists before the task does, so the task finds it.
            ScopedLock<Mutex> lock(part.lock);
            Job& job = part.add(id);
            job.function = std::move(function);
            job.completion = std::move(completion);
            job.poolJob = true;
        }
        // A task whose job is dropped before it starts finds the id gone and
        // does nothing.
        _poolTasks.fetch_add(1);
        _pool->addTask(util::Function0<void>(util::bind(&JobDispatcher::jobExecutor, this, id)),
                       Task::PriorityMax, false, nullptr);
        return id;
    }
    KAV_ASSERT(target == TargetOpenGL);  // any other target is queued as an OpenGL job
    {
        ScopedLock<Mutex> lock(part.lock);
        Job& job = part.add(id);
        job.completion = std::move(completion);
        job.function = util::Function0<void>(util::bind(&executeJobFunction, function, _shutdown));
    }
    ScopedLock<Mutex> lock(_lock);
    const bool wasEmpty = _openglJobs.empty();
    _openglJobs.push_back(id);
    if (wasEmpty) requestProcessing();
    return id;
}

JobOutcome JobDispatcher::runFunction(const util::Function0<void>& function, JobTarget target) {
    const char* prefix =
        target == TargetOpenGL ? "JobDispatcher: OpenGL-Job" : "JobDispatcher: Job";
    try {
        function();
        return JobOutcome::Succeeded;
    } catch (const std::exception& e) {
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Error, "%* trew an exeption: %*") %
            prefix % exceptionText(e);
        KAV_ASSERT(false);
    } catch (...) {
        // Not derived from std::exception: still a failed job that completes and wakes its waiters.
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Error, "%* threw an unknown exception") %
            prefix;
        KAV_ASSERT(false);
    }
    return JobOutcome::Failed;
}

JobDispatcher::Job* JobDispatcher::startJob(int id) {
    Part& part = partOf(id);
    ScopedLock<Mutex> lock(part.lock);
    auto it = part.jobs.find(id);
    if (it == part.jobs.end()) return nullptr;
    it->second.running = true;
    return &it->second;
}

void JobDispatcher::finishJob(int id, JobOutcome outcome) {
    Part& part = partOf(id);
    Job done;  // what the job holds is released outside the lock
    bool waited;
    {
        ScopedLock<Mutex> lock(part.lock);
        auto it = part.jobs.find(id);
        done = part.remove(it);
        done.running = false;
        if (done.completion) done.completion(outcome);
        waited = part.waited.count(id) != 0;
    }
    if (waited) part.jobLeft.notify_all();
    announceJobLeft();
}

void JobDispatcher::announceJobLeft() {
    _pending.fetch_sub(1);
    _jobsEnded.fetch_add(1);
    // A waiter counts itself before it looks at _jobsEnded; this looks at the
    // waiters after changing it, so one of them sees the other.
    if (_anyWaiters.load() == 0) return;
    { ScopedLock<Mutex> lock(_anyLock); }
    _anyJobFinished.notify_all();
}

void JobDispatcher::poolTaskEnded() { _poolTasks.fetch_sub(1); }

void JobDispatcher::jobExecutor(int id) {
    // The destructor waits for every pool task to end, so the dispatcher is
    // still there while this runs.
    if (_shutdown->load()) {
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Info, "Ignore job due to shutdown!");
        poolTaskEnded();
        return;
    }
    Job* job = startJob(id);
    if (job == nullptr) {  // dropped
        poolTaskEnded();
        return;
    }
    if (_shutdown->load()) {
        // The entry stays, marked running, until the destructor clears the table.
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Info, "Ignore job due to shutdown 2!");
        poolTaskEnded();
        return;
    }
    jobStarted.emit(TargetThreadPool);
    // Only this thread removes a running job, so the record stays put.
    const JobOutcome outcome = runFunction(job->function, TargetThreadPool);
    jobFinished.emit(TargetThreadPool);
    finishJob(id, outcome);
    poolTaskEnded();
}

void JobDispatcher::processGLJobs(unsigned int milliseconds) {
    if (!KAV_ASSERT(isGLThread() &&
                    "Calling processGLJobs from a thread not marked as the GL thread."))
        return;
    {
        ScopedLock<Mutex> lock(_lock);
        _glRequestTime.store(0);
        if (_openglJobs.empty()) return;
        _glJobsFinished = false;
    }
    const time::StopWatch watch(true);
    const double budget = milliseconds * 0.001;
    for (;;) {
        int id;
        Job* job;
        {
            ScopedLock<Mutex> lock(_lock);
            if (_openglJobs.empty()) {
                if (_glJobsFinished) return;
                _glRequestTime.store(0);
                _glWakeUp.timedWait(lock, 0.01);
                if (_openglJobs.empty()) return;
            }
            id = _openglJobs.front();
            _openglJobs.pop_front();
            // Taken with the queue's lock held, which cancelJobs holds to drop one.
            job = startJob(id);
        }
        if (KAV_ASSERT(job != nullptr)) {
            jobStarted.emit(TargetOpenGL);
            const JobOutcome outcome = runFunction(job->function, TargetOpenGL);
            jobFinished.emit(TargetOpenGL);
            finishJob(id, outcome);
        }
        if (milliseconds == 0 || watch.elapsedSeconds() < budget) continue;
        ScopedLock<Mutex> lock(_lock);
        if (!_openglJobs.empty()) openGLProcessingRequested.emit();
        return;
    }
}

void JobDispatcher::waitForJob(int id) {
    if (isGLThread()) processGLJobs(0);
    Part& part = partOf(id);
    ScopedLock<Mutex> lock(part.lock);
    if (part.jobs.find(id) == part.jobs.end()) return;
    // Jobs that leave the table wake only the threads that wait for them.
    auto waited = part.waited.insert(id);
    while (part.jobs.find(id) != part.jobs.end()) part.jobLeft.wait(lock);
    part.waited.erase(waited);
}

void JobDispatcher::waitForAnyJob() {
    if (isGLThread()) {
        processGLJobs(20);
        return;
    }
    if (_pending.load() == 0) return;
    {
        ScopedLock<Mutex> lock(_anyLock);
        _anyWaiters.fetch_add(1);
        const std::uint64_t seen = _jobsEnded.load();
        const time::HighresTime end = time::HighresTime::now() + time::HighresTimeDiff(20000);
        for (;;) {
            const time::HighresTime now = time::HighresTime::now();
            if (_jobsEnded.load() != seen || now.microseconds() >= end.microseconds()) break;
            _anyJobFinished.timedWait(lock, (end - now).totalSeconds());
        }
        _anyWaiters.fetch_sub(1);
    }
    ScopedLock<Mutex> lock(_lock);
    if (!_openglJobs.empty()) requestProcessing();
}

bool JobDispatcher::isRunning(int id) {
    Part& part = partOf(id);
    ScopedLock<Mutex> lock(part.lock);
    return part.jobs.find(id) != part.jobs.end();
}

void JobDispatcher::cancelJobs(Chooser chooser) {
    std::vector<int> chosen;
    std::vector<Part*> woken;
    std::vector<Job> dropped;  // what the jobs hold is released outside the locks
    {
        // The whole table at once, so that no offered job starts before it is
        // dropped; the OpenGL queue's lock first, as processGLJobs takes them.
        ScopedLock<Mutex> queueLock(_lock);
        _parts.forEach([](Part& part) { part.lock.lock(); });
        struct Unlock {
            Sharded<Part>& parts;
            ~Unlock() {
                parts.forEach([](Part& part) { part.lock.unlock(); });
            }
        } unlock{_parts};

        std::set<int> notStarted;
        _parts.forEach([&](Part& part) {
            for (const auto& [id, job] : part.jobs) {
                if (!job.running) notStarted.insert(id);
            }
        });
        chooser(&notStarted, &chosen);
        for (int id : chosen) {
            // The chooser names only offered ids; anything else is left alone.
            if (!KAV_ASSERT(notStarted.count(id) != 0)) continue;
            Part& part = partOf(id);
            auto it = part.jobs.find(id);
            if (it == part.jobs.end()) continue;  // named twice
            dropped.push_back(part.remove(it));
            _pending.fetch_sub(1);
            auto queued = std::find(_openglJobs.begin(), _openglJobs.end(), id);
            if (queued != _openglJobs.end()) _openglJobs.erase(queued);
            if (dropped.back().completion) dropped.back().completion(JobOutcome::Dropped);
            if (part.waited.count(id) != 0) woken.push_back(&part);
        }
    }
    for (Part* part : woken) part->jobLeft.notify_all();
}

void JobDispatcher::markMainThread() {
    int none = -1;
    const int self = getThreadId();
    if (_glThread.compare_exchange_strong(none, self)) return;
    KAV_ASSERT(_glThread.load() == self &&
               "Trying to reset the main thread, this is not possible.");
}

void JobDispatcher::notifyGLJobsFinished() {
    {
        ScopedLock<Mutex> lock(_lock);
        _glJobsFinished = true;
    }
    _glWakeUp.notify_all();
}

void JobDispatcher::requestOpenGLProcessing() { requestProcessing(); }

util::SharedPtr<JobDispatcher> defaultJobDispatcher() {
    ScopedLock<Mutex> lock(s_defaultJobDispatcherMutex);
    if (!s_defaultJobDispatcher)
        s_defaultJobDispatcher = util::SharedPtr<JobDispatcher>(new JobDispatcher);
    return s_defaultJobDispatcher;
}

void freeDefaultJobDispatcher() {
    ScopedLock<Mutex> lock(s_defaultJobDispatcherMutex);
    const util::WeakSharedPtr<JobDispatcher> weak(s_defaultJobDispatcher);
    s_defaultJobDispatcher.reset();
    const bool unique = !weak.lock();
    KAV_ASSERT(unique && "s_defaultJobDispatcher.unique()");
}

}  // namespace kav::thread
