/*
 * Implements images whose tiles are computed on demand and which may depend on other images.
 * Requests go to the executor, to the tile cache alone, or directly to computeTileData. For jobs,
 * computeJobsV locks the source with all its dependencies and returns one producer per accepted
 * tile, backed by a cached tile, a job already known or a new computation below a notify job.
 * Changes travel the other way, from a source to its dependees, by raising _version, which jobs
 * and cache lookups carry to tell old content from new. A source needs setupSelfRef first, because
 * walks, jobs and requests obtain their owning pointers from _selfRef.
 */
#include "imaging/ImageSource.h"

#include <algorithm>
#include <typeinfo>

#include "Assert.h"
#include "debug/Log.h"
#include "imaging/ImageTile.h"
#include "imaging/TileCache.h"
#include "imaging/tile_request_executor_creator.h"

namespace kav::imaging {

namespace {

using kav::thread::DependentJob;
using kav::thread::DependentJobMerger;
using kav::util::SharedPtr;
using Vec = ImageSource::Vec;
using Lock = kav::thread::ScopedLock<kav::thread::Mutex>;

// Written before images are built, read by the loaders on any thread.
std::atomic<Vec> s_cpuPrefTileSize{Vec(256, 256)};
std::atomic<Vec> s_gpuPrefTileSize{Vec(1024, 1024)};
std::atomic<Vec> s_gpuMaxTileSize{Vec(1024, 1024)};

// A size that is not positive is reported and the previous setting stays. Both sides are stored as
// one atomic value, so a reader cannot get the new width with the old height.
void setTileSize(std::atomic<Vec>& setting, const Vec& size) {
    if (KAV_ASSERT(size.x > 0 && size.y > 0)) {
        setting = size;
    }
}

// Takes sources from the end of the work list until an unvisited one turns
// up; null when the list runs empty.
ImageSource::Ptr nextUnvisited(ImageSource::SourceList& work,
                               const ImageSource::SourceSet& visited) {
    // Taking from the end makes the walk depth first. The list may hold a source several times;
    // entries already visited are dropped here, which also ends walks over cycles.
    while (!work.empty()) {
        ImageSource::Ptr next = work.back();
        work.pop_back();
        if (visited.count(next.get()) == 0) {
            return next;
        }
    }
    return {};
}

bool insideGrid(const Vec& index, const TileLayout& layout) {
    return index.x >= 0 && index.x < layout.tileCount.x && index.y >= 0 &&
           index.y < layout.tileCount.y;
}

// A negative count becomes 0; cast directly it would wrap to a huge grid size.
unsigned gridSide(int count) { return static_cast<unsigned>(std::max(count, 0)); }

TileProducer producerOf(const TileRef& tile) {
    return TileProducer([tile] { return tile; });
}

}  // namespace

ImageSource::ImageSource(Vec size, RawPixelFormat pixelFormat)
    : _executor(CreateTileRequestExecutor()), _size(size), _pixelFormat(pixelFormat) {}

// Cached tiles are looked up by the address of their source, so they have to go before another
// source can be created at the same address.
ImageSource::~ImageSource() { TileCache::clearLifeTiles(this); }

// Makes the first owning pointer to a heap object. Only _selfRef remains inside, and it does not
// keep the source alive, so the caller must hold the result. A repeated call is reported and
// returns the existing owner.
ImageSource::Ptr ImageSource::setupSelfRef() {
    if (!KAV_ASSERT(_selfRef.empty())) {
        return _selfRef.lock();
    }
    Ptr self(this);
    _selfRef = self;
    return self;
}

void ImageSource::setDrawParameters(const DrawParameters& params) {
    KAV_ASSERT(params.isValid());
    _drawParameters = params;
}

// Reached from getReadyTiles and from the jobs of computeJobsUnlocked when a source does not
// supply its own computation; the tile is then empty.
TileRef ImageSource::computeTileData(std::uint64_t /*column*/, std::uint64_t /*row*/) {
    KAV_ASSERT(false && "computeTileData is not provided by this source");
    return {};
}

bool ImageSource::defaultCachingState() const { return true; }

void ImageSource::insertDependencies(SourceList& /*dependencies*/) const {}

// Clips the tile to the image. If the layout puts column 2 at 512 to 768 and the image is 600
// wide, the result spans 512 to 600.
ImageSource::Rect ImageSource::getTileRect(int column, int row) const {
    const Rect rect = tileLayout().getTileRect(column, row);
    return Rect(Vec(std::max(rect.xmin(), 0), std::max(rect.ymin(), 0)),
                Vec(std::min(rect.xmax(), _size.x), std::min(rect.ymax(), _size.y)));
}

void ImageSource::executeFullLocked(const kav::util::Function0<void>& function) const {
    // Without a self reference there is no walk: the function runs with no mutex held.
    Ptr s = _selfRef.lock();
    if (!s) {
        function();
        return;
    }
    // The sources locked, in acquisition order; released in the same order,
    // also when the function throws.
    struct Held {
        std::vector<Ptr> sources;
        ~Held() {
            for (const Ptr& source : sources) {
                source->_mutex.unlock();
            }
        }
    } held;
    SourceSet visited;
    SourceList work;
    // Example: A lists B and C, and both list D. The locks are taken in the order A, C, D, B; the
    // D that B adds is found visited and dropped, so no mutex is locked twice in one walk.
    while (s) {
        visited.insert(s.get());
        // Recorded before locking: if push_back throws, this mutex is not locked yet and the
        // earlier ones are still released by Held.
        held.sources.push_back(s);
        s->_mutex.lock();
        // The dependencies are read while the source's own mutex is held.
        s->insertDependencies(work);
        s = nextUnvisited(work, visited);
    }
    function();
}

void ImageSource::enableCaching(bool enable) {
    SourceSet visited;
    // Capturing visited by reference works because the function runs before executeFullLocked
    // returns. The locks taken there cover each dependency the recursion changes.
    executeFullLocked(kav::util::Function0<void>(
        [this, enable, &visited] { enableCachingUnlocked(enable, &visited); }));
}

void ImageSource::enableCachingUnlocked(bool enable, SourceSet* visited) {
    // A dependency shared by several sources is handled once, and a cycle ends here.
    if (!visited->insert(this).second) {
        return;
    }
    // Enabling only restores the default, so a source whose defaultCachingState() is false stays
    // uncached.
    _cachingEnabled = enable ? defaultCachingState() : false;
    SourceList dependencies;
    insertDependencies(dependencies);
    for (const Ptr& dependency : dependencies) {
        dependency->enableCachingUnlocked(enable, visited);
    }
}

void ImageSource::incrementVersion() {
    Ptr s = _selfRef.lock();
    SourceSet visited;
    std::vector<Ptr> visitOrder;
    SourceList work;
    while (s) {
        {
            // Holds one mutex at a time. This walk runs from sources to dependees, against the
            // direction of executeFullLocked, so keeping several locked could deadlock with it.
            Lock lock(s->_mutex);
            ++s->_version;
        }
        visited.insert(s.get());
        visitOrder.push_back(s);
        s->_collectDependeesSignal.emit(work);
        s = nextUnvisited(work, visited);
    }
    // Signals go out only after every version in the walk has been raised, so a listener does not
    // meet a dependee still at its old version. The pointers in visitOrder keep the sources alive
    // until then.
    for (const Ptr& source : visitOrder) {
        source->_changedSignal.emit();
    }
}

// Raises this source's version alone: no dependee is touched and no signal is sent.
void ImageSource::incrementVersionUnlocked() { ++_version; }

void ImageSource::insertDependees(SourceList& dependees) {
    _collectDependeesSignal.emit(dependees);
}

void ImageSource::onCollectDependees(SourceList& dependees) {
    dependees.push_back(_selfRef.lock());
}

std::vector<TileProducer> ImageSource::computeJobsV(const std::vector<Vec>& indices, JobSet& jobs,
                                                    DependentJobMerger& existingJobs,
                                                    std::uint64_t version, bool* outOfDate) {
    std::vector<TileProducer> producers;
    // The locks stay held until all jobs are put together, so _version and the caching flags are
    // read under them for the whole set. If the version is outdated, the returned list is empty.
    executeFullLocked(kav::util::Function0<void>([&] {
        computeJobsUnlockedV(&producers, &indices, &jobs, &existingJobs, version, outOfDate, true);
    }));
    return producers;
}

void ImageSource::computeJobsUnlockedV(std::vector<TileProducer>* producers,
                                       const std::vector<Vec>* indices, JobSet* jobs,
                                       DependentJobMerger* existingJobs, std::uint64_t version,
                                       bool* outOfDate, bool boundsCheck) {
    if (!KAV_ASSERT(outOfDate != 0)) {
        return;
    }
    // The caller's indices belong to the version it names. On a mismatch neither producers nor
    // jobs are changed, and the caller learns it through outOfDate.
    if (version != _version.load()) {
        *outOfDate = true;
        return;
    }
    *outOfDate = false;
    // Dropped indices leave no gap: with a grid of 2 by 1, the indices (0,0), (9,9), (1,0) give
    // two producers, the second for (1,0). A caller must not pair producers with its own list by
    // position once something was dropped.
    std::vector<Vec> kept;
    if (boundsCheck) {
        const TileLayout layout = tileLayout();
        for (const Vec& index : *indices) {
            if (KAV_ASSERT(insideGrid(index, layout))) {
                kept.push_back(index);
                continue;
            }
            kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Debug,
                             "Ignoring out of bounds tile (%*,%*) (most likely due to GPU/CPU "
                             "switching)") %
                index.x % index.y;
        }
    }
    // Without the bounds check the list is used as it stands, so such callers must pass only
    // indices inside the grid.
    const std::vector<Vec>& wanted = boundsCheck ? kept : *indices;
    producers->resize(wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        JobSet tileJobs;
        (*producers)[i] =
            computeJobsUnlocked(static_cast<std::uint64_t>(wanted[i].x),
                                static_cast<std::uint64_t>(wanted[i].y), tileJobs, *existingJobs);
        jobs->insert(tileJobs.begin(), tileJobs.end());
    }
}

