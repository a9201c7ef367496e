/*
 * Builds the history entry for a stored last edit by passing both parameter states to the base
 * class under the fixed LAST_EDIT id; it adds no state of its own.
 */
#include "history/LastEditCommand.h"

#include "history/HistoryCommandController.h"

namespace ui::history {

LastEditCommand::LastEditCommand(std::weak_ptr<ICorrectionController> filterController,
                                 const Qel::Dictionary& afterState,
                                 const Qel::Dictionary& beforeState,
                                 const HistoryCommandController& history)
    : HistoryCommandBase(HistoryCommandController::LAST_EDIT, history, std::move(filterController),
                         afterState, beforeState) {}

}  // namespace ui::history
