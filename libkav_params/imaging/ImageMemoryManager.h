#pragma once

#include <cstdint>

#include "memory/LockableMemoryAllocator.h"
#include "text/FastString.h"
#include "util/SharedPtr.h"

namespace kav::imaging {

// The memory behind every managed pixel buffer. Handles are opaque. The
// first call builds, once per process, a stack of allocators: blocks whose
// size lies well off a multiple of 64 KiB come from 4 MiB pools, all others
// are one memory object of the paging manager each (ManagedMemoryAllocator),
// or heap blocks when image data is not managed.
class ImageMemoryManager {
public:
    // A new handle, or null when the memory cannot be had (never throws).
    static void* alloc(uint64_t size);
    // The block's address, or null: also for a read lock (readOnly true) of
    // a block never locked for writing.
    static void* lock(void* handle, bool readOnly);
    static void unlock(void* handle);
    static void free(void* handle);
    // Called before a block that is only read-locked is written through that
    // lock: an older swap copy of the block stops counting as its content.
    static void prepareWrite(void* handle);

    // These two have no effect.
    static void freeUnlocked();
    static void setFreePhysicalMemorySteps(int count);
    // Replaces the allocator stack; refused (and reported) once anything
    // was allocated.
    static void setMemoryAllocator(
        const kav::util::SharedPtr<kav::memory::LockableMemoryAllocator>& allocator);
    static void setPhysicalMemoryLimit(uint64_t megabytes);
    // The swap folder; only for a swap file not created yet.
    static void initSwapDir(const kav::text::FastString<char>& folder);
    // Ends the stack and, when no buffer is left, the paging manager; the
    // next call starts anew.
    static void release();
};

}  // namespace kav::imaging
