// Image sources across threads: a job graph run by the dependent-job
// executor on the worker pool, the tile cache and the source's version and
// caching switch used from several threads at once, and an imaging exception
// carried from one thread to another.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "SourceSupport.h"
#include "imaging/ImageSourceJobs.h"
#include "imaging/ImagingException.h"
#include "support/AssertionCapture.h"
#include "thread/DependentJobExecutor.h"
#include "thread/Watchdog.h"

namespace kav::imaging::test {
namespace {

using kav::test::ExpectAssertion;
using kav::thread::DependentJob;
using kav::thread::DependentJobExecutor;
using kav::thread::DependentJobMerger;

// Shared by the tests here that start a Watchdog.
constexpr auto kLimit = std::chrono::seconds(120);

// runGraph requests its tiles with this same list, so producer i belongs to position i.
std::vector<Vec> allTiles(const ImageSource& source) {
    std::vector<Vec> tiles;
    source.tileLayout().tiles(tiles);
    return tiles;
}

// Builds the graph of every tile and runs it on the pool; the image-source
// jobs that the executor reported finished.
struct GraphRun {
    // The producers outlive the executor, so a test can fetch tiles after the run. The other two
    // lists grow together, one entry for each finished job.
    std::vector<TileProducer> producers;
    std::vector<SharedPtr<ImageSourceJob>> finished;
    std::vector<std::thread::id> callbackThreads;
};

// Builds the graph for the source's current version and processes it before returning. The
// callback writes to the local `run` by reference, so it must not be called once process has
// returned.
GraphRun runGraph(const SharedPtr<TestSource>& source) {
    GraphRun run;
    DependentJob::JobSet jobs;
    DependentJobMerger merger;
    // Starts as true so that the check below proves computeJobsV wrote the flag.
    bool outOfDate = true;
    run.producers =
        source->computeJobsV(allTiles(*source), jobs, merger, source->version(), &outOfDate);
    EXPECT_FALSE(outOfDate);
    DependentJobExecutor executor;
    executor.process(
        SharedPtr<kav::thread::JobScoreFunction>(new kav::thread::DFSOrderScoreFunction), jobs,
        DependentJobExecutor::Callback([&run](const DependentJob::Ptr& job, DependentJobExecutor*) {
            // The cast is unchecked and relies on the graph holding image-source jobs only. The
            // lists need no lock because callbacks arrive on the thread that called process, which
            // the first test verifies.
            run.finished.push_back(kav::util::staticPointerCast<ImageSourceJob>(job));
            run.callbackThreads.push_back(std::this_thread::get_id());
        }));
    return run;
}

using SourceThreadTest = SourceTest;

// The 12 tiles give 24 finished jobs but 12 computations. The last row is cut off by the image
// edge: 40 - 32 leaves tiles of 16 x 8, so sizes are compared with the tile rectangle and not with
// 16 x 16. With caching off the producers must still deliver, although the cache has nothing for
// the same rectangle and version.
TEST_F(SourceThreadTest, AGraphRunOnThePoolDeliversItsTilesAndFillsTheCache) {
    Watchdog watchdog("graph run", kLimit);
    for (const bool caching : {true, false}) {
        SCOPED_TRACE(caching ? "caching on" : "caching off");
        const auto source = TestSource::make(Vec(64, 40), Vec(16, 16));  // 4 x 3 tiles
        source->enableCaching(caching);
        const GraphRun run = runGraph(source);
        const auto tiles = allTiles(*source);
        ASSERT_EQ(run.producers.size(), tiles.size());
        EXPECT_EQ(run.finished.size(), 2 * tiles.size()) << "each computation and each notify job";
        for (const auto& job : run.finished) EXPECT_FALSE(job->exceptionOccurred());
        for (const std::thread::id& thread : run.callbackThreads) {
            EXPECT_EQ(thread, std::this_thread::get_id()) << "callbacks on the calling thread";
        }
        EXPECT_EQ(source->computations, static_cast<int>(tiles.size()));
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const TileRef tile = run.producers[i]();
            ASSERT_TRUE(tile && tile->valid());
            EXPECT_EQ(firstSample(tile), tileValue(tiles[i].x, tiles[i].y));
            const Rect rect = source->getTileRect(tiles[i].x, tiles[i].y);
            EXPECT_EQ(tile->size(), Vec(rect.width(), rect.height()));
            EXPECT_EQ(TileCache::getLifeTile(source.get(), rect, source->version()),
                      caching ? tile : TileRef());
        }
        if (caching) {
            // Cached now: a second graph computes nothing and its producers
            // hand out the cached tiles.
            const GraphRun again = runGraph(source);
            EXPECT_TRUE(again.finished.empty());
            EXPECT_EQ(source->computations, static_cast<int>(tiles.size()));
            EXPECT_EQ(again.producers[5](), run.producers[5]());
        }
    }
}

// One of two tiles throws while it is computed. The exception must stay with that computation job:
// the run completes, the other tile is delivered, and the failed tile's producer returns a null
// tile instead of throwing.
TEST_F(SourceThreadTest, AFailedComputationIsReportedThroughItsJob) {
    Watchdog watchdog("failed graph", kLimit);
    const auto source = TestSource::make(Vec(32, 16), Vec(16, 16));
    source->enableCaching(false);
    source->computeOverride = [](int column, int row) {
        if (column == 1) throw ImagingException(ImagingException::RenderingError, "broken", "");
        return filledTile(Vec(16, 16), tileValue(column, row));
    };
    // Both guards exist before the graph runs and last to the end of the test, so they span the
    // run and the producer calls.
    ExpectAssertion resultGuard("result");
    ExpectAssertion tileGuard("tile && tile->valid()");
    const GraphRun run = runGraph(source);
    int failed = 0;
    for (const auto& job : run.finished) {
        if (!job->exceptionOccurred()) continue;
        ++failed;
        EXPECT_EQ(job->errorCode(), ImagingException::RenderingError);
        EXPECT_EQ(std::string(job->errorMessage().data(), job->errorMessage().length()), "broken");
        // Has to be an ASSERT: it leaves the test before the static_cast below could be applied to
        // a job of another type.
        ASSERT_EQ(typeid(*job), typeid(TileComputationJob));
        EXPECT_EQ(static_cast<const TileComputationJob&>(*job).column, 1);
    }
    // The notify job that waits on the broken tile doesn't report the exception a second time.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(firstSample(run.producers[0]()), tileValue(0, 0));
    EXPECT_FALSE(run.producers[1]());
}

// Four workers store, look up, touch and clear entries while a fifth thread keeps changing the
// limit and the switch. Worker 0 owns the source that all of them read, so its entries are used
// from several threads at once.
TEST_F(SourceThreadTest, TheCacheServesManyThreads) {
    Watchdog watchdog("cache threads", kLimit);
    constexpr int kThreads = 4;
    constexpr int kRounds = 150;
    std::vector<SharedPtr<TestSource>> sources;
    for (int i = 0; i < kThreads; ++i) sources.push_back(TestSource::make(Vec(80, 80), Vec(8, 8)));
    std::vector<TileRef> tiles;
    for (int i = 0; i < 8; ++i)
        tiles.push_back(filledTile(Vec(8, 8), static_cast<unsigned char>(i)));
    std::atomic<bool> stop{false};
    std::thread limits([&] {
        // Lowers and raises the limit and switches the cache while the others work.
        for (unsigned i = 0; !stop.load(); ++i) {
            TileCache::setMemoryLimit(i % 2 == 0 ? 2048 : 65536);
            if (i % 5 == 0) TileCache::disable();
            // Runs on every turn, so the loop can't end with the cache disabled.
            TileCache::enable();
            std::this_thread::yield();
        }
    });
    std::vector<std::thread> workers;
    std::atomic<int> found{0};
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            const ImageSource* mine = sources[static_cast<size_t>(t)].get();
            const ImageSource* shared = sources[0].get();
            for (int round = 0; round < kRounds; ++round) {
                // Cycles through the ten tiles of the top row: round 13 gives column 3, x from 24
                // to 32. From round 10 on, a store meets a rectangle used before, with a newer
                // version.
                const Rect rect(Vec(8 * (round % 10), 0), Vec(8 * (round % 10) + 8, 8));
                const TileRef& tile = tiles[static_cast<size_t>((round + t) % 8)];
                TileCache::cacheLifeTile(tile, mine, rect, static_cast<std::uint64_t>(round));
                std::uint64_t version = 0;
                if (TileCache::getLifeTile(mine, rect, &version)) ++found;
                // The results of this lookup and the touch don't matter; the calls are here to
                // contend for worker 0's entries.
                TileCache::getLifeTile(shared, rect, std::uint64_t{0});
                TileCache::touchLifeTile(shared, rect);
                if (round % 25 == 0) {
                    TileCache::Statistics stats;
                    TileCache::getStatistics(stats);
                    TileCache::clearLifeTiles(mine);
                }
            }
        });
    }
    // The workers finish before `stop` is set, so the limit keeps changing for as long as they
    // run. The limit thread is joined before the default limit is restored, or it could lower it
    // again.
    for (auto& worker : workers) worker.join();
    stop = true;
    limits.join();
    // A lookup straight after a store may miss, since the limit thread can have evicted the tile
    // or disabled the cache in between. Of the 600 lookups only one has to succeed.
    EXPECT_GT(found.load(), 0);
    TileCache::setMemoryLimit(kDefaultCacheLimit);
    TileCache::clearCache();
    TileCache::Statistics stats;
    TileCache::getStatistics(stats);
    // A remainder after clearing would mean that concurrent stores and evictions had lost track of
    // the cost.
    EXPECT_EQ(stats.cachedCost, 0u);
}

