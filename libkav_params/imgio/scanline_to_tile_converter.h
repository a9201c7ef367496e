#pragma once

#include <cstddef>

#include "container/GenVec.h"
#include "imaging/PixelFormat.h"
#include "util/SharedPtr.h"

namespace kav::imaging {
class ImageSource;
}

namespace kav::imgio::detail {

// Turns decoded scanlines into an upright image of managed tiles. A loader asks
// for the row buffer (GetScanline), decodes one source row into it and hands it
// over (FinishScanline); the row goes straight into the tiles of the output
// image, turned by the file's orientation (scanline_orientation.h). After the
// last row, CreateImageSource gives the tiles out as an image source.
//
// Rows may come in any order, each GetScanline followed by its FinishScanline;
// a row delivered twice keeps its last content. Tiles use the GPU preferred tile
// size, and only the tile row (or tile column, for the turned kinds) being
// written is locked in memory. One thread at a time.
class TilingScanlineInterface {
public:
    TilingScanlineInterface() = default;
    TilingScanlineInterface(const TilingScanlineInterface&) = delete;
    TilingScanlineInterface& operator=(const TilingScanlineInterface&) = delete;
    virtual ~TilingScanlineInterface() = default;

    // Makes `row` the current row and hands out the row buffer, which takes one
    // source row of W pixels in the converter's format, packed; returns its
    // length in bytes.
    virtual std::size_t GetScanline(int row, unsigned char** buffer) = 0;
    virtual std::size_t GetScanlineSize() const = 0;
    // Moves the buffered row into the tiles. A row outside 0 to H - 1 is logged
    // and ignored.
    virtual void FinishScanline() = 0;
    // A new image source over the tiles; null when a tile row (or column) never
    // received a row, or the tiles cannot form a source.
    virtual kav::util::SharedPtr<kav::imaging::ImageSource> CreateImageSource() = 0;

    // A new converter for orientation index k (0 to 7; another value is reported
    // and taken as 0) of a source of `size` (W, H) in `format`. The caller owns
    // it. Throws std::bad_alloc when the row buffer or the tile grid cannot be
    // had.
    static TilingScanlineInterface* create(int k, kav::math::GenVec<int, 2> size,
                                           const kav::imaging::RawPixelFormat& format);
    // The same with tiles of `tileSize` (each side limited to the output's) in
    // place of the GPU preferred size; a side of 0 or less takes the preferred
    // one. A file stored in tiles keeps its own tile grid this way.
    static TilingScanlineInterface* create(int k, kav::math::GenVec<int, 2> size,
                                           const kav::imaging::RawPixelFormat& format,
                                           kav::math::GenVec<int, 2> tileSize);
};

// How loaders make their converters: TilingScanlineInterface::create, unless a
// test or a fuzzer hands them another factory.
using ScanlineConverterFactory = TilingScanlineInterface* (*)(int, kav::math::GenVec<int, 2>,
                                                              const kav::imaging::RawPixelFormat&);
// The same for the form with a tile size.
using SizedScanlineConverterFactory =
    TilingScanlineInterface* (*)(int, kav::math::GenVec<int, 2>,
                                 const kav::imaging::RawPixelFormat&, kav::math::GenVec<int, 2>);

}  // namespace kav::imgio::detail
