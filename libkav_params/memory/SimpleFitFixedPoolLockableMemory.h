#pragma once

#include <list>

#include "KavExport.h"
#include "memory/LockState.h"
#include "memory/StackedLockableMemoryAllocator.h"

namespace kav::memory {

// One fixed-size pool carved out of a single block of the parent allocator.
// Blocks are laid out upwards by bumping a top offset; holes left by freed
// blocks are closed by compaction, which slides later blocks down once the
// freed bytes reach a fifth of the pool and no block of the pool is locked.
// Each block reserves its request plus 64 bytes so that it can start on a
// 64-byte boundary.
//
// Block addresses are counted from the first 64-byte boundary of the parent
// block, not from its start, so the layout does not depend on how the parent
// block happens to be aligned. When the parent moves its block to an address
// of a different alignment between two locks, the pool slides its contents
// to the new boundary before handing out addresses.
//
// No lock of its own: GrowablePoolLockableMemory serialises all use.
class KAV_EXPORT SimpleFitFixedPoolLockableMemory : public StackedLockableMemoryAllocator {
public:
    class KAV_EXPORT FixedPoolMemoryHandle : public LockableMemoryHandle {};
    class KAV_EXPORT MemoryHandle;

    // Takes one block of poolSize bytes from the parent at once; throws
    // std::bad_alloc when the parent cannot supply it.
    SimpleFitFixedPoolLockableMemory(const kav::util::SharedPtr<LockableMemoryAllocator>& parent,
                                     uint64_t poolSize);
    ~SimpleFitFixedPoolLockableMemory() override;

    LockableMemoryHandle* alloc(uint64_t numBytes) override;
    void free(LockableMemoryHandle* handle) override;
    void* lock(LockableMemoryHandle* handle, bool readOnly) override;
    void unlock(LockableMemoryHandle* handle) override;
    uint64_t memoryFootprint(LockableMemoryHandle* handle) const override;

    // True when the pool holds no block.
    bool isEmpty() const;
    // Checks the block list and the compact-area marker for consistency,
    // reporting every broken invariant as an assertion.
    void testLists() const;

private:
    using UsedList = std::list<MemoryHandle*>;

    // Locks the pool block in the parent and moves the contents when the
    // block's alignment changed; null when the parent refuses the lock.
    char* lockPoolBlock();
    // The address of a block's first byte in the locked pool block.
    char* blockAddress(char* base, uint64_t offset) const;
    void compactMemoryUnlocked();

    static uint64_t regionEnd(UsedList::const_iterator item);

    uint64_t _freePtrOffset;
    bool _needsCompaction;
    UsedList _usedList;
    UsedList::iterator _compactAreaItr;
    uint64_t _freedBytes;
    int64_t _lockCount;
    LockableMemoryHandle* _poolHandle;
    uint64_t _poolSize;
    char* _lockedBase;
    // Distance from the parent block's start to the 64-byte boundary at
    // which the current contents are laid out.
    uint64_t _layoutShift;
};

class KAV_EXPORT SimpleFitFixedPoolLockableMemory::MemoryHandle : public FixedPoolMemoryHandle {
public:
    uint64_t _offset = 0;  // start of the reserved area
    uint64_t _size = 0;    // the size requested plus 64
    LockState _lockState = 0;
    UsedList::iterator _iter;
};

}  // namespace kav::memory
