#pragma once

// Operating-system services of the paging memory manager: an event its thread
// waits on, page-granular memory, the manager thread, and the anonymous swap
// file with its space reservation.

#include <pthread.h>

#include <atomic>
#include <cstdint>

#include "thread/ConditionVariable.h"
#include "thread/Mutex.h"

namespace kav::memorymanager::system {

// A boolean that threads can wait for. The value may be read without the
// mutex (value()); setting it to true wakes every waiter.
class ManualResetEvent {
public:
    explicit ManualResetEvent(bool initial = false);
    ManualResetEvent(const ManualResetEvent&) = delete;
    ManualResetEvent& operator=(const ManualResetEvent&) = delete;

    void setValue(bool value);
    bool value() const { return _value.load(); }
    // Waits until the value is true.
    void wait_i();
    // Waits once, at most `nanoseconds` or until woken, and returns the value
    // then found; returns at once when the value is already true.
    bool wait_i(uint64_t nanoseconds);

private:
    kav::thread::Mutex _mutex;
    kav::thread::ConditionVariable _condition;
    std::atomic<bool> _value;
};

// Whole pages straight from the virtual-memory system.
class MemoryProvider {
public:
    // Reads the system page size.
    static void init();
    static uint64_t pageSize() { return pageSize_; }
    // A fresh, zero-filled, page-aligned region of pageCount pages, or null
    // when the size overflows, pageCount is 0 or the system refuses.
    static void* alloc(uint64_t pageCount);
    // Gives a region of alloc back; a null region is ignored.
    static bool free(void* region, uint64_t pageCount);

private:
    static uint64_t pageSize_;
};

// Starts a thread running entry(argument) with a stack of stackSize bytes but
// at least the system minimum; when that size cannot be set the thread gets
// the default attributes. The priority is ignored. False when no thread could
// be started.
bool createThread(void* (*entry)(void*), void* argument, uint64_t stackSize, int priority,
                  pthread_t* thread);
void joinThread(pthread_t thread);

// True for an absolute path naming an existing folder that this process may
// create files in.
bool isUsableFolder(const char* folder);

// Opens a new read-write file in `folder` that has no name there, so that no
// other process can reach it and it disappears with its last descriptor: an
// unnamed file where the file system supports one, else openUnlinkedFile.
// -1 on failure, with errno set.
int openAnonymousFile(const char* folder);
// The fallback: a new file (mode 0600) under a random name, removed from the
// folder at once. -1 on failure, also when the name cannot be removed.
int openUnlinkedFile(const char* folder);

// Reserves disk space for the byte range [offset, offset + length) of the
// file, growing it to cover the range. False (errno set) when the file system
// refuses.
bool reserveFileSpace(int fd, uint64_t offset, uint64_t length);

}  // namespace kav::memorymanager::system
