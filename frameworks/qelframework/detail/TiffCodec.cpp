// TIFF decoding and encoding through libtiff.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "filesystem/FileDescriptor.h"
#include "imgio/tiff_tile_limit.h"
#include "qelframework/ImageRows.h"
#include "qelframework/Logging.h"
#include "qelframework/detail/DecodeOutput.h"
#include "qelframework/detail/FileOutput.h"
#include "qelframework/detail/ImageCodecs.h"
#include "qelframework/detail/TiffCarriedMetadata.h"
#include "qelframework/detail/TiffPixelWriter.h"
#include "qelframework/detail/TiffSupport.h"

namespace Qel::detail {

namespace {

struct TiffCloser {
    TIFF* tif;
    ~TiffCloser() {
        if (tif) TIFFClose(tif);
    }
};

// How source samples are stored.
struct SourceFormat {
    uint16_t bitsPerSample;
    bool isFloat;
    bool invert;  // white-is-zero greyscale
};

// One source sample as an output sample (8 bits for 8-bit sources, else 16).
inline uint16_t readSample(const uint8_t* row, size_t index, const SourceFormat& f) {
    switch (f.bitsPerSample) {
        case 8: {
            const uint8_t v = row[index];
            return f.invert ? static_cast<uint16_t>(255 - v) : v;
        }
        case 16: {
            uint16_t v;
            std::memcpy(&v, row + index * 2, 2);
            return f.invert ? static_cast<uint16_t>(65535 - v) : v;
        }
        default: {
            float v;
            std::memcpy(&v, row + index * 4, 4);
            if (!(v > 0.0f)) v = 0.0f;  // also NaN
            if (v > 1.0f) v = 1.0f;
            if (f.invert) v = 1.0f - v;
            return static_cast<uint16_t>(std::lround(v * 65535.0f));
        }
    }
}

// Copies `count` source pixels (spp samples each, starting at sample
// `firstSample`) into output channels; a single-channel source fills all three.
void storePixels(const uint8_t* src, uint32_t count, uint32_t samplesPerPixel, bool grey,
                 int onlyChannel, const SourceFormat& f, uint8_t* out, bool out16) {
    for (uint32_t p = 0; p < count; ++p) {
        for (int c = 0; c < 3; ++c) {
            if (onlyChannel >= 0 && c != onlyChannel) continue;
            const size_t srcIndex =
                static_cast<size_t>(p) * samplesPerPixel + (grey || onlyChannel >= 0 ? 0 : c);
            const uint16_t v = readSample(src, srcIndex, f);
            if (out16) {
                std::memcpy(out + (static_cast<size_t>(p) * 3 + c) * 2, &v, 2);
            } else {
                out[static_cast<size_t>(p) * 3 + c] = static_cast<uint8_t>(v);
            }
        }
    }
}

// Colours beside an alpha channel composed over white, as a flattened picture shows them: the
// transparent parts come out white, the opaque ones as they are. Each of the `count` output pixels
// of `out` is composed with the alpha sample `alphaSample` of its source pixel (`samplesPerPixel`
// samples apart), read at the output's depth; the colours of associated alpha are premultiplied by
// it already.
void composeOverWhite(const uint8_t* src, uint32_t count, uint32_t samplesPerPixel,
                      uint32_t alphaSample, bool associated, const SourceFormat& f, uint8_t* out,
                      bool out16) {
    const uint32_t white = out16 ? 65535u : 255u;
    // Alpha counts opacity whatever the colours' interpretation.
    const SourceFormat alphaFormat{f.bitsPerSample, f.isFloat, false};
    for (uint32_t p = 0; p < count; ++p) {
        const uint32_t alpha = std::min<uint32_t>(
            readSample(src, static_cast<size_t>(p) * samplesPerPixel + alphaSample, alphaFormat),
            white);
        for (size_t c = 0; c < 3; ++c) {
            const size_t at = static_cast<size_t>(p) * 3 + c;
            uint32_t colour = out[at];
            if (out16) {
                uint16_t v;
                std::memcpy(&v, out + at * 2, 2);
                colour = v;
            }
            const uint32_t composed =
                associated ? colour + (white - alpha)
                           : (colour * alpha + white * (white - alpha) + white / 2) / white;
            const uint32_t clamped = std::min(composed, white);
            if (out16) {
                const auto v = static_cast<uint16_t>(clamped);
                std::memcpy(out + at * 2, &v, 2);
            } else {
                out[at] = static_cast<uint8_t>(clamped);
            }
        }
    }
}

// The colours of a palette (indexed-colour) image, 8 bits per channel, three per entry.
using Palette = std::vector<uint8_t>;

// Expands `count` palette indexes of `bitsPerSample` bits (packed from the most significant bit,
// as TIFF stores them) into 8-bit RGB, like the PNG reader's palette expansion.
void storePaletteIndexes(const uint8_t* src, uint32_t count, uint16_t bitsPerSample,
                         const Palette& palette, uint8_t* out) {
    const unsigned mask = (1u << bitsPerSample) - 1u;
    for (uint32_t p = 0; p < count; ++p) {
        const size_t bit = static_cast<size_t>(p) * bitsPerSample;
        const unsigned index = (src[bit / 8] >> (8 - bitsPerSample - bit % 8)) & mask;
        std::memcpy(out + static_cast<size_t>(p) * 3, &palette[3 * size_t{index}], 3);
    }
}

// The most samples per pixel a TIFF may have: a photograph's colours and alpha, with a few extra
// channels (as Photoshop saves its alpha channels).
constexpr uint16_t kMostTiffSamples = 16;

struct Layout {
    uint32_t width = 0, height = 0;
    uint16_t bps = 0, spp = 0, photometric = 0, planar = PLANARCONFIG_CONTIG,
             sampleFormat = SAMPLEFORMAT_UINT;
    uint16_t compression = COMPRESSION_NONE;
    Palette palette;  // filled for palette images only
    // The sample that holds the alpha channel (the first extra sample, when it is associated or
    // unassociated alpha), or -1; whether the colours are premultiplied by it.
    int alphaSample = -1;
    bool associatedAlpha = false;
};

// One row (or tile row) of source pixels into the output row (8-bit for a palette image). The
// plane of alpha, read after the colours' planes, composes the row's colours over white.
void storeRow(const uint8_t* src, uint32_t count, const Layout& l, bool separate, int plane,
              const SourceFormat& f, uint8_t* out, bool out16) {
    const bool grey = l.photometric != PHOTOMETRIC_RGB;
    if (l.photometric == PHOTOMETRIC_PALETTE) {
        storePaletteIndexes(src, count, l.bps, l.palette, out);
    } else if (separate && plane == l.alphaSample) {
        composeOverWhite(src, count, 1, 0, l.associatedAlpha, f, out, out16);
    } else {
        storePixels(src, count, separate ? 1 : l.spp, grey, separate && !grey ? plane : -1, f, out,
                    out16);
        if (!separate && l.alphaSample >= 0)
            composeOverWhite(src, count, l.spp, static_cast<uint32_t>(l.alphaSample),
                             l.associatedAlpha, f, out, out16);
    }
}

// The TIFF colour map as 8-bit colours, each 16-bit value rounded to the nearest 8-bit one. Maps
// written with 8-bit values in the 16-bit fields (no entry above 255) are taken as they are, as
// libtiff's own RGBA reader does.
bool readPalette(TIFF* tif, Layout& l) {
    uint16_t* red = nullptr;
    uint16_t* green = nullptr;
    uint16_t* blue = nullptr;
    if (!TIFFGetField(tif, TIFFTAG_COLORMAP, &red, &green, &blue) || !red || !green || !blue)
        return false;
    const size_t entries = size_t{1} << l.bps;
    const bool eightBit = std::all_of(red, red + entries, [](uint16_t v) { return v < 256; }) &&
                          std::all_of(green, green + entries, [](uint16_t v) { return v < 256; }) &&
                          std::all_of(blue, blue + entries, [](uint16_t v) { return v < 256; });
    l.palette.resize(entries * 3);
    for (size_t i = 0; i < entries; ++i) {
        const uint16_t rgb[3] = {red[i], green[i], blue[i]};
        for (int c = 0; c < 3; ++c)
            l.palette[i * 3 + c] = static_cast<uint8_t>(eightBit ? rgb[c] : (rgb[c] + 128) / 257);
    }
    return true;
}

// The kind of a sample in words: its size and its number format ("16-bit signed integer").
std::string sampleText(uint16_t bitsPerSample, uint16_t sampleFormat) {
    const std::string bits = std::to_string(bitsPerSample) + "-bit ";
    switch (sampleFormat) {
        case SAMPLEFORMAT_UINT:
            return bits + "unsigned integer";
        case SAMPLEFORMAT_INT:
            return bits + "signed integer";
        case SAMPLEFORMAT_IEEEFP:
            return bits + "floating-point";
        case SAMPLEFORMAT_COMPLEXINT:
            return bits + "complex integer";
        case SAMPLEFORMAT_COMPLEXIEEEFP:
            return bits + "complex floating-point";
        default:
            return bits + "untyped";
    }
}

bool readLayout(TIFF* tif, const std::string& path, Layout& l, ImageStatus& status) {
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &l.width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &l.height);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &l.bps);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &l.spp);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &l.planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &l.sampleFormat);
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &l.compression);
    if (!TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &l.photometric)) {
        status.Set(ImageStatusCode::UnsupportedFormat,
                   "The TIFF file " + path + " has no colour interpretation");
        return false;
    }
    const bool grey =
        l.photometric == PHOTOMETRIC_MINISBLACK || l.photometric == PHOTOMETRIC_MINISWHITE;
    const bool rgb = l.photometric == PHOTOMETRIC_RGB;
    const bool ycbcr = l.photometric == PHOTOMETRIC_YCBCR && l.compression == COMPRESSION_JPEG;
    if (l.photometric == PHOTOMETRIC_PALETTE) {
        const bool indexBits = l.bps == 1 || l.bps == 2 || l.bps == 4 || l.bps == 8;
        if (l.spp != 1 || !indexBits || l.sampleFormat != SAMPLEFORMAT_UINT) {
            status.Set(ImageStatusCode::UnsupportedFormat,
                       "The TIFF file " + path +
                           " is a palette image with other than one 1, 2, 4 or 8-bit index per "
                           "pixel");
            return false;
        }
        if (!readPalette(tif, l)) {
            status.Set(ImageStatusCode::UnsupportedFormat,
                       "The TIFF file " + path + " is a palette image without a colour map");
            return false;
        }
        return checkDimensions(l.width, l.height, status);
    }
    if (l.spp > kMostTiffSamples) {
        // Samples beyond the colours and alpha are read and dropped, but a tile holds them all: a
        // few header bytes claiming thousands of them would make a tile of gigabytes.
        status.Set(ImageStatusCode::UnsupportedFormat,
                   "The TIFF file " + path + " has " + std::to_string(l.spp) +
                       " samples per pixel; at most " + std::to_string(kMostTiffSamples) +
                       " (colours, alpha and extra channels) are supported");
        return false;
    }
    if (!(grey || rgb || ycbcr) || l.spp < 1 || (!grey && l.spp < 3)) {
        status.Set(ImageStatusCode::UnsupportedFormat,
                   "The TIFF file " + path +
                       " is not RGB, greyscale or a palette image (CMYK and Lab images are not "
                       "supported)");
        return false;
    }
    const bool intSamples = (l.bps == 8 || l.bps == 16) && l.sampleFormat == SAMPLEFORMAT_UINT;
    const bool floatSamples = l.bps == 32 && l.sampleFormat == SAMPLEFORMAT_IEEEFP;
    if (!intSamples && !floatSamples) {
        status.Set(ImageStatusCode::UnsupportedFormat,
                   "The TIFF file " + path + " has " + sampleText(l.bps, l.sampleFormat) +
                       " samples; 8 and 16-bit unsigned integer and 32-bit floating-point "
                       "samples are supported");
        return false;
    }
    if (ycbcr && l.planar == PLANARCONFIG_SEPARATE) {
        // The codec turns YCbCr into RGB only for samples stored together; a plane on its own
        // would come out as a squeezed grey copy of the picture.
        status.Set(ImageStatusCode::UnsupportedFormat,
                   "The TIFF file " + path +
                       " stores its JPEG-compressed YCbCr samples in separate planes, which are "
                       "not supported; save it with its samples stored together (contiguous)");
        return false;
    }
    // An extra sample of unspecified meaning is no alpha: it is left out.
    const uint16_t colourSamples = grey ? 1 : 3;
    uint16_t extraCount = 0;
    uint16_t* extraTypes = nullptr;
    if (l.spp > colourSamples &&
        TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extraTypes) && extraCount > 0 &&
        extraTypes && extraTypes[0] != EXTRASAMPLE_UNSPECIFIED) {
        l.alphaSample = colourSamples;
        l.associatedAlpha = extraTypes[0] == EXTRASAMPLE_ASSOCALPHA;
    }
    if (ycbcr) {
        // Let the codec hand out RGB.
        TIFFSetField(tif, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
        l.photometric = PHOTOMETRIC_RGB;
    }
    return checkDimensions(l.width, l.height, status);
}

