#pragma once

// The nodes of the job graph that computes an image source's tiles:
//   - ImageSourceJob: runs a job's work and turns every exception into the
//     job's error fields, so that no exception leaves performComputation;
//   - TileComputationJob: computes one tile through the source (on a worker);
//   - TileNotifyJob: collects the finished tile of one requested index (a
//     trivial job, run inline by the executor);
//   - TileCacheJob: a notify job that also stores the tile in the tile cache;
//   - TerminatorJob: computes nothing.
// compare() is the order in which a DependentJobMerger finds equal jobs.

#include <cstdint>
#include <vector>

#include "container/GenRect.h"
#include "container/GenVec.h"
#include "text/FastString.h"
#include "text/FormatStream.h"
#include "thread/DependentJob.h"
#include "util/Function.h"
#include "util/SharedPtr.h"

namespace kav::imaging {

class ImageSource;
class ImageTile;

using TileRef = kav::util::SharedPtr<const ImageTile>;
// Yields one tile when called; how a job graph hands its results back.
using TileProducer = kav::util::Function0<TileRef>;

class ImageSourceJob : public kav::thread::DependentJob {
public:
    // Runs compute(). An exception is recorded (flag, ImagingException type code
    // or 0, message) and logged at ERROR; the result is false then, and also
    // when an earlier run failed.
    bool performComputation() override;
    // The job's work.
    virtual void compute() = 0;

    bool exceptionOccurred() const { return _exceptionOccurred; }
    // An ImagingException::Type; 0 for other failures.
    int errorCode() const { return _errorCode; }
    const kav::text::FastString<char>& errorMessage() const { return _errorMessage; }

    // The source whose tile the job serves; keeps the source alive.
    kav::util::SharedPtr<ImageSource> targetImage;
    // The source's version the job belongs to.
    std::uint64_t version = ~std::uint64_t{0};

protected:
    ImageSourceJob() = default;
    ImageSourceJob(const ImageSourceJob&) = default;

    // Jobs of different classes by their class; two jobs of class Job by the
    // address of the target, the version, then keyOf(job): negative, 0 or positive.
    template <typename Job, typename KeyOf>
    int compareWith(const DependentJob& other, KeyOf keyOf) const;
    // A description in `format` with the job number, the target's dynamic type
    // name and address and the version added; the caller adds the rest.
    kav::text::FormatStream describe(const char* format) const;

private:
    void recordFailure(int code, const char* message);

    bool _exceptionOccurred = false;
    int _errorCode = 0;
    kav::text::FastString<char> _errorMessage;
};

// Computes the tile of (column, row) with computeTileFunction on a worker thread.
class TileComputationJob : public ImageSourceJob {
public:
    TileComputationJob();

    int compare(const DependentJob& other) const override;
    DependentJob* dup() const override;
    int precondition() override;
    std::uint64_t memoryConsumption() const override;
    kav::text::FastString<char> toString() const override;
    // Throws std::runtime_error when the function yields no valid tile.
    void compute() override;

    // The computed tile; null (reported) before a successful run.
    TileRef getResult() const;

    kav::util::Function2<TileRef, int, int> computeTileFunction;
    int column = 0;
    int row = 0;
    TileRef result;

private:
    TileComputationJob(const TileComputationJob&) = default;
};

// What a notify job reports of its work: the tiles it finished.
class TileFinishInterface {
public:
    struct TileInfo {
        kav::util::SharedPtr<ImageSource> source;
        TileRef tile;
        kav::math::GenVec<int, 2> tileIndex;
    };

    virtual void getFinishedTiles(std::vector<TileInfo>& tiles) = 0;
    virtual ~TileFinishInterface() = default;
};

// Delivers the tile of one requested index: its result function's tile.
class TileNotifyJob : public ImageSourceJob, public TileFinishInterface {
public:
    TileNotifyJob();

    int compare(const DependentJob& other) const override;
    DependentJob* dup() const override;
    int precondition() override;
    std::uint64_t memoryConsumption() const override;
    kav::text::FastString<char> toString() const override;
    // A missing or invalid tile is reported, not thrown.
    void compute() override;
    // Appends (target, tile, index).
    void getFinishedTiles(std::vector<TileInfo>& tiles) override;

    // The delivered tile; null before the job ran.
    TileRef getTile() const { return tile; }

    kav::math::GenVec<int, 2> tileIndex{-1, -1};
    // Yields the tile to deliver; set when the job is linked to its computation.
    TileProducer resultFunction;
    TileRef tile;

protected:
    TileNotifyJob(const TileNotifyJob&) = default;
};

// A notify job that also stores its tile in the tile cache under (target,
// tileRect), unless the cache holds the same or a newer version already.
class TileCacheJob : public TileNotifyJob {
public:
    TileCacheJob();

    // Equal by target, version and rectangle, whatever the tile index.
    int compare(const DependentJob& other) const override;
    DependentJob* dup() const override;
    kav::text::FastString<char> toString() const override;
    // Throws std::runtime_error when the tile is missing or invalid.
    void compute() override;

    kav::math::GenRect<int> tileRect;

private:
    TileCacheJob(const TileCacheJob&) = default;
};

// A job with nothing to compute: finished at once by the executor.
class TerminatorJob : public kav::thread::DependentJob {
public:
    TerminatorJob() = default;

    // 0 only against itself.
    int compare(const DependentJob& other) const override;
    DependentJob* dup() const override;
    int precondition() override;
    kav::text::FastString<char> toString() const override;
    bool performComputation() override;

private:
    TerminatorJob(const TerminatorJob&) = default;
};

}  // namespace kav::imaging
