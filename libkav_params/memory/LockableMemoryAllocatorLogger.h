#pragma once

#include "KavExport.h"
#include "memory/StackedLockableMemoryAllocator.h"
#include "text/FastString.h"
#include "thread/Mutex.h"

namespace kav::memory {

// A diagnostic layer that can be stacked on any allocator: it forwards every
// call to its parent and logs each allocation, free, lock and unlock at DEBUG
// level with the running totals of allocated and locked bytes.
class KAV_EXPORT LockableMemoryAllocatorLogger : public StackedLockableMemoryAllocator {
public:
    class KAV_EXPORT MemoryHandle : public StackedMemoryHandle {
    public:
        uint64_t _size = 0;  // the size requested
    };

    // name is put in front of every message; humanReadable writes byte
    // counts with units (1.5KB) instead of plain decimals.
    LockableMemoryAllocatorLogger(const kav::util::SharedPtr<LockableMemoryAllocator>& parent,
                                  const kav::text::FastString<char>& name, bool humanReadable);
    ~LockableMemoryAllocatorLogger() override;

    LockableMemoryHandle* alloc(uint64_t numBytes) override;
    void free(LockableMemoryHandle* handle) override;
    void* lock(LockableMemoryHandle* handle, bool readOnly) override;
    void unlock(LockableMemoryHandle* handle) override;
    uint64_t memoryFootprint(LockableMemoryHandle* handle) const override;

private:
    kav::text::FastString<char> bytesText(uint64_t bytes) const;
    // Logs one event with the totals after it; the caller holds _mutex.
    void logEvent(const char* event, uint64_t bytes);

    kav::thread::Mutex _mutex;
    uint64_t _totalBytes;
    uint64_t _totalLocked;
    kav::text::FastString<char> _name;
    bool _humanReadable;
};

}  // namespace kav::memory
