// ImageSource::createTileFromRegion: one tile for an arbitrary rectangle,
// assembled from the parts of the source's tiles that it covers.

#include <algorithm>
#include <vector>

#include "Assert.h"
#include "container/FloorDiv.h"
#include "debug/Log.h"
#include "imaging/ImageSource.h"
#include "imaging/ImageTile.h"
#include "imaging/TileCache.h"

namespace kav::imaging {

namespace {

using kav::math::floor_div;
using Vec = ImageSource::Vec;
using Rect = ImageSource::Rect;
using ProducerGrid = kav::container::Array2D<TileProducer>;

// Rounds up by negating twice, which also holds for negative numerators: ceil_div(120, 100) is
// -floor_div(-120, 100) = 2, and ceil_div(-30, 100) is -floor_div(30, 100) = 0.
int ceil_div(int numerator, int denominator) { return -floor_div(-numerator, denominator); }

// One piece of a region: where it goes in the region's tile (`offset`), the
// image rectangle it is copied from and whether that copy is mirrored.
struct Piece {
    Vec offset;
    Rect source;
    bool hflip = false;
    bool vflip = false;
};

// Copies `srcRect` (image pixels, clipped to the image) of the tiles that
// `sourceTiles` yields into `dst` at `dstOffset`, mirrored as asked: each
// pixel lands where the copy of the whole rectangle would put it.
void writeToTile(ImageTile& dst, const TileLayout& layout, const Rect& srcRect,
                 const Vec& dstOffset, const ProducerGrid& sourceTiles,
                 const Vec& sourceTilesOffset, bool hflip, bool vflip) {
    const Rect dstRect(dstOffset, dstOffset + (srcRect.maxs - srcRect.mins));
    KAV_ASSERT((dstRect & Rect(dst.size())) == dstRect);
    // Only the pixels inside the image are read, but positions below are still measured from
    // srcRect, so clipping never shifts the remaining pixels.
    const Rect inside = srcRect & Rect(layout.imageSize);
    if (inside.empty()) {
        return;
    }
    // Division must round down, not towards zero: with an origin of 10 and tiles 256 wide, pixel 3
    // gives -7 / 256 and belongs to column -1, not 0.
    const Vec start(floor_div(inside.xmin() - layout.origin.x, layout.tileSize.x),
                    floor_div(inside.ymin() - layout.origin.y, layout.tileSize.y));
    // Rectangles exclude their maximum, so the last tile is that of the last pixel: with origin 0
    // and tiles 256 wide, an xmax of 512 gives 511 / 256 = column 1. Without the -1 the loop would
    // visit a column with no overlap.
    const Vec end(floor_div(inside.xmax() - 1 - layout.origin.x, layout.tileSize.x),
                  floor_div(inside.ymax() - 1 - layout.origin.y, layout.tileSize.y));
    // `sourceTilesOffset` is the layout index of the tile at sourceTiles(0, 0). A grid that does
    // not cover the rectangle is reported here, and the loop then skips each tile outside it.
    KAV_ASSERT(start.x >= sourceTilesOffset.x &&
               end.x < sourceTilesOffset.x + static_cast<int>(sourceTiles.columns()));
    KAV_ASSERT(start.y >= sourceTilesOffset.y &&
               end.y < sourceTilesOffset.y + static_cast<int>(sourceTiles.rows()));
    const int mode = (hflip ? CopyMirrorRows : CopyPlain) | (vflip ? CopyBottomUp : CopyPlain);
    for (int ty = start.y; ty <= end.y; ++ty) {
        for (int tx = start.x; tx <= end.x; ++tx) {
            const Rect tileRect = layout.getTileRect(tx, ty);
            const Rect overlap = tileRect & inside;
            if (!KAV_ASSERT(!overlap.empty())) {
                continue;
            }
            const int stx = tx - sourceTilesOffset.x;
            const int sty = ty - sourceTilesOffset.y;
            if (!KAV_ASSERT(stx >= 0 && stx < static_cast<int>(sourceTiles.columns())) ||
                !KAV_ASSERT(sty >= 0 && sty < static_cast<int>(sourceTiles.rows()))) {
                continue;
            }
            const TileProducer& producer =
                sourceTiles(static_cast<unsigned>(stx), static_cast<unsigned>(sty));
            // The producer is called once per tile and piece, so a tile lying under several pieces
            // is asked for several times.
            const TileRef tile = producer ? producer() : TileRef();
            if (!KAV_ASSERT(tile && "sourceTiles(stx, sty)")) {
                continue;
            }
            const Rect subRect(overlap.mins - tileRect.mins, overlap.maxs - tileRect.mins);
            // When mirrored, the distance is taken from the far edge. For a source of 0..100 and
            // an overlap of 64..100, the plain copy starts at 64, the mirrored one at 100 - 100 =
            // 0, because the rightmost pixels come first. The tiles thus swap places while the
            // copy mode mirrors the pixels within each.
            const Vec position(
                (hflip ? srcRect.xmax() - overlap.xmax() : overlap.xmin() - srcRect.xmin()) +
                    dstOffset.x,
                (vflip ? srcRect.ymax() - overlap.ymax() : overlap.ymin() - srcRect.ymin()) +
                    dstOffset.y);
            dst.writeSubRect(tile, subRect, position, static_cast<CopyFlippedMode>(mode));
        }
    }
}

// The pieces of a region on an image of `size`: up to 3 x 3 bands cut at the
// image's edges (one for a region inside); a band outside takes the equally
// wide (or high) image strip along that edge.
std::vector<Piece> edgeStripPieces(const Rect& region, const Vec& size) {
    // The cuts ascend only because the caller has checked that the region overlaps the image. For
    // 90..120 on a width of 100 they are 90, 90, 100, 120: an empty left band, the inside 90..100
    // and the right band 100..120.
    const int xs[4] = {region.xmin(), std::max(region.xmin(), 0), std::min(region.xmax(), size.x),
                       region.xmax()};
    const int ys[4] = {region.ymin(), std::max(region.ymin(), 0), std::min(region.ymax(), size.y),
                       region.ymax()};
    std::vector<Piece> pieces;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const Rect piece(Vec(xs[i], ys[j]), Vec(xs[i + 1], ys[j + 1]));
            if (piece.empty()) {
                continue;
            }
            Rect src = piece;
            // Slides a band beyond the right edge back until it ends there: 100..120 on a width of
            // 100 reads 80..100. On the left, -10..0 reads 0..10. The two axes are handled
            // independently, so a corner band reads the image's corner.
            if (src.xmax() > size.x) {
                src = Rect(Vec(src.xmin() + size.x - src.xmax(), src.ymin()),
                           Vec(size.x, src.ymax()));
            }
            if (src.ymax() > size.y) {
                src = Rect(Vec(src.xmin(), src.ymin() + size.y - src.ymax()),
                           Vec(src.xmax(), size.y));
            }
            if (src.xmin() < 0) {
                src = Rect(Vec(0, src.ymin()), Vec(src.xmax() - src.xmin(), src.ymax()));
            }
            if (src.ymin() < 0) {
                src = Rect(Vec(src.xmin(), 0), Vec(src.xmax(), src.ymax() - src.ymin()));
            }
            pieces.push_back({piece.mins - region.mins, src & Rect(size)});
        }
    }
    return pieces;
}

