#include "thread/JobDispatcher.h"

#include <algorithm>
#include <exception>

#include "Assert.h"
#include "debug/Log.h"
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

void callPlainCompletion(const util::Function0<void>& completion, JobOutcome) { completion(); }

const char* exceptionText(const std::exception& e) {
    const char* what = e.what();
    return what != nullptr ? what : "";
}

Mutex s_defaultJobDispatcherMutex;
util::SharedPtr<JobDispatcher> s_defaultJobDispatcher;

}  // namespace

JobDispatcher::JobDispatcher()
    : _taskGroup(util::SharedPtr<IThreadPool>()), _shutdown(new std::atomic<bool>(false)) {}

JobDispatcher::~JobDispatcher() {
    _shutdown->store(true);
    {
        // No pool job may be pending. The task of a job that has just left the
        // table may still be ending: waitAll below waits for it.
        ScopedLock<Mutex> lock(_lock);
        bool poolJobPending = false;
        for (const auto& entry : _activeJobs) poolJobPending = poolJobPending || entry.second->task;
        KAV_ASSERT(!poolJobPending);
    }
    _taskGroup.cancelAll();
    _taskGroup.waitAll();
    ScopedLock<Mutex> lock(_lock);
    if (!_openglJobs.empty()) {
        KAV_ASSERT(_openglJobs.size() == _activeJobs.size());
        _openglJobs.clear();
        _activeJobs.clear();
    }
}

void JobDispatcher::setLastJobId(int id) {
    ScopedLock<Mutex> lock(_lock);
    _lastJobId = id;
}

int JobDispatcher::nextJobId() {
    // Unsigned arithmetic wraps from 2147483647 to -2147483648 without overflow.
    int id = static_cast<int>(static_cast<unsigned int>(_lastJobId) + 1u);
    if (id == 0) id = 1;
    _lastJobId = id;
    return id;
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

int JobDispatcher::createJob(util::Function0<void> function, JobTarget target,
                             Completion completion) {
    ScopedLock<Mutex> lock(_lock);
    const int id = nextJobId();
    JobPtr job(new Job);
    job->completion = std::move(completion);
    if (target == TargetThreadPool) {
        job->function = function;
        _activeJobs[id] = job;
        // The task's body needs the lock, so it cannot take the job before this returns.
        job->task =
            _taskGroup.addTask(util::Function0<void>(util::bind(&JobDispatcher::jobExecutor, this,
                                                                function, id, _shutdown)),
                               Task::PriorityMax, false, nullptr);
        return id;
    }
    KAV_ASSERT(target == TargetOpenGL);  // any other target is queued as an OpenGL job
    job->function = util::Function0<void>(util::bind(&executeJobFunction, function, _shutdown));
    _activeJobs[id] = job;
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

void JobDispatcher::finishJob(int id, const JobPtr& job, JobOutcome outcome) {
    job->running = false;
    if (job->completion) job->completion(outcome);
    _activeJobs.erase(id);
    job->finished.notify_all();
    _anyJobFinished.notify_all();
}

void JobDispatcher::jobExecutor(util::Function0<void> function, int id,
                                const ShutdownFlag& shutdown) {
    if (shuttingDown(shutdown)) {
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Info, "Ignore job due to shutdown!");
        return;
    }
    JobPtr job;
    {
        ScopedLock<Mutex> lock(_lock);
        auto it = _activeJobs.find(id);
        if (it == _activeJobs.end()) return;  // dropped
        if (!KAV_ASSERT(it->second)) {
            _activeJobs.erase(it);
            return;
        }
        job = it->second;
        job->running = true;
    }
    if (shutdown->load()) {
        // The entry stays, marked running, until the destructor clears the table.
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Info, "Ignore job due to shutdown 2!");
        return;
    }
    jobStarted.emit(TargetThreadPool);
    const JobOutcome outcome = runFunction(function, TargetThreadPool);
    jobFinished.emit(TargetThreadPool);
    ScopedLock<Mutex> lock(_lock);
    finishJob(id, job, outcome);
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
        JobPtr job;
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
            auto it = _activeJobs.find(id);
            if (KAV_ASSERT(it != _activeJobs.end())) {
                job = it->second;
                job->running = true;
            }
        }
        if (job) {
            jobStarted.emit(TargetOpenGL);
            const JobOutcome outcome = runFunction(job->function, TargetOpenGL);
            jobFinished.emit(TargetOpenGL);
            ScopedLock<Mutex> lock(_lock);
            finishJob(id, job, outcome);
        }
        if (milliseconds == 0 || watch.elapsedSeconds() < budget) continue;
        ScopedLock<Mutex> lock(_lock);
        if (!_openglJobs.empty()) openGLProcessingRequested.emit();
        return;
    }
}

void JobDispatcher::waitForJob(int id) {
    if (isGLThread()) processGLJobs(0);
    ScopedLock<Mutex> lock(_lock);
    for (;;) {
        auto it = _activeJobs.find(id);
        if (it == _activeJobs.end()) return;
        const JobPtr job = it->second;
        job->finished.wait(lock);
    }
}

void JobDispatcher::waitForAnyJob() {
    if (isGLThread()) {
        processGLJobs(20);
        return;
    }
    ScopedLock<Mutex> lock(_lock);
    if (_activeJobs.empty()) return;
    _anyJobFinished.timedWait(lock, 0.02);
    if (!_openglJobs.empty()) requestProcessing();
}

bool JobDispatcher::isRunning(int id) {
    ScopedLock<Mutex> lock(_lock);
    return _activeJobs.find(id) != _activeJobs.end();
}

void JobDispatcher::cancelJobs(Chooser chooser) {
    ScopedLock<Mutex> lock(_lock);
    std::set<int> notStarted;
    for (const auto& [id, job] : _activeJobs) {
        if (KAV_ASSERT(job) && !job->running) notStarted.insert(id);
    }
    std::vector<int> chosen;
    chooser(&notStarted, &chosen);
    for (int id : chosen) {
        auto it = _activeJobs.find(id);
        // The chooser names only offered ids; anything else is left alone.
        if (!KAV_ASSERT(notStarted.count(id) != 0 && it != _activeJobs.end())) continue;
        const JobPtr job = it->second;
        _activeJobs.erase(it);
        auto queued = std::find(_openglJobs.begin(), _openglJobs.end(), id);
        if (queued != _openglJobs.end()) _openglJobs.erase(queued);
        // A pool job's task would find its id gone; cancelling it frees the worker.
        if (job->task) _taskGroup.cancelTask(job->task);
        if (job->completion) job->completion(JobOutcome::Dropped);
        job->finished.notify_all();
    }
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
