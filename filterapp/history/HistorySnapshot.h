#pragma once

#include <QString>
#include <optional>

#include "qelframework/Dictionary.h"

namespace ui::history {

// What threads other than the GUI thread may read of the history: copies taken after the last
// change of the active file's history.
struct HistorySnapshot {
    struct Preset {
        QString name;
        QString category;
    };

    // The after state of the comparison row.
    Qel::Dictionary comparisonState;
    // The after state of the current row.
    Qel::Dictionary currentState;
    // Set when the current row applies a preset.
    std::optional<Preset> preset;
};

}  // namespace ui::history
