#pragma once

#include "imaging/ImageData.h"
#include "imaging/ImageDataType.h"
#include "imaging/ImageSource.h"

namespace kav::imaging {

// An image made of a grid of ready tiles, handed out as they are (shared,
// never copied on the way out). The image loaders wrap the tiles they decoded
// with create; the factories cut one large buffer or tile into tiles of the
// GPU preferred tile size themselves. Tile caching stays off.
class TilingImageSource : public ImageSource {
public:
    // A source sharing the given tiles, or null (the failed check reported)
    // when the grid does not fit TileLayout(imageSize, tileSize, (0, 0),
    // imageSize): an empty grid, other dimensions than the tile count, an
    // empty cell, inner tiles not of tileSize, last-column and last-row tiles
    // not of the remaining size. A tile of another format is only reported.
    static Ptr create(const Vec& imageSize, const Vec& tileSize, const TileGrid& tiles,
                      RawPixelFormat pf);
    // A source whose tiles hold copies of the tile's pixels.
    static Ptr create(const TileRef& tile, const DrawParameters& params);
    // Sources whose tiles hold copies of the buffer's pixels in the named format;
    // the buffer is only read during the call.
    static Ptr createRed16(const kav::util::SharedPtr<GenImageData<unsigned short, 1>>& data,
                           const DrawParameters& params);
    static Ptr createRed32F(const kav::util::SharedPtr<GenImageData<float, 1>>& data,
                            const DrawParameters& params);
    static Ptr createLum32F(const kav::util::SharedPtr<GenImageData<float, 1>>& data,
                            const DrawParameters& params);
    // Samples stored B, G, R, A.
    static Ptr createBGRA(const kav::util::SharedPtr<GenImageData<unsigned char, 4>>& data,
                          const DrawParameters& params);
    static Ptr createRGBA(const kav::util::SharedPtr<GenImageData<unsigned char, 4>>& data,
                          const DrawParameters& params);
    static Ptr createRGB(const kav::util::SharedPtr<GenImageData<unsigned char, 3>>& data,
                         const DrawParameters& params);
    static Ptr createRGB16(const kav::util::SharedPtr<GenImageData<unsigned short, 3>>& data,
                           const DrawParameters& params);
    static Ptr createRGBA16(const kav::util::SharedPtr<GenImageData<unsigned short, 4>>& data,
                            const DrawParameters& params);
    static Ptr createRGB32F(const kav::util::SharedPtr<GenImageData<float, 3>>& data,
                            const DrawParameters& params);
    static Ptr createRGBA32F(const kav::util::SharedPtr<GenImageData<float, 4>>& data,
                             const DrawParameters& params);

    // Without tiles (for the factories) and from a checked grid; caching off.
    TilingImageSource(Vec size, RawPixelFormat pf);
    TilingImageSource(const TileLayout& layout, const TileGrid& tiles, RawPixelFormat pf);

    TileLayout tileLayout() const override;
    void getTiles(TileGrid& tiles, const IndexSet& indices, bool fast_fallback,
                  VersionGrid* versions, const HandleCallback& handleCallback) override;
    // The grid's tile; outside the grid reported and null.
    TileRef computeTileData(std::uint64_t column, std::uint64_t row) override;
    bool defaultCachingState() const override;

private:
    template <RawPixelFormat F>
    static Ptr createFromData(const kav::util::SharedPtr<typename ImageDataType<F>::Data>& data,
                              const DrawParameters& params);
    void init(const TileRef& tile);
    template <RawPixelFormat F>
    void init(const kav::util::SharedPtr<typename ImageDataType<F>::Data>& data);
    // Cuts an image of the size into the grid: one tile when it fits the GPU
    // preferred tile size, else tiles of that size; `makeTile` gives the tile
    // of a rectangle.
    void cutIntoGrid(const Vec& imageSize, const kav::util::Function1<TileRef, Rect>& makeTile);

    TileGrid _tiles;
    TileLayout _layout;
};

}  // namespace kav::imaging
