#pragma once

#include <cstdint>

namespace kav::imaging {

// Picks the allocator of a managed pixel buffer: true (the pool) when the
// size lies well off a multiple of 64 KiB, more than a fifth of it being the
// remainder (so every size below 64 KiB); false (one memory object of the
// paging manager) otherwise, also for a size of 0.
struct ChooseAllocator {
    bool operator()(uint64_t size) const {
        return static_cast<double>(size % 65536) / static_cast<double>(size) > 0.2;
    }
};

}  // namespace kav::imaging
