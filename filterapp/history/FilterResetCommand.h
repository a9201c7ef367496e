#pragma once

#include "history/HistoryCommandBase.h"
#include "history/HistoryCommandController.h"

namespace ui::history {

// The reset of one or more parameter models (FILTER_RESET and the section resets).
class FilterResetCommand : public HistoryCommandBase {
public:
    FilterResetCommand(
        const Qel::Dictionary& afterState, const Qel::Dictionary& beforeState,
        std::weak_ptr<ICorrectionController> filterController,
        const HistoryCommandController& history,
        HistoryCommandController::CommandID id = HistoryCommandController::FILTER_RESET);
};

}  // namespace ui::history
