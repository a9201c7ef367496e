// Tile requests under a random mix of everything that can happen to them at
// once, from several threads: every handle still receives its tiles, then
// exactly one end report, and nothing after it.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "RequestSupport.h"
#include "imaging/ImagingException.h"
#include "support/AssertionCapture.h"

namespace kav::imaging::test {
namespace {

using kav::thread::DFSOrderScoreFunction;
using kav::thread::JobScoreFunction;

// Aborts the process (naming the seed) when the scope lasts longer than the
// limit: a hang becomes a failure that says which run to repeat.
class Watchdog {
public:
    Watchdog(unsigned seed, std::chrono::seconds limit)
        : _thread([this, seed, limit] {
              std::unique_lock<std::mutex> lock(_mutex);
              if (!_done.wait_for(lock, limit, [this] { return _finished; })) {
                  std::fprintf(stderr, "tile request stress run with seed %u hangs\n", seed);
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            const std::lock_guard<std::mutex> lock(_mutex);
            _finished = true;
        }
        _done.notify_all();
        _thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex _mutex;
    std::condition_variable _done;
    bool _finished = false;
    std::thread _thread;
};

// One request made by the run, with what decides how complete its reports
// must be.
struct Made {
    std::shared_ptr<Recorder> recorder;
    SharedPtr<RequestHandle> handle;
    std::size_t source = 0;
    ImageSource::IndexSet indices;
};

class StressRun {
public:
    explicit StressRun(unsigned seed) : _seed(seed) {
        for (int i = 0; i < 3; ++i) {
            auto source = TestSource::make(Vec(64, 48), Vec(16, 16));
            source->setCachingEnabled(i != 1);
            if (i == 2) {
                // One tile of this source always fails.
                source->computeOverride = [](int column, int row) -> TileRef {
                    if (column == 3 && row == 2) {
                        throw ImagingException(ImagingException::RenderingError, "no tile", "");
                    }
                    std::this_thread::yield();
                    return filledTile(Vec(16, 16), tileValue(column, row));
                };
            }
            _sources.push_back(source);
        }
        _bumped.resize(_sources.size());
        for (auto& flag : _bumped) {
            flag = std::make_unique<std::atomic<bool>>(false);
        }
    }

    void run() {
        std::vector<std::thread> threads;
        for (unsigned t = 0; t < 4; ++t) {
            threads.emplace_back([this, t] { actor(_seed * 31 + t); });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
    }

    void check() {
        const std::lock_guard<std::mutex> guard(_madeMutex);
        for (const Made& made : _made) {
            ASSERT_TRUE(made.recorder->waitForEnd()) << "seed " << _seed;
            const std::vector<Report> reports = made.recorder->reports();
            EXPECT_TRUE(wellFormed(reports)) << "seed " << _seed;
            const Report end = made.recorder->end();
            if (end.status == ComputedTileInfo::Success && !_bumped[made.source]->load()) {
                std::multiset<Vec> expected(made.indices.begin(), made.indices.end());
                EXPECT_EQ(made.recorder->tilePositions(), expected)
                    << "seed " << _seed << ": a successful request reports every tile";
            }
            if (end.status == ComputedTileInfo::Failed) {
                EXPECT_EQ(made.source, 2u) << "seed " << _seed;
                EXPECT_EQ(made.indices.count(Vec(3, 2)), 1u) << "seed " << _seed;
            }
        }
    }

    // Drops the requests and waits until the request queue has let go of the
    // sources (and the tiles its tasks hold).
    void release() {
        {
            const std::lock_guard<std::mutex> guard(_madeMutex);
            _made.clear();
        }
        for (const auto& source : _sources) {
            EXPECT_TRUE(released(source)) << "seed " << _seed;
        }
        _sources.clear();
    }

private:
    void actor(unsigned seed) {
        std::mt19937 random(seed);
        for (int step = 0; step < 80; ++step) {
            const std::size_t which = random() % _sources.size();
            const SharedPtr<TestSource>& source = _sources[which];
            switch (random() % 10) {
                case 0:
                case 1:
                case 2:
                case 3:
                    makeRequest(random, which);
                    break;
                case 4:
                case 5:
                    cancelSomething(random);
                    break;
                case 6:
                    _bumped[which]->store(true);
                    source->incrementVersion();
                    break;
                case 7:
                    source->terminateAllTasks();
                    break;
                case 8:
                    blockedRun(random, which);
                    break;
                default:
                    std::this_thread::yield();
                    break;
            }
        }
    }

    ImageSource::IndexSet someTiles(std::mt19937& random) const {
        ImageSource::IndexSet indices;
        const int wanted = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < wanted; ++i) {
            // Often the same few sets, so that requests merge.
            indices.insert(Vec(static_cast<int>(random() % 4), static_cast<int>(random() % 3)));
        }
        return indices;
    }

    void makeRequest(std::mt19937& random, std::size_t which) {
        Made made;
        made.recorder = Recorder::make();
        made.source = which;
        made.indices = someTiles(random);
        const unsigned behaviour = random() % 5;
        std::shared_ptr<std::atomic<RequestHandle*>> own;
        if (behaviour == 1) {
            made.recorder->onReport = [](const ComputedTileInfo&) {
                throw std::runtime_error("a failing client");
            };
        } else if (behaviour == 2) {
            // Takes the lock that cancelling threads may hold.
            made.recorder->onReport = [this](const ComputedTileInfo&) {
                const std::lock_guard<std::recursive_mutex> guard(_clientLock);
            };
        } else if (behaviour == 3) {
            // Cancels itself from its first report on.
            own = std::make_shared<std::atomic<RequestHandle*>>(nullptr);
            made.recorder->onReport = [own](const ComputedTileInfo&) {
                if (RequestHandle* handle = own->load()) {
                    handle->cancel();
                }
            };
        }
        made.handle = _sources[which]->requestTiles(
            made.indices, SharedPtr<JobScoreFunction>(new DFSOrderScoreFunction),
            made.recorder->tileCallback(), made.recorder->progressCallback());
        if (own) {
            own->store(made.handle.get());
        }
        keep(std::move(made));
    }

    void keep(Made made) {
        const std::lock_guard<std::mutex> guard(_madeMutex);
        _made.push_back(std::move(made));
    }

    void cancelSomething(std::mt19937& random) {
        SharedPtr<RequestHandle> handle;
        {
            const std::lock_guard<std::mutex> guard(_madeMutex);
            if (_made.empty()) {
                return;
            }
            handle = _made[random() % _made.size()].handle;
        }
        if (random() % 2 == 0) {
            const std::lock_guard<std::recursive_mutex> guard(_clientLock);
            handle->cancel();
        } else {
            handle->cancel();
        }
    }

    void blockedRun(std::mt19937& random, std::size_t which) {
        ImageSource::TileGrid tiles;
        const ImageSource::IndexSet indices = someTiles(random);
        try {
            _sources[which]->getTiles(tiles, indices, false, nullptr, {});
        } catch (const ImagingException& e) {
            EXPECT_EQ(which, 2u) << "seed " << _seed << ": " << e.what();
            return;
        }
        for (const Vec& index : indices) {
            const TileRef tile =
                tiles(static_cast<unsigned>(index.x), static_cast<unsigned>(index.y));
            // Null when the request was cancelled or out of date; else the tile.
            if (tile) {
                EXPECT_EQ(firstSample(tile), tileValue(index.x, index.y)) << "seed " << _seed;
            }
        }
    }

    const unsigned _seed;
    std::vector<SharedPtr<TestSource>> _sources;
    std::vector<std::unique_ptr<std::atomic<bool>>> _bumped;
    // Recursive: a cancel delivers the handle's end report on the cancelling
    // thread, which may hold the lock already.
    std::recursive_mutex _clientLock;
    std::mutex _madeMutex;
    std::vector<Made> _made;
};

TEST_F(SourceTest, RandomizedRequestsKeepEveryHandlesReportStream) {
    const kav::test::AllowAssertion throwingClients("callback threw");
    // The failing tile's computation, and getTiles of a request that ended
    // without its tiles, report what is missing.
    const kav::test::AllowAssertion failedJob("\"result\"");
    const kav::test::AllowAssertion missingTile("tile && tile->valid()");
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        const Watchdog watchdog(seed, std::chrono::seconds(240));
        StressRun run(seed);
        run.run();
        run.check();
        run.release();
    }
}

}  // namespace
}  // namespace kav::imaging::test
