/*
 * Builds the history entry for the unedited image from a fixed id alone, leaving both states to
 * the base class's defaults.
 */
#include "history/OriginalImageCommand.h"

#include "history/HistoryCommandController.h"

namespace ui::history {

OriginalImageCommand::OriginalImageCommand(std::weak_ptr<ICorrectionController> filterController,
                                           const HistoryCommandController& history)
    : HistoryCommandBase(HistoryCommandController::ORIGINAL_IMAGE, history,
                         std::move(filterController)) {}

}  // namespace ui::history
