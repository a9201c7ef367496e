#pragma once

// Shared pieces of the image source tests: a fixture that also leaves the
// tile cache as it found it, a source whose tiles are computed from their
// index (with the calls counted and its dependencies configurable), a
// recording tile request executor, and pixel helpers.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "TileSupport.h"
#include "imaging/ImageSource.h"
#include "imaging/ImageTile.h"
#include "imaging/TileCache.h"
#include "imaging/tile_request_executor_creator.h"

namespace kav::imaging::test {

using kav::util::SharedPtr;

constexpr std::uint64_t kDefaultCacheLimit = 512ull * 1024 * 1024;

// Fresh image memory per test (TileTest) and a tile cache without strong
// entries, enabled, at its default limit, before and after the test.
class SourceTest : public TileTest {
protected:
    void SetUp() override {
        TileTest::SetUp();
        resetCache();
    }
    void TearDown() override {
        resetCache();
        TileTest::TearDown();
    }
    static void resetCache() {
        TileCache::clearCache();
        TileCache::setMemoryLimit(kDefaultCacheLimit);
        TileCache::enable();
    }
};

// The value of every sample of tile (column, row) of a TestSource.
inline unsigned char tileValue(int column, int row) {
    return static_cast<unsigned char>(1 + column * 16 + row);
}

// An RGBA8 tile of the size whose samples all hold `value`.
inline ImageTile::Ref filledTile(Vec size, unsigned char value) {
    auto tile = ImageTile::createNonCached(size, PfRGBA8u);
    tile->setDataRGBA8(makeData<PfRGBA8u>(
        size.x, size.y, std::vector<double>(static_cast<size_t>(size.x * size.y * 4), value)));
    return tile;
}

// An image of `size` in RGBA8 tiles of `tileSize`, each filled with
// tileValue(column, row). Counts computeTileData calls; its dependencies and
// the record of its insertDependencies calls are the test's.
class TestSource : public ImageSource {
public:
    static SharedPtr<TestSource> make(Vec size, Vec tileSize, const std::string& name = "") {
        return kav::util::staticPointerCast<TestSource>(
            (new TestSource(size, tileSize, name))->setupSelfRef());
    }

    TestSource(Vec size, Vec tileSize, std::string name)
        : ImageSource(size, PfRGBA8u), _layout(size, tileSize, Vec(0, 0), size), _name(name) {}

    TileLayout tileLayout() const override { return _layout; }
    TileRef computeTileData(std::uint64_t column, std::uint64_t row) override {
        ++computations;
        if (computeOverride) {
            return computeOverride(static_cast<int>(column), static_cast<int>(row));
        }
        const Rect rect = getTileRect(static_cast<int>(column), static_cast<int>(row));
        return filledTile(Vec(rect.width(), rect.height()),
                          tileValue(static_cast<int>(column), static_cast<int>(row)));
    }
    void insertDependencies(SourceList& list) const override {
        if (discoveries != nullptr) {
            std::lock_guard guard(*discoveryMutex);
            discoveries->push_back(_name);
        }
        list.insert(list.end(), dependencies.begin(), dependencies.end());
    }
    bool defaultCachingState() const override { return cachedByDefault; }

    using ImageSource::setCachingEnabled;

    std::atomic<int> computations{0};
    std::function<TileRef(int, int)> computeOverride;
    SourceList dependencies;
    bool cachedByDefault = true;
    // Where insertDependencies records the source's name, when set.
    std::vector<std::string>* discoveries = nullptr;
    std::mutex* discoveryMutex = nullptr;

private:
    TileLayout _layout;
    std::string _name;
};

// Two sources of 64 x 64 pixels in tiles of 16, made for each test.
class TwoSourcesTest : public SourceTest {
protected:
    void SetUp() override {
        SourceTest::SetUp();
        _source = TestSource::make(Vec(64, 64), Vec(16, 16));
        _other = TestSource::make(Vec(64, 64), Vec(16, 16));
    }
    void TearDown() override {
        _source.reset();
        _other.reset();
        SourceTest::TearDown();
    }

    SharedPtr<TestSource> _source;
    SharedPtr<TestSource> _other;
};

// A tile request executor that records its calls; Run fills the requested
// cells with `runResult` (or throws `runFailure`).
class RecordingExecutor : public TileRequestExecutor {
public:
    struct Call {
        const ImageSource* source = nullptr;
        std::set<Vec> positions;
        bool dfsScore = false;
        bool handleCallbackSet = false;
    };

    void Run(const SharedPtr<ImageSource>& source, const std::set<Vec>& positions,
             SharedPtr<kav::thread::JobScoreFunction> scoreFunction,
             const HandleCallback& handleCallback, TileGrid* computed_tiles,
             VersionGrid* versions) override {
        runs.push_back(callOf(source, positions, scoreFunction));
        runs.back().handleCallbackSet = static_cast<bool>(handleCallback);
        if (runFailure) {
            throw *runFailure;
        }
        const TileLayout layout = source->tileLayout();
        computed_tiles->resize(static_cast<unsigned>(layout.tileCount.x),
                               static_cast<unsigned>(layout.tileCount.y));
        if (versions != nullptr) {
            versions->resize(computed_tiles->columns(), computed_tiles->rows());
        }
        for (const Vec& p : positions) {
            (*computed_tiles)(static_cast<unsigned>(p.x), static_cast<unsigned>(p.y)) = runResult;
            if (versions != nullptr) {
                (*versions)(static_cast<unsigned>(p.x), static_cast<unsigned>(p.y)) = 42;
            }
        }
    }
    SharedPtr<RequestHandle> AsyncRun(const SharedPtr<ImageSource>& source,
                                      const std::set<Vec>& positions,
                                      SharedPtr<kav::thread::JobScoreFunction> scoreFunction,
                                      const TileCallback& /*tileCallback*/,
                                      const ProgressCallback& /*progressCallback*/) override {
        asyncRuns.push_back(callOf(source, positions, scoreFunction));
        return {};
    }
    void CancelAllTasksAndWait() override { ++cancels; }

    std::vector<Call> runs;
    std::vector<Call> asyncRuns;
    int cancels = 0;
    TileRef runResult;
    std::unique_ptr<ImagingException> runFailure;

private:
    static Call callOf(const SharedPtr<ImageSource>& source, const std::set<Vec>& positions,
                       const SharedPtr<kav::thread::JobScoreFunction>& scoreFunction) {
        Call call;
        call.source = source.get();
        call.positions = positions;
        call.dfsScore =
            dynamic_cast<const kav::thread::DFSOrderScoreFunction*>(scoreFunction.get()) != nullptr;
        return call;
    }
};

// Installs a creator that hands out `executor` for the scope.
class ExecutorInstalled {
public:
    explicit ExecutorInstalled(SharedPtr<TileRequestExecutor> executor)
        : _previous(setTileRequestExecutorCreator(TileRequestExecutorCreator(
              [executor] { return SharedPtr<TileRequestExecutor>(executor); }))) {}
    ~ExecutorInstalled() { setTileRequestExecutorCreator(_previous); }
    ExecutorInstalled(const ExecutorInstalled&) = delete;
    ExecutorInstalled& operator=(const ExecutorInstalled&) = delete;

private:
    TileRequestExecutorCreator _previous;
};

// The first sample of a tile, or -1 for a null tile.
inline int firstSample(const TileRef& tile) {
    if (!tile) {
        return -1;
    }
    return tile->getDataRGBA8()->line(0)[0];
}

}  // namespace kav::imaging::test
