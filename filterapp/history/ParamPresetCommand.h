#pragma once

#include "history/HistoryCommandBase.h"
#include "history/HistoryCommandController.h"

namespace ui::history {

// The choice of an entry of a parameter-preset or choice list; shows the entry's name as value.
class ParamPresetCommand : public HistoryCommandBase {
public:
    ParamPresetCommand(
        const QString& entryName, const Qel::Dictionary& afterState,
        const Qel::Dictionary& beforeState, std::weak_ptr<ICorrectionController> filterController,
        const HistoryCommandController& history,
        HistoryCommandController::CommandID id = HistoryCommandController::PARAM_PRESET);

    QVariant valueRepresentation() const override;

private:
    QString entryName;
};

}  // namespace ui::history
