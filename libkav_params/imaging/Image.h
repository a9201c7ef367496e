#pragma once

#include <cstdint>
#include <vector>

#include "Assert.h"
#include "container/Array2D.h"
#include "container/GenRect.h"
#include "container/GenVec.h"
#include "imaging/ImageData.h"
#include "imaging/ImageSource.h"
#include "imaging/SimpleImageSource.h"
#include "util/Function.h"
#include "util/SharedPtr.h"

namespace kav::imaging {

// A view of a sub-rectangle of a shared image source: the handle through which
// clients ask for tiles. View pixel (x, y) is source pixel (x + xmin, y + ymin)
// of the rectangle. A view does not re-tile its source: it uses the source's
// grid shifted so that view tile (0, 0) is the source tile holding the view's
// top-left pixel (the tile offset), and hands out the source's own tiles,
// uncropped. Every tile operation turns view tile indices into source tile
// indices and forwards to the source; the tile positions in request reports
// are the source's. A view never changes after it is made and keeps its
// source alive; views on one source may be used from any thread at once.
class Image {
public:
    using Ptr = kav::util::SharedPtr<Image>;
    using Vec = ImageSource::Vec;
    using Rect = ImageSource::Rect;
    using IndexSet = ImageSource::IndexSet;
    using TileGrid = ImageSource::TileGrid;
    using VersionGrid = ImageSource::VersionGrid;
    using JobSet = ImageSource::JobSet;

    // A view of the whole source.
    static Ptr create(const ImageSource::Ptr& source);
    // A view of a copy of the pixels, wrapped in a SimpleImageSource.
    template <typename T, int C>
    static Ptr create(const kav::util::SharedPtr<GenImageData<T, C>>& data) {
        if (!KAV_ASSERT(data)) {
            return {};
        }
        return Ptr(new Image(SimpleImageSource::create(data),
                             Rect(Vec(0, 0), Vec(data->width(), data->height()))));
    }
    // A view of the tile, wrapped (shared, not copied) in a SimpleImageSource.
    static Ptr create(const TileRef& tile);

    // A view of a rectangle of this view (in view coordinates). A rectangle
    // reaching outside the view is reported and clipped to it; one that lies
    // wholly outside gives null (an ERROR line).
    Ptr getSubImage(const Rect& rect) const;
    // The same; `onRelease` runs once, when the last reference to the new
    // view goes, before the view is destroyed.
    Ptr getSubImage(const Rect& rect, const kav::util::Function0<void>& onRelease) const;

    // ImageSource::getTile at the source index of view tile (column, row).
    TileRef getTile(std::uint64_t column, std::uint64_t row, bool fast_fallback,
                    std::uint64_t* version, const ImageSource::HandleCallback& handleCallback);
    // Several tiles into a grid of the view's tiles (versions likewise). With a
    // tile offset of (0, 0) the source's getTiles fills the grid in its own
    // dimensions. Indices outside the view's grid are skipped with an ERROR line.
    void getTiles(TileGrid& tiles, const IndexSet& indices, bool fast_fallback,
                  VersionGrid* versions, const ImageSource::HandleCallback& handleCallback);
    // An asynchronous request for view tiles; the reports carry source
    // positions (subtract tileOffset()). The flag has no effect.
    kav::util::SharedPtr<RequestHandle> requestTiles(
        const IndexSet& indices, kav::util::SharedPtr<kav::thread::JobScoreFunction> score,
        const ImageSource::TileCallback& onTile, bool flag,
        const ImageSource::ProgressCallback& onProgress);
    // The source's rectangle of view tile (column, row) in view coordinates;
    // tiles of the first and last columns and rows may reach outside the view.
    Rect getTileRect(std::uint64_t column, std::uint64_t row) const;
    // ImageSource::createTileFromRegion of the rectangle given in view
    // coordinates. The flag is the source's `fast_fallback`.
    TileRef getRectAsTile(const Rect& rect, bool flag,
                          const ImageSource::HandleCallback& handleCallback);

    // The job graph of view tiles: ImageSource::computeJobsV at the source
    // indices (a null `outdated` is reported and nothing is built).
    std::vector<TileProducer> computeJobsV(const std::vector<Vec>& indices, JobSet& jobs,
                                           kav::thread::DependentJobMerger& merger,
                                           std::uint64_t version, bool* outdated);
    // The same with the source's full lock held by the caller; no bounds check.
    std::vector<TileProducer> computeJobsUnlockedV(const std::vector<Vec>& indices, JobSet& jobs,
                                                   kav::thread::DependentJobMerger& merger,
                                                   std::uint64_t version, bool* outdated);
    // The source's computeJobsUnlocked at the source index of one view tile.
    TileProducer computeJobsUnlocked(std::uint64_t column, std::uint64_t row, JobSet& jobs,
                                     kav::thread::DependentJobMerger& merger);

    const ImageSource::Ptr& source() const { return _source; }
    // The viewed rectangle in source pixels.
    const Rect& subrect() const { return _subrect; }
    // The source tile index of view tile (0, 0), from the source's current layout.
    Vec tileOffset() const;
    // The view's own grid: the source's, shifted to view coordinates, without
    // the whole columns and rows before the view.
    TileLayout layout() const;

private:
    Image(const ImageSource::Ptr& source, const Rect& subrect);
    // The sub-rectangle of a view rectangle, clipped to the view; false (reported)
    // when nothing is left.
    bool subrectOf(const Rect& rect, Rect& subrect) const;
    std::vector<Vec> toSource(const std::vector<Vec>& indices) const;

    const ImageSource::Ptr _source;
    const Rect _subrect;
};

}  // namespace kav::imaging
