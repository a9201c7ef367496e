/*
 * Connects one caller to a shared tile request: it passes the task's reports to the caller's
 * callbacks and the caller's cancellation to the task. The task is held weakly, so each call
 * towards it first locks the reference and falls back to a neutral answer when the task is gone.
 * The _ended flag is set by the end report and separates a live handle from a finished one.
 */
#include "imaging/TileRequestHandle.h"

#include <exception>

#include "Assert.h"
#include "debug/Log.h"
#include "imaging/TileRequestTask.h"

namespace kav::imaging {

namespace {

// Calls a caller's callback; what it throws is logged and reported, and the
// request goes on.
template <typename Call>
void guarded(const char* which, Call&& call) {
    try {
        call();
        // Success leaves here, so the assertion at the end is reached only after a catch.
        return;
    } catch (const std::exception& e) {
        const char* what = e.what();
        kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error,
                         "%* callback threw an exception: %*") %
            which % (what != nullptr ? what : "");
    } catch (...) {
        kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error,
                         "%* callback threw an unknown exception") %
            which;
    }
    KAV_ASSERT(false && "a tile request callback threw");
}

}  // namespace

TileRequestTaskMerger::Handle::Handle(const kav::util::WeakSharedPtr<Task>& task,
                                      const TileCallback& tileCallback,
                                      const ProgressCallback& progressCallback)
    : _task(task), _tileCallback(tileCallback), _progressCallback(progressCallback) {}

TileRequestTaskMerger::HandleRef TileRequestTaskMerger::Handle::create(
    const kav::util::WeakSharedPtr<Task>& task, const TileCallback& tileCallback,
    const ProgressCallback& progressCallback) {
    // Construction and self reference belong together: cancel() identifies the handle to the task
    // through selfRef(), which needs _selfRef to be set.
    return (new Handle(task, tileCallback, progressCallback))->setupSelfRef();
}

TileRequestTaskMerger::HandleRef TileRequestTaskMerger::Handle::setupSelfRef() {
    // A repeated call returns the existing reference instead of wrapping this a second time.
    if (!KAV_ASSERT(_selfRef.empty())) {
        return _selfRef.lock();
    }
    HandleRef self(this);
    _selfRef = self;
    return self;
}

bool TileRequestTaskMerger::Handle::finished() const { return _ended.load() || !_task.lock(); }

void TileRequestTaskMerger::Handle::cancel() {
    // A quick way out only. The task decides under its own mutex whether the handle is still
    // registered, so a cancel racing with the end report does no harm.
    if (_ended.load()) {
        return;
    }
    // The local strong reference keeps the task alive until its cancel() returns.
    if (const auto task = _task.lock()) {
        task->cancel(selfRef());
    }
}

bool TileRequestTaskMerger::Handle::isSameRequest(
    const kav::util::SharedPtr<ImageSource>& source,
    const std::set<kav::math::GenVec<int, 2>>& positions, std::uint64_t version) const {
    const auto task = _task.lock();
    return task && task->isSameRequest(source, positions, version);
}

kav::util::SharedPtr<ImageSource> TileRequestTaskMerger::Handle::source() const {
    const auto task = _task.lock();
    return task ? task->source() : kav::util::SharedPtr<ImageSource>();
}

void TileRequestTaskMerger::Handle::deliverTile(const ComputedTileInfo& info) const {
    // Either callback may be empty; its reports are then dropped.
    if (_tileCallback) {
        guarded("tile", [&] { _tileCallback(info); });
    }
}

void TileRequestTaskMerger::Handle::deliverProgress(double progress) const {
    if (_progressCallback) {
        guarded("progress", [&] { _progressCallback(progress); });
    }
}

void TileRequestTaskMerger::Handle::deliverEnd(const ComputedTileInfo& info) {
    // Set before the callback runs, so a caller asking finished() from inside its end report gets
    // true, and a cancel() from there does nothing.
    _ended = true;
    deliverTile(info);
}

}  // namespace kav::imaging
