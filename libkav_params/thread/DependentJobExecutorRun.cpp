/*
 * Schedules the graph of one run under a single mutex. start() links the nodes; a node with no
 * unsettled dependency in the graph goes through becomeReady into the ready queue, takeReady gives
 * it a place of the bound, and startJob settles, dispatches or passes it on according to its
 * precondition. Executing a node counts down its successors, which feeds the queue again. A
 * dispatched job keeps the Run alive through its Dispatch record. The calling thread waits in
 * waitForChores until wakeCallingThread finds work for it.
 */
#include "thread/DependentJobExecutorRun.h"

#include <chrono>
#include <exception>
#include <unordered_map>

#include "Assert.h"
#include "debug/Log.h"
#include "thread/Task.h"
#include "util/Bind.h"

namespace kav::thread {

namespace {

// How often the calling thread looks again at jobs outside the graph that
// ready jobs wait for: nothing tells it when they finish.
constexpr auto kOutsidePoll = std::chrono::milliseconds(5);

const char* exceptionText(const std::exception& e) {
    const char* what = e.what();
    return what != nullptr ? what : "";
}

// Runs one of a job's own steps (`step` names it in the log). A throw is logged at ERROR, reported
// as a failed assertion and answered false.
template <typename Step>
bool stepReturned(const char* job, const char* step, Step&& run) {
    try {
        run();
        return true;
    } catch (const std::exception& e) {
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Error,
                    "DependentJobExecutor: %* threw an execption from %*: %*") %
            job % step % exceptionText(e);
    } catch (...) {
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Error,
                    "DependentJobExecutor: %* threw an unknown exception from %*") %
            job % step;
    }
    KAV_ASSERT(false);
    return false;
}

}  // namespace

using Run = DependentJobExecutor::Run;

std::vector<DependentJob::Ptr> Run::start(JobScoreFunction::ScoreQueue& queue, bool callbacks,
                                          const util::SharedPtr<JobDispatcher>& dispatcher,
                                          std::size_t runningLimit) {
    std::vector<DependentJob::Ptr> jobs;
    std::vector<std::int32_t> scores;
    std::unordered_map<const DependentJob*, std::size_t> index;
    for (; !queue.empty(); queue.pop()) {
        const auto& [score, job] = queue.top();
        // A job may be queued more than once; the first entry met, the one nearest the top,
        // decides its score.
        if (!index.emplace(job.get(), jobs.size()).second) continue;
        jobs.push_back(job);
        scores.push_back(score);
    }
    std::lock_guard<std::mutex> lock(_mutex);
    // Sized once and not changed afterwards, because successors, the ready queue and the
    // dispatches hold raw pointers into this vector.
    _nodes.resize(jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        Node& node = _nodes[i];
        node.job = jobs[i];
        node.score = scores[i];
        // Example: of three dependencies, two in the graph and one outside already finished,
        // waitingOn becomes 2 and outside stays empty.
        for (const DependentJob::Ptr& dep : node.job->dependencies) {
            auto found = index.find(dep.get());
            if (found != index.end()) {
                ++node.waitingOn;
                _nodes[found->second].successors.push_back(&node);
            } else if (dep->status() != Task::Finished) {
                node.outside.push_back(dep);
            }
        }
    }
    _wantCallbacks = callbacks;
    _dispatcher = dispatcher;
    _runningLimit = runningLimit;
    _totalJobs = jobs.size();
    for (Node& node : _nodes) {
        // A second pass, since the counts are complete only now. The state test skips nodes that
        // an earlier becomeReady in this loop has already failed through a failed outside
        // dependency.
        if (node.state == Node::Waiting && node.waitingOn == 0) becomeReady(&node);
    }
    return jobs;
}

void Run::becomeReady(Node* node) {
    bool blocked = false;
    for (const DependentJob::Ptr& dep : node->outside) {
        const int status = dep->status();
        if (status == Task::Failed) {
            settleFailed(node);
            return;
        }
        blocked = blocked || status != Task::Finished;
    }
    if (blocked) {
        // The state stays Waiting here; checkOutside brings the node back through this method.
        _blockedOutside.push_back(node);
        return;
    }
    node->state = Node::Ready;
    _ready.push(node);
}

