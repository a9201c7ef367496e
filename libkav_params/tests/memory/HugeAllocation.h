#pragma once

#include <cstddef>
#include <limits>
#include <new>

namespace kav::test {

// A request that no allocator can ever satisfy: half the address space.
inline std::size_t impossibleSize() {
    volatile std::size_t size = std::numeric_limits<std::size_t>::max() / 2;
    return size;
}

// A real operator new that fails; it runs the installed new-handler. The
// result goes through a volatile pointer so that the optimiser cannot drop
// the allocation.
inline void failingAllocation() {
    static char* volatile sink = nullptr;
    sink = new char[impossibleSize()];
    delete[] sink;
}

}  // namespace kav::test
