/*
 * Tests the jobs that compute, cache and announce image tiles, and the terminator job, by calling
 * them directly without an executor. The fixture's builders fill in the source, version and tile
 * position; a test then attaches the function that supplies the tile, runs performComputation()
 * and reads the outcome from the job, the tile cache or the log. Further tests cover how jobs
 * compare and merge, how they describe themselves and what a duplicate carries over. Where a call
 * is expected to raise an assertion, an ExpectAssertion with part of its text is in scope around
 * it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Exception.h"
#include "SourceSupport.h"
#include "imaging/ImageSourceJobs.h"
#include "imaging/ImagingException.h"
#include "support/AssertionCapture.h"
#include "support/RecordingWriter.h"

namespace kav::imaging::test {
namespace {

using kav::test::ExpectAssertion;
using kav::thread::DependentJob;

// Copies by length, so the result does not depend on a terminating zero.
std::string text(const kav::text::FastString<char>& s) { return std::string(s.data(), s.length()); }

// Builds the address part of a job description: "@" and upper-case hex digits without leading
// zeros. Sixteen digits, the "@" and the terminator need 18 bytes, so the buffer has room to
// spare.
std::string addressText(const void* address) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "@%llX",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address)));
    return buffer;
}

// Reduces a compare() result to -1, 0 or 1, so that two results can be checked for opposite signs
// without relying on their size.
int sign(int value) { return (value > 0) - (value < 0); }

// Builders for the three tile jobs. Each returns a job owned by the test with no tile function
// attached; a test that needs a tile from the job sets resultFunction or computeTileFunction
// before running it.
class ImageSourceJobsTest : public TwoSourcesTest {
protected:
    // Sets the two fields that the tile jobs have in common; the builders below add what tells one
    // tile from another.
    template <typename Job>
    std::unique_ptr<Job> job(const SharedPtr<TestSource>& source, std::uint64_t version) {
        auto made = std::make_unique<Job>();
        made->targetImage = source;
        made->version = version;
        return made;
    }
    std::unique_ptr<TileNotifyJob> notify(const SharedPtr<TestSource>& source,
                                          std::uint64_t version, Vec index) {
        auto made = job<TileNotifyJob>(source, version);
        made->tileIndex = index;
        return made;
    }
    // Takes both an index and a rectangle because they play different parts: the rectangle is the
    // key in the cache and in comparisons, while the index does not affect whether two cache jobs
    // are equal.
    std::unique_ptr<TileCacheJob> cache(const SharedPtr<TestSource>& source, std::uint64_t version,
                                        Vec index, Rect rect) {
        auto made = job<TileCacheJob>(source, version);
        made->tileIndex = index;
        made->tileRect = rect;
        return made;
    }
    std::unique_ptr<TileComputationJob> computation(const SharedPtr<TestSource>& source,
                                                    std::uint64_t version, int column, int row) {
        auto made = job<TileComputationJob>(source, version);
        made->column = column;
        made->row = row;
        return made;
    }
};

// Whatever the compute function throws must stay inside performComputation(), which returns false
// and leaves an error code and message in the job. The codes seen here are 1 for IO, 2 for GPU, 3
// for rendering, 4 for lack of memory and 0 for everything else, including a value that is no
// exception class and a null tile.
TEST_F(ImageSourceJobsTest, FailuresOfTheWorkBecomeTheJobsErrorFields) {
    struct Case {
        const char* name;
        std::function<TileRef(int, int)> compute;
        int code;
        std::string message;
        const char* typeName;
        // Part of the assertion text expected during the run, or null where the failure must pass
        // without one.
        const char* assertion;
    };
    // The wording of what() is left to the standard library, so the expected text is taken from
    // the one in use.
    const std::string badAlloc = std::bad_alloc().what();
    const std::vector<Case> cases = {
        {"imaging, GPU",
         [](int, int) -> TileRef {
             throw ImagingException(ImagingException::GPUError, "no device", "detail");
         },
         2, "no device", "GPU error", nullptr},
        {"imaging, IO",
         [](int, int) -> TileRef {
             throw ImagingException(ImagingException::IO, "short read", "");
         },
         1, "short read", "IO", nullptr},
        {"imaging, rendering",
         [](int, int) -> TileRef {
             throw ImagingException(ImagingException::RenderingError, "shader", "");
         },
         3, "shader", "Rendering error", nullptr},
        {"bad_alloc", [](int, int) -> TileRef { throw std::bad_alloc(); }, 4, badAlloc,
         "Out of memory", nullptr},
        {"kav::Exception", [](int, int) -> TileRef { throw kav::Exception("base failure"); }, 0,
         "base failure", "Unknown", nullptr},
        {"std::exception", [](int, int) -> TileRef { throw std::runtime_error("plain failure"); },
         0, "plain failure", "Unknown", nullptr},
        {"int", [](int, int) -> TileRef { throw 7; }, 0, "exception handling on the elipsis ...",
         "Unknown", "\"false\""},
        {"null tile", [](int, int) { return TileRef(); }, 0,
         "TileComputationJob::compute() invalid result tile!", "Unknown",
         "result && result->valid()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must exist before the job runs, since the failure is logged during performComputation().
        RecordingWriter log;
        auto computing = computation(_source, 0, 1, 2);
        // Capturing c by reference works because the case table outlives the job, which is gone at
        // the end of each pass.
        computing->computeTileFunction =
            kav::util::Function2<TileRef, int, int>([&c](int x, int y) { return c.compute(x, y); });
        {
            // The guard is created just for the cases that name an assertion; the optional keeps
            // it alive across the call and ends it right after.
            std::optional<ExpectAssertion> guard;
            if (c.assertion != nullptr) guard.emplace(c.assertion);
            EXPECT_FALSE(computing->performComputation());
        }
        EXPECT_TRUE(computing->exceptionOccurred());
        EXPECT_EQ(computing->errorCode(), c.code);
        EXPECT_EQ(text(computing->errorMessage()), c.message);
        // The log line repeats the type name and message, so a GPU failure reads type = 'GPU
        // error' message = 'no device'.
        const std::string line =
            "ImageSourceJob::performComputation() exception occurred: type = '" +
            std::string(c.typeName) + "' message = '" + c.message + "'.";
        EXPECT_TRUE(logged(log, line, kError)) << line;
    }
}

// Follows a successful computation: column 2 and row 1 reach the function as x and y, and the tile
// it returns becomes the job's result.
TEST_F(ImageSourceJobsTest, AComputationDeliversTheTileOfItsIndex) {
    auto computing = computation(_source, 0, 2, 1);
    computing->computeTileFunction = kav::util::Function2<TileRef, int, int>(
        [this](int x, int y) { return _source->computeTileData(x, y); });
    EXPECT_EQ(computing->precondition(), DependentJob::RunOnPool);
    // Unlike the notify and cache jobs, which report themselves as trivial, a computation is real
    // work.
    EXPECT_FALSE(computing->isTrivial());
    EXPECT_EQ(text(computing->jobName()), "TComp");
    EXPECT_EQ(computing->memoryConsumption(), 0u);
    EXPECT_TRUE(computing->performComputation());
    EXPECT_FALSE(computing->exceptionOccurred());
    EXPECT_EQ(firstSample(computing->getResult()), tileValue(2, 1));
    // The job's memory use is that of its result, hence zero before the run and the tile's own
    // figure afterwards.
    EXPECT_EQ(computing->memoryConsumption(), computing->result->memoryConsumption());
    EXPECT_GT(computing->memoryConsumption(), 0u);

    // Asking for the result before the job has run raises an assertion and returns an empty tile.
    auto unrun = computation(_source, 0, 0, 0);
    ExpectAssertion guard("result");
    EXPECT_FALSE(unrun->getResult());
}

// A notify job fetches its tile from resultFunction when it runs and then hands it out through
// getTile() and getFinishedTiles(), together with the source and the tile index.
TEST_F(ImageSourceJobsTest, ANotifyJobReportsItsTileAndOnlyReportsAMissingOne) {
    const TileRef tile = filledTile(Vec(16, 16), 9);
    auto notifying = notify(_source, 3, Vec(1, 2));
    EXPECT_EQ(notifying->precondition(), DependentJob::RunOnPool);
    EXPECT_TRUE(notifying->isTrivial()) << "run inline by the executor";
    EXPECT_EQ(text(notifying->jobName()), "TNotif");
    notifying->resultFunction = TileProducer([tile] { return tile; });
    EXPECT_EQ(notifying->memoryConsumption(), 0u) << "before it ran";
    EXPECT_TRUE(notifying->performComputation());
    EXPECT_EQ(notifying->getTile(), tile);
    EXPECT_EQ(notifying->memoryConsumption(), tile->memoryConsumption());
    std::vector<TileFinishInterface::TileInfo> finished;
    // Entries are appended to the caller's vector, which is why the same vector can be passed
    // again further down.
    notifying->getFinishedTiles(finished);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].source.get(), _source.get());
    EXPECT_EQ(finished[0].tile, tile);
    EXPECT_EQ(finished[0].tileIndex, Vec(1, 2));

    // No resultFunction is set, so there is no tile. The job asserts but still counts as
    // successful, whereas the compute and cache jobs turn a missing tile into an error.
    auto missing = notify(_source, 3, Vec(0, 0));
    {
        ExpectAssertion guard("tile && tile->valid()");
        EXPECT_TRUE(missing->performComputation()) << "nothing is thrown";
    }
    EXPECT_FALSE(missing->exceptionOccurred());
    ExpectAssertion guard("info.tile && info.tile->valid()");
    // The vector still holds the entry of the first job, so the new one, without a valid tile,
    // brings it to two.
    missing->getFinishedTiles(finished);
    EXPECT_EQ(finished.size(), 2u) << "appended anyway";
}

// A cache job replaces the cached tile just when its own version is higher. Version 4 over 3 is
// stored; 4 over 4 and 4 over 5 leave the cached tile and its version alone.
TEST_F(ImageSourceJobsTest, ACacheJobStoresItsTileUnlessTheCacheHoldsOneAsNew) {
    const Rect rect(Vec(16, 0), Vec(32, 16));
    struct Case {
        const char* name;
        // Version of the tile put into the cache beforehand; empty means that the cache starts
        // without one.
        std::optional<std::uint64_t> cachedVersion;
        std::uint64_t jobVersion;
        bool stored;
    };
    for (const Case& c :
         {Case{"nothing cached", std::nullopt, 4, true}, Case{"older cached", 3, 4, true},
          Case{"same cached", 4, 4, false}, Case{"newer cached", 5, 4, false}}) {
        SCOPED_TRACE(c.name);
        // The cache is reached through static functions and outlives each pass, so a tile left by
        // the previous case would otherwise decide this one.
        TileCache::clearLifeTiles(_source.get());
        const TileRef before = filledTile(Vec(16, 16), 1);
        if (c.cachedVersion)
            TileCache::cacheLifeTile(before, _source.get(), rect, *c.cachedVersion);
        // A second tile object, so that comparing handles shows which of the two the cache holds.
        const TileRef computed = filledTile(Vec(16, 16), 2);
        auto caching = cache(_source, c.jobVersion, Vec(1, 0), rect);
        caching->resultFunction = TileProducer([computed] { return computed; });
        EXPECT_TRUE(caching->performComputation());
        std::uint64_t version = 0;
        const TileRef found = TileCache::getLifeTile(_source.get(), rect, &version);
        EXPECT_EQ(found, c.stored ? computed : before);
        // The optional is read only when the job's tile was not stored, and those cases have a
        // cached version; the case without one takes the other branch.
        EXPECT_EQ(version, c.stored ? c.jobVersion : *c.cachedVersion);
    }

    // An empty input tile makes the cache job fail with an error message, besides the assertion.
    auto invalid = cache(_source, 1, Vec(0, 0), rect);
    invalid->resultFunction = TileProducer([] { return TileRef(); });
    {
        ExpectAssertion guard("tile && tile->valid()");
        EXPECT_FALSE(invalid->performComputation());
    }
    EXPECT_EQ(text(invalid->errorMessage()), "TileCacheJob::compute() invalid input tile!");
    EXPECT_EQ(text(invalid->jobName()), "TCache");
    EXPECT_TRUE(invalid->isTrivial());
}

// compare() returns zero for jobs that do the same work and otherwise gives an order. The cases
// vary one property at a time, so a failing name points at the field that is handled wrongly.
TEST_F(ImageSourceJobsTest, CompareFindsEqualWork) {
    const Rect rect(Vec(0, 0), Vec(16, 16));
    const Rect right(Vec(16, 0), Vec(32, 16));
    TerminatorJob terminator;
    TerminatorJob otherTerminator;
    // Holds references, so the jobs declared below must live as long as the table.
    struct Case {
        const char* name;
        const DependentJob& a;
        const DependentJob& b;
        bool equal;
    };
    const auto n = notify(_source, 1, Vec(0, 0));
    const auto nSame = notify(_source, 1, Vec(0, 0));
    const auto nRow = notify(_source, 1, Vec(0, 1));
    const auto nVersion = notify(_source, 2, Vec(0, 0));
    const auto nSource = notify(_other, 1, Vec(0, 0));
    const auto c = cache(_source, 1, Vec(0, 0), rect);
    // Same rectangle and version but another index: still equal, because the rectangle says what
    // gets cached.
    const auto cOtherIndex = cache(_source, 1, Vec(5, 5), rect);
    const auto cOtherRect = cache(_source, 1, Vec(0, 0), right);
    const auto cVersion = cache(_source, 2, Vec(0, 0), rect);
    const auto t = computation(_source, 1, 0, 0);
    const auto tSame = computation(_source, 1, 0, 0);
    const auto tColumn = computation(_source, 1, 1, 0);
    const std::vector<Case> cases = {
        {"notify, same", *n, *nSame, true},
        {"notify, other row", *n, *nRow, false},
        {"notify, other version", *n, *nVersion, false},
        {"notify, other source", *n, *nSource, false},
        {"notify and cache job of one tile", *n, *c, false},
        {"cache, other index", *c, *cOtherIndex, true},
        {"cache, other rectangle", *c, *cOtherRect, false},
        {"cache, other version", *c, *cVersion, false},
        {"computation, same", *t, *tSame, true},
        {"computation, other column", *t, *tColumn, false},
        {"computation and notify", *t, *n, false},
        {"terminator, itself", terminator, terminator, true},
        {"terminator, another", terminator, otherTerminator, false},
        {"terminator and notify", terminator, *n, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.a.compare(k.b) == 0, k.equal);
        // Swapping the operands must flip the sign, or the jobs would have no consistent order.
        // For equal jobs both sides are zero.
        EXPECT_EQ(sign(k.a.compare(k.b)), -sign(k.b.compare(k.a))) << "antisymmetric";
    }
    // The sign matters here too: version 1 sorts before version 2, and row 0 before row 1.
    EXPECT_LT(n->compare(*nVersion), 0) << "the older version first";
    EXPECT_LT(n->compare(*nRow), 0);

    // The merger joins equal jobs into one node.
    kav::thread::DependentJobMerger merger;
    // release() passes the raw pointer to the merger, so the test no longer owns the job. The
    // second job differs just in its index, which compare() ignores, and merge() returns the node
    // of the first; a caller has to go on with the returned node instead of the job it passed in.
    const auto first = merger.merge(cache(_source, 1, Vec(0, 0), rect).release());
    const auto second = merger.merge(cache(_source, 1, Vec(3, 3), rect).release());
    EXPECT_EQ(first, second);
    EXPECT_EQ(merger.size(), 1u);
}

TEST_F(ImageSourceJobsTest, Descriptions) {
    // Type names from typeid differ between compilers, so the expected text is built from the
    // running one.
    const std::string type = typeid(TestSource).name();
    const std::string address = addressText(_source.get());
    const auto t = computation(_source, 7, 2, 3);
    EXPECT_EQ(text(t->toString()), "Compute tile data: (jobId:" + std::to_string(t->jobId()) +
                                       ")((" + type + ")" + address + ",7) (2, 3)");
    // 18446744073709551615 is 2^64 - 1, which shows that the version is printed as an unsigned
    // 64-bit number; a signed conversion would print -1.
    const auto n = notify(_source, 18446744073709551615ull, Vec(4, 5));
    EXPECT_EQ(text(n->toString()), "Notify tile: (jobId:" + std::to_string(n->jobId()) + ")((" +
                                       type + ")" + address + ",18446744073709551615) (4, 5)");
    // The rectangle is given by its corners but printed as x, y, width and height: 30 - 16 = 14
    // and 48 - 32 = 16.
    const auto c = cache(_source, 0, Vec(1, 0), Rect(Vec(16, 32), Vec(30, 48)));
    EXPECT_EQ(text(c->toString()), "Cache tile: (jobId:" + std::to_string(c->jobId()) + ")((" +
                                       type + ")" + address + ",0) (16, 32, 14, 16)");
    TerminatorJob terminator;
    // The terminator has nothing to compute, yet running it succeeds.
    EXPECT_EQ(terminator.precondition(), DependentJob::NothingToCompute);
    EXPECT_TRUE(terminator.performComputation());
    EXPECT_EQ(text(terminator.toString()),
              "Termimator Job (jobId:" + std::to_string(terminator.jobId()) + ")(dummy job)");
}

// dup() makes a job of the same class with the same number, tile and functions but without
// dependencies.
TEST_F(ImageSourceJobsTest, CopiesKeepTheJobNumberButNotTheDependencies) {
    const TileRef tile = filledTile(Vec(16, 16), 5);
    auto original = cache(_source, 2, Vec(1, 1), Rect(Vec(16, 16), Vec(32, 32)));
    // Gives the original a dependency, without which the check for an empty set in the copy would
    // prove nothing.
    original->dependencies.insert(DependentJob::Ptr(computation(_source, 2, 1, 1).release()));
    original->resultFunction = TileProducer([tile] { return tile; });
    original->tile = tile;
    // dup() returns a raw pointer that the caller owns, so it goes straight into a unique_ptr.
    std::unique_ptr<DependentJob> copy(original->dup());
    // Checked with ASSERT because the downcast after it is valid only for exactly this kind of
    // object.
    ASSERT_EQ(typeid(*copy), typeid(TileCacheJob));
    const auto& cacheCopy = static_cast<const TileCacheJob&>(*copy);
    EXPECT_TRUE(cacheCopy.dependencies.empty());
    EXPECT_EQ(cacheCopy.jobId(), original->jobId());
    EXPECT_EQ(cacheCopy.compare(*original), 0);
    EXPECT_EQ(cacheCopy.tile, tile) << "the tile is shared";
    EXPECT_EQ(cacheCopy.resultFunction(), tile);
    EXPECT_EQ(cacheCopy.tileIndex, Vec(1, 1));

    // The original is not run, so the tile found in the copy can only come from the copied
    // function.
    auto computing = computation(_source, 2, 1, 1);
    computing->computeTileFunction =
        kav::util::Function2<TileRef, int, int>([tile](int, int) { return tile; });
    std::unique_ptr<DependentJob> computingCopy(computing->dup());
    ASSERT_EQ(typeid(*computingCopy), typeid(TileComputationJob));
    EXPECT_EQ(computingCopy->jobId(), computing->jobId());
    EXPECT_TRUE(computingCopy->performComputation()) << "the compute function came along";
    EXPECT_EQ(static_cast<TileComputationJob&>(*computingCopy).getResult(), tile);

    TerminatorJob terminator;
    std::unique_ptr<DependentJob> terminatorCopy(terminator.dup());
    EXPECT_EQ(terminatorCopy->jobId(), terminator.jobId());
    // The copy has the same job number and still compares unequal, so terminators are told apart
    // by object and not by number.
    EXPECT_NE(terminatorCopy->compare(terminator), 0) << "another terminator";
}

}  // namespace
}  // namespace kav::imaging::test
