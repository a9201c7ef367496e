#pragma once

#include "history/HistoryCommandBase.h"

namespace ui::history {

// The application of a preset; the entry is named after the preset.
class PresetCommand : public HistoryCommandBase {
public:
    PresetCommand(const QString& presetName, const QString& presetCategory,
                  const Qel::Dictionary& afterState, const Qel::Dictionary& beforeState,
                  std::weak_ptr<ICorrectionController> filterController,
                  const HistoryCommandController& history);

    QString getPresetCategory() const;

private:
    QString presetCategory;
};

}  // namespace ui::history
