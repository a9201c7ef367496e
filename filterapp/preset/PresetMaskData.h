#pragma once

#include <utility>

#include "text/FastString.h"

namespace kav::preset::mask {

// One entry of a list file: the group it belongs to and the preset's two names, all UTF-8.
struct PresetMaskData {
    PresetMaskData(kav::text::FastString<char> group, kav::text::FastString<char> presetName,
                   kav::text::FastString<char> presetUiName)
        : groupName(std::move(group)),
          name(std::move(presetName)),
          uiName(std::move(presetUiName)) {}

    kav::text::FastString<char> groupName;
    kav::text::FastString<char> name;
    kav::text::FastString<char> uiName;
};

}  // namespace kav::preset::mask
