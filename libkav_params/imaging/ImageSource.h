#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <vector>

#include "container/Array2D.h"
#include "container/GenRect.h"
#include "container/GenVec.h"
#include "container/StdSet.h"
#include "imaging/DrawParameters.h"
#include "imaging/ImageSourceJobs.h"
#include "imaging/ImagingException.h"
#include "imaging/PixelFormat.h"
#include "imaging/TileLayout.h"
#include "imaging/TileRequestExecutor.h"
#include "thread/DependentJob.h"
#include "thread/JobScoreFunction.h"
#include "thread/Mutex.h"
#include "util/Function.h"
#include "util/SharedPtr.h"
#include "util/Signal.h"

namespace kav::imaging {

class ImageTile;

// An image as a grid of tiles computed on demand. A request for tiles becomes
// a graph of dependent jobs (ImageSourceJobs.h): per tile not already in the
// tile cache, a computation job and a notify job (a cache job while caching is
// on) that depends on it. The source's executor runs the graph on the worker
// pool; computed tiles can be kept in the tile cache under (source, tile
// rectangle, version).
//
// Sources may read from other sources (insertDependencies) and be read by
// others (dependees, which connect onCollectDependees to the source's
// collectDependeesSignal). The full lock of a source is its mutex and those of
// every source it depends on, taken depth-first from the source called and
// released in the same order; job graphs are built and caching is switched
// under it, tiles are never computed under it. Members named ...Unlocked expect
// the caller to hold it.
//
// The version (from 0, only incremented) stamps requests, jobs and cache
// entries: work of an older version is reported out of date, never mixed
// with the new. It is written under the source's mutex and read without it.
//
// A subclass provides tileLayout and computeTileData, and is made by a factory
// that calls setupSelfRef right after construction and hands out its result.
class ImageSource {
public:
    using Ptr = kav::util::SharedPtr<ImageSource>;
    using Vec = kav::math::GenVec<int, 2>;
    using Rect = kav::math::GenRect<int>;
    using IndexSet = std::set<Vec>;
    using TileGrid = TileRequestExecutor::TileGrid;
    using VersionGrid = TileRequestExecutor::VersionGrid;
    using TileCallback = TileRequestExecutor::TileCallback;
    using ProgressCallback = TileRequestExecutor::ProgressCallback;
    using HandleCallback = TileRequestExecutor::HandleCallback;
    using JobSet = kav::thread::DependentJob::JobSet;
    using SourceList = std::list<Ptr>;
    using SourceSet = kav::container::StdSet<const ImageSource*>;

    ImageSource(const ImageSource&) = delete;
    ImageSource& operator=(const ImageSource&) = delete;
    // Removes the source's tiles from the tile cache first.
    virtual ~ImageSource();

    virtual TileLayout tileLayout() const = 0;
    // Fills `tiles` (and `versions`) with the tiles of the indices: with
    // `fast_fallback` only from the tile cache, else through the executor,
    // blocking until the request has ended (throws its ImagingException).
    virtual void getTiles(TileGrid& tiles, const IndexSet& indices, bool fast_fallback,
                          VersionGrid* versions, const HandleCallback& handleCallback);
    // The layout's rectangle of the tile, clipped to the image.
    virtual Rect getTileRect(int column, int row) const;
    // The job graph of one tile (the caller holds the full lock): a producer
    // of the tile, and the jobs to run added to `jobs`.
    virtual TileProducer computeJobsUnlocked(std::uint64_t column, std::uint64_t row, JobSet& jobs,
                                             kav::thread::DependentJobMerger& existingJobs);
    // Appends the sources this one reads from; none by default.
    virtual void insertDependencies(SourceList& dependencies) const;
    // The owning pointer; a second call is reported and returns the existing one.
    virtual Ptr setupSelfRef();
    // One valid tile of the tile's rectangle in the source's format. The base
    // reports the missing override and returns null.
    virtual TileRef computeTileData(std::uint64_t column, std::uint64_t row);
    // The caching state that enableCaching(true) gives; true by default.
    virtual bool defaultCachingState() const;

    // One tile: null for an index outside the grid (no request), or when the
    // request was cancelled or, with `fast_fallback`, nothing was cached.
    TileRef getTile(std::uint64_t column, std::uint64_t row, bool fast_fallback,
                    std::uint64_t* version, const HandleCallback& handleCallback);
    // An asynchronous request through the executor: the tiles and the end are
    // reported to `tileCallback`.
    kav::util::SharedPtr<RequestHandle> requestTiles(
        const IndexSet& indices, kav::util::SharedPtr<kav::thread::JobScoreFunction> scoreFunction,
        const TileCallback& tileCallback, const ProgressCallback& progressCallback);
    // Cancels the source's pending requests and waits until none runs.
    void terminateAllTasks();

    // The job graph of the tiles under the full lock: producers of the tiles
    // inside the grid, in order (indices outside it are dropped with a DEBUG
    // line); nothing, and `outOfDate` set, when `version` is not the source's.
    std::vector<TileProducer> computeJobsV(const std::vector<Vec>& indices, JobSet& jobs,
                                           kav::thread::DependentJobMerger& existingJobs,
                                           std::uint64_t version, bool* outOfDate);
    // The same with the full lock held by the caller; `boundsCheck` drops the
    // indices outside the grid.
    void computeJobsUnlockedV(std::vector<TileProducer>* producers, const std::vector<Vec>* indices,
                              JobSet* jobs, kav::thread::DependentJobMerger* existingJobs,
                              std::uint64_t version, bool* outOfDate, bool boundsCheck);

