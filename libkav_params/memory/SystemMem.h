#pragma once

#include <cstdint>

#include "KavExport.h"

namespace kav::memory {

// Memory figures of the machine.
class KAV_EXPORT SystemMem {
public:
    // The system page size in bytes.
    static int GetPageSize();
    // Memory that can be had without swapping, in bytes: the kernel's
    // "MemAvailable" estimate, or free plus buffer memory where the kernel
    // gives none; 0 when neither can be read.
    static uint64_t GetAvailablePhysicalMemorySize();
    // The machine's physical memory in bytes; 0 when it cannot be read.
    static uint64_t GetTotalPhysicalMemorySize();
};

}  // namespace kav::memory
