// Tile requests end to end, beside libvips on the same 24-megapixel RGBA16
// image and the same tile size, libvips' concurrency set to our worker count:
//   - delivery: every tile of a TilingImageSource through Image::requestTiles
//     (LineOrderScoreFunction), against vips_sink_tile over vips_copy of the
//     buffer; the counter is tiles per second, so the per-tile overhead of
//     each side is 1 / rate;
//   - computation: a source whose tiles are a 3 x 3 integer convolution of the
//     buffer (edges repeated), against vips_conv with the same mask under
//     vips_sink_tile;
//   - eight identical requests made before the start, against one;
//   - two sources requested at once, against one after the other.
// The worker count is KAV_BENCH_THREADS (default: the core count), fixed for
// the process: run once per count for the scaling figures.

#include <benchmark/benchmark.h>
#include <vips/vips.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "imaging/Image.h"
#include "imaging/ImageTile.h"
#include "imaging/ScoreFunctions.h"
#include "imaging/TilingImageSource.h"
#include "thread/DefaultThreadPool.h"

namespace {

using kav::imaging::ComputedTileInfo;
using kav::imaging::Image;
using kav::imaging::ImageSource;
using kav::imaging::ImageTile;
using kav::imaging::RequestHandle;
using kav::imaging::TileLayout;
using kav::imaging::TileRef;
using kav::util::SharedPtr;
using Vec = kav::math::GenVec<int, 2>;
using Rect = kav::math::GenRect<int>;
using Pixels = kav::imaging::GenImageData<unsigned short, 4>;

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

int threadCount() {
    if (const char* value = std::getenv("KAV_BENCH_THREADS")) {
        const int count = std::atoi(value);
        if (count > 0) {
            return count;
        }
    }
    return static_cast<int>(std::thread::hardware_concurrency());
}

// The image both sides read: a reproducible pattern, rows without padding.
const std::vector<unsigned short>& samples() {
    static const std::vector<unsigned short> buffer = [] {
        std::vector<unsigned short> values(static_cast<std::size_t>(kWidth) * kHeight * 4);
        std::uint32_t state = 12345;
        for (unsigned short& value : values) {
            state = state * 1664525u + 1013904223u;
            value = static_cast<unsigned short>(state >> 16);
        }
        return values;
    }();
    return buffer;
}

// Sets up both sides' threads once, before anything else uses them.
void setUpThreads() {
    static const bool done = [] {
        kav::thread::defaultThreadPool(threadCount(), kav::thread::ThreadPriority::Normal);
        if (VIPS_INIT("tile_request_bench") != 0) {
            std::abort();
        }
        vips_concurrency_set(threadCount());
        vips_cache_set_max(0);
        return true;
    }();
    (void)done;
}

ImageSource::IndexSet allTiles(const TileLayout& layout) {
    ImageSource::IndexSet indices;
    layout.tiles(indices);
    return indices;
}

// Waits for the end reports of a number of requests.
class Ends {
public:
    explicit Ends(int expected) : _left(expected) {}
    kav::imaging::TileRequestExecutor::TileCallback callback() {
        return kav::imaging::TileRequestExecutor::TileCallback(
            [this](const ComputedTileInfo& info) {
                if (info.kind == ComputedTileInfo::RequestEnded) {
                    const std::lock_guard<std::mutex> lock(_mutex);
                    if (--_left == 0) {
                        _done.notify_all();
                    }
                } else {
                    tiles.fetch_add(1, std::memory_order_relaxed);
                }
            });
    }
    void wait() {
        std::unique_lock<std::mutex> lock(_mutex);
        _done.wait(lock, [this] { return _left == 0; });
    }
    std::atomic<long> tiles{0};

private:
    std::mutex _mutex;
    std::condition_variable _done;
    int _left;
};

SharedPtr<kav::thread::JobScoreFunction> lineOrder() {
    return SharedPtr<kav::thread::JobScoreFunction>(new kav::imaging::LineOrderScoreFunction);
}

// Requests every tile of the view and waits for the end; the tiles reported.
long pullAll(const Image::Ptr& image, const ImageSource::IndexSet& indices) {
    Ends ends(1);
    const SharedPtr<RequestHandle> handle =
        image->requestTiles(indices, lineOrder(), ends.callback(), false, {});
    ends.wait();
    return ends.tiles.load();
}

void reportRate(benchmark::State& state, long tiles) {
    state.counters["tiles_per_s"] = benchmark::Counter(double(tiles), benchmark::Counter::kIsRate);
    state.counters["threads"] = threadCount();
}

// Every tile of the view, requested once per iteration; the rate of tiles.
void pullEachIteration(benchmark::State& state, const Image::Ptr& image) {
    const ImageSource::IndexSet indices = allTiles(image->layout());
    long tiles = 0;
    for (auto _ : state) {
        tiles += pullAll(image, indices);
    }
    reportRate(state, tiles);
}

// ---- delivery of ready tiles ----

Image::Ptr tilingImage(int tile) {
    static std::map<int, Image::Ptr> images;
    auto& image = images[tile];
    if (!image) {
        ImageSource::setGPUPreferredTileSize(Vec(tile, tile));
        const SharedPtr<Pixels> data(new Pixels(kWidth, kHeight));
        for (int y = 0; y < kHeight; ++y) {
            std::copy_n(&samples()[static_cast<std::size_t>(y) * kWidth * 4], kWidth * 4,
                        data->line(y));
        }
        image = Image::create(
            kav::imaging::TilingImageSource::createRGBA16(data, kav::imaging::DrawParameters()));
    }
    return image;
}

void BM_OursDeliverReadyTiles(benchmark::State& state) {
    setUpThreads();
    pullEachIteration(state, tilingImage(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_OursDeliverReadyTiles)
    ->Arg(256)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int countTile(VipsRegion* region, void*, void* a, void*, gboolean*) {
    benchmark::DoNotOptimize(VIPS_REGION_ADDR(region, region->valid.left, region->valid.top));
    static_cast<std::atomic<long>*>(a)->fetch_add(1, std::memory_order_relaxed);
    return 0;
}

VipsImage* vipsInput() {
    static VipsImage* const image =
        vips_image_new_from_memory(samples().data(), samples().size() * sizeof(unsigned short),
                                   kWidth, kHeight, 4, VIPS_FORMAT_USHORT);
    return image;
}

long vipsPull(VipsImage* image, int tile) {
    std::atomic<long> tiles{0};
    if (vips_sink_tile(image, tile, tile, nullptr, countTile, nullptr, &tiles, nullptr) != 0) {
        std::abort();
    }
    return tiles.load();
}

// Every tile of the libvips image (of state.range(0) pixels a side), pulled
// once per iteration; the rate of tiles.
void vipsPullEachIteration(benchmark::State& state, VipsImage* image) {
    long tiles = 0;
    for (auto _ : state) {
        tiles += vipsPull(image, static_cast<int>(state.range(0)));
    }
    reportRate(state, tiles);
}

void BM_VipsDeliverCopiedTiles(benchmark::State& state) {
    setUpThreads();
    VipsImage* copy = nullptr;
    if (vips_copy(vipsInput(), &copy, nullptr) != 0) {
        std::abort();
    }
    vipsPullEachIteration(state, copy);
    g_object_unref(copy);
}
BENCHMARK(BM_VipsDeliverCopiedTiles)
    ->Arg(256)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// ---- computed tiles: a 3 x 3 convolution ----

// Mask 1 2 1 / 2 4 2 / 1 2 1, divided by 16 with rounding, as vips_conv in
// integer precision; beyond the edges the edge pixels repeat.
class ConvolvedSource : public ImageSource {
public:
    explicit ConvolvedSource(int tile)
        : ImageSource(Vec(kWidth, kHeight), kav::imaging::PfRGBA16u),
          _layout(Vec(kWidth, kHeight), Vec(tile, tile), Vec(0, 0), Vec(kWidth, kHeight)) {}
    TileLayout tileLayout() const override { return _layout; }
    bool defaultCachingState() const override { return false; }
    TileRef computeTileData(std::uint64_t column, std::uint64_t row) override {
        const Rect rect = getTileRect(static_cast<int>(column), static_cast<int>(row));
        const auto tile =
            ImageTile::createNonCached(rect.maxs - rect.mins, kav::imaging::PfRGBA16u);
        const auto target = tile->getDataTargetRGBA16();
        const unsigned short* in = samples().data();
        static constexpr int kMask[3] = {1, 2, 1};
        for (int y = rect.ymin(); y < rect.ymax(); ++y) {
            const unsigned short* rows[3];
            for (int j = 0; j < 3; ++j) {
                const int sy = std::clamp(y + j - 1, 0, kHeight - 1);
                rows[j] = in + static_cast<std::size_t>(sy) * kWidth * 4;
            }
            unsigned short* out = target->line(y - rect.ymin());
            for (int x = rect.xmin(); x < rect.xmax(); ++x) {
                const int xs[3] = {std::max(x - 1, 0) * 4, x * 4, std::min(x + 1, kWidth - 1) * 4};
                for (int c = 0; c < 4; ++c) {
                    int sum = 0;
                    for (int j = 0; j < 3; ++j) {
                        for (int i = 0; i < 3; ++i) {
                            sum += kMask[i] * kMask[j] * rows[j][xs[i] + c];
                        }
                    }
                    *out++ = static_cast<unsigned short>((sum + 8) / 16);
                }
            }
        }
        return tile;
    }

private:
    TileLayout _layout;
};

// Caching off: every request computes every tile.
Image::Ptr convolvedImage(int tile) {
    const ImageSource::Ptr source = (new ConvolvedSource(tile))->setupSelfRef();
    source->enableCaching(false);
    return Image::create(source);
}

void BM_OursConvolvedTiles(benchmark::State& state) {
    setUpThreads();
    pullEachIteration(state, convolvedImage(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_OursConvolvedTiles)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VipsConvolvedTiles(benchmark::State& state) {
    setUpThreads();
    VipsImage* mask = vips_image_new_matrixv(3, 3, 1.0, 2.0, 1.0, 2.0, 4.0, 2.0, 1.0, 2.0, 1.0);
    vips_image_set_double(mask, "scale", 16.0);
    VipsImage* convolved = nullptr;
    if (vips_conv(vipsInput(), &convolved, mask, "precision", VIPS_PRECISION_INTEGER, nullptr) !=
        0) {
        std::abort();
    }
    vipsPullEachIteration(state, convolved);
    g_object_unref(convolved);
    g_object_unref(mask);
}
BENCHMARK(BM_VipsConvolvedTiles)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- merged requests and the one request queue ----

// A source of one tile whose computation waits until released: requested
// first, it keeps the request queue busy while the requests to compare are
// made.
class HeldQueue {
public:
    HeldQueue() {
        struct Holder : ImageSource {
            explicit Holder(HeldQueue* owner)
                : ImageSource(Vec(1, 1), kav::imaging::PfRGBA16u), queue(owner) {}
            TileLayout tileLayout() const override {
                return TileLayout(Vec(1, 1), Vec(1, 1), Vec(0, 0), Vec(1, 1));
            }
            bool defaultCachingState() const override { return false; }
            TileRef computeTileData(std::uint64_t, std::uint64_t) override {
                std::unique_lock<std::mutex> lock(queue->_mutex);
                queue->_entered = true;
                queue->_changed.notify_all();
                queue->_changed.wait(lock, [this] { return queue->_open; });
                return ImageTile::createNonCached(Vec(1, 1), kav::imaging::PfRGBA16u);
            }
            HeldQueue* queue;
        };
        _image = Image::create((new Holder(this))->setupSelfRef());
        _handle = _image->requestTiles({Vec(0, 0)}, lineOrder(), _ends.callback(), false, {});
        std::unique_lock<std::mutex> lock(_mutex);
        _changed.wait(lock, [this] { return _entered; });
    }
    void release() {
        {
            const std::lock_guard<std::mutex> lock(_mutex);
            _open = true;
        }
        _changed.notify_all();
        _ends.wait();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _entered = false;
    bool _open = false;
    Ends _ends{1};
    Image::Ptr _image;
    SharedPtr<RequestHandle> _handle;
};

// Requests of the convolved image made while the queue is held, then served:
// state.range(0) identical requests, timed from the release.
void BM_OursIdenticalRequests(benchmark::State& state) {
    setUpThreads();
    const Image::Ptr image = convolvedImage(256);
    const ImageSource::IndexSet indices = allTiles(image->layout());
    const int requests = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        HeldQueue held;
        Ends ends(requests);
        std::vector<SharedPtr<RequestHandle>> handles;
        for (int i = 0; i < requests; ++i) {
            handles.push_back(
                image->requestTiles(indices, lineOrder(), ends.callback(), false, {}));
        }
        state.ResumeTiming();
        held.release();
        ends.wait();
    }
    state.counters["threads"] = threadCount();
}
BENCHMARK(BM_OursIdenticalRequests)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Two convolved images: requested at once (range 1) or one after the other (0).
void BM_OursTwoSources(benchmark::State& state) {
    setUpThreads();
    const Image::Ptr first = convolvedImage(256);
    const Image::Ptr second = convolvedImage(256);
    const ImageSource::IndexSet indices = allTiles(first->layout());
    for (auto _ : state) {
        if (state.range(0) == 1) {
            Ends ends(2);
            const auto a = first->requestTiles(indices, lineOrder(), ends.callback(), false, {});
            const auto b = second->requestTiles(indices, lineOrder(), ends.callback(), false, {});
            ends.wait();
        } else {
            pullAll(first, indices);
            pullAll(second, indices);
        }
    }
    state.counters["threads"] = threadCount();
}
BENCHMARK(BM_OursTwoSources)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
