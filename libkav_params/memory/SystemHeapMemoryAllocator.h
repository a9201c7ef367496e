#pragma once

#include "KavExport.h"
#include "memory/LockState.h"
#include "memory/LockableMemoryAllocator.h"
#include "thread/Mutex.h"

namespace kav::memory {

// Blocks on the C++ heap. A block never moves, so every lock returns the
// same address. A failing allocation runs the out-of-memory handler chain
// before alloc gives up and returns null.
class KAV_EXPORT SystemHeapMemoryAllocator : public LockableMemoryAllocator {
public:
    class KAV_EXPORT MemoryHandle : public LockableMemoryHandle {
    public:
        char* _data = nullptr;
        uint64_t _size = 0;
        LockState _lockState = 0;
    };

    SystemHeapMemoryAllocator();

    LockableMemoryHandle* alloc(uint64_t numBytes) override;
    void free(LockableMemoryHandle* handle) override;
    void* lock(LockableMemoryHandle* handle, bool readOnly) override;
    void unlock(LockableMemoryHandle* handle) override;
    uint64_t memoryFootprint(LockableMemoryHandle* handle) const override;

private:
    kav::thread::Mutex _mutex;  // guards the lock states
};

}  // namespace kav::memory
