#pragma once

#include <set>
#include <utility>
#include <vector>

#include "container/GenRect.h"
#include "container/GenVec.h"

namespace kav::imaging {

// How an image is cut into a grid of tiles. Tile (c, r) nominally covers
// [origin.x + c * tileSize.x, origin.x + (c + 1) * tileSize.x) by the same in y;
// the grid ends at origin + sourceSize, where tile rectangles are cut. A
// layout whose image or tile size has a side below 1 is empty: its tileCount
// is (0, 0) and no operation divides by such a size. Checks are assertions
// that log and go on with the values as computed. A plain value.
class TileLayout {
public:
    using Vec = kav::math::GenVec<int, 2>;
    using Rect = kav::math::GenRect<int>;

    // All ten values 0.
    TileLayout() = default;
    TileLayout(Vec imageSize, Vec tileSize, Vec origin, Vec sourceSize);

    // The tile's rectangle, cut at origin and at origin + sourceSize; the
    // index is not validated.
    Rect getTileRect(int column, int row) const;
    // The tile that holds the pixel (rounding toward minus infinity).
    Vec getTileIndex(Vec pixel) const;
    // The same, with the pixel's position inside that tile.
    std::pair<Vec, Vec> getTileIndexAndCoord(Vec pixel) const;
    // Drops the whole columns and rows that end at or before the image's
    // left or top edge, moving the origin into (-tileSize, 0].
    void cutNegativeTiles();
    // Every tile index of the grid, row by row.
    void tiles(std::vector<Vec>& out) const;
    void tiles(std::set<Vec>& out) const;
    // The indices of the tiles under a pixel rectangle, row by row, limited to
    // the grid. With `mirrored` the rectangle lies in the image repeated
    // endlessly, every other copy mirrored, and is first mapped into the image.
    // Entries already in `out` stay.
    void tilesForRegion(const Rect& rect, std::vector<Vec>& out, bool mirrored) const;
    void tilesForRegion(const Rect& rect, std::set<Vec>& out, bool mirrored) const;

    bool operator==(const TileLayout& other) const = default;

    Vec imageSize;
    Vec tileSize;
    Vec origin;
    Vec tileCount;
    Vec sourceSize;

private:
    Vec computeTileCount() const;
    bool hasTileSize() const { return tileSize.x > 0 && tileSize.y > 0; }
    // The rectangle of the image's mirrored repetition mapped into the image.
    Rect mirrorIntoImage(Rect rect) const;
};

}  // namespace kav::imaging
