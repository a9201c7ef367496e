/*
 * Carries out one tile request on behalf of all handles joined to it. run() registers the task
 * with the merger and calls service(), which sorts the positions into tiles already held and tiles
 * to compute, has the executor process the jobs, and ends the handles. During processing
 * tileNotify() delivers finished tiles. _stateMutex guards the handle set and the state flags, and
 * callbacks are called without it. Whoever removes a handle from _taskHandles under the mutex owes
 * it the end report, so a handle gets just one.
 */
#include "imaging/TileRequestTask.h"

#include <exception>
#include <utility>

#include "Assert.h"
#include "Exception.h"
#include "debug/Log.h"
#include "imaging/ImageSource.h"
#include "imaging/ImageSourceJobs.h"
#include "imaging/ImageTile.h"
#include "imaging/ImagingException.h"
#include "imaging/TileRequestHandle.h"
#include "imaging/TileRequestWorkScope.h"

namespace kav::imaging {

namespace {

using kav::thread::DependentJob;
using kav::thread::DependentJobExecutor;
using Vec = kav::math::GenVec<int, 2>;
using Lock = kav::thread::ScopedLock<kav::thread::Mutex>;

// The tiles the cache held for a request, by position (then tile address).
using ReadyTiles = std::set<std::pair<Vec, TileRef>>;

void logFailure(const char* format, const char* text) {
    kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error, format) % text;
}

// Guards against a null what(), which could not be turned into a string.
const char* textOf(const char* what) { return what != nullptr ? what : ""; }

// Marks the end report failed with the exception's text, and logs it.
void fail(ComputedTileInfo& end, const char* format, const char* what) {
    end.status = ComputedTileInfo::Failed;
    end.errorMessage = kav::text::FastString<char>(textOf(what));
    logFailure(format, textOf(what));
}

}  // namespace

using Task = TileRequestTaskMerger::Task;

Task::Task(const kav::util::SharedPtr<ImageSource>& source, const IndexSet& positions,
           std::uint64_t version, const kav::util::SharedPtr<kav::thread::JobScoreFunction>& score)
    : _source(source), _tiles(positions), _version(version), _scoreFunction(score) {}

Task::Ptr Task::create(const kav::util::SharedPtr<ImageSource>& source, const IndexSet& positions,
                       std::uint64_t version,
                       const kav::util::SharedPtr<kav::thread::JobScoreFunction>& scoreFunction) {
    return (new Task(source, positions, version, scoreFunction))->setupSelfRef();
}

Task::Ptr Task::setupSelfRef() {
    if (!KAV_ASSERT(_selfRef.empty())) {
        return _selfRef.lock();
    }
    Ptr self(this);
    // addHandle() passes this weak reference to new handles, so it must be set before the first
    // one joins.
    _selfRef = self;
    return self;
}

bool Task::isSameRequest(const kav::util::SharedPtr<ImageSource>& source, const IndexSet& positions,
                         std::uint64_t version) const {
    // These three are set by the constructor and not written again here, so they are compared
    // without the mutex. The source is compared by address.
    if (version != _version || source.get() != _source.get() || positions != _tiles) {
        return false;
    }
    Lock lock(_stateMutex);
    // The answer can be outdated as soon as the lock is released; addHandle() therefore tests the
    // same flags again.
    return !_cancelled && !_finished;
}

TileRequestTaskMerger::HandleRef Task::addHandle(const TileCallback& tileCallback,
                                                 const ProgressCallback& progressCallback) {
    HandleRef handle = Handle::create(_selfRef, tileCallback, progressCallback);
    Lock lock(_stateMutex);
    if (_cancelled || _finished) {
        // The task ended or was cancelled before the handle could join. The caller gets an empty
        // reference and has to use another task.
        return {};
    }
    _taskHandles.insert(handle);
    return handle;
}

ComputedTileInfo Task::endReport(int status) const {
    ComputedTileInfo info;
    info.kind = ComputedTileInfo::RequestEnded;
    info.status = status;
    info.source = _source;
    // An end report belongs to no tile, hence the position outside the grid.
    info.pos = Vec(-1, -1);
    return info;
}

