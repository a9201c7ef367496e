#pragma once

#include "common/UICommon.h"
#include "history/HistoryCommandBase.h"

namespace ui::history {

// A levels-and-curves edit; the entry text names the operation and, except for the reset of all
// curves, the channel.
class LACHistoryCommand : public HistoryCommandBase {
public:
    enum LACHistoryOperationType : int {
        ADD_POINT = 0,
        MOVE_POINT = 1,
        DELETE_POINT = 2,
        HIGHLIGHTS_AND_SHADOWS = 3,
        RESET_ALL_CURVES = 4,
        RESET_CURVE = 5,
    };

    LACHistoryCommand(int id, LACHistoryOperationType operation, const Qel::Dictionary& afterState,
                      const Qel::Dictionary& beforeState,
                      ui::common::UICommon::ColorChannel channel,
                      std::weak_ptr<ICorrectionController> filterController,
                      const HistoryCommandController& history);

    // The translated text of an operation; empty for a value outside the enumeration.
    static QString operationToText(LACHistoryOperationType operation);
};

}  // namespace ui::history
