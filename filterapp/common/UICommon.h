#pragma once

#include <QObject>

namespace ui::common {

// Enumerations shared by the curve, histogram and history code; QML reads them as "UICommon".
class UICommon : public QObject {
    Q_OBJECT
public:
    // The colour channel of a curve or histogram. TOTAL selects no channel.
    enum ColorChannel : int { R = 0, G = 1, B = 2, RGB = 3, L = 4, TOTAL = 5 };
    Q_ENUM(ColorChannel)
};

}  // namespace ui::common
