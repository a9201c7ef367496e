#pragma once

// The paging memory manager: large buffers ("memory objects") that a caller
// locks while it reads or writes them. Unlocked objects stay in RAM while the
// physical-memory limit allows; beyond it their content is written to a swap
// file and their RAM is given back, and the next lock reads it in again.
//
// Handles are the void* values of nmAlloc. Every failure is an nmError code
// (NM_SUCCESS is 0); nothing here throws. The process-wide manager and its
// thread come into being at the first call that needs them and live until
// nmRelease.

#include <cstdint>

#include "memorymanager/IMemoryManagerObserver.h"
#include "memorymanager/nmTypes.h"

namespace kav::memorymanager {

// Sets the swap folder for a swap file not yet created: an absolute path of
// an existing folder this process can create files in, else
// NM_INVALID_PARAMETER and the folder stays as it was.
nmError nmSetSwapPath(const char* folder);
// The current swap folder (valid until it is set again).
const char* nmGetSwapPath();
// Sets the physical limit and brings the RAM in use down to it.
nmError nmSetPhysicalMemoryLimit(uint32_t megabytes);
nmError nmSetAllocStrategy(nmAllocStrategy strategy);

// Creates an object of `size` bytes; no RAM is taken before its first lock.
// NM_INVALID_PARAMETER for a null out-handle or a size of 0.
nmError nmAlloc(uint32_t size, nmPrio priority, void** handle, const char* id);
// Destroys an unlocked object, its RAM and its swap space; NM_OBJECT_IS_LOCKED
// while it is locked.
nmError nmFree(void* handle);
nmError nmSetPriority(void* handle, nmPrio priority);
// Makes the content resident and stores its address. Locks nest: one count,
// whatever the modes.
nmError nmLock(void* handle, nmLockingMode mode, void** data);
// Undoes one lock; NM_OBJECT_IS_UNLOCKED when the object is not locked.
nmError nmUnlock(void* handle);
// Declares the content void: the RAM is kept for reuse, the swap copy dropped.
nmError nmClear(void* handle);
// NM_OBJECT_IN_MEMORY, NM_OBJECT_CACHED (only in the swap file) or
// NM_OBJECT_CLEARED (no content).
nmError nmStatus(void* handle);
nmError nmPrefetch(void* handle);
nmError nmSetId(void* handle, const char* id);
nmError nmDump(void (*callback)(void*, const char*, uint32_t, int));

nmError nmGetStatistic(nmStatistic* statistic);
// Sets the read and write figures to 0 (not discAllocated).
void nmResetDiskIOStatistics();
const char* nmGetVersion();
// Destroys the manager, its thread and its swap file. Objects still
// registered are abandoned: free every object first.
void nmRelease();

// Evicts saved unlocked objects until the RAM in use is at most `megabytes`
// (0: half the limit); true when it then is. Objects whose content was never
// saved keep their RAM.
bool nmClearUnlocked(uint32_t megabytes);
// The same for an out-of-memory handler: it waits for no other eviction and
// creates no manager. False when it could not run (the manager is busy
// evicting, or there is none); true when it ran, whatever it freed.
bool nmTryClearUnlocked(uint32_t megabytes);
// Bytes of the locked objects among those locked since their last write-back.
uint64_t nmCountLocked();
// False while the swap file cannot be used: the last attempt to open, grow,
// write or read it failed. Unlocked RAM then stays in use beyond the limit.
bool nmSwapAvailable();

// Registers the observer (null removes it).
void nmSetObserver(IMemoryManagerObserver* observer);
void nmEnableLogging(bool enable);

}  // namespace kav::memorymanager
