#pragma once

#include <QAbstractListModel>

#include "common/AbstractListModel.h"
#include "filter/controlPoint/ControlPoint.h"

namespace ui::controlPoint {

// The parameter sliders of the main selected control point, for QML to read: one row per local
// parameter with its descriptor's label, limits and default and the point's value. Edits do not
// come back through it; the list of control points refills it. GUI thread only.
class ControlPointSliderParametersModel : public QAbstractListModel {
    Q_OBJECT
public:
    ControlPointSliderParametersModel();

    // Makes the rows equal to the list: changed rows are announced one by one, and rows are only
    // inserted or removed at the end, so views keep the delegates of unchanged rows.
    void reset(const ControlPoint::Sliders& sliders);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    ui::common::AbstractListModel<ControlPoint::Sliders> rows;
};

}  // namespace ui::controlPoint
