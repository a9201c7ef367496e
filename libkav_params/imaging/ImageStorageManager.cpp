/*
 * Keeps a record of bytes and last use for each registered pair of storage and pixel format, sums
 * the bytes per memory area, and frees the least recently used pairs when a total grows past its
 * limit. Byte changes go through adjustMemoryUsage, which starts correctMemoryUsage on growth over
 * a limit. That takes a sorted copy of the records, releases _mutex and lets tryFree ask storages
 * and tiles to give memory up, since their discards can come back here to unregister. An area is
 * counted only once it has an entry in _memoryConsumption, which setMemoryLimit normally creates.
 */
#include "imaging/ImageStorageManager.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>

#include "Assert.h"
#include "debug/Log.h"
#include "debugext/ThreadDebugUnit.h"
#include "imaging/ImageStorage.h"
#include "imaging/ImageTile.h"
#include "imaging/ImageTileContext.h"
#include "imaging/RawImageStorage.h"
#include "memorymanager/CacheObject.h"
#include "thread/JobDispatcher.h"

namespace kav::imaging {

using kav::thread::ScopedLock;
using kav::util::SharedPtr;
using Lock = ScopedLock<ReadMostlyMutex>;

namespace {

std::atomic<ImageStorageManager*> s_instance{nullptr};
std::mutex s_instanceMutex;

// The time of a use: increasing on every thread, comparable between them.
std::uint64_t useStamp() {
    thread_local std::uint64_t last = 0;
    // Follows the global recency but still moves on when that stands still: with last at 10, a
    // recency of 8 gives 11 and one of 50 gives 50.
    last = std::max(last + 1, kav::memorymanager::currentRecency());
    return last;
}

}  // namespace

const char* memoryAreaName(MemoryArea area) {
    switch (area) {
        case MemoryAreaCPU:
            return "CPU Memory";
        case MemoryAreaGPU:
            return "GPU Memory";
    }
    return "UnknownMemoryArea";
}

ImageStorageManager* ImageStorageManager::instance() {
    // The acquire load pairs with the release store below, so a thread that sees the pointer also
    // sees the constructed manager and needs no mutex.
    if (ImageStorageManager* manager = s_instance.load(std::memory_order_acquire)) {
        return manager;
    }
    std::lock_guard guard(s_instanceMutex);
    // Checked again under the mutex, as another thread may have created the manager since the
    // first load. Relaxed is enough because the mutex already orders the two threads.
    ImageStorageManager* manager = s_instance.load(std::memory_order_relaxed);
    if (manager == nullptr) {
        manager = new ImageStorageManager;
        s_instance.store(manager, std::memory_order_release);
    }
    return manager;
}

void ImageStorageManager::freeInstance() {
    std::lock_guard guard(s_instanceMutex);
    // Pointers obtained from instance() earlier dangle after this, and a later instance() call
    // builds a new, empty manager.
    delete s_instance.exchange(nullptr);
}

ImageStorageManager::ImageStorageManager() { setupStorageGeneric(kRawImageStorage, MemoryAreaCPU); }

void ImageStorageManager::setupStorageGeneric(const char* typeName, ImageStorageMemInfo memInfo) {
    Lock lock(_mutex);
    const kav::text::FastString<char> storage_type(typeName);
    KAV_ASSERT(_storageInfo.find(storage_type) == _storageInfo.end());
    // memInfo is a bit mask of areas, so a type may count against more than one. A repeated name
    // is reported by the assertion and then takes the new mask.
    _storageInfo[storage_type] = memInfo;
}

void ImageStorageManager::addReadbackStorageType(const char* typeName) {
    Lock lock(_mutex);
    _readbackStorageTypes.insert(kav::text::FastString<char>(typeName));
}

void ImageStorageManager::registerStorage(const kav::text::FastString<char>& typeName,
                                          const SharedPtr<ImageStorage>& storage,
                                          RawPixelFormat format,
                                          unsigned long long memoryConsumption) {
    Lock lock(_mutex);
    const auto it = _storageInfo.find(typeName);
    KAV_ASSERT(it != _storageInfo.end());
    const RawPixelFormat pf = format;
    KAV_ASSERT(pf != PfInvalid);
    // The storage type must have been set up beforehand. An unknown type or an empty pointer
    // leaves the records and totals untouched.
    if (it == _storageInfo.end() || !storage) {
        return;
    }
    const Key key(storage, format);
    if (_lru.find(key) != _lru.end()) {
        // A pair registered twice: its old bytes leave the area totals before
        // the record is replaced.
        adjustMemoryUsage(key, 0, lock);
    }
    Entry& entry = _lru[key];
    entry.info = StorageInfo();
    entry.info.storageType = typeName;
    entry.info.storage = storage;
    entry.info.tile = storage->parent();
    entry.info.memInfo = it->second;
    entry.info.pixelFormat = format;
    entry.lastUse = useStamp();
    // The bytes go in through adjustMemoryUsage so that the totals and the limit check follow. The
    // call may release the lock for a correction, so entry must not be used after it.
    adjustMemoryUsage(key, memoryConsumption, lock);
}

// Takes the pair's new size, not a difference, and applies the change to each counted area of its
// type. The caller holds the lock, but it may be released and retaken inside when a correction
// runs, so iterators into _lru must not be kept across a call that can grow.
void ImageStorageManager::adjustMemoryUsage(const Key& key, unsigned long long memoryConsumption,
                                            Lock& lock) {
    const auto found = _lru.find(key);
    const bool ret = found != _lru.end();
    if (!KAV_ASSERT(ret)) {
        return;
    }
    // Reporting a size counts as a use, even when the size is unchanged.
    found->second.lastUse = useStamp();
    StorageInfo& si = found->second.info;
    if (memoryConsumption == si.memoryConsumption) {
        return;
    }
    const auto itsi = _storageInfo.find(si.storageType);
    if (!KAV_ASSERT(itsi != _storageInfo.end())) {
        return;
    }
    bool overLimit = false;
    for (auto it = _memoryConsumption.begin(); it != _memoryConsumption.end(); ++it) {
        if ((itsi->second & it->first) == 0) {
            continue;
        }
        // The new size is added before the old one is subtracted, and the check keeps the unsigned
        // total from wrapping. A total of 100 with a pair going from 30 to 50 becomes 120; a total
        // smaller than the amount to remove becomes 0.
        if (KAV_ASSERT(it->second + memoryConsumption >= si.memoryConsumption)) {
            it->second = it->second + memoryConsumption - si.memoryConsumption;
        } else {
            it->second = 0;
        }
        const auto limit = _memoryLimit.find(it->first);
        overLimit = overLimit || (limit != _memoryLimit.end() && limit->second < it->second);
        if (kav::debugext::ThreadDebugUnit* unit = kav::debugext::ThreadDebugUnit::instance()) {
            unit->logScalarValue(memoryAreaName(it->first),
                                 static_cast<double>(it->second) / 1048576.0);
        }
    }
    const bool grew = si.memoryConsumption < memoryConsumption;
    si.memoryConsumption = memoryConsumption;
    // Shrinking never starts a correction, so callers that pass 0 keep the lock throughout. The
    // new size is stored beforehand because the correction copies the records.
    if (grew && overLimit) {
        correctMemoryUsage(lock);
    }
}

void ImageStorageManager::adjustMemoryUsageLocked(const Key& key,
                                                  unsigned long long memoryConsumption) {
    Lock lock(_mutex);
    adjustMemoryUsage(key, memoryConsumption, lock);
}

void ImageStorageManager::unregisterStorage(const kav::util::WeakSharedPtr<ImageStorage>& storage,
                                            RawPixelFormat format) {
    Lock lock(_mutex);
    const Key key(storage, format);
    // Takes the pair's bytes out of the area totals while the record still exists; erasing first
    // would leave them counted for good.
    adjustMemoryUsage(key, 0, lock);
    const auto it = _lru.find(key);
    if (KAV_ASSERT(it != _lru.end())) {
        _lru.erase(it);
    }
}

void ImageStorageManager::touchStorage(const kav::util::WeakSharedPtr<ImageStorage>& storage,
                                       RawPixelFormat format) {
    // A shared lock is enough: the map itself does not change, and lastUse is written atomically,
    // so several threads can touch storages at once.
    SharedLock lock(_mutex);
    const auto it = _lru.find(
        std::pair<const kav::util::WeakSharedPtr<ImageStorage>&, RawPixelFormat>(storage, format));
    if (KAV_ASSERT(it != _lru.end())) {
        it->second.lastUse.store(useStamp(), std::memory_order_relaxed);
    }
}

// Sets the first limit of an area and starts its total at 0. Bytes registered before this call are
// not counted, so it belongs ahead of the area's first storage. A second call is reported and
// changes nothing; updateMemoryLimit is the way to change a limit.
void ImageStorageManager::setMemoryLimit(MemoryArea area, unsigned long long limit) {
    Lock lock(_mutex);
    const MemoryArea memory_area = area;
    const bool noLimit = KAV_ASSERT(_memoryLimit.find(memory_area) == _memoryLimit.end());
    const bool noTotal =
        KAV_ASSERT(_memoryConsumption.find(memory_area) == _memoryConsumption.end());
    if (!noLimit || !noTotal) {
        return;
    }
    _memoryLimit[area] = limit;
    _memoryConsumption[area] = 0;
    correctMemoryUsage(lock);
}

void ImageStorageManager::updateMemoryLimit(MemoryArea area, unsigned long long limit) {
    Lock lock(_mutex);
    if (!isMemoryLimitAlreadySetIntern(area)) {
        // setMemoryLimit takes _mutex itself, so it has to be released first.
        lock.unlock();
        setMemoryLimit(area, limit);
        return;
    }
    _memoryLimit[area] = limit;
    correctMemoryUsage(lock);
}

bool ImageStorageManager::isMemoryLimitAlreadySet(MemoryArea area) {
    Lock lock(_mutex);
    return isMemoryLimitAlreadySetIntern(area);
}

bool ImageStorageManager::isMemoryLimitAlreadySetIntern(MemoryArea area) const {
    return _memoryLimit.find(area) != _memoryLimit.end();
}

void ImageStorageManager::setMemoryLimitToCurrentConsumption(MemoryArea area) {
    Lock lock(_mutex);
    // An area without a total gets one of 0 here, and with it a limit of 0.
    _memoryLimit[area] = _memoryConsumption[area];
    correctMemoryUsage(lock);
}

void ImageStorageManager::discard(MemoryArea area, unsigned long long bytes) {
    Lock lock(_mutex);
    const std::uint64_t kept = _memoryLimit[area];
    const std::uint64_t total = _memoryConsumption[area];
    // Lowers the limit for one correction so that the excess equals the requested bytes: a total
    // of 500 and a request for 200 give a limit of 300. Asking for more than the total gives 0
    // rather than wrapping.
    _memoryLimit[area] = total > bytes ? total - bytes : 0;
    correctMemoryUsage(lock);
    _memoryLimit[area] = kept;
}

void ImageStorageManager::discardEverythingPossible(MemoryArea /*area*/) {
    Lock lock(_mutex);
    const std::map<MemoryArea, std::uint64_t> kept = _memoryLimit;
    for (auto& [area, limit] : _memoryLimit) {
        limit = 0;
    }
    correctMemoryUsage(lock);
    _memoryLimit = kept;
}

// Called with the lock held and returns with it held, but releases it while memory is being freed.
// What the caller looked up before may be gone afterwards.
void ImageStorageManager::correctMemoryUsage(Lock& lock) {
    // Freeing can register a read-back storage and so grow a total again. The flag stops that from
    // starting a nested correction, and also makes other threads skip theirs meanwhile.
    if (_inCorrection) {
        return;
    }
    _inCorrection = true;
    try {
        const std::vector<StorageInfo> records = recordsUnlocked();
        std::map<MemoryArea, std::uint64_t> excess;
        for (const auto& [area, total] : _memoryConsumption) {
            const auto limit = _memoryLimit.find(area);
            // An area without a limit is allowed the largest value, so it has no excess.
            const std::uint64_t allowed = limit != _memoryLimit.end() ? limit->second : UINT64_MAX;
            excess[area] = total > allowed ? total - allowed : 0;
        }
        // Reading GPU pixels back fills CPU memory, so the two are not reduced in the same pass; a
        // CPU excess waits for a later correction.
        if (excess[MemoryAreaGPU] != 0) {
            excess[MemoryAreaCPU] = 0;
        }
        // Discards may destroy storages, whose unregister calls take _mutex again.
        lock.unlock();
        correctMemoryUsageUnlocked(records, excess);
    } catch (const std::exception& e) {
        kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Debug,
                         "ImageStorageManger could not complete gracefully, caught exception: %*") %
            e.what();
    } catch (...) {
        kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Debug,
                         "ImageStorageManager could not complete gracefully, Unknown exception");
    }
    // An exception may have come before or after the unlock, so the state is checked.
    // _inCorrection must be cleared under the lock.
    if (!lock.locked()) {
        lock.lock();
    }
    _inCorrection = false;
}

