#pragma once

// Turns parsed JSON into the framework's parameter tree: objects become dictionaries, arrays
// value arrays, integers that fit 32 bits integers, other numbers doubles, and null an invalid
// value.

#include <nlohmann/json.hpp>

#include "qelframework/Dictionary.h"

namespace Qel::Engine::Internal {

Value jsonToValue(const nlohmann::json& json);
Dictionary jsonToDictionary(const nlohmann::json& object);  // empty unless an object

}  // namespace Qel::Engine::Internal
