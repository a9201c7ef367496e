#pragma once

#include "history/HistoryCommandBase.h"

namespace ui::history {

// The parameters a loaded file carried from an earlier edit; undoing it applies the empty tree.
class RestoredStateCommand : public HistoryCommandBase {
public:
    RestoredStateCommand(std::weak_ptr<ICorrectionController> filterController,
                         const Qel::Dictionary& restoredState,
                         const HistoryCommandController& history);
};

}  // namespace ui::history
