// Image sources and the tile cache:
//   - TileCache::getLifeTile of one of 10^4 cached tiles (hit) and of a
//     rectangle that is not cached (miss), on one and on eight threads, beside
//     OpenImageIO's ImageCache::get_tile + release_tile hit on one of 10^4
//     tiles of a tiled TIFF;
//   - building the job graph of 10^3 tiles with computeJobsV, caching on and
//     off (the counter time_per_tile);
//   - how closely the cache's nominal cost (size × format) tracks the real
//     memory of the cached tiles' storages after a mixed read workload (the
//     counters cached_cost, cached_memory and memory_per_cost).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "OiioTiledCache.h"
#include "imaging/ImageSource.h"
#include "imaging/ImageTile.h"
#include "imaging/TileCache.h"
#include "tests/filesystem/TempDir.h"

namespace {

using kav::imaging::ImageSource;
using kav::imaging::ImageTile;
using kav::imaging::TileCache;
using kav::imaging::TileLayout;
using kav::imaging::TileRef;
using kav::util::SharedPtr;
using Vec = kav::math::GenVec<int, 2>;
using Rect = kav::math::GenRect<int>;

constexpr int kTile = 16;
constexpr int kSide = 100;  // 100 x 100 = 10^4 tiles
constexpr int kEntries = kSide * kSide;
constexpr int kThreads = 8;

const std::string& folder() {
    static const kav::test::TempDir folder;
    return folder.path();
}

// A source of the given number of tiles whose tiles are empty (the cache
// needs only their size and format).
class BenchSource : public ImageSource {
public:
    explicit BenchSource(Vec tiles)
        : ImageSource(Vec(tiles.x * kTile, tiles.y * kTile), kav::imaging::PfRGBA8u),
          _layout(size(), Vec(kTile, kTile), Vec(0, 0), size()) {}
    TileLayout tileLayout() const override { return _layout; }
    TileRef computeTileData(std::uint64_t, std::uint64_t) override {
        return ImageTile::createNonCached(Vec(kTile, kTile), kav::imaging::PfRGBA8u);
    }

private:
    TileLayout _layout;
};

Rect tileRect(int index) {
    const int x = (index % kSide) * kTile;
    const int y = (index / kSide) * kTile;
    return Rect(Vec(x, y), Vec(x + kTile, y + kTile));
}

// 10^4 tiles in the cache under one source, and a random order of lookups.
// The tiles are also held here, so that a lookup takes them back should the
// cache have dropped them.
struct CachedTiles {
    CachedTiles() : source((new BenchSource(Vec(kSide, kSide)))->setupSelfRef()) {
        for (int i = 0; i < kEntries; ++i) {
            tiles.push_back(source->computeTileData(0, 0));
            TileCache::cacheLifeTile(tiles.back(), source.get(), tileRect(i), 1);
        }
        std::mt19937 random(11);
        for (int i = 0; i < 4096; ++i) order.push_back(static_cast<int>(random() % kEntries));
    }
    ImageSource::Ptr source;
    std::vector<TileRef> tiles;
    std::vector<int> order;
};

CachedTiles& cached() {
    static CachedTiles instance;
    return instance;
}

void BM_CacheHit(benchmark::State& state) {
    CachedTiles& c = cached();
    size_t next = static_cast<size_t>(state.thread_index()) * 512;
    for (auto _ : state) {
        const TileRef tile = TileCache::getLifeTile(
            c.source.get(), tileRect(c.order[next++ & 4095]), std::uint64_t{1});
        benchmark::DoNotOptimize(tile.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CacheHit)->Threads(1)->Threads(kThreads)->UseRealTime();

void BM_CacheMiss(benchmark::State& state) {
    CachedTiles& c = cached();
    size_t next = static_cast<size_t>(state.thread_index()) * 512;
    for (auto _ : state) {
        // Shifted by one pixel: a key that is never cached.
        Rect rect = tileRect(c.order[next++ & 4095]);
        rect.mins.x += 1;
        const TileRef tile = TileCache::getLifeTile(c.source.get(), rect, std::uint64_t{1});
        benchmark::DoNotOptimize(tile.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CacheMiss)->Threads(1)->Threads(kThreads)->UseRealTime();

// Reads every tile once, so that the lookups hit.
int readEveryTile(kav::bench::OiioTiledCache& c) {
    for (int i = 0; i < kEntries; ++i) {
        const Rect rect = tileRect(i);
        c.cache->release_tile(c.cache->get_tile(c.name, 0, 0, rect.xmin(), rect.ymin(), 0));
    }
    return kEntries;
}

// A tiled RGBA8 TIFF of 10^4 tiles of 16 x 16, every tile held by one ImageCache.
kav::bench::OiioTiledCache& oiio() {
    static kav::bench::OiioTiledCache instance(folder() + "/tiles.tif", kTile * kSide,
                                               kTile * kSide, kTile);
    static const int read = readEveryTile(instance);
    benchmark::DoNotOptimize(read);
    return instance;
}

void BM_OiioCacheHit(benchmark::State& state) {
    kav::bench::OiioTiledCache& c = oiio();
    const std::vector<int>& order = cached().order;
    size_t next = static_cast<size_t>(state.thread_index()) * 512;
    for (auto _ : state) {
        const Rect rect = tileRect(order[next++ & 4095]);
        OIIO::ImageCache::Tile* tile = c.cache->get_tile(c.name, 0, 0, rect.xmin(), rect.ymin(), 0);
        benchmark::DoNotOptimize(tile);
        c.cache->release_tile(tile);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OiioCacheHit)->Threads(1)->Threads(kThreads)->UseRealTime();

// The job graph of 10^3 tiles (40 x 25), built anew in each iteration.
void BM_ComputeJobs(benchmark::State& state) {
    const bool caching = state.range(0) != 0;
    const ImageSource::Ptr source = (new BenchSource(Vec(40, 25)))->setupSelfRef();
    source->enableCaching(caching);
    std::vector<Vec> tiles;
    source->tileLayout().tiles(tiles);
    for (auto _ : state) {
        kav::thread::DependentJob::JobSet jobs;
        kav::thread::DependentJobMerger merger;
        bool outOfDate = false;
        auto producers = source->computeJobsV(tiles, jobs, merger, 0, &outOfDate);
        benchmark::DoNotOptimize(producers.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tiles.size()));
    // Seconds per tile.
    state.counters["time_per_tile"] = benchmark::Counter(
        static_cast<double>(state.iterations() * static_cast<int64_t>(tiles.size())),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(caching ? "caching on" : "caching off");
}
BENCHMARK(BM_ComputeJobs)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// 300 tiles of random sizes (16 to 256 pixels a side) in five formats, filled,
// cached, and a third of them read again in another format (which adds a
// derived secondary storage); then the cache's nominal cost against the
// storages' real memory.
template <kav::imaging::RawPixelFormat F>
void fill(ImageTile& tile) {
    using Data = typename kav::imaging::ImageDataType<F>::Data;
    typename Data::Ref data(new Data(tile.width(), tile.height()));
    for (int y = 0; y < tile.height(); ++y) {
        for (int i = 0; i < tile.width() * Data::kChannels; ++i) {
            data->line(y)[i] = typename Data::Sample(i % 200);
        }
    }
    tile.getDataTarget<kav::imaging::RawImageStorage>()->template setData<F>(data);
}

void BM_CostTracksMemory(benchmark::State& state) {
    using namespace kav::imaging;
    const ImageSource::Ptr source = (new BenchSource(Vec(kSide, kSide)))->setupSelfRef();
    TileCache::Statistics stats;
    // Only this workload's tiles in the strong entries.
    TileCache::clearCache();
    for (auto _ : state) {
        std::mt19937 random(5);
        for (int i = 0; i < 300; ++i) {
            const Vec size(16 + static_cast<int>(random() % 241),
                           16 + static_cast<int>(random() % 241));
            const int kind = static_cast<int>(random() % 5);
            const RawPixelFormat formats[] = {PfRGBA8u, PfRGB8u, PfRGB16u, PfRGBA32f, PfL32f};
            const auto tile = ImageTile::createNonCached(size, formats[kind]);
            switch (kind) {
                case 0:
                    fill<PfRGBA8u>(*tile);
                    break;
                case 1:
                    fill<PfRGB8u>(*tile);
                    break;
                case 2:
                    fill<PfRGB16u>(*tile);
                    break;
                case 3:
                    fill<PfRGBA32f>(*tile);
                    break;
                default:
                    fill<PfL32f>(*tile);
                    break;
            }
            if (i % 3 == 0) benchmark::DoNotOptimize(tile->getDataRGBA8().get());
            TileCache::cacheLifeTile(tile, source.get(), tileRect(i), 1);
        }
        TileCache::getStatistics(stats);
        TileCache::clearLifeTiles(source.get());
    }
    state.counters["cached_cost"] = static_cast<double>(stats.cachedCost);
    state.counters["cached_memory"] = static_cast<double>(stats.cachedMemory);
    state.counters["memory_per_cost"] =
        static_cast<double>(stats.cachedMemory) / static_cast<double>(stats.cachedCost);
}
BENCHMARK(BM_CostTracksMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
