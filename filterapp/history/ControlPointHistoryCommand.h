#pragma once

#include <vector>

#include "history/HistoryCommandBase.h"

namespace ui::history {

// A control-point operation (CP_DIAMETER to CP_RENAME); the entry text lists the ids of the
// points it touched.
class ControlPointHistoryCommand : public HistoryCommandBase {
public:
    ControlPointHistoryCommand(int id, const std::vector<int>& controlPointIds,
                               const HistoryCommandController& history,
                               std::weak_ptr<ICorrectionController> filterController,
                               const Qel::Dictionary& afterState,
                               const Qel::Dictionary& beforeState);

private:
    // The translated entry text, a blank, and the ids joined by ",".
    void addItemsListToHistoryName(const std::vector<int>& controlPointIds);
};

}  // namespace ui::history
