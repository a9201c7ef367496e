#pragma once

#include "history/HistoryCommandBase.h"

namespace ui::history {

// The neutral parameters a freshly loaded file starts from; the history never undoes it.
class InitialStateCommand : public HistoryCommandBase {
public:
    InitialStateCommand(std::weak_ptr<ICorrectionController> filterController,
                        const Qel::Dictionary& initialState,
                        const HistoryCommandController& history);
};

}  // namespace ui::history