void Run::checkOutside() {
    std::vector<Node*> blocked;
    blocked.swap(_blockedOutside);
    for (Node* node : blocked) becomeReady(node);
}

bool Run::canHandOut() const {
    return !_cancelled && !_abandoned && !_ready.empty() && _inFlight < _runningLimit;
}

bool Run::isOver() const {
    if (!_dispatched.empty() || _inFlight != 0 || !_inlineJobs.empty()) return false;
    return _cancelled || _abandoned || (_ready.empty() && _blockedOutside.empty());
}

void Run::wakeCallingThread() {
    if (!_callingThreadWaits) return;
    if (_callbacks.empty() && _inlineJobs.empty() && !canHandOut() && !isOver()) return;
    _changed.notify_one();
}

Run::Node* Run::takeReady() {
    if (!canHandOut()) return nullptr;
    Node* node = _ready.top();
    _ready.pop();
    node->state = Node::Started;
    // The place taken here must be given back or handed on by whoever receives the node, or the
    // bound shrinks for good.
    ++_inFlight;
    return node;
}

void Run::settleExecuted(Node* node, bool withCallback) {
    ++_executedJobs;
    node->job->setStatus(Task::Finished);
    node->job->dependencies.clear();
    node->state = Node::Settled;
    if (withCallback && _wantCallbacks && !_cancelled && !_abandoned) _callbacks.push_back(node);
    for (Node* successor : node->successors) {
        // A successor that is no longer Waiting, such as one failed through another dependency,
        // must not be revived by the countdown.
        if (successor->state == Node::Waiting && --successor->waitingOn == 0)
            becomeReady(successor);
    }
}

void Run::settleFailed(Node* node) {
    // The jobs that depend on a failed job can never run: they fail too.
    std::vector<Node*> failing{node};
    while (!failing.empty()) {
        Node* next = failing.back();
        failing.pop_back();
        // A node can be stacked twice: if A fails with successors C and B, and C depends on B too,
        // B is popped first and pushes C again. The second C is skipped, so _failedJobs grows by
        // 3, not 4.
        if (next->state == Node::Settled) continue;
        ++_failedJobs;
        next->job->setStatus(Task::Failed);
        next->job->dependencies.clear();
        next->state = Node::Settled;
        for (Node* successor : next->successors) {
            if (successor->state == Node::Waiting) failing.push_back(successor);
        }
    }
}

// Leaves the successors' waitingOn untouched, so they stay Waiting and finish() counts them as
// cancelled.
void Run::settleCancelled(Node* node) {
    ++_cancelledJobs;
    node->job->setStatus(Task::Finished);
    node->job->dependencies.clear();
    node->state = Node::Settled;
}

bool Run::askPrecondition(Node* node, int& answer) {
    return stepReturned("job", "precondition", [&] {
        answer = node->job->precondition();
        node->job->setPreconditionResult(answer);
    });
}

void Run::handOut(const util::SharedPtr<Run>& run, bool onCallingThread) {
    for (;;) {
        Node* node;
        {
            std::lock_guard<std::mutex> lock(run->_mutex);
            node = run->takeReady();
        }
        if (node == nullptr) return;
        startJob(run, node, onCallingThread, 0);
    }
}

