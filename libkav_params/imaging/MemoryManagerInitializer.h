#pragma once

#include <atomic>
#include <cstdint>

#include "memory/NewHandler.h"
#include "text/FastString.h"
#include "util/SharedPtr.h"

namespace kav::imaging::internal {

// Configures the paging memory manager for image memory (a physical limit of
// 512 MB) and, while it exists, serves as an out-of-memory handler of the
// process: a failing allocation anywhere first evicts saved unlocked image
// memory, 32 MB further down with each call.
class MemoryManagerInitializer : public kav::memory::NewHandler {
public:
    // The living instance, created (and the manager configured) when there
    // is none.
    static kav::util::SharedPtr<MemoryManagerInitializer> instance();

    // Releases the paging manager when no memory object is left, else
    // reports the objects still held.
    ~MemoryManagerInitializer() override;

    void setPhysicalMemoryLimit(uint64_t megabytes);
    void initSwapDir(const kav::text::FastString<char>& folder);
    void logStatistics();
    // Evicts saved unlocked memory down to the current target and lowers the
    // target by 32 MB; throws std::bad_alloc when the target cannot go
    // lower or the manager is busy evicting on another path.
    void freeMemory() override;

    // The limit in MB handed to the manager.
    static uint64_t physicalMemoryLimit() { return PHYSICAL_MEMORY_LIMIT.load(); }
    // The RAM in use, in MB, down to which an allocation first evicts.
    static uint64_t freeUnlockedSize() { return s_freeUnlockedSize.load(); }
    // After a successful allocation the target goes back to 32 MB below the
    // limit.
    static void allocationSucceeded() {
        s_freeUnlockedSize.store(FREE_PHYSICAL_MEMORY_INIT.load());
    }

private:
    MemoryManagerInitializer();

    static std::atomic<uint64_t> PHYSICAL_MEMORY_LIMIT;
    static std::atomic<uint64_t> FREE_PHYSICAL_MEMORY_INIT;
    static std::atomic<uint64_t> s_freeUnlockedSize;
};

}  // namespace kav::imaging::internal
