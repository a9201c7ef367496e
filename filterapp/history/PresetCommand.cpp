/*
 * Builds a history entry for an applied preset, with both states kept by the base class and the
 * category kept here for later queries.
 */
#include "history/PresetCommand.h"

#include "history/HistoryCommandController.h"

namespace ui::history {

PresetCommand::PresetCommand(const QString& presetName, const QString& presetCategory,
                             const Qel::Dictionary& afterState, const Qel::Dictionary& beforeState,
                             std::weak_ptr<ICorrectionController> filterController,
                             const HistoryCommandController& history)
    : HistoryCommandBase(HistoryCommandController::PRESET, history, std::move(filterController),
                         afterState, beforeState),
      presetCategory(presetCategory) {
    // Replaces whatever name the base constructor left, so it must run after it.
    setName(presetName);
}

QString PresetCommand::getPresetCategory() const { return presetCategory; }

}  // namespace ui::history