// The graphs are built but never run. Each build uses a version read just before, which the writer
// may have passed by the time computeJobsV looks at it; such a build must say so and leave no jobs
// behind.
TEST_F(SourceThreadTest, VersionsAndCachingChangeWhileGraphsAreBuilt) {
    Watchdog watchdog("versions", kLimit);
    const auto source = TestSource::make(Vec(64, 64), Vec(16, 16));
    constexpr int kIncrements = 200;
    std::thread writer([&] {
        for (int i = 0; i < kIncrements; ++i) {
            source->incrementVersion();
            source->enableCaching(i % 2 == 0);
        }
    });
    int outdated = 0;
    std::uint64_t lastSeen = 0;
    for (int i = 0; i < kIncrements; ++i) {
        const std::uint64_t version = source->version();
        EXPECT_GE(version, lastSeen) << "only ever incremented";
        lastSeen = version;
        // The value is dropped; the call only reads the switch while the writer flips it.
        source->cachingEnabled();
        DependentJob::JobSet jobs;
        DependentJobMerger merger;
        bool outOfDate = false;
        source->computeJobsV({Vec(i % 4, 0)}, jobs, merger, version, &outOfDate);
        if (outOfDate) {
            ++outdated;
            EXPECT_TRUE(jobs.empty());
            continue;
        }
        for (const DependentJob::Ptr& job : jobs) {
            EXPECT_EQ(static_cast<const ImageSourceJob&>(*job).version, version)
                << "a graph of one version only";
        }
    }
    // Only after the join is the version final. A total of exactly 200 shows that counting starts
    // at 0 and that no increment was lost.
    writer.join();
    EXPECT_EQ(source->version(), static_cast<std::uint64_t>(kIncrements));
    EXPECT_LE(outdated, kIncrements);
}

