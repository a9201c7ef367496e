// Tiles and their storage against their natural peers:
//   - the hit path of a resident tile, tile->getDataRGBA8() and the view's
//     release, on one thread and on eight threads with a tile each, against
//     OpenImageIO's ImageCache::get_tile / tile_pixels / release_tile hit on
//     a tile of the same size, with the managed buffer's read view alone
//     beside them;
//   - the storage manager's registerStorage + unregisterStorage and
//     touchStorage (of random pairs and of one pair) at 10^3, 10^4 and 10^5
//     registered pairs;
//   - deriving a secondary format of a 1024 × 1024 tile (RGBA16 -> RGB8,
//     RGBA32F -> RGBA8) against ImageDataConversion::convert of the same
//     buffers, with the memcpy bandwidth of the result's size beside it.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "OiioTiledCache.h"
#include "imaging/ImageDataConversion.h"
#include "imaging/ImageStorageManager.h"
#include "imaging/ImageTile.h"
#include "imaging/RawImageStorage.h"
#include "tests/filesystem/TempDir.h"

namespace {

using kav::imaging::ImageStorageManager;
using kav::imaging::ImageTile;
using kav::imaging::RawImageStorage;
using kav::util::SharedPtr;
using Vec = kav::math::GenVec<int, 2>;

constexpr int kTile = 256;
constexpr int kThreads = 8;

// The benchmark's folder under $TMPDIR (else /tmp), removed when the
// process ends.
const std::string& folder() {
    static const kav::test::TempDir folder;
    return folder.path();
}

template <kav::imaging::RawPixelFormat F>
typename kav::imaging::ImageDataType<F>::RefR filled(int width, int height, double scale) {
    using Data = typename kav::imaging::ImageDataType<F>::Data;
    typename Data::Ref data(new Data(width, height));
    for (int y = 0; y < height; ++y) {
        auto* row = data->line(y);
        for (int i = 0; i < width * Data::kChannels; ++i) {
            row[i] = static_cast<typename Data::Sample>(((i * 7 + y * 3) % 250) * scale);
        }
    }
    return data;
}

// One resident RGBA8 tile per thread.
std::vector<ImageTile::Ref>& tiles() {
    static std::vector<ImageTile::Ref> all = [] {
        std::vector<ImageTile::Ref> made;
        for (int i = 0; i < kThreads; ++i) {
            made.push_back(ImageTile::create(Vec(kTile, kTile), kav::imaging::PfRGBA8u));
            made.back()->setDataRGBA8(filled<kav::imaging::PfRGBA8u>(kTile, kTile, 1.0));
        }
        return made;
    }();
    return all;
}

void BM_TileHit(benchmark::State& state) {
    const ImageTile::Ref& tile = tiles()[static_cast<size_t>(state.thread_index())];
    for (auto _ : state) {
        const auto view = tile->getDataRGBA8();
        benchmark::DoNotOptimize(view->data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TileHit)->Threads(1)->Threads(kThreads)->UseRealTime();

// The part of the hit path below the storage: a read view of a resident
// managed buffer and its release.
void BM_BufferReadView(benchmark::State& state) {
    const auto adapter =
        kav::imaging::ImageDataAdapter<unsigned char, 4>::createManaged(kTile, kTile);
    adapter->writeView();
    for (auto _ : state) {
        const auto view = adapter->readView();
        benchmark::DoNotOptimize(view->data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BufferReadView)->Threads(1)->Threads(kThreads)->UseRealTime();

// A tiled RGBA8 TIFF of kThreads tiles in a row, cached by one ImageCache.
kav::bench::OiioTiledCache& oiio() {
    static kav::bench::OiioTiledCache instance(folder() + "/tiles.tif", kTile * kThreads, kTile,
                                               kTile);
    return instance;
}

void BM_OiioTileHit(benchmark::State& state) {
    kav::bench::OiioTiledCache& c = oiio();
    const int x = kTile * state.thread_index();
    OIIO::ImageCache::Tile* warm = c.cache->get_tile(c.name, 0, 0, x, 0, 0);
    c.cache->release_tile(warm);
    for (auto _ : state) {
        OIIO::ImageCache::Tile* tile = c.cache->get_tile(c.name, 0, 0, x, 0, 0);
        OIIO::TypeDesc format;
        benchmark::DoNotOptimize(c.cache->tile_pixels(tile, format));
        c.cache->release_tile(tile);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OiioTileHit)->Threads(1)->Threads(kThreads)->UseRealTime();

// `count` registered pairs of as many storages (empty raw storages whose
// pairs are registered directly), plus one spare storage.
struct Registered {
    explicit Registered(int count) {
        ImageStorageManager* manager = ImageStorageManager::instance();
        for (int i = 0; i <= count; ++i) {
            storages.push_back(kav::util::staticPointerCast<RawImageStorage>(
                (new RawImageStorage(4, 4, {}))->setupSelfRef()));
        }
        for (int i = 0; i < count; ++i) {
            manager->registerStorage(kav::imaging::kRawImageStorage,
                                     storages[static_cast<size_t>(i)], kav::imaging::PfRGBA8u, 64);
        }
    }
    ~Registered() {
        for (size_t i = 0; i + 1 < storages.size(); ++i) {
            ImageStorageManager::instance()->unregisterStorage(storages[i], kav::imaging::PfRGBA8u);
        }
    }
    std::vector<SharedPtr<RawImageStorage>> storages;
};

void BM_RegisterUnregister(benchmark::State& state) {
    Registered pairs(static_cast<int>(state.range(0)));
    ImageStorageManager* manager = ImageStorageManager::instance();
    const SharedPtr<RawImageStorage>& spare = pairs.storages.back();
    const kav::text::FastString<char> type(kav::imaging::kRawImageStorage);
    for (auto _ : state) {
        manager->registerStorage(type, spare, kav::imaging::PfRGB8u, 48);
        manager->unregisterStorage(spare, kav::imaging::PfRGB8u);
    }
    state.SetItemsProcessed(state.iterations() * 2);  // two calls each
}
BENCHMARK(BM_RegisterUnregister)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_Touch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Registered pairs(count);
    ImageStorageManager* manager = ImageStorageManager::instance();
    std::vector<kav::util::WeakSharedPtr<kav::imaging::ImageStorage>> order;
    std::mt19937 random(7);
    for (int i = 0; i < 4096; ++i) {
        order.emplace_back(pairs.storages[random() % static_cast<unsigned>(count)]);
    }
    size_t next = 0;
    for (auto _ : state) {
        manager->touchStorage(order[next++ & 4095], kav::imaging::PfRGBA8u);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Touch)->Arg(1000)->Arg(10000)->Arg(100000);

// The same pair touched again and again: the lookup without cache misses.
void BM_TouchSame(benchmark::State& state) {
    Registered pairs(static_cast<int>(state.range(0)));
    ImageStorageManager* manager = ImageStorageManager::instance();
    const kav::util::WeakSharedPtr<kav::imaging::ImageStorage> pair(pairs.storages[7]);
    for (auto _ : state) {
        manager->touchStorage(pair, kav::imaging::PfRGBA8u);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TouchSame)->Arg(1000)->Arg(10000)->Arg(100000);

constexpr int kLarge = 1024;

template <kav::imaging::RawPixelFormat F>
int64_t largeBytes() {
    return static_cast<int64_t>(kav::imaging::ImageStorage::computeMemoryCost(kLarge, kLarge, F));
}

template <kav::imaging::RawPixelFormat F>
double sampleScale() {
    return F == kav::imaging::PfRGBA32f ? 0.005 : 200.0;
}

// Derives the secondary of a 1024 × 1024 tile and gives it up again, so that
// each iteration derives anew: allocation, conversion, registration.
template <kav::imaging::RawPixelFormat From, kav::imaging::RawPixelFormat To>
void BM_Derive(benchmark::State& state) {
    const ImageTile::Ref tile = ImageTile::create(Vec(kLarge, kLarge), kav::imaging::PfRGBA8u);
    const SharedPtr<RawImageStorage> storage = tile->getDataTarget<RawImageStorage>();
    storage->setData<From>(filled<From>(kLarge, kLarge, sampleScale<From>()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(storage->getData<To>()->data());
        storage->tryDiscardPixelFormat(To);
    }
    state.SetBytesProcessed(state.iterations() * largeBytes<To>());
}
BENCHMARK(BM_Derive<kav::imaging::PfRGBA16u, kav::imaging::PfRGB8u>)->UseRealTime();
BENCHMARK(BM_Derive<kav::imaging::PfRGBA32f, kav::imaging::PfRGBA8u>)->UseRealTime();

// The conversion alone, between plain buffers of the same layouts.
template <kav::imaging::RawPixelFormat From, kav::imaging::RawPixelFormat To>
void BM_Convert(benchmark::State& state) {
    const auto source = filled<From>(kLarge, kLarge, sampleScale<From>());
    const typename kav::imaging::ImageDataType<To>::Ref target(
        new typename kav::imaging::ImageDataType<To>::Data(kLarge, kLarge));
    using Feature = kav::imaging::ImageDataConversion::ImageDataFeature;
    const Feature to{To, target->stride(), kLarge, kLarge};
    const Feature from{From, source->stride(), kLarge, kLarge};
    for (auto _ : state) {
        kav::imaging::ImageDataConversion::convert(to, target->data(), from, source->data());
        benchmark::DoNotOptimize(target->data());
    }
    state.SetBytesProcessed(state.iterations() * largeBytes<To>());
}
BENCHMARK(BM_Convert<kav::imaging::PfRGBA16u, kav::imaging::PfRGB8u>)->UseRealTime();
BENCHMARK(BM_Convert<kav::imaging::PfRGBA32f, kav::imaging::PfRGBA8u>)->UseRealTime();

// memcpy of a result's size (RGBA8, 4 MiB), for the bandwidth beside the figures.
void BM_Memcpy(benchmark::State& state) {
    const size_t bytes = static_cast<size_t>(largeBytes<kav::imaging::PfRGBA8u>());
    std::vector<unsigned char> from(bytes, 3);
    std::vector<unsigned char> to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_Memcpy)->UseRealTime();

}  // namespace
