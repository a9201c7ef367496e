/*
 * Keeps an array of per-thread slots, each with an inline buffer and an optional heap buffer, and
 * lends the calling thread the one that fits its request. The slot is looked up under
 * s_globalLock; the buffer is then used without it. Slots fill from the front and stay until the
 * pad is destroyed, so the first null entry ends a scan.
 */
#include "thread/ScratchPad.h"

#include <mutex>

#include "thread/ThreadUtil.h"

namespace kav::thread {

namespace {

std::mutex s_globalLock;
ScratchPad* s_globalPad = nullptr;

constexpr std::uint64_t kSmallSize = 1024;
constexpr std::uint64_t kInitialCapacity = 8;

}  // namespace

struct ScratchPad::Slot {
    char small[kSmallSize];
    char* large = nullptr;
    std::uint64_t largeSize = 0;
    // Thread number of the user, 0 while the slot is free for reuse.
    int owner = 0;

    explicit Slot(int ownerNumber) : owner(ownerNumber) {}
    ~Slot() { delete[] large; }
};

ScratchPad::ScratchPad() = default;

// Takes no lock, so no other thread may still use the pad or a buffer from it.
ScratchPad::~ScratchPad() {
    for (std::uint64_t i = 0; i < _capacity && _slots[i] != nullptr; ++i) delete _slots[i];
    delete[] _slots;
}

ScratchPad::Slot* ScratchPad::slotFor(int n) {
    if (_slots == nullptr) {
        _slots = new Slot*[kInitialCapacity]();
        _capacity = kInitialCapacity;
    }
    for (std::uint64_t i = 0; i < _capacity; ++i) {
        Slot*& slot = _slots[i];
        if (slot == nullptr) {
            slot = new Slot(n);
            return slot;
        }
        if (slot->owner == n) return slot;
        if (slot->owner == 0) {
            slot->owner = n;
            return slot;
        }
    }
    // With 8 entries taken, a ninth thread gets index 8 of a new array of 16. Only the pointers
    // move, so buffers already handed out stay valid.
    auto** grown = new Slot*[_capacity * 2]();
    for (std::uint64_t i = 0; i < _capacity; ++i) grown[i] = _slots[i];
    Slot* slot = new Slot(n);
    grown[_capacity] = slot;
    delete[] _slots;
    _slots = grown;
    _capacity *= 2;
    return slot;
}

char* ScratchPad::getBuffer(std::uint64_t size) {
    Slot* slot;
    {
        int n = getThreadId();
        std::lock_guard<std::mutex> lock(s_globalLock);
        slot = slotFor(n);
    }
    if (size < kSmallSize) return slot->small;
    if (slot->largeSize >= size) return slot->large;
    delete[] slot->large;
    // Cleared before the allocation, so that a throwing new leaves no dangling pointer to be
    // deleted again.
    slot->large = nullptr;
    slot->largeSize = 0;
    slot->large = new char[size];
    slot->largeSize = size;
    return slot->large;
}

void ScratchPad::notifyThreadShutdown(int threadNumber) {
    std::lock_guard<std::mutex> lock(s_globalLock);
    for (std::uint64_t i = 0; i < _capacity && _slots[i] != nullptr; ++i) {
        Slot* slot = _slots[i];
        if (slot->owner == threadNumber) {
            slot->owner = 0;
            delete[] slot->large;
            slot->large = nullptr;
            slot->largeSize = 0;
            return;
        }
    }
}

std::uint64_t ScratchPad::capacity() const {
    std::lock_guard<std::mutex> lock(s_globalLock);
    return _capacity;
}

ScratchPad* globalScratchPad() {
    std::lock_guard<std::mutex> lock(s_globalLock);
    if (s_globalPad == nullptr) s_globalPad = new ScratchPad;
    return s_globalPad;
}

void freeGlobalScratchPad() {
    ScratchPad* pad;
    {
        std::lock_guard<std::mutex> lock(s_globalLock);
        // Detached under the lock and deleted outside it; a later globalScratchPad() call makes a
        // new pad.
        pad = s_globalPad;
        s_globalPad = nullptr;
    }
    delete pad;
}

}  // namespace kav::thread
