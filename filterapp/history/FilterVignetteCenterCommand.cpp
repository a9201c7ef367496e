/*
 * Builds a history entry by handing the FILTER_VIGNETTE_CENTER id and the trees after and before
 * the edit to HistoryCommandBase, which supplies undo, redo and the entry texts.
 */
#include "history/FilterVignetteCenterCommand.h"

#include "history/HistoryCommandController.h"

namespace ui::history {

FilterVignetteCenterCommand::FilterVignetteCenterCommand(
    const HistoryCommandController& history, std::weak_ptr<ICorrectionController> filterController,
    const Qel::Dictionary& afterState, const Qel::Dictionary& beforeState)
    : HistoryCommandBase(HistoryCommandController::FILTER_VIGNETTE_CENTER, history,
                         std::move(filterController), afterState, beforeState) {}

}  // namespace ui::history