// The caller must hold _stateMutex. Marking the task finished and emptying the set in one locked
// step means that a later addHandle() is refused and a later cancel() finds nothing, so no handle
// is missed or ended twice.
std::vector<TileRequestTaskMerger::HandleRef> Task::takeHandlesLocked() {
    _finished = true;
    _pendingCancels.clear();
    std::vector<HandleRef> handles(_taskHandles.begin(), _taskHandles.end());
    _taskHandles.clear();
    return handles;
}

void Task::cancel(const HandleRef& handle) {
    bool lastGone = false;
    {
        Lock lock(_stateMutex);
        if (_taskHandles.count(handle) == 0) {
            return;  // ended already, or being ended
        }
        // tileNotify() is delivering from its copy of the handles. The handle is only noted here,
        // and cancelPendingHandles() ends it after the delivery, so its end report does not
        // overtake tile reports.
        if (_notifying) {
            _pendingCancels.insert(handle);
            return;
        }
        _taskHandles.erase(handle);
        // Other callers may still want the tiles; the computation is stopped only when the last
        // handle leaves.
        if (_taskHandles.empty() && !_cancelled) {
            _cancelled = lastGone = true;
        }
    }
    if (lastGone) {
        _executor.cancel();
    }
    // Called after the mutex is released, because the caller's callback may use the request again
    // and so need the same mutex.
    handle->deliverEnd(endReport(ComputedTileInfo::Cancelled));
}

void Task::cancelPendingHandles() {
    std::vector<HandleRef> cancelled;
    bool lastGone = false;
    {
        Lock lock(_stateMutex);
        // Cleared in the same locked step that collects the noted handles: a cancel() arriving
        // later takes the direct path and none is left behind.
        _notifying = false;
        for (const HandleRef& handle : _pendingCancels) {
            if (_taskHandles.erase(handle) != 0) {
                cancelled.push_back(handle);
            }
        }
        _pendingCancels.clear();
        // The first condition limits this to a set emptied by the cancellations handled here.
        if (!cancelled.empty() && _taskHandles.empty() && !_cancelled) {
            _cancelled = lastGone = true;
        }
    }
    if (lastGone) {
        _executor.cancel();
    }
    for (const HandleRef& handle : cancelled) {
        handle->deliverEnd(endReport(ComputedTileInfo::Cancelled));
    }
}

// Stops the work but leaves the handles registered; service() gives them their end reports.
void Task::forcedCancel() {
    {
        Lock lock(_stateMutex);
        if (_cancelled) {
            return;
        }
        _cancelled = true;
    }
    _executor.cancel();
}

// Also marks the task finished when no handle is left. The reports go out after the lock is
// released.
void Task::endHandles(int status) {
    std::vector<HandleRef> handles;
    {
        Lock lock(_stateMutex);
        handles = takeHandlesLocked();
    }
    for (const HandleRef& handle : handles) {
        handle->deliverEnd(endReport(status));
    }
}

void Task::run(const TileRequestTaskMerger::Ptr& merger, const Ptr& self) {
    if (!KAV_ASSERT((bool)merger && (bool)self)) {
        return;
    }
    const TileRequestWorkScope scope;
    const bool registered = merger->notifyTaskStart(self);
    if (!registered) {
        // Withdrawn by terminateAllTasks just before its run began.
        forcedCancel();
    }
    // Runs even for an unregistered task, since its handles still wait for an end report.
    service();
    // The finish notice is paired with a successful start notice only.
    if (registered) {
        merger->notifyTaskFinish(self);
    }
}

