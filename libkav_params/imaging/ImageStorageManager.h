#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "imaging/PixelFormat.h"
#include "imaging/ReadMostlyMutex.h"
#include "text/FastString.h"
#include "thread/Mutex.h"
#include "util/SharedPtr.h"

namespace kav::imaging {

class ImageStorage;
class ImageTile;

enum MemoryArea : std::uint32_t {
    MemoryAreaCPU = 1,
    MemoryAreaGPU = 2,
};

// "CPU Memory", "GPU Memory" or "UnknownMemoryArea".
const char* memoryAreaName(MemoryArea area);

// The memory areas in which storages of a type hold memory, as a bit set of
// MemoryArea values.
using ImageStorageMemInfo = std::uint32_t;

// The process-wide book of storage memory: every (storage, pixel format)
// pair a storage holds, with its bytes, in least-recently-used order, and the
// bytes per memory area against an optional limit per area. When a pair
// grows past an area's limit, the least recently used pairs of that area are
// asked to give their memory back.
//
// Lock order: tile, storage, then this manager. The manager never waits for
// a tile's or storage's mutex while it holds its own: an eviction pass
// releases the mutex first and then only uses operations that give up at
// once when a storage or tile is busy. It holds weak pointers only.
//
// A use of a pair (touchStorage, the most frequent call: every tile access
// makes two) only stamps the pair's record with the time of use, under the
// mutex held shared, so that threads using different pairs do not wait for
// each other; the recency order is the order of the stamps. Every other
// operation holds the mutex exclusively.
class ImageStorageManager {
public:
    using Key = std::pair<kav::util::WeakSharedPtr<ImageStorage>, RawPixelFormat>;

    // The record of one (storage, pixel format) pair.
    struct StorageInfo {
        std::uint64_t memoryConsumption = 0;
        kav::text::FastString<char> storageType;
        kav::util::WeakSharedPtr<ImageStorage> storage;
        kav::util::WeakSharedPtr<ImageTile> tile;
        ImageStorageMemInfo memInfo = 0;
        RawPixelFormat pixelFormat = PfInvalid;
    };

    struct Statistics {
        std::uint64_t gpuMemoryLimit = 0;
        std::uint64_t cpuMemoryLimit = 0;
        std::uint64_t gpuMemoryConsumption = 0;
        std::uint64_t cpuMemoryConsumption = 0;
    };

    // The manager, created on first use; it knows the raw storage type.
    static ImageStorageManager* instance();
    // Destroys the manager; the next instance() makes a new one.
    static void freeInstance();

    ImageStorageManager(const ImageStorageManager&) = delete;
    ImageStorageManager& operator=(const ImageStorageManager&) = delete;

    // Makes a storage type known with its memory areas.
    void setupStorageGeneric(const char* typeName, ImageStorageMemInfo memInfo);
    // Names a type whose storages readbackAndDiscardEverythingPossible reads
    // back into CPU memory and drops.
    void addReadbackStorageType(const char* typeName);

    void registerStorage(const kav::text::FastString<char>& typeName,
                         const kav::util::SharedPtr<ImageStorage>& storage, RawPixelFormat format,
                         unsigned long long memoryConsumption);
    void unregisterStorage(const kav::util::WeakSharedPtr<ImageStorage>& storage,
                           RawPixelFormat format);
    // Makes the pair the most recently used.
    void touchStorage(const kav::util::WeakSharedPtr<ImageStorage>& storage, RawPixelFormat format);
    // Records the pair's new size and makes it the most recently used; a pair
    // that grows while an area is over its limit starts an eviction pass.
    // The caller holds the manager's mutex through `lock`.
    void adjustMemoryUsage(const Key& key, unsigned long long memoryConsumption,
                           kav::thread::ScopedLock<ReadMostlyMutex>& lock);
    void adjustMemoryUsageLocked(const Key& key, unsigned long long memoryConsumption);

    // Sets up an area with its first limit; a second call is reported and
    // changes nothing (updateMemoryLimit changes a limit).
    void setMemoryLimit(MemoryArea area, unsigned long long limit);
    void updateMemoryLimit(MemoryArea area, unsigned long long limit);
    bool isMemoryLimitAlreadySet(MemoryArea area);
    bool isMemoryLimitAlreadySetIntern(MemoryArea area) const;
    void setMemoryLimitToCurrentConsumption(MemoryArea area);

    // Brings the areas under their limits as far as the least recently used
    // pairs let go; while GPU memory is over its limit only GPU memory is
    // freed. A pass that is already running ignores the call. The caller
    // holds the manager's mutex through `lock`; the pass releases it while it
    // asks storages and tiles.
    void correctMemoryUsage(kav::thread::ScopedLock<ReadMostlyMutex>& lock);
    // One pass with the area's limit lowered by `bytes` below its total (to
    // 0 at the least).
    void discard(MemoryArea area, unsigned long long bytes);
    // One pass with every area's limit at 0; the limits are restored after.
    void discardEverythingPossible(MemoryArea area);
    void readbackAndDiscardEverythingPossible();
    bool readbackAndDiscardFilter(const kav::text::FastString<char>& typeName, const Key& key);

    void getStatistics(Statistics& out) const;
    // The registered records from the least to the most recently used.
    std::vector<StorageInfo> records() const;

private:
    ImageStorageManager();
    ~ImageStorageManager() = default;

    // Asks the record's storage, then its tile, to give the record's memory
    // back; true when it was given back.
    // A registered pair: its record and the stamp of its last use. The
    // stamp has a cache line of its own: the threads that look keys up read
    // the tree's nodes, and a use written beside them would take those lines
    // away from every other thread.
    struct Entry {
        StorageInfo info;
        alignas(64) std::atomic<std::uint64_t> lastUse{0};
    };
    // Orders keys by the storage's shared count, then by format; looks keys
    // up without copying the weak pointer.
    struct KeyLess {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return a.first < b.first || (!(b.first < a.first) && a.second < b.second);
        }
    };
    using Pairs = std::map<Key, Entry, KeyLess>;

    static bool tryFree(const StorageInfo& record);
    // The records from the least to the most recently used.
    std::vector<StorageInfo> recordsUnlocked() const;
    void correctMemoryUsageUnlocked(const std::vector<StorageInfo>& records,
                                    std::map<MemoryArea, std::uint64_t>& excess);

    mutable ReadMostlyMutex _mutex;
    bool _inCorrection = false;
    std::map<kav::text::FastString<char>, ImageStorageMemInfo> _storageInfo;
    std::set<kav::text::FastString<char>> _readbackStorageTypes;
    Pairs _lru;
    std::map<MemoryArea, std::uint64_t> _memoryConsumption;
    std::map<MemoryArea, std::uint64_t> _memoryLimit;
};

}  // namespace kav::imaging
