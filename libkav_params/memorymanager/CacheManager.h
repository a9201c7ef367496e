#pragma once

#include <limits.h>
#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <optional>

#include "memorymanager/CacheFile.h"
#include "memorymanager/CacheObject.h"
#include "memorymanager/CacheQueue.h"
#include "memorymanager/IMemoryManagerObserver.h"
#include "memorymanager/System.h"
#include "memorymanager/nmTypes.h"
#include "thread/Mutex.h"

namespace kav::memorymanager {

namespace internal {

struct MemoryLimits {
    uint64_t memoryLimitPages;
    uint64_t highWaterMark;
    uint64_t lowWaterMark;
};

// The limit in pages and the two write-back marks below it: the high mark a
// quarter of the limit (at most 50 MiB) below it, the low mark 2 MiB below
// the high mark.
MemoryLimits ComputeMemoryLimits(uint64_t megabytes, uint64_t pageSize);

}  // namespace internal

// The process-wide paging manager behind the nm functions.
//
// Two queues of objects: activeQueue holds objects that were locked and may
// hold content not yet saved; freeList holds objects whose RAM can be given
// back without a write (saved, temporary or cleared). The manager's thread
// drains activeQueue to the low water mark once a second (or when woken),
// writing objects to the swap file and moving them to freeList; taking RAM
// beyond the limit evicts from freeList.
//
// Lock order: an object's mutex, then freeRamMutex, then cleanupMutex, then a
// queue's mutex, then the swap file's locks; fileMutex may be taken under an
// object's mutex. Queues only try objects' mutexes. No heap memory is
// allocated and nothing is logged under any of these locks, so an
// out-of-memory handler that evicts cannot wait for a lock its own thread
// holds; the handler's eviction (tryClearUnlocked) also only tries
// cleanupMutex.
class CacheManager {
public:
    // The manager, created on first use; throws std::bad_alloc when it
    // cannot be created.
    static CacheManager& getInstance();
    // The manager if one exists; never creates one.
    static CacheManager* existingInstance();
    // Stops the thread, closes the swap file and destroys the manager.
    static void releaseInstance();

    static void setObserver(IMemoryManagerObserver* observer);

    void setPhysicalMemoryLimit(uint32_t megabytes);
    void setAllocStrategy(nmAllocStrategy strategy);
    nmError setBasePath(const char* folder);
    const char* getBasePath();
    void getStatistic(nmStatistic& statistic);

    // Null when the size cannot be expressed in pages or memory is short.
    CacheObject* createCacheObject(uint64_t size, nmPrio priority, const char* id);
    nmError deleteCacheObject(CacheObject* object);
    nmError setCacheObjectPriority(CacheObject& object, nmPrio priority);
    nmError lock(CacheObject* object, void** data, nmLockingMode mode);
    nmError unlock(CacheObject& object);
    nmError clear(CacheObject* object);
    nmError status(CacheObject& object);

    bool clearUnlocked(uint64_t megabytes);
    // Empty when another eviction is running.
    std::optional<bool> tryClearUnlocked(uint64_t megabytes);
    uint64_t countLocked() const { return _activeQueue.lockedBytes(); }
    bool swapAvailable() const { return !_swapFailing.load(); }

private:
    CacheManager();
    ~CacheManager();

    CacheFile& cacheFile();
    // The lock of an object that is resident and in its place already, with
    // no mutex: one atomic step on the lock count. False when the mutex is
    // needed (nothing is then held).
    bool lockResident(CacheObject& object, void** data, nmLockingMode mode);
    bool map(LockedCacheObject object);
    // Takes RAM for the object while keeping the RAM in use `reduction`
    // pages below the limit (kEverything: down to nothing).
    bool allocateMemory(LockedCacheObject object, uint64_t reduction);
    bool unmap(LockedCacheObject object);
    // Gives the object's RAM back; its content is gone or saved.
    void releaseRam(LockedCacheObject object);
    bool freeRam(uint64_t target);
    bool cleanupMemory(uint64_t target);
    // The eviction of cleanupMemory; cleanupMutex held.
    bool cleanupMemoryLocked(uint64_t target);
    void transferToFreeList();
    // The target of clearUnlocked in pages; empty for an impossible size.
    std::optional<uint64_t> clearTarget(uint64_t megabytes) const;
    // The object's priority as flags.
    static void applyPriority(LockedCacheObject object, nmPrio priority);

    bool addPhysicalUsed(uint64_t pages);
    void subtractPhysicalUsed(uint64_t pages);
    void addPagesLocked(int64_t pages);
    uint64_t pagesLocked() const;

    // Swap failures are only noted under the locks; the report (once per
    // manager, at ERROR) is written where no lock is held.
    void noteSwapResult(bool succeeded);
    void reportSwapFailure();

    static void* s_managerStart(void* manager);
    void managerMainLoop();

    static constexpr uint64_t kEverything = ~uint64_t(0);

    std::atomic<uint32_t> _allocStrategy{NM_STRATEGY_PAGING};
    std::atomic<uint64_t> _memoryLimitPages{0};
    std::atomic<uint64_t> _highWaterMark{0};
    std::atomic<uint64_t> _lowWaterMark{0};
    std::atomic<uint32_t> _objectCount{0};
    std::atomic<uint64_t> _physicalUsed{0};
    // Pages of locked objects are counted per thread (ThreadCounter); the
    // manager's figure is the count since it was made.
    const uint64_t _pagesLockedBefore;
    std::atomic<uint32_t> _discardTemporaryCount{0};

    kav::thread::Mutex _fileMutex;  // the file's folder, basePath
    pthread_t _thread{};
    bool _threadRunning = false;
    system::ManualResetEvent _stopEvent;
    system::ManualResetEvent _withinLimit{true};
    system::ManualResetEvent _wakeEvent;
    kav::thread::Mutex _freeRamMutex;
    kav::thread::Mutex _cleanupMutex;
    // Serialises the lowered-budget retries of map.
    kav::thread::Mutex _retryMutex;

    char _basePath[PATH_MAX] = {};
    CacheFile _cacheFile;
    bool _fileNamed = false;
    std::atomic<bool> _swapFailing{false};
    std::atomic<bool> _swapFailureUnreported{false};
    std::atomic<bool> _swapFailureReported{false};

    CacheQueue _activeQueue;
    CacheQueue _freeList;
};

}  // namespace kav::memorymanager