Run::Node* Run::startJob(const util::SharedPtr<Run>& run, Node* node, bool onCallingThread,
                         int continueOn) {
    int answer = 0;
    const bool answered = askPrecondition(node, answer);
    if (answered && (answer == DependentJob::RunOnPool || answer == DependentJob::RunOnOpenGL)) {
        const JobTarget target =
            answer == DependentJob::RunOnPool ? TargetThreadPool : TargetOpenGL;
        if (target == TargetThreadPool && node->job->isTrivial()) {
            // Trivial jobs run on the calling thread and take no place of the bound.
            std::unique_lock<std::mutex> lock(run->_mutex);
            --run->_inFlight;
            if (onCallingThread) {
                // runInline locks the same non-recursive mutex.
                lock.unlock();
                run->runInline(node);
            } else {
                run->_inlineJobs.push_back(node);
                run->wakeCallingThread();
            }
            return nullptr;
        }
        // Set before the job is given away: a worker could finish it at once, and a later store
        // would overwrite Finished.
        node->job->setStatus(Task::Running);
        // The same worker keeps the node and its place, so _inFlight is left as it is; with
        // another target the place travels with the new dispatch.
        if (target == continueOn) return node;
        dispatch(run, node, target);
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(run->_mutex);
    if (answered && answer == DependentJob::NothingToCompute) {
        run->settleExecuted(node, true);
    } else {
        // A failed precondition was reported above; an answer that names no
        // target is reported here.
        if (answered) KAV_ASSERT(0);
        run->settleFailed(node);
    }
    --run->_inFlight;
    run->wakeCallingThread();
    return nullptr;
}

void Run::dispatch(const util::SharedPtr<Run>& run, Node* node, JobTarget target) {
    const DispatchPtr dispatch(new Dispatch{run, target, node});
    const util::SharedPtr<JobDispatcher> dispatcher = run->dispatcher();
    {
        std::lock_guard<std::mutex> lock(run->_mutex);
        // Registered before createJob, since the job may run and end before that call returns, and
        // dispatchEnded must find the entry to erase.
        run->_dispatched.insert(dispatch.get());
    }
    const int id = dispatcher->createJob(
        util::Function0<void>(util::bind(&Run::runDispatched, dispatch)), target,
        JobDispatcher::Completion(util::bind(&Run::dispatchEnded, dispatch, util::arg<1>())));
    std::lock_guard<std::mutex> lock(run->_mutex);
    // Known to cancel from now on, unless the job has already ended.
    if (run->_dispatched.count(dispatch.get()) != 0) dispatch->id = id;
}

void Run::runDispatched(const DispatchPtr& dispatch) {
    Node* node;
    {
        std::lock_guard<std::mutex> lock(dispatch->run->_mutex);
        node = dispatch->current;
    }
    // A computation that throws leaves through the dispatcher, which reports it
    // to dispatchEnded as a failure of the current job.
    while (node != nullptr) {
        // The bool result is not looked at; only a throw makes the job fail.
        node->job->performComputation();
        node = computed(*dispatch, node);
    }
}

Run::Node* Run::computed(Dispatch& dispatch, Node* node) {
    const util::SharedPtr<Run>& run = dispatch.run;
    Node* next;
    {
        std::lock_guard<std::mutex> lock(run->_mutex);
        // Settling, freeing the place and taking the next job share one lock, so no other thread
        // can grab the place in between. With 5 in flight the count drops to 4 and returns to 5 if
        // a job is ready.
        run->settleExecuted(node, true);
        // The place of the bound passes to the best ready job, if any.
        --run->_inFlight;
        next = run->takeReady();
        // dispatchEnded settles whatever current points to, so it must move off the computed node
        // before the worker returns.
        dispatch.current = next;
        run->wakeCallingThread();
    }
    while (next != nullptr) {
        // Null means the node was settled or went elsewhere, so the worker tries the next ready
        // job rather than stopping.
        if (startJob(run, next, false, dispatch.target) != nullptr) {
            // Further ready jobs go to other workers while there are places.
            handOut(run, false);
            return next;
        }
        std::lock_guard<std::mutex> lock(run->_mutex);
        next = run->takeReady();
        dispatch.current = next;
    }
    return nullptr;
}

void Run::dispatchEnded(const DispatchPtr& dispatch, JobOutcome outcome) {
    Run& run = *dispatch->run;
    std::lock_guard<std::mutex> lock(run._mutex);
    run._dispatched.erase(dispatch.get());
    // Null after a normal end, when computed() has already settled the last job and found no
    // further one.
    if (Node* node = dispatch->current) {
        if (outcome == JobOutcome::Failed) {
            run.settleFailed(node);
        } else {
            // Dropped by cancel before it started: executed, without callback.
            run.settleExecuted(node, false);
        }
        --run._inFlight;
        dispatch->current = nullptr;
    }
    run.wakeCallingThread();
}

// Touches no place of the bound, which startJob has already given back, and wakes nobody, because
// the calling thread itself is here and looks for ready jobs next.
void Run::runInline(Node* node) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_cancelled) {
            settleCancelled(node);
            return;
        }
    }
    node->job->setStatus(Task::Running);
    const bool returned = stepReturned("trivial job", "performComputation",
                                       [node] { node->job->performComputation(); });
    std::lock_guard<std::mutex> lock(_mutex);
    if (returned) {
        settleExecuted(node, true);
    } else {
        settleFailed(node);
    }
}

