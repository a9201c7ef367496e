#include "logic/ExifRotation.h"

#include "qelframework/Exif.h"

namespace kav::plugin::logic {

RotationDirection rotationAccordingToExifData(const Qel::Exif& exif) {
    const Qel::Value orientation = exif.GetValue(Qel::Exif::kMetaDataOrientationKey);
    const uint32_t o = orientation.IsValid() ? orientation.AsUnsignedInt() : 0U;
    // Orientations 2..8 map onto the four quarter turns in a cycle of four.
    if (o < 2 || o > 8) {
        return RotationDirection::NoRotation;
    }
    return static_cast<RotationDirection>((o - 1) % 4);
}

}  // namespace kav::plugin::logic
