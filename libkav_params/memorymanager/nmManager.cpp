/*
 * Turns the nm functions into calls on one process-wide CacheManager. Calls that need it fetch it
 * through manager(), which may create it, and answer with an error code or a neutral value when
 * that fails. Several handle operations share onObject, which checks handle and manager before a
 * lambda runs the operation. The reset, release, observer and try-clear functions do not go
 * through manager().
 */
#include "memorymanager/nmManager.h"

#include <new>
#include <ostream>

#include "memorymanager/CacheFile.h"
#include "memorymanager/CacheManager.h"

namespace kav::memorymanager {

namespace {

// The cast is unchecked, so a handle must come from nmAlloc and not have been freed since; null
// stays null.
CacheObject* object(void* handle) { return static_cast<CacheObject*>(handle); }

// The manager, or null when it cannot be created.
CacheManager* manager() {
    // getInstance returns a reference and so cannot answer with null; a failed allocation arrives
    // as an exception and becomes null here.
    try {
        return &CacheManager::getInstance();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// Runs an operation on the object of a handle: NM_INVALID_PARAMETER for a
// null handle.
template <typename Operation>
nmError onObject(void* handle, Operation operation) {
    CacheManager* instance = manager();
    if (!handle || !instance) {
        // A null handle takes precedence: with neither handle nor manager the answer is
        // NM_INVALID_PARAMETER.
        return handle ? NM_ERROR_OUTOFMEMORY : NM_INVALID_PARAMETER;
    }
    return operation(*instance, *object(handle));
}

}  // namespace

IMemoryManagerObserver::~IMemoryManagerObserver() = default;

const char* toString(nmError error) {
    // Indexed by the error's value, so the order must follow nmError: 0 gives NM_SUCCESS, 9 gives
    // NM_OBJECT_CACHED. A new code needs a name here and a higher bound in the test below.
    static const char* const names[] = {
        "NM_SUCCESS",           "NM_NOT_INITIALIZED",      "NM_INVALID_PARAMETER",
        "NM_ERROR_OUTOFMEMORY", "NM_ERROR_OUTOFDISCSPACE", "NM_OBJECT_CLEARED",
        "NM_OBJECT_IS_LOCKED",  "NM_OBJECT_IS_UNLOCKED",   "NM_OBJECT_IN_MEMORY",
        "NM_OBJECT_CACHED"};
    return error >= 0 && error <= 9 ? names[error] : "Unkown nmError";
}

std::ostream& operator<<(std::ostream& stream, const nmStatistic& statistic) {
    return stream << "memoryObjectCount: " << statistic.memoryObjectCount << '\n'
                  << "pageSize:          " << statistic.pageSize << '\n'
                  << "memoryLimit:       " << statistic.memoryLimit << '\n'
                  << "memoryAllocated:   " << statistic.memoryAllocated << '\n'
                  << "memoryLocked:      " << statistic.memoryLocked << '\n'
                  << "discAllocated:     " << statistic.discAllocated << '\n'
                  << "readOperations:    " << statistic.readOperations << '\n'
                  << "writeOperations:   " << statistic.writeOperations << '\n'
                  << "readKBytes:        " << statistic.readKBytes << '\n'
                  << "writeKBytes:       " << statistic.writeKBytes << '\n'
                  << "discardTemporary:  " << statistic.discardTemporary << '\n';
}

nmError nmSetSwapPath(const char* folder) {
    CacheManager* instance = manager();
    return instance ? instance->setBasePath(folder) : NM_ERROR_OUTOFMEMORY;
}

const char* nmGetSwapPath() {
    CacheManager* instance = manager();
    return instance ? instance->getBasePath() : "";
}

nmError nmSetPhysicalMemoryLimit(uint32_t megabytes) {
    CacheManager* instance = manager();
    if (!instance) {
        return NM_ERROR_OUTOFMEMORY;
    }
    instance->setPhysicalMemoryLimit(megabytes);
    return NM_SUCCESS;
}

nmError nmSetAllocStrategy(nmAllocStrategy strategy) {
    CacheManager* instance = manager();
    if (!instance) {
        return NM_ERROR_OUTOFMEMORY;
    }
    instance->setAllocStrategy(strategy);
    return NM_SUCCESS;
}

nmError nmAlloc(uint32_t size, nmPrio priority, void** handle, const char* id) {
    // Tested before *handle is written: a rejected call leaves the caller's variable as it was,
    // while a failed creation sets it to null.
    if (!handle || size == 0) {
        return NM_INVALID_PARAMETER;
    }
    CacheManager* instance = manager();
    *handle = instance ? instance->createCacheObject(size, priority, id) : nullptr;
    return *handle ? NM_SUCCESS : NM_ERROR_OUTOFMEMORY;
}

nmError nmFree(void* handle) {
    return onObject(handle, [](CacheManager& instance, CacheObject& target) {
        return instance.deleteCacheObject(&target);
    });
}

nmError nmSetPriority(void* handle, nmPrio priority) {
    return onObject(handle, [priority](CacheManager& instance, CacheObject& target) {
        return instance.setCacheObjectPriority(target, priority);
    });
}

// Does not use onObject, so a null handle or data pointer is passed on to CacheManager::lock, and
// a missing manager gives NM_ERROR_OUTOFMEMORY even for a null handle.
nmError nmLock(void* handle, nmLockingMode mode, void** data) {
    CacheManager* instance = manager();
    return instance ? instance->lock(object(handle), data, mode) : NM_ERROR_OUTOFMEMORY;
}

nmError nmUnlock(void* handle) {
    return onObject(handle, [](CacheManager& instance, CacheObject& target) {
        return instance.unlock(target);
    });
}

// A null handle is passed on to the manager here too, as in nmLock.
nmError nmClear(void* handle) {
    CacheManager* instance = manager();
    return instance ? instance->clear(object(handle)) : NM_ERROR_OUTOFMEMORY;
}

nmError nmStatus(void* handle) {
    return onObject(handle, [](CacheManager& instance, CacheObject& target) {
        return instance.status(target);
    });
}

// Accepts any handle, null included, and loads nothing; the content is read in by the lock that
// needs it.
nmError nmPrefetch(void* /*handle*/) { return NM_SUCCESS; }

// Refuses every call; an id is given to nmAlloc instead.
nmError nmSetId(void* /*handle*/, const char* /*id*/) { return NM_INVALID_PARAMETER; }

nmError nmDump(void (* /*callback*/)(void*, const char*, uint32_t, int)) {
    return NM_INVALID_PARAMETER;
}

nmError nmGetStatistic(nmStatistic* statistic) {
    CacheManager* instance = manager();
    if (!statistic || !instance) {
        return statistic ? NM_ERROR_OUTOFMEMORY : NM_INVALID_PARAMETER;
    }
    instance->getStatistic(*statistic);
    return NM_SUCCESS;
}

void nmResetDiskIOStatistics() { CacheFile::resetDiskIOStatistics(); }

const char* nmGetVersion() { return "unknown"; }

void nmRelease() { CacheManager::releaseInstance(); }

bool nmClearUnlocked(uint32_t megabytes) {
    CacheManager* instance = manager();
    return instance && instance->clearUnlocked(megabytes);
}

bool nmTryClearUnlocked(uint32_t megabytes) {
    // Creating a manager here would take memory just when a caller is trying to free some.
    CacheManager* instance = CacheManager::existingInstance();
    // Tests that a result is present, not what it holds, so a contained 0 or false still gives
    // true.
    return instance && instance->tryClearUnlocked(megabytes).has_value();
}

uint64_t nmCountLocked() {
    CacheManager* instance = manager();
    // A result of 0 can also mean that there is no manager.
    return instance ? instance->countLocked() : 0;
}

bool nmSwapAvailable() {
    CacheManager* instance = manager();
    return instance && instance->swapAvailable();
}

// Set on the class and not on an instance, so no manager has to be fetched first.
void nmSetObserver(IMemoryManagerObserver* observer) { CacheManager::setObserver(observer); }

void nmEnableLogging(bool /*enable*/) {}

}  // namespace kav::memorymanager