// Tries the cheapest answer first: a cached tile, which adds no job, then a notify job already
// known, and only then a new computation. The source must be locked as in computeJobsV.
TileProducer ImageSource::computeJobsUnlocked(std::uint64_t column, std::uint64_t row, JobSet& jobs,
                                              DependentJobMerger& existingJobs) {
    const Vec index(static_cast<int>(column), static_cast<int>(row));
    const Rect rect = tileLayout().getTileRect(index.x, index.y);
    if (TileProducer cached = checkCachedTileUnlocked(rect)) {
        return cached;
    }
    std::unique_ptr<TileNotifyJob> notifyJob;
    if (TileProducer known =
            createNotifyJobUnlocked(jobs, existingJobs, notifyJob, index, rect, "ImageSource")) {
        return known;
    }
    auto computation = std::make_unique<TileComputationJob>();
    computation->targetImage = _selfRef.lock();
    KAV_ASSERT(computation->targetImage);
    computation->version = _version.load();
    computation->column = index.x;
    computation->row = index.y;
    computation->setCreatorName(typeid(*this).name());
    // A plain pointer: the job's targetImage keeps the source alive.
    computation->computeTileFunction =
        kav::util::Function2<TileRef, int, int>([source = this](int x, int y) {
            return source->computeTileData(static_cast<std::uint64_t>(x),
                                           static_cast<std::uint64_t>(y));
        });
    // merge takes over the released pointer, so only the job it returns may be used from here on,
    // both as the dependency and in the producer.
    const auto merged =
        kav::util::staticPointerCast<TileComputationJob>(existingJobs.merge(computation.release()));
    return mergeWithNotifyJobUnlocked(jobs, existingJobs, std::move(notifyJob), merged,
                                      TileProducer([merged] { return merged->getResult(); }));
}

