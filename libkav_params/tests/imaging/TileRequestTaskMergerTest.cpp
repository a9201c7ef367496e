#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "RequestSupport.h"
#include "imaging/Image.h"
#include "imaging/ImagingException.h"
#include "support/AssertionCapture.h"
#include "thread/DependentJob.h"

namespace kav::imaging::test {
namespace {

using kav::thread::DFSOrderScoreFunction;
using kav::thread::JobScoreFunction;

SharedPtr<JobScoreFunction> dfs() { return SharedPtr<JobScoreFunction>(new DFSOrderScoreFunction); }

ImageSource::IndexSet allTiles(const ImageSource& source) {
    ImageSource::IndexSet indices;
    source.tileLayout().tiles(indices);
    return indices;
}

SharedPtr<RequestHandle> request(const SharedPtr<TestSource>& source,
                                 const ImageSource::IndexSet& indices,
                                 const std::shared_ptr<Recorder>& recorder) {
    return source->requestTiles(indices, dfs(), recorder->tileCallback(),
                                recorder->progressCallback());
}

// Waits for the end report of the recorder's handle; the stream is well
// formed and ends with the status.
::testing::AssertionResult endedWith(const std::shared_ptr<Recorder>& recorder, int status) {
    if (!recorder->waitForEnd()) {
        return ::testing::AssertionFailure() << "no end report";
    }
    const ::testing::AssertionResult formed = wellFormed(recorder->reports());
    if (!formed) {
        return formed;
    }
    if (recorder->end().status != status) {
        return ::testing::AssertionFailure()
               << "ended with status " << recorder->end().status << ", not " << status;
    }
    return ::testing::AssertionSuccess();
}

// Every tile of a TestSource report carries the value of its position.
void expectTileValues(const std::vector<Report>& reports) {
    for (const Report& report : reports) {
        if (report.kind == ComputedTileInfo::TileComputed) {
            EXPECT_EQ(firstSample(report.tile), tileValue(report.pos.x, report.pos.y));
        }
    }
}

// Each test starts with the request queue busy: a request of `_blocker` whose
// computations wait at its gate, so that requests made meanwhile have not begun.
class RequestTest : public SourceTest {
protected:
    void TearDown() override {
        _blocker.gate->open();
        if (_blockerRecorder) {
            EXPECT_TRUE(_blockerRecorder->waitForEnd());
        }
        // The recorder holds tiles, which must go before the image memory.
        _blockerRecorder.reset();
        _blockerHandle.reset();
        _sources.push_back(_blocker.source);
        _blocker.source.reset();
        // The request queue lets go of the sources (and the tiles its tasks
        // hold) shortly after the end reports.
        for (const auto& source : _sources) {
            EXPECT_TRUE(released(source));
        }
        _sources.clear();
        SourceTest::TearDown();
    }

    SharedPtr<TestSource> makeSource(Vec size) {
        _sources.push_back(TestSource::make(size, Vec(16, 16)));
        return _sources.back();
    }

    void occupyQueue() {
        _blockerRecorder = Recorder::make();
        _blockerHandle = request(_blocker.source, allTiles(*_blocker.source), _blockerRecorder);
        ASSERT_TRUE(eventually([&] { return _blocker.entered->load() > 0; }));
    }
    // Two identical requests of every tile of the source, made while the
    // queue is occupied: they wait for their turn.
    struct PendingPair {
        std::shared_ptr<Recorder> first;
        std::shared_ptr<Recorder> second;
        SharedPtr<RequestHandle> firstHandle;
        SharedPtr<RequestHandle> secondHandle;
    };
    PendingPair requestTwiceWhileBusy(const SharedPtr<TestSource>& source) {
        occupyQueue();
        PendingPair pair{Recorder::make(), Recorder::make(), {}, {}};
        pair.firstHandle = request(source, allTiles(*source), pair.first);
        pair.secondHandle = request(source, allTiles(*source), pair.second);
        return pair;
    }
    void freeQueue() {
        _blocker.gate->open();
        ASSERT_TRUE(_blockerRecorder->waitForEnd());
        EXPECT_TRUE(wellFormed(_blockerRecorder->reports()));
    }

