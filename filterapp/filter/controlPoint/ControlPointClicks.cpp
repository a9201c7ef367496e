/*
 * Turns presses on preview points and clicks on list entries into selection, copy and history
 * calls on the controller. It keeps no selection of its own: the press and click handlers look the
 * point up in the controller's model and decide from its current selected flag and the modifier
 * keys. A press is paired with a release, which has the controller record the command the gesture
 * left pending. Shift-clicks walk the model's rows between the stored anchor and the clicked
 * entry.
 */
#include "filter/controlPoint/ControlPointClicks.h"

#include <QtQml>
#include <algorithm>

#include "filter/controlPoint/ControlPointsController.h"

namespace ui::controlPoint {

namespace {

// Points of type GROUP have no entry of their own; the group's main point stands for them.
bool listed(const ControlPoint& point) { return point.type != ControlPoint::GROUP; }

}  // namespace

ControlPointClicks::ControlPointClicks(QObject* parent) : QObject(parent) {}

void ControlPointClicks::registerType() {
    qmlRegisterType<ControlPointClicks>("ControlPointClicks", 1, 0, "ControlPointClicks");
}

QObject* ControlPointClicks::controllerObject() const { return points; }

void ControlPointClicks::setController(QObject* controller) {
    // An object of another type casts to null and then counts as no controller. The anchor is an
    // id among the previous controller's points, so it goes too.
    points = qobject_cast<ControlPointsController*>(controller);
    anchor.reset();
}

int ControlPointClicks::pressPoint(ControlPointID id, int modifiers) {
    if (points == nullptr) return -1;
    const ControlPoint* point = points->model().findRow(id);
    if (point == nullptr) return -1;
    const Qt::KeyboardModifiers held(modifiers);
    // Alt is tested first, so it wins over Ctrl or Shift held with it.
    if (held.testFlag(Qt::AltModifier)) {
        if (points->getIsAddingControlPointsEnabled()) points->disableAddingControlPointsMode();
        return points->startCopyGesture(id);
    }
    if (held.testFlag(Qt::ControlModifier)) {
        points->selectControlPoint(id, !point->selected, false);
    } else if (!point->selected) {
        points->selectControlPoint(id, true, !held.testFlag(Qt::ShiftModifier));
    }
    return id;
}

void ControlPointClicks::releasePoint() {
    if (points != nullptr) points->storePendingCommand();
}

void ControlPointClicks::clickEntry(ControlPointID id, int modifiers) {
    if (points == nullptr) return;
    const Qt::KeyboardModifiers held(modifiers);
    if (!held.testFlag(Qt::ShiftModifier)) {
        const ControlPoint* point = points->model().findRow(id);
        if (point == nullptr) return;
        anchor = id;
        if (held.testFlag(Qt::ControlModifier))
            points->selectControlPoint(id, !point->selected, false);
        else
            points->selectControlPoint(id, true, true);
        return;
    }
    // Without an anchor among the entries, the entry clicked becomes it.
    if (!anchor || entries(*anchor, *anchor).empty()) anchor = id;
    for (const ControlPointID entry : entries(*anchor, id)) {
        // Rows are looked up again: selecting a group changes its members' rows.
        const ControlPoint* point = points->model().findRow(entry);
        if (point != nullptr && !point->selected) points->selectControlPoint(entry, true, false);
    }
}

void ControlPointClicks::forgetAnchor() { anchor.reset(); }

std::vector<ControlPointID> ControlPointClicks::entries(ControlPointID from,
                                                        ControlPointID to) const {
    const std::vector<ControlPoint>& rows = points->model().getData();
    const auto entry = [&rows](ControlPointID id) {
        return std::find_if(rows.begin(), rows.end(), [id](const ControlPoint& point) {
            return point.id == id && listed(point);
        });
    };
    auto first = entry(from);
    auto last = entry(to);
    if (first == rows.end() || last == rows.end()) return {};
    // A click above the anchor gives the ends in reverse order. Both are real rows at this point,
    // so the loop below may include the last one.
    if (first > last) std::swap(first, last);
    std::vector<ControlPointID> ids;
    for (auto row = first; row <= last; ++row)
        if (listed(*row)) ids.push_back(row->id);
    return ids;
}

}  // namespace ui::controlPoint
