#pragma once

#include <memory>
#include <string>

#include "filesystem/RandomAccessFile.h"
#include "imaging/PixelFormat.h"
#include "imgio/image_loader_interface.h"
#include "imgio/scanline_to_tile_converter.h"
#include "text/FastString.h"

namespace kav::imgio {

// Reads one directory of a TIFF file with libtiff. Init checks the directory's
// tags and refuses the layouts the readers cannot decode (greyscale, palette,
// CMYK, Lab and the like, signed or complex samples, old-style JPEG), loads the
// file's metadata and states the delivered size and orientation "1" in it.
// GetImageSource decodes the whole directory into an upright image of tiles with
// straight alpha: RGB or YCbCr in contiguous or planar strips, or RGB (and JPEG
// compressed YCbCr) in contiguous tiles; 8, 16 and 32-bit unsigned, 16-bit half
// and 32-bit float samples. Each refusal says why in the log.
//
// Given a software name N, a file whose Software tag begins with "Qel N" and
// that holds exactly two directories is read from its second directory, whose
// parameter tag (kav_tiff_tags.h) becomes the metadata key "kav:params".
//
// Damaged strips or tiles do not stop the decoding: their rows keep what the
// buffer held, libtiff's messages go to the log, and DecodeIncomplete says so.
class TiffLoader : public ImageLoaderInterface {
public:
    struct Store;

    TiffLoader(kav::filesystem::RandomAccessFile* file, const kav::text::FastString<char>& software,
               detail::SizedScanlineConverterFactory converterFactory =
                   &detail::TilingScanlineInterface::create);
    ~TiffLoader() override;

    // Reads and checks the tags and loads the metadata; false (with a log line)
    // when the directory cannot be handed to the readers. Exceptions from the
    // metadata load (an embedded profile that cannot be opened) pass.
    bool Init();

    kav::util::SharedPtr<Metadata> GetMetadata() const override;
    kav::util::SharedPtr<const kav::icc::ColorProfile> GetColorProfile() const override;
    using ImageLoaderInterface::GetImageSource;
    // Null before a successful Init and for a layout no reader handles; throws
    // ImageIOException "Unsupported image format" for samples without a pixel
    // format.
    kav::util::SharedPtr<kav::imaging::ImageSource> GetImageSource(
        const Progress& progress) const override;
    bool DecodeIncomplete() const override;

    // The Software tag of directory 0; empty when it is absent or the file is no
    // readable TIFF. The file is rewound and stays open.
    static std::string GetTiffSoftware(kav::filesystem::RandomAccessFile* file);

private:
    std::unique_ptr<Store> _store;
};

}  // namespace kav::imgio
