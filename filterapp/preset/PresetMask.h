#pragma once

#include <QObject>

namespace ui::preset {
Q_NAMESPACE

// The flags of a preset and the filters a panel section applies. AmountOfMasks counts them.
enum PresetMask {
    PresetAppliedMask = 0,
    FavoriteAppliedMask = 1,
    RecentAppliedMask = 2,
    UIVisibleAppliedMask = 3,
    AmountOfMasks = 4,
};
Q_ENUM_NS(PresetMask)

}  // namespace ui::preset
