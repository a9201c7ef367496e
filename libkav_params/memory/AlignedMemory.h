#pragma once

#include <cstdint>

#include "KavExport.h"

namespace kav::memory {

// A heap block of size bytes whose address is a multiple of alignment
// (at least 1). Null when the memory cannot be had, when alignment is 0 or
// when size and alignment together exceed the address space. malloc is used,
// so the out-of-memory handler chain does not run. Free it with freeAligned.
KAV_EXPORT void* allocAligned(uint64_t size, uint64_t alignment);
// Frees a block of allocAligned; null is ignored.
KAV_EXPORT void freeAligned(void* block);

}  // namespace kav::memory
