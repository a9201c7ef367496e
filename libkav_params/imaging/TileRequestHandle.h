#pragma once

#include <atomic>

#include "imaging/TileRequestTaskMerger.h"

namespace kav::imaging {

// What one caller of a merged tile request holds: the task (weakly) and the
// caller's callbacks. The task delivers the caller's reports through it.
class TileRequestTaskMerger::Handle : public RequestHandle {
public:
    static HandleRef create(const kav::util::WeakSharedPtr<Task>& task,
                            const TileCallback& tileCallback,
                            const ProgressCallback& progressCallback);
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    // True once this handle's end report has been issued, or the task is gone.
    bool finished() const override;
    // Withdraws the handle from its task; nothing once it has ended.
    void cancel() override;
    // The task's answer; false once the task is gone.
    bool isSameRequest(const kav::util::SharedPtr<ImageSource>& source,
                       const std::set<kav::math::GenVec<int, 2>>& positions,
                       std::uint64_t version) const override;
    // The task's source; null once the task is gone.
    kav::util::SharedPtr<ImageSource> source() const override;

    HandleRef selfRef() const { return _selfRef.lock(); }

    // Reports to the caller; whatever the callbacks throw is logged and
    // swallowed. A tile report, then the progress.
    void deliverTile(const ComputedTileInfo& info) const;
    void deliverProgress(double progress) const;
    // The end report: the handle counts as finished from here on.
    void deliverEnd(const ComputedTileInfo& info);

private:
    Handle(const kav::util::WeakSharedPtr<Task>& task, const TileCallback& tileCallback,
           const ProgressCallback& progressCallback);
    HandleRef setupSelfRef();

    const kav::util::WeakSharedPtr<Task> _task;
    const TileCallback _tileCallback;
    const ProgressCallback _progressCallback;
    kav::util::WeakSharedPtr<Handle> _selfRef;
    std::atomic<bool> _ended{false};
};

}  // namespace kav::imaging
