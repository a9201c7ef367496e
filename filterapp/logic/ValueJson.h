#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "filesystem/SmallFile.h"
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

// The limits of every JSON text the program reads, whatever its source (a file, the host, the
// edit record of a TIFF): at most as large as a file it reads whole, and nested at most as deep as
// Qt's JSON reader allows (1024 arrays or objects, one inside the other). Within them a parse and
// the conversions of the tree, which recurse once per level, stay far from the end of a stack.
constexpr std::size_t kMaximumJsonBytes = kav::filesystem::kMaximumSmallFileBytes;
constexpr int kMaximumJsonDepth = 1024;

// Why `text` lies outside those limits ("larger than 4 MB", "nested deeper than 1024 levels");
// empty when within them. Only the brackets outside strings are counted: the text is not parsed.
std::string jsonLimitProblem(std::string_view text);

// Parses one complete JSON document within the limits. Otherwise nothing, and `problem` says why:
// the limit passed, or the parser's reason.
std::optional<nlohmann::json> parseJson(const std::string& text, std::string& problem);

// Parses one complete JSON document within the limits; text that does not parse, or does not
// convert, gives an invalid value, and `problem` says why.
Qel::Value ValueFromJson(const std::string& text, std::string& problem);
Qel::Value ValueFromJson(const std::string& text);

}  // namespace kav
