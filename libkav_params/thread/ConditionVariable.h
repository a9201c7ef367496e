#pragma once

#include <pthread.h>

#include "KavExport.h"
#include "thread/Mutex.h"

namespace kav::thread {

// An operating-system condition variable used together with a ScopedLock over a
// Mutex. Time-outs run on the monotonic clock, so setting the wall clock neither
// stretches nor shortens a wait. Spurious wake-ups can occur: callers re-check
// their condition in a loop.
class KAV_EXPORT ConditionVariable {
public:
    ConditionVariable();
    ~ConditionVariable();
    ConditionVariable(const ConditionVariable&) = delete;
    ConditionVariable& operator=(const ConditionVariable&) = delete;

    // Releases the lock's mutex, sleeps until notified and takes it again.
    void wait(ScopedLock<Mutex>& lock);
    // As wait, giving up `seconds` after the call; true when woken, false on time-out.
    bool timedWait(ScopedLock<Mutex>& lock, double seconds);
    void notify_one();
    void notify_all();

private:
    pthread_cond_t* _cond;
};

}  // namespace kav::thread
