#pragma once

#include <cstdint>

namespace kav::memory {

// Lock state of a block held by the heap allocator and the fixed pool:
// 0 unlocked, n > 0 held by n read locks, -1 write-locked.
using LockState = int64_t;

enum class LockRefusal { None, WriteLocked, ReadLocked };

// Whether a lock of the given kind may be taken on a block in this state.
inline LockRefusal lockRefusal(LockState state, bool readOnly) {
    if (state == -1) {
        return LockRefusal::WriteLocked;
    }
    if (state > 0 && !readOnly) {
        return LockRefusal::ReadLocked;
    }
    return LockRefusal::None;
}

// The state after one more lock of the given kind (the lock must be allowed).
inline LockState lockedState(LockState state, bool readOnly) { return readOnly ? state + 1 : -1; }

// The state after one unlock; an unlocked block stays unlocked.
inline LockState unlockedState(LockState state) {
    return state == -1 ? 0 : (state > 0 ? state - 1 : 0);
}

}  // namespace kav::memory
