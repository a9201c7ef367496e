#pragma once

// The metadata keys every loader states about the image it delivers.

#include <cstdint>

#include "imgio/metadata.h"

namespace kav::imgio::detail {

// The orientation index (0 to 7) of a TIFF orientation value (1 to 8); any
// other value gives 0, the image as stored.
std::uint16_t OrientationIndex(int orientation);

// The orientation index of the metadata's "tiff:Orientation" (a text that is
// no number counts as 0); false, with *index untouched, without the key.
bool OrientationIndexFromMetadata(const Metadata& metadata, std::uint16_t* index);

// States the image delivered upright: "tiff:ImageWidth", "tiff:ImageLength",
// "exif:PixelXDimension" and "exif:PixelYDimension" give the stored size turned
// by orientation index k, and "tiff:Orientation" is "1".
void SetDeliveredImageKeys(Metadata& metadata, int k, std::uint32_t width, std::uint32_t height);

}  // namespace kav::imgio::detail
