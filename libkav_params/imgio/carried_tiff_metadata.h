#pragma once

// What a rewrite carries over from the source TIFF besides its pixels and
// profile: the descriptive tags of directory 0 with the EXIF, GPS and
// interoperability directories they point to, and the IPTC, Photoshop and XMP
// blocks, all as the source holds them.
//
// The directories become the first bytes of the new file: when they all lie
// before the source's pixels, the source's leading bytes are taken as they
// are, so that offsets into them (a maker note's) stay right; otherwise they
// are laid out anew, and a maker note whose values lie inside it at offsets
// counted from the TIFF header has those offsets moved with it. The saver then
// appends the image (TiffSaver::SetFileStart), and JoinCarriedTiffMetadata
// writes the image directory anew with the carried tags.

#include <cstdint>
#include <string>
#include <vector>

#include "filesystem/RandomAccessFile.h"
#include "text/FastString.h"

namespace kav::imgio::detail {

struct CarriedTiffMetadata {
    std::vector<std::uint8_t> start;  // a classic TIFF structure in the source's byte order
    std::vector<std::uint8_t> iptc;
    std::vector<std::uint8_t> photoshop;
    std::string xmp;
};

// Reads them from a classic TIFF. False when the file is no classic TIFF or
// its directory 0 cannot be read; true with nothing in `out` for a TIFF
// without any of them. Moves the file's position.
bool ReadCarriedTiffMetadata(kav::filesystem::RandomAccessFile* file, CarriedTiffMetadata* out);

// Describes the image the rewrite writes, which its loader turned upright:
// orientation 1 and the image's size, in the EXIF directories and in the XMP
// packet where they have them.
void DescribeRewrittenImage(CarriedTiffMetadata* carried, std::uint32_t width,
                            std::uint32_t height);

// After the saver wrote the file at `path` behind `carried.start`: directory 0
// written anew with the carried tags added, the header pointing to it. False
// (logged) when the file cannot be read back or written.
bool JoinCarriedTiffMetadata(const kav::text::FastString<char>& path,
                             const CarriedTiffMetadata& carried);

}  // namespace kav::imgio::detail
