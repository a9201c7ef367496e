/*
 * Checks the arithmetic that cuts an image into a grid of tiles: the tile count and rectangles,
 * the tile under a pixel and the tiles under a region, also mirrored. A layout is built from image
 * size, tile size, the origin of the grid and the size of the source counted from that origin,
 * which is where the last tiles are cut. Indices come from division rounded down, so positions
 * before the origin get negative indices. The out-of-range input tried here is reported by an
 * assertion, and the tests also check the result it still gives.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "container/FloorDiv.h"
#include "imaging/TileLayout.h"
#include "support/AssertionCapture.h"

namespace kav::imaging {
namespace {

using kav::math::floor_div;
using Vec = TileLayout::Vec;
using Rect = TileLayout::Rect;
using kav::test::ExpectAssertion;

// 1000 / 256 and 500 / 256 round up to 4 x 2 tiles; the last column is 232 pixels wide and the
// last row 244 high.
const TileLayout kLayout(Vec(1000, 500), Vec(256, 256), Vec(0, 0), Vec(1000, 500));

TEST(FloorDivTest, RoundsTowardMinusInfinity) {
    struct Case {
        int numerator, denominator, quotient;
    };
    // C++ division truncates toward zero: it would give -3 for -7 / 2, and 0 for -1 / 256, which
    // would put pixel -1 in tile 0.
    for (const Case& c : {Case{7, 2, 3}, Case{-7, 2, -4}, Case{-1, 256, -1}, Case{-256, 256, -1},
                          Case{-257, 256, -2}, Case{0, 5, 0}, Case{7, -2, -4}, Case{-7, -2, 3}}) {
        EXPECT_EQ(floor_div(c.numerator, c.denominator), c.quotient)
            << c.numerator << " / " << c.denominator;
    }
}

TEST(TileLayoutTest, GridAndTileRectangles) {
    EXPECT_EQ(kLayout.tileCount, Vec(4, 2));
    struct Case {
        int column, row;
        Rect rect;
    };
    // For column 5 the left edge is 5 x 256 = 1280 but the right is cut to 1000, so the rectangle
    // is inverted; a caller has to check the index first.
    for (const Case& c : {Case{0, 0, Rect(Vec(0, 0), Vec(256, 256))},
                          Case{3, 1, Rect(Vec(768, 256), Vec(1000, 500))},
                          // Not validated: a rectangle beyond the grid is cut at its end.
                          Case{5, 0, Rect(Vec(1280, 0), Vec(1000, 256))}}) {
        EXPECT_EQ(kLayout.getTileRect(c.column, c.row), c.rect) << c.column << "," << c.row;
    }
    std::vector<Vec> all;
    kLayout.tiles(all);
    EXPECT_EQ(all, (std::vector<Vec>{Vec(0, 0), Vec(1, 0), Vec(2, 0), Vec(3, 0), Vec(0, 1),
                                     Vec(1, 1), Vec(2, 1), Vec(3, 1)}));
    ExpectAssertion guard("empty image");
    EXPECT_EQ(TileLayout(), TileLayout(Vec(), Vec(), Vec(), Vec())) << "all zero either way";
}

TEST(TileLayoutTest, TileOfAPixel) {
    struct Case {
        Vec pixel;
        Vec index;
        Vec coord;
        const char* assertion;
    };
    // 999 = 3 x 256 + 231, and -257 = -2 x 256 + 255: the coordinate within a tile stays in 0 to
    // 255 even for negative pixels.
    for (const Case& c : {Case{Vec(0, 0), Vec(0, 0), Vec(0, 0), nullptr},
                          Case{Vec(999, 257), Vec(3, 1), Vec(231, 1), nullptr},
                          Case{Vec(-1, 0), Vec(-1, 0), Vec(255, 0), "-1 < "},
                          Case{Vec(-257, 0), Vec(-2, 0), Vec(255, 0), "-1 < "},
                          Case{Vec(1024, 0), Vec(4, 0), Vec(0, 0), "< tileCount"}}) {
        std::optional<ExpectAssertion> guard;
        if (c.assertion != nullptr) guard.emplace(c.assertion);
        EXPECT_EQ(kLayout.getTileIndex(c.pixel), c.index);
        const auto [index, coord] = kLayout.getTileIndexAndCoord(c.pixel);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(coord, c.coord);
    }
}

TEST(TileLayoutTest, CutNegativeTilesDropsWholeColumnsBeforeTheImage) {
    TileLayout layout(Vec(1000, 500), Vec(256, 256), Vec(-512, 0), Vec(1512, 500));
    EXPECT_EQ(layout.tileCount, Vec(6, 2));
    layout.cutNegativeTiles();
    EXPECT_EQ(layout.origin, Vec(0, 0));
    EXPECT_EQ(layout.tileCount, Vec(4, 2));

    // A part of a tile before the image stays: the origin ends in (-tileSize, 0].
    TileLayout partial(Vec(1000, 500), Vec(256, 256), Vec(-300, -10), Vec(1300, 510));
    // Of the 300 pixels before the image only one whole column of 256 goes: the origin becomes -44
    // and 6 columns become 5. The 10 pixels above fill no tile, so y stays as it is.
    partial.cutNegativeTiles();
    EXPECT_EQ(partial.origin, Vec(-44, -10));
    EXPECT_EQ(partial.tileCount, Vec(5, 2));
}

TEST(TileLayoutTest, TilesUnderARegion) {
    struct Case {
        Rect rect;
        std::vector<Vec> tiles;
        const char* assertion;
    };
    for (const Case& c : {
             // The right edge is exclusive: 300 / 256 gives tile 1 and the last pixel, 519, gives
             // tile 2.
             Case{Rect(Vec(300, 0), Vec(520, 10)), {Vec(1, 0), Vec(2, 0)}, nullptr},
             Case{Rect(Vec(900, 0), Vec(1200, 10)), {Vec(3, 0)}, "lasttile.x < tileCount.x"},
             Case{Rect(Vec(200, 200), Vec(300, 300)),
                  {Vec(0, 0), Vec(1, 0), Vec(0, 1), Vec(1, 1)},
                  nullptr},
             Case{Rect(Vec(0, -300), Vec(10, 10)), {Vec(0, 0)}, "firsttile.x >= 0"},
             Case{Rect(Vec(300, 0), Vec(256, 10)), {}, nullptr},  // no columns
         }) {
        std::optional<ExpectAssertion> guard;
        if (c.assertion != nullptr) guard.emplace(c.assertion);
        // An entry outside the grid shows that the call appends and does not clear the list.
        std::vector<Vec> found{Vec(9, 9)};
        kLayout.tilesForRegion(c.rect, found, false);
        std::vector<Vec> expected{Vec(9, 9)};  // entries already there stay
        expected.insert(expected.end(), c.tiles.begin(), c.tiles.end());
        EXPECT_EQ(found, expected) << c.rect.xmin() << "," << c.rect.ymin();
    }
    std::set<Vec> asSet;
    kLayout.tilesForRegion(Rect(Vec(200, 200), Vec(300, 300)), asSet, false);
    EXPECT_EQ(asSet, (std::set<Vec>{Vec(0, 0), Vec(0, 1), Vec(1, 0), Vec(1, 1)}));
}

TEST(TileLayoutTest, MirroredRegionsAreMappedIntoTheImage) {
    // Image width 100, tiles one column wide: the indices are image columns.
    const TileLayout columns(Vec(100, 10), Vec(1, 10), Vec(0, 0), Vec(100, 10));
    struct Case {
        int x0, x1;
        int first, last;  // image columns, last exclusive
    };
    // The edge pixel is repeated: x from 100 on maps to 199 - x, and x below 0 to -x - 1. So
    // 90..120 covers 90 to 99 and, mirrored, 80 to 99, while -30..-20 gives 20 to 29. A column
    // reached both ways is listed once.
    for (const Case& c : {Case{90, 120, 80, 100}, Case{-10, 20, 0, 20}, Case{120, 150, 50, 80},
                          Case{10, 20, 10, 20}, Case{-30, -20, 20, 30}}) {
        std::vector<Vec> found;
        columns.tilesForRegion(Rect(Vec(c.x0, 0), Vec(c.x1, 10)), found, true);
        std::vector<Vec> expected;
        for (int x = c.first; x < c.last; ++x) expected.push_back(Vec(x, 0));
        EXPECT_EQ(found, expected) << c.x0 << ".." << c.x1;
    }
    // The same in y.
    const TileLayout rows(Vec(10, 100), Vec(10, 1), Vec(0, 0), Vec(10, 100));
    std::vector<Vec> found;
    rows.tilesForRegion(Rect(Vec(0, 120), Vec(10, 123)), found, true);
    EXPECT_EQ(found, (std::vector<Vec>{Vec(0, 77), Vec(0, 78), Vec(0, 79)}));
}

// A tile or image size below 1 gives an empty layout and no operation divides
// by it (an image whose header says 0 pixels must not crash its loader).
TEST(TileLayoutTest, EmptySizesGiveAnEmptyLayoutWithoutDividing) {
    struct Case {
        Vec imageSize, tileSize;
        const char* assertion;
    };
    for (const Case& c : {Case{Vec(0, 10), Vec(256, 256), "empty image"},
                          Case{Vec(10, -1), Vec(256, 256), "empty image"},
                          Case{Vec(0, 0), Vec(0, 0), "empty image"},
                          Case{Vec(300, 300), Vec(0, 256), "empty tile size"},
                          Case{Vec(300, 300), Vec(256, -4), "empty tile size"}}) {
        ExpectAssertion guard(c.assertion);
        TileLayout layout(c.imageSize, c.tileSize, Vec(0, 0), c.imageSize);
        // One bad axis empties both: an image of 0 x 10 has no rows either.
        EXPECT_EQ(layout.tileCount, Vec(0, 0));

        std::vector<Vec> found;
        layout.tiles(found);
        layout.tilesForRegion(Rect(Vec(0, 0), Vec(50, 50)), found, false);
        layout.tilesForRegion(Rect(Vec(-20, -20), Vec(50, 50)), found, true);
        EXPECT_TRUE(found.empty());
        layout.cutNegativeTiles();
        EXPECT_EQ(layout.tileCount, Vec(0, 0));
        const bool noTileSize = c.tileSize.x < 1 || c.tileSize.y < 1;
        std::optional<ExpectAssertion> indexGuard;
        // An empty tile size has its own report; with a valid one, pixel 5 gives index 0, which is
        // not below a count of 0.
        indexGuard.emplace(noTileSize ? "hasTileSize" : "< tileCount");
        layout.getTileIndex(Vec(5, 5));
    }
}

TEST(TileLayoutTest, AnImageOutsideItsSourceIsReported) {
    ExpectAssertion guard("outside of its source");
    const TileLayout layout(Vec(1000, 500), Vec(256, 256), Vec(0, 0), Vec(800, 500));
    // The count is 4 for 800 as for 1000 pixels; the difference shows in the last tile, which
    // starts at 768 and is 32 wide instead of 232.
    EXPECT_EQ(layout.tileCount, Vec(4, 2));
    EXPECT_EQ(layout.getTileRect(3, 0).xmax(), 800) << "cut at the source's end";
}

}  // namespace
}  // namespace kav::imaging
