#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "preset/PresetNames.h"
#include "text/FastString.h"

namespace kav::preset::mask {

// Hashes the bytes of a UTF-8 text.
struct Utf8StringHash {
    std::size_t operator()(const kav::text::FastString<char>& text) const {
        return std::hash<std::string_view>{}(
            std::string_view(text.data(), static_cast<std::size_t>(text.length())));
    }
};

// The lists of one file by group name, each in stored order.
using PresetMaskGroups =
    std::unordered_map<kav::text::FastString<char>, std::vector<PresetNames>, Utf8StringHash>;

}  // namespace kav::preset::mask
