// The selection, hover and group operations of the list of control points.

#include <QDebug>
#include <QMetaEnum>
#include <algorithm>

#include "filter/controlPoint/ControlPointsModel.h"

namespace ui::controlPoint {

// Updates the list first and the row flags second, so handlers of row changes already see the new
// selection. `ids` must not be the selection itself, because deselecting erases from the selection
// while still reading `ids`.
void ControlPointsModel::processSelections(const std::deque<ControlPointID>& ids, bool select) {
    bool mainChanged = false;
    if (select) {
        // An id already selected stays where it is: one point never counts twice.
        for (const ControlPointID id : ids)
            if (!contains(selection, id) && rowOf(id) >= 0) selection.push_back(id);
    } else {
        if (selection.empty()) return;
        const ControlPointID previousMain = selection.front();
        std::erase_if(selection, [&ids](ControlPointID id) { return contains(ids, id); });
        // The new front is not among `ids`, so the loop below would pass it by. Deselecting 4 from
        // 4, 7, 9 makes 7 the main point, and its row needs announcing. When selecting, the front
        // changes only from an empty list, and the new front is then in `ids`.
        mainChanged = !selection.empty() && selection.front() != previousMain;
    }
    for (const ControlPointID id : ids) setSelected(id, select);
    if (mainChanged) announce(selection.front());
    refreshSliderParametersModel();
    Q_EMIT selectionChanged(selection.size());
}

// Widens the request from one point to its whole group, so that groups are selected and deselected
// as a unit.
void ControlPointsModel::selectControlPoint(ControlPointID id, bool select, bool clearFirst) {
    if (clearFirst) setAllCpsSelection(false);
    // Looked up only after the clearing, which changes rows; an unknown id therefore still leaves
    // everything deselected if `clearFirst` is set.
    const ControlPoint* point = findRow(id);
    if (!point) {
        qWarning().nospace() << "can not find control point " << id;
        return;
    }
    std::deque<ControlPointID> gathered;
    switch (point->type) {
        case ControlPoint::REGULAR:
            gathered.push_back(id);
            break;
        case ControlPoint::GROUP:
            for (const auto& [key, members] : groups) {
                if (!contains(members, id)) continue;
                gathered = members;
                break;
            }
            break;
        case ControlPoint::GROUP_MAIN:
            gathered = groups[id];
            break;
    }
    // One selected member makes the whole group count as selected: with 4 selected out of 4, 5, 6,
    // selecting the group is refused and deselecting it goes ahead.
    const bool someSelected =
        std::any_of(selection.begin(), selection.end(),
                    [&](ControlPointID entry) { return contains(gathered, entry); });
    if (someSelected == select) {
        const char* word = select ? "select" : "unselect";
        qCritical().nospace() << "Error! trying to " << word << " control point, that " << word
                              << "ed";
        return;
    }
    processSelections(gathered, select);
}

void ControlPointsModel::setAllCpsSelection(bool select) {
    if (!select) {
        // A copy, because processSelections erases from the selection while it reads the ids it
        // was given.
        const Selection selected = selection;
        processSelections(selected, false);
        return;
    }
    // Gathered in row order, so with nothing selected before, the first row becomes the main
    // point.
    std::deque<ControlPointID> unselected;
    for (const ControlPoint& point : rows.items())
        if (!point.selected) unselected.push_back(point.id);
    processSelections(unselected, true);
}

// Gathers first and changes rows only after the loop over them. An empty rectangle still ends in
// processSelections, so selectionChanged goes out even when nothing was added.
void ControlPointsModel::selectControlPointsByRect(const QRectF& rect, bool clearFirst) {
    if (clearFirst) setAllCpsSelection(false);
    std::deque<ControlPointID> gathered;
    for (const ControlPoint& point : rows.items()) {
        if (!rect.contains(point.center)) continue;
        switch (point.type) {
            case ControlPoint::REGULAR:
                gathered.push_back(point.id);
                break;
            case ControlPoint::GROUP:
                break;  // members come with their main point
            case ControlPoint::GROUP_MAIN: {
                // A main point inside brings its members along wherever they lie; a member inside
                // without its main point brings nothing.
                const std::deque<ControlPointID>& members = groups[point.id];
                gathered.insert(gathered.end(), members.begin(), members.end());
                break;
            }
            default:
                qDebug().nospace()
                    << "Unknown CP type "
                    << QMetaEnum::fromType<ControlPoint::Type>().valueToKey(point.type)
                    << " provided";
        }
    }
    processSelections(gathered, true);
}

void ControlPointsModel::setHoverState(ControlPointID id, bool hovered) {
    const int row = rowOf(id);
    if (row < 0) return;
    // The main row changes before the members are announced, because parentHovered reads the flag
    // from that row.
    rows.modifyElem(
        row, [hovered](ControlPoint& point) { point.hovered = hovered; }, *this);
    if (rows.items()[static_cast<std::size_t>(row)].type != ControlPoint::GROUP_MAIN) return;
    // The members' cp_parent_hovered follows the main point.
    for (const ControlPointID member : groups[id]) announce(member);
}

// The front of the selection becomes the main point and passes its switches and sliders to the
// others, which keep their own names unless they were main points before.
void ControlPointsModel::groupSelectedControlPoints(const QString& groupName) {
    std::deque<ControlPointID> members;
    std::copy_if(selection.begin(), selection.end(), std::back_inserter(members),
                 [this](ControlPointID id) { return rowOf(id) >= 0; });
    if (members.empty()) return;
    // A copy, as the loop rewrites the rows, this one included.
    const ControlPoint main = *findRow(members.front());
    for (const ControlPointID id : members) {
        const int row = rowOf(id);
        ControlPoint point = rows.items()[static_cast<std::size_t>(row)];
        if (id == main.id) {
            // try_emplace keeps a name stored earlier: a point that is already a main one carries
            // a group's name now, which must not replace its real name.
            realNames.try_emplace(id, point.name.toStdString());
            point.type = ControlPoint::GROUP_MAIN;
            point.name = groupName;
        } else {
            point.active = main.active;
            point.inking = main.inking;
            // A former main point gets its real name back, and the entry goes so that its name is
            // stored afresh if it becomes a main point again.
            if (const auto stored = realNames.find(id); stored != realNames.end()) {
                point.name = QString::fromStdString(stored->second);
                realNames.erase(stored);
            }
            point.type = ControlPoint::GROUP;
            point.sliders = main.sliders;
        }
        rows.updateElem(row, point, *this);
        // Drops the old groups of former main points. Entries are found by main id only, which
        // relies on groups being selected whole.
        groups.erase(id);
    }
    refreshSliderParametersModel();
    // Written after the loop, which erases any older entry under the same key.
    groups[main.id] = members;
}

// The points stay selected and keep the switches and sliders they got from the group; only type,
// name and group entry change.
void ControlPointsModel::ungroupSelectedControlPoints() {
    for (const ControlPointID id : selection) {
        const int row = rowOf(id);
        if (row < 0) continue;
        ControlPoint point = rows.items()[static_cast<std::size_t>(row)];
        if (point.type == ControlPoint::GROUP_MAIN) {
            // Without a stored name the point keeps the group's name.
            if (const auto stored = realNames.find(id); stored != realNames.end())
                point.name = QString::fromStdString(stored->second);
        }
        point.type = ControlPoint::REGULAR;
        rows.updateElem(row, point, *this);
        groups.erase(id);
    }
    refreshSliderParametersModel();
}

void ControlPointsModel::removeSelectedControlPoints() {
    if (selection.empty()) return;
    for (const ControlPointID id : selection) {
        groups.erase(id);
        // Looked up anew for each id, since a removal shifts later rows: with ids 5, 8, 9, once 5
        // is gone, 8 sits at row 0. Handlers must not change the selection while this loop walks
        // it.
        const int row = rowOf(id);
        if (row >= 0) rows.removeElems(row, row, *this);
    }
    selection.clear();
    refreshSliderParametersModel();
    Q_EMIT selectionChanged(0);
}

}  // namespace ui::controlPoint