// The part [from, to) of copy `copy` of an image axis of length `length`
// mapped into the image: odd copies are mirrored.
void mapIntoImage(int from, int to, int copy, int length, int& first, int& last, bool& flip) {
    const int base = copy * length;
    // The remainder of a negative odd number is -1 in C++, so the test must be against 0, not 1,
    // for copies left of or above the image.
    flip = (copy % 2) != 0;
    if (flip) {
        // Measures from the far end of the copy. With length 100, the part 100..120 of copy 1 maps
        // to 80..100, and -30..0 of copy -1 maps to 0..30; mirrored, both continue the image
        // without a jump at its edge.
        first = base + length - to;
        last = base + length - from;
    } else {
        first = from - base;
        last = to - base;
    }
}

// The pieces of a region in the image repeated endlessly, every other copy
// mirrored: one per copy of the image that the region touches (one for a
// region inside the image).
std::vector<Piece> mirroredPieces(const Rect& region, const Vec& size) {
    std::vector<Piece> pieces;
    // The range of copies is half-open: -30..50 on a size of 100 runs from floor_div = -1 up to
    // but excluding ceil_div = 1, so copies -1 and 0 are visited. The size must be positive.
    for (int cy = floor_div(region.ymin(), size.y); cy < ceil_div(region.ymax(), size.y); ++cy) {
        for (int cx = floor_div(region.xmin(), size.x); cx < ceil_div(region.xmax(), size.x);
             ++cx) {
            const Rect cell(Vec(cx * size.x, cy * size.y),
                            Vec(cx * size.x + size.x, cy * size.y + size.y));
            const Rect piece = region & cell;
            if (piece.empty()) {
                continue;
            }
            Piece mapped;
            mapped.offset = piece.mins - region.mins;
            mapIntoImage(piece.xmin(), piece.xmax(), cx, size.x, mapped.source.mins.x,
                         mapped.source.maxs.x, mapped.hflip);
            mapIntoImage(piece.ymin(), piece.ymax(), cy, size.y, mapped.source.mins.y,
                         mapped.source.maxs.y, mapped.vflip);
            pieces.push_back(mapped);
        }
    }
    return pieces;
}

