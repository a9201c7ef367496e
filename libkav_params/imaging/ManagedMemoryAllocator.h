#pragma once

#include <cstdint>

#include "imaging/MemoryManagerInitializer.h"
#include "memory/LockableMemoryAllocator.h"
#include "util/SharedPtr.h"

namespace kav::imaging {

// Lockable memory of the paging memory manager: one memory object per
// handle, taking RAM only at its first lock and paged out to the swap file
// while unlocked.
//
// Locks nest as the paging manager's do: one count per block, read and
// write locks mixed, so a write lock is granted while read locks are held
// (unlike the heap allocator and the fixed pool, see LockableMemoryAllocator).
// A read lock keeps the block's swap copy; a write lock drops it, so that
// the block is written out again. A read lock of a block that was never
// locked for writing is refused (null).
class ManagedMemoryAllocator : public kav::memory::LockableMemoryAllocator {
public:
    class MemoryHandle : public kav::memory::LockableMemoryHandle {
    public:
        void* _mManagerHandle = nullptr;  // the memory object
        uint64_t _size = 0;               // bytes requested
    };

    ManagedMemoryAllocator();
    ~ManagedMemoryAllocator() override;

    // First evicts saved unlocked memory down to the current target; null
    // when the object cannot be made (also above 4,294,967,295 bytes).
    kav::memory::LockableMemoryHandle* alloc(uint64_t numBytes) override;
    void free(kav::memory::LockableMemoryHandle* handle) override;
    // On a failure other than a read lock of unwritten memory, asks the
    // process's out-of-memory handlers to free memory and tries again for as
    // long as one of them succeeds.
    void* lock(kav::memory::LockableMemoryHandle* handle, bool readOnly) override;
    void unlock(kav::memory::LockableMemoryHandle* handle) override;
    // The handle record's size, plus the block's while it is in RAM.
    uint64_t memoryFootprint(kav::memory::LockableMemoryHandle* handle) const override;

private:
    // Logs a failed operation on a memory object, then the statistics.
    void reportBufferError(const char* format, const void* memoryObject, int error) const;

    kav::util::SharedPtr<internal::MemoryManagerInitializer> _initializer;
};

}  // namespace kav::imaging
