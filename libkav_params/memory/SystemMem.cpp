/*
 * Answers three questions about the machine's memory by asking the kernel anew on each call;
 * nothing is cached.
 */
#include "memory/SystemMem.h"

#include <sys/sysinfo.h>
#include <unistd.h>

#include <cstdio>

namespace kav::memory {

namespace {

// The "MemAvailable:" line of /proc/meminfo in bytes, or 0 when absent.
uint64_t memAvailableFromProc() {
    FILE* file = std::fopen("/proc/meminfo", "re");
    if (!file) {
        return 0;
    }
    char line[256];
    unsigned long long kibibytes = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, file)) {
        // Lines with another label convert nothing, so the loop reads on until the label matches
        // or the file ends.
        found = std::sscanf(line, "MemAvailable: %llu kB", &kibibytes) == 1;
    }
    std::fclose(file);
    return found ? kibibytes * 1024 : 0;
}

}  // namespace

int SystemMem::GetPageSize() { return static_cast<int>(sysconf(_SC_PAGESIZE)); }

uint64_t SystemMem::GetAvailablePhysicalMemorySize() {
    // A result of 0 counts as no answer and leads to the sysinfo figures.
    if (const uint64_t available = memAvailableFromProc()) {
        return available;
    }
    struct sysinfo info {};
    if (sysinfo(&info) != 0) {
        return 0;
    }
    // sysinfo counts in units of mem_unit bytes; the sum is widened to 64 bits before it is
    // multiplied.
    return (static_cast<uint64_t>(info.freeram) + info.bufferram) * info.mem_unit;
}

uint64_t SystemMem::GetTotalPhysicalMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

}  // namespace kav::memory