class Reporter {
public:
    Reporter(Progress* progress, double share, uint64_t total)
        : m_progress(progress), m_share(share), m_total(total) {}
    // Adds the work done; false when the progress was cancelled.
    bool advance(uint64_t amount) {
        if (!m_progress) return true;
        if (m_progress->TestCancel()) return false;
        if (m_total && m_share > 0.0)
            m_progress->AddCurrentProgress(m_share * static_cast<double>(amount) /
                                           static_cast<double>(m_total));
        return true;
    }

private:
    Progress* m_progress;
    double m_share;
    uint64_t m_total;
};

// Rows of a plane (all of them for contiguous samples) in bands from the top. 1 read, 0 read
// error or pixels lost (`sink` says which), -1 cancelled. A band with lost pixels is not handed on.
int readStrips(TIFF* tif, const Layout& l, int plane, DecodeOutput& out, bool out16,
               Reporter& reporter, const TiffErrorSink& sink) {
    const tmsize_t scanline = TIFFScanlineSize(tif);
    if (scanline <= 0) return 0;
    const SourceFormat f{l.bps, l.sampleFormat == SAMPLEFORMAT_IEEEFP,
                         l.photometric == PHOTOMETRIC_MINISWHITE};
    const bool separate = l.planar == PLANARCONFIG_SEPARATE;
    std::vector<uint8_t> row(static_cast<size_t>(scanline));
    const size_t rowBytes = out.rowBytes();
    const uint32_t reportEvery = l.height / 32 + 1;
    uint32_t reported = 0;
    for (uint32_t first = 0; first < l.height; first += kDecodeBandRows) {
        const uint32_t count = std::min(kDecodeBandRows, l.height - first);
        uint8_t* band = out.band(first, count);
        for (uint32_t y = first; y < first + count; ++y) {
            if (TIFFReadScanline(tif, row.data(), y, static_cast<uint16_t>(plane)) < 0) return 0;
            storeRow(row.data(), l.width, l, separate, plane, f, band + rowBytes * (y - first),
                     out16);
        }
        if (!sink.lostPixels.empty()) return 0;
        out.bandDone();
        const uint32_t done = first + count;
        if (done - reported >= reportEvery || done == l.height) {
            if (!reporter.advance(done - reported)) return -1;
            reported = done;
        }
    }
    return 1;
}

