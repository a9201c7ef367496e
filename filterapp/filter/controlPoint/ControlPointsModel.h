#pragma once

#include <QAbstractListModel>
#include <QRectF>
#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/AbstractListModel.h"
#include "filter/controlPoint/ControlPoint.h"
#include "filter/controlPoint/ControlPointSliderParametersModel.h"

class QQmlApplicationEngine;

namespace ui::controlPoint {

// The control points of the current image as QML sees them: one row per point (regular points,
// group main points and group members alike), with the selection, the groups and the slider rows
// of the selection. The controller is its only caller; QML only reads it. GUI thread only.
//
// Invariants the operations keep: a row's `selected` is true exactly when its id is in the
// selection list, which holds each id once and only ids of rows; a group's key is the id of its
// main point and its member list starts with that id.
class ControlPointsModel : public QAbstractListModel {
    Q_OBJECT
    // The number of rows, and whether every point is switched on or shows its mask (false
    // without points): what the menus and the panel's switches for all points show.
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(bool allActive READ allActive NOTIFY allActiveChanged)
    Q_PROPERTY(bool allInking READ allInking NOTIFY allInkingChanged)
public:
    using Selection = std::deque<ControlPointID>;
    // Group key (the main point's id) to the member ids, main point first.
    using Groups = std::unordered_map<ControlPointID, std::deque<ControlPointID>>;
    // Group main's id to the UTF-8 name it had before it first became a group main.
    using RealNames = std::unordered_map<ControlPointID, std::string>;

    ControlPointsModel();

    // Publishes the model as "ControlPointsModel" and its slider rows as
    // "ControlPointsSlidersModel".
    void registerProperties(QQmlApplicationEngine& engine);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Appends a row; a selected point joins the end of the selection.
    void add(ControlPoint point);
    // Replaces the row at `row` and announces it.
    void refreshElem(std::size_t row, const ControlPoint& point);
    // Removes every row, the selection and both tables.
    void reset();
    // Restores a complete state. Rows repeating an earlier id are dropped, and the selection and
    // group tables keep only ids that name a row; the rows' `selected` and `type` follow them.
    void reset(std::vector<ControlPoint> points, const Selection& selection, const Groups& groups,
               const RealNames& realNames);
    void refreshSliderParametersModel();

    const std::vector<ControlPoint>& getData() const;
    const Selection& getSelectedControlPoints() const;
    const Groups& getGroupsInfo() const;
    const RealNames& getGroupRealNames() const;
    // The row of the point, or -1.
    int rowOf(ControlPointID id) const;
    // The point's row, or null.
    const ControlPoint* findRow(ControlPointID id) const;
    bool allActive() const;
    bool allInking() const;

    // Selects or deselects the point, or its whole group. `clearFirst` deselects all before.
    void selectControlPoint(ControlPointID id, bool select, bool clearFirst);
    void setAllCpsSelection(bool select);
    // Selects the regular points and the whole groups whose main point lies in the rectangle
    // (normalised image coordinates, edges included).
    void selectControlPointsByRect(const QRectF& rect, bool clearFirst);
    // The common last step of every selection change.
    void processSelections(const std::deque<ControlPointID>& ids, bool select);
    void setHoverState(ControlPointID id, bool hovered);
    // Makes the selection one group under the main selected point, named `groupName`.
    void groupSelectedControlPoints(const QString& groupName);
    void ungroupSelectedControlPoints();
    void removeSelectedControlPoints();

Q_SIGNALS:
    void selectionChanged(std::size_t size);
    void countChanged();
    void allActiveChanged();
    void allInkingChanged();

private:
    // Recomputes both switches after a change of the rows; emits the ones that changed.
    void refreshSwitches();
    // Whether there are rows and every row's `field` is set.
    bool everyRow(bool ControlPoint::*field) const;

    static bool contains(const std::deque<ControlPointID>& ids, ControlPointID id);
    void announce(ControlPointID id);
    void setSelected(ControlPointID id, bool selected);
    bool parentHovered(const ControlPoint& point) const;

    ui::common::AbstractListModel<std::vector<ControlPoint>> rows;
    // The row of each id as last worked out: `rowOf` trusts an entry only while that row still
    // holds the id, and works the whole table out again otherwise, so that no change of the rows
    // needs to keep it up to date.
    mutable std::unordered_map<ControlPointID, int> rowsById;
    Selection selection;
    ControlPointSliderParametersModel sliderModel;
    Groups groups;
    RealNames realNames;
    bool everyActive = false;
    bool everyInking = false;
};

}  // namespace ui::controlPoint
