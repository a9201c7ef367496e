/*
 * Wraps each memory object of the paging manager in a heap-allocated handle record and carries out
 * allocation, locking and release on it. A handle starts in alloc, may be locked and unlocked
 * repeatedly, and ends in free, which destroys the record. Failures are logged, mostly with the
 * manager's statistics, and reach the caller as null where there is a return value. The shared
 * initializer held by the allocator keeps the manager running for as long as the allocator exists.
 */
#include "imaging/ManagedMemoryAllocator.h"

#include <limits>
#include <memory>
#include <new>

#include "Assert.h"
#include "debug/Log.h"
#include "memorymanager/nmManager.h"

namespace kav::imaging {

namespace mm = kav::memorymanager;
using kav::debug::LogLevel;

namespace {

using Handle = ManagedMemoryAllocator::MemoryHandle;

// The handle as one of this allocator's with a memory object, or null after
// reporting what is wrong with it.
Handle* own(kav::memory::LockableMemoryHandle* handle) {
    auto* memHandle = dynamic_cast<Handle*>(handle);
    // The order matters: a null or foreign handle makes the cast null and fails the first check,
    // so the second never dereferences it.
    if (!KAV_ASSERT(dynamic_cast<Handle*>(handle) != 0) ||
        !KAV_ASSERT(memHandle->_mManagerHandle)) {
        return nullptr;
    }
    return memHandle;
}

}  // namespace

ManagedMemoryAllocator::ManagedMemoryAllocator()
    : _initializer(internal::MemoryManagerInitializer::instance()) {
    KAV_ASSERT(internal::MemoryManagerInitializer::instance());
}

ManagedMemoryAllocator::~ManagedMemoryAllocator() = default;

kav::memory::LockableMemoryHandle* ManagedMemoryAllocator::alloc(uint64_t numBytes) {
    std::unique_ptr<Handle> handle;
    try {
        // The unique_ptr owns the record until the manager's object exists, so the failure path
        // below frees it without extra code.
        handle = std::make_unique<Handle>();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    mm::nmClearUnlocked(
        static_cast<uint32_t>(internal::MemoryManagerInitializer::freeUnlockedSize()));
    // Preset to an error so that an oversized request, which never reaches nmAlloc, still ends in
    // the common failure report.
    mm::nmError error = mm::NM_INVALID_PARAMETER;
    // The manager takes a 32-bit size. Without this check a request of 4,294,967,296 bytes would
    // be cast to 0 and appear to succeed with far too little memory.
    if (numBytes > std::numeric_limits<uint32_t>::max()) {
        kav::debug::logf(
            __FILE__, __LINE__, LogLevel::Debug,
            "ManagedMemoryAllocator::alloc(): Overflow occurred, trying to allocate %* "
            "bytes") %
            numBytes;
    } else {
        error = mm::nmAlloc(static_cast<uint32_t>(numBytes), 0, &handle->_mManagerHandle,
                            "kav::imaging::ManagedImageData");
    }
    if (error == mm::NM_SUCCESS) {
        internal::MemoryManagerInitializer::allocationSucceeded();
        handle->_size = numBytes;
        // Ownership of the record passes to the caller, who must give it back through free.
        return handle.release();
    }
    kav::debug::logf(__FILE__, __LINE__, LogLevel::Debug,
                     "Memory manager error: could not allocate the required space (%*)") %
        static_cast<int>(error);
    _initializer->logStatistics();
    return nullptr;
}

void ManagedMemoryAllocator::free(kav::memory::LockableMemoryHandle* handle) {
    if (!KAV_ASSERT(handle)) {
        return;
    }
    auto* memHandle = dynamic_cast<Handle*>(handle);
    if (!KAV_ASSERT(dynamic_cast<Handle*>(handle) != 0)) {
        return;
    }
    const mm::nmError error = mm::nmFree(memHandle->_mManagerHandle);
    if (error != mm::NM_SUCCESS) {
        reportBufferError("Memory manager error: could not free image buffer: %* (error = %*)!",
                          memHandle->_mManagerHandle, error);
    }
    // The record goes even when nmFree reported an error, so the handle is invalid after this call
    // in either case.
    delete memHandle;
}

void* ManagedMemoryAllocator::lock(kav::memory::LockableMemoryHandle* handle, bool readOnly) {
    Handle* memHandle = own(handle);
    if (!memHandle) {
        return nullptr;
    }
    // Gives mode 1 for a read lock (2 - 1) and mode 2 for a write lock (2 - 0).
    const auto mode = static_cast<mm::nmLockingMode>(2 - (readOnly ? 1 : 0));
    for (;;) {
        void* data = nullptr;
        const mm::nmError error = mm::nmLock(memHandle->_mManagerHandle, mode, &data);
        if (error == mm::NM_SUCCESS) {
            return data;
        }
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Error, "FAILED TO LOCK DATA: %*") %
            mm::toString(error);
        // Memory without contents cannot be read however much RAM is freed, so this case returns
        // at once instead of calling the handlers. The same error on a write lock goes on to them.
        if (error == mm::NM_OBJECT_CLEARED && readOnly) {
            kav::debug::logf(__FILE__, __LINE__, LogLevel::Error,
                             "Memory manager could not lock the handle: the memory has never been "
                             "written to (handle ptr %*)") %
                static_cast<const void*>(handle);
            return nullptr;
        }
        // Each round needs a handler that reports success; the first round without one ends the
        // loop and the lock fails with null.
        if (!kav::memory::NewHandler::callOurHandlers()) {
            break;
        }
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Debug,
                         "ImageMemoryManager::lock: Called new handler");
    }
    kav::debug::logf(__FILE__, __LINE__, LogLevel::Error,
                     "Memory manager could not lock the handle");
    _initializer->logStatistics();
    return nullptr;
}

void ManagedMemoryAllocator::unlock(kav::memory::LockableMemoryHandle* handle) {
    Handle* memHandle = own(handle);
    if (!memHandle) {
        return;
    }
    const mm::nmError error = mm::nmUnlock(memHandle->_mManagerHandle);
    if (error != mm::NM_SUCCESS) {
        reportBufferError("Memory manager error: could not unlock image buffer: %* (error = %*)!",
                          memHandle->_mManagerHandle, error);
        KAV_ASSERT(false);
    }
}

// The format needs two %* places, filled in order with the memory object and the error code.
void ManagedMemoryAllocator::reportBufferError(const char* format, const void* memoryObject,
                                               int error) const {
    kav::debug::logf(__FILE__, __LINE__, LogLevel::Debug, format) % memoryObject % error;
    _initializer->logStatistics();
}

uint64_t ManagedMemoryAllocator::memoryFootprint(kav::memory::LockableMemoryHandle* handle) const {
    auto* memHandle = dynamic_cast<Handle*>(handle);
    if (!KAV_ASSERT(dynamic_cast<Handle*>(handle) != 0)) {
        return 0;
    }
    const mm::nmError status = mm::nmStatus(memHandle->_mManagerHandle);
    KAV_ASSERT(status != mm::NM_OBJECT_CLEARED);
    // A 1,000,000-byte block in RAM counts as 1,000,000 plus the record's size, and as the
    // record's size alone once it is paged out. The figure uses the bytes requested, not what the
    // manager may have rounded them to.
    return status == mm::NM_OBJECT_IN_MEMORY ? memHandle->_size + sizeof(Handle) : sizeof(Handle);
}

}  // namespace kav::imaging
