#pragma once
// Reads the markers of a JPEG file up to the start of scan: the JFIF density,
// the EXIF and XMP APP1 blocks, the ICC profile chunks in APP2, the Photoshop
// resources of the APP13 segments, the frame size and the luminance
// quantisation table. Every
// segment length is checked against the file.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qelframework/detail/ByteSource.h"

namespace Qel::detail {

// The pixel density of a JFIF header (unit 0: an aspect ratio, 1: per inch,
// 2: per centimetre).
struct JfifDensity {
    uint8_t unit = 0;
    uint16_t x = 1, y = 1;
};

struct JpegMarkers {
    std::optional<JfifDensity> jfifDensity;
    std::vector<uint8_t> exifApp1;   // the APP1 payload, starting with "Exif\0\0"
    std::vector<uint8_t> xmpPacket;  // the standard XMP packet, without its namespace header
    std::vector<uint8_t> photoshop;  // the resource blocks of every "Photoshop 3.0" APP13
    std::vector<uint8_t> iccProfile;
    std::optional<std::array<uint16_t, 64>> lumaQuantZigzag;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t components = 0;
};

// Keys under which an Exif keeps a JPEG source's JFIF density.
constexpr char kJfifDensityUnitKey[] = "JFIFDensityUnit";
constexpr char kJfifXDensityKey[] = "JFIFXDensity";
constexpr char kJfifYDensityKey[] = "JFIFYDensity";

// Headers of the APP1 segment holding the XMP packet and of APP13 segments.
constexpr char kXmpNamespace[] = "http://ns.adobe.com/xap/1.0/";  // followed by a NUL
constexpr char kPhotoshopSignature[] = "Photoshop 3.0";           // followed by a NUL

bool readJpegMarkers(const ByteSource& source, JpegMarkers& markers, std::string& error);

// Quality 1..100 whose standard luminance table is closest to the given one.
uint32_t estimateJpegQuality(const std::array<uint16_t, 64>& lumaQuantZigzag);

}  // namespace Qel::detail
