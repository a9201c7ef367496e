#include "image/LuminanceModel.h"

namespace ui::luminance {

LuminanceModel::LuminanceModel(const std::vector<std::pair<QString, QString>>& colors,
                               QObject* parent)
    : QAbstractListModel(parent) {
    for (const auto& [zoneColor, overlayColor] : colors) {
        rows.push_back(ModelData{zoneColor, overlayColor});
    }
}

int LuminanceModel::rowCount(const QModelIndex&) const { return static_cast<int>(rows.size()); }

QVariant LuminanceModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !hasRow(index.row())) {
        return {};
    }
    const ModelData& row = rows[static_cast<std::size_t>(index.row())];
    switch (role) {
        case UiColor:
            return row.zoneColor;
        case UiBorderColor:
            return row.overlayColor;
        case UiPressed:
            return row.pressed;
        case UiHovered:
            return row.hovered;
        default:
            return {};
    }
}

QHash<int, QByteArray> LuminanceModel::roleNames() const {
    return {{UiColor, "uiColor"},
            {UiBorderColor, "uiBorderColor"},
            {UiPressed, "uiPressed"},
            {UiHovered, "uiHovered"}};
}

void LuminanceModel::activateLuminance(int row, bool pressed) {
    if (!hasRow(row)) {
        return;
    }
    rows[static_cast<std::size_t>(row)].pressed = pressed;
    announceRow(row);
}

void LuminanceModel::hoverLuminance(int row, bool hovered) {
    if (!hasRow(row)) {
        return;
    }
    rows[static_cast<std::size_t>(row)].hovered = hovered;
    announceRow(row);
}

void LuminanceModel::reset() {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row].pressed = false;
        rows[row].hovered = false;
        announceRow(static_cast<int>(row));
    }
}

bool LuminanceModel::hasRow(int row) const {
    return row >= 0 && row < static_cast<int>(rows.size());
}

void LuminanceModel::announceRow(int row) {
    const QModelIndex changed = index(row, 0);
    Q_EMIT dataChanged(changed, changed, {});
}

}  // namespace ui::luminance
