/*
 * Checks how a tiled image source turns tile requests into a job graph, locks itself with the
 * sources it reads from, counts versions and passes requests to an executor. The graph tests build
 * jobs without running them and inspect types, dependencies and merger contents. The locking and
 * version tests wire sources into small diamonds or triangles, so that one source is reached along
 * two paths. The request tests install a recording executor, or leave it out to see what the cache
 * alone delivers. Misuse is checked by naming the assertion text expected while a guard is in
 * scope.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "SourceSupport.h"
#include "imaging/ImageSource.h"
#include "imaging/ImageSourceJobs.h"
#include "support/AssertionCapture.h"
#include "support/RecordingWriter.h"
#include "thread/Watchdog.h"

namespace kav::imaging::test {
namespace {

using kav::test::ExpectAssertion;
using kav::thread::DependentJob;
using kav::thread::DependentJobMerger;
using JobSet = DependentJob::JobSet;

constexpr int kDebug = static_cast<int>(kav::debug::LogLevel::Debug);

// Two rows of four 16 x 16 tiles, the last column 8 wide.
SharedPtr<TestSource> smallSource() { return TestSource::make(Vec(56, 32), Vec(16, 16)); }

// Compares exact dynamic types, where a dynamic_cast would also accept derived ones. Cache jobs
// can be viewed as TileNotifyJob too, so a looser match would count them among the notify jobs and
// spoil the 2 against 0 split the callers check.
template <typename Job>
std::vector<SharedPtr<Job>> jobsOf(const JobSet& jobs) {
    std::vector<SharedPtr<Job>> found;
    for (const DependentJob::Ptr& job : jobs) {
        if (typeid(*job) == typeid(Job)) found.push_back(kav::util::staticPointerCast<Job>(job));
    }
    return found;
}

using ImageSourceGraphTest = SourceTest;

TEST_F(ImageSourceGraphTest, EachTileGetsANotifyOrCacheJobOnOneComputation) {
    for (const bool caching : {true, false}) {
        SCOPED_TRACE(caching ? "caching on" : "caching off");
        const auto source = smallSource();
        source->enableCaching(caching);
        JobSet jobs;
        DependentJobMerger merger;
        // Starts with the opposite of the expected value, so the check below also proves that the
        // call wrote the flag.
        bool outOfDate = true;
        const auto producers =
            source->computeJobsV({Vec(3, 1), Vec(0, 0)}, jobs, merger, 0, &outOfDate);
        EXPECT_FALSE(outOfDate);
        ASSERT_EQ(producers.size(), 2u);
        ASSERT_EQ(jobs.size(), 2u) << "only notify or cache jobs; computations hang below";
        const auto cacheJobs = jobsOf<TileCacheJob>(jobs);
        const auto notifyJobs = jobsOf<TileNotifyJob>(jobs);
        EXPECT_EQ(cacheJobs.size(), caching ? 2u : 0u);
        EXPECT_EQ(notifyJobs.size(), caching ? 0u : 2u);
        for (const DependentJob::Ptr& job : jobs) {
            // One cast serves both passes of the loop, because cache jobs share the notify job's
            // fields.
            const auto& notify = static_cast<const TileNotifyJob&>(*job);
            EXPECT_EQ(notify.targetImage.get(), source.get());
            EXPECT_EQ(notify.version, 0u);
            EXPECT_EQ(text::FastString<char>("ImageSource"), notify.creatorName());
            ASSERT_EQ(notify.dependencies.size(), 1u);
            // The cast to a reference throws if the dependency is of another type, so a wrong job
            // ends the test here instead of being read as a computation.
            const auto& computing =
                dynamic_cast<const TileComputationJob&>(**notify.dependencies.begin());
            // The two linked jobs are compared with each other and not with a requested index, so
            // the check does not depend on the order in which the set yields them.
            EXPECT_EQ(Vec(computing.column, computing.row), notify.tileIndex);
            EXPECT_EQ(computing.targetImage.get(), source.get());
            // The computation carries the name of the concrete source type, while the notify job
            // above it goes by the fixed name of the base class.
            EXPECT_EQ(text::FastString<char>(typeid(TestSource).name()), computing.creatorName());
        }
        for (const auto& cacheJob : cacheJobs) {
            EXPECT_EQ(cacheJob->tileRect, source->tileLayout().getTileRect(cacheJob->tileIndex.x,
                                                                           cacheJob->tileIndex.y));
        }
        EXPECT_FALSE(producers[0]()) << "a producer yields null until its job ran";
        EXPECT_EQ(source->computations, 0) << "nothing is computed while the graph is built";
    }
}

TEST_F(ImageSourceGraphTest, TheSameTileTwiceThroughOneMergerCreatesNothingNew) {
    const auto source = smallSource();
    DependentJobMerger merger;
    JobSet first;
    bool outOfDate = true;
    source->computeJobsV({Vec(1, 0)}, first, merger, 0, &outOfDate);
    // Taken before the second call, so that an unchanged size shows that both the outer job and
    // its computation were found again.
    const std::size_t known = merger.size();
    EXPECT_EQ(known, 2u) << "the cache job and its computation";
    JobSet second;
    const auto producers = source->computeJobsV({Vec(1, 0)}, second, merger, 0, &outOfDate);
    EXPECT_EQ(merger.size(), known);
    EXPECT_EQ(second, first) << "the known notify job goes into the job set";
    ASSERT_EQ(producers.size(), 1u);

    // Within one call too: the second index finds the first one's jobs.
    DependentJobMerger fresh;
    JobSet both;
    source->computeJobsV({Vec(2, 1), Vec(2, 1)}, both, fresh, 0, &outOfDate);
    EXPECT_EQ(both.size(), 1u);
    EXPECT_EQ(fresh.size(), 2u);
}

TEST_F(ImageSourceGraphTest, AnOldVersionIsOutOfDateAndCreatesNothing) {
    const auto source = smallSource();
    // Four increments bring the version to 4, so a request for version 3 is one step behind and a
    // request for 4 is current.
    for (int i = 0; i < 4; ++i) source->incrementVersion();
    JobSet jobs;
    DependentJobMerger merger;
    bool outOfDate = false;
    std::vector<TileProducer> producers(3);
    // The index list is null here. A stale version has to be noticed before the indices are looked
    // at, and the three producers already in the vector must survive the early return.
    source->computeJobsUnlockedV(&producers, nullptr, &jobs, &merger, 3, &outOfDate, true);
    EXPECT_TRUE(outOfDate);
    EXPECT_EQ(producers.size(), 3u) << "left as it was";
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(merger.size(), 0u);
    EXPECT_TRUE(source->computeJobsV({Vec(0, 0)}, jobs, merger, 3, &outOfDate).empty());
    EXPECT_TRUE(outOfDate);
    source->computeJobsV({Vec(0, 0)}, jobs, merger, 4, &outOfDate);
    EXPECT_FALSE(outOfDate);
    EXPECT_EQ(jobs.size(), 1u);

    // Version 4 is current, so staleness cannot be the cause of the report; it is the missing flag
    // pointer.
    ExpectAssertion guard("outOfDate != 0");
    source->computeJobsUnlockedV(&producers, nullptr, &jobs, &merger, 4, nullptr, true);
}

TEST_F(ImageSourceGraphTest, IndicesOutsideTheGridAreDroppedWithADebugLine) {
    const auto source = TestSource::make(Vec(32, 16), Vec(16, 16));  // 2 x 1 tiles
    RecordingWriter log;
    JobSet jobs;
    DependentJobMerger merger;
    bool outOfDate = true;
    std::vector<TileProducer> producers;
    {
        ExpectAssertion guard("insideGrid(index, layout)");
        // Two of the four indices lie outside the 2 x 1 grid, one on either side. They give two
        // reports and no producers, so the result is shorter than the request and its positions no
        // longer match: a caller must not pair the two lists by position.
        producers = source->computeJobsV({Vec(0, 0), Vec(99, 0), Vec(1, 0), Vec(-1, 0)}, jobs,
                                         merger, 0, &outOfDate);
        EXPECT_EQ(guard.count(), 2);
    }
    ASSERT_EQ(producers.size(), 2u);
    std::vector<Vec> indices;
    for (const DependentJob::Ptr& job : jobs) {
        indices.push_back(static_cast<const TileNotifyJob&>(*job).tileIndex);
    }
    // The set has no order to rely on, so the indices are sorted before they are compared.
    std::sort(indices.begin(), indices.end());
    EXPECT_EQ(indices, (std::vector<Vec>{Vec(0, 0), Vec(1, 0)}));
    EXPECT_TRUE(logged(
        log, "Ignoring out of bounds tile (99,0) (most likely due to GPU/CPU switching)", kDebug));
    EXPECT_TRUE(logged(log, "Ignoring out of bounds tile (-1,0)", kDebug));
}

TEST_F(ImageSourceGraphTest, ACachedTileOfTheCurrentVersionCostsNoJob) {
    for (const bool caching : {true, false}) {
        SCOPED_TRACE(caching ? "caching on" : "caching off");
        const auto source = smallSource();
        source->incrementVersion();
        source->enableCaching(caching);
        const Rect rect = source->tileLayout().getTileRect(1, 1);
        const TileRef cached = filledTile(Vec(16, 16), 77);
        // This tile is stored for version 1, the current one, and the next for version 0. Of the
        // two tiles requested below, only (0,1) therefore needs a job. The outcome is the same
        // with caching off: the switch does not stop a lookup of tiles already cached.
        TileCache::cacheLifeTile(cached, source.get(), rect, 1);
        TileCache::cacheLifeTile(filledTile(Vec(16, 16), 66), source.get(),
                                 source->tileLayout().getTileRect(0, 1), 0);
        JobSet jobs;
        DependentJobMerger merger;
        bool outOfDate = true;
        const auto producers =
            source->computeJobsV({Vec(1, 1), Vec(0, 1)}, jobs, merger, 1, &outOfDate);
        ASSERT_EQ(producers.size(), 2u);
        // No job has run yet, so this producer must hold the cached tile itself. A producer that
        // depends on a job would still yield null.
        EXPECT_EQ(producers[0](), cached);
        EXPECT_EQ(jobs.size(), 1u) << "the tile of version 0 is computed again";
        EXPECT_EQ(static_cast<const TileNotifyJob&>(**jobs.begin()).tileIndex, Vec(0, 1));
    }
}

TEST_F(ImageSourceGraphTest, TheBaseSourceHasNoTileData) {
    struct Bare : ImageSource {
        // Only the layout is overridden, which leaves computeTileData and defaultCachingState at
        // the base class versions tested below.
        Bare() : ImageSource(Vec(4, 4), PfRGBA8u) {}
        TileLayout tileLayout() const override {
            return TileLayout(Vec(4, 4), Vec(4, 4), Vec(0, 0), Vec(4, 4));
        }
    };
    // The new object is handed to its reference-counted owner at once; the returned reference
    // keeps it alive for the rest of the test.
    const auto bare = (new Bare)->setupSelfRef();
    ExpectAssertion guard("computeTileData is not provided");
    EXPECT_FALSE(bare->computeTileData(0, 0));
    EXPECT_TRUE(bare->defaultCachingState());
}

using ImageSourceTest = SourceTest;

TEST_F(ImageSourceTest, SetupSelfRefTwiceReturnsTheOwner) {
    const auto source = smallSource();
    EXPECT_EQ(source->selfRef(), source);
    ExpectAssertion guard("_selfRef.empty()");
    // The factory has already set up the owner, so this second call is reported and gives back the
    // existing one. A second, independent owner would end up deleting the same object twice.
    EXPECT_EQ(source->setupSelfRef(), source);
}

TEST_F(ImageSourceTest, TileRectanglesAreClippedToTheImage) {
    const auto source = smallSource();
    // Column 3 spans 48 to 64 and is cut to 56. The lower corner is limited by 0 and the upper one
    // by the image size, nothing more, so indices outside the grid give degenerate rectangles:
    // column -1 becomes 0 to 0, and column 9 runs from 144 back to 56. Callers cannot take a
    // positive width for granted.
    EXPECT_EQ(source->getTileRect(3, 1), Rect(Vec(48, 16), Vec(56, 32)));
    EXPECT_EQ(source->getTileRect(-1, 0), Rect(Vec(0, 0), Vec(0, 16)));
    EXPECT_EQ(source->getTileRect(9, 0), Rect(Vec(144, 0), Vec(56, 16)));
}

TEST_F(ImageSourceTest, CachingFollowsTheDefaultAndReachesTheDependencies) {
    const auto top = smallSource();
    const auto below = smallSource();
    top->dependencies.push_back(below);
    below->cachedByDefault = false;
    // Switching off passes down without regard to the default of the source below; switching on
    // respects it, as the next calls show.
    top->enableCaching(false);
    EXPECT_FALSE(top->cachingEnabled());
    EXPECT_FALSE(below->cachingEnabled());
    top->enableCaching(true);
    EXPECT_TRUE(top->cachingEnabled());
    EXPECT_FALSE(below->cachingEnabled())
        << "switching on never enables a source whose default is off";
    below->cachedByDefault = true;
    top->enableCaching(true);
    EXPECT_TRUE(below->cachingEnabled());
    top->dependencies.clear();
}

// Sources A -> B, A -> C, B -> D, C -> D (A reads from B and C, both from D).
class FullLockTest : public SourceTest {
protected:
    // The four sources write to one shared list, which makes the order across sources visible, and
    // share one mutex because a second thread may add to that list.
    void SetUp() override {
        SourceTest::SetUp();
        for (const char* name : {"A", "B", "C", "D"}) {
            _sources.push_back(TestSource::make(Vec(16, 16), Vec(16, 16), name));
            _sources.back()->discoveries = &_discoveries;
            _sources.back()->discoveryMutex = &_discoveryMutex;
        }
        _sources[0]->dependencies = {_sources[1], _sources[2]};
        _sources[1]->dependencies = {_sources[3]};
        _sources[2]->dependencies = {_sources[3]};
    }
    void TearDown() override {
        // The sources are released here because they hold plain pointers to the list and the
        // mutex. Members are destroyed in reverse order of declaration, so sources left in the
        // vector would outlive both.
        for (const auto& source : _sources) source->dependencies.clear();
        _sources.clear();
        SourceTest::TearDown();
    }

    std::vector<SharedPtr<TestSource>> _sources;
    std::vector<std::string> _discoveries;
    std::mutex _discoveryMutex;
};

TEST_F(FullLockTest, EachSourceIsLockedOnceInDiscoveryOrder) {
    Watchdog watchdog("full lock", std::chrono::seconds(60));
    // Declared outside the locked function on purpose. The destructor of a future from std::async
    // waits for its thread; inside the function it would wait for a thread that itself waits for
    // D's lock, and neither would go on.
    std::future<void> blocked;
    _sources[0]->executeFullLocked(kav::util::Function0<void>([&] {
        // Another thread wanting D's lock waits until the function is done.
        blocked = std::async(std::launch::async, [&] {
            _sources[3]->executeFullLocked(kav::util::Function0<void>([] {}));
        });
        EXPECT_EQ(blocked.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
        // Depth first from A, the dependency appended last taken first; D, reached
        // twice, is locked once (a second lock on this thread would never return).
        std::lock_guard guard(_discoveryMutex);
        EXPECT_EQ(_discoveries, (std::vector<std::string>{"A", "C", "D", "B"}));
    }));
    // Waits for the other thread to finish, so the list can be read on the next line without
    // taking the mutex.
    blocked.get();
    EXPECT_EQ(_discoveries.back(), "D") << "the other thread got D's lock afterwards";
}

TEST_F(FullLockTest, TheLocksAreReleasedWhenTheFunctionThrows) {
    Watchdog watchdog("full lock release", std::chrono::seconds(60));
    EXPECT_THROW(_sources[0]->executeFullLocked(
                     kav::util::Function0<void>([] { throw std::runtime_error("inside"); })),
                 std::runtime_error);
    bool ran = false;
    // Runs on the same thread that saw the exception: a lock left behind by the unwinding would
    // block one of these calls for good.
    for (const auto& source : _sources) {
        source->executeFullLocked(kav::util::Function0<void>([&] { ran = true; }));
    }
    EXPECT_TRUE(ran);
}

TEST_F(FullLockTest, WithoutAnOwnerTheFunctionRunsUnlocked) {
    // Created without the factory, so no owner is ever set up. Full locking then skips the
    // discovery of sources altogether, which is why the list stays empty.
    auto loose = std::make_unique<TestSource>(Vec(16, 16), Vec(16, 16), "loose");
    loose->discoveries = &_discoveries;
    loose->discoveryMutex = &_discoveryMutex;
    bool ran = false;
    loose->executeFullLocked(kav::util::Function0<void>([&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(_discoveries.empty());

    int changes = 0;
    loose->changedSignal().connect(kav::util::Function0<void>([&] { ++changes; }));
    loose->incrementVersion();
    // An increment without an owner has no effect at all: the version stays 0 and the signal is
    // not sent.
    EXPECT_EQ(loose->version(), 0u);
    EXPECT_EQ(changes, 0);
}

TEST_F(ImageSourceTest, AVersionIncrementReachesTheDependeesAndSignalsAfterUnlocking) {
    Watchdog watchdog("version increment", std::chrono::seconds(60));
    // B reads from A, C from B and from A.
    const auto a = smallSource();
    const auto b = smallSource();
    const auto c = smallSource();
    // What a dependee connects to the source it reads from.
    const auto dependee = [](ImageSource* reader) {
        return kav::util::Function1<void, ImageSource::SourceList&>(
            [reader](ImageSource::SourceList& list) { reader->onCollectDependees(list); });
    };
    a->collectDependeesSignal().connect(dependee(b.get()));
    b->collectDependeesSignal().connect(dependee(c.get()));
    a->collectDependeesSignal().connect(dependee(c.get()));
    std::vector<const ImageSource*> changed;
    for (const auto& source : {a, b, c}) {
        // The slot captures a plain pointer. A counted reference stored in the source's own signal
        // would keep the source alive for ever.
        ImageSource* raw = source.get();
        source->changedSignal().connect(kav::util::Function0<void>([&changed, raw] {
            changed.push_back(raw);
            // Taking the source's lock here would never return if the
            // increment still held it.
            raw->enableCaching(true);
        }));
    }
    a->incrementVersion();
    EXPECT_EQ(a->version(), 1u);
    EXPECT_EQ(b->version(), 1u);
    EXPECT_EQ(c->version(), 1u) << "reached along two paths, incremented once";
    ASSERT_EQ(changed.size(), 3u);
    // Only the first place is fixed: the source that was incremented signals before its dependees.
    // The order of b and c is left open.
    EXPECT_EQ(changed[0], a.get());
    b->incrementVersion();
    EXPECT_EQ(a->version(), 1u) << "versions travel to dependees only";
    EXPECT_EQ(b->version(), 2u);
    EXPECT_EQ(c->version(), 2u);

    ImageSource::SourceList dependees;
    a->insertDependees(dependees);
    EXPECT_EQ(dependees.size(), 2u);
    // The unlocked variant raises this one source from 2 to 3 and does not travel on, so c stays
    // at 2.
    b->incrementVersionUnlocked();
    EXPECT_EQ(b->version(), 3u);
    EXPECT_EQ(c->version(), 2u);
}

TEST_F(ImageSourceTest, RequestsGoThroughTheExecutor) {
    const SharedPtr<RecordingExecutor> executor(new RecordingExecutor);
    const ExecutorInstalled installed(executor);
    const auto source = smallSource();
    executor->runResult = filledTile(Vec(16, 16), 12);

    ImageSource::TileGrid tiles;
    ImageSource::VersionGrid versions;
    bool handled = false;
    source->getTiles(tiles, {Vec(1, 1)}, false, &versions,
                     ImageSource::HandleCallback(
                         [&handled](const SharedPtr<RequestHandle>&) { handled = true; }));
    ASSERT_EQ(executor->runs.size(), 1u);
    EXPECT_EQ(executor->runs[0].source, source.get());
    EXPECT_EQ(executor->runs[0].positions, (std::set<Vec>{Vec(1, 1)}));
    EXPECT_TRUE(executor->runs[0].dfsScore);
    EXPECT_TRUE(executor->runs[0].handleCallbackSet);
    EXPECT_EQ(tiles(1, 1), executor->runResult);

    std::uint64_t version = 0;
    EXPECT_EQ(source->getTile(3, 1, false, &version, {}), executor->runResult);
    // The source was never incremented and is still at version 0, so 42 can only have come from
    // the executor: the version handed out belongs to the delivered tile, not to the source at the
    // time of the call.
    EXPECT_EQ(version, 42u);
    EXPECT_EQ(executor->runs.back().positions, (std::set<Vec>{Vec(3, 1)}));

    // Outside the grid: no request at all.
    EXPECT_FALSE(source->getTile(4, 0, false, nullptr, {}));
    EXPECT_FALSE(source->getTile(0, 2, true, nullptr, {}));
    EXPECT_EQ(executor->runs.size(), 2u);

    // A failed request's exception passes through.
    executor->runFailure =
        std::make_unique<ImagingException>(ImagingException::OutOfMemory, "no room", "");
    // Written out instead of using EXPECT_THROW, because the type and the text of the caught
    // exception are checked as well.
    try {
        source->getTile(0, 0, false, nullptr, {});
        ADD_FAILURE() << "no exception";
    } catch (const ImagingException& e) {
        EXPECT_EQ(e.type(), ImagingException::OutOfMemory);
        EXPECT_STREQ(e.what(), "no room");
    }

    source->requestTiles(
        {Vec(0, 0), Vec(1, 0)},
        SharedPtr<kav::thread::JobScoreFunction>(new kav::thread::DFSOrderScoreFunction), {}, {});
    ASSERT_EQ(executor->asyncRuns.size(), 1u);
    EXPECT_EQ(executor->asyncRuns[0].positions, (std::set<Vec>{Vec(0, 0), Vec(1, 0)}));
    EXPECT_EQ(executor->asyncRuns[0].source, source.get());
    source->terminateAllTasks();
    EXPECT_EQ(executor->cancels, 1);
}

TEST_F(ImageSourceTest, ACancelledRequestLeavesTheTileNull) {
    const SharedPtr<RecordingExecutor> executor(new RecordingExecutor);
    const ExecutorInstalled installed(executor);
    const auto source = smallSource();
    // The executor has no result set, so the run ends without a tile. Outside the fast fallback
    // that is reported, and the caller still gets null, so the result must be tested before use.
    ExpectAssertion guard("fast_fallback || requested(x, y)");
    EXPECT_FALSE(source->getTile(0, 0, false, nullptr, {}));
}

TEST_F(ImageSourceTest, WithoutAnExecutorRequestsAreReported) {
    const auto source = smallSource();
    ImageSource::TileGrid tiles;
    {
        ExpectAssertion guard("_executor");
        EXPECT_FALSE(source->requestTiles({Vec(0, 0)}, {}, {}, {}));
        source->getTiles(tiles, {Vec(0, 0)}, false, nullptr, {});
    }
    // The grid was not even sized: without an executor the call gives up before touching its
    // output.
    EXPECT_EQ(tiles.columns(), 0u);
    source->terminateAllTasks();  // nothing to terminate
}

TEST_F(ImageSourceTest, FastFallbackTakesCachedTilesOfAnyVersion) {
    const auto source = smallSource();
    source->incrementVersion();
    TileCache::cacheLifeTile(filledTile(Vec(16, 16), 30), source.get(), source->getTileRect(1, 0),
                             0);
    TileCache::cacheLifeTile(filledTile(Vec(8, 16), 31), source.get(), source->getTileRect(3, 1),
                             1);

    // The grids start too small and with old contents, to show that the call resizes them to the 4
    // x 2 layout and does not let an earlier tile show through.
    ImageSource::TileGrid tiles(1, 1);
    tiles(0, 0) = filledTile(Vec(2, 2), 99);
    ImageSource::VersionGrid versions(1, 1);
    versions(0, 0) = 5;
    RecordingWriter log;
    source->getTiles(tiles, {Vec(0, 0), Vec(1, 0), Vec(3, 1), Vec(4, 1)}, true, &versions, {});
    ASSERT_EQ(tiles.columns(), 4u);
    ASSERT_EQ(tiles.rows(), 2u);
    EXPECT_FALSE(tiles(0, 0)) << "every cell starts null";
    EXPECT_EQ(firstSample(tiles(1, 0)), 30);
    EXPECT_EQ(firstSample(tiles(3, 1)), 31);
    // The source is at version 1, yet the tile of version 0 is delivered. The version grid is how
    // a caller learns that a fallback tile is old.
    EXPECT_EQ(versions(1, 0), 0u);
    EXPECT_EQ(versions(3, 1), 1u);
    EXPECT_EQ(versions(0, 1), 0u) << "new cells are 0";
    EXPECT_TRUE(logged(log, "Requested tile(4,1) out of bounds(4,2).", kError));

    std::uint64_t version = 7;
    EXPECT_EQ(firstSample(source->getTile(3, 1, true, &version, {})), 31);
    EXPECT_EQ(version, 1u);
    EXPECT_FALSE(source->getTile(2, 0, true, &version, {})) << "nothing cached, nothing computed";
    EXPECT_EQ(source->computations, 0);

    ExpectAssertion guard("'cached_tiles' may not be null");
    GetCachedTiles(*source, {Vec(0, 0)}, nullptr, &versions);
}

TEST_F(ImageSourceTest, ADestroyedSourceTakesItsTilesOutOfTheCache) {
    auto source = smallSource();
    // This reference keeps the tile alive past the source. The cache entries must then vanish
    // because the source died, not because the tile did.
    const TileRef held = filledTile(Vec(16, 16), 1);
    TileCache::cacheLifeTile(held, source.get(), source->getTileRect(0, 0), 0);
    // Kept as a lookup key only; after the reset it must not be dereferenced.
    const ImageSource* address = source.get();
    source.reset();
    TileCache::Statistics stats;
    TileCache::getStatistics(stats);
    EXPECT_EQ(stats.cachedCostBySource.count(address), 0u);
    EXPECT_EQ(stats.lifeCostBySource.count(address), 0u);
}

// Restores the process-wide tile sizes.
class PreferredTileSizeTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The sizes are static and would leak into later tests, and the tests below rely on these
        // values: they compare with 256 and 1024 without setting them first.
        ImageSource::setCPUPreferredTileSize(Vec(256, 256));
        ImageSource::setGPUPreferredTileSize(Vec(1024, 1024));
        ImageSource::setGPUMaxTileSize(Vec(1024, 1024));
    }
};

TEST_F(PreferredTileSizeTest, TheGPUSizeIsLimitedByTheMaximum) {
    EXPECT_EQ(ImageSource::getCPUPreferredTileSize(), Vec(256, 256));
    EXPECT_EQ(ImageSource::getGPUPreferredTileSize(), Vec(1024, 1024));
    ImageSource::setGPUMaxTileSize(Vec(512, 2048));
    // The limit works per axis: 1024 x 1024 under a maximum of 512 x 2048 gives 512 x 1024. With
    // 4096 x 4096 preferred, both axes reach the maximum.
    EXPECT_EQ(ImageSource::getGPUPreferredTileSize(), Vec(512, 1024));
    ImageSource::setGPUPreferredTileSize(Vec(4096, 4096));
    EXPECT_EQ(ImageSource::getGPUPreferredTileSize(), Vec(512, 2048));
    ImageSource::setCPUPreferredTileSize(Vec(128, 64));
    EXPECT_EQ(ImageSource::getCPUPreferredTileSize(), Vec(128, 64));
}

TEST_F(PreferredTileSizeTest, SizesBelowOneAreIgnored) {
    ExpectAssertion guard("size.x > 0 && size.y > 0");
    ImageSource::setGPUPreferredTileSize(Vec(0, 512));
    // One bad axis rejects the whole size. Had the valid 512 been taken over, the preferred GPU
    // width read below would have dropped from 1024 to 512.
    ImageSource::setGPUMaxTileSize(Vec(512, -1));
    ImageSource::setCPUPreferredTileSize(Vec(0, 0));
    EXPECT_EQ(guard.count(), 3);
    EXPECT_EQ(ImageSource::getGPUPreferredTileSize(), Vec(1024, 1024));
    EXPECT_EQ(ImageSource::getCPUPreferredTileSize(), Vec(256, 256));
}

}  // namespace
}  // namespace kav::imaging::test
