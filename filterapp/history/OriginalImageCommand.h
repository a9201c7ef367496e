#pragma once

#include "history/HistoryCommandBase.h"

namespace ui::history {

// The first entry of a file's history: the image as loaded, with both states empty.
class OriginalImageCommand : public HistoryCommandBase {
public:
    OriginalImageCommand(std::weak_ptr<ICorrectionController> filterController,
                         const HistoryCommandController& history);
};

}  // namespace ui::history
