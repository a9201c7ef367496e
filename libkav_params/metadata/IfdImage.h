#pragma once

#include <cstdint>
#include <vector>

namespace kav::metadata {

// The role of a TIFF-structured directory: it selects the directory's image
// record and steers how its entries are read.
enum IfdName : std::int32_t {
    kIfd0 = 0,  // the first directory of a TIFF-structured file
    kIfd1 = 1,  // further directories and sub-directories, counted as met
    kIfd2 = 2,  // also the raw-data directory of a Fuji file
    kIfd3 = 3,
    kIfd4 = 4,
    kIfd5 = 5,
    kIfd6 = 6,
    kIfd7 = 7,
    kIfd8 = 8,
    kIfd9 = 9,
    kIfdExif = 10,       // the EXIF directory; the first directory of a JPEG's TIFF block
    kIfdGps = 11,        // the GPS directory
    kIfdInterop = 17,    // the interoperability directory
    kIfdThumbnail = 18,  // in a JPEG file, the directory holding the thumbnail (tag 513)
    kIfdOther = 19,      // every directory met after the ninth
};

inline constexpr int kIfdNameCount = 20;

// What the image-structure tags of one directory role say about its image.
struct IfdImage {
    std::vector<std::int32_t> subfileTypes;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t compression = 0;
    std::uint32_t orientation = 0;
    std::uint32_t photometricInterpretation = 0;
    std::uint32_t bitsPerSample = 0;
    std::uint32_t tag29217 = 0;
    std::uint32_t tileWidth = 0;
    std::uint32_t tileLength = 0;
    std::vector<std::int32_t> tileOffsets;
    std::vector<std::int32_t> tileByteCounts;

    bool IsTiffCompressionTagValid() const;
};

// Whether a TIFF compression number is one the TIFF and raw formats define.
bool IsTiffCompressionTagValid(int compression);

}  // namespace kav::metadata