// Walks the records from least to most recently used until no excess is left. With an excess of
// 100 and freed records of 60, 30 and 50 bytes, it falls to 40, 10 and 0, and the next record ends
// the walk.
void ImageStorageManager::correctMemoryUsageUnlocked(const std::vector<StorageInfo>& records,
                                                     std::map<MemoryArea, std::uint64_t>& excess) {
    for (const StorageInfo& record : records) {
        bool anyExcess = false;
        std::uint64_t* areaExcess = nullptr;
        for (auto& [area, bytes] : excess) {
            if (bytes == 0) {
                continue;
            }
            anyExcess = true;
            // A record whose type lies in several areas is counted against the first of them that
            // still has an excess.
            if ((record.memInfo & area) != 0) {
                areaExcess = &bytes;
                break;
            }
        }
        if (!anyExcess) {
            return;
        }
        // A record that nothing could free leaves the excess as it is.
        if (areaExcess != nullptr && tryFree(record)) {
            *areaExcess -= std::min(*areaExcess, record.memoryConsumption);
        }
    }
}

// Tries the cheapest way first: the storage gives up one format, then the tile drops the storage
// type, then the tile is read back into raw pixels and asked again. An expired tile or storage
// counts as not freed, so the excess stays as it is.
bool ImageStorageManager::tryFree(const StorageInfo& record) {
    const SharedPtr<ImageTile> tile = record.tile.lock();
    SharedPtr<ImageStorage> storage = record.storage.lock();
    if (!tile || !storage) {
        return false;
    }
    if (storage->tryDiscardPixelFormat(record.pixelFormat)) {
        return true;
    }
    // This strong pointer would keep the storage, and its memory, alive after the tile has dropped
    // it.
    storage.reset();
    if (tile->tryDiscardDataGeneric(record.storageType)) {
        return true;
    }
    // Only the OpenGL job thread may read GPU storages back.
    if (!kav::thread::defaultJobDispatcher()->isGLThread()) {
        return false;
    }
    try {
        if (!tile->tryGetData<RawImageStorage>()) {
            return false;
        }
    } catch (const std::exception&) {
        // A failed read-back costs just this record, and the walk goes on. Exceptions of other
        // types end the whole correction in correctMemoryUsage.
        kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Debug,
                         "Failed to read back data. Continuing with other stores.");
        return false;
    }
    // Asked a second time because the tile now has raw data to fall back on.
    return tile->tryDiscardDataGeneric(record.storageType);
}

