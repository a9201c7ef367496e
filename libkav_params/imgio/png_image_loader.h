#pragma once

#include <memory>

#include "filesystem/RandomAccessFile.h"
#include "imgio/image_loader_interface.h"
#include "imgio/scanline_to_tile_converter.h"

namespace kav::imgio {

// Reads PNG files with libpng. Every variant is normalised to 8- or 16-bit RGB or
// RGBA (palettes and grey expanded, a transparency chunk turned into alpha,
// 16-bit samples low byte first), and decoded row by row through a
// scanline-to-tile converter; Adam7 images go through one frame buffer first.
// PNG files give only their geometry as metadata (six keys) and no colour
// profile: ancillary chunks are not read.
//
// libpng reports errors through the jump buffer of its read structure, armed by
// the loader: no object with a destructor lives in a frame such a jump crosses.
// Every operation before a successful Init gives null; an image is decoded once
// per loader.
class PngLoader : public ImageLoaderInterface {
public:
    explicit PngLoader(kav::filesystem::RandomAccessFile* file,
                       detail::ScanlineConverterFactory converterFactory =
                           &detail::TilingScanlineInterface::create);
    ~PngLoader() override;

    // Reads the signature and the header; false (with a log line) when the file
    // is no PNG the loader decodes, and for a second call after success.
    bool Init();

    kav::util::SharedPtr<Metadata> GetMetadata() const override;
    kav::util::SharedPtr<const kav::icc::ColorProfile> GetColorProfile() const override;
    using ImageLoaderInterface::GetImageSource;
    kav::util::SharedPtr<kav::imaging::ImageSource> GetImageSource(
        const Progress& progress) const override;

private:
    struct Store;
    std::unique_ptr<Store> _store;
};

}  // namespace kav::imgio
