/*
 * Hands out lockable memory from a list of fixed-size pools that grows and shrinks with demand.
 * alloc tries the existing pools in order and opens a new one only when none has room; free
 * deletes a pool as soon as its last block is gone. Each handle pairs the pool's own handle with
 * an iterator to that pool, through which the other calls find their way back. One mutex guards
 * the list and the calls into the pools.
 */
#include "memory/GrowablePoolLockableMemory.h"

#include <algorithm>
#include <memory>
#include <new>

#include "Assert.h"
#include "debug/Log.h"

namespace kav::memory {

namespace {

// Every block reserves this much beyond its request inside a fixed pool.
constexpr uint64_t kBlockReserve = 64;

}  // namespace

GrowablePoolLockableMemory::GrowablePoolLockableMemory(
    const kav::util::SharedPtr<LockableMemoryAllocator>& parent, uint64_t poolSize)
    : StackedLockableMemoryAllocator(parent), _poolSize(poolSize) {}

GrowablePoolLockableMemory::~GrowablePoolLockableMemory() {
    kav::thread::ScopedLock guard(_mutex);
    kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Trace, "Deleting all pools.");
    // Handles still held at this point lose their pool and must not be used afterwards.
    for (SimpleFitFixedPoolLockableMemory* pool : _pools) {
        delete pool;
    }
    _pools.clear();
}

bool GrowablePoolLockableMemory::createNewPool() {
    try {
        auto pool = std::make_unique<SimpleFitFixedPoolLockableMemory>(_parent, _poolSize);
        // The unique_ptr keeps ownership until the list has taken the pointer, so a push_back that
        // throws does not leak the pool.
        _pools.push_back(pool.get());
        pool.release();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

LockableMemoryHandle* GrowablePoolLockableMemory::alloc(uint64_t numBytes) {
    kav::thread::ScopedLock guard(_mutex);
    KAV_ASSERT(numBytes < _poolSize);
    // A request that no pool can hold is refused before a pool is opened
    // for it, so repeated oversized requests leave no empty pools behind.
    if (numBytes > _poolSize || _poolSize - numBytes < kBlockReserve) {
        // The first test keeps the unsigned subtraction from wrapping. With pools of 1024 bytes, a
        // request for 960 leaves exactly 64 and passes; 961 leaves 63 and is refused.
        return nullptr;
    }
    // The handle is created before any pool memory is taken, so running out of memory here leaves
    // nothing to undo.
    std::unique_ptr<MemoryHandle> handle;
    try {
        handle = std::make_unique<MemoryHandle>();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    for (auto pool = _pools.begin(); pool != _pools.end(); ++pool) {
        if ((handle->_inner = (*pool)->alloc(numBytes))) {
            // The iterator is kept for the block's whole life, so the list type must keep it valid
            // while other pools are added or erased.
            handle->_poolIter = pool;
            return handle.release();
        }
    }
    if (createNewPool()) {
        auto pool = std::prev(_pools.end());
        if ((handle->_inner = (*pool)->alloc(numBytes))) {
            handle->_poolIter = pool;
            return handle.release();
        }
        // Only a failing handle allocation gets here; do not keep the pool.
        delete *pool;
        _pools.erase(pool);
    }
    return nullptr;
}

void GrowablePoolLockableMemory::free(LockableMemoryHandle* handle) {
    // The cast is unchecked: the handle must come from this class's alloc and not have been freed
    // yet.
    auto* memHandle = static_cast<MemoryHandle*>(handle);
    {
        kav::thread::ScopedLock guard(_mutex);
        SimpleFitFixedPoolLockableMemory* pool = *memHandle->_poolIter;
        pool->free(memHandle->_inner);
        // The pool pointer was read beforehand because erasing the list entry invalidates the
        // iterator in the handle.
        if (pool->isEmpty()) {
            _pools.erase(memHandle->_poolIter);
            delete pool;
        }
    }
    delete memHandle;
}

void* GrowablePoolLockableMemory::lock(LockableMemoryHandle* handle, bool readOnly) {
    auto* memHandle = static_cast<MemoryHandle*>(handle);
    // The mutex is held only for the call, not for as long as the block stays locked.
    kav::thread::ScopedLock guard(_mutex);
    return (*memHandle->_poolIter)->lock(memHandle->_inner, readOnly);
}

void GrowablePoolLockableMemory::unlock(LockableMemoryHandle* handle) {
    auto* memHandle = static_cast<MemoryHandle*>(handle);
    kav::thread::ScopedLock guard(_mutex);
    (*memHandle->_poolIter)->unlock(memHandle->_inner);
}

uint64_t GrowablePoolLockableMemory::memoryFootprint(LockableMemoryHandle* handle) const {
    auto* memHandle = static_cast<MemoryHandle*>(handle);
    kav::thread::ScopedLock guard(_mutex);
    return (*memHandle->_poolIter)->memoryFootprint(memHandle->_inner);
}

GrowablePoolLockableMemory::PoolList::iterator GrowablePoolLockableMemory::checkCorrectHandle(
    LockableMemoryHandle* handle) {
    auto* memHandle = static_cast<MemoryHandle*>(handle);
    kav::thread::ScopedLock guard(_mutex);
    return std::find(_pools.begin(), _pools.end(), *memHandle->_poolIter);
}

}  // namespace kav::memory
