#pragma once

#include <memory>
#include <new>

#include "Assert.h"
#include "memory/StackedLockableMemoryAllocator.h"

namespace kav::memory {

// Sends each request to one of two allocators: ChoicePolicy, a stateless
// callable taking the requested size, returns true for the second allocator
// and false for the parent. Takes no lock of its own; the allocators below
// it do their own locking.
template <typename ChoicePolicy>
class SwitchedLockableMemoryAllocator : public StackedLockableMemoryAllocator {
public:
    class MemoryHandle : public StackedMemoryHandle {
    public:
        int _pool = 0;  // 1: the parent, 2: the second allocator
    };

    SwitchedLockableMemoryAllocator(const kav::util::SharedPtr<LockableMemoryAllocator>& parent,
                                    const kav::util::SharedPtr<LockableMemoryAllocator>& second)
        : StackedLockableMemoryAllocator(parent), _secondAllocator(second) {}

    ~SwitchedLockableMemoryAllocator() override { _secondAllocator.reset(); }

    LockableMemoryHandle* alloc(uint64_t numBytes) override {
        std::unique_ptr<MemoryHandle> handle;
        try {
            handle = std::make_unique<MemoryHandle>();
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        const bool useSecond = _policy(numBytes);
        handle->_pool = useSecond ? 2 : 1;
        handle->_inner = (useSecond ? _secondAllocator : _parent)->alloc(numBytes);
        return handle->_inner ? handle.release() : nullptr;
    }

    void free(LockableMemoryHandle* handle) override {
        MemoryHandle* memHandle = own(handle);
        if (!memHandle) {
            return;
        }
        target(memHandle)->free(memHandle->_inner);
        delete memHandle;
    }

    void* lock(LockableMemoryHandle* handle, bool readOnly) override {
        MemoryHandle* memHandle = own(handle);
        return memHandle ? target(memHandle)->lock(memHandle->_inner, readOnly) : nullptr;
    }

    void unlock(LockableMemoryHandle* handle) override {
        if (MemoryHandle* memHandle = own(handle)) {
            target(memHandle)->unlock(memHandle->_inner);
        }
    }

    uint64_t memoryFootprint(LockableMemoryHandle* handle) const override {
        MemoryHandle* memHandle = own(handle);
        return memHandle ? target(memHandle)->memoryFootprint(memHandle->_inner) : 0;
    }

private:
    // The handle as one of ours; a foreign or null handle is reported and
    // the call does nothing, since its inner handle cannot be trusted.
    static MemoryHandle* own(LockableMemoryHandle* handle) {
        auto* memHandle = dynamic_cast<MemoryHandle*>(handle);
        KAV_ASSERT(dynamic_cast<MemoryHandle*>(handle) != 0);
        return memHandle;
    }

    LockableMemoryAllocator* target(const MemoryHandle* memHandle) const {
        if (memHandle->_pool == 2) {
            return _secondAllocator.get();
        }
        KAV_ASSERT(memHandle->_pool == 1);
        return _parent.get();
    }

    kav::util::SharedPtr<LockableMemoryAllocator> _secondAllocator;
    ChoicePolicy _policy;
};

}  // namespace kav::memory
