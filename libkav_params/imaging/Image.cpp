/*
 * Serves tile requests on a rectangle of a source by moving them into source coordinates and
 * forwarding them; no pixels are held here. Two shifts do the work: pixel rectangles move by the
 * corner of _subrect, tile indices by tileOffset(), which is worked out from the source's layout
 * on each call. Results that carry a position or a grid, as in getTileRect and getTiles, are moved
 * back the other way. Both members are fixed at construction, so the methods need no lock for
 * them.
 */
#include "imaging/Image.h"

#include <algorithm>

#include "Assert.h"
#include "debug/Log.h"
#include "imaging/ImageTile.h"

namespace kav::imaging {

namespace {

using Vec = Image::Vec;
using Rect = Image::Rect;

bool insideGrid(const Vec& index, const Vec& tileCount) {
    return index.x >= 0 && index.y >= 0 && index.x < tileCount.x && index.y < tileCount.y;
}

Vec indexOf(std::uint64_t column, std::uint64_t row) {
    return Vec(static_cast<int>(column), static_cast<int>(row));
}

}  // namespace

// The source must not be null, since the methods dereference it unchecked; the create functions
// and getSubImage see to that before they get here.
Image::Image(const ImageSource::Ptr& source, const Rect& subrect)
    : _source(source), _subrect(subrect) {}

Image::Ptr Image::create(const ImageSource::Ptr& source) {
    if (!KAV_ASSERT(source)) {
        return {};
    }
    return Ptr(new Image(source, Rect(Vec(0, 0), source->size())));
}

Image::Ptr Image::create(const TileRef& tile) {
    if (!KAV_ASSERT(tile)) {
        return {};
    }
    return Ptr(
        new Image((new SimpleImageSource(tile))->setupSelfRef(), Rect(Vec(0, 0), tile->size())));
}

// Writes subrect only when it returns true. The asserts report a rectangle that sticks out, and
// the clipping then makes it fit: in a 100 x 100 view, (80, 80, 120, 90) becomes (80, 80, 100,
// 90).
bool Image::subrectOf(const Rect& rect, Rect& subrect) const {
    KAV_ASSERT(rect.xmin() >= 0);
    KAV_ASSERT(rect.xmax() <= _subrect.width());
    KAV_ASSERT(rect.ymin() >= 0);
    KAV_ASSERT(rect.ymax() <= _subrect.height());
    const Rect clipped = rect & Rect(Vec(_subrect.width(), _subrect.height()));
    if (clipped.empty()) {
        kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error,
                         "The sub-image (%*, %*, %*, %*) lies outside the image of %* x %*") %
            rect.xmin() % rect.ymin() % rect.xmax() % rect.ymax() % _subrect.width() %
            _subrect.height();
        return false;
    }
    // Adding the corner of this view gives source pixels, so a view of a view refers straight to
    // the source and nesting adds no further shift. In a view starting at (100, 50), the point
    // (10, 10) becomes (110, 60).
    subrect = Rect(clipped.mins + _subrect.mins, clipped.maxs + _subrect.mins);
    return true;
}

Image::Ptr Image::getSubImage(const Rect& rect) const {
    Rect subrect;
    if (!subrectOf(rect, subrect)) {
        return {};
    }
    return Ptr(new Image(_source, subrect));
}

Image::Ptr Image::getSubImage(const Rect& rect, const kav::util::Function0<void>& onRelease) const {
    Rect subrect;
    // When nothing is left of the rectangle, onRelease is dropped without being called, as no view
    // exists to be released.
    if (!subrectOf(rect, subrect)) {
        return {};
    }
    // The deleter holds the raw pointer and its own copy of onRelease. Capturing a Ptr instead
    // would make the view keep itself alive, and neither the callback nor the delete would run.
    Image* view = new Image(_source, subrect);
    return Ptr(view, kav::util::Function0<void>([view, onRelease] {
                   if (onRelease) {
                       onRelease();
                   }
                   delete view;
               }));
}

// With tiles 128 wide, a grid origin of 0 and a view starting at x = 300, the offset is 300 / 128
// = 2, and the view's left edge lies 44 pixels inside source tile 2.
Vec Image::tileOffset() const {
    const TileLayout source = _source->tileLayout();
    // A layout without a usable tile size would divide by zero below; the zero offset also sends
    // getTiles down its direct path.
    if (source.tileSize.x <= 0 || source.tileSize.y <= 0) {
        return Vec(0, 0);
    }
    return Vec((_subrect.xmin() - source.origin.x) / source.tileSize.x,
               (_subrect.ymin() - source.origin.y) / source.tileSize.y);
}

TileLayout Image::layout() const {
    const TileLayout source = _source->tileLayout();
    // The source's grid origin seen from the view: origin 0 and a view starting at x = 300 give
    // -300, which puts whole tiles before the view until cutNegativeTiles removes them.
    TileLayout own(Vec(_subrect.width(), _subrect.height()), source.tileSize,
                   source.origin - _subrect.mins, source.sourceSize);
    own.cutNegativeTiles();
    return own;
}

std::vector<Vec> Image::toSource(const std::vector<Vec>& indices) const {
    // Read once before the loop, so that all indices of one call are shifted alike. Order and
    // duplicates are kept.
    const Vec offset = tileOffset();
    std::vector<Vec> translated;
    translated.reserve(indices.size());
    for (const Vec& index : indices) {
        translated.push_back(index + offset);
    }
    return translated;
}

