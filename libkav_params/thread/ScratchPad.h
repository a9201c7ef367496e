#pragma once

#include <cstdint>

#include "KavExport.h"

namespace kav::thread {

// Hands every thread one temporary buffer of its own without allocating on each
// request. A buffer stays valid until the same thread calls getBuffer again (or
// its slot is freed by notifyThreadShutdown), so a thread holds at most one
// scratch buffer at a time. One process-wide lock guards the slots of every pad.
class KAV_EXPORT ScratchPad {
public:
    ScratchPad();
    ~ScratchPad();
    ScratchPad(const ScratchPad&) = delete;
    ScratchPad& operator=(const ScratchPad&) = delete;

    // A buffer of at least `size` bytes owned by the calling thread; its contents
    // are whatever was left there. Up to 1023 bytes it is the slot's inline buffer.
    char* getBuffer(std::uint64_t size);

    // Frees the slot of a thread number (its large buffer is released; the slot is
    // kept for the next new thread).
    void notifyThreadShutdown(int threadNumber);

    // Length of the slot array: 0 before the first request, then 8, doubling.
    std::uint64_t capacity() const;

private:
    struct Slot;
    Slot* slotFor(int threadNumber);

    Slot** _slots = nullptr;
    std::uint64_t _capacity = 0;
};

// The process-wide pad, created on first use.
KAV_EXPORT ScratchPad* globalScratchPad();
// Deletes the process-wide pad with all its buffers.
KAV_EXPORT void freeGlobalScratchPad();

}  // namespace kav::thread
