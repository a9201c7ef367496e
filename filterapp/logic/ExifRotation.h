#pragma once

#include "logic/RequestKinds.h"

namespace Qel {
class Exif;
}

namespace kav::plugin::logic {

// The rotation that the image's EXIF orientation asks for; no rotation when the
// orientation is missing or outside 2..8.
RotationDirection rotationAccordingToExifData(const Qel::Exif& exif);

}  // namespace kav::plugin::logic
