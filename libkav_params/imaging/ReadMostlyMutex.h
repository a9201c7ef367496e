#pragma once

#include <atomic>

#include "thread/Mutex.h"

namespace kav::imaging {

// A mutex for state that many threads read at once and few change. Shared
// holders (lockShared) each count themselves in a slot of their own cache
// line, so that readers on different threads never write the same memory;
// an exclusive holder (lock, the ScopedLock interface) announces itself and
// waits until every slot is empty. Readers wait while a writer holds it.
// Exclusive holds are meant to be short and rarer than shared ones.
class ReadMostlyMutex {
public:
    ReadMostlyMutex() = default;
    ReadMostlyMutex(const ReadMostlyMutex&) = delete;
    ReadMostlyMutex& operator=(const ReadMostlyMutex&) = delete;

    void lock();
    void unlock();
    bool try_lock();

    void lockShared();
    void unlockShared();

private:
    static constexpr int kSlots = 16;
    struct alignas(64) Slot {
        std::atomic<int> readers{0};
    };

    static int slotOfThisThread();
    void waitForReaders();

    kav::thread::Mutex _writer;
    std::atomic<bool> _writing{false};
    Slot _slots[kSlots];
};

// Holds a ReadMostlyMutex shared for its lifetime.
class SharedLock {
public:
    explicit SharedLock(ReadMostlyMutex& mutex) : _mutex(mutex) { _mutex.lockShared(); }
    ~SharedLock() { _mutex.unlockShared(); }
    SharedLock(const SharedLock&) = delete;
    SharedLock& operator=(const SharedLock&) = delete;

private:
    ReadMostlyMutex& _mutex;
};

}  // namespace kav::imaging
