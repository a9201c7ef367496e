#pragma once

#include "imaging/ImageData.h"
#include "imaging/ImageSource.h"
#include "imaging/ImageTile.h"

namespace kav::imaging {

// The storage format and tile setter of a pixel buffer type wrapped by a
// SimpleImageSource.
template <typename T, int C>
struct SimpleSourceFormat;

// An image of exactly one tile that covers it, handed out as it is. The tile
// is shared (the tile form) or a new tile holding a copy of the buffer's
// pixels (the buffer forms).
class SimpleImageSource : public ImageSource {
public:
    explicit SimpleImageSource(const kav::util::SharedPtr<const ImageTile>& tile);
    template <typename T, int C>
    explicit SimpleImageSource(const kav::util::SharedPtr<const GenImageData<T, C>>& data)
        : SimpleImageSource(data ? Vec(data->width(), data->height()) : Vec(),
                            SimpleSourceFormat<T, C>::format) {
        if (KAV_ASSERT(data)) {
            makeTile([&](ImageTile& tile) { (tile.*SimpleSourceFormat<T, C>::setter)(data); });
        }
    }
    // Luminance (PfL32f) or red (PfR32f) samples; another format is reported
    // and leaves the tile without pixels.
    SimpleImageSource(const kav::util::SharedPtr<const GenImageData<float, 1>>& data,
                      RawPixelFormat format);

    // The source of a copy of the buffer, set up for sharing.
    template <typename T, int C>
    static Ptr create(const kav::util::SharedPtr<GenImageData<T, C>>& data) {
        return (new SimpleImageSource(kav::util::SharedPtr<const GenImageData<T, C>>(data)))
            ->setupSelfRef();
    }

    TileLayout tileLayout() const override;
    void getTiles(TileGrid& tiles, const IndexSet& indices, bool fast_fallback,
                  VersionGrid* versions, const HandleCallback& handleCallback) override;
    // The tile for (0, 0); any other index is reported and gives null.
    TileRef computeTileData(std::uint64_t column, std::uint64_t row) override;

private:
    SimpleImageSource(Vec size, RawPixelFormat format);
    // A new tile of the source's size, format and draw parameters, filled by `fill`.
    void makeTile(const kav::util::Function1<void, ImageTile&>& fill);

    TileRef _tile;
    TileLayout _layout;
};

#define KAV_SIMPLE_SOURCE_FORMAT(Sample, Channels, Format, Setter)                       \
    template <>                                                                          \
    struct SimpleSourceFormat<Sample, Channels> {                                        \
        static constexpr RawPixelFormat format = Format;                                 \
        static constexpr void (ImageTile::*setter)(                                      \
            const kav::util::SharedPtr<const GenImageData<Sample, Channels>>&) = Setter; \
    };
KAV_SIMPLE_SOURCE_FORMAT(unsigned char, 1, PfR8u, &ImageTile::setDataRed8)
KAV_SIMPLE_SOURCE_FORMAT(unsigned char, 3, PfRGB8u, &ImageTile::setDataRGB8)
KAV_SIMPLE_SOURCE_FORMAT(unsigned short, 3, PfRGB16u, &ImageTile::setDataRGB16)
KAV_SIMPLE_SOURCE_FORMAT(unsigned char, 4, PfRGBA8u, &ImageTile::setDataRGBA8)
KAV_SIMPLE_SOURCE_FORMAT(unsigned short, 4, PfRGBA16u, &ImageTile::setDataRGBA16)
KAV_SIMPLE_SOURCE_FORMAT(float, 3, PfRGB32f, &ImageTile::setDataRGB32F)
KAV_SIMPLE_SOURCE_FORMAT(float, 4, PfRGBA32f, &ImageTile::setDataRGBA32F)
#undef KAV_SIMPLE_SOURCE_FORMAT

}  // namespace kav::imaging
