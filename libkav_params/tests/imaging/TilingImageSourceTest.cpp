/*
 * Checks that TilingImageSource serves a validated grid of tiles as one image, and that its
 * factories cut pixel buffers into such grids. Position-dependent samples from patternBuffer() are
 * compared by holdsPattern() with the image rectangle a tile should cover, so both a tile's
 * content and its place are tested. Layout checks use tiles without pixels, starting from
 * validGrid() and spoiling it. The preferred tile size is state shared by the tests, and the
 * fixture resets it. The tests at the end cover SimpleImageSource, where a single tile spans the
 * image.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SourceSupport.h"
#include "imaging/SimpleImageSource.h"
#include "imaging/TilingImageSource.h"
#include "support/AssertionCapture.h"
#include "support/RecordingWriter.h"

namespace kav::imaging::test {
namespace {

using kav::test::ExpectAssertion;
using Grid = ImageSource::TileGrid;

// A tile of the size without pixels: the grid checks only read sizes and formats.
TileRef emptyTile(Vec size, RawPixelFormat format = PfRGBA8u) {
    return ImageTile::createNonCached(size, format);
}

// The grid of a 2500 x 1500 image in tiles of 1024: inner tiles 1024 x 1024,
// the last column 452 wide, the last row 476 high.
Grid validGrid() {
    // The grid takes columns first, then rows. The edge sizes are the remainders 2500 - 2 * 1024 =
    // 452 and 1500 - 1024 = 476, so a change to the image size used with this grid needs new
    // numbers here.
    Grid grid(3, 2);
    const int widths[] = {1024, 1024, 452};
    const int heights[] = {1024, 476};
    for (unsigned row = 0; row < 2; ++row) {
        for (unsigned col = 0; col < 3; ++col) {
            grid(col, row) = emptyTile(Vec(widths[col], heights[row]));
        }
    }
    return grid;
}

// Buffer samples that tell their position: pixel (x, y), channel c.
unsigned char sampleAt(int x, int y, int c) {
    // The cast keeps the low eight bits, so larger sums wrap: x = 40, y = 0, c = 0 gives 280,
    // stored as 24. Writing and checking both go through this function and therefore wrap alike.
    return static_cast<unsigned char>(x * 7 + y * 3 + c);
}

// Samples are interleaved, four to a pixel, so channel c of pixel x sits at x * 4 + c in its row.
SharedPtr<GenImageData<unsigned char, 4>> patternBuffer(int width, int height) {
    SharedPtr<GenImageData<unsigned char, 4>> data(
        new GenImageData<unsigned char, 4>(width, height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 4; ++c) data->line(y)[x * 4 + c] = sampleAt(x, y, c);
        }
    }
    return data;
}

// Whether the tile holds the pattern's pixels of `rect`.
bool holdsPattern(const TileRef& tile, const Rect& rect) {
    const auto view = tile->getDataRGBA8();
    // The sizes must match before the loops run, because they index the view by the extent of
    // `rect`. A tile without a view counts as a mismatch instead of being dereferenced.
    if (!view || view->width() != rect.width() || view->height() != rect.height()) return false;
    for (int y = 0; y < rect.height(); ++y) {
        for (int x = 0; x < rect.width(); ++x) {
            for (int c = 0; c < 4; ++c) {
                // The view is indexed from the tile's own corner and the pattern from the image's,
                // hence the added xmin and ymin. For a tile at (256, 128), its pixel (0, 0) must
                // equal sampleAt(256, 128, c).
                if (view->line(y)[x * 4 + c] != sampleAt(rect.xmin() + x, rect.ymin() + y, c)) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Tests may set another preferred tile size. It is static on ImageSource and would outlast the
// test, so TearDown puts back 1024 x 1024, the size that tests which set none count on.
class TilingImageSourceTest : public SourceTest {
protected:
    void TearDown() override {
        ImageSource::setGPUPreferredTileSize(Vec(1024, 1024));
        SourceTest::TearDown();
    }
};

TEST_F(TilingImageSourceTest, CreateChecksTheGridAgainstTheLayout) {
    // One row of the table: `change` spoils a fresh valid grid, and the two strings name the
    // assertions expected from create(). `failedCheck` also decides the result, while
    // `alsoReported` names a report that by itself does not prevent creation. The pixel format
    // case has only the latter, so its source must still exist.
    struct Case {
        const char* name;
        Vec imageSize;
        Vec tileSize;
        std::function<void(Grid&)> change;
        const char* failedCheck;  // null: created
        const char* alsoReported;
    };
    const std::vector<Case> cases = {
        {"valid", Vec(2500, 1500), Vec(1024, 1024), [](Grid&) {}, nullptr, nullptr},
        {"empty grid", Vec(2500, 1500), Vec(1024, 1024), [](Grid& g) { g = Grid(); },
         "gridNotEmpty", nullptr},
        {"2 x 3 grid", Vec(2500, 1500), Vec(1024, 1024),
         [](Grid& g) {
             // Six cells, as many as in the valid 3 x 2 grid, and each one is filled. A check of
             // the cell count alone would let this grid through; the columns and rows have to
             // match separately.
             g = Grid(2, 3);
             for (unsigned r = 0; r < 3; ++r)
                 for (unsigned c = 0; c < 2; ++c) g(c, r) = emptyTile(Vec(1024, 1024));
         },
         "gridMatchesTileCount", nullptr},
        {"empty cell", Vec(2500, 1500), Vec(1024, 1024), [](Grid& g) { g(1, 1) = TileRef(); },
         "cellHoldsTile", nullptr},
        {"inner tile too small", Vec(2500, 1500), Vec(1024, 1024),
         [](Grid& g) { g(1, 0) = emptyTile(Vec(1024, 1000)); }, "innerTileHasTileSize", nullptr},
        {"last-row tile too narrow", Vec(2500, 1500), Vec(1024, 1024),
         [](Grid& g) { g(1, 1) = emptyTile(Vec(1000, 476)); }, "lastRowTileHasTileWidth", nullptr},
        {"last-column tile too low", Vec(2500, 1500), Vec(1024, 1024),
         [](Grid& g) { g(2, 0) = emptyTile(Vec(452, 1000)); }, "lastColumnTileHasTileHeight",
         nullptr},
        {"last column of two widths", Vec(2500, 1500), Vec(1024, 1024),
         [](Grid& g) { g(2, 1) = emptyTile(Vec(400, 476)); }, "lastColumnWidthsAgree", nullptr},
        {"last row of two heights", Vec(2500, 1500), Vec(1024, 1024),
         [](Grid& g) { g(2, 1) = emptyTile(Vec(452, 400)); }, "lastRowHeightsAgree", nullptr},
        {"last row too high", Vec(2500, 1500), Vec(1024, 1024),
         [](Grid& g) {
             // All three tiles of the row get height 500, so they agree with each other and only
             // the comparison with the remaining 476 pixels can fail. Changing one tile would trip
             // the agreement check instead.
             for (unsigned c = 0; c < 3; ++c) g(c, 1) = emptyTile(Vec(c < 2 ? 1024 : 452, 500));
         },
         "lastRowHasRemainingHeight", nullptr},
        {"last column too wide", Vec(2500, 1500), Vec(1024, 1024),
         [](Grid& g) {
             // Both tiles of the column become 500 wide for the same reason: the widths agree, but
             // 452 pixels remain. The heights stay 1024 and 476 so that no height check fails
             // first.
             g(2, 0) = emptyTile(Vec(500, 1024));
             g(2, 1) = emptyTile(Vec(500, 476));
         },
         "lastColumnHasRemainingWidth", nullptr},
        {"another pixel format", Vec(2500, 1500), Vec(1024, 1024),
         [](Grid& g) { g(0, 1) = emptyTile(Vec(1024, 476), PfRGB8u); }, nullptr,
         "tiles(col, row)->pixelFormat() == pf"},
        {"image of 0 pixels", Vec(0, 1500), Vec(1024, 1024), [](Grid&) {}, "gridMatchesTileCount",
         "empty image"},
        {"tile size 0", Vec(2500, 1500), Vec(0, 0), [](Grid&) {}, "gridMatchesTileCount",
         "empty tile size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own grid, since `change` modifies it in place.
        Grid grid = validGrid();
        c.change(grid);
        // The guards are optional because a valid case expects no assertion. They are set up
        // before create() runs and live until the end of the iteration, so one case's expectation
        // does not reach into the next.
        std::optional<ExpectAssertion> failed;
        std::optional<ExpectAssertion> also;
        if (c.failedCheck != nullptr) failed.emplace(c.failedCheck);
        if (c.alsoReported != nullptr) also.emplace(c.alsoReported);
        const auto source = TilingImageSource::create(c.imageSize, c.tileSize, grid, PfRGBA8u);
        EXPECT_EQ(static_cast<bool>(source), c.failedCheck == nullptr);
        if (source) {
            EXPECT_EQ(source->tileLayout(),
                      TileLayout(c.imageSize, c.tileSize, Vec(0, 0), c.imageSize));
            EXPECT_EQ(source->size(), c.imageSize);
            EXPECT_FALSE(source->cachingEnabled());
        }
    }
}

TEST_F(TilingImageSourceTest, GetTilesHandsOutTheSameTileObjects) {
    Grid grid = validGrid();
    const auto source = TilingImageSource::create(Vec(2500, 1500), Vec(1024, 1024), grid, PfRGBA8u);
    ASSERT_TRUE(source);
    // Raises the version to 1, which makes the version of a delivered tile distinguishable from
    // the 0 left in a cell that was not requested.
    source->incrementVersion();
    // The second pass repeats the request with new output grids, to show that the tiles are the
    // given objects on later calls too.
    for (int call = 0; call < 2; ++call) {
        Grid tiles;
        ImageSource::VersionGrid versions;
        // Two opposite corners are requested, yet the output grid has the full 3 x 2 shape, so a
        // tile is found at its own column and row and not at its position in the request.
        source->getTiles(tiles, {Vec(0, 0), Vec(2, 1)}, false, &versions, {});
        ASSERT_EQ(tiles.columns(), 3u);
        ASSERT_EQ(tiles.rows(), 2u);
        EXPECT_EQ(tiles(0, 0), grid(0, 0));
        EXPECT_EQ(tiles(2, 1), grid(2, 1));
        EXPECT_FALSE(tiles(1, 0)) << "not requested";
        EXPECT_EQ(versions(0, 0), 1u);
        EXPECT_EQ(versions(1, 0), 0u) << "no tile, no version";
    }
    EXPECT_EQ(source->getTile(1, 1, false, nullptr, {}), grid(1, 1));

    // Indices outside the grid are skipped, not written past its end.
    RecordingWriter log;
    Grid tiles;
    // The one valid index comes last, after a column past the end, a row past the end and a
    // negative column. Finding its tile proves that a bad index is skipped without ending the
    // loop.
    source->getTiles(tiles, {Vec(3, 0), Vec(0, 5), Vec(-1, 0), Vec(1, 0)}, false, nullptr, {});
    EXPECT_EQ(tiles(1, 0), grid(1, 0));
    EXPECT_TRUE(logged(log, "Requested tile (3,0) lies outside the grid (3,2); skipped", kError));
    EXPECT_TRUE(logged(log, "Requested tile (-1,0) lies outside the grid", kError));

    // Unlike getTiles(), which logs and skips, a direct call with a bad index fails an assertion
    // and then returns an empty result.
    ExpectAssertion guard("column < _tiles.columns() && row < _tiles.rows()");
    EXPECT_FALSE(source->computeTileData(5, 0));
}

TEST_F(TilingImageSourceTest, CachingStaysOff) {
    Grid grid(1, 1);
    grid(0, 0) = filledTile(Vec(8, 8), 3);
    const auto source = TilingImageSource::create(Vec(8, 8), Vec(8, 8), grid, PfRGBA8u);
    ASSERT_TRUE(source);
    EXPECT_FALSE(source->cachingEnabled());
    EXPECT_FALSE(source->defaultCachingState());
    source->enableCaching(true);
    EXPECT_FALSE(source->cachingEnabled());

    // Its job graph holds notify jobs, never cache jobs.
    kav::thread::DependentJob::JobSet jobs;
    kav::thread::DependentJobMerger merger;
    bool outOfDate = true;
    source->computeJobsV({Vec(0, 0)}, jobs, merger, 0, &outOfDate);
    // Must stop the test on an empty set, because the next line dereferences begin(). The double
    // dereference there goes from iterator to pointer to job, so typeid sees the job's dynamic
    // type.
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(typeid(**jobs.begin()), typeid(TileNotifyJob));
}

TEST_F(TilingImageSourceTest, CreateRGBACutsTheBufferIntoPreferredTiles) {
    const auto data = patternBuffer(3000, 1000);
    const auto source = TilingImageSource::createRGBA(data, DrawParameters());
    ASSERT_TRUE(source);
    EXPECT_EQ(source->pixelFormat(), PfRGBA8u);
    EXPECT_EQ(source->tileLayout(),
              TileLayout(Vec(3000, 1000), Vec(1024, 1024), Vec(0, 0), Vec(3000, 1000)));
    Grid tiles;
    source->getTiles(tiles, {Vec(0, 0), Vec(1, 0), Vec(2, 0)}, false, nullptr, {});
    ASSERT_EQ(tiles.columns(), 3u);
    ASSERT_EQ(tiles.rows(), 1u);
    // 3000 - 2 * 1024 leaves 952 for the last column. The height of 1000 is below 1024, so there
    // is one row and it keeps the full height.
    const int widths[] = {1024, 1024, 952};
    for (unsigned col = 0; col < 3; ++col) {
        ASSERT_TRUE(tiles(col, 0));
        EXPECT_EQ(tiles(col, 0)->size(), Vec(widths[col], 1000));
        EXPECT_TRUE(holdsPattern(tiles(col, 0), source->getTileRect(static_cast<int>(col), 0)))
            << col;
    }
}

TEST_F(TilingImageSourceTest, ABufferThatFitsGivesOneTile) {
    const auto data = patternBuffer(1000, 800);
    // The two interpolation arguments differ on purpose: if they were swapped on the way to the
    // source, the comparison below would fail.
    const DrawParameters params(MipmapLinear, InterpolationNearest, InterpolationLinear);
    const auto source = TilingImageSource::createRGBA(data, params);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->tileLayout().tileCount, Vec(1, 1));
    EXPECT_EQ(source->drawParameters(), params);
    const TileRef tile = source->getTile(0, 0, false, nullptr, {});
    EXPECT_TRUE(holdsPattern(tile, Rect(Vec(0, 0), Vec(1000, 800))));
}

TEST_F(TilingImageSourceTest, FactoriesCopyTheBufferInTheirFormat) {
    // Small tiles let a buffer of a few pixels produce partial tiles on both edges.
    ImageSource::setGPUPreferredTileSize(Vec(4, 4));
    // 10 x 6 pixels in tiles of 4 x 4: columns 4, 4, 2 wide, rows 4, 2 high.
    SharedPtr<GenImageData<unsigned char, 4>> data(new GenImageData<unsigned char, 4>(10, 6));
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 10; ++x) {
            unsigned char* pixel = data->line(y) + x * 4;
            pixel[0] = static_cast<unsigned char>(x);  // B
            pixel[1] = static_cast<unsigned char>(y);  // G
            pixel[2] = 200;                            // R
            pixel[3] = 255;
        }
    }
    const auto bgra = TilingImageSource::createBGRA(data, DrawParameters());
    ASSERT_TRUE(bgra);
    EXPECT_EQ(bgra->pixelFormat(), PfABGR8u);
    EXPECT_EQ(bgra->tileLayout().tileCount, Vec(3, 2));
    data.reset();  // read only during the call
    const TileRef corner = bgra->getTile(2, 1, false, nullptr, {});
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->size(), Vec(2, 2));
    const auto rgba = corner->getDataRGBA8();  // derived: channels by name
    // The corner tile starts at image pixel (8, 4), so its pixel (1, 1) is image pixel (9, 5).
    // Blue was stored as x and green as y, which gives 9 and 5; red moves from sample 2 to sample
    // 0.
    EXPECT_EQ(rgba->line(1)[4 + 0], 200);      // R
    EXPECT_EQ(rgba->line(1)[4 + 1], 5);        // G: y
    EXPECT_EQ(rgba->line(1)[4 + 2], 9);        // B: x

    // With tiles of 4 x 4, a 5 x 5 image leaves a single pixel for tile (1, 1): image pixel (4,
    // 4), whose value is 4 + 10 * 4 = 44.
    SharedPtr<GenImageData<float, 1>> floats(new GenImageData<float, 1>(5, 5));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) floats->line(y)[x] = static_cast<float>(x + 10 * y);
    for (const auto& [source, format] :
         {std::pair{TilingImageSource::createLum32F(floats, DrawParameters()), PfL32f},
          std::pair{TilingImageSource::createRed32F(floats, DrawParameters()), PfR32f}}) {
        ASSERT_TRUE(source);
        EXPECT_EQ(source->pixelFormat(), format);
        const TileRef tile = source->getTile(1, 1, false, nullptr, {});
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->size(), Vec(1, 1));
        EXPECT_EQ(tile->pixelFormat(), format);
        const auto samples = format == PfL32f ? tile->getDataLum32F() : tile->getDataRed32F();
        EXPECT_EQ(samples->line(0)[0], 44.0f);
    }
}

TEST_F(TilingImageSourceTest, CreateFromATileCopiesItsPixels) {
    const auto data = patternBuffer(300, 200);
    const auto original = ImageTile::createNonCached(Vec(300, 200), PfRGBA8u);
    original->setDataRGBA8(data);
    // 300 x 200 fits into the preferred 1024 x 1024, so the result is one tile of the original's
    // size.
    const auto whole = TilingImageSource::create(TileRef(original), DrawParameters());
    ASSERT_TRUE(whole);
    const TileRef copy = whole->getTile(0, 0, false, nullptr, {});
    EXPECT_NE(copy, TileRef(original)) << "a new tile, never the given one";
    EXPECT_TRUE(holdsPattern(copy, Rect(Vec(0, 0), Vec(300, 200))));

    ImageSource::setGPUPreferredTileSize(Vec(128, 128));
    const auto cut = TilingImageSource::create(TileRef(original), DrawParameters());
    ASSERT_TRUE(cut);
    // Columns are 128, 128 and 44 wide, rows 128 and 72 high. The last tile therefore starts at
    // (256, 128) and measures 44 x 72.
    EXPECT_EQ(cut->tileLayout().tileCount, Vec(3, 2));
    const TileRef last = cut->getTile(2, 1, false, nullptr, {});
    EXPECT_EQ(last->size(), Vec(44, 72));
    EXPECT_TRUE(holdsPattern(last, Rect(Vec(256, 128), Vec(300, 200))));
}

TEST_F(TilingImageSourceTest, InvalidDrawParametersAreReportedAndKept) {
    const auto data = patternBuffer(4, 4);
    const DrawParameters invalid(static_cast<MipmapMode>(7), InterpolationLinear,
                                 InterpolationLinear);
    // The assertion reports the parameters but does not stop creation: the source exists and
    // returns them unchanged.
    ExpectAssertion guard("params.isValid()");
    const auto source = TilingImageSource::createRGBA(data, invalid);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->drawParameters(), invalid);
}

using SimpleImageSourceTest = SourceTest;

TEST_F(SimpleImageSourceTest, OneTileCoversTheImage) {
    const auto data = patternBuffer(30, 20);
    const auto source = SimpleImageSource::create(data);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->pixelFormat(), PfRGBA8u);
    // The tile size equals the image size here, whatever size is preferred for tiling.
    EXPECT_EQ(source->tileLayout(), TileLayout(Vec(30, 20), Vec(30, 20), Vec(0, 0), Vec(30, 20)));
    EXPECT_TRUE(source->cachingEnabled());
    Grid tiles;
    ImageSource::VersionGrid versions;
    source->getTiles(tiles, {Vec(0, 0)}, false, &versions, {});
    ASSERT_EQ(tiles.columns(), 1u);
    EXPECT_TRUE(holdsPattern(tiles(0, 0), Rect(Vec(0, 0), Vec(30, 20))));
    Grid again;
    source->getTiles(again, {Vec(0, 0)}, true, nullptr, {});
    EXPECT_EQ(again(0, 0), tiles(0, 0));

    // One index other than 0 is enough to fail the check, as there is no second tile.
    ExpectAssertion guard("row == 0 && column == 0");
    EXPECT_FALSE(source->computeTileData(0, 1));
}

TEST_F(SimpleImageSourceTest, ATileIsSharedAndBuffersOfEachTypeAreCopied) {
    const TileRef tile = filledTile(Vec(5, 3), 8);
    const auto shared = (new SimpleImageSource(tile))->setupSelfRef();
    // The source holds the very tile it was given, whereas TilingImageSource::create() makes a new
    // one from a tile.
    EXPECT_EQ(shared->getTile(0, 0, false, nullptr, {}), tile);
    EXPECT_EQ(shared->size(), Vec(5, 3));

    SharedPtr<GenImageData<unsigned short, 3>> rgb16(new GenImageData<unsigned short, 3>(2, 2));
    for (int y = 0; y < 2; ++y)
        for (int i = 0; i < 6; ++i) rgb16->line(y)[i] = static_cast<unsigned short>(1000 * y + i);
    const auto source = SimpleImageSource::create(rgb16);
    EXPECT_EQ(source->pixelFormat(), PfRGB16u);
    const auto copied = source->getTile(0, 0, false, nullptr, {})->getDataRGB16();
    // Row 1 holds 1000 to 1005; index 5 is the third channel of the second pixel.
    EXPECT_EQ(copied->line(1)[5], 1005);

    SharedPtr<GenImageData<float, 1>> lum(new GenImageData<float, 1>(2, 1));
    lum->line(0)[0] = 0.25f;
    lum->line(0)[1] = 0.5f;
    // One-channel floats can mean luminance or red, so the buffer type does not settle the format
    // and the caller passes it.
    const auto luminance =
        (new SimpleImageSource(SharedPtr<const GenImageData<float, 1>>(lum), PfL32f))
            ->setupSelfRef();
    EXPECT_EQ(luminance->getTile(0, 0, false, nullptr, {})->getDataLum32F()->line(0)[1], 0.5f);

    // A three-channel format does not fit one-channel samples. The source is still built, and its
    // tile keeps the requested format but gets no pixels.
    ExpectAssertion guard("float samples are luminance or red");
    const auto refused =
        (new SimpleImageSource(SharedPtr<const GenImageData<float, 1>>(lum), PfRGB32f))
            ->setupSelfRef();
    const TileRef empty = refused->getTile(0, 0, false, nullptr, {});
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->valid()) << "the tile stays without pixels";
    EXPECT_EQ(empty->pixelFormat(), PfRGB32f);
}

}  // namespace
}  // namespace kav::imaging::test
