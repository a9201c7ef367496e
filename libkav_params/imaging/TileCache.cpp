#include "imaging/TileCache.h"

#include <climits>
#include <utility>
#include <vector>

#include "Assert.h"
#include "container/LRUCache.h"
#include "debug/Log.h"
#include "imaging/ImageStorage.h"
#include "imaging/ImageTile.h"
#include "imaging/TilingImageSource.h"
#include "thread/Mutex.h"

namespace kav::imaging {

namespace {

using kav::util::SharedPtr;
using kav::util::WeakSharedPtr;
using Lock = kav::thread::ScopedLock<kav::thread::Mutex>;
using Key = std::pair<const ImageSource*, kav::math::GenRect<int>>;
using TileRef = SharedPtr<const ImageTile>;

constexpr std::uint64_t kDefaultLimit = 512ull * 1024 * 1024;
constexpr std::uint64_t kLargeTileCost = 64ull * 1024 * 1024;

struct LifeTile {
    TileRef tile;
    std::uint64_t version = 0;
    // The nominal cost from the tile's size and format, fixed when the value is made.
    std::uint64_t cost = 0;
};

struct CacheCostFunction {
    std::uint64_t operator()(const LifeTile& value) const { return value.cost; }
};

using TileLRU = kav::container::LRUCache<Key, LifeTile, CacheCostFunction>;
// Entries that left the cache, released only after the mutex.
using Released = TileLRU::EntryList;

struct TileCacheState {
    bool enabled = true;
    kav::thread::Mutex mutex;
    TileLRU lru{kDefaultLimit};
    // The weak reference and version of every tile taken, until found dead or cleared.
    std::map<Key, std::pair<WeakSharedPtr<const ImageTile>, std::uint64_t>> lifeTiles;
};

// Made at the first use and never freed, so that late users (threads still
// running at exit, the clearing at exit) always find it.
TileCacheState& state() {
    static TileCacheState* const s_rc = new TileCacheState;
    return *s_rc;
}

// Creates the state with the library and drops the strong entries at exit.
// The objects that releasing a tile reaches (storage manager, memory manager,
// storage registry) are themselves never freed, so they are still there.
struct TileCacheInitilizer {
    TileCacheInitilizer() { state(); }
    ~TileCacheInitilizer() { TileCache::clearCache(); }
} s_initializer;

std::uint64_t costOf(const ImageTile& tile) {
    return ImageStorage::computeMemoryCost(static_cast<unsigned long>(tile.width()),
                                           static_cast<unsigned long>(tile.height()),
                                           tile.pixelFormat());
}

// With the mutex held: the strong entry (made most recently used), or a life
// tile taken back into the cache. A dead weak entry is forgotten.
bool findLifeTile(TileCacheState& s, const Key& key, LifeTile& out, Released& released) {
    if (s.lru.get(key, out)) {
        return true;
    }
    const auto it = s.lifeTiles.find(key);
    if (it == s.lifeTiles.end()) {
        return false;
    }
    TileRef tile = it->second.first.lock();
    if (!tile) {
        s.lifeTiles.erase(it);
        return false;
    }
    out = LifeTile{tile, it->second.second, costOf(*tile)};
    s.lru.add(key, out, &released);
    return true;
}

}  // namespace

void TileCache::cacheLifeTile(TileRef tile, const ImageSource* source,
                              const kav::math::GenRect<int>& rect, std::uint64_t version) {
    KAV_ASSERT(dynamic_cast<const TilingImageSource*>(source) == nullptr);
    if (!KAV_ASSERT(tile)) {
        return;
    }
    TileCacheState& s = state();
    Released evicted;
    LifeTile existing;
    Lock lock(s.mutex);
    if (!s.enabled) {
        return;
    }
    const Key key(source, rect);
    if (s.lru.get(key, existing)) {
        KAV_ASSERT(existing.version != version);
    }
    const LifeTile value{tile, version, costOf(*tile)};
    if (value.cost >= kLargeTileCost) {
        kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Warning,
                         "Tile memory exceeds 64 MB.");
    }
    s.lru.add(key, value, &evicted);
    s.lifeTiles[key] = {WeakSharedPtr<const ImageTile>(tile), version};
}

