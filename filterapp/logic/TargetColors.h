#pragma once
// Colours of small squares of a rendered target: one square's, or many at once, those that lie
// close together read from one render of the rectangle around them.

#include <optional>
#include <vector>

#include "qelframework/Color.h"
#include "qelframework/Geometry.h"

namespace Qel {
class Target;
}

namespace kav::plugin::logic {

// The average colour of the full-size square `area` of the target (centre and radius from the
// square's side), in sRGB. An area that sticks out of the image is moved inside it, as the
// engine renders it; none for one wholly outside.
std::optional<Qel::Color> getColorFromTarget(Qel::Target* target, const Qel::Rect& area);

// getColorFromTarget of each square, in order. Squares inside the image whose top-left corners
// share a small cell are rendered together, once: many points on one spot cost one render of
// the spot, not one each, as each render weighs every point that covers it.
std::vector<std::optional<Qel::Color>> getColorsFromTarget(Qel::Target& target,
                                                           const std::vector<Qel::Rect>& squares);

}  // namespace kav::plugin::logic
