#pragma once

#include "history/HistoryCommandBase.h"
#include "history/HistoryCommandController.h"

namespace ui::history {

// A white-balance change: a picked colour, a temperature change or the switch.
class WhiteBalanceHistoryCommand : public HistoryCommandBase {
public:
    WhiteBalanceHistoryCommand(HistoryCommandController::CommandID id,
                               const Qel::Dictionary& afterState,
                               const Qel::Dictionary& beforeState,
                               std::weak_ptr<ICorrectionController> filterController,
                               const HistoryCommandController& history);
};

}  // namespace ui::history
