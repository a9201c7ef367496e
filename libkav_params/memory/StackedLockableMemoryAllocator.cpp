/*
 * Holds the parent through a shared pointer for as long as the stacked allocator exists.
 */
#include "memory/StackedLockableMemoryAllocator.h"

namespace kav::memory {

StackedLockableMemoryAllocator::StackedLockableMemoryAllocator(
    const kav::util::SharedPtr<LockableMemoryAllocator>& parent)
    : _parent(parent) {}

StackedLockableMemoryAllocator::~StackedLockableMemoryAllocator() = default;

}  // namespace kav::memory
