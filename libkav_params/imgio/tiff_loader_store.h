#pragma once

// The state of a TiffLoader, shared by its tag reading (tiff_image_loader.cpp)
// and its pixel readers (tiff_pixel_readers.cpp).

#include <cstdint>

#include "imgio/metadata.h"
#include "imgio/tiff_helper.h"
#include "imgio/tiff_image_loader.h"

namespace kav::imgio {

struct TiffLoader::Store {
    using Source = kav::util::SharedPtr<kav::imaging::ImageSource>;

    Store(kav::filesystem::RandomAccessFile* file, const kav::text::FastString<char>& software,
          detail::SizedScanlineConverterFactory converterFactory);

    kav::filesystem::RandomAccessFile* file;
    detail::TiffHandler handler;
    Metadata metadata;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t samplesPerPixel = 0;
    std::uint32_t imageLength = 0;
    std::uint32_t imageWidth = 0;
    // 0 to 7 for the TIFF orientations 1 to 8; the readers turn the image by it.
    std::uint16_t orientation = 0;
    std::uint16_t photometric = 0;
    std::uint16_t planarConfig = 1;
    std::uint16_t extraSamples = 0;
    // The first ExtraSamples value: 0 unspecified, 1 associated, 2 unassociated.
    std::uint16_t alphaKind = 0;
    std::uint16_t compression = 1;
    std::uint16_t sampleFormat = 1;
    kav::text::FastString<char> software;
    detail::SizedScanlineConverterFactory converterFactory;
    bool initialised = false;
    // Strips or tiles libtiff could not decode in the last GetImageSource.
    std::uint64_t failedReads = 0;

    // The pixel format of the directory's samples; throws ImageIOException
    // "Unsupported image format" for samples without one.
    kav::imaging::RawPixelFormat GetPixelFormat() const;
    // Bytes of one row of the decoded image.
    std::uint64_t rowBytes() const;
    // Colours are to be divided by alpha: one associated alpha sample in a
    // four-channel format.
    bool straightensAlpha(kav::imaging::RawPixelFormat format) const;

    // The readers: each decodes the whole current directory, or returns null
    // (with a log line) for a layout it refuses.
    Source GetRGBImageSource(const Progress& progress);
    Source GetContiguousRGBImageSource(const Progress& progress);
    Source GetPlanarRGBImageSource(const Progress& progress);
    Source GetYCBCRImageSource(const Progress& progress);
    Source GetRGBImageSourceFromTiled(const Progress& progress);

    // The row loops of the contiguous reader: one row per strip, decoded into
    // the converter's row buffer, or several through a strip buffer.
    template <bool Straighten>
    void ReadSingleScanLineRGB(detail::TilingScanlineInterface& converter,
                               kav::imaging::RawPixelFormat format, const Progress& progress);
    template <bool Straighten>
    void ReadStripRGB(detail::TilingScanlineInterface& converter, std::uint32_t rowsPerStrip,
                      kav::imaging::RawPixelFormat format, const Progress& progress);

    // A converter of the image's orientation, size and `format`, with tiles of
    // `tileSize` (0 sides: the preferred size).
    std::unique_ptr<detail::TilingScanlineInterface> createConverter(
        kav::imaging::RawPixelFormat format, kav::math::GenVec<int, 2> tileSize = {0, 0}) const;
    // RowsPerStrip, limited to 1 to the image length.
    std::uint32_t rowsPerStrip() const;
    // Decodes strip (or tile) `index` into `destination`, which holds `size`
    // bytes: the decoded size the directory states for it. A read that fails or
    // falls short is counted; its bytes keep what the destination held.
    void readStrip(std::uint32_t index, unsigned char* destination, std::uint64_t size);
    void readTile(std::uint32_t index, unsigned char* destination, std::uint64_t size);
    // Counts a read whose result is not the `size` bytes asked for.
    void countRead(std::int64_t read, std::uint64_t size);
};

}  // namespace kav::imgio
