#pragma once

#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>

#include "debug/Log.h"
#include "imaging/ImageData.h"
#include "imaging/ImageMemoryManager.h"
#include "util/Bind.h"
#include "util/Function.h"
#include "util/SharedPtr.h"

namespace kav::imaging {

// A pixel buffer held by the paging memory manager through an opaque handle.
// Its pixels are reachable only through a view from lock, which holds one
// memory-manager lock for as long as it lives; callers that lock while a
// view lives share that view and that lock. A new buffer reads as zero.
//
// The view's release and lock agree under the buffer's mutex, so the memory
// manager never sees two locks of one buffer: a lock that finds the view
// just expired, before its release ran, ends the old lock itself and the
// release then does nothing. The mutex is recursive because a view that
// cannot be handed out is released inside lock.
template <typename T, int C>
class ManagedImageData {
public:
    using View = GenImageData<T, C>;
    using Ref = typename View::Ref;

    // Throws std::bad_alloc when the memory cannot be had.
    static kav::util::SharedPtr<ManagedImageData> create(int width, int height) {
        const uint64_t stride = computeStride(width, sizeof(T), C, 32);
        const uint64_t bytes =
            width > 0 && height > 0 ? static_cast<uint64_t>(height) * stride * sizeof(T) : 0;
        void* handle = ImageMemoryManager::alloc(bytes);
        if (!handle) {
            kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error,
                             "Memory manager error: could not allocate the required space");
            throw std::bad_alloc();
        }
        ManagedImageData* created = nullptr;
        try {
            created = new ManagedImageData(handle, width, height, static_cast<int32_t>(stride));
        } catch (...) {
            ImageMemoryManager::free(handle);
            throw;
        }
        kav::util::SharedPtr<ManagedImageData> self(created);
        created->_selfRef = self;
        // Fresh memory of the paging manager is zero, a reused pool block is
        // not: write zeros once, which also makes the block readable.
        Ref view = self->lock(false);
        std::memset(static_cast<void*>(view->data()), 0, bytes);
        return self;
    }

    ~ManagedImageData() { ImageMemoryManager::free(_handle); }
    ManagedImageData(const ManagedImageData&) = delete;
    ManagedImageData& operator=(const ManagedImageData&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    int stride() const { return _stride; }

    // A view of the pixels, locked for reading (the swap copy stays valid) or
    // for writing. A live view is shared whatever the mode; asked for
    // writing, a view made for reading drops the swap copy first. Throws
    // std::bad_alloc when the memory manager refuses the lock, also for a
    // read lock of memory never written.
    Ref lock(bool readOnly) const {
        std::lock_guard guard(_mutex);
        if (Ref live = _view.lock()) {
            if (!readOnly && _viewReadOnly) {
                ImageMemoryManager::prepareWrite(_handle);
                _viewReadOnly = false;
            }
            return live;
        }
        if (_lockedView) {
            // The last view is gone but its release has not run yet.
            ImageMemoryManager::unlock(_handle);
            _lockedView = nullptr;
        }
        void* data = ImageMemoryManager::lock(_handle, readOnly);
        if (!data) {
            throw std::bad_alloc();
        }
        View* view = nullptr;
        kav::util::Function0<void> release;
        try {
            view = new View(_width, _height, static_cast<T*>(data), _stride, false);
            release = kav::util::Function0<void>(
                kav::util::bind(&ManagedImageData::memmgr_unlock,
                                kav::util::SharedPtr<ManagedImageData>(_selfRef.lock()), view));
        } catch (...) {
            delete view;
            ImageMemoryManager::unlock(_handle);
            throw;
        }
        // Recorded first: should the Ref fail to be made, its release runs
        // at once and unlocks.
        _lockedView = view;
        Ref ref(view, release);
        _view = ref;
        _viewReadOnly = readOnly;
        return ref;
    }

    // The release bound into every view of lock: ends the view's memory-
    // manager lock unless a later lock already did, then frees the view.
    static void memmgr_unlock(const kav::util::SharedPtr<ManagedImageData>& self, View* view) {
        {
            std::lock_guard guard(self->_mutex);
            if (self->_lockedView == view) {
                ImageMemoryManager::unlock(self->_handle);
                self->_lockedView = nullptr;
            }
        }
        delete view;
    }

private:
    ManagedImageData(void* handle, int width, int height, int stride)
        : _handle(handle), _width(width), _height(height), _stride(stride) {}

    kav::util::WeakSharedPtr<ManagedImageData> _selfRef;
    mutable std::recursive_mutex _mutex;  // guards the four fields below
    mutable kav::util::WeakSharedPtr<View> _view;
    mutable View* _lockedView = nullptr;  // the view whose lock is still held
    mutable bool _viewReadOnly = false;
    void* _handle;
    int32_t _width;
    int32_t _height;
    int32_t _stride;
};

}  // namespace kav::imaging