    // Runs the function under the full lock (without a lock before setupSelfRef);
    // the locks are released also when it throws.
    void executeFullLocked(const kav::util::Function0<void>& function) const;
    // Switches caching of this source and its dependencies under the full lock;
    // on gives each its defaultCachingState. Cached tiles stay.
    void enableCaching(bool enable);
    void enableCachingUnlocked(bool enable, SourceSet* visited);
    // Adds 1 to the version of this source and of every source that depends on
    // it, then emits their changedSignal in visit order, without a lock held.
    void incrementVersion();
    // Adds 1 to this source's version only, without signals; under the full lock.
    void incrementVersionUnlocked();
    // Emits collectDependeesSignal with the list.
    void insertDependees(SourceList& dependees);
    // Appends this source: the slot a dependee connects to its dependency's
    // collectDependeesSignal.
    void onCollectDependees(SourceList& dependees);

    Vec size() const { return _size; }
    RawPixelFormat pixelFormat() const { return _pixelFormat; }
    const DrawParameters& drawParameters() const { return _drawParameters; }
    std::uint64_t version() const { return _version.load(); }
    bool cachingEnabled() const { return _cachingEnabled.load(); }
    // Null before setupSelfRef.
    Ptr selfRef() const { return _selfRef.lock(); }
    kav::util::Signal0& changedSignal() { return _changedSignal; }
    kav::util::Signal1<SourceList&>& collectDependeesSignal() { return _collectDependeesSignal; }
    // Emitted by the executor with the job set just before it runs it.
    kav::util::Signal1<JobSet*>& startProcessingSignal() { return _startProcessingSignal; }

    // Process-wide tile sizes: CPU preferred (256, 256), GPU preferred and
    // maximum (1024, 1024). A size with a side below 1 is reported and ignored.
    static Vec getCPUPreferredTileSize();
    static void setCPUPreferredTileSize(const Vec& size);
    // The per-axis minimum of the GPU preferred and maximum sizes.
    static Vec getGPUPreferredTileSize();
    static void setGPUPreferredTileSize(const Vec& size);
    static void setGPUMaxTileSize(const Vec& size);

    // Emitted by the executor with a source and its job set before running it.
    static kav::util::Signal2<Ptr, JobSet*>& Debug_OnStartProcessingSource();
    // Emitted by the executor when a request failed.
    static kav::util::Signal1<ImagingException>& OnException();

protected:
    ImageSource(Vec size, RawPixelFormat pixelFormat);

    // Stores the parameters given to every tile the source creates (invalid
    // ones are reported and stored all the same).
    void setDrawParameters(const DrawParameters& params);
    // For subclass constructors, before the source is shared.
    void setCachingEnabled(bool enabled) { _cachingEnabled = enabled; }
    // getTiles of a source whose tiles exist already: computeTileData of each
    // index inside the grid, the source's version where a tile came back.
    void getReadyTiles(TileGrid& tiles, const IndexSet& indices, VersionGrid* versions);

    // The parts of computeJobsUnlocked. A producer of the cached tile of the
    // current version, or an empty one.
    TileProducer checkCachedTileUnlocked(const Rect& rect) const;
    // A producer of the known equal notify job's tile (added to `jobs`), or an
    // empty one and the new notify (or cache) job in `notifyJob`.
    TileProducer createNotifyJobUnlocked(JobSet& jobs,
                                         kav::thread::DependentJobMerger& existingJobs,
                                         std::unique_ptr<TileNotifyJob>& notifyJob,
                                         const Vec& index, const Rect& rect,
                                         const kav::text::FastString<char>& creatorName) const;
    // Links the new notify job to its one dependency and its result, merges it
    // and adds it to `jobs`; a producer of its tile.
    TileProducer mergeWithNotifyJobUnlocked(JobSet& jobs,
                                            kav::thread::DependentJobMerger& existingJobs,
                                            std::unique_ptr<TileNotifyJob> notifyJob,
                                            const kav::thread::DependentJob::Ptr& dependency,
                                            const TileProducer& result) const;

private:
    kav::util::Signal0 _changedSignal;
    kav::util::Signal1<SourceList&> _collectDependeesSignal;
    kav::util::Signal1<JobSet*> _startProcessingSignal;
    kav::thread::Mutex _mutex;
    kav::util::SharedPtr<TileRequestExecutor> _executor;
    std::atomic<bool> _cachingEnabled{true};
    std::atomic<std::uint64_t> _version{0};
    Vec _size;
    kav::util::WeakSharedPtr<ImageSource> _selfRef;
    RawPixelFormat _pixelFormat;
    DrawParameters _drawParameters;
};

// Fills `cached_tiles` with the tiles of the indices that the tile cache holds
// for the source, in any version (their versions into `versions`, when given);
// nothing is computed. The grid gets the source's tile count; indices outside
// it are skipped with an ERROR line.
void GetCachedTiles(const ImageSource& source, const ImageSource::IndexSet& indices,
                    ImageSource::TileGrid* cached_tiles, ImageSource::VersionGrid* versions);

}  // namespace kav::imaging
