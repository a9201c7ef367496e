#pragma once
// Builds a JPEG APP1 EXIF block ("Exif\0\0" + little-endian TIFF structure)
// from the values an Exif holds, for results whose source carried no block
// of its own (a TIFF source saved as JPEG keeps its orientation this way).

#include <cstdint>
#include <string>
#include <vector>

namespace Qel::detail {

struct ExifBlockValues {
    uint32_t orientation = 0;  // 0: absent
    std::string make, model;
    uint32_t isoSpeed = 0, pixelXDimension = 0, pixelYDimension = 0;  // 0: absent
    bool sRGB = true;  // EXIF colour space 1 (sRGB), else 0xFFFF (uncalibrated)
};

// Empty when there is nothing to write; otherwise the block also holds the
// tags the EXIF standard requires (versions, resolution, colour space).
std::vector<uint8_t> buildExifApp1(const ExifBlockValues& values);

}  // namespace Qel::detail
