#pragma once

#include "qelframework/Geometry.h"

namespace kav::plugin::logic {

// The power-of-two reduction at which an image of width × height comes close to
// `bound` without falling below it, kept to at least 64 pixels a side and at most
// 200 million pixels; 0 when the image already fits the bound.
int calculateLowResScale(int width, int height, const Qel::Size& bound);

}  // namespace kav::plugin::logic