TileProducer ImageSource::checkCachedTileUnlocked(const Rect& rect) const {
    // Asks for the current version by value, whereas GetCachedTiles passes a pointer and is told
    // the version of the tile it gets.
    if (TileRef tile = TileCache::getLifeTile(this, rect, _version.load())) {
        return producerOf(tile);
    }
    return {};
}

// Has two outcomes. A known job gives a producer and leaves notifyJob untouched; otherwise the
// producer is empty and notifyJob holds a new job, which the caller has to pass on to
// mergeWithNotifyJobUnlocked with its dependency.
TileProducer ImageSource::createNotifyJobUnlocked(
    JobSet& jobs, DependentJobMerger& existingJobs, std::unique_ptr<TileNotifyJob>& notifyJob,
    const Vec& index, const Rect& rect, const kav::text::FastString<char>& creatorName) const {
    std::unique_ptr<TileNotifyJob> job;
    if (_cachingEnabled.load()) {
        auto cacheJob = std::make_unique<TileCacheJob>();
        cacheJob->tileRect = rect;
        job = std::move(cacheJob);
    } else {
        job = std::make_unique<TileNotifyJob>();
    }
    job->setCreatorName(creatorName);
    job->targetImage = _selfRef.lock();
    job->version = _version.load();
    job->tileIndex = index;
    // The lookup has only this job to compare with, so image, version and index must be filled in
    // before it.
    if (const DependentJob::Ptr known = existingJobs.find(*job)) {
        jobs.insert(known);
        const auto knownNotify = kav::util::staticPointerCast<TileNotifyJob>(known);
        return TileProducer([knownNotify] { return knownNotify->getTile(); });
    }
    notifyJob = std::move(job);
    return {};
}

