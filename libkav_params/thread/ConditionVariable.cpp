#include "thread/ConditionVariable.h"

#include <cerrno>
#include <cmath>
#include <ctime>

namespace kav::thread {

ConditionVariable::ConditionVariable() : _cond(new pthread_cond_t) {
    pthread_condattr_t attr;
    pthread_condattr_init(&attr);
    pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
    pthread_cond_init(_cond, &attr);
    pthread_condattr_destroy(&attr);
}

ConditionVariable::~ConditionVariable() {
    pthread_cond_destroy(_cond);
    delete _cond;
}

void ConditionVariable::wait(ScopedLock<Mutex>& lock) {
    int err = pthread_cond_wait(_cond, lock.mutex().native());
    KAV_ASSERT(err == 0);
}

bool ConditionVariable::timedWait(ScopedLock<Mutex>& lock, double seconds) {
    // Split the span into whole seconds and nanoseconds, then add it to the
    // monotonic clock's reading with the nanosecond carry.
    if (!(seconds > 0)) seconds = 0;  // a past deadline (or NaN) times out at once
    constexpr double kMaxSpan = 1e9;  // keeps the deadline inside time_t
    if (seconds > kMaxSpan) seconds = kMaxSpan;
    double whole = std::floor(seconds);
    long fraction = static_cast<long>((seconds - whole) * 1e9);
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    long ns = now.tv_nsec + fraction;
    timespec deadline;
    deadline.tv_sec = now.tv_sec + static_cast<time_t>(whole) + ns / 1000000000L;
    deadline.tv_nsec = ns % 1000000000L;
    int err = pthread_cond_timedwait(_cond, lock.mutex().native(), &deadline);
    if (err == 0) return true;
    KAV_ASSERT(err == 0 || err == ETIMEDOUT);
    return false;
}

void ConditionVariable::notify_one() { pthread_cond_signal(_cond); }

void ConditionVariable::notify_all() { pthread_cond_broadcast(_cond); }

}  // namespace kav::thread
