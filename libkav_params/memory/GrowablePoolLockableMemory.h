#pragma once

#include <list>

#include "KavExport.h"
#include "memory/SimpleFitFixedPoolLockableMemory.h"
#include "memory/StackedLockableMemoryAllocator.h"
#include "thread/Mutex.h"

namespace kav::memory {

// A growing list of fixed pools of one size behind one mutex: a request goes
// to the oldest pool that can take it, a new pool is opened when none can,
// and a pool is given back to the parent as soon as its last block is freed.
// The mutex is held while the pools call the parent, so it is taken before
// any lock of the parent allocator.
class KAV_EXPORT GrowablePoolLockableMemory : public StackedLockableMemoryAllocator {
public:
    using PoolList = std::list<SimpleFitFixedPoolLockableMemory*>;

    class KAV_EXPORT MemoryHandle : public StackedMemoryHandle {
    public:
        PoolList::iterator _poolIter;  // the pool that holds the block
    };

    GrowablePoolLockableMemory(const kav::util::SharedPtr<LockableMemoryAllocator>& parent,
                               uint64_t poolSize);
    ~GrowablePoolLockableMemory() override;

    LockableMemoryHandle* alloc(uint64_t numBytes) override;
    void free(LockableMemoryHandle* handle) override;
    void* lock(LockableMemoryHandle* handle, bool readOnly) override;
    void unlock(LockableMemoryHandle* handle) override;
    uint64_t memoryFootprint(LockableMemoryHandle* handle) const override;

    // Opens one more pool; false when the parent cannot supply its block.
    // The caller holds the mutex.
    bool createNewPool();
    // The position of the handle's pool in the pool list, or the list's end
    // when the pool is not there.
    PoolList::iterator checkCorrectHandle(LockableMemoryHandle* handle);

private:
    mutable kav::thread::Mutex _mutex;
    PoolList _pools;
    uint64_t _poolSize;
};

}  // namespace kav::memory
