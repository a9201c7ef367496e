#pragma once

#include <cstdint>

#include "KavExport.h"

namespace kav::memory {

// Base of every allocator's handle. A handle is made by one allocator's
// alloc, destroyed by its free, and is given back only to that allocator.
class KAV_EXPORT LockableMemoryHandle {
public:
    virtual ~LockableMemoryHandle();
};

// Handle-based memory for large buffers. The bytes of a block are reachable
// only between lock and unlock: while a block is unlocked its allocator may
// move it (a pool closing holes) or page it out. A pointer from lock is valid
// until the matching unlock; the next lock may return another address.
//
// Lock state of a block: unlocked, shared by any number of read locks, or
// held by one write lock. A write lock is refused (null) while the block has
// any lock; a read lock is refused while it is write-locked.
class KAV_EXPORT LockableMemoryAllocator {
public:
    virtual ~LockableMemoryAllocator();

    // A new handle of numBytes bytes, or null when the memory cannot be had.
    virtual LockableMemoryHandle* alloc(uint64_t numBytes) = 0;
    // Releases the block and destroys the handle; the block must be unlocked.
    virtual void free(LockableMemoryHandle* handle) = 0;
    // The address of the block's first byte, or null when the lock cannot be
    // granted. readOnly: true for a shared read lock, false for the
    // exclusive write lock.
    virtual void* lock(LockableMemoryHandle* handle, bool readOnly) = 0;
    // Ends one lock of the handle.
    virtual void unlock(LockableMemoryHandle* handle) = 0;
    // The bytes the block costs this allocator.
    virtual uint64_t memoryFootprint(LockableMemoryHandle* handle) const = 0;
};

}  // namespace kav::memory
