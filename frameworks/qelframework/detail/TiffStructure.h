#pragma once
// A bounded reader of the TIFF structure behind EXIF blocks and TIFF files
// (classic or BigTIFF): walks IFD0, the EXIF sub-IFD and the
// interoperability IFD, checking every count and offset against the source,
// and extracts the few values the framework reports and the metadata blocks
// a TIFF file keeps in IFD0.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qelframework/detail/ByteSource.h"

namespace Qel::detail {

struct TiffFields {
    std::optional<uint32_t> orientation;
    std::optional<uint32_t> samplesPerPixel;
    std::optional<uint32_t> compression;
    std::optional<uint32_t> imageWidth;  // IFD0 of a TIFF file
    std::optional<uint32_t> imageLength;
    std::optional<uint32_t> pixelXDimension;
    std::optional<uint32_t> pixelYDimension;
    std::optional<uint32_t> isoSpeed;
    std::optional<uint32_t> exifColorSpace;
    std::optional<std::string> make;
    std::optional<std::string> model;
    std::optional<std::string> interopIndex;
    std::vector<uint8_t> iccProfile;  // tag 34675
    std::vector<uint8_t> makerNote;   // only when asked for
    std::vector<uint8_t> iptc;        // tag 33723: IPTC datasets
    std::vector<uint8_t> photoshop;   // tag 34377: Photoshop image resources
    std::vector<uint8_t> xmp;         // tag 700: the XMP packet
};

// Reads the structure that starts at `base` in `source`. False (with a
// message) when the header or IFD0 is unreadable; damaged sub-IFDs are
// skipped.
bool readTiffStructure(const ByteSource& source, uint64_t base, bool keepMakerNote,
                       TiffFields& fields, std::string& error);

}  // namespace Qel::detail
