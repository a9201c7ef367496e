/*
 * Hands out plain heap blocks, each described by a handle that carries its address, size and lock
 * state. Allocation and release touch only the handle they are given and take no mutex; lock and
 * unlock change the state under one mutex shared by all blocks of the allocator.
 */
#include "memory/SystemHeapMemoryAllocator.h"

#include <memory>
#include <new>

#include "Assert.h"

namespace kav::memory {

SystemHeapMemoryAllocator::SystemHeapMemoryAllocator() = default;

LockableMemoryHandle* SystemHeapMemoryAllocator::alloc(uint64_t numBytes) {
    try {
        auto handle = std::make_unique<MemoryHandle>();
        // If this throws, the unique_ptr deletes the handle, so a failed request leaves nothing
        // behind. A request of 0 bytes still yields a non-null address.
        handle->_data = new char[numBytes];
        handle->_size = numBytes;
        return handle.release();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void SystemHeapMemoryAllocator::free(LockableMemoryHandle* handle) {
    auto* memHandle = static_cast<MemoryHandle*>(handle);
    if (!memHandle) {
        return;
    }
    delete[] memHandle->_data;
    delete memHandle;
}

void* SystemHeapMemoryAllocator::lock(LockableMemoryHandle* handle, bool readOnly) {
    auto* memHandle = static_cast<MemoryHandle*>(handle);
    kav::thread::ScopedLock guard(_mutex);
    switch (lockRefusal(memHandle->_lockState, readOnly)) {
        case LockRefusal::WriteLocked:
            KAV_ASSERT(false);
            return nullptr;
        case LockRefusal::ReadLocked:
            KAV_ASSERT(false && "Write lock requested on a read-locked block");
            return nullptr;
        case LockRefusal::None:
            break;
    }
    memHandle->_lockState = lockedState(memHandle->_lockState, readOnly);
    return memHandle->_data;
}

void SystemHeapMemoryAllocator::unlock(LockableMemoryHandle* handle) {
    auto* memHandle = static_cast<MemoryHandle*>(handle);
    kav::thread::ScopedLock guard(_mutex);
    KAV_ASSERT(memHandle->_lockState != 0 && "Unlock of a block that is not locked");
    memHandle->_lockState = unlockedState(memHandle->_lockState);
}

uint64_t SystemHeapMemoryAllocator::memoryFootprint(LockableMemoryHandle* handle) const {
    // The handle itself is counted, so a 100-byte block reports 100 + sizeof(MemoryHandle).
    return static_cast<const MemoryHandle*>(handle)->_size + sizeof(MemoryHandle);
}

}  // namespace kav::memory
