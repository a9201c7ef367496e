#pragma once

// The memory trace: a table of live heap blocks (size and allocating stack) and
// a report that groups identical blocks, largest groups first. The library never
// records blocks itself (the notifications are empty), so the table stays empty
// unless a program fills it; the trace's own tables bypass traced allocation.

#include <cstdint>
#include <new>

#include "KavExport.h"
#include "container/CustomAllocator.h"

namespace kav::debug {

// Memory straight from the system allocator, for tables that must not be traced.
struct KAV_EXPORT UntracedAllocator {
    // malloc; on failure calls the installed new-handler and retries, or throws
    // std::bad_alloc when there is none.
    static void* untracedMalloc(std::size_t size);
    static void untracedFree(void* p);
};

// One traced block: its size and up to 12 return addresses, innermost first.
struct MemoryBlockInfo {
    std::uint64_t size;
    void* stack[12];
};
// Orders by size, then by the addresses in turn.
KAV_EXPORT bool operator<(const MemoryBlockInfo& a, const MemoryBlockInfo& b);

KAV_EXPORT container::CustomAllocator* getUntracedAllocator();
KAV_EXPORT void memoryTraceEnable();
KAV_EXPORT void memoryTraceDisable();
KAV_EXPORT bool isMemoryTraceEnabled();
KAV_EXPORT void* memoryTraceAlloc(unsigned long size);
KAV_EXPORT void memoryTraceFree(void* p);
// Empty in this library: no block enters the table.
KAV_EXPORT void memoryTraceNotifyAlloc(void* p, unsigned long size);
KAV_EXPORT void memoryTraceNotifyFree(void* p);
// Logs the report; nothing before the first memoryTraceEnable.
KAV_EXPORT void memoryTracePrintAll();

}  // namespace kav::debug
