/*
 * Builds a history entry for a chosen list item, with both states kept by the base class and the
 * item's name kept here.
 */
#include "history/ParamPresetCommand.h"

namespace ui::history {

ParamPresetCommand::ParamPresetCommand(const QString& entryName, const Qel::Dictionary& afterState,
                                       const Qel::Dictionary& beforeState,
                                       std::weak_ptr<ICorrectionController> filterController,
                                       const HistoryCommandController& history,
                                       HistoryCommandController::CommandID id)
    : HistoryCommandBase(id, history, std::move(filterController), afterState, beforeState),
      entryName(entryName) {}

// Overrides the base class's value, so the entry shows the stored name instead of one found from
// the states.
QVariant ParamPresetCommand::valueRepresentation() const { return entryName; }

}  // namespace ui::history
