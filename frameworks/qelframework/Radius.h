#pragma once
// Units in which a radius parameter is given, and their stored texts.

#include <string>

namespace Qel::Radius {

enum RadiusUnit { Pixels = 0, ImageDiagonalFraction = 1 };

// "Pixels" or "ImageDiagonalFraction".
std::string ToString(RadiusUnit unit);
// The unit a stored text names; false for any other text.
bool FromString(const std::string& text, RadiusUnit& unit);

}  // namespace Qel::Radius
