#include "memorymanager/ThreadCounter.h"

#include <atomic>

namespace kav::memorymanager {

namespace {

constexpr int kSlots = 64;

struct alignas(64) Slot {
    std::atomic<uint64_t> value{0};
    std::atomic<bool> taken{false};
};

Slot s_slots[kSlots];
Slot s_shared;

// The calling thread's slot, taken at its first use and given back when the
// thread ends.
struct SlotHolder {
    SlotHolder() {
        for (Slot& slot : s_slots) {
            bool free = false;
            if (slot.taken.compare_exchange_strong(free, true)) {
                owned = &slot;
                return;
            }
        }
    }
    ~SlotHolder() {
        if (owned) {
            owned->taken.store(false);
        }
    }
    Slot* owned = nullptr;
};

thread_local SlotHolder t_slot;

}  // namespace

void ThreadCounter::add(int64_t delta) {
    if (Slot* slot = t_slot.owned) {
        // Only this thread writes the slot: a plain read and write suffice.
        slot->value.store(
            slot->value.load(std::memory_order_relaxed) + static_cast<uint64_t>(delta),
            std::memory_order_relaxed);
    } else {
        s_shared.value.fetch_add(static_cast<uint64_t>(delta));
    }
}

uint64_t ThreadCounter::total() {
    uint64_t sum = s_shared.value.load();
    for (const Slot& slot : s_slots) {
        sum += slot.value.load(std::memory_order_relaxed);
    }
    return sum;
}

}  // namespace kav::memorymanager
