#pragma once

// Allocator records through which a HashMap obtains and releases its blocks.

#include <cstddef>

namespace kav::container {

// The record a HashMap calls: allocation and release functions with a context.
struct AllocatorRecord {
    void* (*allocate)(std::size_t size, void* context);
    void (*release)(void* p, void* context);
    void* context;
};

// An allocator object built from a pair of plain functions. Its record passes
// every call on to those functions; a pointer to it is a pointer to its record.
struct CustomAllocator : AllocatorRecord {
    using AllocFunction = void* (*)(std::size_t size);
    using FreeFunction = void (*)(void* p);

    CustomAllocator(AllocFunction alloc, FreeFunction release)
        : AllocatorRecord{&allocWrapper, &deallocWrapper, this},
          allocFunction(alloc),
          freeFunction(release) {}
    CustomAllocator(const CustomAllocator&) = delete;
    CustomAllocator& operator=(const CustomAllocator&) = delete;

    static void* allocWrapper(std::size_t size, void* context) {
        return static_cast<CustomAllocator*>(context)->allocFunction(size);
    }
    static void deallocWrapper(void* p, void* context) {
        static_cast<CustomAllocator*>(context)->freeFunction(p);
    }

    AllocFunction allocFunction;
    FreeFunction freeFunction;
};

}  // namespace kav::container
