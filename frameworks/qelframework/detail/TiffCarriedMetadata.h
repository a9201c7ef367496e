#pragma once
// The source's metadata in a TIFF result. The EXIF block's TIFF structure is
// written as the start of the file, where its offsets (a maker note's among
// them) stay valid; libtiff then appends the image directories to it; at the
// end the first image directory is written anew with the block's descriptive
// tags and the IPTC, Photoshop and XMP blocks added, and the header points to
// it. The pixel writing itself does not change.

#include <cstdint>
#include <string>
#include <vector>

#include "qelframework/detail/ImageCodecs.h"

namespace Qel::detail {

// The bytes the file must start with (the EXIF block's structure, its pixel
// dimensions set to the image's); empty when the source had no EXIF block,
// and libtiff then writes the file from its start.
std::vector<uint8_t> carriedTiffStart(const CarriedMetadata& carried, bool bigTiff, uint32_t width,
                                      uint32_t height);

// Joins the carried tags into the first image directory of the closed file
// at `path`. `hasStart`: the file begins with what carriedTiffStart gave.
// `ownSoftware`: the writer's Software tag stays. False with a message when
// the file cannot be read or written.
bool joinCarriedMetadata(const std::string& path, const CarriedMetadata& carried, bool hasStart,
                         bool ownSoftware, std::string& error);

}  // namespace Qel::detail