// Tile rows of a plane (all of them for contiguous samples), one band each.
int readTiles(TIFF* tif, const Layout& l, int plane, DecodeOutput& out, bool out16,
              Reporter& reporter, const TiffErrorSink& sink) {
    uint32_t tileWidth = 0, tileHeight = 0;
    TIFFGetField(tif, TIFFTAG_TILEWIDTH, &tileWidth);
    TIFFGetField(tif, TIFFTAG_TILELENGTH, &tileHeight);
    const tmsize_t tileBytes = TIFFTileSize(tif);
    if (tileWidth == 0 || tileHeight == 0 || tileBytes <= 0) return 0;
    const SourceFormat f{l.bps, l.sampleFormat == SAMPLEFORMAT_IEEEFP,
                         l.photometric == PHOTOMETRIC_MINISWHITE};
    const bool separate = l.planar == PLANARCONFIG_SEPARATE;
    const tmsize_t tileRowBytes = TIFFTileRowSize(tif);
    std::vector<uint8_t> tile(static_cast<size_t>(tileBytes));
    const size_t rowBytes = out.rowBytes();
    const size_t pixelBytes = out16 ? 6 : 3;
    for (uint32_t ty = 0; ty < l.height; ty += tileHeight) {
        const uint32_t h = std::min(tileHeight, l.height - ty);
        uint8_t* band = out.band(ty, h);
        for (uint32_t tx = 0; tx < l.width; tx += tileWidth) {
            if (TIFFReadTile(tif, tile.data(), tx, ty, 0, static_cast<uint16_t>(plane)) < 0)
                return 0;
            const uint32_t w = std::min(tileWidth, l.width - tx);
            for (uint32_t r = 0; r < h; ++r) {
                storeRow(tile.data() + static_cast<size_t>(tileRowBytes) * r, w, l, separate, plane,
                         f, band + rowBytes * r + tx * pixelBytes, out16);
            }
        }
        if (!sink.lostPixels.empty()) return 0;
        out.bandDone();
        if (!reporter.advance(h)) return -1;
    }
    return 1;
}

