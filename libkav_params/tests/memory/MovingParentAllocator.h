#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "memory/LockableMemoryAllocator.h"

namespace kav::test {

// A parent allocator that behaves like a paging memory manager: whenever a
// block is locked after having been unlocked, its bytes are moved to a fresh
// buffer at an offset taken in turn from a list, so that the block's address
// and its alignment change between locks. The bytes themselves are kept.
class MovingParentAllocator : public kav::memory::LockableMemoryAllocator {
public:
    // Distances from a 64-byte boundary that the block takes in turn.
    explicit MovingParentAllocator(std::vector<uint64_t> shifts = {0, 1, 7, 13, 32, 63, 5, 48})
        : _shifts(std::move(shifts)) {}

    kav::memory::LockableMemoryHandle* alloc(uint64_t numBytes) override {
        if (refuseAllocations) {
            return nullptr;
        }
        auto handle = std::make_unique<Handle>();
        handle->size = numBytes;
        place(*handle, std::vector<char>(numBytes, '\x5A'));
        ++outstanding;
        return handle.release();
    }

    void free(kav::memory::LockableMemoryHandle* handle) override {
        delete static_cast<Handle*>(handle);
        --outstanding;
    }

    void* lock(kav::memory::LockableMemoryHandle* handle, bool) override {
        auto* block = static_cast<Handle*>(handle);
        if (refuseLocks) {
            return nullptr;
        }
        if (block->locks++ == 0) {
            // Unlocked since the last lock: move the bytes elsewhere.
            place(*block, std::vector<char>(block->base(), block->base() + block->size));
            ++moves;
        }
        return block->base();
    }

    void unlock(kav::memory::LockableMemoryHandle* handle) override {
        --static_cast<Handle*>(handle)->locks;
    }

    uint64_t memoryFootprint(kav::memory::LockableMemoryHandle* handle) const override {
        return static_cast<Handle*>(handle)->size;
    }

    bool refuseAllocations = false;
    bool refuseLocks = false;
    int outstanding = 0;  // blocks allocated and not freed
    int moves = 0;

private:
    struct Handle : kav::memory::LockableMemoryHandle {
        std::vector<char> storage;
        uint64_t offset = 0;
        uint64_t size = 0;
        int locks = 0;
        char* base() { return storage.data() + offset; }
    };

    void place(Handle& block, const std::vector<char>& bytes) {
        const uint64_t shift = _shifts[_next++ % _shifts.size()];
        std::vector<char> storage(block.size + 128);
        const auto address = reinterpret_cast<uintptr_t>(storage.data());
        const uint64_t toBoundary = (64 - address % 64) % 64;
        block.offset = toBoundary + shift;
        if (block.size > 0) {
            std::memcpy(storage.data() + block.offset, bytes.data(), block.size);
        }
        block.storage = std::move(storage);
    }

    std::vector<uint64_t> _shifts;
    size_t _next = 0;
};

}  // namespace kav::test
