#pragma once

#include <optional>

#include "history/HistoryCommandBase.h"
#include "history/HistoryCommandController.h"

namespace ui::history {

// A change of one parameter of a filter model (a slider drag, a typed value, the border type).
// The entry is named after the parameter and shows the value the change set.
class FilterParameterCommand : public HistoryCommandBase {
public:
    FilterParameterCommand(
        const QString& modelName, const Qel::Dictionary& afterState,
        const Qel::Dictionary& beforeState, int row,
        std::weak_ptr<ICorrectionController> filterController,
        const HistoryCommandController& history,
        HistoryCommandController::CommandID id = HistoryCommandController::FILTER_PARAM);

    // The first redo (the push) also fixes the value shown for the entry.
    void redo() override;
    // The rounded value and its units as the after state set them; "error" once the filter
    // controller is gone.
    QVariant valueRepresentation() const override;

private:
    QString readValue(const ICorrectionController& controller) const;

    QString modelName;
    int row;
    std::optional<QString> pushedValue;
};

}  // namespace ui::history
