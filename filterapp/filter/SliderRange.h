#pragma once

#include <optional>
#include <string>

#include "filter/KavParameterInfo.h"
#include "qelframework/Value.h"

// The one rule by which a parameter's value enters its slider, whether the user moves it or an
// edit brings it (a pasted edit, a preset, an imported preset, the last edit, the history): the
// value lies within the range the correction-model file gives the slider. A value outside it
// would reach the engine as it is, and one far outside turns the whole result black.

// `value` within [parameter.minValue, parameter.maxValue]: the nearer end for a value outside.
double clampedToSlider(double value, const KavParameterInfo& parameter);

// The number an edit holds under `key` for the slider of `parameter`, within the slider's range;
// a number outside it is brought to the nearer end with one warning line naming the key (edits
// from older versions keep working). Nothing for a value that is not a finite number.
std::optional<double> readSliderValue(const Qel::Value& value, const std::string& key,
                                      const KavParameterInfo& parameter);
