/*
 * Feeds an image to libtiff as encoded strips, with colours multiplied by alpha where that is
 * asked for. Save fixes the strip height on the current directory and starts the save engine,
 * which is handed this object as its writer; ExportData then turns the runtime pixel format into a
 * template argument and runs the row loop. That loop takes its dimensions from the directory's
 * tags and not from the image, so width, length and sample layout have to be set before Save is
 * called. The handler is borrowed through a raw pointer and must outlive the saver.
 */
#include "imgio/tiff_image_saver.h"

#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "debug/Log.h"
#include "imaging/ImageDataType.h"
#include "imgio/image_io_exception.h"
#include "imgio/image_saver.h"
#include "imgio/save_formats.h"
#include "imgio/tiff_helper.h"

namespace kav::imgio::detail {

namespace {

constexpr const char* kSource = "imgio/tiff_saver";

// Colour times alpha, each as a fraction of the sample type's range.
template <typename T>
T premultiplied(T colour, T alpha) {
    // Integer results are cut off, not rounded: 8-bit colour 200 with alpha 128 gives 25600 / 255
    // = 100.39, stored as 100. The 32-bit case works in double because a float carries just 24
    // significant bits.
    if constexpr (std::is_same_v<T, std::uint8_t>) {
        return static_cast<T>(static_cast<float>(alpha) * static_cast<float>(colour) / 255.0f);
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
        return static_cast<T>(static_cast<float>(alpha) * static_cast<float>(colour) / 65535.0f);
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return static_cast<T>(static_cast<double>(alpha) * static_cast<double>(colour) /
                              4294967295.0);
    } else if constexpr (std::is_same_v<T, kav::math::Half>) {
        return kav::math::halfFromFloat(kav::math::halfToFloat32(colour) *
                                        kav::math::halfToFloat32(alpha));
    } else {
        return colour * alpha;
    }
}

}  // namespace

TiffImageSaver::TiffImageSaver(TiffHandler* handler, kav::imaging::RawPixelFormat format,
                               TiffSaver::AlphaType alphaType)
    : _handler(handler), _format(format), _alphaType(alphaType) {}

void TiffImageSaver::Save(const kav::util::SharedPtr<kav::imaging::Image>& image,
                          const kav::text::FastString<char>& url,
                          const TiffSaver::Progress& progress) {
    // Strips of libtiff's usual size (about 8 KB each) rather than one per row: readers handle
    // fewer, larger strips faster and the strip tables stay small.
    TIFF* tif = _handler->get();
    // The default is worked out from the scanline size, so the size and sample tags must be in
    // place: 300-byte rows give 8192 / 300 = 27 rows per strip, and rows above 8 KB give 1.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
    ImageSaver saver(image);
    if (progress) saver.progressSignal().connect(progress);
    saver.Save(url, _format, *this);
}

void TiffImageSaver::ExportData(ExportDataInterface* rows) const {
    withSaveFormat(_format, [&](auto constant) { writeRows<decltype(constant)::value>(rows); });
}

template <kav::imaging::RawPixelFormat F>
void TiffImageSaver::writeRows(ExportDataInterface* rows) const {
    using Sample = typename kav::imaging::PixelFormatTraits<F>::DataType;
    constexpr std::size_t kChannels = kav::imaging::FormatTraits<F>::kChannels;
    TIFF* tif = _handler->get();
    const tmsize_t scanlineSize = TIFFScanlineSize(tif);
    std::uint32_t height = 0;
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    std::uint32_t width = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    // The copy loop below steps by rowSamples while libtiff counts in scanlineSize; if the two
    // differed, strips would be cut at the wrong bytes.
    if (scanlineSize != static_cast<tmsize_t>(width * kChannels * sizeof(Sample))) {
        throw ImageIOException("The directory's tags do not describe the saved rows");
    }
    const bool premultiply = kChannels == 4 && _alphaType == TiffSaver::Premultiplied;
    std::uint32_t rowsPerStrip = 1;
    TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    // Capping at the height keeps the buffer no larger than the image, and the floor of 1 keeps
    // the strip from having zero rows.
    rowsPerStrip = std::max<std::uint32_t>(1, std::min(rowsPerStrip, height));
    const std::size_t rowSamples = width * kChannels;
    std::vector<Sample> strip(rowSamples * rowsPerStrip);
    std::uint32_t rowsInStrip = 0;
    std::uint32_t stripIndex = 0;
    // Writes the rows gathered so far as the next strip.
    const auto writeStrip = [&] {
        if (rowsInStrip == 0) return;
        // The byte count follows the rows gathered, so the last strip may be short: 100 rows at 27
        // per strip give three full strips and one of 19 rows.
        if (TIFFWriteEncodedStrip(tif, stripIndex++, strip.data(),
                                  static_cast<tmsize_t>(rowsInStrip) * scanlineSize) <= 0) {
            kav::debug::logf(kSource, __LINE__, kav::debug::LogLevel::Error, "Tiff write failed");
            throw ImageIOException("Tiff write failed");
        }
        rowsInStrip = 0;
    };
    for (std::uint32_t i = 0; i < height; ++i) {
        const Sample* row = nullptr;
        rows->GetFinalImage(&row);
        if (row == nullptr) break;
        Sample* target = strip.data() + rowSamples * rowsInStrip;
        if (premultiply) {
            for (std::size_t p = 0; p < rowSamples; p += kChannels) {
                const Sample alpha = row[p + 3];
                for (std::size_t c = 0; c < 3; ++c) {
                    target[p + c] = premultiplied(row[p + c], alpha);
                }
                target[p + 3] = alpha;
            }
        } else {
            std::copy(row, row + rowSamples, target);
        }
        if (++rowsInStrip == rowsPerStrip) writeStrip();
    }
    // Flushes the incomplete last strip; after an exact multiple of rowsPerStrip nothing is
    // pending and the call does nothing.
    writeStrip();
}

}  // namespace kav::imgio::detail