void ImageStorageManager::readbackAndDiscardEverythingPossible() {
    std::vector<kav::text::FastString<char>> types;
    std::vector<Key> keys;
    {
        // Types and keys are copied under the lock and worked on without it, because discarding
        // can call back into unregisterStorage.
        Lock lock(_mutex);
        for (const auto& type : _readbackStorageTypes) {
            // Raw storage is what the others are read back into, so it is not discarded here.
            if (!(type == kRawImageStorage)) {
                types.push_back(type);
            }
        }
        for (const auto& entry : _lru) {
            keys.push_back(entry.first);
        }
    }
    std::vector<bool> discarded(keys.size(), false);
    for (const auto& type : types) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!discarded[i]) {
                discarded[i] = readbackAndDiscardFilter(type, keys[i]);
            }
        }
    }
    Lock lock(_mutex);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A discard may already have unregistered the pair, so it is looked up again before its
        // bytes and record are removed.
        if (discarded[i] && _lru.find(keys[i]) != _lru.end()) {
            adjustMemoryUsage(keys[i], 0, lock);
            _lru.erase(keys[i]);
        }
    }
}

bool ImageStorageManager::readbackAndDiscardFilter(const kav::text::FastString<char>& typeName,
                                                   const Key& key) {
    const SharedPtr<ImageStorage> storage = key.first.lock();
    // A storage or tile that no longer exists counts as discarded, which lets the caller drop a
    // leftover record.
    if (!storage) {
        return true;
    }
    const SharedPtr<ImageTile> tile = storage->parent().lock();
    if (!tile) {
        return true;
    }
    // Raw pixels are fetched before the discard so that the tile still has its contents
    // afterwards.
    tile->getData<RawImageStorage>();
    return tile->tryDiscardDataGeneric(typeName);
}

