/*
 * Lets many readers in at once through per-thread counts, and one writer through a flag and a
 * wait. A writer takes _writer, raises _writing, then drains the slots one by one; unlock lowers
 * the flag before it frees _writer.
 */
#include "imaging/ReadMostlyMutex.h"

#include <sched.h>

namespace kav::imaging {

// Slots go out round robin at a thread's first use, so the 17th thread shares slot 0 with the
// first.
int ReadMostlyMutex::slotOfThisThread() {
    static std::atomic<int> nextSlot{0};
    thread_local const int slot = nextSlot.fetch_add(1, std::memory_order_relaxed) % kSlots;
    return slot;
}

void ReadMostlyMutex::lockShared() {
    std::atomic<int>& readers = _slots[slotOfThisThread()].readers;
    for (;;) {
        // Counted first, then the writer is looked for; a writer announces
        // itself first, then counts: one of the two always sees the other.
        readers.fetch_add(1, std::memory_order_seq_cst);
        if (!_writing.load(std::memory_order_seq_cst)) {
            return;
        }
        // Withdrawn before waiting: a count left standing would hold the writer in waitForReaders
        // while this thread waits for it.
        readers.fetch_sub(1, std::memory_order_seq_cst);
        while (_writing.load(std::memory_order_acquire)) {
            sched_yield();
        }
    }
}

void ReadMostlyMutex::unlockShared() {
    _slots[slotOfThisThread()].readers.fetch_sub(1, std::memory_order_release);
}

void ReadMostlyMutex::waitForReaders() {
    _writing.store(true, std::memory_order_seq_cst);
    for (Slot& slot : _slots) {
        while (slot.readers.load(std::memory_order_seq_cst) != 0) {
            sched_yield();
        }
    }
}

void ReadMostlyMutex::lock() {
    _writer.lock();
    waitForReaders();
}

bool ReadMostlyMutex::try_lock() {
    if (!_writer.try_lock()) {
        return false;
    }
    waitForReaders();
    return true;
}

void ReadMostlyMutex::unlock() {
    _writing.store(false, std::memory_order_release);
    _writer.unlock();
}

}  // namespace kav::imaging
