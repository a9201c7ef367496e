#pragma once

#include <cstdint>

#include "KavExport.h"

namespace kav::memory {

// Access requested for raw virtual memory. Pages are always mapped for
// reading and writing; the mode is accepted for callers that state it.
enum memAccessMode : int {
    MemAccessNone = 0,
    MemAccessRead = 1,
    MemAccessReadWrite = 2,
};

// Raw page-granular memory straight from the operating system.
class KAV_EXPORT MemVirtual {
public:
    // Maps memSize bytes of zeroed, readable and writable pages; throws
    // std::bad_alloc when the mapping fails. memSize 0 is a usage error.
    static void* Alloc(uint64_t memSize, memAccessMode mode);
    // Unmaps memory of Alloc; always true.
    static bool Free(void* memAdr, uint64_t memSize);
    // The following have no effect and return true.
    static bool Protect(void* memAdr, uint64_t memSize, memAccessMode mode);
    static bool Lock(void* memAdr, uint64_t memSize);
    static bool Unlock(void* memAdr, uint64_t memSize);
    static bool Reset(void* memAdr, uint64_t memSize);
};

}  // namespace kav::memory
