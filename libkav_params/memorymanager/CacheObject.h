#pragma once

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

#include "thread/Mutex.h"

namespace kav::memorymanager {

class CacheQueue;

// One memory object of the paging manager; its address is the opaque handle
// of the nm functions. Objects start on cache lines of their own, so that
// threads locking different objects do not share lines.
struct alignas(64) CacheObject {
    // Bits of `flags`.
    static constexpr uint32_t kCached = 0x1;     // the swap copy is valid
    static constexpr uint32_t kInMemory = 0x2;   // `data` holds the valid content
    static constexpr uint32_t kTemporary = 0x4;  // content may be dropped at eviction
    static constexpr uint32_t kPinned = 0x8;     // never queued, never paged out
    // `sector` of an object without space in the swap file.
    static constexpr uint64_t kNoSector = ~uint64_t(0);

    CacheObject(uint64_t pages, uint64_t bytes) : pageCount(pages), byteSize(bytes) {}
    CacheObject(const CacheObject&) = delete;
    CacheObject& operator=(const CacheObject&) = delete;

    bool has(uint32_t flag) const { return (flags.load() & flag) != 0; }
    void set(uint32_t flag) { flags.fetch_or(flag); }
    void reset(uint32_t flag) { flags.fetch_and(~flag); }

    // Marks an unlocked object whose RAM or swap copy is being dealt with
    // (written back, evicted, cleared or freed): no lock is granted without
    // `mutex` meanwhile.
    static constexpr int32_t kClaimed = INT32_MIN;

    // Takes an unlocked object for eviction or removal; the caller holds `mutex`.
    bool tryClaim() {
        int32_t unlocked = 0;
        return lockCount.compare_exchange_strong(unlocked, kClaimed);
    }
    // Ends the claim and releases `mutex`.
    void releaseClaim() {
        lockCount.store(0);
        mutex.unlock();
    }

    // Guards data, sector and the decisions on flags. A lock of an object
    // already resident and placed is granted without it (CacheManager::lock).
    kav::thread::Mutex mutex;
    std::atomic<uint32_t> flags{0};
    // Locks held, or kClaimed; changed atomically only.
    std::atomic<int32_t> lockCount{0};
    uint64_t sector = kNoSector;  // first 512-byte sector of the swap copy

    // Links of the queue that holds the object. They change only under that
    // queue's mutex, and `queue` only while `mutex` is held as well; `queue`
    // may be read without a lock as a hint.
    std::atomic<CacheQueue*> queue{nullptr};
    CacheObject* towardBack = nullptr;
    CacheObject* towardFront = nullptr;
    uint64_t queuedRecency = 0;  // the recency under which the queue placed it
    // Time of the last use. When it is newer than queuedRecency the object
    // has been used since it was placed and its queue moves it on its next
    // look at it, so that a lock of an object in its queue needs no queue lock.
    std::atomic<uint64_t> recency{0};

    void* data = nullptr;  // whole pages of MemoryProvider, or null
    const uint64_t pageCount;
    const uint64_t byteSize;  // pageCount times the page size
};

// An object whose mutex the caller holds.
using LockedCacheObject = CacheObject&;

// A clock that orders uses of objects across threads: the processor's time
// stamp counter where it is available (synchronised between cores on
// current x86 processors), else the monotonic clock. The counter is read
// without waiting for earlier instructions: a stamp a few cycles early only
// orders two nearly simultaneous uses either way.
inline uint64_t currentRecency() {
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}

}  // namespace kav::memorymanager
