#pragma once

// Value types of the paging memory manager's nm functions.

#include <cstdint>
#include <iosfwd>

namespace kav::memorymanager {

enum nmError : int32_t {
    NM_SUCCESS = 0,
    NM_NOT_INITIALIZED = 1,
    NM_INVALID_PARAMETER = 2,
    NM_ERROR_OUTOFMEMORY = 3,
    NM_ERROR_OUTOFDISCSPACE = 4,
    NM_OBJECT_CLEARED = 5,
    NM_OBJECT_IS_LOCKED = 6,
    NM_OBJECT_IS_UNLOCKED = 7,
    NM_OBJECT_IN_MEMORY = 8,
    NM_OBJECT_CACHED = 9,
};

// The names above; "Unkown nmError" for any other value.
const char* toString(nmError error);

// Below 0: temporary (content may be dropped instead of written to swap);
// NM_PRIO_PINNED: never paged out; anything else: normal.
using nmPrio = int32_t;
inline constexpr nmPrio NM_PRIO_PINNED = 2147483647;

enum nmLockingMode : uint32_t {
    // Keeps the swap copy; allowed on an object without content.
    NM_LOCK_KEEP = 0,
    // Fails with NM_OBJECT_CLEARED on an object without content.
    NM_LOCK_READ = 1,
    // Drops the swap copy, so the object is written again at its next page-out.
    NM_LOCK_WRITE = 2,
};

enum nmAllocStrategy : uint32_t {
    // No eviction, no write-back, no limit.
    NM_STRATEGY_NO_PAGING = 2,
    NM_STRATEGY_PAGING = 3,
};

struct nmStatistic {
    uint32_t memoryObjectCount = 0;
    uint32_t pageSize = 0;
    uint64_t memoryLimit = 0;      // bytes
    uint64_t memoryAllocated = 0;  // bytes of RAM held for object data
    uint64_t memoryLocked = 0;     // bytes of RAM of locked objects
    uint64_t discAllocated = 0;    // used length of the swap files, in 512-byte sectors
    uint32_t readOperations = 0;
    uint32_t writeOperations = 0;
    uint32_t readKBytes = 0;
    uint32_t writeKBytes = 0;
    uint32_t discardTemporary = 0;

    bool operator==(const nmStatistic&) const = default;
};

// Eleven lines, one a field: a 19-character label and the decimal value.
std::ostream& operator<<(std::ostream& stream, const nmStatistic& statistic);

}  // namespace kav::memorymanager
