#pragma once

#include <QByteArray>
#include <QHash>
#include <QVariant>
#include <Qt>

#include "filter/KavParameterInfo.h"

// The roles of the slider lists (the filter's parameter models and the burn-edges sides): their
// ids, from the first user role on, the names QML reads them by, and the descriptor fields behind
// them.
struct ParameterRoles {
    enum Role : int {
        CurrentValue = Qt::UserRole + 1,
        Name,
        UiName,
        DisplayName,  // the text of history entries; no QML name
        MinValue,
        MaxValue,
        DefaultValue,
        Units,
        SeparatorOnTop,
        GroupTitle,
        Colored,
        LeftLabel,
        RightLabel,
        GradientType,
        DecimalFormat,
    };

    // The QML names of the roles from CurrentValue to `last`.
    static QHash<int, QByteArray> names(Role last);
    // The descriptor's own field for a role from Name to DecimalFormat; the value, the display
    // name and the percent form of the range are the lists' own.
    static QVariant descriptorField(const KavParameterInfo& parameter, int role);
};
