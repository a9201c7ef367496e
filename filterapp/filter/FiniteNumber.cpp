/*
 * Converts the value to a double, turning failed conversions, NaN and infinities into nullopt.
 */
#include "filter/FiniteNumber.h"

#include <cmath>

std::optional<double> readFiniteNumber(const Qel::Value& value) {
    bool numeric = false;
    const double number = value.AsDouble(&numeric);
    if (!numeric || !std::isfinite(number)) return std::nullopt;
    return number;
}
