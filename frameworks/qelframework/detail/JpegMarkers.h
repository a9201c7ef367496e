#pragma once
// Reads the markers of a JPEG file up to the start of scan: the EXIF APP1
// block, the ICC profile chunks in APP2, the frame size and the luminance
// quantisation table. Every segment length is checked against the file.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qelframework/detail/ByteSource.h"

namespace Qel::detail {

struct JpegMarkers {
    std::vector<uint8_t> exifApp1;  // the APP1 payload, starting with "Exif\0\0"
    std::vector<uint8_t> iccProfile;
    std::optional<std::array<uint16_t, 64>> lumaQuantZigzag;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t components = 0;
};

bool readJpegMarkers(const ByteSource& source, JpegMarkers& markers, std::string& error);

// Quality 1..100 whose standard luminance table is closest to the given one.
uint32_t estimateJpegQuality(const std::array<uint16_t, 64>& lumaQuantZigzag);

}  // namespace Qel::detail
