/*
 * Hands the id, the controller and both states to the base class and, unlike
 * FilterParameterCommand, changes neither the entry name nor the shown value.
 */
#include "history/FilterResetCommand.h"

namespace ui::history {

FilterResetCommand::FilterResetCommand(const Qel::Dictionary& afterState,
                                       const Qel::Dictionary& beforeState,
                                       std::weak_ptr<ICorrectionController> filterController,
                                       const HistoryCommandController& history,
                                       HistoryCommandController::CommandID id)
    : HistoryCommandBase(id, history, std::move(filterController), afterState, beforeState) {}

}  // namespace ui::history
