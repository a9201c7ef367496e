/*
 * Builds a white-balance history entry by forwarding everything to the base class; the caller's id
 * tells the kinds of change apart.
 */
#include "history/WhiteBalanceHistoryCommand.h"

namespace ui::history {

WhiteBalanceHistoryCommand::WhiteBalanceHistoryCommand(
    HistoryCommandController::CommandID id, const Qel::Dictionary& afterState,
    const Qel::Dictionary& beforeState, std::weak_ptr<ICorrectionController> filterController,
    const HistoryCommandController& history)
    : HistoryCommandBase(id, history, std::move(filterController), afterState, beforeState) {}

}  // namespace ui::history
