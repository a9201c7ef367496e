/*
 * Wraps each handle of the parent in one that also records the requested size, so free, lock and
 * unlock can adjust the totals without asking the parent. A total grows only after the parent has
 * granted the request, and each message is written under the mutex, so it shows the totals as its
 * own event left them.
 */
#include "memory/LockableMemoryAllocatorLogger.h"

#include <algorithm>
#include <memory>
#include <new>

#include "Assert.h"
#include "debug/Log.h"
#include "memory/HumanReadable.h"
#include "text/Convert.h"

namespace kav::memory {

using kav::debug::LogLevel;

LockableMemoryAllocatorLogger::LockableMemoryAllocatorLogger(
    const kav::util::SharedPtr<LockableMemoryAllocator>& parent,
    const kav::text::FastString<char>& name, bool humanReadable)
    : StackedLockableMemoryAllocator(parent),
      _totalBytes(0),
      _totalLocked(0),
      _name(name),
      _humanReadable(humanReadable) {}

// Both totals are back at zero once the blocks are freed and their locks ended.
LockableMemoryAllocatorLogger::~LockableMemoryAllocatorLogger() {
    KAV_ASSERT(_totalBytes == 0);
    KAV_ASSERT(_totalLocked == 0);
}

kav::text::FastString<char> LockableMemoryAllocatorLogger::bytesText(uint64_t bytes) const {
    return _humanReadable ? humanReadable(bytes) : kav::text::itostr(bytes, 10);
}

void LockableMemoryAllocatorLogger::logEvent(const char* event, uint64_t bytes) {
    kav::debug::logf(__FILE__, __LINE__, LogLevel::Debug, "%*%*: %*, total: %*, locked: %*") %
        _name % event % bytesText(bytes) % bytesText(_totalBytes) % bytesText(_totalLocked);
}

LockableMemoryHandle* LockableMemoryAllocatorLogger::alloc(uint64_t numBytes) {
    // The wrapper is made before the parent is asked, so a failure here leaves no parent block to
    // give back.
    std::unique_ptr<MemoryHandle> handle;
    try {
        handle = std::make_unique<MemoryHandle>();
    } catch (const std::bad_alloc&) {
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Debug,
                         "%*Failed to allocate %* bytes, creation of own handle failed") %
            _name % bytesText(numBytes);
        return nullptr;
    }
    handle->_inner = _parent->alloc(numBytes);
    if (!handle->_inner) {
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Debug, "%*Failed to allocate %* bytes.") %
            _name % bytesText(numBytes);
        return nullptr;
    }
    handle->_size = numBytes;
    kav::thread::ScopedLock guard(_mutex);
    _totalBytes += numBytes;
    logEvent("Allocated bytes", numBytes);
    return handle.release();
}

void LockableMemoryAllocatorLogger::free(LockableMemoryHandle* handle) {
    auto* memHandle = static_cast<MemoryHandle*>(handle);
    {
        kav::thread::ScopedLock guard(_mutex);
        KAV_ASSERT(memHandle->_size <= _totalBytes);
        _parent->free(memHandle->_inner);
        // The minimum keeps the unsigned total from wrapping: 150 bytes taken from a total of 100
        // leave 0.
        _totalBytes -= std::min(memHandle->_size, _totalBytes);
        logEvent("Freed bytes", memHandle->_size);
    }
    // The log message still reads the size, so the wrapper is destroyed last.
    delete memHandle;
}

void* LockableMemoryAllocatorLogger::lock(LockableMemoryHandle* handle, bool readOnly) {
    auto* memHandle = static_cast<MemoryHandle*>(handle);
    void* address = _parent->lock(memHandle->_inner, readOnly);
    if (address) {
        kav::thread::ScopedLock guard(_mutex);
        // The total sums locks, not distinct blocks: 4096 bytes under three read locks count as
        // 12288.
        _totalLocked += memHandle->_size;
        logEvent(readOnly ? "Locked bytes for reading" : "Locked bytes for writing",
                 memHandle->_size);
    }
    return address;
}

void LockableMemoryAllocatorLogger::unlock(LockableMemoryHandle* handle) {
    auto* memHandle = static_cast<MemoryHandle*>(handle);
    kav::thread::ScopedLock guard(_mutex);
    // Checked before the parent call, while the total still includes this lock.
    KAV_ASSERT(memHandle->_size <= _totalLocked);
    _parent->unlock(memHandle->_inner);
    _totalLocked -= std::min(memHandle->_size, _totalLocked);
    logEvent("Unlocked bytes", memHandle->_size);
}

uint64_t LockableMemoryAllocatorLogger::memoryFootprint(LockableMemoryHandle* handle) const {
    auto* memHandle = static_cast<MemoryHandle*>(handle);
    return _parent->memoryFootprint(memHandle->_inner) + sizeof(MemoryHandle);
}

}  // namespace kav::memory
