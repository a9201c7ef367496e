/*
 * Serves an image whose tiles are all in memory once it is created. The factories either accept a
 * finished grid, after checking it against the layout, or cut a single tile or pixel buffer into
 * new tiles through cutIntoGrid. Later requests just read the stored grid, which is why both
 * constructors switch caching off. In the cutting factories the draw parameters must be set before
 * init, because the new tiles are created with them.
 */
#include "imaging/TilingImageSource.h"

#include <algorithm>
#include <memory>

#include "Assert.h"
#include "imaging/ImageTile.h"
#include "imaging/RawImageStorage.h"

namespace kav::imaging {

namespace {

using Vec = ImageSource::Vec;

// Whether the grid holds a tile in every cell and its tiles have the sizes
// that the layout's rectangles give; each failed check is reported. Another
// pixel format than `pf` is only reported.
bool gridFitsLayout(const TileLayout& layout, const ImageSource::TileGrid& tiles,
                    RawPixelFormat pf) {
    // Inner tiles must have the full tile size. The last column may differ in width, the last row
    // in height and the corner tile in both; those sizes are checked after the loop.
    const Vec imageSize = layout.imageSize;
    const Vec tileSize = layout.tileSize;
    const bool gridNotEmpty = tiles.columns() != 0 && tiles.rows() != 0;
    if (!KAV_ASSERT(gridNotEmpty)) {
        return false;
    }
    const bool gridMatchesTileCount = layout.tileCount.x == static_cast<int>(tiles.columns()) &&
                                      layout.tileCount.y == static_cast<int>(tiles.rows());
    if (!KAV_ASSERT(gridMatchesTileCount)) {
        return false;
    }
    // Cannot wrap around, since an empty grid was rejected above.
    const unsigned lastCol = tiles.columns() - 1;
    const unsigned lastRow = tiles.rows() - 1;
    for (unsigned row = 0; row <= lastRow; ++row) {
        for (unsigned col = 0; col <= lastCol; ++col) {
            const TileRef& tile = tiles(col, row);
            const bool cellHoldsTile = static_cast<bool>(tile);
            if (!KAV_ASSERT(cellHoldsTile)) {
                return false;
            }
            const bool innerTileHasTileSize =
                row == lastRow || col == lastCol || tile->size() == tileSize;
            if (!KAV_ASSERT(innerTileHasTileSize)) {
                return false;
            }
            const bool lastRowTileHasTileWidth =
                row != lastRow || col == lastCol || tile->width() == tileSize.x;
            if (!KAV_ASSERT(lastRowTileHasTileWidth)) {
                return false;
            }
            const bool lastColumnTileHasTileHeight =
                col != lastCol || row == lastRow || tile->height() == tileSize.y;
            if (!KAV_ASSERT(lastColumnTileHasTileHeight)) {
                return false;
            }
            // The result is ignored on purpose of the contract above: a differing format does not
            // reject the grid.
            KAV_ASSERT(tiles(col, row)->pixelFormat() == pf);
        }
    }
    // Neighbours are compared pairwise, so one tile of the last column and one of the last row can
    // stand for the others in the final checks. With a single row or column the loop does not run.
    for (unsigned row = 1; row <= lastRow; ++row) {
        const bool lastColumnWidthsAgree =
            tiles(lastCol, row)->width() == tiles(lastCol, row - 1)->width();
        if (!KAV_ASSERT(lastColumnWidthsAgree)) {
            return false;
        }
    }
    for (unsigned col = 1; col <= lastCol; ++col) {
        const bool lastRowHeightsAgree =
            tiles(col, lastRow)->height() == tiles(col - 1, lastRow)->height();
        if (!KAV_ASSERT(lastRowHeightsAgree)) {
            return false;
        }
    }
    // For an image of 250 by 130 with tiles of 100 by 100, the grid is 3 by 2: the last row must
    // be 130 - 1 * 100 = 30 high and the last column 250 - 2 * 100 = 50 wide.
    const bool lastRowHasRemainingHeight =
        tiles(0, lastRow)->height() == imageSize.y - static_cast<int>(lastRow) * tileSize.y;
    if (!KAV_ASSERT(lastRowHasRemainingHeight)) {
        return false;
    }
    const bool lastColumnHasRemainingWidth =
        tiles(lastCol, 0)->width() == imageSize.x - static_cast<int>(lastCol) * tileSize.x;
    return KAV_ASSERT(lastColumnHasRemainingWidth);
}

}  // namespace

// Used by the cutting factories; the layout and the grid stay unset until init has run.
TilingImageSource::TilingImageSource(Vec size, RawPixelFormat pf) : ImageSource(size, pf) {
    setCachingEnabled(false);
}

TilingImageSource::TilingImageSource(const TileLayout& layout, const TileGrid& tiles,
                                     RawPixelFormat pf)
    : ImageSource(layout.imageSize, pf), _tiles(tiles), _layout(layout) {
    setCachingEnabled(false);
}

ImageSource::Ptr TilingImageSource::create(const Vec& imageSize, const Vec& tileSize,
                                           const TileGrid& tiles, RawPixelFormat pf) {
    const TileLayout layout(imageSize, tileSize, Vec(0, 0), imageSize);
    // A grid that does not fit gives a null source, so callers have to test the result.
    if (!gridFitsLayout(layout, tiles, pf)) {
        return {};
    }
    return (new TilingImageSource(layout, tiles, pf))->setupSelfRef();
}

ImageSource::Ptr TilingImageSource::create(const TileRef& tile, const DrawParameters& params) {
    if (!KAV_ASSERT(tile)) {
        return {};
    }
    // The unique_ptr owns the source while it is built, so an exception from init frees it;
    // release then hands it on to setupSelfRef.
    std::unique_ptr<TilingImageSource> source(
        new TilingImageSource(tile->size(), tile->pixelFormat()));
    source->setDrawParameters(params);
    source->init(tile);
    return source.release()->setupSelfRef();
}

template <RawPixelFormat F>
ImageSource::Ptr TilingImageSource::createFromData(
    const kav::util::SharedPtr<typename ImageDataType<F>::Data>& data,
    const DrawParameters& params) {
    if (!KAV_ASSERT(data)) {
        return {};
    }
    std::unique_ptr<TilingImageSource> source(
        new TilingImageSource(Vec(data->width(), data->height()), F));
    source->setDrawParameters(params);
    source->init<F>(data);
    return source.release()->setupSelfRef();
}

// clang-format off
#define KAV_TILING_FACTORY(Name, Sample, Channels, Format)                                     \
    ImageSource::Ptr TilingImageSource::Name(                                                  \
        const kav::util::SharedPtr<GenImageData<Sample, Channels>>& data,                      \
        const DrawParameters& params) {                                                        \
        return createFromData<Format>(data, params);                                           \
    }
// In each row the format must belong to the sample type and channel count, because createFromData
// takes the data type that ImageDataType assigns to that format.
KAV_TILING_FACTORY(createRed16, unsigned short, 1, PfR16u)
KAV_TILING_FACTORY(createRed32F, float, 1, PfR32f)
KAV_TILING_FACTORY(createLum32F, float, 1, PfL32f)
KAV_TILING_FACTORY(createBGRA, unsigned char, 4, PfABGR8u)
KAV_TILING_FACTORY(createRGBA, unsigned char, 4, PfRGBA8u)
KAV_TILING_FACTORY(createRGB, unsigned char, 3, PfRGB8u)
KAV_TILING_FACTORY(createRGB16, unsigned short, 3, PfRGB16u)
KAV_TILING_FACTORY(createRGBA16, unsigned short, 4, PfRGBA16u)
KAV_TILING_FACTORY(createRGB32F, float, 3, PfRGB32f)
KAV_TILING_FACTORY(createRGBA32F, float, 4, PfRGBA32f)
#undef KAV_TILING_FACTORY
// clang-format on

void TilingImageSource::cutIntoGrid(const Vec& imageSize,
                                    const kav::util::Function1<TileRef, Rect>& makeTile) {
    // An image that fits the preferred size in both directions becomes a single tile of its own
    // size. If 512 by 512 is preferred, a 400 by 300 image gives one tile of 400 by 300, while a
    // 600 by 300 image is cut with a tile size of 512 by 512 because its width is too large.
    const Vec preferred = getGPUPreferredTileSize();
    const bool fits = imageSize.x <= preferred.x && imageSize.y <= preferred.y;
    _layout = TileLayout(imageSize, fits ? imageSize : preferred, Vec(0, 0), imageSize);
    // A negative count is raised to 0 first, as the cast would turn it into an enormous grid size.
    const unsigned columns = static_cast<unsigned>(std::max(_layout.tileCount.x, 0));
    const unsigned rows = static_cast<unsigned>(std::max(_layout.tileCount.y, 0));
    _tiles = TileGrid(columns, rows);
    for (unsigned row = 0; row < rows; ++row) {
        for (unsigned col = 0; col < columns; ++col) {
            _tiles(col, row) =
                makeTile(_layout.getTileRect(static_cast<int>(col), static_cast<int>(row)));
        }
    }
}

void TilingImageSource::init(const TileRef& tile) {
    // The given tile is read once for the whole cut and never put into the grid.
    const auto storage = tile->getData<RawImageStorage>();
    cutIntoGrid(tile->size(), [&](const Rect& rect) {
        const auto part = ImageTile::createNonCached(Vec(rect.width(), rect.height()),
                                                     tile->pixelFormat(), drawParameters());
        // The rectangle is in coordinates of the whole image; the part is written from the new
        // tile's own origin.
        part->writeSubRect(storage.get(), rect, Vec(0, 0), CopyPlain);
        return TileRef(part);
    });
}

template <RawPixelFormat F>
void TilingImageSource::init(const kav::util::SharedPtr<typename ImageDataType<F>::Data>& data) {
    using Data = typename ImageDataType<F>::Data;
    cutIntoGrid(Vec(data->width(), data->height()), [&](const Rect& rect) {
        // A view of the caller's pixels narrowed to the tile; setData copies them
        // into the tile's own buffer.
        typename Data::Ref view(
            new Data(data->width(), data->height(), data->data(), data->stride(), false));
        // Only this tile's view is narrowed. The caller's data object keeps its full extent, which
        // the next rectangle is relative to.
        view->cropInPlace(rect);
        const auto part =
            ImageTile::createNonCached(Vec(rect.width(), rect.height()), F, drawParameters());
        part->getDataTarget<RawImageStorage>()->template setData<F>(view);
        return TileRef(part);
    });
}

TileLayout TilingImageSource::tileLayout() const { return _layout; }

void TilingImageSource::getTiles(TileGrid& tiles, const IndexSet& indices, bool /*fast_fallback*/,
                                 VersionGrid* versions, const HandleCallback& /*handleCallback*/) {
    // The tiles exist already, so no request is started here and there is no handle to pass to the
    // callback.
    getReadyTiles(tiles, indices, versions);
}

TileRef TilingImageSource::computeTileData(std::uint64_t column, std::uint64_t row) {
    // The test uses the 64-bit values, before the casts below narrow them: with a 32-bit unsigned,
    // column 4294967296 would otherwise turn into column 0.
    if (!KAV_ASSERT(column < _tiles.columns() && row < _tiles.rows())) {
        return {};
    }
    return _tiles(static_cast<unsigned>(column), static_cast<unsigned>(row));
}

// Agrees with the setCachingEnabled(false) in both constructors.
bool TilingImageSource::defaultCachingState() const { return false; }

}  // namespace kav::imaging
