// The pixel readers of TiffLoader: contiguous strips, planar strips, YCbCr
// strips and contiguous tiles. Each decodes the loader's current directory on
// the calling thread and hands the rows, top to bottom, to a scanline-to-tile
// converter, which turns them upright and cuts them into tiles.
//
// Every size is computed in 64 bits and checked against what libtiff states for
// the directory before a buffer is made, so that a decode never writes past its
// destination, whatever the tags say.

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "debug/Log.h"
#include "imgio/premultiplied_alpha.h"
#include "imgio/tiff_loader_store.h"
#include "imgio/tiff_tile_limit.h"

namespace kav::imgio {

using kav::debug::LogLevel;
using kav::imaging::RawPixelFormat;
using Source = TiffLoader::Store::Source;
using Vec = kav::math::GenVec<int, 2>;

namespace {

// Takes the line as an argument so that the log names the place of the problem and not this
// helper.
void logMessage(int line, LogLevel level, const char* text) {
    kav::debug::logf(__FILE__, line, level, text);
}

// Passes progress on as a fraction, and does nothing when no callback is set. The readers call it
// before they decode a strip or tile, so 200 rows in strips of 50 report 0, 0.25, 0.5 and 0.75.
// The total must not be 0, which holds inside their loops.
void report(const ImageLoaderInterface::Progress& progress, std::uint64_t done,
            std::uint64_t total) {
    if (progress) {
        progress(static_cast<double>(done) / static_cast<double>(total));
    }
}

// Refuses a directory whose stated strip or tile size differs from what the
// pixel format needs.
bool sizeMatches(int line, std::uint64_t stated, std::uint64_t needed) {
    // Equality is required, not just enough room: a smaller stated size would leave part of each
    // row undecoded, and a larger one would mean the samples are laid out differently from what
    // the copy loops assume.
    if (stated == needed) {
        return true;
    }
    kav::debug::logf(__FILE__, line, LogLevel::Error,
                     "Tiff data size %* does not match the %* bytes its pixel format needs") %
        static_cast<unsigned long>(stated) % static_cast<unsigned long>(needed);
    return false;
}

// Interleaves `width` elements of E bytes from each of `planes` plane rows.
template <std::size_t E>
void interleave(unsigned char* to, const unsigned char* from, std::uint64_t planeStride,
                std::uint32_t width, std::uint16_t planes) {
    // The from pointer addresses the wanted row in plane 0, and planeStride leads to the same row
    // in the next plane. With E = 2 and a stride of 1000, element 3 of plane 1 is read at 1000 + 6
    // = byte 1006. The destination must hold width × planes × E bytes.
    for (std::uint32_t x = 0; x < width; ++x) {
        for (std::uint16_t p = 0; p < planes; ++p) {
            std::memcpy(to, from + p * planeStride + std::uint64_t{x} * E, E);
            to += E;
        }
    }
}

void logFailedReads(std::uint64_t failed, std::uint64_t total, const char* unit) {
    // A damaged strip or tile does not abort the decode. It is counted as it is read and summed up
    // here in one warning, so the caller still gets the rest of the image.
    if (failed > 0) {
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Warning,
                         "%* of %* %* could not be decoded; the image is incomplete") %
            static_cast<unsigned long>(failed) % static_cast<unsigned long>(total) % unit;
    }
}

// Lets a unique_ptr own memory from _TIFFmalloc, which has to go back through _TIFFfree and not
// through delete.
struct TiffFree {
    void operator()(void* memory) const { _TIFFfree(memory); }
};

// The converter's buffer for `row`; null (with a log line) when it cannot hold
// the `size` bytes of a decoded row.
unsigned char* scanlineBuffer(detail::TilingScanlineInterface& converter, std::uint64_t row,
                              std::uint64_t size) {
    unsigned char* buffer = nullptr;
    // GetScanline returns the capacity of the buffer it hands out. Comparing it with the row size
    // before anything is written keeps the decoders and copies inside the converter's memory.
    if (converter.GetScanline(static_cast<int>(row), &buffer) < size) {
        logMessage(__LINE__, LogLevel::Error, "Scanline buffer too small");
        return nullptr;
    }
    return buffer;
}

}  // namespace

