#pragma once

#include "preset/IMaskPresetManager.h"

namespace kav::preset::mask {

// The list files in their XML layout (see MaskSerialization.h); holds no state.
class MaskPresetManager : public IMaskPresetManager {
public:
    PresetMaskGroups getPresetMasks(const boost::filesystem::path& file) const override;
    bool savePresetMasks(const boost::filesystem::path& file,
                         const PresetMaskGroups& groups) const override;
};

}  // namespace kav::preset::mask
