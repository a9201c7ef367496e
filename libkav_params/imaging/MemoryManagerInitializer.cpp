/*
 * Ties the paging manager's lifetime and limits to one shared instance, which also acts as an
 * out-of-memory handler. instance() hands out the living object or makes a new one; when the last
 * reference goes, the destructor releases the manager if no memory objects remain. The limits are
 * static atomics, so they outlive each instance and the next one applies the stored limit again.
 * Under memory pressure freeMemory evicts unlocked blocks and lowers the target for the following
 * call.
 */
#include "imaging/MemoryManagerInitializer.h"

#include <limits>
#include <new>

#include "Assert.h"
#include "debug/Log.h"
#include "memorymanager/nmManager.h"
#include "text/Convert.h"
#include "thread/Mutex.h"

namespace kav::imaging::internal {

namespace mm = kav::memorymanager;
using kav::debug::LogLevel;

namespace {

// Used both as the gap between the limit and the starting target (512 - 32 = 480) and as the
// amount each successful freeMemory takes off the target.
constexpr uint64_t kStepMB = 32;

kav::thread::Mutex& instanceMutex() {
    // Allocated once and never deleted, as is the weak pointer below, so instance() still works
    // while other static objects are being destroyed at exit.
    static kav::thread::Mutex* mutex = new kav::thread::Mutex;
    return *mutex;
}

kav::util::WeakSharedPtr<MemoryManagerInitializer>& weakInstance() {
    static auto* instance = new kav::util::WeakSharedPtr<MemoryManagerInitializer>;
    return *instance;
}

// Clamps instead of casting: 4,294,967,296 would otherwise become a limit of 0.
uint32_t toManagerMB(uint64_t megabytes) {
    return megabytes > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                            : static_cast<uint32_t>(megabytes);
}

}  // namespace

std::atomic<uint64_t> MemoryManagerInitializer::PHYSICAL_MEMORY_LIMIT{512};
std::atomic<uint64_t> MemoryManagerInitializer::FREE_PHYSICAL_MEMORY_INIT{512 - kStepMB};
std::atomic<uint64_t> MemoryManagerInitializer::s_freeUnlockedSize{512 - kStepMB};

kav::util::SharedPtr<MemoryManagerInitializer> MemoryManagerInitializer::instance() {
    kav::thread::ScopedLock guard(instanceMutex());
    // The weak pointer does not keep the instance alive. Checking and replacing it under one mutex
    // keeps two threads from each creating an instance.
    if (kav::util::SharedPtr<MemoryManagerInitializer> living = weakInstance().lock()) {
        return living;
    }
    kav::util::SharedPtr<MemoryManagerInitializer> created(new MemoryManagerInitializer());
    weakInstance() = created;
    return created;
}

MemoryManagerInitializer::MemoryManagerInitializer() : NewHandler(true) {
    mm::nmSetPhysicalMemoryLimit(toManagerMB(PHYSICAL_MEMORY_LIMIT.load()));
}

MemoryManagerInitializer::~MemoryManagerInitializer() {
    // Deregistered first, so that the handler is not asked to evict from a manager that is being
    // released.
    removeHandler(this);
    mm::nmStatistic statistic;
    mm::nmGetStatistic(&statistic);
    // Objects still held need the manager, so it is left running and the leftover is reported
    // instead.
    if (statistic.memoryObjectCount != 0) {
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Error,
                         "Unable to release MemoryManager as %* objects (%* MB, %* MB on disk) are "
                         "still held") %
            statistic.memoryObjectCount % (statistic.memoryAllocated / 1048576) %
            (statistic.discAllocated * 512 / 1048576);
        KAV_ASSERT(false);
        return;
    }
    mm::nmRelease();
}

void MemoryManagerInitializer::setPhysicalMemoryLimit(uint64_t megabytes) {
    PHYSICAL_MEMORY_LIMIT.store(megabytes);
    // The comparison prevents unsigned wraparound: 1024 gives 992, while 20 gives 0 rather than a
    // huge number.
    FREE_PHYSICAL_MEMORY_INIT.store(megabytes > kStepMB ? megabytes - kStepMB : 0);
    s_freeUnlockedSize.store(megabytes);
    mm::nmSetPhysicalMemoryLimit(toManagerMB(megabytes));
    kav::debug::logf(__FILE__, __LINE__, LogLevel::Debug,
                     "Memory manager physical limit set to: %* mb") %
        megabytes;
}

void MemoryManagerInitializer::initSwapDir(const kav::text::FastString<char>& folder) {
    const mm::nmError error = mm::nmSetSwapPath(folder.c_str());
    if (error != mm::NM_SUCCESS) {
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Error,
                         "Could not set the Memory Manager swap path (%*)!") %
            mm::toString(error);
        return;
    }
    kav::debug::logf(__FILE__, __LINE__, LogLevel::Debug, "Swap path set to %*") % folder;
}

void MemoryManagerInitializer::logStatistics() {
    mm::nmStatistic statistic;
    const mm::nmError error = mm::nmGetStatistic(&statistic);
    if (error != mm::NM_SUCCESS) {
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Debug, "Error printing statistics (%*)") %
            mm::toString(error);
        // The statistic was not filled in, so there is nothing to print.
        return;
    }
    kav::debug::logf(__FILE__, __LINE__, LogLevel::Debug, "Memory manager internal statistics:");
    kav::debug::logf(__FILE__, __LINE__, LogLevel::Debug,
                     "memory object count: %* page size: %* memory limit: %* memory allocated: %* "
                     "disc allocated: %* read operations: %* write operations: %* locked memory: "
                     "%* (mb)") %
        statistic.memoryObjectCount % statistic.pageSize % statistic.memoryLimit %
        statistic.memoryAllocated % statistic.discAllocated % statistic.readOperations %
        statistic.writeOperations %
        kav::text::dtostr(static_cast<double>(mm::nmCountLocked()) / 1048576,
                          kav::text::LocaleSetting(0));
    if (!mm::nmSwapAvailable()) {
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Debug,
                         "swap file unavailable in %*: unlocked image memory stays in RAM") %
            mm::nmGetSwapPath();
    }
}

// Returning normally means memory was evicted and the failed request is worth repeating;
// std::bad_alloc means this handler can do no more.
void MemoryManagerInitializer::freeMemory() {
    const uint64_t target = s_freeUnlockedSize.load();
    // A target of 0 is sent to the manager as 1 MB.
    const uint64_t megabytes = target == 0 ? 1 : target;
    // Only tries: this may run on a thread that is inside the manager.
    if (!mm::nmTryClearUnlocked(toManagerMB(megabytes))) {
        throw std::bad_alloc();
    }
    try {
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Debug,
                         "bad_alloc: nmClearUnlocked ( %* ) called") %
            megabytes;
    } catch (const std::bad_alloc&) {
        // The report is not worth failing the eviction for.
    }
    // Read again because another thread may have changed the target since the eviction. A failed
    // exchange reloads current, so the check and the subtraction use the newest value. From 480,
    // with no reset in between, fifteen calls lower the target to 0; the sixteenth evicts down to
    // 1 MB and then throws, which ends the retries that rely on this handler.
    uint64_t current = s_freeUnlockedSize.load();
    do {
        if (current < kStepMB) {
            throw std::bad_alloc();
        }
    } while (!s_freeUnlockedSize.compare_exchange_weak(current, current - kStepMB));
}

}  // namespace kav::imaging::internal
