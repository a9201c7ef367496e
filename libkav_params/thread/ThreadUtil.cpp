/*
 * Wraps POSIX and Linux calls for thread numbers, sleeping, time, processor counts and priority. A
 * thread's number is drawn from a shared counter on its first request and then kept in
 * thread-specific storage, so later requests leave the counter alone.
 */
#include "thread/ThreadUtil.h"

#include <pthread.h>
#include <sched.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

#include "assert.h"
#include "thread/Atomic.h"

namespace kav::thread {

namespace {

int volatile s_threadCounter = 100;

// The static's initialiser runs once even when first calls race, so all threads share one key. No
// destructor is registered because the slot holds a number, not memory.
pthread_key_t threadNumberKey() {
    static const pthread_key_t key = [] {
        pthread_key_t k;
        pthread_key_create(&k, nullptr);
        return k;
    }();
    return key;
}

void sleepNs(long long ns) {
    timespec req{static_cast<time_t>(ns / 1000000000LL), static_cast<long>(ns % 1000000000LL)};
    // A signal ends nanosleep early and leaves the remaining time in req, so the loop sleeps only
    // the rest.
    while (nanosleep(&req, &req) == -1 && errno == EINTR) {
    }
}

}  // namespace

int getThreadId() {
    pthread_key_t key = threadNumberKey();
    auto stored = reinterpret_cast<std::intptr_t>(pthread_getspecific(key));
    // An unset slot reads as null, so zero means this thread has no number yet.
    if (stored != 0) return static_cast<int>(stored);
    int number = atomicIncrementAcquire(&s_threadCounter);
    pthread_setspecific(key, reinterpret_cast<void*>(static_cast<std::intptr_t>(number)));
    return number;
}

int getProcessId() { return static_cast<int>(getpid()); }

void sleepMs(int milliseconds) {
    // Widened before multiplying: 2500 ms is 2,500,000,000 ns, too large for a 32-bit int.
    if (milliseconds > 0) sleepNs(static_cast<long long>(milliseconds) * 1000000LL);
}

void sleepMu(int microseconds) {
    if (microseconds > 0) sleepNs(static_cast<long long>(microseconds) * 1000LL);
}

void yield() { sleepMs(10); }

double getTimeStamp() {
    timeval tv;
    gettimeofday(&tv, nullptr);
    return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) * 1e-6;
}

int getNumberOfProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        int n = CPU_COUNT(&set);
        if (n > 0) return n;
    }
    return countCores();
}

int countCores() {
    long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
}

void setThreadName(const char*) {}

void setCurrentThreadPriority(ThreadPriority priority) {
    int policy = 0;
    sched_param param{};
    pthread_getschedparam(pthread_self(), &policy, &param);
    policy = SCHED_OTHER;
    int value = static_cast<int>(priority);
    param.sched_priority = (value >= 0 && value <= 2) ? sched_get_priority_max(SCHED_OTHER) : 0;
    int err = pthread_setschedparam(pthread_self(), policy, &param);
    KAV_ASSERT(!err);
}

}  // namespace kav::thread