void Task::service() {
    bool cancelled = false;
    {
        Lock lock(_stateMutex);
        cancelled = _cancelled;
    }
    if (cancelled) {
        // Every handle went before the turn came, or the task was terminated:
        // the handles still live end as cancelled.
        endHandles(ComputedTileInfo::Cancelled);
        return;
    }
    // The source changed while the request was waiting, so its tiles would belong to another
    // version.
    if (_version != _source->version()) {
        endHandles(ComputedTileInfo::OutOfDate);
        return;
    }

    // Starts as a success; the catch blocks below turn it into a failure.
    ComputedTileInfo end = endReport(ComputedTileInfo::Success);
    ReadyTiles ready;
    std::size_t toComputeCount = 0;
    try {
        const TileLayout layout = _source->tileLayout();
        IndexSet inside;
        // Positions off the grid are dropped without an error. A request with nothing else ends as
        // a success without tiles.
        for (const Vec& position : _tiles) {
            if (position.x >= 0 && position.x < layout.tileCount.x && position.y >= 0 &&
                position.y < layout.tileCount.y) {
                inside.insert(position);
            }
        }
        // The tiles the source holds in this version already.
        ImageSource::TileGrid cached;
        ImageSource::VersionGrid versions;
        if (!inside.empty()) {
            _source->getTiles(cached, inside, true, &versions, {});
        }
        std::vector<Vec> toCompute;
        for (const Vec& position : inside) {
            // The filter above left no negative positions, so the conversion to unsigned cannot
            // wrap.
            const auto x = static_cast<unsigned>(position.x);
            const auto y = static_cast<unsigned>(position.y);
            // The returned grids may be smaller than the layout, so both are checked for bounds
            // before access. A tile of version 6 does not serve a request for version 7 and is
            // computed again.
            const bool held = x < cached.columns() && y < cached.rows() && cached(x, y) &&
                              x < versions.columns() && y < versions.rows() &&
                              versions(x, y) == _version;
            if (held) {
                ready.insert({position, cached(x, y)});
            } else {
                toCompute.push_back(position);
            }
        }
        // Kept outside the try block to be compared with _deliveredTiles at the end.
        toComputeCount = toCompute.size();
        if (!toCompute.empty()) {
            DependentJob::JobSet jobs;
            kav::thread::DependentJobMerger existingJobs;
            bool outOfDate = false;
            _source->computeJobsV(toCompute, jobs, existingJobs, _version, &outOfDate);
            // The source can change between the version check above and this call. Nothing has
            // been started yet, so ending the handles is enough.
            if (outOfDate) {
                endHandles(ComputedTileInfo::OutOfDate);
                return;
            }
            std::set<DependentJob*> finishJobs;
            std::set<DependentJob*> visited;
            find_finish_jobs(jobs, finishJobs, visited);
            // Both signals go out before processing, so their slots see the jobs before the
            // executor gets them.
            ImageSource::Debug_OnStartProcessingSource().emit(_source, &jobs);
            _source->startProcessingSignal().emit(&jobs);
            // The code after this call ends the handles and reads the number of delivered tiles,
            // so it relies on process() returning only when its callbacks are over.
            _executor.process(
                _scoreFunction, jobs,
                DependentJobExecutor::Callback([this, finishJobs](const DependentJob::Ptr& job,
                                                                  DependentJobExecutor* executor) {
                    tileNotify(job, executor, finishJobs);
                }));
        }
    } catch (const ImagingException& e) {
        // Only this exception carries a type; for the others errorType keeps its initial value.
        end.errorType = e.type();
        fail(end, "ImagingException caught: %*", e.what());
    } catch (const kav::Exception& e) {
        fail(end, "kav::Exception caught: %*", e.what());
    } catch (const std::exception& e) {
        fail(end, "std::exception caught: %*", e.what());
    } catch (...) {
        end.status = ComputedTileInfo::Failed;
        end.errorMessage = kav::text::FastString<char>("UNKNOWN ERROR");
        kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error,
                         "Unknown exception caught!!");
    }

    std::vector<HandleRef> handles;
    {
        // The status is settled under the same lock that takes the handles, so a cancel() cannot
        // slip in between.
        Lock lock(_stateMutex);
        // A run cut short by terminateAllTasks left tiles out: not a success.
        if (_cancelled && end.status == ComputedTileInfo::Success &&
            _deliveredTiles < toComputeCount) {
            // With 5 tiles to compute and 3 delivered, a cancelled run ends as cancelled; with all
            // 5 delivered it stays a success.
            end.status = ComputedTileInfo::Cancelled;
        }
        handles = takeHandlesLocked();
    }
    for (const HandleRef& handle : handles) {
        // Tiles already held are reported after the computed ones, even when the computation
        // failed or was cancelled. A cancel() from one of these callbacks has no effect, as the
        // handle has left the set.
        for (const auto& [position, tile] : ready) {
            ComputedTileInfo info;
            info.source = _source;
            info.tile = tile;
            info.pos = position;
            handle->deliverTile(info);
        }
        handle->deliverEnd(end);
    }
    // Emitted once per failed request, however many handles it had, and after their end reports.
    if (end.status == ComputedTileInfo::Failed) {
        try {
            ImageSource::OnException().emit(
                ImagingException(static_cast<ImagingException::Type>(end.errorType),
                                 end.errorMessage, kav::text::FastString<char>()));
        } catch (const std::exception& e) {
            // An exception leaving here would make run() skip notifyTaskFinish().
            logFailure("An OnException slot threw: %*", textOf(e.what()));
        } catch (...) {
            logFailure("An OnException slot threw: %*", "unknown exception");
        }
    }
}