Run::Chores Run::waitForChores(bool onGLThread) {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        if (!_blockedOutside.empty()) checkOutside();
        if (!_callbacks.empty() || !_inlineJobs.empty() || canHandOut() || isOver()) break;
        if (onGLThread) {
            // Released because dispatcher completions take the dispatcher's lock first and then
            // this one; holding it here could deadlock.
            lock.unlock();
            _dispatcher->waitForAnyJob();
            lock.lock();
            continue;
        }
        _callingThreadWaits = true;
        if (_blockedOutside.empty()) {
            _changed.wait(lock);
        } else {
            _changed.wait_for(lock, kOutsidePoll);
        }
        _callingThreadWaits = false;
    }
    Chores chores;
    // Must precede the swaps: isOver is false while _inlineJobs holds a job. Asked after them, a
    // last inline job would look like the end and its successors would not be started.
    chores.over = isOver();
    chores.callbacks.swap(_callbacks);
    chores.inlineJobs.swap(_inlineJobs);
    return chores;
}

void Run::finish() {
    std::lock_guard<std::mutex> lock(_mutex);
    for (Node& node : _nodes) {
        // After a cancel with 10 jobs, 4 executed and 6 still Waiting, _cancelledJobs becomes 6
        // and finished() sees 10 of 10.
        if (node.state != Node::Settled && node.job->status() != Task::Finished) ++_cancelledJobs;
        node.job.reset();
        node.outside.clear();
    }
}

void Run::abandon() {
    std::lock_guard<std::mutex> lock(_mutex);
    _abandoned = true;
}

std::vector<int> Run::cancel() {
    std::lock_guard<std::mutex> lock(_mutex);
    _cancelled = true;
    std::vector<int> ids;
    for (const Dispatch* dispatch : _dispatched) {
        // An id of 0 means the number from createJob has not been stored yet, so there is nothing
        // to name to the dispatcher.
        if (dispatch->id != 0) ids.push_back(dispatch->id);
    }
    // With nothing left in flight the cancel itself ends the run, so the waiting thread has to
    // look again.
    if (_callingThreadWaits) _changed.notify_one();
    return ids;
}

void Run::selectRunningJobs(const std::vector<int>& ours, const std::set<int>* offered,
                            std::vector<int>* chosen) {
    for (int id : ours) {
        if (offered->count(id) != 0) chosen->push_back(id);
    }
}

bool Run::cancelled() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _cancelled;
}

void Run::progress(std::uint64_t& total, std::uint64_t& executed, std::uint64_t& cancelled) const {
    std::lock_guard<std::mutex> lock(_mutex);
    total = _totalJobs;
    executed = _executedJobs;
    cancelled = _cancelledJobs;
}

std::uint64_t Run::failedJobs() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _failedJobs;
}

bool Run::finished() const {
    std::lock_guard<std::mutex> lock(_mutex);
    const std::uint64_t settled = _executedJobs + _cancelledJobs + _failedJobs;
    KAV_ASSERT(_totalJobs >= settled);
    // An empty run does not count as finished; 7 executed, 2 cancelled and 1 failed out of 10 do.
    return _totalJobs != 0 && _totalJobs == settled;
}

util::SharedPtr<JobDispatcher> Run::dispatcher() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _dispatcher;
}

}  // namespace kav::thread
