/*
 * Keeps one process-wide record of the default pool, made on the first request or installed
 * beforehand by the caller. Creation, installation, lookup and release share one lock, and a null
 * record means there is no default.
 */
#include "thread/DefaultThreadPool.h"

#include <mutex>

#include "Assert.h"
#include "thread/ClientThreadPool.h"
#include "util/Bind.h"

namespace kav::thread {

namespace {

struct DefaultPoolRecord {
    util::SharedPtr<IThreadPool> pool;
    int allocatedCoreCount;
    bool createdHere;
};

std::mutex s_recordLock;
DefaultPoolRecord* s_threadpool_conf = nullptr;

}  // namespace

void noDeleteFunction() {}

util::SharedPtr<IThreadPool> defaultThreadPool(int threadCount, ThreadPriority priority) {
    std::lock_guard<std::mutex> lock(s_recordLock);
    if (s_threadpool_conf == nullptr) {
        const util::SharedPtr<ClientThreadPool>& pool = clientThreadPool(threadCount, priority);
        // Stores the pool's real worker count, not the argument: a threadCount of 0 on 8
        // processors records 8.
        s_threadpool_conf = new DefaultPoolRecord{pool, pool->numberOfThreads(), true};
    }
    return s_threadpool_conf->pool;
}

void setupDefaultThreadPool(IThreadPool* threadPool, int nthreads) {
    if (!KAV_ASSERT(threadPool && nthreads)) return;
    std::lock_guard<std::mutex> lock(s_recordLock);
    if (!KAV_ASSERT(!s_threadpool_conf && "The default thread pool was already set!")) return;
    // The no-op deleter leaves the pool alive when the last reference goes, since the installer
    // owns it.
    s_threadpool_conf = new DefaultPoolRecord{
        util::SharedPtr<IThreadPool>(threadPool, util::Function0<void>(&noDeleteFunction)), nthreads, false};
}

int getAllocatedCoreCount() {
    std::lock_guard<std::mutex> lock(s_recordLock);
    if (!KAV_ASSERT(s_threadpool_conf)) return 0;
    return s_threadpool_conf->allocatedCoreCount;
}

void freeDefaultThreadPool() {
    DefaultPoolRecord* record;
    {
        // Only detaches the record here: releasing the pool can join its workers, and a running
        // task that asks for the default pool would deadlock on this lock.
        std::lock_guard<std::mutex> lock(s_recordLock);
        record = s_threadpool_conf;
        s_threadpool_conf = nullptr;
    }
    if (record == nullptr) return;
    const bool createdHere = record->createdHere;
    delete record;
    if (createdHere) freeClientThreadPool();
}

}  // namespace kav::thread
