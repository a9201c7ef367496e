#pragma once

#include <string>

#include "history/ICorrectionController.h"

namespace ui::preset {

// What the presets need of the filter controller: reading and applying whole parameter trees
// (as the history does) and the filter's activation key, which every preset of the filter holds
// with the value true.
class IPresetCorrectionController : public ui::history::ICorrectionController {
public:
    // The first entry of the "activateKey" list of the filter's correction model, UTF-8.
    virtual std::string getPluginActivationKey() const = 0;
};

}  // namespace ui::preset
