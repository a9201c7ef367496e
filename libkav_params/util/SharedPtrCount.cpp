#include "util/SharedPtr.h"

namespace kav::util {

bool SharedPtrCount::tryWeakLock() {
    // A temporary hold on the total count keeps the block alive during the attempt;
    // on success it becomes the new strong reference's share of the total.
    thread::atomicIncrementAcquire(&_totalCount);
    for (;;) {
        const int seen = thread::atomicLoad(&_refCount);
        if (seen == 0) break;
        if (thread::atomicCompareAndExchange(&_refCount, seen, seen + 1) == seen) return true;
    }
    releaseTotal();
    return false;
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