// A tile is read whole before its pixels are stored: its declared size is checked first, against
// the picture it serves.
bool checkTiles(TIFF* tif, const Layout& l, const std::string& path, ImageStatus& status) {
    if (!TIFFIsTiled(tif)) return true;
    uint32_t tileWidth = 0, tileHeight = 0;
    TIFFGetField(tif, TIFFTAG_TILEWIDTH, &tileWidth);
    TIFFGetField(tif, TIFFTAG_TILELENGTH, &tileHeight);
    const std::string problem = kav::tiffTileSizeProblem(tileWidth, tileHeight, l.width, l.height);
    if (problem.empty()) return true;
    status.Set(ImageStatusCode::ReadError,
               "The TIFF file " + path + " is damaged: it declares " + problem);
    return false;
}

// Every plane's rows or tiles into `out`.
int readPlanes(TIFF* tif, const Layout& l, int planes, DecodeOutput& out, bool out16,
               Reporter& reporter, const TiffErrorSink& sink) {
    const auto read = TIFFIsTiled(tif) ? readTiles : readStrips;
    for (int plane = 0; plane < planes; ++plane) {
        const int result = read(tif, l, plane, out, out16, reporter, sink);
        if (result != 1) return result;
    }
    return 1;
}

}  // namespace

bool decodeTiff(const std::string& path, const DecodeRequest& request, DecodedImage& image,
                ImageStatus& status) {
    TiffErrorSink sink;
    TiffCloser file{openTiffForDecode(path, request.fileDescriptor, sink)};
    if (!file.tif) {
        // libtiff refuses a header whose first directory's offset is zero without a message.
        status.Set(ImageStatusCode::ReadError,
                   "The TIFF file " + path + " cannot be read: " +
                       (sink.lastError.empty() ? "it holds no image" : sink.lastError));
        return false;
    }
    if (request.tiffDirectory > 0 && !TIFFSetDirectory(file.tif, request.tiffDirectory)) {
        status.Set(ImageStatusCode::ReadError, "The TIFF file " + path +
                                                   " has no image directory " +
                                                   std::to_string(request.tiffDirectory));
        return false;
    }
    if (request.settings && request.settingsTag) {
        char* text = nullptr;
        if (TIFFGetField(file.tif, request.settingsTag, &text) && text) *request.settings = text;
    }
    Layout l;
    if (!readLayout(file.tif, path, l, status) || !checkTiles(file.tif, l, path, status))
        return false;
    image.width = static_cast<int>(l.width);
    image.height = static_cast<int>(l.height);
    // Palette colours are 8-bit whatever the width of the index.
    image.sampleType = l.bps == 8 || l.photometric == PHOTOMETRIC_PALETTE ? kSample8 : kSample16;
    uint32_t iccLength = 0;
    void* icc = nullptr;
    if (TIFFGetField(file.tif, TIFFTAG_ICCPROFILE, &iccLength, &icc) && icc && iccLength) {
        const auto* bytes = static_cast<const uint8_t*>(icc);
        image.iccProfile.assign(bytes, bytes + iccLength);
    }
    const bool grey = l.photometric != PHOTOMETRIC_RGB;
    // Separate colour planes, and the plane of alpha after them.
    const int planes =
        l.planar == PLANARCONFIG_SEPARATE ? (grey ? 1 : 3) + (l.alphaSample >= 0 ? 1 : 0) : 1;
    // Separate planes fill every row once per plane, so they are gathered whole.
    if (planes > 1)
        image.wholeBytes = uint64_t{rgbRowBytes(image.width, image.sampleType)} * image.height;
    if (!request.output) return true;
    if (!request.output->start(image.width, image.height, image.sampleType, path, status))
        return false;
    Reporter reporter(request.progress, request.progressShare, uint64_t{l.height} * planes);
    const bool out16 = image.sampleType == kSample16;
    const auto read = [&](DecodeOutput& out) {
        return readPlanes(file.tif, l, planes, out, out16, reporter, sink);
    };
    const int result = planes == 1 ? read(*request.output)
                                   : decodeWhole(*request.output, image.width, image.height,
                                                 image.sampleType, path, status, read);
    if (result == 1) return true;
    if (result == -1) {
        status.Set(ImageStatusCode::Cancelled, "Loading " + path + " was cancelled");
    } else if (result == 0) {
        status.Set(ImageStatusCode::ReadError,
                   "The TIFF file " + path + " is damaged: " +
                       (sink.lostPixels.empty() ? sink.lastError : sink.lostPixels));
    }
    return false;
}

