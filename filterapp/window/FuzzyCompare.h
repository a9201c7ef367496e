#pragma once

#include <algorithm>
#include <cmath>

namespace ui::window {

// Relative equality used for change tests of floating-point properties: a equals b when
// |a - b| * factor <= min(|a|, |b|). Against 0 only an exact 0 is equal.
template <typename T>
bool fuzzyEqual(T a, T b, T factor) {
    return std::abs(a - b) * factor <= std::min(std::abs(a), std::abs(b));
}

inline bool fuzzyEqualFloat(float a, float b) { return fuzzyEqual(a, b, 100000.0f); }

inline bool fuzzyEqualDouble(double a, double b) { return fuzzyEqual(a, b, 1000000000000.0); }

}  // namespace ui::window