std::unique_ptr<detail::TilingScanlineInterface> TiffLoader::Store::createConverter(
    RawPixelFormat format, Vec tileSize) const {
    // The size passed is that of the image as stored in the file. The converter gets the
    // orientation separately, so the readers can deliver rows in file order without turning
    // anything themselves.
    return std::unique_ptr<detail::TilingScanlineInterface>(converterFactory(
        orientation, Vec(static_cast<int>(imageWidth), static_cast<int>(imageLength)), format,
        tileSize));
}

std::uint32_t TiffLoader::Store::rowsPerStrip() const {
    // libtiff's default for a missing tag is the largest 32-bit value, meaning one strip for the
    // whole image; for 100 rows the clamp turns it into 100. A stored 0 becomes 1, without which
    // the loops that advance by this value would never end. The image length must be at least 1,
    // as std::clamp needs its lower bound not to exceed the upper.
    std::uint32_t rows = 0;
    TIFFGetFieldDefaulted(handler.get(), TIFFTAG_ROWSPERSTRIP, &rows);
    return std::clamp<std::uint32_t>(rows, 1, imageLength);
}

void TiffLoader::Store::countRead(std::int64_t read, std::uint64_t size) {
    // libtiff signals failure with -1, so the sign is tested before the cast; as an unsigned
    // number it would be huge. A short read counts as a failure too.
    if (read < 0 || static_cast<std::uint64_t>(read) != size) {
        ++failedReads;
    }
}

void TiffLoader::Store::readStrip(std::uint32_t index, unsigned char* destination,
                                  std::uint64_t size) {
    // The size bounds what libtiff may write to the destination, and it is also the amount
    // countRead expects back. For a shorter last strip the caller must therefore pass the shorter
    // size.
    countRead(TIFFReadEncodedStrip(handler.get(), index, destination, static_cast<tmsize_t>(size)),
              size);
}

void TiffLoader::Store::readTile(std::uint32_t index, unsigned char* destination,
                                 std::uint64_t size) {
    // Works as readStrip does, but callers pass the full tile size even at the image's edges,
    // because TIFF stores edge tiles padded to full size.
    countRead(TIFFReadEncodedTile(handler.get(), index, destination, static_cast<tmsize_t>(size)),
              size);
}

// Chooses the strip reader by the planar configuration. A value that is neither of the two in the
// TIFF standard yields a null source and a debug line, not an exception.
Source TiffLoader::Store::GetRGBImageSource(const Progress& progress) {
    if (planarConfig == PLANARCONFIG_SEPARATE) {
        return GetPlanarRGBImageSource(progress);
    }
    if (planarConfig == PLANARCONFIG_CONTIG) {
        return GetContiguousRGBImageSource(progress);
    }
    logMessage(__LINE__, LogLevel::Debug,
               "Unsupported file format: !(PLANARCONFIG_SEPARATE || PLANARCONFIG_CONTIG)");
    return {};
}

Source TiffLoader::Store::GetContiguousRGBImageSource(const Progress& progress) {
    const RawPixelFormat format = GetPixelFormat();
    TIFF* tif = handler.get();
    const std::uint32_t rows = rowsPerStrip();
    // Both sizes are tested because rows are copied by rowBytes while strips are decoded by strip
    // size. An image 100 pixels wide with three 8-bit samples and 50 rows per strip must state 300
    // and 15000 bytes.
    if (!sizeMatches(__LINE__, TIFFScanlineSize64(tif), rowBytes()) ||
        !sizeMatches(__LINE__, TIFFStripSize64(tif), rows * rowBytes())) {
        return {};
    }
    const auto converter = createConverter(format);
    const bool straighten = straightensAlpha(format);
    // With one row per strip libtiff can decode straight into the converter's buffer, which saves
    // the intermediate strip and a copy per row. The alpha choice is made once here and becomes a
    // template argument, so the row loops don't test it again.
    if (rows == 1) {
        straighten ? ReadSingleScanLineRGB<true>(*converter, format, progress)
                   : ReadSingleScanLineRGB<false>(*converter, format, progress);
    } else {
        straighten ? ReadStripRGB<true>(*converter, rows, format, progress)
                   : ReadStripRGB<false>(*converter, rows, format, progress);
    }
    logFailedReads(failedReads, TIFFNumberOfStrips(tif), "strips");
    return converter->CreateImageSource();
}

