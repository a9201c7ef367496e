#pragma once

#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

#include "filter/controlPoint/ControlPoint.h"

namespace ui::controlPoint {

class ControlPointsController;

// What a press on a point of the preview and a click on an entry of the control-point list do
// with the modifier keys held, as calls on the control points' controller. QML creates one for
// each view and gives it the controller. For the list it keeps the anchor of Shift-clicks, the
// entry clicked last; the list makes it forget the anchor on a click elsewhere. GUI thread only.
class ControlPointClicks : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* controller READ controllerObject WRITE setController)
public:
    explicit ControlPointClicks(QObject* parent = nullptr);

    QObject* controllerObject() const;
    void setController(QObject* controller);

    // A press on the point; `modifiers` are Qt's keyboard modifiers. With Alt it copies the point
    // in place (ending the adding mode), and answers the copy, which the drag that follows
    // moves; the copy and the drag are one history entry, recorded at the release. Otherwise it
    // answers the point itself: with Ctrl the press toggles the point's selection and keeps the
    // others; without, an unselected point is selected, alone unless Shift is held, and a selected
    // point keeps the selection as it is. Answers -1 when there is nothing to move (no controller,
    // or a point that is gone).
    Q_INVOKABLE int pressPoint(ui::controlPoint::ControlPointID id, int modifiers);
    // The release that ends a press on a point: records the entry of the drag or copy it made.
    Q_INVOKABLE void releasePoint();
    // A click on the point's entry. With Shift it selects the entries from the anchor to this
    // one (every point of a group entry), keeping what is selected; without an anchor, this
    // entry. With Ctrl it toggles the entry's selection and keeps the others; without, it
    // selects the entry alone (as file lists do). Either way the entry becomes the anchor.
    Q_INVOKABLE void clickEntry(ui::controlPoint::ControlPointID id, int modifiers);
    Q_INVOKABLE void forgetAnchor();

    // Registers the type for QML, as "ControlPointClicks" 1.0 in the module "ControlPointClicks".
    static void registerType();

private:
    // The ids of the list's entries (regular points and group main points) from `from`'s to
    // `to`'s, both included, in row order; none when either is not an entry.
    std::vector<ControlPointID> entries(ControlPointID from, ControlPointID to) const;

    QPointer<ControlPointsController> points;
    std::optional<ControlPointID> anchor;
};

}  // namespace ui::controlPoint
