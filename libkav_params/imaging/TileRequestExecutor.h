#pragma once

#include <cstdint>
#include <set>

#include "container/Array2D.h"
#include "container/GenVec.h"
#include "imaging/ComputedTileInfo.h"
#include "imaging/RequestHandle.h"
#include "thread/JobScoreFunction.h"
#include "util/Function.h"
#include "util/SharedPtr.h"

namespace kav::imaging {

class ImageSource;
class ImageTile;

// How an image source runs its tile requests: each source owns one executor,
// made by CreateTileRequestExecutor. The executor turns requests into job
// graphs of the source (ImageSource::computeJobsV), runs them on the worker
// pool and reports the tiles.
class TileRequestExecutor {
public:
    using TileCallback = kav::util::Function1<void, const ComputedTileInfo&>;
    using ProgressCallback = kav::util::Function1<void, double>;
    using HandleCallback = kav::util::Function1<void, kav::util::SharedPtr<RequestHandle>>;
    using TileGrid = kav::container::Array2D<kav::util::SharedPtr<const ImageTile>>;
    using VersionGrid = kav::container::Array2D<std::uint64_t>;

    virtual ~TileRequestExecutor() = default;

    // A synchronous request: hands its handle to `handleCallback`, blocks until
    // the request has ended and fills `computed_tiles` (and `versions`, when
    // given). Throws ImagingException when the request failed.
    virtual void Run(const kav::util::SharedPtr<ImageSource>& source,
                     const std::set<kav::math::GenVec<int, 2>>& positions,
                     kav::util::SharedPtr<kav::thread::JobScoreFunction> scoreFunction,
                     const HandleCallback& handleCallback, TileGrid* computed_tiles,
                     VersionGrid* versions) = 0;
    // An asynchronous request stamped with the source's current version; every
    // tile and the end are reported to `tileCallback`. Returns at once.
    virtual kav::util::SharedPtr<RequestHandle> AsyncRun(
        const kav::util::SharedPtr<ImageSource>& source,
        const std::set<kav::math::GenVec<int, 2>>& positions,
        kav::util::SharedPtr<kav::thread::JobScoreFunction> scoreFunction,
        const TileCallback& tileCallback, const ProgressCallback& progressCallback) = 0;
    // Cancels every pending request of the source and returns when none runs.
    virtual void CancelAllTasksAndWait() = 0;
};

}  // namespace kav::imaging
