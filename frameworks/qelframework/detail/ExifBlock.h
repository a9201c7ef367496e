#pragma once
// EXIF blocks as a JPEG APP1 segment holds them: "Exif\0\0" and a TIFF
// structure whose IFD0 carries the image's descriptive tags and points to the
// EXIF, GPS and interoperability directories (and, in a JPEG, to the
// thumbnail's IFD1). Results keep the block of their source: a JPEG source
// hands over its own, a TIFF source one made of the metadata of its IFD0,
// and a source without any gets a small one built from the values an Exif
// holds.

#include <cstdint>
#include <string>
#include <vector>

#include "qelframework/detail/ByteSource.h"
#include "qelframework/detail/TiffIfd.h"

namespace Qel::detail {

constexpr size_t kExifHeaderSize = 6;       // "Exif\0\0"
constexpr size_t kMaxExifApp1Size = 65533;  // what one JPEG segment holds

struct ExifBlockValues {
    uint32_t orientation = 0;  // 0: absent
    std::string make, model;
    uint32_t isoSpeed = 0, pixelXDimension = 0, pixelYDimension = 0;  // 0: absent
    bool sRGB = true;  // EXIF colour space 1 (sRGB), else 0xFFFF (uncalibrated)
};

// Empty when there is nothing to write; otherwise the block also holds the
// tags the EXIF standard requires (versions, resolution, colour space).
std::vector<uint8_t> buildExifApp1(const ExifBlockValues& values);

// False for the IFD0 tags that say how a TIFF stores its pixels (size,
// samples, compression, strips and tiles, colour map, chroma layout), and for
// the blocks a TIFF keeps in IFD0 beside its EXIF (ICC profile, IPTC,
// Photoshop resources, XMP, the parameter tag): those travel on their own.
bool isDescriptiveTag(uint16_t tag);

// The block of a TIFF file (classic or BigTIFF): the descriptive tags of IFD0
// with the directories they point to, in the file's byte order. When they all
// lie before the pixels of a classic TIFF, the block keeps the file's leading
// bytes as they are, so that offsets into them (a maker note's) stay right;
// otherwise the directories are written anew. Empty when there are none.
std::vector<uint8_t> exifApp1FromTiff(const ByteSource& file);

// The block's TIFF structure as the start of a TIFF file of the block's byte
// order: as it stands, with IFD0 ending the directory chain (the thumbnail's
// IFD1 is dropped: in a TIFF the next directory is another image); for a
// BigTIFF, written anew in that layout. A block with entries whose values (or
// the directories they point to) lie outside it is written anew without them,
// with a warning in the log, so that the file reads cleanly. Empty when the
// block cannot be read.
std::vector<uint8_t> tiffStructureOfExifApp1(const std::vector<uint8_t>& app1, bool bigTiff);

// The block with its directories written anew and nothing else (no
// thumbnail, no unused bytes): for JPEG segments too small for the original.
std::vector<uint8_t> compactExifApp1(const std::vector<uint8_t>& app1);

// Sets the EXIF PixelXDimension and PixelYDimension of a TIFF structure to
// the given size where they are present and differ.
void setPixelDimensions(uint8_t* structure, size_t size, uint32_t width, uint32_t height);

}  // namespace Qel::detail
