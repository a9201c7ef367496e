#pragma once

// Integer division that rounds toward minus infinity, where C++'s own division
// truncates toward zero: floor_div(-1, 256) is -1, not 0.

namespace kav::math {

// The divisor must not be 0.
constexpr int floor_div(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    const bool inexact = quotient * denominator != numerator;
    return inexact && ((numerator < 0) != (denominator < 0)) ? quotient - 1 : quotient;
}

}  // namespace kav::math
