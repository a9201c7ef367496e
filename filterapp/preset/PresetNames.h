#pragma once

#include "text/FastString.h"

namespace kav::preset::mask {

// One stored preset of a favourites or recently used list: its name and its displayed name,
// both UTF-8.
struct PresetNames {
    kav::text::FastString<char> name;
    kav::text::FastString<char> uiName;
};

}  // namespace kav::preset::mask
