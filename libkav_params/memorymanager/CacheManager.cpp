/*
 * Keeps the RAM of cache objects near a page limit by moving contents to the swap file and back. A
 * lock first tries a path without the object's mutex; failing that, it maps the object under the
 * mutex, which may evict others and read a swap copy. Ordinary objects in use sit in the active
 * queue. transferToFreeList saves them and passes them to the free list, from which cleanupMemory
 * takes RAM back; a background thread runs both when woken. Eviction works on claimed objects,
 * whose negative lock count turns lockers away. Usage counters and limits are atomics in pages.
 */
#include "memorymanager/CacheManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <system_error>

#include "Assert.h"
#include "debug/Log.h"
#include "memorymanager/ThreadCounter.h"

namespace kav::memorymanager {

namespace {

constexpr uint64_t kMiB = 1048576;
constexpr uint64_t kThreadStackSize = 256 * 1024;
constexpr uint64_t kInitialLimitMB = 32;

std::atomic<CacheManager*> s_cacheManager{nullptr};
// Not owned: an observer must stay alive for as long as a manager may still call it.
std::atomic<IMemoryManagerObserver*> s_observer{nullptr};

// Serialises creation and release. Never destroyed, so that a release at
// the process's end does not race the destruction of statics.
kav::thread::Mutex& creationMutex() {
    static kav::thread::Mutex* mutex = new kav::thread::Mutex;
    return *mutex;
}

// The folder named by the first of TEMP and TMPDIR that is usable, else /tmp.
const char* defaultSwapFolder() {
    for (const char* variable : {"TEMP", "TMPDIR"}) {
        const char* folder = std::getenv(variable);
        // CacheFile keeps its folder in PATH_MAX characters including the terminator, so a longer
        // path would be cut short.
        if (system::isUsableFolder(folder) && std::strlen(folder) < PATH_MAX) {
            return folder;
        }
    }
    return "/tmp";
}

// The words complete the log message "Cannot ... the swap file".
const char* stepName(CacheFile::Step step) {
    switch (step) {
        case CacheFile::Step::Open:
            return "open";
        case CacheFile::Step::Reserve:
            return "reserve space for";
        case CacheFile::Step::Write:
            return "write to";
        case CacheFile::Step::Read:
            return "read from";
        case CacheFile::Step::None:
            break;
    }
    return "use";
}

}  // namespace

namespace internal {

// With 4096-byte pages, 32 MB gives a limit of 8192 pages, a high mark of 6144 (a quarter less)
// and a low mark of 5632. For 1000 MB the quarter would be 64,000 pages, so the gap is capped at
// 12,800 and the marks are 243,200 and 242,688.
MemoryLimits ComputeMemoryLimits(uint64_t megabytes, uint64_t pageSize) {
    MemoryLimits limits;
    limits.memoryLimitPages = megabytes * kMiB / pageSize;
    const uint64_t quarter = limits.memoryLimitPages / 4;
    const uint64_t fiftyMiB = 52428800 / pageSize;
    limits.highWaterMark = limits.memoryLimitPages - (quarter < fiftyMiB ? quarter : fiftyMiB);
    const uint64_t twoMiB = 2097152 / pageSize;
    // Taking the larger value first keeps the subtraction from wrapping: a high mark of 300 pages
    // gives 512 - 512 = 0.
    limits.lowWaterMark = (limits.highWaterMark > twoMiB ? limits.highWaterMark : twoMiB) - twoMiB;
    return limits;
}

}  // namespace internal

CacheManager& CacheManager::getInstance() {
    if (CacheManager* manager = s_cacheManager.load()) {
        return *manager;
    }
    kav::thread::ScopedLock guard(creationMutex());
    // Read again under the mutex, since another thread may have created the manager while this one
    // waited.
    CacheManager* manager = s_cacheManager.load();
    if (!manager) {
        manager = new CacheManager();
        s_cacheManager.store(manager);
    }
    return *manager;
}

CacheManager* CacheManager::existingInstance() { return s_cacheManager.load(); }

void CacheManager::releaseInstance() {
    kav::thread::ScopedLock guard(creationMutex());
    // The pointer becomes null before the destructor runs, so existingInstance does not return a
    // manager that is being destroyed. Callers that fetched it earlier must be done with it.
    delete s_cacheManager.exchange(nullptr);
}

void CacheManager::setObserver(IMemoryManagerObserver* observer) { s_observer.store(observer); }

CacheManager::CacheManager() : _pagesLockedBefore(ThreadCounter::total()) {
    system::MemoryProvider::init();
    const internal::MemoryLimits limits =
        internal::ComputeMemoryLimits(kInitialLimitMB, system::MemoryProvider::pageSize());
    _memoryLimitPages.store(limits.memoryLimitPages);
    _highWaterMark.store(limits.highWaterMark);
    _lowWaterMark.store(limits.lowWaterMark);
    std::snprintf(_basePath, sizeof _basePath, "%s", defaultSwapFolder());
    // Started last, because the new thread may read the limits set above straight away.
    _threadRunning =
        system::createThread(&CacheManager::s_managerStart, this, kThreadStackSize, 1, &_thread);
}

CacheManager::~CacheManager() {
    // The stop flag is set before the wake-up, so that the woken thread finds it.
    _stopEvent.setValue(true);
    _wakeEvent.setValue(true);
    if (_threadRunning) {
        system::joinThread(_thread);
    }
}

void* CacheManager::s_managerStart(void* manager) {
    static_cast<CacheManager*>(manager)->managerMainLoop();
    return nullptr;
}

void CacheManager::managerMainLoop() {
    while (!_stopEvent.value()) {
        // The stop flag is tested again after this reset. If the destructor signalled before the
        // reset, the test sees the stop; if it signals afterwards, the wake event stays set and
        // ends the wait. Without the second test the reset could wipe out the destructor's
        // wake-up.
        _wakeEvent.setValue(false);
        if (!_stopEvent.value()) {
            _wakeEvent.wait_i(1000000000);
        }
        if (_stopEvent.value()) {
            break;
        }
        // Evicts from the free list first, then refills that list from the active queue for the
        // next shortage.
        cleanupMemory(_memoryLimitPages.load());
        transferToFreeList();
        reportSwapFailure();
    }
}

void CacheManager::setPhysicalMemoryLimit(uint32_t megabytes) {
    const internal::MemoryLimits limits =
        internal::ComputeMemoryLimits(megabytes, system::MemoryProvider::pageSize());
    _memoryLimitPages.store(limits.memoryLimitPages);
    _highWaterMark.store(limits.highWaterMark);
    _lowWaterMark.store(limits.lowWaterMark);
    // A lower limit takes effect at once, on the calling thread. Locked objects cannot be evicted,
    // so usage may stay above it.
    freeRam(limits.memoryLimitPages);
    reportSwapFailure();
}

void CacheManager::setAllocStrategy(nmAllocStrategy strategy) { _allocStrategy.store(strategy); }

// The folder reaches the swap file only if it is set before the first cacheFile() call, which
// createCacheObject makes. A later call changes just what getBasePath returns.
nmError CacheManager::setBasePath(const char* folder) {
    if (!system::isUsableFolder(folder) || std::strlen(folder) >= PATH_MAX) {
        return NM_INVALID_PARAMETER;
    }
    kav::thread::ScopedLock guard(_fileMutex);
    std::snprintf(_basePath, sizeof _basePath, "%s", folder);
    return NM_SUCCESS;
}

const char* CacheManager::getBasePath() {
    kav::thread::ScopedLock guard(_fileMutex);
    // The caller gets the manager's own buffer, whose text changes with the next setBasePath.
    return _basePath;
}

CacheFile& CacheManager::cacheFile() {
    kav::thread::ScopedLock guard(_fileMutex);
    if (!_fileNamed) {
        _cacheFile.setFolder(_basePath);
        _fileNamed = true;
    }
    return _cacheFile;
}

void CacheManager::getStatistic(nmStatistic& statistic) {
    const uint64_t pageSize = system::MemoryProvider::pageSize();
    statistic.pageSize = static_cast<uint32_t>(pageSize);
    statistic.memoryObjectCount = _objectCount.load();
    statistic.memoryLimit = _memoryLimitPages.load() * pageSize;
    statistic.memoryAllocated = _physicalUsed.load() * pageSize;
    statistic.memoryLocked = pagesLocked() * pageSize;
    // These figures cover every swap file of the process, and discAllocated is in sectors, whereas
    // the memory figures above are in bytes.
    CacheFile::getDiskStatistics(statistic.discAllocated, statistic.readOperations,
                                 statistic.writeOperations, statistic.readKBytes,
                                 statistic.writeKBytes);
    statistic.discardTemporary = _discardTemporaryCount.load();
}

// Both flags are rewritten on each call, so nothing of an earlier priority remains. Eviction
// discards the unsaved contents of a temporary object instead of writing them.
void CacheManager::applyPriority(LockedCacheObject object, nmPrio priority) {
    if (priority < 0) {
        object.set(CacheObject::kTemporary);
    } else {
        object.reset(CacheObject::kTemporary);
    }
    if (priority == NM_PRIO_PINNED) {
        object.set(CacheObject::kPinned);
    } else {
        object.reset(CacheObject::kPinned);
    }
}

CacheObject* CacheManager::createCacheObject(uint64_t size, nmPrio priority, const char* id) {
    // Called for its effect: it fixes the swap folder before _cacheFile is used directly below.
    cacheFile();
    const uint64_t pageSize = system::MemoryProvider::pageSize();
    // Rounding up adds pageSize - 1, which must not wrap. With 4096-byte pages, 1 and 4096 bytes
    // need one page, 4097 need two and 0 needs none. RAM is requested only when the object is
    // first locked.
    if (size > UINT64_MAX - (pageSize - 1)) {
        return nullptr;
    }
    const uint64_t pages = (size + pageSize - 1) / pageSize;
    if (pages > UINT64_MAX / pageSize) {
        return nullptr;
    }
    CacheObject* object = nullptr;
    try {
        object = new CacheObject(pages, pages * pageSize);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    applyPriority(*object, priority);
    _cacheFile.bind(*object);
    _objectCount.fetch_add(1);
    if (IMemoryManagerObserver* observer = s_observer.load()) {
        observer->onAlloc(object, static_cast<uint32_t>(size), priority, id);
    }
    return object;
}

nmError CacheManager::deleteCacheObject(CacheObject* object) {
    IMemoryManagerObserver* observer = s_observer.load();
    if (observer) {
        observer->onFree(object);
    }
    {
        kav::thread::ScopedLock guard(object->mutex);
        // The claim fails while anyone holds a lock. Once taken it is kept until the delete, so no
        // lock or eviction can begin on the object in between.
        if (!object->tryClaim()) {
            guard.unlock();
            if (observer) {
                observer->onError(object, "free", NM_OBJECT_IS_LOCKED);
            }
            return NM_OBJECT_IS_LOCKED;
        }
        _cacheFile.clear(*object);
        CacheQueue::remove(*object);
        releaseRam(*object);
    }
    // After the delete the address is only an identity for the observer.
    const volatile auto identity = reinterpret_cast<uintptr_t>(object);
    // The mutex lives inside the object, so the block above must have released it first.
    delete object;
    _objectCount.fetch_sub(1);
    if (observer) {
        observer->onFreed(reinterpret_cast<void*>(identity));
    }
    return NM_SUCCESS;
}

nmError CacheManager::setCacheObjectPriority(CacheObject& object, nmPrio priority) {
    kav::thread::ScopedLock guard(object.mutex);
    // An object that stops being temporary or pinned is not moved here. lockResident turns it away
    // while queue and priority disagree, and the full lock then puts it into the right queue.
    const bool wasTemporary = object.has(CacheObject::kTemporary);
    applyPriority(object, priority);
    if (object.has(CacheObject::kPinned)) {
        // Pinned objects are in no queue, so that nothing evicts them.
        CacheQueue::remove(object);
    } else if (!wasTemporary && object.has(CacheObject::kTemporary)) {
        _freeList.moveBack(object);
    }
    return NM_SUCCESS;
}

// Locks an object already in RAM without taking its mutex. The count goes up before the flags are
// read, since flags read earlier could be outdated by an eviction. If the object needs more work,
// the count is lowered again and lock takes the full path.
bool CacheManager::lockResident(CacheObject& object, void** data, nmLockingMode mode) {
    int32_t count = object.lockCount.load();
    do {
        if (count < 0) {
            return false;  // claimed: wait for the mutex
        }
    } while (!object.lockCount.compare_exchange_weak(count, count + 1));
    // Pages are counted only when the count leaves 0: an object of 3 pages locked twice adds 3,
    // not 6.
    if (count == 0) {
        addPagesLocked(static_cast<int64_t>(object.pageCount));
    }
    // Held now, the object can no longer be evicted or cleared.
    const uint32_t flags = object.flags.load();
    CacheQueue* target = (flags & CacheObject::kPinned)      ? nullptr
                         : (flags & CacheObject::kTemporary) ? &_freeList
                                                             : &_activeQueue;
    // A write lock on an object with a swap copy takes the full path, because the copy must be
    // dropped, and so does an object outside the queue its priority asks for. Pinned objects have
    // no target queue to match.
    if ((flags & CacheObject::kInMemory) &&
        (mode != NM_LOCK_WRITE || !(flags & CacheObject::kCached)) &&
        (!target || object.queue.load() == target)) {
        if (target) {
            object.recency.store(currentRecency());
        }
        *data = object.data;
        return true;
    }
    // Another thread may have locked the object meanwhile; then its pages stay counted until that
    // lock goes.
    if (object.lockCount.fetch_sub(1) == 1) {
        addPagesLocked(-static_cast<int64_t>(object.pageCount));
    }
    return false;
}

nmError CacheManager::lock(CacheObject* object, void** data, nmLockingMode mode) {
    IMemoryManagerObserver* observer = s_observer.load();
    if (!object || !data) {
        if (observer) {
            observer->onError(object, "lock", NM_INVALID_PARAMETER);
        }
        return NM_INVALID_PARAMETER;
    }
    if (lockResident(*object, data, mode)) {
        if (observer) {
            observer->onLock(object, mode);
        }
        return NM_SUCCESS;
    }
    nmError result = NM_SUCCESS;
    {
        // No claim exists while the mutex is held by this thread.
        kav::thread::ScopedLock guard(object->mutex);
        // A read lock needs contents to read. A write lock may go ahead without any, and map then
        // supplies the RAM.
        if (mode == NM_LOCK_READ && !object->has(CacheObject::kInMemory | CacheObject::kCached)) {
            result = NM_OBJECT_CLEARED;
        } else {
            // Raised before map, because map can evict, and an object with a count of 0 would
            // itself be a candidate.
            if (object->lockCount.fetch_add(1) == 0) {
                addPagesLocked(static_cast<int64_t>(object->pageCount));
            }
            if (!object->has(CacheObject::kInMemory) && !map(*object)) {
                if (object->lockCount.fetch_sub(1) == 1) {
                    addPagesLocked(-static_cast<int64_t>(object->pageCount));
                }
                result = NM_ERROR_OUTOFMEMORY;
            }
        }
        if (result != NM_SUCCESS) {
            if (observer) {
                observer->onError(object, "lock", result);
            }
        } else {
            // The writer is about to make the swap copy stale. It is dropped only after map has
            // read it, so the writer still finds the former contents.
            if (mode == NM_LOCK_WRITE) {
                _cacheFile.clear(*object);
            }
            if (!object->has(CacheObject::kPinned)) {
                (object->has(CacheObject::kTemporary) ? _freeList : _activeQueue).touch(*object);
            }
            *data = object->data;
        }
    }
    if (result == NM_SUCCESS && observer) {
        observer->onLock(object, mode);
    }
    reportSwapFailure();
    return result;
}

nmError CacheManager::unlock(CacheObject& object) {
    // Lowering the count needs no mutex: an object only becomes evictable
    // when it reaches 0, and eviction reads the count under the mutex.
    int32_t count = 1;  // the usual case: the last lock goes
    // If the count is really 3, the first exchange fails and loads 3, and the next pass stores 2.
    // A count of 0 or a claim is found the same way and refused, so the count cannot be driven
    // below 0 here.
    do {
        if (count <= 0) {
            if (IMemoryManagerObserver* observer = s_observer.load()) {
                observer->onError(&object, "unlock", NM_OBJECT_IS_UNLOCKED);
            }
            return NM_OBJECT_IS_UNLOCKED;
        }
    } while (!object.lockCount.compare_exchange_weak(count, count - 1));
    if (count == 1) {
        addPagesLocked(-static_cast<int64_t>(object.pageCount));
    }
    if (IMemoryManagerObserver* observer = s_observer.load()) {
        observer->onUnlock(&object);
    }
    return NM_SUCCESS;
}

nmError CacheManager::clear(CacheObject* object) {
    nmError result = NM_INVALID_PARAMETER;
    if (object) {
        object->mutex.lock();
        if (!object->tryClaim()) {
            object->mutex.unlock();
            result = NM_OBJECT_IS_LOCKED;
        } else {
            // The RAM stays with the object, to be reused by a later write lock or reclaimed
            // through the free list. Resetting kInMemory is what makes the contents count as gone.
            if (object->data) {
                _freeList.moveFront(*object);
            }
            object->reset(CacheObject::kInMemory);
            _cacheFile.clear(*object);
            object->releaseClaim();
            result = NM_SUCCESS;
        }
    }
    if (IMemoryManagerObserver* observer = s_observer.load()) {
        if (result == NM_SUCCESS) {
            observer->onClear(object);
        } else {
            observer->onError(object, "clear", result);
        }
    }
    return result;
}

nmError CacheManager::status(CacheObject& object) {
    nmError result = NM_OBJECT_CLEARED;
    {
        kav::thread::ScopedLock guard(object.mutex);
        // An object with both RAM contents and a swap copy is reported as in memory.
        if (object.has(CacheObject::kInMemory)) {
            result = NM_OBJECT_IN_MEMORY;
        } else if (object.has(CacheObject::kCached)) {
            result = NM_OBJECT_CACHED;
        }
    }
    if (IMemoryManagerObserver* observer = s_observer.load()) {
        observer->onStatus(&object, result);
    }
    return result;
}

bool CacheManager::map(LockedCacheObject object) {
    if (!object.data && !allocateMemory(object, 0)) {
        // The system refused the RAM: evict harder, one thread at a time,
        // in steps of 64 MiB below the limit, and last down to nothing.
        kav::thread::ScopedLock retry(_retryMutex);
        const uint64_t step = 67108864 / system::MemoryProvider::pageSize();
        // With 4096-byte pages a step is 16,384 pages. For a 256 MB limit (65,536 pages, high mark
        // 52,736) the targets are 49,152, 32,768 and 16,384; the fourth step exceeds the high mark
        // and ends the loop. With a 32 MB limit the first step is already too large, and only the
        // last attempt below remains.
        for (uint64_t s = 1; !object.data && step <= UINT64_MAX / s; ++s) {
            const uint64_t reduction = step * s;
            if (reduction > _memoryLimitPages.load() || reduction > _highWaterMark.load()) {
                break;
            }
            allocateMemory(object, reduction);
        }
        if (!object.data) {
            allocateMemory(object, kEverything);
        }
    }
    if (!object.data) {
        return false;
    }
    if (!object.has(CacheObject::kInMemory) && object.has(CacheObject::kCached)) {
        const bool read = _cacheFile.readSync(object);
        noteSwapResult(read);
        // The RAM is kept but not marked as holding the contents, so the next lock tries the read
        // again.
        if (!read) {
            return false;
        }
    }
    object.set(CacheObject::kInMemory);
    return true;
}

bool CacheManager::allocateMemory(LockedCacheObject object, uint64_t reduction) {
    // The pages are counted before any are freed, so freeRam makes room for this object as well
    // and parallel allocations see each other's demand.
    if (!addPhysicalUsed(object.pageCount)) {
        return false;
    }
    const uint64_t limit = _memoryLimitPages.load();
    const uint64_t high = _highWaterMark.load();
    const bool everything = reduction == kEverything;
    // The result is ignored: if too little can be evicted, the object still gets RAM beyond the
    // limit as long as the system grants it.
    freeRam(everything ? 0 : (limit > reduction ? limit - reduction : 0));
    const uint64_t highMark = everything ? 0 : (high > reduction ? high - reduction : 0);
    if (_activeQueue.pageTotal() > highMark) {
        _wakeEvent.setValue(true);
    }
    if (!object.data) {
        object.data = system::MemoryProvider::alloc(object.pageCount);
    }
    if (!object.data) {
        subtractPhysicalUsed(object.pageCount);
        return false;
    }
    return true;
}

void CacheManager::releaseRam(LockedCacheObject object) {
    if (object.data) {
        system::MemoryProvider::free(object.data, object.pageCount);
        object.data = nullptr;
        subtractPhysicalUsed(object.pageCount);
        // transferToFreeList reads this to decide whether saved objects may keep their RAM.
        _withinLimit.setValue(_physicalUsed.load() <= _memoryLimitPages.load());
    }
    object.reset(CacheObject::kInMemory);
}

bool CacheManager::unmap(LockedCacheObject object) {
    if (!object.data) {
        return true;
    }
    // Contents that exist only in RAM must be written out first, or are dropped and counted if
    // temporary. Objects with a swap copy, or without contents, just lose their RAM. When the
    // write fails the object keeps everything.
    const bool unsaved = object.has(CacheObject::kInMemory) && !object.has(CacheObject::kCached);
    if (unsaved && !object.has(CacheObject::kTemporary)) {
        const bool written = _cacheFile.writeSync(object);
        noteSwapResult(written);
        if (!written) {
            return false;
        }
    } else if (unsaved) {
        _discardTemporaryCount.fetch_add(1);
    }
    CacheQueue::remove(object);
    releaseRam(object);
    return true;
}

bool CacheManager::freeRam(uint64_t target) {
    kav::thread::ScopedLock guard(_freeRamMutex);
    // The free list is tried first. If it yields too little, it is refilled from the active queue
    // and tried once more.
    if (_physicalUsed.load() <= target || cleanupMemory(target)) {
        return true;
    }
    transferToFreeList();
    return cleanupMemory(target);
}

bool CacheManager::cleanupMemory(uint64_t target) {
    // Without paging nothing is evicted, and the answer is true even when usage is above the
    // target.
    if (_allocStrategy.load() == NM_STRATEGY_NO_PAGING) {
        return true;
    }
    kav::thread::ScopedLock guard(_cleanupMutex);
    return cleanupMemoryLocked(target);
}

// The caller holds _cleanupMutex. Objects come from fetchLRU already claimed, so each path through
// the loop has to release the claim.
bool CacheManager::cleanupMemoryLocked(uint64_t target) {
    while (_physicalUsed.load() > target) {
        CacheObject* object = _freeList.fetchLRU();
        if (!object) {
            break;
        }
        IMemoryManagerObserver* observer = s_observer.load();
        // Decided before unmap, which resets kInMemory.
        const bool discards =
            observer && object->has(CacheObject::kInMemory) && object->has(CacheObject::kTemporary);
        if (!unmap(*object)) {
            // Not saved: it stays evictable for a later attempt.
            _freeList.moveBack(*object);
            object->releaseClaim();
            return false;
        }
        object->releaseClaim();
        if (discards) {
            observer->onDiscard(object);
        }
    }
    const bool within = _physicalUsed.load() <= target;
    // Measured against this call's target, which can lie below the memory limit.
    _withinLimit.setValue(within);
    return within;
}

void CacheManager::transferToFreeList() {
    if (_allocStrategy.load() == NM_STRATEGY_NO_PAGING) {
        return;
    }
    // Runs down to the low mark, although the thread is woken only above the high mark. With the
    // 32 MB limit and 4096-byte pages that is from over 6144 pages to 5632, so small allocations
    // do not wake it each time.
    while (_activeQueue.pageTotal() > _lowWaterMark.load()) {
        CacheObject* object = _activeQueue.fetchLRU();
        if (!object) {
            break;
        }
        const bool needsWrite = object->has(CacheObject::kInMemory) &&
                                !object->has(CacheObject::kCached) &&
                                !object->has(CacheObject::kTemporary);
        // While RAM is short, an object that needs no write gives its RAM up right away instead of
        // passing through the free list.
        if (!needsWrite && !_withinLimit.value()) {
            releaseRam(*object);
            object->releaseClaim();
            continue;
        }
        if (needsWrite) {
            const bool written = _cacheFile.writeSync(*object);
            noteSwapResult(written);
            if (!written) {
                _activeQueue.moveBack(*object);
                object->releaseClaim();
                break;
            }
        }
        // A saved object keeps its RAM for now: a lock finds it without reading the file, and
        // eviction can drop it without writing.
        _freeList.moveBack(*object);
        object->releaseClaim();
    }
}

std::optional<uint64_t> CacheManager::clearTarget(uint64_t megabytes) const {
    // Zero asks for half the limit. Otherwise 64 MB with 4096-byte pages gives 16,384 pages; from
    // 2^44 megabytes on, the product would overflow 64 bits.
    if (megabytes == 0) {
        return _memoryLimitPages.load() / 2;
    }
    if (!KAV_ASSERT(megabytes < (uint64_t(1) << 44))) {
        return std::nullopt;
    }
    return megabytes * kMiB / system::MemoryProvider::pageSize();
}

bool CacheManager::clearUnlocked(uint64_t megabytes) {
    const std::optional<uint64_t> target = clearTarget(megabytes);
    const bool within = target && cleanupMemory(*target);
    reportSwapFailure();
    return within;
}

// Does not wait for another cleanup: an empty result means one is running and nothing was tried,
// while false means the target was missed or invalid. A swap failure met here stays noted until
// the next reportSwapFailure.
std::optional<bool> CacheManager::tryClearUnlocked(uint64_t megabytes) {
    const std::optional<uint64_t> target = clearTarget(megabytes);
    if (!target) {
        return false;
    }
    if (_allocStrategy.load() == NM_STRATEGY_NO_PAGING) {
        return true;
    }
    if (!_cleanupMutex.try_lock()) {
        return std::nullopt;
    }
    const bool within = cleanupMemoryLocked(*target);
    _cleanupMutex.unlock();
    return within;
}

// A compare-and-exchange loop instead of a plain addition, so that an overflow is refused before
// other threads can see a wrapped total.
bool CacheManager::addPhysicalUsed(uint64_t pages) {
    uint64_t used = _physicalUsed.load();
    do {
        if (used > UINT64_MAX - pages) {
            return false;
        }
    } while (!_physicalUsed.compare_exchange_weak(used, used + pages));
    return true;
}

void CacheManager::subtractPhysicalUsed(uint64_t pages) {
    const uint64_t prevPhysicalUsed = _physicalUsed.fetch_sub(pages);
    KAV_ASSERT(prevPhysicalUsed >= pages);
}

void CacheManager::addPagesLocked(int64_t pages) { ThreadCounter::add(pages); }

// Subtracts the total found at construction, leaving out pages counted before this manager
// existed.
uint64_t CacheManager::pagesLocked() const { return ThreadCounter::total() - _pagesLockedBefore; }

void CacheManager::noteSwapResult(bool succeeded) {
    // Follows the latest result, whereas the failure to be logged is noted only until one has been
    // reported.
    _swapFailing.store(!succeeded);
    if (!succeeded && !_swapFailureReported.load()) {
        _swapFailureUnreported.store(true);
    }
}

void CacheManager::reportSwapFailure() {
    // The plain load keeps the usual case cheap, the first exchange picks one thread among
    // several, and the second limits the message to one per manager. Step and error are read only
    // now, so they may belong to a later failure than the one noted.
    if (!_swapFailureUnreported.load() || !_swapFailureUnreported.exchange(false) ||
        _swapFailureReported.exchange(true)) {
        return;
    }
    kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error,
                     "Cannot %* the swap file in %*: %*. Image memory stays in RAM, beyond its "
                     "limit if need be.") %
        stepName(_cacheFile.lastFailedStep()) % _cacheFile.folder() %
        std::error_code(_cacheFile.lastError(), std::generic_category()).message().c_str();
}

}  // namespace kav::memorymanager