void ImageStorageManager::getStatistics(Statistics& out) const {
    Lock lock(_mutex);
    const auto value = [](const std::map<MemoryArea, std::uint64_t>& map, MemoryArea area) {
        const auto it = map.find(area);
        // An area with no entry reads as 0, so a missing limit looks the same as a limit of 0.
        return it != map.end() ? it->second : 0;
    };
    out.gpuMemoryLimit = value(_memoryLimit, MemoryAreaGPU);
    out.cpuMemoryLimit = value(_memoryLimit, MemoryAreaCPU);
    out.gpuMemoryConsumption = value(_memoryConsumption, MemoryAreaGPU);
    out.cpuMemoryConsumption = value(_memoryConsumption, MemoryAreaCPU);
}

std::vector<ImageStorageManager::StorageInfo> ImageStorageManager::records() const {
    Lock lock(_mutex);
    return recordsUnlocked();
}

// Copies the records, least recently used first; the caller must hold _mutex. Sorting works on
// stamps read once and on pointers into _lru, which stay valid only while the lock prevents
// erasing.
std::vector<ImageStorageManager::StorageInfo> ImageStorageManager::recordsUnlocked() const {
    std::vector<std::pair<std::uint64_t, const StorageInfo*>> order;
    order.reserve(_lru.size());
    for (const auto& entry : _lru) {
        order.emplace_back(entry.second.lastUse.load(std::memory_order_relaxed),
                           &entry.second.info);
    }
    // Equal stamps (uses on two threads at the same moment) keep key order.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<StorageInfo> out;
    out.reserve(order.size());
    for (const auto& [stamp, info] : order) {
        out.push_back(*info);
    }
    return out;
}

}  // namespace kav::imaging
