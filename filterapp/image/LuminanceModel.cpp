/*
 * Serves a list of zones to QML whose rows are fixed at construction: the colour pairs become the
 * rows, and from then on only the pressed and hovered flags change. Reads go straight to the list
 * helper `zones`. Writes go through its modifyElem, which is handed this model so that the changed
 * row can be announced on it.
 */
#include "image/LuminanceModel.h"

namespace ui::luminance {

namespace {

using Zones = ui::common::AbstractListModel<std::vector<LuminanceModel::ModelData>>;

// In the order of the Role ids.
std::vector<Zones::Role> roleTable() {
    // The Role enum starts at Qt::UserRole + 1, so uiColor goes with UserRole + 1 and uiHovered
    // with UserRole + 4. A role added to one list needs its counterpart at the same place in the
    // other.
    return {
        {"uiColor", [](const LuminanceModel::ModelData& zone) { return zone.zoneColor; }},
        {"uiBorderColor", [](const LuminanceModel::ModelData& zone) { return zone.overlayColor; }},
        {"uiPressed", [](const LuminanceModel::ModelData& zone) { return zone.pressed; }},
        {"uiHovered", [](const LuminanceModel::ModelData& zone) { return zone.hovered; }},
    };
}

std::vector<LuminanceModel::ModelData> zonesOf(
    const std::vector<std::pair<QString, QString>>& colors) {
    std::vector<LuminanceModel::ModelData> zones;
    for (const auto& [zoneColor, overlayColor] : colors) {
        // Only the colours are given; both flags start from their default of false.
        zones.push_back(LuminanceModel::ModelData{zoneColor, overlayColor});
    }
    return zones;
}

}  // namespace

LuminanceModel::LuminanceModel(const std::vector<std::pair<QString, QString>>& colors,
                               QObject* parent)
    : QAbstractListModel(parent), zones(roleTable(), zonesOf(colors)) {}

int LuminanceModel::rowCount(const QModelIndex&) const { return zones.rowCount(); }

QVariant LuminanceModel::data(const QModelIndex& index, int role) const {
    return zones.data(index, role);
}

QHash<int, QByteArray> LuminanceModel::roleNames() const { return zones.roleNames(); }

void LuminanceModel::activateLuminance(int row, bool pressed) {
    if (hasRow(row)) {
        zones.modifyElem(
            row, [pressed](ModelData& zone) { zone.pressed = pressed; }, *this);
    }
}

void LuminanceModel::hoverLuminance(int row, bool hovered) {
    if (hasRow(row)) {
        zones.modifyElem(
            row, [hovered](ModelData& zone) { zone.hovered = hovered; }, *this);
    }
}

void LuminanceModel::reset() {
    // Each row is announced, even one whose flags were already clear.
    for (int row = 0; row < zones.rowCount(); ++row) {
        zones.modifyElem(
            row,
            [](ModelData& zone) {
                zone.pressed = false;
                zone.hovered = false;
            },
            *this);
    }
}

// With 3 zones, rows 0 to 2 pass, while -1 and 3 do not; an empty list has no valid row.
bool LuminanceModel::hasRow(int row) const { return row >= 0 && row < zones.rowCount(); }

}  // namespace ui::luminance
