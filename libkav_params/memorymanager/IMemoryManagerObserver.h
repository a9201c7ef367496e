#pragma once

#include <cstdint>

#include "memorymanager/nmTypes.h"

namespace kav::memorymanager {

// Traces the paging manager's work. Each call runs on the thread that caused
// it; onError for the lock errors 3 and 5 runs while the object's mutex is
// held. After onFreed the object pointer is only an identity.
class IMemoryManagerObserver {
public:
    virtual ~IMemoryManagerObserver();

    // `operation` is "lock", "unlock", "free" or "clear".
    virtual void onError(void* object, const char* operation, nmError error) = 0;
    virtual void onAlloc(void* object, uint32_t size, nmPrio priority, const char* id) = 0;
    virtual void onFree(void* object) = 0;
    virtual void onFreed(void* object) = 0;
    virtual void onLock(void* object, nmLockingMode mode) = 0;
    virtual void onUnlock(void* object) = 0;
    virtual void onClear(void* object) = 0;
    virtual void onStatus(void* object, nmError status) = 0;
    // An evicted temporary object lost its unsaved content.
    virtual void onDiscard(void* object) = 0;
};

}  // namespace kav::memorymanager
