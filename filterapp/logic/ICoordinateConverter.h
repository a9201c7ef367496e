#pragma once

#include <string>

#include "qelframework/Dictionary.h"
#include "qelframework/Geometry.h"

namespace kav::plugin::logic {

// Positions between "OutputImage" (the image as shown) and "InputImage" (the
// file as loaded) of the current image.
class ICoordinateConverter {
public:
    virtual ~ICoordinateConverter() = default;
    virtual Qel::Size getAutoRotatedInputImageSize() const = 0;
    // Rewrites control-point and vignette centres from output to input space.
    virtual bool convertToInputCoordinates(Qel::Dictionary& parameters) const = 0;
    // Normalised coordinates of the named space to its pixels, in place.
    virtual bool denormalizeCoords(const std::string& space, float& x, float& y) const = 0;
};

}  // namespace kav::plugin::logic
