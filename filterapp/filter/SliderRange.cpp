/*
 * Brings a number into a slider's range, and reads such a number from an edit's value, logging a
 * warning when the range changed it.
 */
#include "filter/SliderRange.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "filter/FiniteNumber.h"

double clampedToSlider(double value, const KavParameterInfo& parameter) {
    // With a range of -1 to 1, 3 becomes 1 and -4 becomes -1. NaN fails both comparisons and comes
    // back unchanged, so callers must sort it out first.
    return std::min(std::max(value, parameter.minValue), parameter.maxValue);
}

std::optional<double> readSliderValue(const Qel::Value& value, const std::string& key,
                                      const KavParameterInfo& parameter) {
    const std::optional<double> number = readFiniteNumber(value);
    if (!number) return std::nullopt;
    const double clamped = clampedToSlider(*number, parameter);
    if (clamped != *number)
        spdlog::warn("The value {} of \"{}\" lies outside its range {} to {}: {} is used", *number,
                     key, parameter.minValue, parameter.maxValue, clamped);
    return clamped;
}
