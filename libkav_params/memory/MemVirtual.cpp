/*
 * Maps and unmaps private anonymous pages with mmap and keeps no record of them, so the caller
 * must pass Free the same size it gave Alloc.
 */
#include "memory/MemVirtual.h"

#include <sys/mman.h>

#include <cstddef>
#include <new>

#include "Assert.h"

namespace kav::memory {

void* MemVirtual::Alloc(uint64_t memSize, memAccessMode /*mode*/) {
    KAV_ASSERT(memSize > 0);
    void* memAdr =
        mmap(nullptr, memSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // mmap reports failure as MAP_FAILED, not null; both end in the exception, so callers need no
    // null check.
    if (memAdr == MAP_FAILED || memAdr == nullptr) {
        throw std::bad_alloc();
    }
    return memAdr;
}

bool MemVirtual::Free(void* memAdr, uint64_t memSize) {
    KAV_ASSERT(memAdr != NULL);
    if (memAdr) {
        munmap(memAdr, memSize);
    }
    return true;
}

bool MemVirtual::Protect(void* /*memAdr*/, uint64_t /*memSize*/, memAccessMode /*mode*/) {
    return true;
}

bool MemVirtual::Lock(void* /*memAdr*/, uint64_t /*memSize*/) { return true; }

bool MemVirtual::Unlock(void* /*memAdr*/, uint64_t /*memSize*/) { return true; }

bool MemVirtual::Reset(void* /*memAdr*/, uint64_t /*memSize*/) { return true; }

}  // namespace kav::memory
