/*
 * Keeps the out-of-line destructors of both interfaces in one translation unit.
 */
#include "memory/LockableMemoryAllocator.h"

namespace kav::memory {

LockableMemoryHandle::~LockableMemoryHandle() = default;
LockableMemoryAllocator::~LockableMemoryAllocator() = default;

}  // namespace kav::memory