// Touching the edge is not enough: 100..120 on an image 100 wide shares no column. edgeStripPieces
// relies on this check.
bool sharesColumnAndRow(const Rect& region, const Vec& size) {
    return !region.empty() && !(region & Rect(size)).empty();
}

void logRefused(const Rect& region, const Vec& size) {
    kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error,
                     "A region tile of (%*, %*, %*, %*) shares no column or no row with the "
                     "image of %* x %*; none is made") %
        region.xmin() % region.ymin() % region.xmax() % region.ymax() % size.x % size.y;
}

}  // namespace

TileRef ImageSource::createTileFromRegion(const Rect& region, bool fast_fallback,
                                          const HandleCallback& handleCallback) {
    if (!sharesColumnAndRow(region, _size)) {
        logRefused(region, _size);
        return {};
    }
    // Version and caching state are read once, so the lookup and the later store use the same
    // values even if another thread changes them in between.
    const std::uint64_t version = _version.load();
    const bool caching = _cachingEnabled.load();
    if (caching) {
        if (TileRef cached = TileCache::getLifeTile(this, region, version)) {
            return cached;
        }
    }
    const TileLayout layout = tileLayout();
    // The tile size is a divisor just below, so it has to be checked first.
    if (!KAV_ASSERT(layout.tileSize.x > 0 && layout.tileSize.y > 0)) {
        return {};
    }
    const int column = floor_div(region.xmin() - layout.origin.x, layout.tileSize.x);
    const int row = floor_div(region.ymin() - layout.origin.y, layout.tileSize.y);
    // Only the tile under the region's top left corner can match, so one comparison is enough. A
    // match returns the source's own tile without assembling a copy.
    if (getTileRect(column, row) == region) {
        const TileRef tile =
            getTile(static_cast<std::uint64_t>(column), static_cast<std::uint64_t>(row),
                    fast_fallback, nullptr, handleCallback);
        KAV_ASSERT(tile && tile->valid());
        return tile;
    }

    const std::vector<Piece> pieces = edgeStripPieces(region, _size);
    // The tiles under every rectangle copied, which may lie beyond the
    // region's own part of the image.
    IndexSet indices;
    // The set merges tiles shared by several pieces, so a single getTiles call requests each tile
    // once.
    for (const Piece& piece : pieces) {
        if (!piece.source.empty()) {
            layout.tilesForRegion(piece.source, indices, false);
        }
    }
    TileGrid tiles;
    getTiles(tiles, indices, fast_fallback, nullptr, handleCallback);
    // One missing tile, after a cancelled request or a fast fallback that found nothing, gives up
    // the whole region, so a partly filled tile is neither returned nor cached. The grid test
    // comes first because it guards the access.
    for (const Vec& index : indices) {
        const bool inGrid =
            index.x < static_cast<int>(tiles.columns()) && index.y < static_cast<int>(tiles.rows());
        if (!KAV_ASSERT(inGrid) ||
            !tiles(static_cast<unsigned>(index.x), static_cast<unsigned>(index.y))) {
            kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Debug,
                             "ImageSource::createTileFromRegion() was cancelled!, return NULL "
                             "tile!");
            return {};
        }
    }
    // Wraps the finished tiles as producers, because writeToTile also serves the overload below,
    // whose tiles come from producers. Entries that were not requested may yield null, but no
    // piece reaches them. The grid starts at tile (0, 0), hence the zero offset in the calls.
    ProducerGrid producers(tiles.columns(), tiles.rows());
    for (unsigned y = 0; y < tiles.rows(); ++y) {
        for (unsigned x = 0; x < tiles.columns(); ++x) {
            const TileRef tile = tiles(x, y);
            producers(x, y) = TileProducer([tile] { return tile; });
        }
    }
    const ImageTile::Ref dst =
        ImageTile::create(region.maxs - region.mins, _pixelFormat, _drawParameters);
    for (const Piece& piece : pieces) {
        writeToTile(*dst, layout, piece.source, piece.offset, producers, Vec(0, 0), false, false);
    }
    if (caching) {
        TileCache::cacheLifeTile(dst, this, region, version);
    }
    KAV_ASSERT(dst->valid());
    return dst;
}

