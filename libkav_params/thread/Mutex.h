#pragma once

#include <pthread.h>

#include "Assert.h"
#include "KavExport.h"

namespace kav::thread {

// Tag for a Mutex that a thread finding it held spins on for a short while
// before it sleeps: for locks that many threads take for a few instructions.
struct SpinFirst {};
inline constexpr SpinFirst spinFirst{};

// A non-recursive operating-system mutex, allocated on the heap.
class KAV_EXPORT Mutex {
public:
    Mutex();
    explicit Mutex(SpinFirst);
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void lock();
    void unlock();
    bool try_lock();

    pthread_mutex_t* native() { return _mutex; }

private:
    pthread_mutex_t* _mutex;
};

// Tag for a ScopedLock that binds its mutex without locking it.
struct DeferLock {};
inline constexpr DeferLock deferLock{};

// Holds a mutex locked for its lifetime. It never owns the mutex.
template <typename M>
class ScopedLock {
public:
    explicit ScopedLock(M& mutex) : _mutex(&mutex), _locked(true) { _mutex->lock(); }
    ScopedLock(M& mutex, DeferLock) : _mutex(&mutex), _locked(false) {}
    ~ScopedLock() {
        if (_locked) _mutex->unlock();
    }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

    // Misuse (locking twice, unlocking while not locked) is reported and ignored:
    // going on would deadlock or release a mutex this lock does not hold.
    void lock() {
        if (!KAV_ASSERT(!_locked)) return;
        _mutex->lock();
        _locked = true;
    }
    void unlock() {
        if (!KAV_ASSERT(_locked)) return;
        _mutex->unlock();
        _locked = false;
    }
    bool try_lock() {
        if (!KAV_ASSERT(!_locked)) return true;
        _locked = _mutex->try_lock();
        return _locked;
    }
    bool locked() const { return _locked; }
    M& mutex() const { return *_mutex; }

private:
    M* _mutex;
    bool _locked;
};

// Locks two deferred scoped locks together without deadlocking against threads
// that take the same mutexes in the other order: lock one, try the other, on
// failure release, sleep briefly and start from the other one.
KAV_EXPORT void lockBoth(ScopedLock<Mutex>& first, ScopedLock<Mutex>& second);

}  // namespace kav::thread
