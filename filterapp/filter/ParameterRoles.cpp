/*
 * Serves list models that show parameter descriptors: one function gives the role names a list
 * publishes to QML, the other reads the descriptor value behind a role. Both depend on the role
 * enum, the first on its numeric order as well.
 */
#include "filter/ParameterRoles.h"

QHash<int, QByteArray> ParameterRoles::names(Role last) {
    static const QHash<int, QByteArray> all{
        {CurrentValue, "currentValue"},
        {Name, "name"},
        {UiName, "UIname"},
        {MinValue, "minValue"},
        {MaxValue, "maxValue"},
        {DefaultValue, "defaultValue"},
        {Units, "units"},
        {SeparatorOnTop, "separatorOnTop"},
        {GroupTitle, "groupTitle"},
        {Colored, "colored"},
        {LeftLabel, "leftLabel"},
        {RightLabel, "rightLabel"},
        {GradientType, "gradientType"},
        {DecimalFormat, "decimalFormat"},
    };
    QHash<int, QByteArray> result;
    // The cut is by numeric id, so the order of the enum decides what a list publishes. With Units
    // as the last role the result has seven names, from currentValue to units; DisplayName lies in
    // that span but has no entry in the table.
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        if (it.key() <= last) result.insert(it.key(), it.value());
    return result;
}

QVariant ParameterRoles::descriptorField(const KavParameterInfo& parameter, int role) {
    switch (role) {
        case Name:
            return parameter.name;
        case UiName:
            return parameter.uiName;
        case MinValue:
            return parameter.minValue;
        case MaxValue:
            return parameter.maxValue;
        case DefaultValue:
            return parameter.defaultValue;
        case Units:
            return parameter.units;
        case SeparatorOnTop:
            return parameter.separatorOnTop;
        case GroupTitle:
            return parameter.groupTitle;
        case Colored:
            return parameter.colored;
        case LeftLabel:
            return parameter.leftLabel;
        case RightLabel:
            return parameter.rightLabel;
        case GradientType:
            return parameter.gradientType;
        case DecimalFormat:
            return parameter.decimalFormat;
        default:
            // CurrentValue, DisplayName and unknown roles end here; the invalid QVariant carries
            // no descriptor value.
            return QVariant();
    }
}