namespace {

// Writes the small EXIF sub-directory and returns its offset (0 when there
// is nothing to write or it failed).
uint64_t writeExifDirectory(TIFF* tif, const TiffMetadata& m) {
    // Pixel dimensions are not written: in a TIFF they are the image size itself.
    if (!m.isoSpeed) return 0;
    if (TIFFCreateEXIFDirectory(tif) != 0) return 0;
    // The tags every EXIF directory must carry.
    TIFFSetField(tif, EXIFTAG_EXIFVERSION, "0231");
    TIFFSetField(tif, EXIFTAG_FLASHPIXVERSION, "0100");
    TIFFSetField(tif, EXIFTAG_COLORSPACE, static_cast<uint16_t>(m.sRGB ? 1 : 0xFFFF));
    if (m.isoSpeed) {
        const uint16_t iso = static_cast<uint16_t>(std::min<uint32_t>(m.isoSpeed, 65535));
        TIFFSetField(tif, EXIFTAG_ISOSPEEDRATINGS, 1, &iso);
    }
    uint64_t offset = 0;
    if (!TIFFWriteCustomDirectory(tif, &offset)) offset = 0;
    // Back to an ordinary image directory for the page itself; the custom
    // directory's values are released first (TIFFCreateDirectory keeps them).
    TIFFFreeDirectory(tif);
    TIFFCreateDirectory(tif);
    return offset;
}

// 1 written, 0 error, -1 cancelled, -2 the rows could not be had (`rowsStatus` set).
int writePage(TIFF* tif, const TiffPage& page, const TiffEncoding& encoding, Reporter& reporter,
              ImageStatus& rowsStatus) {
    ImageRows& feed = *page.rows;
    // A source's own EXIF block joins the first directory after it is written.
    const bool carriesExif = page.carried && !page.carried->exifApp1.empty();
    const uint64_t exifOffset = carriesExif ? 0 : writeExifDirectory(tif, page.metadata);
    const uint16_t bps = feed.GetSampleType() == kSample16 ? 16 : 8;
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(feed.Width()));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(feed.Height()));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, bps);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t{3});
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, encoding.compress ? COMPRESSION_LZW : COMPRESSION_NONE);
    if (encoding.compress) TIFFSetField(tif, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    setTiffBlocks(tif, encoding.tiles);
    TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, 72.0f);
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, 72.0f);
    const TiffMetadata& m = page.metadata;
    if (m.orientation >= 1 && m.orientation <= 8)
        TIFFSetField(tif, TIFFTAG_ORIENTATION, static_cast<uint16_t>(m.orientation));
    if (!m.make.empty()) TIFFSetField(tif, TIFFTAG_MAKE, m.make.c_str());
    if (!m.model.empty()) TIFFSetField(tif, TIFFTAG_MODEL, m.model.c_str());
    if (!m.software.empty()) TIFFSetField(tif, TIFFTAG_SOFTWARE, m.software.c_str());
    if (page.iccProfile && !page.iccProfile->empty())
        TIFFSetField(tif, TIFFTAG_ICCPROFILE, static_cast<uint32_t>(page.iccProfile->size()),
                     page.iccProfile->data());
    if (page.settingsTag) TIFFSetField(tif, page.settingsTag, page.settings.c_str());
    if (exifOffset) TIFFSetField(tif, TIFFTAG_EXIFIFD, exifOffset);

    const int written = writeTiffPixels(
        tif, feed, encoding.tiles, [&](uint32_t rows) { return reporter.advance(rows); },
        rowsStatus);
    if (written != 1) return written;
    return TIFFWriteDirectory(tif) ? 1 : 0;
}

