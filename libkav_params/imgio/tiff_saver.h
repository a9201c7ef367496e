#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "icc/ColorProfile.h"
#include "imaging/Image.h"
#include "imaging/PixelFormat.h"
#include "imgio/metadata.h"
#include "text/FastString.h"
#include "util/Function.h"
#include "util/SharedPtr.h"

namespace kav::imgio {

// Writes one image, or two images as two directories, into a new TIFF file:
// RGB or RGBA of one of the save formats (save_formats.h), as strips of one row
// or as the source's own tiles, uncompressed, LZW or Deflate (no predictor),
// with the ICC profile, the text tags the metadata holds, the parameter text in
// the private tag 65006 and afterwards the metadata as XMP. The pixels are
// computed tile by tile by the image's source while they are written.
//
// The file is written at the path given to Save: callers that must not lose an
// existing file there write to a new file and move it into place themselves.
// Files that may grow beyond the classic TIFF limit are written as BigTIFF.
// One thread at a time.
class TiffSaver {
public:
    enum Compression : int { None = 0, LZW = 1, Deflate = 2 };
    enum BlockType : int { Strips = 0, Tiles = 1 };
    enum AlphaType : int { Premultiplied = 0, Straight = 1 };

    using ImagePtr = kav::util::SharedPtr<kav::imaging::Image>;
    using ProfilePtr = kav::util::SharedPtr<const kav::icc::ColorProfile>;
    using MetadataPtr = kav::util::SharedPtr<const Metadata>;
    using Progress = kav::util::Function1<void, double>;

    // Images must not be null; profiles and metadata may be.
    TiffSaver(const ImagePtr& image1, const ImagePtr& image2, const ProfilePtr& profile1,
              const ProfilePtr& profile2, const MetadataPtr& metadata, Compression compression,
              BlockType blockType);
    TiffSaver(const ImagePtr& image1, const ImagePtr& image2, const ProfilePtr& profile1,
              const ProfilePtr& profile2, const MetadataPtr& metadata, Compression compression,
              BlockType blockType, AlphaType alphaType);
    TiffSaver(const ImagePtr& image, const ProfilePtr& profile, const MetadataPtr& metadata,
              Compression compression, BlockType blockType);
    TiffSaver(const ImagePtr& image, const ProfilePtr& profile, const MetadataPtr& metadata,
              Compression compression, BlockType blockType, AlphaType alphaType);
    ~TiffSaver();
    TiffSaver(const TiffSaver&) = delete;
    TiffSaver& operator=(const TiffSaver&) = delete;

    // Writes the file behind these bytes: a classic TIFF structure whose
    // directory chain the image directories are linked to (the metadata a
    // rewrite carries over, carried_tiff_metadata.h). Such a file cannot
    // become a BigTIFF: Save then throws ImageIOException before it opens the
    // file.
    void SetFileStart(std::vector<std::uint8_t> start);

    // Writes the file: the first image into directory 0 with `params` in tag
    // 65006; with `twoDirectories` and a non-empty text the second image into
    // directory 1 with the same text. Returns 0, or -1 when the file cannot be
    // opened for writing (ERROR "Tiff handler could not be initialized").
    // Throws ImageIOException before the file is opened for a format outside
    // the save formats, and for any failure while writing (the file is then
    // incomplete): a write, the close or the XMP update; ImagingException for a
    // tile that failed to compute.
    int Save(const kav::text::FastString<char>& path, const kav::imaging::RawPixelFormat& format,
             const kav::text::FastString<char>& params, const Progress& progress,
             bool twoDirectories);
    // The same with an empty text and two directories (which writes one).
    int Save(const kav::text::FastString<char>& path, const kav::imaging::RawPixelFormat& format,
             const Progress& progress);

    struct Store;

private:
    std::unique_ptr<Store> _store;
};

namespace detail {

// Files whose pixel data may pass this many bytes are written as BigTIFF:
// about 3.5 GiB by default, leaving room below the classic 4 GiB limit for the
// directory, the profile and the compression's worst case. For tests.
void setBigTiffThreshold(std::uint64_t bytes);
std::uint64_t bigTiffThreshold();

// Test hook: when set, replaces the XMP update of a saved file (its result is
// the update's).
void setXmpUpdateOverride(kav::util::Function1<bool, const kav::text::FastString<char>&> update);

}  // namespace detail

}  // namespace kav::imgio
