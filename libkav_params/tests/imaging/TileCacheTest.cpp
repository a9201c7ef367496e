/*
 * Checks the cache that keeps tiles by source, rectangle and version within a memory limit. The
 * cache owns recently used tiles, and beside them keeps weak entries through which an evicted tile
 * can be found again while someone else still holds it; cachedCost counts the first kind and
 * lifeCost the tiles still alive. Caching and lookups both change the order of use and may evict,
 * so the sequence of calls in a test decides its figures. Tiles are often told apart by the value
 * of their first sample.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "SourceSupport.h"
#include "imaging/TileCache.h"
#include "imaging/TilingImageSource.h"
#include "support/AssertionCapture.h"
#include "support/RecordingWriter.h"

namespace kav::imaging::test {
namespace {

using kav::test::ExpectAssertion;

// RGBA8: a tile of 10 x 10 pixels costs 400 bytes.
TileRef tileOf400(unsigned char value = 1) { return filledTile(Vec(10, 10), value); }

// Steps of 10 give neighbouring rectangles without overlap; rectAt(1) overlaps rectAt(0) yet is a
// separate key.
Rect rectAt(int x) { return Rect(Vec(x, 0), Vec(x + 10, 10)); }

// Returns a snapshot: fetch it again after a call that may change the cache.
TileCache::Statistics statistics() {
    TileCache::Statistics stats;
    TileCache::getStatistics(stats);
    return stats;
}

using TileCacheTest = TwoSourcesTest;

TEST_F(TileCacheTest, CostsEvictTheLeastRecentlyUsed) {
    TileCache::setMemoryLimit(1000);
    TileCache::cacheLifeTile(tileOf400(), _source.get(), rectAt(0), 0);
    TileCache::cacheLifeTile(tileOf400(), _source.get(), rectAt(10), 0);
    TileCache::cacheLifeTile(tileOf400(), _source.get(), rectAt(20), 0);
    // Read before the lookups below, since a lookup can itself take a tile back or evict one.
    // Three tiles would cost 1200, over the limit of 1000, so one went and 800 remain.
    const auto stats = statistics();
    EXPECT_EQ(stats.limit, 1000u);
    EXPECT_EQ(stats.cachedCost, 800u);
    EXPECT_EQ(stats.cachedCostBySource.at(_source.get()), 800u);
    // The version is typed because a plain 0 would convert equally well to the overload taking a
    // pointer, and the call would be ambiguous.
    EXPECT_FALSE(TileCache::getLifeTile(_source.get(), rectAt(0), std::uint64_t{0}))
        << "the first, held by nobody else, is gone";
    const TileRef second = TileCache::getLifeTile(_source.get(), rectAt(10), std::uint64_t{0});
    const TileRef third = TileCache::getLifeTile(_source.get(), rectAt(20), std::uint64_t{0});
    ASSERT_TRUE(second && third);
    // The real memory of the storages (rows padded), beside the nominal cost.
    EXPECT_EQ(stats.cachedMemory, second->memoryConsumption() + third->memoryConsumption());
    EXPECT_GE(stats.cachedMemory, stats.cachedCost);
}

TEST_F(TileCacheTest, ATileCostingMoreThanTheLimitEvictsEverythingAndStays) {
    TileCache::setMemoryLimit(1000);
    TileCache::cacheLifeTile(tileOf400(), _source.get(), rectAt(0), 0);
    TileCache::cacheLifeTile(tileOf400(), _other.get(), rectAt(0), 0);
    {
        // 20 x 20 pixels of 4 bytes cost 1600, more than the whole limit. Both older tiles go,
        // whichever source they belong to, and 1600 is left as the total.
        ExpectAssertion guard("costs < _maxCosts");
        TileCache::cacheLifeTile(filledTile(Vec(20, 20), 3), _source.get(), rectAt(50), 0);
    }
    const auto stats = statistics();
    EXPECT_EQ(stats.cachedCost, 1600u);
    EXPECT_GT(stats.cachedCost, stats.limit);
    EXPECT_EQ(firstSample(TileCache::getLifeTile(_source.get(), rectAt(50), std::uint64_t{0})), 3);
}

TEST_F(TileCacheTest, TilesOf64MiBAreAnnouncedAndCached) {
    RecordingWriter log;
    // The cost comes from size and format: this tile holds no pixels.
    const auto large = ImageTile::createNonCached(Vec(4096, 4096), PfRGBA8u);
    // 4096 x 4096 x 4 bytes is exactly 64 MiB, so the warning is due at that size already.
    TileCache::cacheLifeTile(large, _source.get(), Rect(Vec(0, 0), Vec(4096, 4096)), 0);
    EXPECT_TRUE(logged(log, "Tile memory exceeds 64 MB.", kWarning));
    EXPECT_EQ(statistics().cachedCost, 64u * 1024 * 1024);
}

TEST_F(TileCacheTest, AnEvictedTileHeldElsewhereIsTakenBackAndADeadOneForgotten) {
    TileCache::setMemoryLimit(1000);
    const TileRef kept = tileOf400(7);
    TileCache::cacheLifeTile(kept, _source.get(), rectAt(0), 5);
    TileCache::cacheLifeTile(tileOf400(), _source.get(), rectAt(10), 0);
    TileCache::cacheLifeTile(tileOf400(), _source.get(), rectAt(20), 0);  // evicts rectAt(0)
    auto stats = statistics();
    // The cache owns the tiles at 10 and 20; lifeCost adds `kept`: 3 x 400.
    EXPECT_EQ(stats.cachedCost, 800u);
    EXPECT_EQ(stats.lifeCost, 1200u) << "the evicted tile still lives in `kept`";

    std::uint64_t version = 0;
    // Taking the tile back raises the cost to 1200 again, so rectAt(10) must go; with no other
    // owner it dies, which leaves 800 in both figures.
    EXPECT_EQ(TileCache::getLifeTile(_source.get(), rectAt(0), &version), kept);
    EXPECT_EQ(version, 5u) << "taken back with its old version";
    stats = statistics();
    EXPECT_EQ(stats.cachedCost, 800u) << "taking it back evicted the least recent, rectAt(10)";
    EXPECT_EQ(stats.lifeCost, 800u) << "which nobody holds: it died";
    EXPECT_FALSE(TileCache::getLifeTile(_source.get(), rectAt(10), &version));
    EXPECT_EQ(version, 5u) << "not written without a tile";
}

TEST_F(TileCacheTest, ExactAndAnyVersionLookups) {
    TileCache::cacheLifeTile(tileOf400(6), _source.get(), rectAt(0), 6);
    // Versions must match exactly: 7 does not accept 6, and the failed lookup leaves the entry for
    // the next line.
    EXPECT_FALSE(TileCache::getLifeTile(_source.get(), rectAt(0), std::uint64_t{7}));
    EXPECT_EQ(firstSample(TileCache::getLifeTile(_source.get(), rectAt(0), std::uint64_t{6})), 6);
    std::uint64_t version = 0;
    EXPECT_EQ(firstSample(TileCache::getLifeTile(_source.get(), rectAt(0), &version)), 6);
    EXPECT_EQ(version, 6u);
    EXPECT_TRUE(TileCache::getLifeTile(_source.get(), rectAt(0), nullptr));
    EXPECT_FALSE(TileCache::getLifeTile(_other.get(), rectAt(0), nullptr)) << "keyed by source";
    EXPECT_FALSE(TileCache::getLifeTile(_source.get(), rectAt(1), nullptr)) << "and rectangle";

    // A newer version replaces the entry; caching the same version again is reported.
    TileCache::cacheLifeTile(tileOf400(8), _source.get(), rectAt(0), 8);
    EXPECT_EQ(firstSample(TileCache::getLifeTile(_source.get(), rectAt(0), std::uint64_t{8})), 8);
    // 400, not 800: the cost of the replaced tile was taken off.
    EXPECT_EQ(statistics().cachedCost, 400u);
    ExpectAssertion guard("existing.version != version");
    TileCache::cacheLifeTile(tileOf400(9), _source.get(), rectAt(0), 8);
}

TEST_F(TileCacheTest, LookupsOfAnyOutcomeMarkTheEntryMostRecentlyUsed) {
    // Exactly three tiles of 400 fit, so the fourth evicts one.
    TileCache::setMemoryLimit(1200);
    TileCache::cacheLifeTile(tileOf400(), _source.get(), rectAt(0), 6);
    TileCache::cacheLifeTile(tileOf400(), _source.get(), rectAt(10), 6);
    TileCache::cacheLifeTile(tileOf400(), _source.get(), rectAt(20), 6);
    // A lookup of the wrong version and a touch refresh the two oldest entries.
    EXPECT_FALSE(TileCache::getLifeTile(_source.get(), rectAt(0), std::uint64_t{7}));
    TileCache::touchLifeTile(_source.get(), rectAt(10));
    // From the oldest, the order is now 20, 0, 10, so rectAt(20) goes; without the two refreshes
    // it would be rectAt(0).
    TileCache::cacheLifeTile(tileOf400(), _source.get(), rectAt(30), 6);
    EXPECT_TRUE(TileCache::getLifeTile(_source.get(), rectAt(0), nullptr));
    EXPECT_TRUE(TileCache::getLifeTile(_source.get(), rectAt(10), nullptr));
    EXPECT_FALSE(TileCache::getLifeTile(_source.get(), rectAt(20), nullptr));
}

TEST_F(TileCacheTest, ClearLifeTilesForgetsOneSourceOnly) {
    const TileRef held = tileOf400();
    TileCache::cacheLifeTile(held, _source.get(), rectAt(0), 0);
    // A clear that began at rectangle (0, 0) would miss this entry and leave its 400 in the cost.
    TileCache::cacheLifeTile(tileOf400(), _source.get(), Rect(Vec(-10, -10), Vec(0, 0)), 0);
    TileCache::cacheLifeTile(tileOf400(2), _other.get(), rectAt(0), 0);
    TileCache::cacheLifeTile(tileOf400(2), _other.get(), rectAt(10), 0);
    TileCache::clearLifeTiles(_source.get());
    const auto stats = statistics();
    EXPECT_EQ(stats.cachedCost, 800u) << "lowered by exactly the source's costs";
    EXPECT_EQ(stats.cachedCostBySource.count(_source.get()), 0u);
    EXPECT_EQ(stats.lifeCostBySource.count(_source.get()), 0u) << "the weak entries went too";
    EXPECT_FALSE(TileCache::getLifeTile(_source.get(), rectAt(0), nullptr))
        << "not even a tile that is still held is found again";
    EXPECT_TRUE(TileCache::getLifeTile(_other.get(), rectAt(0), nullptr));
    EXPECT_TRUE(TileCache::getLifeTile(_other.get(), rectAt(10), nullptr));
}

TEST_F(TileCacheTest, ADestroyedSourceLeavesNothingBehind) {
    TileCache::cacheLifeTile(tileOf400(), _source.get(), rectAt(0), 0);
    // Serves only as a key after the reset and must not be dereferenced. Entries that outlived the
    // source could be found by a new source at the same address.
    const ImageSource* address = _source.get();
    _source.reset();
    const auto stats = statistics();
    EXPECT_EQ(stats.cachedCost, 0u);
    EXPECT_EQ(stats.lifeCostBySource.count(address), 0u);
}

TEST_F(TileCacheTest, DisableStopsAddingButNotFinding) {
    TileCache::cacheLifeTile(tileOf400(4), _source.get(), rectAt(0), 0);
    TileCache::disable();
    TileCache::cacheLifeTile(tileOf400(5), _source.get(), rectAt(10), 0);
    // A newer version for a cached rectangle is ignored as well: value 4 and version 0 remain.
    TileCache::cacheLifeTile(tileOf400(5), _source.get(), rectAt(0), 1);
    EXPECT_FALSE(TileCache::getLifeTile(_source.get(), rectAt(10), nullptr));
    // Starts at 9 so that reading 0 proves the lookup wrote it.
    std::uint64_t version = 9;
    EXPECT_EQ(firstSample(TileCache::getLifeTile(_source.get(), rectAt(0), &version)), 4);
    EXPECT_EQ(version, 0u);
    TileCache::enable();
    TileCache::cacheLifeTile(tileOf400(5), _source.get(), rectAt(10), 0);
    EXPECT_TRUE(TileCache::getLifeTile(_source.get(), rectAt(10), nullptr));
}

TEST_F(TileCacheTest, ClearCacheKeepsTheWeakEntries) {
    const TileRef held = tileOf400(3);
    TileCache::cacheLifeTile(held, _source.get(), rectAt(0), 2);
    TileCache::cacheLifeTile(tileOf400(), _source.get(), rectAt(10), 2);
    // Drops the cache's own references: the tile at rectAt(10) dies, while `held` keeps the other
    // findable. clearLifeTiles, by contrast, removes the weak entries too.
    TileCache::clearCache();
    auto stats = statistics();
    EXPECT_EQ(stats.cachedCost, 0u);
    EXPECT_EQ(stats.lifeCost, 400u);
    EXPECT_EQ(TileCache::getLifeTile(_source.get(), rectAt(0), std::uint64_t{2}), held);
    EXPECT_FALSE(TileCache::getLifeTile(_source.get(), rectAt(10), nullptr));
    EXPECT_EQ(statistics().cachedCost, 400u) << "taken back";
}

TEST_F(TileCacheTest, TilingSourcesAreNotForTheCache) {
    auto grid = ImageSource::TileGrid(1, 1);
    grid(0, 0) = tileOf400();
    const auto tiling = TilingImageSource::create(Vec(10, 10), Vec(10, 10), grid, PfRGBA8u);
    ASSERT_TRUE(tiling);
    // Created after the source, so that only the cache call can raise the expected assertion.
    ExpectAssertion guard("dynamic_cast<const TilingImageSource*>(source) == nullptr");
    TileCache::cacheLifeTile(grid(0, 0), tiling.get(), rectAt(0), 0);
}

TEST_F(TileCacheTest, AllocTileMakesANewUncachedTileEachTime) {
    const auto a = TileCache::allocTile(Vec(3, 2), PfRGB8u, DrawParameters());
    const auto b = TileCache::allocTile(Vec(3, 2), PfRGB8u, DrawParameters());
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->size(), Vec(3, 2));
    EXPECT_EQ(a->pixelFormat(), PfRGB8u);
    // Neither allocation entered the cache, although both tiles are still alive here.
    EXPECT_EQ(statistics().cachedCost, 0u);
    EXPECT_FALSE(TileCache::freeStorageGen(typeid(RawImageStorage).name()));
}

}  // namespace
}  // namespace kav::imaging::test