TileProducer ImageSource::mergeWithNotifyJobUnlocked(JobSet& jobs, DependentJobMerger& existingJobs,
                                                     std::unique_ptr<TileNotifyJob> notifyJob,
                                                     const DependentJob::Ptr& dependency,
                                                     const TileProducer& result) const {
    KAV_ASSERT(notifyJob->dependencies.size() == 0);
    // Dependency and result function are set before the merge gives the job away. Only the notify
    // job is added to jobs; the computation is reached through its dependencies.
    notifyJob->dependencies.insert(dependency);
    notifyJob->resultFunction = result;
    KAV_ASSERT(!existingJobs.find(*notifyJob));
    const auto merged =
        kav::util::staticPointerCast<TileNotifyJob>(existingJobs.merge(notifyJob.release()));
    jobs.insert(merged);
    return TileProducer([merged] { return merged->getTile(); });
}

void ImageSource::getTiles(TileGrid& tiles, const IndexSet& indices, bool fast_fallback,
                           VersionGrid* versions, const HandleCallback& handleCallback) {
    // The fast path starts no computation and ignores handleCallback; tiles that are not cached
    // stay empty.
    if (fast_fallback) {
        GetCachedTiles(*this, indices, &tiles, versions);
        return;
    }
    if (!KAV_ASSERT(_executor)) {
        return;
    }
    _executor->Run(_selfRef.lock(), indices,
                   SharedPtr<kav::thread::JobScoreFunction>(new kav::thread::DFSOrderScoreFunction),
                   handleCallback, &tiles, versions);
}

TileRef ImageSource::getTile(std::uint64_t column, std::uint64_t row, bool fast_fallback,
                             std::uint64_t* version, const HandleCallback& handleCallback) {
    const TileLayout layout = tileLayout();
    // Outside the grid the result is an empty tile, and *version keeps its old value.
    if (column >= gridSide(layout.tileCount.x) || row >= gridSide(layout.tileCount.y)) {
        return {};
    }
    const unsigned x = static_cast<unsigned>(column);
    const unsigned y = static_cast<unsigned>(row);
    TileGrid requested;
    VersionGrid versions;
    getTiles(requested, IndexSet{Vec(static_cast<int>(x), static_cast<int>(y))}, fast_fallback,
             version != nullptr ? &versions : nullptr, handleCallback);
    const bool contained = x < requested.columns() && y < requested.rows();
    // An empty tile is acceptable only on the fast path; after a full run it is reported.
    KAV_ASSERT(contained && (fast_fallback || requested(x, y)));
    if (!contained) {
        return {};
    }
    if (version != nullptr && x < versions.columns() && y < versions.rows()) {
        *version = versions(x, y);
    }
    return requested(x, y);
}

kav::util::SharedPtr<RequestHandle> ImageSource::requestTiles(
    const IndexSet& indices, SharedPtr<kav::thread::JobScoreFunction> scoreFunction,
    const TileCallback& tileCallback, const ProgressCallback& progressCallback) {
    if (!KAV_ASSERT(_executor)) {
        return {};
    }
    // The work goes on after this returns; results arrive through the callbacks. Without an
    // executor the handle is null.
    return _executor->AsyncRun(_selfRef.lock(), indices, scoreFunction, tileCallback,
                               progressCallback);
}

void ImageSource::terminateAllTasks() {
    if (_executor) {
        _executor->CancelAllTasksAndWait();
    }
}

