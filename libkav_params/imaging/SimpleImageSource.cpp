/*
 * Presents one tile as a whole image. The private constructor sets size, format and a layout whose
 * tile size equals the image size; the public ones delegate to it, then store the given tile or
 * build one with makeTile. After that, computeTileData returns the stored tile.
 */
#include "imaging/SimpleImageSource.h"

#include "Assert.h"

namespace kav::imaging {

SimpleImageSource::SimpleImageSource(Vec size, RawPixelFormat format)
    : ImageSource(size, format), _layout(size, size, Vec(0, 0), size) {}

// A null tile is replaced by a default size and PfInvalid while delegating, so it reaches the
// assert without being dereferenced.
SimpleImageSource::SimpleImageSource(const kav::util::SharedPtr<const ImageTile>& tile)
    : SimpleImageSource(tile ? tile->size() : Vec(), tile ? tile->pixelFormat() : PfInvalid) {
    KAV_ASSERT(tile);
    _tile = tile;
}

SimpleImageSource::SimpleImageSource(const kav::util::SharedPtr<const GenImageData<float, 1>>& data,
                                     RawPixelFormat format)
    : SimpleImageSource(data ? Vec(data->width(), data->height()) : Vec(), format) {
    if (!KAV_ASSERT(data)) {
        return;
    }
    makeTile([&](ImageTile& tile) {
        if (format == PfL32f) {
            tile.setDataLum32F(data);
        } else if (format == PfR32f) {
            tile.setDataRed32F(data);
        } else {
            KAV_ASSERT(false && "float samples are luminance or red");
        }
    });
}

// Reads size and format from the base, so the delegated constructor must have run. The tile is
// filled while still writable, then kept as const.
void SimpleImageSource::makeTile(const kav::util::Function1<void, ImageTile&>& fill) {
    const auto tile = ImageTile::createNonCached(size(), pixelFormat(), drawParameters());
    fill(*tile);
    _tile = tile;
}

TileLayout SimpleImageSource::tileLayout() const { return _layout; }

void SimpleImageSource::getTiles(TileGrid& tiles, const IndexSet& indices, bool /*fast_fallback*/,
                                 VersionGrid* versions, const HandleCallback& /*handleCallback*/) {
    getReadyTiles(tiles, indices, versions);
}

TileRef SimpleImageSource::computeTileData(std::uint64_t column, std::uint64_t row) {
    if (!KAV_ASSERT(row == 0 && column == 0)) {
        return {};
    }
    return _tile;
}

}  // namespace kav::imaging