TileRef Image::getTile(std::uint64_t column, std::uint64_t row, bool fast_fallback,
                       std::uint64_t* version, const ImageSource::HandleCallback& handleCallback) {
    const Vec index = indexOf(column, row) + tileOffset();
    // Must come before the casts below, which would turn -1 into a huge unsigned index. On this
    // return *version is left unwritten.
    if (index.x < 0 || index.y < 0) {
        return {};
    }
    return _source->getTile(static_cast<std::uint64_t>(index.x),
                            static_cast<std::uint64_t>(index.y), fast_fallback, version,
                            handleCallback);
}

void Image::getTiles(TileGrid& tiles, const IndexSet& indices, bool fast_fallback,
                     VersionGrid* versions, const ImageSource::HandleCallback& handleCallback) {
    const Vec offset = tileOffset();
    if (offset == Vec(0, 0)) {
        _source->getTiles(tiles, indices, fast_fallback, versions, handleCallback);
        return;
    }
    const Vec tileCount = layout().tileCount;
    // The view indices that passed the check, kept beside their translated twins because the
    // results are written back at view positions.
    std::vector<Vec> kept;
    IndexSet translated;
    for (const Vec& index : indices) {
        if (!insideGrid(index, tileCount)) {
            kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error,
                             "Requested view tile (%*,%*) lies outside the view's grid (%*,%*); "
                             "skipped") %
                index.x % index.y % tileCount.x % tileCount.y;
            continue;
        }
        kept.push_back(index);
        translated.insert(index + offset);
    }
    TileGrid sourceTiles;
    VersionGrid sourceVersions;
    _source->getTiles(sourceTiles, translated, fast_fallback, &sourceVersions, handleCallback);
    // A negative count cast to unsigned would ask for an enormous grid, hence the floor at zero.
    const auto columns = static_cast<unsigned>(std::max(tileCount.x, 0));
    const auto rows = static_cast<unsigned>(std::max(tileCount.y, 0));
    tiles.resize(columns, rows);
    if (versions != nullptr) {
        versions->resize(columns, rows);
    }
    // Moves each tile from its source position to its view position: with an offset of (2, 0),
    // view tile (1, 0) is read from (3, 0). The kept indices lie inside tileCount, so they fit the
    // grid resized above.
    for (const Vec& index : kept) {
        const Vec at = index + offset;
        const auto x = static_cast<unsigned>(at.x);
        const auto y = static_cast<unsigned>(at.y);
        if (x >= sourceTiles.columns() || y >= sourceTiles.rows()) {
            continue;  // beyond the source's grid: the source has said so
        }
        const auto vx = static_cast<unsigned>(index.x);
        const auto vy = static_cast<unsigned>(index.y);
        tiles(vx, vy) = sourceTiles(x, y);
        // The version grid has its own dimensions, so it is checked separately from the tile grid;
        // an entry it does not cover is not assigned here.
        if (versions != nullptr && x < sourceVersions.columns() && y < sourceVersions.rows()) {
            (*versions)(vx, vy) = sourceVersions(x, y);
        }
    }
}

kav::util::SharedPtr<RequestHandle> Image::requestTiles(
    const IndexSet& indices, kav::util::SharedPtr<kav::thread::JobScoreFunction> score,
    const ImageSource::TileCallback& onTile, bool /*flag*/,
    const ImageSource::ProgressCallback& onProgress) {
    // Unlike getTiles, nothing is checked against the view's grid here; indices outside it are
    // shifted and passed on to the source.
    const Vec offset = tileOffset();
    IndexSet translated;
    for (const Vec& index : indices) {
        translated.insert(index + offset);
    }
    return _source->requestTiles(translated, score, onTile, onProgress);
}

Rect Image::getTileRect(std::uint64_t column, std::uint64_t row) const {
    const Vec index = indexOf(column, row) + tileOffset();
    const Rect rect = _source->getTileRect(index.x, index.y);
    // The left edge can turn negative: source tile 2 spanning 256 to 384 becomes -44 to 84 in a
    // view starting at x = 300.
    return Rect(rect.mins - _subrect.mins, rect.maxs - _subrect.mins);
}

// The rectangle is shifted but not clipped to the view, so one that reaches past the view's edge
// asks the source for pixels beyond it.
TileRef Image::getRectAsTile(const Rect& rect, bool flag,
                             const ImageSource::HandleCallback& handleCallback) {
    return _source->createTileFromRegion(Rect(rect.mins + _subrect.mins, rect.maxs + _subrect.mins),
                                         flag, handleCallback);
}

std::vector<TileProducer> Image::computeJobsV(const std::vector<Vec>& indices, JobSet& jobs,
                                              kav::thread::DependentJobMerger& merger,
                                              std::uint64_t version, bool* outdated) {
    if (!KAV_ASSERT(outdated != 0)) {
        return {};
    }
    return _source->computeJobsV(toSource(indices), jobs, merger, version, outdated);
}

std::vector<TileProducer> Image::computeJobsUnlockedV(const std::vector<Vec>& indices, JobSet& jobs,
                                                      kav::thread::DependentJobMerger& merger,
                                                      std::uint64_t version, bool* outdated) {
    std::vector<TileProducer> producers;
    if (!KAV_ASSERT(outdated != 0)) {
        return producers;
    }
    const std::vector<Vec> translated = toSource(indices);
    // The source delivers through the pointer to producers, a local that is returned afterwards;
    // it stays empty when outdated is null.
    _source->computeJobsUnlockedV(&producers, &translated, &jobs, &merger, version, outdated,
                                  false);
    return producers;
}

TileProducer Image::computeJobsUnlocked(std::uint64_t column, std::uint64_t row, JobSet& jobs,
                                        kav::thread::DependentJobMerger& merger) {
    const Vec index = indexOf(column, row) + tileOffset();
    return _source->computeJobsUnlocked(static_cast<std::uint64_t>(index.x),
                                        static_cast<std::uint64_t>(index.y), jobs, merger);
}

}  // namespace kav::imaging
