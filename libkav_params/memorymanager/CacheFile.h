#pragma once

#include <limits.h>

#include <atomic>
#include <cstdint>

#include "memorymanager/CacheObject.h"
#include "thread/Mutex.h"

namespace kav::memorymanager {

// The swap file of one paging manager: 512-byte sectors, each written object
// owning one run of consecutive sectors, taken from a list of free runs or
// added at the end of the used area. The file grows by reserving space in
// steps of 65,536 sectors (32 MiB) and gives back whole steps when the end of
// the used area moves back.
//
// The file has no name in its folder: it is made unnamed (or named at random
// and removed at once) when the first object is written, so no other process
// can open it, a file or link already in the folder is never touched, and it
// disappears when it is closed or the process ends. Reads and writes bypass
// the page cache where the file system allows it.
//
// Every operation on an object is called with the object's mutex held. Lock
// order: ioMutex before listMutex; freeing a run holds listMutex and only
// tries ioMutex. Nothing allocates heap memory under either lock.
class CacheFile {
public:
    static constexpr uint64_t kSectorSize = 512;
    static constexpr uint64_t kGrowthSectors = 65536;

    // The swap step that failed last, for reports.
    enum class Step { None, Open, Reserve, Write, Read };

    CacheFile();
    // Sets the file's length to 0 and closes it.
    ~CacheFile();
    CacheFile(const CacheFile&) = delete;
    CacheFile& operator=(const CacheFile&) = delete;

    // The folder of the file; taken as given (the caller checks it). Only
    // before the file is first opened.
    void setFolder(const char* folder);
    const char* folder() const { return _folder; }

    // Marks a new object as having no swap space.
    void bind(LockedCacheObject object);
    // Reads the object's swap copy into its RAM; the copy stays valid.
    bool readSync(LockedCacheObject object);
    // Writes the object's RAM to its swap space, taking space first when it
    // has none, and marks the copy valid. On failure the copy is marked not
    // valid and the object keeps any space it owns.
    bool writeSync(LockedCacheObject object);
    // Forgets the object's swap copy and frees its sectors. Always true.
    bool clear(LockedCacheObject object);

    // The first sector of a new run for `bytes` bytes, or kNoSector.
    uint64_t allocateSectors(uint64_t bytes);
    // Returns a run to the free list.
    void deallocateSectors(uint64_t firstSector, uint64_t bytes);

    // The process-wide figures of every swap file.
    static void getDiskStatistics(uint64_t& discAllocated, uint32_t& readOperations,
                                  uint32_t& writeOperations, uint32_t& readKBytes,
                                  uint32_t& writeKBytes);
    static void resetDiskIOStatistics();

    // The step and errno of the last failure, Step::None when none failed yet.
    Step lastFailedStep() const { return _failedStep.load(); }
    int lastError() const { return _failedErrno.load(); }

    static uint64_t sectorCountFromSizet(uint64_t bytes);

private:
    struct SectorList {
        SectorList* next;
        uint64_t start;
        uint64_t length;
    };

    // Opens the file if needed; listMutex held.
    bool initFileHandle();
    bool openUnlocked();
    void fail(Step step, int error);
    // Positioned transfer of a whole object; false on an error or short count.
    bool transfer(bool write, void* data, uint64_t bytes, uint64_t offset);
    // Merges the run into the sorted list; `spare` is a node made before the
    // lock, used when the run joins no neighbour.
    void insertRunUnlocked(uint64_t start, uint64_t length, SectorList*& spare);
    void trimTailUnlocked();

    char _folder[PATH_MAX] = {};

    kav::thread::Mutex _listMutex;  // free list, usedEnd, preallocated, opening
    uint64_t _usedEnd = 0;
    uint64_t _preallocated = 0;
    SectorList* _freeRuns = nullptr;

    kav::thread::Mutex _ioMutex;  // every read and write
    std::atomic<int> _fd{-1};
    std::atomic<bool> _direct{false};  // the page cache is bypassed

    std::atomic<Step> _failedStep{Step::None};
    std::atomic<int> _failedErrno{0};
};

}  // namespace kav::memorymanager
