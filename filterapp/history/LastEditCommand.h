#pragma once

#include "history/HistoryCommandBase.h"

namespace ui::history {

// The application of the last edit stored from an earlier session.
class LastEditCommand : public HistoryCommandBase {
public:
    LastEditCommand(std::weak_ptr<ICorrectionController> filterController,
                    const Qel::Dictionary& afterState, const Qel::Dictionary& beforeState,
                    const HistoryCommandController& history);
};

}  // namespace ui::history
