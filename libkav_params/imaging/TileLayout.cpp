/*
 * Computes the geometry of a tile grid laid over an image: its size, the rectangle of a tile, and
 * the tiles under a pixel or a region. The constructor stores the sizes and derives tileCount from
 * them; the queries work on those stored values, while cutNegativeTiles() shifts origin and
 * tileCount together. A failed assertion does not stop the code, so divisions by the tile size are
 * protected by separate checks.
 */
#include "imaging/TileLayout.h"

#include <algorithm>

#include "Assert.h"
#include "container/FloorDiv.h"

namespace kav::imaging {

using kav::math::floor_div;
using Recti = kav::math::GenRect<int>;

TileLayout::TileLayout(Vec imagesize, Vec tilesize, Vec origin_, Vec sourcesize)
    : imageSize(imagesize), tileSize(tilesize), origin(origin_), sourceSize(sourcesize) {
    const bool emptyImage = Recti(imagesize).empty() || Recti(sourcesize).empty();
    KAV_ASSERT(!emptyImage && "Can't create a tile layout for an empty image!");
    // The tile size is looked at only for a non-empty image. Construction goes on after a failed
    // check, and computeTileCount() guards its own division.
    if (!emptyImage) {
        KAV_ASSERT(hasTileSize() && "Can't create a tile layout with an empty tile size!");
    }
    const Vec inside = imagesize - origin_;
    KAV_ASSERT(inside.x <= sourcesize.x && inside.y <= sourcesize.y &&
               "Can't create a tile layout for an image that lays outside of its source!");
    tileCount = computeTileCount();
}

TileLayout::Vec TileLayout::computeTileCount() const {
    if (imageSize.x <= 0 || imageSize.y <= 0 || !hasTileSize()) {
        return Vec(0, 0);
    }
    // Counts from the origin to the last image pixel, rounding up. With width 100 and tile width
    // 32, origin 0 gives 99 / 32 + 1 = 4 columns and origin -40 gives 139 / 32 + 1 = 5.
    return Vec((imageSize.x - origin.x - 1) / tileSize.x + 1,
               (imageSize.y - origin.y - 1) / tileSize.y + 1);
}

TileLayout::Rect TileLayout::getTileRect(int column, int row) const {
    const int x0 = origin.x + column * tileSize.x;
    const int y0 = origin.y + row * tileSize.y;
    // With origin 0, tile width 32 and source width 100, column 3 spans 96 to 100 instead of 96 to
    // 128. The lower bound only takes effect for negative indices.
    return Rect(Vec(std::max(x0, origin.x), std::max(y0, origin.y)),
                Vec(std::min(x0 + tileSize.x, origin.x + sourceSize.x),
                    std::min(y0 + tileSize.y, origin.y + sourceSize.y)));
}

TileLayout::Vec TileLayout::getTileIndex(Vec pixel) const {
    if (!KAV_ASSERT(hasTileSize())) {
        return Vec(-1, -1);
    }
    const Vec d = pixel - origin;
    // Plain division would round pixel -1 to tile 0; floor_div gives -1, so the assertion below
    // notices it. An index off the grid is logged and still returned.
    const Vec coord(floor_div(d.x, tileSize.x), floor_div(d.y, tileSize.y));
    KAV_ASSERT(-1 < coord.x && -1 < coord.y);
    KAV_ASSERT(coord.x < tileCount.x && coord.y < tileCount.y);
    return coord;
}

std::pair<TileLayout::Vec, TileLayout::Vec> TileLayout::getTileIndexAndCoord(Vec pixel) const {
    if (!KAV_ASSERT(hasTileSize())) {
        return {Vec(-1, -1), Vec(0, 0)};
    }
    const Vec d = pixel - origin;
    const Vec index(floor_div(d.x, tileSize.x), floor_div(d.y, tileSize.y));
    KAV_ASSERT(-1 < index.x && -1 < index.y);
    KAV_ASSERT(index.x < tileCount.x && index.y < tileCount.y);
    // With origin 0 and tile width 32, pixel 70 lies in column 2 at offset 70 - 64 = 6.
    return {index, Vec(d.x - index.x * tileSize.x, d.y - index.y * tileSize.y)};
}

void TileLayout::cutNegativeTiles() {
    if (!hasTileSize()) {
        return;  // an empty layout has no tiles to cut
    }
    // Division toward zero counts only whole tiles before the edge. Origin -70 with tile width 32
    // gives -2, so the origin moves to -6 and two columns go.
    const Vec ntiles(origin.x / tileSize.x, origin.y / tileSize.y);
    KAV_ASSERT(ntiles.x <= 0 && ntiles.y <= 0);
    origin = origin - Vec(ntiles.x * tileSize.x, ntiles.y * tileSize.y);
    tileCount = tileCount + ntiles;
    // An empty image has a count of 0 already, which the subtraction would make negative.
    tileCount.x = std::max(tileCount.x, 0);
    tileCount.y = std::max(tileCount.y, 0);
    KAV_ASSERT(tileCount == computeTileCount());
}

void TileLayout::tiles(std::vector<Vec>& out) const {
    for (int row = 0; row < tileCount.y; ++row) {
        for (int column = 0; column < tileCount.x; ++column) {
            out.push_back(Vec(column, row));
        }
    }
}

void TileLayout::tiles(std::set<Vec>& out) const {
    std::vector<Vec> all;
    tiles(all);
    out.insert(all.begin(), all.end());
}

void TileLayout::tilesForRegion(const Rect& region, std::vector<Vec>& out, bool mirrored) const {
    const bool empty = tileCount.x < 1 || tileCount.y < 1 || !hasTileSize() ||
                       (mirrored && (imageSize.x < 1 || imageSize.y < 1));
    if (empty) {
        return;  // an empty layout covers nothing
    }
    const Rect rect = mirrored ? mirrorIntoImage(region) : region;
    // The upper bound is exclusive, hence the - 1 for the last tile: x from 30 to 70 with tile
    // width 32 and origin 0 covers columns 0 to 69 / 32 = 2.
    Vec firsttile((rect.xmin() - origin.x) / tileSize.x, (rect.ymin() - origin.y) / tileSize.y);
    Vec lasttile((rect.xmax() - 1 - origin.x) / tileSize.x,
                 (rect.ymax() - 1 - origin.y) / tileSize.y);
    KAV_ASSERT(firsttile.x >= 0 && firsttile.y >= 0);
    KAV_ASSERT(lasttile.x < tileCount.x && lasttile.y < tileCount.y);
    // The assertions only log, so the clamping is what keeps indices off the grid out of the
    // result.
    firsttile = Vec(std::max(firsttile.x, 0), std::max(firsttile.y, 0));
    lasttile = Vec(std::min(lasttile.x, tileCount.x - 1), std::min(lasttile.y, tileCount.y - 1));
    for (int row = firsttile.y; row <= lasttile.y; ++row) {
        for (int column = firsttile.x; column <= lasttile.x; ++column) {
            out.push_back(Vec(column, row));
        }
    }
}

void TileLayout::tilesForRegion(const Rect& rect, std::set<Vec>& out, bool mirrored) const {
    std::vector<Vec> found;
    tilesForRegion(rect, found, mirrored);
    out.insert(found.begin(), found.end());
}

TileLayout::Rect TileLayout::mirrorIntoImage(Rect rect) const {
    // Per axis: copy k of the image covers [k * size, (k + 1) * size), odd copies
    // mirrored. The part of the rectangle beyond the end of the copy its first
    // pixel lies in folds back into that copy; then the rectangle, keeping its
    // width, is mapped into the image.
    for (int axis = 0; axis < 2; ++axis) {
        const int size = imageSize[axis];
        int& low = rect.mins[axis];
        int& high = rect.maxs[axis];
        const int k = floor_div(low, size);
        const int start = k * size;
        const int end = start + size;
        // With size 100, the range 90 to 130 sticks out by 30 and folds to 70 to 100. Capping at
        // one size keeps low from falling below the copy's start.
        const int over = std::min(high - end, size);
        if (over > 0) {
            low = std::min(low, end - over);
            high = end;
        }
        const int width = high - low;
        // For a negative odd k the remainder is -1, so comparing with 0 tells even from odd on
        // both sides.
        if (k % 2 == 0) {
            low -= start;
        } else {
            // Mirroring swaps the ends, so the last pixel gives the new low: with size 100, 110 to
            // 130 becomes 99 - 29 = 70, up to 90.
            low = size - 1 - ((high - 1) - floor_div(high - 1, size) * size);
        }
        high = low + width;
    }
    return rect;
}

}  // namespace kav::imaging
