#pragma once

#include <QAbstractListModel>
#include <QString>
#include <utility>
#include <vector>

#include "common/AbstractListModel.h"

namespace ui::luminance {

// The luminance-zone buttons: each row's zone colour, overlay colour, and whether the zone is
// pressed or hovered.
class LuminanceModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct ModelData {
        QString zoneColor;
        QString overlayColor;
        bool pressed = false;
        bool hovered = false;
    };

    enum Role { UiColor = Qt::UserRole + 1, UiBorderColor, UiPressed, UiHovered };

    // One row per (zone colour, overlay colour) pair.
    explicit LuminanceModel(const std::vector<std::pair<QString, QString>>& colors,
                            QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Both store the flag and announce the row, also when unchanged; other rows are ignored.
    void activateLuminance(int row, bool pressed);
    void hoverLuminance(int row, bool hovered);
    // Clears every row's flags.
    void reset();

private:
    bool hasRow(int row) const;

    ui::common::AbstractListModel<std::vector<ModelData>> zones;
};

}  // namespace ui::luminance
