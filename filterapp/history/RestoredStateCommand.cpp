/*
 * Builds the history entry for parameters found in a loaded file, using a fixed id, the restored
 * state as after state and an empty dictionary as before state.
 */
#include "history/RestoredStateCommand.h"

#include "history/HistoryCommandController.h"

namespace ui::history {

RestoredStateCommand::RestoredStateCommand(std::weak_ptr<ICorrectionController> filterController,
                                           const Qel::Dictionary& restoredState,
                                           const HistoryCommandController& history)
    : HistoryCommandBase(HistoryCommandController::RESTORED_STATE, history,
                         std::move(filterController), restoredState, Qel::Dictionary()) {}

}  // namespace ui::history