template <bool Straighten>
void TiffLoader::Store::ReadSingleScanLineRGB(detail::TilingScanlineInterface& converter,
                                              RawPixelFormat format, const Progress& progress) {
    TIFF* tif = handler.get();
    const std::uint64_t size = rowBytes();
    for (std::uint32_t row = 0; row < imageLength; ++row) {
        report(progress, row, imageLength);
        unsigned char* buffer = scanlineBuffer(converter, row, size);
        if (buffer == nullptr) {
            return;
        }
        // The strip number is asked of libtiff from the row; sample 0 is passed because a
        // contiguous strip holds the samples of a pixel together.
        readStrip(TIFFComputeStrip(tif, row, 0), buffer, size);
        // The division by alpha has to happen between the read and FinishScanline, while the row
        // is still in the buffer this loop owns.
        if constexpr (Straighten) {
            detail::PremultipliedAlphaToStraightAlpha(buffer, static_cast<std::int64_t>(size),
                                                      format);
        }
        converter.FinishScanline();
    }
}

template <bool Straighten>
void TiffLoader::Store::ReadStripRGB(detail::TilingScanlineInterface& converter,
                                     std::uint32_t rowsPerStrip, RawPixelFormat format,
                                     const Progress& progress) {
    TIFF* tif = handler.get();
    const std::uint64_t size = rowBytes();
    // One buffer serves the whole image. It is sized for a full strip, and the product is formed
    // in 64 bits because size is a 64-bit value.
    std::vector<unsigned char> strip(rowsPerStrip * size);
    for (std::uint32_t row = 0; row < imageLength; row += rowsPerStrip) {
        report(progress, row, imageLength);
        // The last strip may hold fewer rows: 100 rows at 30 per strip leave 10 for the strip that
        // starts at row 90, and exactly those 10 rows are requested, straightened and handed on.
        const std::uint32_t rows = std::min(rowsPerStrip, imageLength - row);
        readStrip(TIFFComputeStrip(tif, row, 0), strip.data(), rows * size);
        // The strip is straightened in one call before it is split, so the rows copied below are
        // already final.
        if constexpr (Straighten) {
            detail::PremultipliedAlphaToStraightAlpha(
                strip.data(), static_cast<std::int64_t>(rows * size), format);
        }
        for (std::uint32_t i = 0; i < rows; ++i) {
            unsigned char* buffer = scanlineBuffer(converter, row + i, size);
            if (buffer == nullptr) {
                return;
            }
            std::memcpy(buffer, strip.data() + i * size, size);
            converter.FinishScanline();
        }
    }
}

// Decodes images whose samples lie in separate planes. For each group of rows it reads one strip
// per plane into a common band, then weaves the planes together row by row into the converter's
// buffer. From there on a row is treated as in the contiguous reader.
Source TiffLoader::Store::GetPlanarRGBImageSource(const Progress& progress) {
    const RawPixelFormat format = GetPixelFormat();
    TIFF* tif = handler.get();
    const std::uint32_t rows = rowsPerStrip();
    const std::uint64_t elementBytes = bitsPerSample / 8u;
    const std::uint64_t planeRowBytes = std::uint64_t{imageWidth} * elementBytes;
    const std::uint64_t planeStrip = rows * planeRowBytes;
    // In a planar file a strip belongs to one plane, so the expected size leaves out the sample
    // count: 100 pixels of 16 bits and 10 rows need 2000 bytes, whether there are three planes or
    // four.
    if (!sizeMatches(__LINE__, TIFFStripSize64(tif), planeStrip)) {
        return {};
    }
    const auto converter = createConverter(format);
    const bool straighten = straightensAlpha(format);
    const std::uint64_t size = rowBytes();
    // Holds one full strip of each plane, back to back.
    std::vector<unsigned char> band(planeStrip * samplesPerPixel);
    for (std::uint32_t row = 0; row < imageLength; row += rows) {
        report(progress, row, imageLength);
        const std::uint32_t n = std::min(rows, imageLength - row);
        for (std::uint16_t p = 0; p < samplesPerPixel; ++p) {
            // A short last strip is read with fewer bytes, yet each plane still begins at a
            // multiple of planeStrip. The distance between planes thus stays the same for the
            // interleaving below.
            readStrip(TIFFComputeStrip(tif, row, p), band.data() + p * planeStrip,
                      n * planeRowBytes);
        }
        for (std::uint32_t i = 0; i < n; ++i) {
            unsigned char* buffer = scanlineBuffer(*converter, row + i, size);
            if (buffer == nullptr) {
                return {};
            }
            const unsigned char* planeRow = band.data() + i * planeRowBytes;
            // The element size becomes a template argument, so each memcpy has a size known at
            // compile time. Sizes other than one and two bytes take the four-byte path.
            switch (elementBytes) {
                case 1:
                    interleave<1>(buffer, planeRow, planeStrip, imageWidth, samplesPerPixel);
                    break;
                case 2:
                    interleave<2>(buffer, planeRow, planeStrip, imageWidth, samplesPerPixel);
                    break;
                default:
                    interleave<4>(buffer, planeRow, planeStrip, imageWidth, samplesPerPixel);
                    break;
            }
            // Straightening waits until the row is interleaved, because it works on whole pixels
            // in the image's format and needs each alpha next to its colours.
            if (straighten) {
                detail::PremultipliedAlphaToStraightAlpha(buffer, static_cast<std::int64_t>(size),
                                                          format);
            }
            converter->FinishScanline();
        }
    }
    logFailedReads(failedReads, TIFFNumberOfStrips(tif), "strips");
    return converter->CreateImageSource();
}

