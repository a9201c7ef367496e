#pragma once

#include "history/HistoryCommandBase.h"

namespace ui::history {

// A new vignette centre placed on the image.
class FilterVignetteCenterCommand : public HistoryCommandBase {
public:
    FilterVignetteCenterCommand(const HistoryCommandController& history,
                                std::weak_ptr<ICorrectionController> filterController,
                                const Qel::Dictionary& afterState,
                                const Qel::Dictionary& beforeState);
};

}  // namespace ui::history
