#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "qelframework/Dictionary.h"
#include "qelframework/Value.h"

namespace kav {

// The one mapping between the parameter tree and JSON. Object members are
// written in ascending byte order of their keys.

// The dictionary as a JSON object, indented by 2 blanks, non-ASCII text
// unescaped, no trailing newline. Raises nlohmann::json::type_error (316) when a
// text of the tree is not valid UTF-8.
std::string ValueToJson(const Qel::Dictionary& dictionary);
std::string ValueToJson(const Qel::Value& value);

// The converted tree, without writing text (and without checking UTF-8).
nlohmann::json DumpValueToJson(const Qel::Value& value);

// JSON to a value: null gives an invalid value, non-negative integers give
// unsigned int and negative ones int. Integers outside the 32-bit range of their
// kind are clamped to that range, never wrapped.
Qel::Value ValueFromJson(const nlohmann::json& json);

// Parses one complete JSON document; text that does not parse, or does not
// convert, gives an invalid value.
Qel::Value ValueFromJson(const std::string& text);

}  // namespace kav