// Decodes subsampled YCbCr strips into 8-bit RGB. libtiff supplies the raw units and the colour
// arithmetic, while this method finds the luma and chroma bytes of each pixel. Layouts it can't
// index are refused before a buffer is made.
Source TiffLoader::Store::GetYCBCRImageSource(const Progress& progress) {
    const RawPixelFormat format = GetPixelFormat();
    TIFF* tif = handler.get();
    // The unit loop below stores three bytes per pixel and reads 8-bit units
    // from one contiguous strip: anything else would leave the buffers.
    if (samplesPerPixel != 3 || bitsPerSample != 8 || planarConfig != PLANARCONFIG_CONTIG) {
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Error,
                         "Unsupported YCbCr layout: %* samples of %* bits, planar configuration "
                         "%*") %
            samplesPerPixel % bitsPerSample % planarConfig;
        return {};
    }
    std::uint16_t h = 0;
    std::uint16_t v = 0;
    TIFFGetFieldDefaulted(tif, TIFFTAG_YCBCRSUBSAMPLING, &h, &v);
    // Other factors are refused here, zero among them, since h and v serve as divisors below.
    const auto validFactor = [](std::uint16_t f) { return f == 1 || f == 2 || f == 4; };
    if (!validFactor(h) || !validFactor(v)) {
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Error,
                         "Unsupported YCbCr subsampling %*x%*") %
            h % v;
        return {};
    }
    // A unit holds h × v luma bytes, then Cb and Cr. A unit row counts a
    // partial unit at the right edge as a whole one, as libtiff's sizes do.
    const std::uint32_t rows = rowsPerStrip();
    // With 2×2 subsampling a unit has 4 + 2 = 6 bytes. A width of 101 then needs (101 + 1) / 2 =
    // 51 units or 306 bytes per unit row, and a strip of 16 rows has 8 unit rows, 2448 bytes.
    const std::uint64_t unitBytes = std::uint64_t{h} * v + 2;
    const std::uint64_t units = (std::uint64_t{imageWidth} + h - 1) / h;
    const std::uint64_t unitRowBytes = units * unitBytes;
    const std::uint64_t stripBytes = (std::uint64_t{rows} + v - 1) / v * unitRowBytes;
    if (!sizeMatches(__LINE__, TIFFStripSize64(tif), stripBytes)) {
        return {};
    }

    // The conversion state with its tables, laid out as libtiff's getimage does.
    const std::size_t stateBytes =
        (sizeof(TIFFYCbCrToRGB) + sizeof(long) - 1) / sizeof(long) * sizeof(long) +
        4 * 256 * sizeof(TIFFRGBValue) + 2 * 256 * sizeof(int) + 3 * 256 * sizeof(std::int32_t);
    // TIFFYCbCrToRGBInit places its lookup tables directly behind the structure, so both must come
    // from a single allocation. The structure's size is rounded up to a multiple of long; with
    // one-byte TIFFRGBValue and four-byte int the tables add 1024 + 2048 + 3072 = 6144 bytes.
    const std::unique_ptr<TIFFYCbCrToRGB, TiffFree> state(
        static_cast<TIFFYCbCrToRGB*>(_TIFFmalloc(static_cast<tmsize_t>(stateBytes))));
    if (state == nullptr) {
        TIFFError("YCbCr->RGB", "No space for YCbCr->RGB conversion state");
        return {};
    }
    // Both pointers will refer to arrays that libtiff owns, so they are not freed here. The
    // defaulted getter fills in standard values when the file lacks the tags.
    float* coefficients = nullptr;
    float* referenceBlackWhite = nullptr;
    TIFFGetFieldDefaulted(tif, TIFFTAG_YCBCRCOEFFICIENTS, &coefficients);
    TIFFGetFieldDefaulted(tif, TIFFTAG_REFERENCEBLACKWHITE, &referenceBlackWhite);
    if (TIFFYCbCrToRGBInit(state.get(), coefficients, referenceBlackWhite) < 0) {
        logMessage(__LINE__, LogLevel::Debug, "YCbCr->RGB conversion init failed");
        return {};
    }

    const auto converter = createConverter(format);
    const std::uint64_t size = rowBytes();
    std::vector<unsigned char> strip(stripBytes);
    for (std::uint32_t row = 0; row < imageLength; row += rows) {
        report(progress, row, imageLength);
        const std::uint32_t n = std::min(rows, imageLength - row);
        // Rounds up to whole unit rows, as the chroma of an incomplete group is still stored: 5
        // rows with v = 2 take 3 unit rows.
        readStrip(TIFFComputeStrip(tif, row, 0), strip.data(),
                  (std::uint64_t{n} + v - 1) / v * unitRowBytes);
        for (std::uint32_t i = 0; i < n; ++i) {
            unsigned char* buffer = scanlineBuffer(*converter, row + i, size);
            if (buffer == nullptr) {
                return {};
            }
            // For i = 5 and x = 3 with 2×2 units: unit row 5 / 2 = 2, luma row offset (5 % 2) × 2
            // = 2, unit 3 / 2 = 1 in that row. The luma byte is 2 + 3 % 2 = 3, with Cb at byte 4
            // and Cr at byte 5.
            const unsigned char* unitRow = strip.data() + (i / v) * unitRowBytes;
            const std::uint64_t lumaRow = std::uint64_t{i % v} * h;
            for (std::uint32_t x = 0; x < imageWidth; ++x) {
                const unsigned char* unit = unitRow + (x / h) * unitBytes;
                std::uint32_t r = 0;
                std::uint32_t g = 0;
                std::uint32_t b = 0;
                TIFFYCbCrtoRGB(state.get(), unit[lumaRow + x % h], unit[h * v], unit[h * v + 1], &r,
                               &g, &b);
                buffer[3 * x] = static_cast<unsigned char>(r);
                buffer[3 * x + 1] = static_cast<unsigned char>(g);
                buffer[3 * x + 2] = static_cast<unsigned char>(b);
            }
            converter->FinishScanline();
        }
    }
    logFailedReads(failedReads, TIFFNumberOfStrips(tif), "strips");
    return converter->CreateImageSource();
}

