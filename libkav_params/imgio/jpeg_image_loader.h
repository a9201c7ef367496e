#pragma once

#include <memory>

#include "filesystem/RandomAccessFile.h"
#include "imgio/image_loader_interface.h"
#include "imgio/scanline_to_tile_converter.h"

namespace kav::imgio {

// Reads JPEG files with libjpeg. Init reads the header and the file's metadata;
// GetImageSource decodes the whole image, row by row, through a scanline-to-tile
// converter that turns it by the file's EXIF orientation. Greyscale files give
// L8u images, all others with three components RGB8u; CMYK and YCCK files are
// refused. The metadata states the size of the image delivered and orientation
// "1". Image data that libjpeg could not decode whole (cut short, damaged, a
// progressive file missing scans) gives no image, with an error in the log;
// warnings that leave every pixel whole (bytes skipped after the image data)
// do not. A file that lacks only its end marker decodes, and DecodeIncomplete
// says so, as it does after a refusal.
//
// libjpeg reports errors through a jump buffer armed by the loader: no object
// with a destructor lives in a frame such a jump crosses. An image is decoded
// once per loader; a second GetImageSource fails.
class JpegLoader : public ImageLoaderInterface {
public:
    explicit JpegLoader(kav::filesystem::RandomAccessFile* file,
                        detail::ScanlineConverterFactory converterFactory =
                            &detail::TilingScanlineInterface::create);
    ~JpegLoader() override;

    // Reads the header and the metadata; false (with a log line) when the file
    // is no JPEG the loader decodes. Exceptions from the metadata load pass.
    bool Init();

    kav::util::SharedPtr<Metadata> GetMetadata() const override;
    kav::util::SharedPtr<const kav::icc::ColorProfile> GetColorProfile() const override;
    using ImageLoaderInterface::GetImageSource;
    // Null before a successful Init.
    kav::util::SharedPtr<kav::imaging::ImageSource> GetImageSource(
        const Progress& progress) const override;
    bool DecodeIncomplete() const override;

private:
    struct Store;
    std::unique_ptr<Store> _store;
};

}  // namespace kav::imgio