// Classic TIFF offsets are 32-bit; larger files are written as BigTIFF.
bool pixelsNeedBigTiff(const std::vector<TiffPage>& pages) {
    uint64_t bytes = 0;
    for (const TiffPage& page : pages)
        bytes += page.rows->LineBytes() * static_cast<uint64_t>(page.rows->Height());
    return bytes > (uint64_t{1} << 32) - (uint64_t{256} << 20);
}

}  // namespace

bool encodeTiff(const std::string& path, const std::vector<TiffPage>& pages,
                const TiffEncoding& encoding, Progress* progress, double progressShare,
                ImageStatus& status) {
    uint64_t totalRows = 0;
    for (const TiffPage& page : pages) {
        if (!page.rows || page.rows->Width() <= 0 || page.rows->Height() <= 0) {
            status.Set(ImageStatusCode::InvalidArgument, "There are no pixels to write to " + path);
            return false;
        }
        totalRows += static_cast<uint64_t>(page.rows->Height());
    }
    FileOutput output(path);
    if (!output.open(status)) return false;
    // Written through the descriptor the temporary file was created with, never opened by its
    // name with creation: a signal that removed it must not see it come back.
    kav::filesystem::FileDescriptor descriptor(output.takeDescriptor());
    const bool bigTiff = pixelsNeedBigTiff(pages);
    const CarriedMetadata* carried = pages.front().carried;
    const std::vector<uint8_t> start =
        carried ? carriedTiffStart(*carried, bigTiff,
                                   static_cast<uint32_t>(pages.front().rows->Width()),
                                   static_cast<uint32_t>(pages.front().rows->Height()))
                : std::vector<uint8_t>();
    // At offset 0, which the descriptor keeps for libtiff to read the header back from.
    if (!start.empty() &&
        !kav::filesystem::writeAt(
            descriptor.get(),
            std::string_view(reinterpret_cast<const char*>(start.data()), start.size()), 0)) {
        status.Set(ImageStatusCode::WriteError,
                   "Cannot write the TIFF file " + path + ": " + std::strerror(errno));
        return false;
    }
    TiffErrorSink sink;
    ImageStatus rowsStatus;
    int result = 0;
    {
        // After a start of its own, libtiff appends the image directories to it.
        TiffCloser file{openTiffOnDescriptor(descriptor.get(), output.temporaryPath(),
                                             !start.empty() ? "a" : (bigTiff ? "w8" : "w"), sink)};
        if (file.tif) {
            descriptor.release();
            Reporter reporter(progress, progressShare, totalRows);
            // libtiff says only that a write failed: the system's reason comes from errno.
            errno = 0;
            result = 1;
            for (const TiffPage& page : pages) {
                result = writePage(file.tif, page, encoding, reporter, rowsStatus);
                if (result != 1) break;
            }
            if (result == 1 && !TIFFFlush(file.tif)) result = 0;
        }
    }
    if (result == -2) {
        status.Set(rowsStatus.GetCode(),
                   "Cannot write the TIFF file " + path + ": " + rowsStatus.GetMessage());
        return false;
    }
    if (result < 0) {
        status.Set(ImageStatusCode::Cancelled, "Saving " + path + " was cancelled");
        return false;
    }
    if (result == 0) {
        status.Set(ImageStatusCode::WriteError,
                   "Cannot write the TIFF file " + path + ": " + sink.lastError +
                       (sink.systemError != 0 ? ": " + std::string(std::strerror(sink.systemError))
                                              : std::string()));
        return false;
    }
    std::string error;
    if (carried && !joinCarriedMetadata(output.temporaryPath(), *carried, !start.empty(),
                                        !pages.front().metadata.software.empty(), error)) {
        status.Set(ImageStatusCode::WriteError,
                   "Cannot write the TIFF file " + path + ": " + error);
        return false;
    }
    return output.commit(status);
}

}  // namespace Qel::detail
