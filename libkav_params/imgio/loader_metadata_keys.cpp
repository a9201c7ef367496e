/*
 * Turns a TIFF orientation value into the zero-based index that the orientation helpers take, and
 * rewrites a metadata object to describe an image whose pixels have already been turned.
 */
#include "imgio/loader_metadata_keys.h"

#include "imgio/scanline_orientation.h"
#include "text/Convert.h"

namespace kav::imgio::detail {

std::uint16_t OrientationIndex(int orientation) {
    // Orientation 6 gives index 5; 0 becomes -1, which is no valid index, and so gives 0.
    return validOrientationIndex(orientation - 1) ? static_cast<std::uint16_t>(orientation - 1)
                                                  : std::uint16_t{0};
}

bool OrientationIndexFromMetadata(const Metadata& metadata, std::uint16_t* index) {
    Metadata::Text value;
    if (!metadata.get("tiff:Orientation", &value)) {
        return false;
    }
    *index = OrientationIndex(kav::text::strtoi(value));
    return true;
}

void SetDeliveredImageKeys(Metadata& metadata, int k, std::uint32_t width, std::uint32_t height) {
    // Stored 4000 by 3000 with index 5, a quarter turn, is stated as 3000 by 4000.
    const kav::math::GenVec<int, 2> delivered =
        orientedSize(k, {static_cast<int>(width), static_cast<int>(height)});
    const Metadata::Text x = kav::text::itostr(static_cast<unsigned int>(delivered.x), 10);
    const Metadata::Text y = kav::text::itostr(static_cast<unsigned int>(delivered.y), 10);
    metadata.set("tiff:ImageWidth", x);
    metadata.set("tiff:ImageLength", y);
    metadata.set("exif:PixelXDimension", x);
    metadata.set("exif:PixelYDimension", y);
    // Left at its old value, this key would make a reader turn the upright pixels again.
    metadata.set("tiff:Orientation", "1");
}

}  // namespace kav::imgio::detail