TileRef TileCache::getLifeTile(const ImageSource* source, const kav::math::GenRect<int>& rect,
                               std::uint64_t version) {
    TileCacheState& s = state();
    Released released;
    LifeTile found;
    Lock lock(s.mutex);
    if (findLifeTile(s, Key(source, rect), found, released) && found.version == version) {
        return found.tile;
    }
    return {};
}

TileRef TileCache::getLifeTile(const ImageSource* source, const kav::math::GenRect<int>& rect,
                               std::uint64_t* version) {
    TileCacheState& s = state();
    Released released;
    LifeTile found;
    Lock lock(s.mutex);
    if (!findLifeTile(s, Key(source, rect), found, released)) {
        return {};
    }
    if (version != nullptr) {
        *version = found.version;
    }
    return found.tile;
}

void TileCache::touchLifeTile(const ImageSource* source, const kav::math::GenRect<int>& rect) {
    TileCacheState& s = state();
    Released released;
    LifeTile found;
    Lock lock(s.mutex);
    findLifeTile(s, Key(source, rect), found, released);
}

void TileCache::clearLifeTiles(const ImageSource* source) {
    TileCacheState& s = state();
    Released removed;
    Lock lock(s.mutex);
    s.lru.filter(kav::util::Function1<bool, const Key>(
                     [source](const Key& key) { return key.first == source; }),
                 &removed);
    // Keys order by source first: the source's weak entries are one run.
    const kav::math::GenVec<int, 2> lowest(INT_MIN, INT_MIN);
    auto it = s.lifeTiles.lower_bound(Key(source, kav::math::GenRect<int>(lowest, lowest)));
    while (it != s.lifeTiles.end() && it->first.first == source) {
        it = s.lifeTiles.erase(it);
    }
}

SharedPtr<ImageTile> TileCache::allocTile(const kav::math::GenVec<int, 2>& size,
                                          RawPixelFormat format, const DrawParameters& params) {
    return ImageTile::createNonCached(size, format, params);
}

bool TileCache::freeStorageGen(const char* /*typeName*/) { return false; }

void TileCache::setMemoryLimit(unsigned long long limit) {
    TileCacheState& s = state();
    Lock lock(s.mutex);
    s.lru._maxCosts = limit;
}

void TileCache::enable() {
    TileCacheState& s = state();
    Lock lock(s.mutex);
    s.enabled = true;
}

void TileCache::disable() {
    TileCacheState& s = state();
    Lock lock(s.mutex);
    s.enabled = false;
}

void TileCache::getStatistics(Statistics& stats) {
    TileCacheState& s = state();
    std::vector<TileRef> alive;  // released after the mutex
    Lock lock(s.mutex);
    stats.limit = s.lru._maxCosts;
    stats.cachedCostBySource.clear();
    stats.lifeCostBySource.clear();
    stats.lifeCost = 0;
    stats.lifeMemory = 0;
    for (const auto& [key, entry] : s.lifeTiles) {
        TileRef tile = entry.first.lock();
        if (!tile) {
            continue;
        }
        const std::uint64_t cost = costOf(*tile);
        stats.lifeCost += cost;
        stats.lifeCostBySource[key.first] += cost;
        stats.lifeMemory += tile->memoryConsumption();
        alive.push_back(std::move(tile));
    }
    stats.cachedCost = 0;
    stats.cachedMemory = 0;
    for (const auto& [key, value] : s.lru) {
        if (!value.tile) {
            continue;
        }
        stats.cachedCost += value.cost;
        stats.cachedCostBySource[key.first] += value.cost;
        stats.cachedMemory += value.tile->memoryConsumption();
    }
}

void TileCache::clearCache() {
    TileCacheState& s = state();
    Released removed;
    Lock lock(s.mutex);
    s.lru.filter(kav::util::Function1<bool, const Key>([](const Key&) { return true; }), &removed);
}

}  // namespace kav::imaging