void Task::tileNotify(const DependentJob::Ptr& job, DependentJobExecutor* executor,
                      const std::set<DependentJob*>& finishJobs) {
    const auto* sourceJob = dynamic_cast<const ImageSourceJob*>(job.get());
    if (!KAV_ASSERT(sourceJob || dynamic_cast<const TerminatorJob*>(job.get()))) {
        return;
    }
    // Tested before the finish job filter, so a failed intermediate job fails the request too. The
    // exception carries the job's code and message on to the end report.
    if (sourceJob != nullptr && sourceJob->exceptionOccurred()) {
        throw ImagingException(static_cast<ImagingException::Type>(sourceJob->errorCode()),
                               sourceJob->errorMessage(), kav::text::FastString<char>());
    }
    // Intermediate jobs have no tiles to report.
    if (finishJobs.count(job.get()) == 0) {
        return;
    }
    auto* finishInterface = dynamic_cast<TileFinishInterface*>(job.get());
    if (!KAV_ASSERT(finishInterface)) {
        return;
    }
    std::uint64_t total = 0;
    std::uint64_t executed = 0;
    std::uint64_t cancelledJobs = 0;
    executor->progress(total, executed, cancelledJobs);
    // Cancelled jobs count as done: 3 executed and 1 cancelled of 8 give 0.5. The progress
    // measures jobs, so tiles already held do not show in it.
    const double progress =
        total != 0 ? static_cast<double>(executed + cancelledJobs) / static_cast<double>(total)
                   : 1.0;
    std::vector<TileFinishInterface::TileInfo> tiles;
    finishInterface->getFinishedTiles(tiles);

    std::vector<HandleRef> handles;
    {
        Lock lock(_stateMutex);
        // Tiles arriving after the cancellation are neither delivered nor counted, which lets
        // service() see that the run was cut short.
        if (_cancelled) {
            return;
        }
        // Set in the same locked step as the copy of the handles, so from here on cancel()
        // postpones removal until the delivery is over.
        _notifying = true;
        handles.assign(_taskHandles.begin(), _taskHandles.end());
        for (const auto& tile : tiles) {
            // A finish job may also bring tiles of other sources. They are reported, but must not
            // count towards the tiles this task had to compute.
            if (tile.source.get() == _source.get()) {
                ++_deliveredTiles;
            }
        }
    }
    for (const auto& tile : tiles) {
        ComputedTileInfo info;
        info.source = tile.source;
        info.tile = tile.tile;
        info.pos = tile.tileIndex;
        for (const HandleRef& handle : handles) {
            handle->deliverTile(info);
            handle->deliverProgress(progress);
        }
    }
    // Has to follow the delivery, as it resets _notifying. A handle cancelled from its callback at
    // the first of three tiles still gets the other two, then its cancelled report.
    cancelPendingHandles();
}

}  // namespace kav::imaging
