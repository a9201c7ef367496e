/*
 * Passes an image's rows to libtiff in file order, as scanlines or as 256-pixel tiles, without
 * holding the whole picture. A cursor turns the feed's batches into single rows; the strip and
 * tile writers copy these into buffers of their own and report progress through the callback,
 * which can stop the run. The block layout has to be set on the directory before the pixels are
 * written, with the same choice of tiles or strips.
 */
#include "qelframework/detail/TiffPixelWriter.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "qelframework/ImageRows.h"

namespace Qel::detail {

namespace {

// Hands out the feed's rows one at a time.
class RowCursor {
public:
    explicit RowCursor(ImageRows& feed) : m_feed(feed) {}
    // The next row, or null when the feed fails (`status` set).
    const uint8_t* next(ImageStatus& status) {
        // Both start at 0, so the first call fetches too. The returned row points into the feed's
        // current batch, so callers copy it before asking for another.
        if (m_index == m_count) {
            if (!m_feed.Next(m_rows, m_count, m_rowBytes, status)) return nullptr;
            m_index = 0;
        }
        return m_rows + m_rowBytes * static_cast<size_t>(m_index++);
    }

private:
    ImageRows& m_feed;
    const uint8_t* m_rows = nullptr;
    int m_count = 0;
    int m_index = 0;
    size_t m_rowBytes = 0;
};

int writeStrips(TIFF* tif, ImageRows& feed, const std::function<bool(uint32_t)>& advance,
                ImageStatus& rowsStatus) {
    RowCursor cursor(feed);
    const size_t lineBytes = feed.LineBytes();
    std::vector<uint8_t> line(lineBytes);  // libtiff may change the row it is given (predictor)
    const uint32_t height = static_cast<uint32_t>(feed.Height());
    // Progress goes out at most 32 times: 170 rows give a band of 6, so 28 reports of 6 rows and a
    // last one of 2.
    const uint32_t band = height / 32 + 1;
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* row = cursor.next(rowsStatus);
        if (!row) return -2;
        std::memcpy(line.data(), row, lineBytes);
        if (TIFFWriteScanline(tif, line.data(), y, 0) < 0) return 0;
        if ((y + 1) % band == 0 || y + 1 == height) {
            if (!advance((y % band) + 1)) return -1;
        }
    }
    return 1;
}

int writeTiles(TIFF* tif, ImageRows& feed, const std::function<bool(uint32_t)>& advance,
               ImageStatus& rowsStatus) {
    RowCursor cursor(feed);
    const size_t lineBytes = feed.LineBytes();
    // Rows are taken as packed: 1200 bytes for 400 pixels make 3 bytes a pixel.
    const size_t pixelBytes = lineBytes / static_cast<size_t>(feed.Width());
    const uint32_t width = static_cast<uint32_t>(feed.Width());
    const uint32_t height = static_cast<uint32_t>(feed.Height());
    const size_t tileLineBytes = kTiffTileSide * pixelBytes;
    // One row of tiles: its image rows, then each tile cut from them (edge tiles padded with 0).
    std::vector<uint8_t> band(lineBytes * kTiffTileSide);
    std::vector<uint8_t> tile(tileLineBytes * kTiffTileSide);
    for (uint32_t ty = 0; ty < height; ty += kTiffTileSide) {
        // A height of 600 gives tile rows of 256, 256 and 88 image rows.
        const uint32_t rows = std::min(kTiffTileSide, height - ty);
        for (uint32_t r = 0; r < rows; ++r) {
            const uint8_t* row = cursor.next(rowsStatus);
            if (!row) return -2;
            std::memcpy(band.data() + lineBytes * r, row, lineBytes);
        }
        for (uint32_t tx = 0; tx < width; tx += kTiffTileSide) {
            const size_t bytes = std::min(kTiffTileSide, width - tx) * pixelBytes;
            // The buffer serves every tile, so it is cleared first; otherwise edge tiles would
            // carry pixels of the tile before. At a width of 300 the second tile gets 44 pixels a
            // row and zeros after them.
            std::fill(tile.begin(), tile.end(), uint8_t{0});
            for (uint32_t r = 0; r < rows; ++r)
                std::memcpy(tile.data() + tileLineBytes * r,
                            band.data() + lineBytes * r + tx * pixelBytes, bytes);
            if (TIFFWriteTile(tif, tile.data(), tx, ty, 0, 0) < 0) return 0;
        }
        if (!advance(rows)) return -1;
    }
    return 1;
}

}  // namespace

void setTiffBlocks(TIFF* tif, bool tiles) {
    if (tiles) {
        TIFFSetField(tif, TIFFTAG_TILEWIDTH, kTiffTileSide);
        TIFFSetField(tif, TIFFTAG_TILELENGTH, kTiffTileSide);
    } else {
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
    }
}

int writeTiffPixels(TIFF* tif, ImageRows& rows, bool tiles,
                    const std::function<bool(uint32_t)>& advance, ImageStatus& rowsStatus) {
    // libtiff refuses scanlines on a tiled directory and tiles on a stripped one, so `tiles` must
    // match what setTiffBlocks was given.
    return tiles ? writeTiles(tif, rows, advance, rowsStatus)
                 : writeStrips(tif, rows, advance, rowsStatus);
}

}  // namespace Qel::detail
