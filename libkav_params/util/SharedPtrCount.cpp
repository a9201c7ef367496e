#include "util/SharedPtr.h"

namespace kav::util {

bool SharedPtrCount::tryWeakLock() {
    for (;;) {
        // A plain sequentially consistent load: the compare-and-exchange below
        // is what must be atomic, the read only proposes the expected value.
        const int seen = __atomic_load_n(&_refCount, __ATOMIC_SEQ_CST);
        if (seen == 0) return false;
        if (thread::atomicCompareAndExchange(&_refCount, seen, seen + 1) == seen) return true;
    }
}

void SharedPtrCount::destroyObject() {
    // The deleter is taken out of the block before it runs, so it runs once and a
    // deleter that drops weak pointers to its own object finds the block intact.
    Function0<void> deleter(std::move(_deleter));
    try {
        deleter();
    } catch (...) {
        // The object counts as destroyed; the reference's share of the total
        // count is still dropped so that the block is not leaked.
        releaseTotal();
        throw;
    }
}

void SharedPtrCount::destroyBlock() {
    // Nothing else can reach the block once the total count is zero.
    KAV_ASSERT(!_refCount);
    delete this;
}

}  // namespace kav::util
