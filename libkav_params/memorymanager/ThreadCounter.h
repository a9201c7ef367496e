#pragma once

#include <cstdint>

namespace kav::memorymanager {

// A process-wide sum that each thread changes in a slot of its own, without a
// locked instruction and without sharing a cache line with other threads;
// reading adds the slots up. A slot keeps its value when its thread ends and
// passes to the next new thread, so what one thread adds and another takes
// away still cancels out. Threads beyond the slots share one slot atomically.
class ThreadCounter {
public:
    static void add(int64_t delta);
    static uint64_t total();
};

}  // namespace kav::memorymanager
