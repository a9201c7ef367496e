/*
 * Runs, orders and describes the jobs that compute a source's tiles. performComputation calls the
 * compute() of the job's class and turns whatever it throws into the job's error fields. A
 * computation job leaves its tile in `result`; a notify or cache job fetches its own through
 * resultFunction and leaves it in `tile`, from where getFinishedTiles hands it out, so the
 * function must be set before the job runs. The compare() methods of the source jobs share
 * compareWith, which makes two requests for the same work at the same version compare equal.
 */
#include "imaging/ImageSourceJobs.h"

#include <functional>
#include <new>
#include <stdexcept>
#include <typeinfo>

#include "Assert.h"
#include "Exception.h"
#include "debug/Log.h"
#include "imaging/ImageSource.h"
#include "imaging/ImageTile.h"
#include "imaging/ImagingException.h"
#include "imaging/TileCache.h"
#include "text/FormatStream.h"

namespace kav::imaging {

namespace {

using kav::text::FastString;
using kav::text::FormatStream;
using kav::thread::DependentJob;
using Vec = kav::math::GenVec<int, 2>;

// Needs nothing but operator< of the key, so a new job class can use any key type that has a
// strict order.
template <typename T>
int threeWay(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Jobs of different classes are never equal; they order by their type
// information, a fixed total order of the classes. 0 when the classes agree.
int compareClasses(const DependentJob& a, const DependentJob& b) {
    if (typeid(a) == typeid(b)) {
        return 0;
    }
    return typeid(a).before(typeid(b)) ? -1 : 1;
}

// std::less gives a total order even for unrelated objects, which the built-in < on pointers does
// not guarantee.
int compareAddresses(const void* a, const void* b) {
    return std::less<const void*>()(a, b) ? -1 : (std::less<const void*>()(b, a) ? 1 : 0);
}

}  // namespace

bool ImageSourceJob::performComputation() {
    try {
        compute();
    } catch (const ImagingException& e) {
        // The first matching handler wins, so the specific types stand before the general ones:
        // std::bad_alloc placed after std::exception would lose its OutOfMemory code and be
        // recorded as 0.
        recordFailure(e.type(), e.what());
    } catch (const std::bad_alloc& e) {
        recordFailure(ImagingException::OutOfMemory, e.what());
    } catch (const kav::Exception& e) {
        recordFailure(0, e.what());
    } catch (const std::exception& e) {
        recordFailure(0, e.what());
    } catch (...) {
        KAV_ASSERT(false);
        recordFailure(0, "exception handling on the elipsis ...");
    }
    // Nothing resets the flag, so a job that failed once returns false from later runs too, even
    // if compute() then succeeds. A copy made by dup() carries the flag along.
    if (_exceptionOccurred) {
        kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error,
                         "ImageSourceJob::performComputation() exception occurred: type = '%*' "
                         "message = '%*'.") %
            ImagingException::typeName(_errorCode) % _errorMessage;
        return false;
    }
    return true;
}

void ImageSourceJob::recordFailure(int code, const char* message) {
    _exceptionOccurred = true;
    _errorCode = code;
    _errorMessage = FastString<char>(message != nullptr ? message : "");
}

// The first difference decides: for the same target, version 3 sorts before version 4 whatever the
// keys are. The cast to Job is valid only after the classes were found equal, and only if Job is
// the caller's own class; a subclass with a key of its own therefore needs its own compare(), as
// TileCacheJob has.
template <typename Job, typename KeyOf>
int ImageSourceJob::compareWith(const DependentJob& other, KeyOf keyOf) const {
    if (const int byClass = compareClasses(*this, other)) {
        return byClass;
    }
    const auto& job = static_cast<const Job&>(other);
    if (const int byTarget = compareAddresses(targetImage.get(), job.targetImage.get())) {
        return byTarget;
    }
    if (const int byVersion = threeWay(version, job.version)) {
        return byVersion;
    }
    return threeWay(keyOf(static_cast<const Job&>(*this)), keyOf(job));
}

FormatStream ImageSourceJob::describe(const char* format) const {
    const char* typeName = targetImage ? typeid(*targetImage).name() : "";
    return FormatStream(format) % jobId() % typeName % static_cast<const void*>(targetImage.get()) %
           static_cast<unsigned long>(version);
}

TileComputationJob::TileComputationJob() { setJobName("TComp"); }

int TileComputationJob::compare(const DependentJob& other) const {
    return compareWith<TileComputationJob>(
        other, [](const TileComputationJob& job) { return Vec(job.column, job.row); });
}

DependentJob* TileComputationJob::dup() const { return new TileComputationJob(*this); }

int TileComputationJob::precondition() { return RunOnPool; }

std::uint64_t TileComputationJob::memoryConsumption() const {
    return result ? result->memoryConsumption() : 0;
}

FastString<char> TileComputationJob::toString() const {
    return (describe("Compute tile data: (jobId:%*)((%*)%*,%*) (%*, %*)") % column % row).string();
}

void TileComputationJob::compute() {
    KAV_ASSERT(!result && computeTileFunction);
    result = computeTileFunction ? computeTileFunction(column, row) : TileRef();
    // The throw makes performComputation record a failure with code 0, so a job that ran without
    // error holds a valid tile.
    if (!KAV_ASSERT(result && result->valid())) {
        throw std::runtime_error("TileComputationJob::compute() invalid result tile!");
    }
}

TileRef TileComputationJob::getResult() const {
    KAV_ASSERT(result);
    return result;
}

TileNotifyJob::TileNotifyJob() {
    setJobName("TNotif");
    setTrivial(true);
}

int TileNotifyJob::compare(const DependentJob& other) const {
    return compareWith<TileNotifyJob>(other,
                                      [](const TileNotifyJob& job) { return job.tileIndex; });
}

DependentJob* TileNotifyJob::dup() const { return new TileNotifyJob(*this); }

int TileNotifyJob::precondition() { return RunOnPool; }

std::uint64_t TileNotifyJob::memoryConsumption() const {
    return tile ? tile->memoryConsumption() : 0;
}

FastString<char> TileNotifyJob::toString() const {
    return (describe("Notify tile: (jobId:%*)((%*)%*,%*) (%*, %*)") % tileIndex.x % tileIndex.y)
        .string();
}

void TileNotifyJob::compute() {
    tile = resultFunction();
    // Unlike in TileCacheJob, a bad tile does not make the job fail here; getFinishedTiles reports
    // it once more and still passes it on.
    KAV_ASSERT(tile && tile->valid());
}

void TileNotifyJob::getFinishedTiles(std::vector<TileInfo>& tiles) {
    TileInfo info{targetImage, tile, tileIndex};
    KAV_ASSERT(info.tile && info.tile->valid());
    tiles.push_back(info);
}

TileCacheJob::TileCacheJob() { setJobName("TCache"); }

int TileCacheJob::compare(const DependentJob& other) const {
    return compareWith<TileCacheJob>(other, [](const TileCacheJob& job) { return job.tileRect; });
}

DependentJob* TileCacheJob::dup() const { return new TileCacheJob(*this); }

FastString<char> TileCacheJob::toString() const {
    return (describe("Cache tile: (jobId:%*)((%*)%*,%*) (%*, %*, %*, %*)") % tileRect.xmin() %
            tileRect.ymin() % tileRect.width() % tileRect.height())
        .string();
}

void TileCacheJob::compute() {
    tile = resultFunction();
    if (!KAV_ASSERT(tile && tile->valid())) {
        throw std::runtime_error("TileCacheJob::compute() invalid input tile!");
    }
    std::uint64_t cached = 0;
    // An entry of another version counts as well, with its version in `cached`. A job of version 5
    // replaces an entry of version 3, but leaves one of version 5 or 6 alone, so a late job cannot
    // overwrite newer work.
    if (!TileCache::getLifeTile(targetImage.get(), tileRect, &cached) || cached < version) {
        TileCache::cacheLifeTile(tile, targetImage.get(), tileRect, version);
    }
}

int TerminatorJob::compare(const DependentJob& other) const {
    if (const int byClass = compareClasses(*this, other)) {
        return byClass;
    }
    // Identity is the only key, so a copy made by dup() is not equal to its original.
    return compareAddresses(this, &other);
}

DependentJob* TerminatorJob::dup() const { return new TerminatorJob(*this); }

int TerminatorJob::precondition() { return NothingToCompute; }

FastString<char> TerminatorJob::toString() const {
    return (FormatStream("Termimator Job (jobId:%*)(dummy job)") % jobId()).string();
}

bool TerminatorJob::performComputation() { return true; }

}  // namespace kav::imaging
