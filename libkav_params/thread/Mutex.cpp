/*
 * Implements the mutex on a heap-allocated pthread mutex whose type is fixed at construction, plus
 * a way to take two locks in either order.
 */
#include "thread/Mutex.h"

#include <utility>

#include "thread/ThreadUtil.h"

namespace kav::thread {

namespace {

pthread_mutex_t* createMutex(int type) {
    auto* mutex = new pthread_mutex_t;
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, type);
    pthread_mutex_init(mutex, &attr);
    pthread_mutexattr_destroy(&attr);
    return mutex;
}

}  // namespace

Mutex::Mutex() : _mutex(createMutex(PTHREAD_MUTEX_NORMAL)) {}

Mutex::Mutex(SpinFirst) : _mutex(createMutex(PTHREAD_MUTEX_ADAPTIVE_NP)) {}

Mutex::~Mutex() {
    pthread_mutex_destroy(_mutex);
    delete _mutex;
}

void Mutex::lock() { pthread_mutex_lock(_mutex); }

void Mutex::unlock() { pthread_mutex_unlock(_mutex); }

// Any nonzero result, not just a busy mutex, gives false.
bool Mutex::try_lock() { return pthread_mutex_trylock(_mutex) == 0; }

void lockBoth(ScopedLock<Mutex>& first, ScopedLock<Mutex>& second) {
    ScopedLock<Mutex>* a = &first;
    ScopedLock<Mutex>* b = &second;
    for (;;) {
        a->lock();
        if (b->try_lock()) return;
        a->unlock();
        // Nothing is held while sleeping, so the other thread can take both.
        sleepMu(50);
        // The next round blocks on the mutex that was just busy.
        std::swap(a, b);
    }
}

}  // namespace kav::thread
