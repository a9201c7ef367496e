#pragma once

#include <string>

#include "text/FastString.h"

namespace kav::filesystem {

// A FastString that owns a copy of the text.
inline kav::text::FastString<char> copyText(const std::string& text) {
    return kav::text::FastString<char>::copyOf(text.data(), text.size());
}

}  // namespace kav::filesystem