// Computes each tile in the calling thread, bypassing executor, cache and source mutexes. Indices
// outside the grid are logged and skipped, and a version is written only where a tile came out.
void ImageSource::getReadyTiles(TileGrid& tiles, const IndexSet& indices, VersionGrid* versions) {
    const TileLayout layout = tileLayout();
    const unsigned columns = gridSide(layout.tileCount.x);
    const unsigned rows = gridSide(layout.tileCount.y);
    tiles.resize(columns, rows);
    if (versions != nullptr) {
        versions->resize(columns, rows);
    }
    for (const Vec& index : indices) {
        if (!insideGrid(index, layout)) {
            kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error,
                             "Requested tile (%*,%*) lies outside the grid (%*,%*); skipped") %
                index.x % index.y % layout.tileCount.x % layout.tileCount.y;
            continue;
        }
        const unsigned x = static_cast<unsigned>(index.x);
        const unsigned y = static_cast<unsigned>(index.y);
        tiles(x, y) = computeTileData(x, y);
        if (versions != nullptr && tiles(x, y)) {
            (*versions)(x, y) = _version.load();
        }
    }
}

Vec ImageSource::getCPUPreferredTileSize() { return s_cpuPrefTileSize.load(); }

void ImageSource::setCPUPreferredTileSize(const Vec& size) { setTileSize(s_cpuPrefTileSize, size); }

Vec ImageSource::getGPUPreferredTileSize() {
    // The limit applies to each side on its own: a preferred size of 2048 by 512 with a maximum of
    // 1024 by 1024 gives 1024 by 512. Clamping on reading keeps the two setters independent of
    // their order.
    const Vec preferred = s_gpuPrefTileSize.load();
    const Vec maximum = s_gpuMaxTileSize.load();
    return Vec(std::min(preferred.x, maximum.x), std::min(preferred.y, maximum.y));
}

void ImageSource::setGPUPreferredTileSize(const Vec& size) { setTileSize(s_gpuPrefTileSize, size); }

void ImageSource::setGPUMaxTileSize(const Vec& size) { setTileSize(s_gpuMaxTileSize, size); }

// Never destroyed: the executor may emit them from its threads during exit.
kav::util::Signal2<ImageSource::Ptr, ImageSource::JobSet*>&
ImageSource::Debug_OnStartProcessingSource() {
    static auto* const s_onStartProcessingSource = new kav::util::Signal2<Ptr, JobSet*>;
    return *s_onStartProcessingSource;
}

kav::util::Signal1<ImagingException>& ImageSource::OnException() {
    static auto* const s_onException = new kav::util::Signal1<ImagingException>;
    return *s_onException;
}

void GetCachedTiles(const ImageSource& source, const ImageSource::IndexSet& indices,
                    ImageSource::TileGrid* cached_tiles, ImageSource::VersionGrid* versions) {
    if (!KAV_ASSERT(cached_tiles && "GetCachedTiles(): 'cached_tiles' may not be null.")) {
        return;
    }
    const TileLayout layout = source.tileLayout();
    const unsigned columns = gridSide(layout.tileCount.x);
    const unsigned rows = gridSide(layout.tileCount.y);
    cached_tiles->resize(columns, rows);
    // Clears each cell, so a grid the caller reuses shows no tiles of an earlier request.
    for (unsigned y = 0; y < rows; ++y) {
        for (unsigned x = 0; x < columns; ++x) {
            (*cached_tiles)(x, y) = TileRef();
        }
    }
    if (versions != nullptr) {
        versions->resize(columns, rows);
    }
    for (const Vec& index : indices) {
        if (!insideGrid(index, layout)) {
            kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error,
                             "Requested tile(%*,%*) out of bounds(%*,%*). Continuing (possibly CPU "
                             "<-> GPU switch performed)") %
                index.x % index.y % layout.tileCount.x % layout.tileCount.y;
            continue;
        }
        // Start value for the lookup to overwrite. It reaches the caller only along with a tile,
        // so an entry in versions means something only where the tile is not empty.
        std::uint64_t version = ~std::uint64_t{0};
        const TileRef tile =
            TileCache::getLifeTile(&source, source.getTileRect(index.x, index.y), &version);
        if (tile) {
            const unsigned x = static_cast<unsigned>(index.x);
            const unsigned y = static_cast<unsigned>(index.y);
            (*cached_tiles)(x, y) = tile;
            if (versions != nullptr) {
                (*versions)(x, y) = version;
            }
        }
    }
}

}  // namespace kav::imaging
