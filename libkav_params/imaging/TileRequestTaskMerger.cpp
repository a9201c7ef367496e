/*
 * Turns synchronous and asynchronous tile requests into tasks that run on one process-wide
 * sequentializer. Run and AsyncRun both go through execute, which joins an equal pending task or
 * queues a new one. A task moves from the pending to the started map in notifyTaskStart and leaves
 * in notifyTaskFinish, with the merger's mutex guarding both maps. Run also blocks: its tile
 * callback fills a shared collector, and waitForEnd returns once the end report has set the
 * finished flag. terminateAllTasks cancels the tasks of both maps before it waits for any of them.
 */
#include "imaging/TileRequestTaskMerger.h"

#include "Assert.h"
#include "imaging/ErrorDescription.h"
#include "imaging/ImageSource.h"
#include "imaging/ImageTile.h"
#include "imaging/ImagingException.h"
#include "imaging/TileRequestHandle.h"
#include "imaging/TileRequestTask.h"
#include "imaging/TileRequestWorkScope.h"
#include "thread/ConditionVariable.h"
#include "thread/JobDispatcher.h"
#include "thread/ThreadUtil.h"

namespace kav::imaging {

namespace {

using kav::thread::DependentJob;
using Vec = kav::math::GenVec<int, 2>;
using Lock = kav::thread::ScopedLock<kav::thread::Mutex>;

// The collector of one synchronous request: what the tile callback fills and
// the caller waits for. Shared with the callback, so that a handle kept by
// someone else never points to a gone collector.
struct TileNotifyData {
    kav::util::SharedPtr<ImageSource> source;
    std::uint64_t version = 0;
    kav::thread::Mutex mutex;  // guards finished and error
    kav::thread::ConditionVariable condition;
    bool finished = false;
    ErrorDescription error;
    // Positions inside the grid that the cache could not serve at the wanted version. The set is
    // complete before the request is queued and is only read afterwards.
    std::set<Vec> requested_tiles;
    // Written by the reporting thread before the end report, read by the
    // caller after it.
    TileRequestExecutor::TileGrid* computed_tiles = nullptr;
    // Points into the caller's grid or a local of Run, so it must not be written after Run has
    // returned.
    TileRequestExecutor::VersionGrid* tile_versions = nullptr;
};

// Tile reports write the grids without the mutex. The end report comes last and sets finished
// under it, so a caller that sees finished under the same mutex also sees the tiles.
void TileNotify(const kav::util::SharedPtr<TileNotifyData>& data, const ComputedTileInfo& info) {
    if (info.kind == ComputedTileInfo::RequestEnded) {
        Lock lock(data->mutex);
        data->finished = true;
        // Only Failed makes Run throw; Cancelled and OutOfDate leave the flag false.
        data->error.failed = info.status == ComputedTileInfo::Failed;
        data->error.type = static_cast<ImagingException::Type>(info.errorType);
        data->error.message = info.errorMessage;
        data->condition.notify_all();
        return;
    }
    KAV_ASSERT(ComputedTileInfo::Success == info.status);
    // A report may name another source, whose positions do not refer to the caller's grid.
    if (info.source.get() != data->source.get()) {
        return;
    }
    KAV_ASSERT(info.tile && info.tile->valid() && data->requested_tiles.count(info.pos) > 0);
    // The conversion turns a negative coordinate into a huge one, so the upper bound test below
    // rejects it too: -1 becomes 4294967295 with a 32-bit unsigned.
    const auto x = static_cast<unsigned>(info.pos.x);
    const auto y = static_cast<unsigned>(info.pos.y);
    if (x < data->computed_tiles->columns() && y < data->computed_tiles->rows()) {
        (*data->computed_tiles)(x, y) = info.tile;
        (*data->tile_versions)(x, y) = data->version;
    }
}

// Blocks until the request of `data` has ended. On the OpenGL thread it keeps
// that thread's job queue moving meanwhile.
void waitForEnd(const kav::util::SharedPtr<TileNotifyData>& data) {
    const kav::util::SharedPtr<kav::thread::JobDispatcher> dispatcher =
        kav::thread::defaultJobDispatcher();
    const bool onGLThread = dispatcher->isGLThread();
    kav::util::Connection wakeUp;
    if (onGLThread) {
        // The slot holds the collector: an emission may call it after the disconnect.
        wakeUp = dispatcher->openGLProcessingRequested.connect(kav::util::Function0<void>([data] {
            // Wakes the timed wait below, so that the loop reaches processGLJobs without sitting
            // out the timeout.
            Lock lock(data->mutex);
            data->condition.notify_all();
        }));
    }
    Lock lock(data->mutex);
    // The flag decides, not the wake-up: a timeout, a GL signal or a spurious wake-up just goes
    // round again.
    while (!data->finished) {
        data->condition.timedWait(lock, onGLThread ? 0.1 : 1.0);
        if (onGLThread) {
            // Released while the GL jobs run, so that TileNotify and the slot can take the mutex
            // meanwhile; finished is tested only after it is locked again.
            lock.unlock();
            dispatcher->processGLJobs(20);
            lock.lock();
        }
    }
    lock.unlock();
    if (onGLThread) {
        wakeUp.disconnect();
    }
}

// The process-wide sequentializer of tile requests. It is never destroyed: a
// merger may go on a thread that runs a task of that very sequentializer.
kav::util::SharedPtr<kav::thread::Sequentializer> processSequentializer() {
    // C++ initialises a local static once, even when several threads create their first merger
    // together.
    static auto* const s_sequentializer = new kav::util::SharedPtr<kav::thread::Sequentializer>(
        new kav::thread::Sequentializer(kav::util::SharedPtr<kav::thread::IThreadPool>(), false));
    return *s_sequentializer;
}

}  // namespace

TileRequestTaskMerger::TileRequestTaskMerger() : _sequentializer(processSequentializer()) {}

TileRequestTaskMerger::~TileRequestTaskMerger() { terminateAllTasks(); }

TileRequestTaskMerger::Ptr TileRequestTaskMerger::create() {
    return (new TileRequestTaskMerger)->setupSelfRef();
}

// The merger keeps only a weak reference to itself, which does not prolong its life. execute locks
// it to give each pool function a strong one, so a merger has to be made through create.
TileRequestTaskMerger::Ptr TileRequestTaskMerger::setupSelfRef() {
    if (!KAV_ASSERT(_selfRef.empty())) {
        return _selfRef.lock();
    }
    Ptr self(this);
    _selfRef = self;
    return self;
}

// Takes what the cache has, requests the rest and blocks until the end report. When the cache
// served everything, an empty request still goes through execute, so the handle callback is called
// in that case too.
void TileRequestTaskMerger::Run(const kav::util::SharedPtr<ImageSource>& source,
                                const IndexSet& positions,
                                kav::util::SharedPtr<kav::thread::JobScoreFunction> scoreFunction,
                                const HandleCallback& handleCallback, TileGrid* computed_tiles,
                                VersionGrid* versions) {
    if (!KAV_ASSERT(computed_tiles && "Requested synchronous tiles computation "
                                      "without specifying a valid result tiles array.") ||
        !KAV_ASSERT(source)) {
        return;
    }
    if (TileRequestWorkScope::active()) {
        throw ImagingException(ImagingException::RenderingError,
                               "A synchronous tile request cannot be made while a tile request "
                               "is served or one of its jobs computes: it would wait for itself.",
                               kav::text::FastString<char>());
    }
    const kav::util::SharedPtr<TileNotifyData> data(new TileNotifyData);
    data->source = source;
    // Read once, before the cache lookup, so that the staleness test, the request and the versions
    // written to the grid all use the same number.
    data->version = source->version();
    VersionGrid localVersions;
    data->computed_tiles = computed_tiles;
    data->tile_versions = versions != nullptr ? versions : &localVersions;
    GetCachedTiles(*source, positions, computed_tiles, data->tile_versions);
    for (const Vec& position : positions) {
        const auto x = static_cast<unsigned>(position.x);
        const auto y = static_cast<unsigned>(position.y);
        if (position.x < 0 || position.y < 0 || x >= computed_tiles->columns() ||
            y >= computed_tiles->rows()) {
            continue;  // outside the grid: skipped by GetCachedTiles with its ERROR line
        }
        // With a source version of 7, a cached tile stamped 7 stays, while one stamped 5 is
        // cleared and requested again. Clearing it matters when the request ends early: the cell
        // is then null instead of holding the outdated tile.
        if (!(*computed_tiles)(x, y) || (*data->tile_versions)(x, y) < data->version) {
            data->requested_tiles.insert(position);
            (*computed_tiles)(x, y) = TileRef();
            (*data->tile_versions)(x, y) = 0;
        }
    }
    const HandleRef handle =
        execute(source, data->requested_tiles, data->version, scoreFunction,
                TileCallback([data](const ComputedTileInfo& info) { TileNotify(data, info); }), {});
    // The request is already queued here, so tiles may reach the grid before or during this
    // callback.
    if (handleCallback) {
        try {
            handleCallback(kav::util::SharedPtr<RequestHandle>(handle));
        } catch (...) {
            // The request must not outlive this call: it writes the caller's grid.
            handle->cancel();
            // Cancelling alone is not enough, because a batch being reported delays the
            // cancellation and may still write to the grid.
            waitForEnd(data);
            throw;
        }
    }
    waitForEnd(data);
    // Read without the mutex: the end report is the last one of a handle, so nothing changes the
    // error after finished was seen.
    if (data->error.failed) {
        throw ImagingException(data->error.type, data->error.message,
                               kav::text::FastString<char>());
    }
}

kav::util::SharedPtr<RequestHandle> TileRequestTaskMerger::AsyncRun(
    const kav::util::SharedPtr<ImageSource>& source, const IndexSet& positions,
    kav::util::SharedPtr<kav::thread::JobScoreFunction> scoreFunction,
    const TileCallback& tileCallback, const ProgressCallback& progressCallback) {
    // A null source yields a null handle, and neither callback is called.
    if (!KAV_ASSERT(source)) {
        return {};
    }
    return execute(source, positions, source->version(), scoreFunction, tileCallback,
                   progressCallback);
}

void TileRequestTaskMerger::CancelAllTasksAndWait() { terminateAllTasks(); }

// The mutex is held from the search to the last line. A new task that the pool starts at once
// therefore blocks in notifyTaskStart until it is in the pending map; without that it would not be
// found there and would count as withdrawn.
TileRequestTaskMerger::HandleRef TileRequestTaskMerger::execute(
    const kav::util::SharedPtr<ImageSource>& source, const IndexSet& positions,
    std::uint64_t version, const kav::util::SharedPtr<kav::thread::JobScoreFunction>& scoreFunction,
    const TileCallback& tileCallback, const ProgressCallback& progressCallback) {
    Lock lock(_mutex);
    for (const auto& pending : _pendingTasks) {
        if (pending.first->isSameRequest(source, positions, version)) {
            // A task can stop taking handles after isSameRequest has accepted it; the null handle
            // then lets the search go on, down to a new task. A caller that joins gets the score
            // function of the existing task, and its own is ignored.
            if (HandleRef handle = pending.first->addHandle(tileCallback, progressCallback)) {
                return handle;
            }
        }
    }
    const TaskRef task = Task::create(source, positions, version,
                                      KAV_ASSERT(scoreFunction)
                                          ? scoreFunction
                                          : kav::util::SharedPtr<kav::thread::JobScoreFunction>(
                                                new kav::thread::DFSOrderScoreFunction));
    const Ptr self = _selfRef.lock();
    // Held by the pool function: the merger and the task live while it is queued or runs.
    const kav::thread::TaskPtr poolTask = _sequentializer->addTask(
        kav::util::Function0<void>([self, task] { task->run(self, task); }),
        kav::thread::Task::OOB);
    _pendingTasks.emplace(task, poolTask);
    // Added while the mutex still holds the task back in notifyTaskStart, so its service begins
    // with this handle present.
    return task->addHandle(tileCallback, progressCallback);
}

void TileRequestTaskMerger::terminateAllTasks() {
    TaskMap pending;
    TaskMap started;
    {
        Lock lock(_mutex);
        // Taking the pending tasks out makes notifyTaskStart answer false for them. The started
        // ones are only copied, since each removes itself in notifyTaskFinish. That call needs the
        // mutex, so the lock must be gone before the waiting below or neither side would get on.
        pending.swap(_pendingTasks);
        started = _startedTasks;
    }
    // Everything is cancelled before the first wait, so that no later task starts real work while
    // an earlier one is waited for.
    for (const TaskMap* tasks : {&pending, &started}) {
        for (const auto& [task, poolTask] : *tasks) {
            task->forcedCancel();
            _sequentializer->cancelTask(poolTask);
        }
    }
    for (const TaskMap* tasks : {&pending, &started}) {
        for (const auto& entry : *tasks) {
            _sequentializer->waitTask(entry.second, 0);
        }
    }
    // A task cancelled before its run began ends its handles here; one whose
    // run began has ended them itself.
    for (const auto& entry : pending) {
        entry.first->endHandles(ComputedTileInfo::Cancelled);
    }
}

bool TileRequestTaskMerger::notifyTaskStart(const TaskRef& task) {
    Lock lock(_mutex);
    const auto it = _pendingTasks.find(task);
    if (it == _pendingTasks.end()) {
        return false;
    }
    KAV_ASSERT(_startedTasks.find(task) == _startedTasks.end());
    // The copy comes before the erase, which invalidates the iterator. Both happen under one lock,
    // so terminateAllTasks finds the task in exactly one map.
    _startedTasks.insert(*it);
    _pendingTasks.erase(it);
    return true;
}

void TileRequestTaskMerger::notifyTaskFinish(const TaskRef& task) {
    Lock lock(_mutex);
    KAV_ASSERT(_startedTasks.count(task));
    // From here on terminateAllTasks no longer finds the task and does not wait for it.
    _startedTasks.erase(task);
}

// Walks the graph depth first. A job is marked before its dependencies are entered, so a shared
// one is handled once: if A and B both depend on C, C is reached through A and skipped under B.
// The dependencies of a finish job are searched as well. The sets hold plain pointers, so the
// graph must outlive them.
void find_finish_jobs(const DependentJob::JobSet& jobs, std::set<DependentJob*>& finishJobs,
                      std::set<DependentJob*>& visited) {
    for (const DependentJob::Ptr& job : jobs) {
        if (!visited.insert(job.get()).second) {
            continue;
        }
        if (dynamic_cast<TileFinishInterface*>(job.get()) != nullptr) {
            finishJobs.insert(job.get());
        }
        find_finish_jobs(job->dependencies, finishJobs, visited);
    }
}

}  // namespace kav::imaging