TileRef ImageSource::createTileFromRegion(const ImageSource* source, const TileLayout& layout,
                                          RawPixelFormat format, const Rect& region,
                                          const ProducerGrid& sourceTiles,
                                          const Vec& sourceTilesOffset, std::uint64_t version) {
    // The image size is checked too, since mirroredPieces divides by it.
    if (!KAV_ASSERT(source) || !KAV_ASSERT(layout.tileSize.x > 0 && layout.tileSize.y > 0 &&
                                           layout.imageSize.x > 0 && layout.imageSize.y > 0)) {
        return {};
    }
    // Only an empty region is refused here: the mirrored copies cover the whole plane, so a region
    // entirely outside the image can still be filled.
    if (region.empty()) {
        logRefused(region, layout.imageSize);
        return {};
    }
    const bool caching = source->cachingEnabled();
    bool found = false;
    std::uint64_t foundVersion = 0;
    if (caching) {
        if (TileRef cached = TileCache::getLifeTile(source, region, &foundVersion)) {
            // Only the exact version is returned. Another one is remembered in `found` and
            // `foundVersion` for the decision at the end.
            if (foundVersion == version) {
                return cached;
            }
            found = true;
        }
    }
    const int column = floor_div(region.xmin() - layout.origin.x, layout.tileSize.x);
    const int row = floor_div(region.ymin() - layout.origin.y, layout.tileSize.y);
    if (layout.getTileRect(column, row) == region) {
        const int cx = column - sourceTilesOffset.x;
        const int cy = row - sourceTilesOffset.y;
        TileRef tile;
        // The tile may lie outside the grid handed in; `tile` then stays null, which is reported
        // and returned.
        if (cx >= 0 && cy >= 0 && cx < static_cast<int>(sourceTiles.columns()) &&
            cy < static_cast<int>(sourceTiles.rows())) {
            const TileProducer& producer =
                sourceTiles(static_cast<unsigned>(cx), static_cast<unsigned>(cy));
            tile = producer ? producer() : TileRef();
        }
        KAV_ASSERT(tile && tile->valid());
        return tile;
    }
    const ImageTile::Ref dst =
        ImageTile::create(region.maxs - region.mins, format, source->drawParameters());
    for (const Piece& piece : mirroredPieces(region, layout.imageSize)) {
        writeToTile(*dst, layout, piece.source, piece.offset, sourceTiles, sourceTilesOffset,
                    piece.hflip, piece.vflip);
    }
    // Stores the tile unless the cache held a newer one at the lookup: for version 4, an entry of
    // version 3 is replaced, while one of version 6 stays and the caller still gets its tile of
    // version 4.
    if (caching && (!found || foundVersion < version)) {
        TileCache::cacheLifeTile(dst, source, region, version);
    }
    KAV_ASSERT(dst->valid());
    return dst;
}

}  // namespace kav::imaging
