/*
 * Presents a point's sliders to views as a flat list, leaving the work to the helper `rows`. The
 * constructor gives the helper a table that pairs each role name with a function reading that
 * field from a slider, and data and roleNames answer from it. A refill passes this model along
 * with the new list, since the views are attached to this model and not to the helper.
 */
#include "filter/controlPoint/ControlPointSliderParametersModel.h"

#include "filter/ParameterRoles.h"

namespace ui::controlPoint {

namespace {

using Row = ui::common::AbstractListModel<ControlPoint::Sliders>;

Row::Role descriptorRole(const char* name, ParameterRoles::Role role) {
    // The role is captured by value because the function is kept in the table after this call
    // returns. It reads through the slider's descriptor unchecked, so each slider in the list must
    // have one.
    return {name, [role](const ControlPoint::Slider& slider) {
                return ParameterRoles::descriptorField(*slider.info, role);
            }};
}

}  // namespace

ControlPointSliderParametersModel::ControlPointSliderParametersModel()
    : rows({descriptorRole("name", ParameterRoles::Name),
            descriptorRole("UIname", ParameterRoles::UiName),
            descriptorRole("minValue", ParameterRoles::MinValue),
            descriptorRole("maxValue", ParameterRoles::MaxValue),
            descriptorRole("defaultValue", ParameterRoles::DefaultValue),
            descriptorRole("units", ParameterRoles::Units),
            {"currentValue",
             [](const ControlPoint::Slider& slider) { return QVariant(slider.value); }},
            {"valueDiverges",
             [](const ControlPoint::Slider& slider) { return QVariant(slider.valueDiverges); }},
            descriptorRole("separatorOnTop", ParameterRoles::SeparatorOnTop),
            descriptorRole("groupTitle", ParameterRoles::GroupTitle)}) {}

void ControlPointSliderParametersModel::reset(const ControlPoint::Sliders& sliders) {
    rows.setItems(sliders, *this);
}

int ControlPointSliderParametersModel::rowCount(const QModelIndex& parent) const {
    // Rows of a flat list have no children, so a valid parent has none.
    return parent.isValid() ? 0 : rows.rowCount();
}

QVariant ControlPointSliderParametersModel::data(const QModelIndex& index, int role) const {
    return rows.data(index, role);
}

QHash<int, QByteArray> ControlPointSliderParametersModel::roleNames() const {
    return rows.roleNames();
}

}  // namespace ui::controlPoint
