#pragma once

#include "KavExport.h"
#include "memory/LockableMemoryAllocator.h"
#include "util/SharedPtr.h"

namespace kav::memory {

// An allocator that takes its memory from a parent allocator.
class KAV_EXPORT StackedLockableMemoryAllocator : public LockableMemoryAllocator {
public:
    class KAV_EXPORT StackedMemoryHandle : public LockableMemoryHandle {
    public:
        LockableMemoryHandle* _inner = nullptr;  // the parent's handle
    };

    explicit StackedLockableMemoryAllocator(
        const kav::util::SharedPtr<LockableMemoryAllocator>& parent);
    ~StackedLockableMemoryAllocator() override;

protected:
    kav::util::SharedPtr<LockableMemoryAllocator> _parent;
};

}  // namespace kav::memory
