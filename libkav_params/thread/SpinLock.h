#pragma once

// kav::thread::SpinLock: a non-recursive lock for critical sections of a few
// instructions that many threads enter at a high rate (a pool's queue). A
// thread that finds it held spins, and after a short while also gives up its
// processor between looks, so that a holder preempted on a busy machine gets
// to run; it never sleeps in the kernel, so releasing it never costs a system
// call.

#include <sched.h>

#include <atomic>

#include "KavExport.h"

namespace kav::thread {

class KAV_EXPORT SpinLock {
public:
    SpinLock() = default;
    SpinLock(const SpinLock&) = delete;
    SpinLock& operator=(const SpinLock&) = delete;

    void lock() {
        for (unsigned spins = 0;;) {
            if (!_locked.exchange(true, std::memory_order_acquire)) return;
            while (_locked.load(std::memory_order_relaxed)) {
                if (++spins < kSpinsBeforeYield) {
                    relax();
                } else {
                    sched_yield();
                }
            }
        }
    }
    bool try_lock() {
        return !_locked.load(std::memory_order_relaxed) &&
               !_locked.exchange(true, std::memory_order_acquire);
    }
    void unlock() { _locked.store(false, std::memory_order_release); }

private:
    static constexpr unsigned kSpinsBeforeYield = 100;

    static void relax() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }

    std::atomic<bool> _locked{false};
};

}  // namespace kav::thread
