/*
 * Maps radius units to their stored texts and back; texts match exactly, including case, and both
 * directions must use the same spellings.
 */
#include "qelframework/Radius.h"

namespace Qel::Radius {

std::string ToString(RadiusUnit unit) {
    return unit == ImageDiagonalFraction ? "ImageDiagonalFraction" : "Pixels";
}

bool FromString(const std::string& text, RadiusUnit& unit) {
    if (text == "Pixels") {
        unit = Pixels;
        return true;
    }
    if (text == "ImageDiagonalFraction") {
        unit = ImageDiagonalFraction;
        return true;
    }
    // The caller's unit keeps its earlier value.
    return false;
}

}  // namespace Qel::Radius