// Decodes a tiled image by collecting each row of tiles in a band as wide as the image, then
// passing the band on line by line. The converter takes complete image rows, so no line can be
// delivered before the rightmost tile of its row has been read.
Source TiffLoader::Store::GetRGBImageSourceFromTiled(const Progress& progress) {
    TIFF* tif = handler.get();
    std::uint32_t tileWidth = 0;
    std::uint32_t tileLength = 0;
    if (TIFFGetField(tif, TIFFTAG_TILEWIDTH, &tileWidth) != 1) {
        logMessage(__LINE__, LogLevel::Error, "Tile width not set.");
        return {};
    }
    if (TIFFGetField(tif, TIFFTAG_TILELENGTH, &tileLength) != 1) {
        logMessage(__LINE__, LogLevel::Error, "Tile height not set.");
        return {};
    }
    const std::string problem =
        kav::tiffTileSizeProblem(tileWidth, tileLength, imageWidth, imageLength);
    // The zero test stands on its own because both sides are divisors below; the limit check adds
    // its reason to the log line.
    if (tileWidth == 0 || tileLength == 0 || !problem.empty()) {
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Error, "Tile size %*x%* refused: %*") %
            tileWidth % tileLength % problem.c_str();
        return {};
    }
    if (planarConfig != PLANARCONFIG_CONTIG) {
        logMessage(__LINE__, LogLevel::Debug, "Planar tiled tif not supported.");
        return {};
    }
    const RawPixelFormat format = GetPixelFormat();
    const std::uint64_t pixelBytes = std::uint64_t{samplesPerPixel} * (bitsPerSample / 8u);
    const std::uint64_t tileRowBytes = tileWidth * pixelBytes;
    const std::uint64_t tileBytes = tileLength * tileRowBytes;
    // Row size and total size are both compared, since the copy below steps through the tile by
    // tileRowBytes and the read fills tileBytes.
    if (!sizeMatches(__LINE__, TIFFTileRowSize64(tif), tileRowBytes) ||
        !sizeMatches(__LINE__, TIFFTileSize64(tif), tileBytes)) {
        return {};
    }

    // Each row of tiles is gathered into a band of whole image rows, which the
    // converter turns and cuts into tiles of the file's own tile size.
    const std::uint64_t tilesAcross = (std::uint64_t{imageWidth} + tileWidth - 1) / tileWidth;
    // Rounding up counts the partly covered tiles at the right and bottom: a 1000×700 image with
    // 256×256 tiles has 4 across and 3 down, 12 in all.
    const std::uint64_t tilesDown = (std::uint64_t{imageLength} + tileLength - 1) / tileLength;
    const std::uint64_t tileCount = tilesAcross * tilesDown;
    // Tile indexes are computed below as ty * tilesAcross + tx, so the directory must agree on the
    // count or an index could address a tile it doesn't have.
    if (tileCount != TIFFNumberOfTiles(tif)) {
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Error,
                         "Tiff states %* tiles where its size needs %*") %
            static_cast<unsigned long>(TIFFNumberOfTiles(tif)) %
            static_cast<unsigned long>(tileCount);
        return {};
    }
    // A tile may be taller than the image, and the band needs no more rows than the image has.
    const std::uint32_t bandRows = std::min(tileLength, imageLength);
    const std::uint64_t size = rowBytes();
    const auto converter =
        createConverter(format, Vec(static_cast<int>(tileWidth), static_cast<int>(tileLength)));
    const bool straighten = straightensAlpha(format);
    std::vector<unsigned char> tile(tileBytes);
    std::vector<unsigned char> band(bandRows * size);
    for (std::uint64_t ty = 0; ty < tilesDown; ++ty) {
        const std::uint64_t top = ty * tileLength;
        // In the 1000×700 example the last row of tiles starts at 512 and contributes 188 rows;
        // the rest of those tiles is padding.
        const std::uint64_t rows = std::min<std::uint64_t>(tileLength, imageLength - top);
        for (std::uint64_t tx = 0; tx < tilesAcross; ++tx) {
            const std::uint64_t t = ty * tilesAcross + tx;
            report(progress, t, tileCount);
            readTile(static_cast<std::uint32_t>(t), tile.data(), tileBytes);
            const std::uint64_t left = tx * tileWidth;
            // Crops the rightmost tile likewise: with 1000 columns and 256-wide tiles it starts at
            // 768 and supplies 232. Copying its full width would run past the end of the band row.
            const std::uint64_t columns = std::min<std::uint64_t>(tileWidth, imageWidth - left);
            for (std::uint64_t m = 0; m < rows; ++m) {
                std::memcpy(band.data() + m * size + left * pixelBytes,
                            tile.data() + m * tileRowBytes, columns * pixelBytes);
            }
        }
        // The band now holds complete rows. Straightening happens in the converter's buffer after
        // the copy, so the padding cropped above is never processed.
        for (std::uint64_t m = 0; m < rows; ++m) {
            unsigned char* buffer = scanlineBuffer(*converter, top + m, size);
            if (buffer == nullptr) {
                return {};
            }
            std::memcpy(buffer, band.data() + m * size, size);
            if (straighten) {
                detail::PremultipliedAlphaToStraightAlpha(buffer, static_cast<std::int64_t>(size),
                                                          format);
            }
            converter->FinishScanline();
        }
    }
    logFailedReads(failedReads, tileCount, "tiles");
    return converter->CreateImageSource();
}

}  // namespace kav::imgio