// The clone must stand alone: the original is destroyed at the end of the inner block, and the
// borrowed buffer is changed before the clone is thrown.
TEST(ImagingExceptionTest, ACloneThrownOnAnotherThreadKeepsItsTypeMessageAndDetail) {
    char borrowed[] = "detail text";
    std::unique_ptr<kav::Exception> clone;
    {
        const ImagingException original(
            ImagingException::OutOfMemory, "no memory for the tile",
            kav::text::FastString<char>(borrowed, kav::text::MemoryReuseMode::Borrow));
        clone.reset(original.clone());
    }
    borrowed[0] = 'X';  // the exception keeps a copy of a borrowed detail
    std::exception_ptr caught;
    std::thread other([&] {
        try {
            // Called through the base class pointer, so the throw has to keep the derived type;
            // otherwise the ImagingException handler below would not match.
            clone->throwThis();
        } catch (...) {
            // An exception that left the thread function would end the program. The exception_ptr
            // keeps it alive past the thread, and the join makes reading `caught` free of a race.
            caught = std::current_exception();
        }
    });
    other.join();
    try {
        std::rethrow_exception(caught);
    } catch (const ImagingException& e) {
        EXPECT_EQ(e.type(), ImagingException::OutOfMemory);
        EXPECT_STREQ(e.what(), "no memory for the tile");
        EXPECT_EQ(std::string(e.detail().data(), e.detail().length()), "detail text");
        EXPECT_STREQ(ImagingException::typeName(e.type()), "Out of memory");
    } catch (...) {
        ADD_FAILURE() << "not an ImagingException";
    }
}

}  // namespace
}  // namespace kav::imaging::test
