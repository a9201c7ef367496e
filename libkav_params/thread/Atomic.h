#pragma once

// Atomic operations on 32-bit integers. Every operation is one sequentially
// consistent read-modify-write, whatever its name suggests.

#include "KavExport.h"

namespace kav::thread {

inline int atomicIncrementAcquire(int volatile* p) {
    return __atomic_add_fetch(p, 1, __ATOMIC_SEQ_CST);
}

inline int atomicDecrementRelease(int volatile* p) {
    return __atomic_sub_fetch(p, 1, __ATOMIC_SEQ_CST);
}

inline int atomicAdd(int volatile* p, int amount) {
    return __atomic_add_fetch(p, amount, __ATOMIC_SEQ_CST);
}

inline int atomicAnd(int volatile* p, int mask) {
    return __atomic_and_fetch(p, mask, __ATOMIC_SEQ_CST);
}

inline int atomicOr(int volatile* p, int mask) {
    return __atomic_or_fetch(p, mask, __ATOMIC_SEQ_CST);
}

// Performed as an atomic addition of 0 so that it is a full barrier like the others.
inline int atomicLoad(int const volatile* p) {
    return __atomic_fetch_add(const_cast<int volatile*>(p), 0, __ATOMIC_SEQ_CST);
}

inline int atomicExchange(int volatile* p, int value) {
    return __atomic_exchange_n(p, value, __ATOMIC_SEQ_CST);
}

// Returns `expected` when the value was stored. Otherwise returns the value read
// afterwards, or `newValue` if the integer has meanwhile changed back to
// `expected`; so the caller learns whether its exchange happened by comparing the
// result with `expected` (given newValue != expected).
inline int atomicCompareAndExchange(int volatile* p, int expected, int newValue) {
    int seen = expected;
    if (__atomic_compare_exchange_n(p, &seen, newValue, false, __ATOMIC_SEQ_CST,
                                    __ATOMIC_SEQ_CST)) {
        return expected;
    }
    int now = atomicLoad(p);
    return now != expected ? now : newValue;
}

// One signed 32-bit counter changed atomically.
class KAV_EXPORT AtomicCounter {
public:
    AtomicCounter() = default;
    explicit AtomicCounter(int value) : _value(value) {}
    AtomicCounter(const AtomicCounter&) = delete;
    AtomicCounter& operator=(const AtomicCounter&) = delete;

    int inc() { return atomicIncrementAcquire(&_value); }
    int dec() { return atomicDecrementRelease(&_value); }
    operator int() const {
        int r = atomicCompareAndExchange(const_cast<int volatile*>(&_value), 0, 0);
        return r;
    }

private:
    int volatile _value = 0;
};

}  // namespace kav::thread
