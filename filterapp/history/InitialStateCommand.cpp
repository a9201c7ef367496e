/*
 * Builds the history entry for a file's starting parameters, passing the base class a fixed id,
 * the given state as after state and an empty dictionary as before state.
 */
#include "history/InitialStateCommand.h"

#include "history/HistoryCommandController.h"

namespace ui::history {

InitialStateCommand::InitialStateCommand(std::weak_ptr<ICorrectionController> filterController,
                                         const Qel::Dictionary& initialState,
                                         const HistoryCommandController& history)
    : HistoryCommandBase(HistoryCommandController::INITIAL_STATE, history,
                         std::move(filterController), initialState, Qel::Dictionary()) {}

}  // namespace ui::history
