/*
 * Serves blocks out of one parent block by handing out ascending offsets; _usedList keeps the same
 * order and _freePtrOffset is the end of the last block. The parent block is locked with the first
 * block lock and unlocked with the last, so addresses stay fixed in between. Freeing the last
 * block lowers the end, while freeing another leaves a hole that compaction closes by moving later
 * blocks down when no lock is held. _compactAreaItr marks the last block of the hole-free start,
 * where compaction can begin. No mutex is taken here, so callers must keep calls from overlapping.
 */
#include "memory/SimpleFitFixedPoolLockableMemory.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>

#include "Assert.h"

// Start and end of a block's reserved area, for the list checks.
#define START_REGION(itr) ((*(itr))->_offset)
#define END_REGION(itr) ((*(itr))->_offset + (*(itr))->_size)

namespace kav::memory {

namespace {

// Must be a power of two, because alignDown clears the low bits with a mask.
constexpr uint64_t kBlockAlignment = 64;
// Compaction runs once the freed bytes reach this share of the pool.
constexpr float kCompactionThreshold = 0.2f;

uint64_t alignDown(uint64_t value) { return value & ~(kBlockAlignment - 1); }

uint64_t shiftToBoundary(const char* address) {
    const auto value = reinterpret_cast<uintptr_t>(address);
    // An address 16 bytes past a boundary gives 48; the outer modulo turns 64 into 0 when the
    // address is already aligned.
    return (kBlockAlignment - value % kBlockAlignment) % kBlockAlignment;
}

}  // namespace

// _compactAreaItr starts as _usedList.end(), so the list must be constructed before it. The shift
// stays 0 until the first lock reveals the parent's address.
SimpleFitFixedPoolLockableMemory::SimpleFitFixedPoolLockableMemory(
    const kav::util::SharedPtr<LockableMemoryAllocator>& parent, uint64_t poolSize)
    : StackedLockableMemoryAllocator(parent),
      _freePtrOffset(0),
      _needsCompaction(false),
      _usedList(),
      _compactAreaItr(_usedList.end()),
      _freedBytes(0),
      _lockCount(0),
      _poolHandle(nullptr),
      _poolSize(poolSize),
      _lockedBase(nullptr),
      _layoutShift(0) {
    if (!KAV_ASSERT(_parent.get() != nullptr && "A pool needs a parent allocator")) {
        throw std::bad_alloc();
    }
    // A pool without its block could serve nothing; refusing it here lets
    // the growable pool report the failure instead of locking a null handle.
    _poolHandle = _parent->alloc(poolSize);
    if (!_poolHandle) {
        throw std::bad_alloc();
    }
}

SimpleFitFixedPoolLockableMemory::~SimpleFitFixedPoolLockableMemory() {
    KAV_ASSERT(_freePtrOffset == 0 && _usedList.empty());
    for (MemoryHandle* handle : _usedList) {
        delete handle;
    }
    // A base still set means block locks are outstanding; the parent's block must be unlocked
    // before it is freed.
    if (_lockedBase) {
        _parent->unlock(_poolHandle);
    }
    if (_poolHandle) {
        _parent->free(_poolHandle);
    }
}

// Each block reserves at least 64 bytes, so the end is 0 only when no block is left.
bool SimpleFitFixedPoolLockableMemory::isEmpty() const { return _freePtrOffset == 0; }

uint64_t SimpleFitFixedPoolLockableMemory::regionEnd(UsedList::const_iterator item) {
    return (*item)->_offset + (*item)->_size;
}

char* SimpleFitFixedPoolLockableMemory::blockAddress(char* base, uint64_t offset) const {
    // Rounding the offset down keeps the block inside its reserved area: the
    // boundary lies at most 63 bytes past the block's start and the block
    // reserved 64 bytes more than it holds.
    return base + _layoutShift + alignDown(offset);
}

char* SimpleFitFixedPoolLockableMemory::lockPoolBlock() {
    // A write lock even for readers: the layout may have to move, and other blocks may be written
    // under this same lock.
    auto* base = static_cast<char*>(_parent->lock(_poolHandle, false));
    if (!base) {
        return nullptr;
    }
    const uint64_t shift = shiftToBoundary(base);
    if (shift != _layoutShift) {
        if (!_usedList.empty()) {
            // The parent keeps bytes at the same distance from the block's
            // start; move the whole layout to the new boundary.
            const MemoryHandle* top = _usedList.back();
            // Covers everything up to the last byte in use: a top block at offset 328 with 264
            // reserved gives 320 + 200 = 520 bytes.
            const uint64_t extent = alignDown(top->_offset) + top->_size - kBlockAlignment;
            std::memmove(base + shift, base + _layoutShift, extent);
        }
        _layoutShift = shift;
    }
    return base;
}

LockableMemoryHandle* SimpleFitFixedPoolLockableMemory::alloc(uint64_t numBytes) {
    // Testing numBytes against the pool size first keeps a huge request from wrapping in the
    // addition. An empty pool of 1024 bytes serves at most 960.
    if (numBytes > _poolSize || _poolSize - _freePtrOffset < numBytes + kBlockAlignment) {
        return nullptr;
    }
    const uint64_t size = numBytes + kBlockAlignment;
    std::unique_ptr<MemoryHandle> handle;
    try {
        handle = std::make_unique<MemoryHandle>();
        _usedList.push_back(handle.get());
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    const uint64_t oldTop = _freePtrOffset;
    handle->_offset = oldTop;
    handle->_size = size;
    handle->_lockState = 0;
    handle->_iter = std::prev(_usedList.end());
    _freePtrOffset += size;

    // The marker advances only if the new block directly follows it or is the first in an empty
    // pool; behind a hole it stays put.
    if (oldTop == 0 && _compactAreaItr == _usedList.end()) {
        _compactAreaItr = handle->_iter;
    } else if (_compactAreaItr != _usedList.end() && std::next(_compactAreaItr) == handle->_iter) {
        KAV_ASSERT(_compactAreaItr == _usedList.end() ||
                   END_REGION(_compactAreaItr) == START_REGION(handle->_iter));
        _compactAreaItr = handle->_iter;
    }
    return handle.release();
}

void* SimpleFitFixedPoolLockableMemory::lock(LockableMemoryHandle* handle, bool readOnly) {
    auto* lockHandle = static_cast<MemoryHandle*>(handle);
    KAV_ASSERT(lockHandle->_iter != _usedList.end());
    switch (lockRefusal(lockHandle->_lockState, readOnly)) {
        case LockRefusal::WriteLocked:
            KAV_ASSERT(false && "Two simultaneous request to write data");
            return nullptr;
        case LockRefusal::ReadLocked:
            KAV_ASSERT(false && "Write lock requested on a read-locked block");
            return nullptr;
        case LockRefusal::None:
            break;
    }
    // Later locks reuse the base, since pointers already handed out depend on it. Count and state
    // change only once the base is known, so a refused lock leaves nothing to undo.
    char* base = _lockCount == 0 ? lockPoolBlock() : _lockedBase;
    if (!base) {
        return nullptr;
    }
    _lockedBase = base;
    ++_lockCount;
    lockHandle->_lockState = lockedState(lockHandle->_lockState, readOnly);
    return blockAddress(base, lockHandle->_offset);
}

void SimpleFitFixedPoolLockableMemory::unlock(LockableMemoryHandle* handle) {
    auto* lockHandle = static_cast<MemoryHandle*>(handle);
    if (!KAV_ASSERT(lockHandle->_lockState != 0 && "Unlock of a block that is not locked")) {
        return;
    }
    --_lockCount;
    lockHandle->_lockState = unlockedState(lockHandle->_lockState);
    if (_lockCount == 0) {
        // Compaction must come before the parent's unlock, while the base is still valid, and
        // after the count has dropped to 0, or it would decline.
        if (_needsCompaction) {
            compactMemoryUnlocked();
        }
        _lockedBase = nullptr;
        _parent->unlock(_poolHandle);
    }
}

void SimpleFitFixedPoolLockableMemory::free(LockableMemoryHandle* handle) {
    auto* freed = static_cast<MemoryHandle*>(handle);
    // A block freed while locked still holds locks of the pool block; drop
    // them so that the parent's lock is not held for ever.
    while (!KAV_ASSERT(freed->_lockState == 0 && "Free of a locked block")) {
        unlock(freed);
    }
    _freedBytes += freed->_size;

    const UsedList::iterator item = freed->_iter;
    const bool isFirst = item == _usedList.begin();
    // Without the first block the pool starts with a hole, so there is no hole-free start. Freeing
    // the marker or a block before it moves the marker back to the freed block's predecessor.
    if (isFirst) {
        _compactAreaItr = _usedList.end();
    } else if (_compactAreaItr != _usedList.end()) {
        if (item == _compactAreaItr || freed->_offset < (*_compactAreaItr)->_offset) {
            _compactAreaItr = std::prev(item);
        }
    }
    const uint64_t freedEnd = freed->_offset + freed->_size;
    const bool wasTop = freedEnd == _freePtrOffset;
    // Read before the erase, which invalidates the iterator needed to find the predecessor.
    const uint64_t predecessorEnd = isFirst ? freed->_offset : regionEnd(std::prev(item));
    _usedList.erase(item);

    if (_usedList.empty()) {
        _freedBytes = 0;
        _freePtrOffset = 0;
        _needsCompaction = false;
    } else if (wasTop) {
        const uint64_t compactEnd =
            _compactAreaItr == _usedList.end() ? 0 : regionEnd(_compactAreaItr);
        // True when nothing behind the marker is in use. With A at 0-164, a hole at 164-328 and C
        // freed at 328-592, 164 + 428 = 592, so the end falls to 164 without moving a byte.
        if (compactEnd + _freedBytes == freedEnd) {
            _freePtrOffset = compactEnd;
            _freedBytes = 0;
            _needsCompaction = false;
        } else {
            _freePtrOffset = predecessorEnd;
            // Covers the freed block and any hole right below it; holes further down stay counted
            // in _freedBytes.
            const uint64_t released = freedEnd - predecessorEnd;
            _freedBytes -= released <= _freedBytes ? released : _freedBytes;
        }
    } else if (_lockCount != 0) {
        // Moving blocks now would break pointers in use, so the last unlock does it.
        _needsCompaction = true;
    } else {
        compactMemoryUnlocked();
    }
    delete freed;
}

void SimpleFitFixedPoolLockableMemory::compactMemoryUnlocked() {
    if (static_cast<float>(_freedBytes) / static_cast<float>(_poolSize) < kCompactionThreshold) {
        _needsCompaction = false;
        return;
    }
    if (_lockCount != 0) {
        return;
    }
    char* base = _lockedBase;
    const bool lockedHere = base == nullptr;
    if (lockedHere) {
        // This can change _layoutShift, so it must precede the address calculations below. If it
        // fails, the holes stay counted and a later free can try again.
        base = lockPoolBlock();
        if (!base) {
            return;
        }
    }
    auto item = _usedList.begin();
    uint64_t sum = 0;
    if (_compactAreaItr != _usedList.end()) {
        item = std::next(_compactAreaItr);
        sum = regionEnd(_compactAreaItr);
    }
    // Going upwards, each block moves into space already vacated, and memmove copes with overlap.
    // With A at 0-164 and C at 328-592, C moves to offset 164, its bytes from 320 to 128, and the
    // end becomes 428.
    for (; item != _usedList.end(); ++item) {
        MemoryHandle* block = *item;
        if (block->_offset != sum) {
            std::memmove(blockAddress(base, sum), blockAddress(base, block->_offset),
                         block->_size - kBlockAlignment);
            block->_offset = sum;
        }
        sum += block->_size;
    }
    _freePtrOffset = sum;
    _needsCompaction = false;
    _freedBytes = 0;
    // No marker makes the next compaction walk from the first block, which is correct if slower.
    _compactAreaItr = _usedList.end();
    if (lockedHere) {
        _parent->unlock(_poolHandle);
    }
}

uint64_t SimpleFitFixedPoolLockableMemory::memoryFootprint(LockableMemoryHandle* handle) const {
    const auto* memHandle = static_cast<const MemoryHandle*>(handle);
    // An unlocked block costs only its handle; a locked one adds its reserved area, padding
    // included.
    return sizeof(MemoryHandle) + (memHandle->_lockState != 0 ? memHandle->_size : 0);
}

// Checks that blocks are in offset order without overlap and that the last one ends at
// _freePtrOffset, which is 0 for an empty list.
void SimpleFitFixedPoolLockableMemory::testLists() const {
    uint64_t expectedMinimum = 0;
    for (auto item = _usedList.begin(); item != _usedList.end(); ++item) {
        KAV_ASSERT((*item)->_iter == item);
        KAV_ASSERT(START_REGION(item) >= expectedMinimum);
        expectedMinimum = END_REGION(item);
    }
    KAV_ASSERT(expectedMinimum == _freePtrOffset);
    KAV_ASSERT(expectedMinimum <= _poolSize);
    if (_compactAreaItr == _usedList.end()) {
        return;
    }
    // The leading area up to the marker is free of holes.
    uint64_t sum = 0;
    // Reaching the end of the list before the marker would mean the marker refers to no listed
    // block.
    for (auto item = _usedList.begin();; ++item) {
        KAV_ASSERT(item != _usedList.end());
        if (item == _usedList.end()) {
            return;
        }
        KAV_ASSERT(START_REGION(item) == sum);
        sum = END_REGION(item);
        if (item == UsedList::const_iterator(_compactAreaItr)) {
            return;
        }
    }
}

}  // namespace kav::memory
