/*
 * Wraps operating-system calls for waiting, page memory, threads and the swap file; a refused
 * allocation, thread or file comes back as null, false or -1. MemoryProvider::init must run before
 * the first alloc, because the page size starts at 0 and alloc refuses every request until then.
 * File space is reserved separately, on a descriptor already open.
 */
#include "memorymanager/System.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "memory/MemVirtual.h"
#include "memory/SystemMem.h"

namespace kav::memorymanager::system {

ManualResetEvent::ManualResetEvent(bool initial) : _value(initial) {}

void ManualResetEvent::setValue(bool value) {
    kav::thread::ScopedLock lock(_mutex);
    // Stored under the mutex, so the notification cannot fall between a waiter's check of the
    // value and its wait, where it would be lost.
    _value.store(value);
    if (value) {
        _condition.notify_all();
    }
}

void ManualResetEvent::wait_i() {
    kav::thread::ScopedLock lock(_mutex);
    // A loop, since a wait can end spuriously and the value can be false again before the mutex is
    // reacquired.
    while (!_value.load()) {
        _condition.wait(lock);
    }
}

bool ManualResetEvent::wait_i(uint64_t nanoseconds) {
    kav::thread::ScopedLock lock(_mutex);
    if (!_value.load()) {
        _condition.timedWait(lock, static_cast<double>(nanoseconds) / 1e9);
    }
    return _value.load();
}

uint64_t MemoryProvider::pageSize_ = 0;

void MemoryProvider::init() {
    pageSize_ = static_cast<uint64_t>(kav::memory::SystemMem::GetPageSize());
}

void* MemoryProvider::alloc(uint64_t pageCount) {
    // Dividing keeps the product below from wrapping: with 4096-byte pages at most 2^52 - 1 pages
    // pass. The page size is tested for 0 first because it is the divisor.
    if (pageCount == 0 || pageSize_ == 0 || pageCount > UINT64_MAX / pageSize_) {
        return nullptr;
    }
    try {
        return kav::memory::MemVirtual::Alloc(pageCount * pageSize_,
                                              kav::memory::MemAccessReadWrite);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// The size is computed again here, so pageCount must equal the count given to alloc.
bool MemoryProvider::free(void* region, uint64_t pageCount) {
    if (region) {
        kav::memory::MemVirtual::Free(region, pageCount * pageSize_);
    }
    return true;
}

bool createThread(void* (*entry)(void*), void* argument, uint64_t stackSize, int /*priority*/,
                  pthread_t* thread) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) == 0) {
        const auto minimum = static_cast<uint64_t>(PTHREAD_STACK_MIN);
        const uint64_t size = stackSize < minimum ? minimum : stackSize;
        const bool sized = pthread_attr_setstacksize(&attributes, size) == 0;
        const bool started = sized && pthread_create(thread, &attributes, entry, argument) == 0;
        pthread_attr_destroy(&attributes);
        if (started) {
            return true;
        }
    }
    return pthread_create(thread, nullptr, entry, argument) == 0;
}

void joinThread(pthread_t thread) { pthread_join(thread, nullptr); }

bool isUsableFolder(const char* folder) {
    struct stat status;
    return folder && folder[0] == '/' && stat(folder, &status) == 0 && S_ISDIR(status.st_mode) &&
           access(folder, W_OK | X_OK) == 0;
}

int openAnonymousFile(const char* folder) {
    const int fd = open(folder, O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
    return fd >= 0 ? fd : openUnlinkedFile(folder);
}

int openUnlinkedFile(const char* folder) {
    char path[PATH_MAX];
    const int length = std::snprintf(path, sizeof path, "%s/.kavswap-XXXXXX", folder);
    // snprintf returns the length the whole path needs without its terminator, so a result equal
    // to the buffer size already means a cut path.
    if (length < 0 || static_cast<size_t>(length) >= sizeof path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    // mkostemp creates the name exclusively (O_EXCL), so a planted link or an
    // existing file is never opened.
    const int fd = mkostemp(path, O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    if (unlink(path) != 0) {
        // close may overwrite errno, so the error of unlink is kept across it.
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool reserveFileSpace(int fd, uint64_t offset, uint64_t length) {
    const auto start = static_cast<off_t>(offset);
    const auto size = static_cast<off_t>(length);
    if (fallocate(fd, 0, start, size) == 0) {
        return true;
    }
    if (errno != EOPNOTSUPP) {
        return false;
    }
    // File systems without fallocate: the C library reserves the space by
    // writing to it.
    const int error = posix_fallocate(fd, start, size);
    // posix_fallocate returns its error code instead of setting errno.
    errno = error;
    return error == 0;
}

}  // namespace kav::memorymanager::system