    std::vector<SharedPtr<TestSource>> _sources;
    GatedSource _blocker;
    std::shared_ptr<Recorder> _blockerRecorder;
    SharedPtr<RequestHandle> _blockerHandle;
};

TEST_F(RequestTest, IdenticalRequestsBeforeTheStartShareOneTask) {
    const auto source = makeSource(Vec(64, 32));
    source->setCachingEnabled(false);  // every task computes its tiles again
    const ImageSource::IndexSet indices = allTiles(*source);
    occupyQueue();

    const auto first = Recorder::make();
    const auto second = Recorder::make();
    const auto other = Recorder::make();
    const auto h1 = request(source, indices, first);
    const auto h2 = request(source, indices, second);
    const auto h3 = request(source, ImageSource::IndexSet{Vec(0, 0)}, other);
    EXPECT_NE(h1.get(), h2.get()) << "each caller has a handle of its own";
    EXPECT_TRUE(h1->isSameRequest(source, indices, source->version()));
    EXPECT_FALSE(h3->isSameRequest(source, indices, source->version()));
    freeQueue();

    for (const auto& recorder : {first, second, other}) {
        EXPECT_TRUE(endedWith(recorder, ComputedTileInfo::Success));
        expectTileValues(recorder->reports());
    }
    EXPECT_EQ(first->tilePositions(), std::multiset<Vec>(indices.begin(), indices.end()));
    EXPECT_EQ(second->tilePositions(), first->tilePositions());
    EXPECT_EQ(other->tilePositions().size(), 1u);
    EXPECT_EQ(source->computations.load(), static_cast<int>(indices.size()) + 1)
        << "the two identical requests were computed once, the other one on its own";
}

TEST_F(RequestTest, AnIdenticalRequestAfterTheStartIsATaskOfItsOwn) {
    _blocker.source->setCachingEnabled(false);
    occupyQueue();
    const auto later = Recorder::make();
    // The blocker's task runs: this request cannot join it.
    const auto handle = request(_blocker.source, allTiles(*_blocker.source), later);
    freeQueue();
    ASSERT_TRUE(later->waitForEnd());
    EXPECT_TRUE(wellFormed(later->reports()));
    EXPECT_EQ(later->tilePositions().size(), allTiles(*_blocker.source).size());
    EXPECT_EQ(_blocker.source->computations.load(),
              2 * static_cast<int>(allTiles(*_blocker.source).size()));
}

TEST_F(RequestTest, AFailedJobFailsTheRequestForEveryCaller) {
    const auto source = makeSource(Vec(32, 16));
    source->computeOverride = [](int column, int row) -> TileRef {
        if (column == 1) {
            throw ImagingException(ImagingException::IO, "the disk went away", "");
        }
        return filledTile(Vec(16, 16), tileValue(column, row));
    };
    // The failing computation may report its missing tile: whether it does depends on which
    // tile job the pool runs first.
    const kav::test::AllowAssertion noResult("\"result\"");
    const kav::test::AllowAssertion noTile("tile && tile->valid()");
    std::atomic<int> emissions{0};
    std::atomic<int> emittedType{0};
    kav::util::Connection connection = ImageSource::OnException().connect(
        kav::util::Function1<void, ImagingException>([&](const ImagingException& e) {
            // The type is stored before the count the test waits on, so a seen count
            // always comes with its type.
            emittedType = e.type();
            ++emissions;
        }));

    const auto [first, second, h1, h2] = requestTwiceWhileBusy(source);
    freeQueue();
    for (const auto& recorder : {first, second}) {
        EXPECT_TRUE(endedWith(recorder, ComputedTileInfo::Failed));
        const Report end = recorder->end();
        EXPECT_EQ(end.errorType, ImagingException::IO);
        EXPECT_EQ(end.message, "the disk went away");
    }
    // Emitted after the end reports.
    EXPECT_TRUE(eventually([&] { return emissions.load() > 0; }));
    EXPECT_EQ(emissions.load(), 1) << "one emission for the one failed task";
    EXPECT_EQ(emittedType.load(), ImagingException::IO);

    ImageSource::TileGrid tiles;
    try {
        source->getTiles(tiles, allTiles(*source), false, nullptr, {});
        ADD_FAILURE() << "a synchronous request of a failing tile returned";
    } catch (const ImagingException& e) {
        EXPECT_EQ(e.type(), ImagingException::IO);
        EXPECT_STREQ(e.what(), "the disk went away");
    }
    EXPECT_TRUE(eventually([&] { return emissions.load() == 2; }));
    connection.disconnect();
}

TEST_F(RequestTest, AVersionChangeBeforeTheStartEndsEveryHandleOutOfDate) {
    const auto source = makeSource(Vec(32, 16));
    const auto [first, second, h1, h2] = requestTwiceWhileBusy(source);
    source->incrementVersion();
    freeQueue();
    for (const auto& recorder : {first, second}) {
        EXPECT_TRUE(endedWith(recorder, ComputedTileInfo::OutOfDate));
        EXPECT_TRUE(recorder->tilePositions().empty());
    }
    EXPECT_EQ(source->computations.load(), 0);
}

TEST_F(RequestTest, ASynchronousRequestOfCachedTilesComputesNothing) {
    const auto source = makeSource(Vec(48, 32));
    ImageSource::TileGrid first;
    ImageSource::VersionGrid versions;
    source->getTiles(first, allTiles(*source), false, &versions, {});
    ASSERT_EQ(source->computations.load(), 6);
    ImageSource::TileGrid second;
    source->getTiles(second, allTiles(*source), false, &versions, {});
    EXPECT_EQ(source->computations.load(), 6);
    for (const Vec& index : allTiles(*source)) {
        const auto x = static_cast<unsigned>(index.x);
        const auto y = static_cast<unsigned>(index.y);
        EXPECT_EQ(second(x, y).get(), first(x, y).get()) << "the cached tile itself";
        EXPECT_EQ(firstSample(second(x, y)), tileValue(index.x, index.y));
        EXPECT_EQ(versions(x, y), source->version());
    }
}

// A synchronous request made where the request queue's own work happens
// (a report on the service thread, a job computing a tile) would wait for
// itself; it is refused with an ImagingException and the request goes on.
TEST_F(RequestTest, ASynchronousRequestIsRefusedWhereItWouldWaitForItself) {
    const auto other = makeSource(Vec(16, 16));
    const auto source = makeSource(Vec(32, 16));
    std::atomic<int> refusedInJobs{0};
    source->computeOverride = [&](int column, int row) -> TileRef {
        try {
            other->getTile(0, 0, false, nullptr, {});
        } catch (const ImagingException& e) {
            if (e.type() == ImagingException::RenderingError) {
                ++refusedInJobs;
            }
        }
        return filledTile(Vec(16, 16), tileValue(column, row));
    };
    std::atomic<int> refusedInReports{0};
    const auto recorder = Recorder::make();
    recorder->onReport = [&](const ComputedTileInfo&) {
        ImageSource::TileGrid tiles;
        try {
            other->getTiles(tiles, {Vec(0, 0)}, false, nullptr, {});
        } catch (const ImagingException&) {
            ++refusedInReports;
        }
    };
    const auto handle = request(source, allTiles(*source), recorder);
    EXPECT_TRUE(endedWith(recorder, ComputedTileInfo::Success));
    EXPECT_EQ(refusedInJobs.load(), 2);
    EXPECT_EQ(refusedInReports.load(), 3) << "two tiles and the end";
    EXPECT_EQ(other->computations.load(), 0);
    // Outside the request's work the same call is served.
    EXPECT_EQ(firstSample(other->getTile(0, 0, false, nullptr, {})), tileValue(0, 0));
}

TEST_F(RequestTest, TerminatingEndsPendingHandlesAndReleasesABlockedRun) {
    const auto source = makeSource(Vec(32, 16));
    const auto [first, second, h1, h2] = requestTwiceWhileBusy(source);
    // getTile reports the tile its cancelled request left out.
    const kav::test::ExpectAssertion leftOut("fast_fallback || requested(x, y)");
    std::promise<TileRef> runResult;
    std::atomic<bool> queued{false};
    std::thread blocked([&] {
        runResult.set_value(source->getTile(
            1, 0, false, nullptr,
            ImageSource::HandleCallback([&](const SharedPtr<RequestHandle>&) { queued = true; })));
    });
    ASSERT_TRUE(eventually([&] { return queued.load(); }));

    source->terminateAllTasks();
    auto result = runResult.get_future();
    ASSERT_EQ(result.wait_for(std::chrono::seconds(60)), std::future_status::ready)
        << "the blocked Run returned";
    EXPECT_FALSE(result.get()) << "a cancelled request leaves the tile null";
    blocked.join();
    for (const auto& recorder : {first, second}) {
        EXPECT_TRUE(endedWith(recorder, ComputedTileInfo::Cancelled));
    }
    EXPECT_TRUE(h1->finished());
    freeQueue();
    EXPECT_EQ(source->computations.load(), 0);
}

// Whatever a callback throws is logged and swallowed: the other handles and
// the rest of the request see nothing of it.
TEST_F(RequestTest, ACallbackThatThrowsDoesNotEndTheRequest) {
    struct Case {
        const char* name;
        std::function<void()> raise;
    };
    const Case cases[] = {
        {"std::exception", [] { throw std::runtime_error("callback trouble"); }},
        {"other type", [] { throw 7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const kav::test::ExpectAssertion reported("callback threw");
        const auto source = makeSource(Vec(48, 16));
        // Cached tiles take the other reporting path: tile 0 is in the cache.
        ASSERT_TRUE(source->getTile(0, 0, false, nullptr, {}));
        const auto thrower = Recorder::make();
        thrower->onReport = [&](const ComputedTileInfo&) { c.raise(); };
        thrower->onProgress = [&](double) { c.raise(); };
        const auto bystander = Recorder::make();
        occupyQueue();
        const auto h1 = request(source, allTiles(*source), thrower);
        const auto h2 = request(source, allTiles(*source), bystander);
        freeQueue();
        for (const auto& recorder : {thrower, bystander}) {
            EXPECT_TRUE(endedWith(recorder, ComputedTileInfo::Success));
            EXPECT_EQ(recorder->tilePositions().size(), 3u);
        }
        // Each throw is reported (after it unwound): three tiles, the
        // progress of the two computed ones, the end.
        EXPECT_TRUE(eventually([&] { return reported.count() >= 6; }));
        EXPECT_EQ(reported.count(), 6);
        _sources.push_back(_blocker.source);
        _blocker = GatedSource();
    }
}

// A cancel made by a thread that holds a lock the running tile callback
// waits for neither waits for that callback nor makes it wait: the cancel
// takes effect once the batch of reports is over.
TEST_F(RequestTest, ACancelWhileACallbackWaitsForTheCancellersLock) {
    const auto source = makeSource(Vec(64, 16));
    source->setCachingEnabled(false);
    std::mutex held;
    std::atomic<bool> inCallback{false};
    const auto recorder = Recorder::make();
    recorder->onReport = [&](const ComputedTileInfo& info) {
        if (info.kind == ComputedTileInfo::TileComputed && !inCallback.exchange(true)) {
            const std::lock_guard<std::mutex> wait(held);
        }
    };
    std::unique_lock<std::mutex> lock(held);
    const auto handle = request(source, allTiles(*source), recorder);
    ASSERT_TRUE(eventually([&] { return inCallback.load(); }));
    handle->cancel();  // with `held` locked
    lock.unlock();
    EXPECT_TRUE(endedWith(recorder, ComputedTileInfo::Cancelled));
    EXPECT_EQ(recorder->tilePositions().size(), 1u) << "no tiles after the batch that ended it";
}

TEST_F(RequestTest, ACancelFromInsideItsOwnCallbackEndsTheHandleOnce) {
    const auto source = makeSource(Vec(64, 16));
    source->setCachingEnabled(false);
    const auto canceller = Recorder::make();
    const auto bystander = Recorder::make();
    SharedPtr<RequestHandle> own;
    std::mutex ownMutex;
    canceller->onReport = [&](const ComputedTileInfo&) {
        const std::lock_guard<std::mutex> guard(ownMutex);
        own->cancel();
    };
    occupyQueue();
    {
        const std::lock_guard<std::mutex> guard(ownMutex);
        own = request(source, allTiles(*source), canceller);
    }
    const auto other = request(source, allTiles(*source), bystander);
    freeQueue();
    EXPECT_TRUE(endedWith(canceller, ComputedTileInfo::Cancelled));
    EXPECT_EQ(canceller->tilePositions().size(), 1u) << "the batch that cancelled it";
    EXPECT_TRUE(endedWith(bystander, ComputedTileInfo::Success));
    EXPECT_EQ(bystander->tilePositions().size(), 4u);
    {
        const std::lock_guard<std::mutex> guard(ownMutex);
        own.reset();
    }
}

// A client that drops the last view (and with it the source and its request
// queue) as the end report arrives: the request ends and everything goes.
TEST_F(RequestTest, DroppingTheLastImageInsideItsEndReportDoesNotHang) {
    auto source = TestSource::make(Vec(32, 32), Vec(16, 16));
    const kav::util::WeakSharedPtr<TestSource> weak(source);
    auto image = std::make_shared<Image::Ptr>(Image::create(source));
    source.reset();
    const auto recorder = Recorder::make();
    recorder->onReport = [image](const ComputedTileInfo& info) {
        if (info.kind == ComputedTileInfo::RequestEnded) {
            image->reset();
        }
    };
    const auto handle =
        (*image)->requestTiles({Vec(0, 0), Vec(1, 1)}, dfs(), recorder->tileCallback(), false,
                               recorder->progressCallback());
    ASSERT_TRUE(recorder->waitForEnd());
    EXPECT_TRUE(wellFormed(recorder->reports()));
    EXPECT_TRUE(eventually([&] { return !weak.lock(); }, std::chrono::seconds(60)))
        << "the source went with its last view";
    // The request queue still serves other sources.
    const auto other = makeSource(Vec(16, 16));
    EXPECT_EQ(firstSample(other->getTile(0, 0, false, nullptr, {})), tileValue(0, 0));
}

}  // namespace
}  // namespace kav::imaging::test
