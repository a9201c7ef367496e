#pragma once

#include <optional>

#include "qelframework/Value.h"

// The number a parameter value holds, when it holds a finite one: a double, an integer or a
// Boolean. Texts, arrays, dictionaries, invalid values, NaN and infinities give nothing, so that
// a slider never takes a value it cannot show or the engine cannot use.
std::optional<double> readFiniteNumber(const Qel::Value& value);
