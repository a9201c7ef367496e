#pragma once

#include <QString>

#include "qelframework/Dictionary.h"

namespace ui::preset {

// Hands out the engine parameter tree of a preset by its name.
class IPresetParametersSource {
public:
    virtual ~IPresetParametersSource() = default;
    // May throw when the preset cannot give a tree.
    virtual Qel::Dictionary getPresetParameters(const QString& presetName) const = 0;
};

}  // namespace ui::preset
