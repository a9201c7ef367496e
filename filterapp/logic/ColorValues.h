#pragma once

#include "qelframework/Color.h"
#include "qelframework/ValueArray.h"

namespace kav::plugin::common {

// Red, green and blue as three doubles when the colour is in an RGB profile;
// otherwise an empty array.
Qel::ValueArray toValueArray(const Qel::Color& color);

// The sRGB colour of up to three numbers from 0 to 1 (missing components are
// 0); black for an empty array, four or more elements, or any element that is
// not such a number.
Qel::Color toColor(const Qel::ValueArray& values);

}  // namespace kav::plugin::common
