// The editing operations of the control-points controller: adding, moving, resizing, parameter
// edits, switching, selecting, copying, removing and naming points.

#include <QDebug>
#include <QRegularExpression>
#include <algorithm>
#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <cmath>
#include <limits>

#include "filter/SliderRange.h"
#include "filter/controlPoint/ControlPointsController.h"
#include "image/NavigatorUIController.h"
#include "image/ZoomUIController.h"
#include "window/PopupController.h"
#include "window/PopupKeys.h"

namespace ui::controlPoint {

namespace {

using Command = ui::history::HistoryCommandController;

// How far a duplicate lands from its source, in preview pixels.
constexpr double kCopyOffset = 30.0;

// Raises `counter` past the number of a name of the default form `prefix` + " " + number.
void raiseCounterForName(const QString& name, const QString& prefix, int& counter) {
    // The star also accepts a name with no digits after the space; toInt then gives 0, which
    // leaves a counter of 1 or more alone.
    static const QString kNumber = QStringLiteral(" [0-9]*");
    // The prefix is translated text, so it is escaped in case a language puts pattern characters
    // in it. Anchoring demands a match of the whole name: "Group 7 b" does not count.
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(prefix) + kNumber));
    if (!pattern.match(name).hasMatch()) return;
    const int number = name.mid(prefix.size() + 1).toInt();
    // With a counter of 3, "Group 7" raises it to 8, while "Group 2" changes nothing. A number too
    // large for int converts to 0 and is ignored, and the largest int is excluded because adding 1
    // would overflow.
    if (number >= counter && number < std::numeric_limits<int>::max()) counter = number + 1;
}

}  // namespace

// The returned function holds its own copies of the member pointer and the value, so it can be
// applied to many points after this call ends. It reports false for a point whose switch already
// has the value.
ControlPointsController::Change ControlPointsController::setSwitch(bool ControlPoint::*field,
                                                                   bool value) {
    return [field, value](ControlPoint& point) { return assign(point.*field, value); };
}

bool ControlPointsController::getIsAddingControlPointsEnabled() const {
    return isAddingControlPointsEnabled;
}

void ControlPointsController::enableAddingControlPointsMode() {
    isAddingControlPointsEnabled = true;
    Q_EMIT isAddingControlPointsEnabledChanged();
}

void ControlPointsController::disableAddingControlPointsMode() {
    isAddingControlPointsEnabled = false;
    Q_EMIT isAddingControlPointsEnabledChanged();
}

// Builds the point without adding it to the model; the caller passes it to addCPToModel. The id
// and the default name share one number, which is used up here even if the point is never added.
ControlPoint ControlPointsController::createControlPoint(const QPointF& position) {
    const ControlPointID id = controlPointNextInd;
    // The counter stops at the largest int instead of overflowing.
    if (controlPointNextInd < std::numeric_limits<int>::max()) ++controlPointNextInd;
    ControlPoint point(id, tr("Control Point") + QLatin1Char(' ') + QString::number(id),
                       navigatorController.getNormalizedPoint(position), parameterInfos);
    updateControlPointUIInfo(point);
    // A new point joins a running inking view.
    point.inking = isInkingModeEnabled();
    return point;
}

// Adding several points in a row is cheap for the engine, since requestUpdate merges the burst
// into one update.
void ControlPointsController::addCPToModel(const ControlPoint& point) {
    controlPoints.add(point);
    requestUpdate();
}

void ControlPointsController::addControlPoint(const QPointF& center, bool /*minOpacity*/) {
    // Undo needs the state without the new point, so the snapshot comes before the point is
    // created.
    const Qel::Dictionary before = getCurrentState();
    const ControlPoint point = createControlPoint(center);
    addCPToModel(point);
    recordHistory(Command::CP_ADD, {point.id}, before);
}

// The first move of a drag finds no pending entry, takes the snapshot and starts one. Later moves
// skip the snapshot and feed the same entry through setControlPointCenter. After startCopyGesture
// an entry is already pending, so dragging the copy joins the copy's entry.
void ControlPointsController::moveControlPoint(ControlPointID id, const QPointF& center) {
    const bool startsGesture = !pendingCommand;
    const Qel::Dictionary before = startsGesture ? getCurrentState() : Qel::Dictionary();
    setControlPointCenter(id, center);
    if (startsGesture) startPendingCommand(Command::CP_POSITION, id, before);
}

void ControlPointsController::setControlPointCenter(ControlPointID id, const QPointF& position) {
    // The clamp works in preview pixels, so it has to come before the conversion to normalised
    // coordinates.
    const QPointF clamped = navigatorController.clampToPreviewZone(position);
    const bool changed = updateControlPoint(id, [&](ControlPoint& point) {
        const bool moved = assign(point.center, navigatorController.getNormalizedPoint(clamped));
        // The geometry call stands first on purpose: with the operands swapped, a moved point
        // would short-circuit the expression and keep its old preview geometry.
        return updateControlPointUIInfo(point) || moved;
    });
    // False covers both an id that names no point and a position that leaves centre and geometry
    // as they were.
    if (!changed) {
        qWarning().nospace() << "Failed to set control point center for id " << id;
        return;
    }
    // The entry receives the clamped position in preview pixels, not the normalised centre. On the
    // first move of a plain drag there is no entry yet; moveControlPoint starts it afterwards.
    if (pendingCommand) pendingCommand->updateValue(QVariant(clamped));
    requestUpdate();
}

// The value is in preview pixels and is stored normalised. A pending entry is started after the
// first call that really changes the point, using the state from before that change.
void ControlPointsController::setControlPointDiameter(ControlPointID id, double value) {
    const bool startsGesture = !pendingCommand;
    const Qel::Dictionary before = startsGesture ? getCurrentState() : Qel::Dictionary();
    const bool changed = updateControlPoint(id, [&](ControlPoint& point) {
        const bool resized = assign(point.diameter, navigatorController.getNormilizedRange(value));
        return updateControlPointUIInfo(point) || resized;
    });
    if (!changed) return;
    requestUpdate();
    if (startsGesture) startPendingCommand(Command::CP_DIAMETER, id, before);
}

// Must run before the first setControlPointParameter of a drag, because it captures the values
// undo returns to. Each later edit that changes something then refreshes the entry's after state.
void ControlPointsController::createParameterHistoryCommand(ControlPointID id) {
    const Qel::Dictionary state = getCurrentState();
    startPendingCommand(Command::CP_PARAM, id, state);
}

void ControlPointsController::setControlPointParameter(ControlPointID id, const QString& paramName,
                                                       double value) {
    const auto descriptor = std::find_if(parameterInfos.begin(), parameterInfos.end(),
                                         [&](const auto& info) { return info->name == paramName; });
    // NaN and infinities are refused here, before clamping, so they never reach a slider.
    if (descriptor == parameterInfos.end() || !std::isfinite(value)) {
        qCritical().nospace().noquote()
            << "Ignored control point parameter " << paramName << " = " << value;
        return;
    }
    const ControlPointsModel::Selection& selection = controlPoints.getSelectedControlPoints();
    // The front of the selection is the main point. With 4, 7, 9 selected, editing 4 changes all
    // three, while editing 7 changes 7 alone. The list is a copy, so the loop does not depend on
    // the live selection.
    const std::deque<ControlPointID> targets =
        !selection.empty() && selection.front() == id ? selection : std::deque<ControlPointID>{id};
    const double clamped = clampedToSlider(value, **descriptor);
    bool changed = false;
    for (const ControlPointID target : targets) {
        // The update comes before the "or" so that every target is processed; with "changed"
        // first, the loop would stop editing after the first success.
        changed = updateControlPoint(
                      target,
                      [&](ControlPoint& point) {
                          const auto slider = std::find_if(
                              point.sliders.begin(), point.sliders.end(),
                              [&](const auto& s) { return s.info->name == paramName; });
                          return slider != point.sliders.end() && assign(slider->value, clamped);
                      }) ||
                  changed;
    }
    if (!changed) {
        qCritical().nospace().noquote() << "Failed to update control point parameter " << paramName;
        return;
    }
    // Without a pending entry the edit still applies, but nothing is put into the history here.
    if (pendingCommand) pendingCommand->setAfterState(getCurrentState());
    requestUpdate();
}

void ControlPointsController::resetSelectedControlPoints() {
    const ControlPointsModel::Selection ids = controlPoints.getSelectedControlPoints();
    if (ids.empty()) return;
    const Qel::Dictionary before = getCurrentState();
    bool anyReset = false;
    for (const ControlPointID id : ids) {
        anyReset = updateControlPoint(id,
                                      [this](ControlPoint& point) {
                                          // Sliders and parameterInfos are matched by position, so
                                          // both must keep the same order and a point may not have
                                          // more sliders than there are infos.
                                          for (std::size_t i = 0; i < point.sliders.size(); ++i)
                                              point.sliders[i].value =
                                                  parameterInfos[i]->defaultValue;
                                          // Reports a change even if the sliders already had their
                                          // defaults, so anyReset stays false only when none of
                                          // the ids names a point.
                                          return true;
                                      }) ||
                   anyReset;
    }
    if (!anyReset) return;
    recordHistory(Command::CP_RESET, ids, before);
    requestUpdate();
}

void ControlPointsController::activateControlPoint(ControlPointID id, bool active) {
    const Qel::Dictionary before = getCurrentState();
    if (!updateControlPointOrGroup(id, setSwitch(&ControlPoint::active, active))) return;
    // Signalled directly instead of through requestUpdate, so a switch takes effect without the
    // timer's delay. An unchanged switch returned earlier, with no signal and no history entry.
    Q_EMIT controlPointsChanged();
    recordHistory(active ? Command::CP_ACTIVATE : Command::CP_DEACTIVATE, {id}, before);
}

void ControlPointsController::activateAllControlPoints(bool activate) {
    const Qel::Dictionary before = getCurrentState();
    updateEveryControlPoint(setSwitch(&ControlPoint::active, activate));
    Q_EMIT controlPointsChanged();
    // The id list is empty because the command concerns the whole set rather than particular
    // points.
    recordHistory(activate ? Command::CP_ACTIVATE_ALL : Command::CP_DEACTIVATE_ALL, {}, before);
}

// Unlike activation, inking changes record no history entry here.
void ControlPointsController::setControlPointInking(ControlPointID id, bool inking) {
    if (updateControlPointOrGroup(id, setSwitch(&ControlPoint::inking, inking)))
        Q_EMIT controlPointsChanged();
}

void ControlPointsController::setInkingForAllControlPoints(bool inking) {
    updateEveryControlPoint(setSwitch(&ControlPoint::inking, inking));
    Q_EMIT controlPointsChanged();
}

void ControlPointsController::selectControlPoint(ControlPointID id, bool select,
                                                 bool deselectOther) {
    controlPoints.selectControlPoint(id, select, deselectOther);
}

void ControlPointsController::deselectAllControlPoints() {
    controlPoints.setAllCpsSelection(false);
}

void ControlPointsController::selectAllControlPoints() { controlPoints.setAllCpsSelection(true); }

void ControlPointsController::setControlPointHovered(ControlPointID id, bool hovered) {
    controlPoints.setHoverState(id, hovered);
}

// Both corners are clamped to the preview zone, so a band dragged past its edge is cut there, and
// are then normalised to be comparable with the stored centres.
void ControlPointsController::selectControlPointsByRect(const QRect& rect, bool deselectOthers) {
    const QPointF first = navigatorController.getNormalizedPoint(
        navigatorController.clampToPreviewZone(QPointF(rect.left(), rect.top())));
    // The last pixel inside the band is used: left 10 and width 5 give 14, not 15.
    const QPointF last =
        navigatorController.getNormalizedPoint(navigatorController.clampToPreviewZone(
            QPointF(rect.left() + rect.width() - 1, rect.top() + rect.height() - 1)));
    // The model's flag has the opposite sense, whether to drop the current selection, hence the
    // negation.
    controlPoints.selectControlPointsByRect(
        QRectF(first, QSizeF(last.x() - first.x(), last.y() - first.y())), !deselectOthers);
}

void ControlPointsController::copySelectedControlPoints() {
    // A drag still pending is recorded first, so its entry precedes the copy's and the copy's
    // snapshot already includes the drag.
    storePendingCommand();
    const ControlPointsModel::Selection& selection = controlPoints.getSelectedControlPoints();
    // The ids are copied into a vector because addCopies clears the selection that the reference
    // points to.
    copyControlPoints(std::vector<ControlPointID>(selection.begin(), selection.end()), true);
}

void ControlPointsController::copyControlPoints(const std::vector<ControlPointID>& ids2Copy,
                                                bool withOffset) {
    const Qel::Dictionary before = getCurrentState();
    if (!addCopies(ids2Copy, withOffset)) return;
    // The entry carries the ids of the source points, not those of the new copies.
    recordHistory(Command::CP_COPY, ControlPointsModel::Selection(ids2Copy.begin(), ids2Copy.end()),
                  before);
}

// Closes any earlier gesture before the snapshot, since startPendingCommand would otherwise drop
// its entry. The new entry is started once the copy exists, so a failed copy leaves nothing
// pending.
ControlPointID ControlPointsController::startCopyGesture(ControlPointID id) {
    storePendingCommand();
    const Qel::Dictionary before = getCurrentState();
    if (!addCopies({id}, false)) return -1;
    startPendingCommand(Command::CP_DRAG_COPY, id, before);
    // The copy is the new last row.
    return controlPoints.getData().back().id;
}

bool ControlPointsController::addCopies(const std::vector<ControlPointID>& ids2Copy,
                                        bool withOffset) {
    if (ids2Copy.empty()) return false;
    // Every source must exist before anything changes: a half-done copy has no history entry.
    for (const ControlPointID id : ids2Copy) {
        if (controlPoints.rowOf(id) < 0) {
            qCritical().nospace() << "Unable to copy Control Point with id: " << id;
            return false;
        }
    }
    // Clearing the selection before the loop leaves just the new copies selected at the end.
    controlPoints.setAllCpsSelection(false);
    for (const ControlPointID id : ids2Copy) {
        // Held by value: adding a point changes the model's list, and a reference into it might
        // not survive that.
        const ControlPoint source = getCpById(id);
        QPointF position = navigatorController.getDenormalizedPoint(source.center);
        if (withOffset) {
            // The offset position has to stay within the displayed image, whose size comes from
            // the navigator for a visible source while the navigator is enabled, and from the zoom
            // controller otherwise.
            const QSize shown = source.visible && navigatorController.enabled()
                                    ? navigatorController.zoomedImageRectSize()
                                    : zoomController.zoomedImageSize();
            position = ControlPoint::findPositionWithOffsetInArea(
                position, kCopyOffset, QRect(0, 0, shown.width(), shown.height()));
        }
        addCPToModel(getControlPointCopy(source, position));
    }
    return true;
}

// The copy gets a fresh id, a default name and the given position. The source's name and active
// switch are not carried over, so a copy of "Sky" may be called "Control Point 5".
ControlPoint ControlPointsController::getControlPointCopy(const ControlPoint& source,
                                                          const QPointF& position) {
    ControlPoint copy = createControlPoint(position);
    copy.sliders = source.sliders;
    // Overrides the inking value that createControlPoint took from the current view.
    copy.inking = source.inking;
    copy.diameter = source.diameter;
    // The preview diameter is copied along with the normalised one, because createControlPoint
    // computed the geometry before the source's diameter was set.
    copy.diameterUi = source.diameterUi;
    return copy;
}

void ControlPointsController::removeSelectedControlPoints() {
    if (controlPoints.getSelectedControlPoints().empty()) return;
    // Adding mode ends and a pending gesture is recorded before the question appears, so both
    // happen even if the user cancels.
    disableAddingControlPointsMode();
    storePendingCommand();
    ui::window::PopupController::instance().displayPopup(ui::window::PopupContent(
        ui::window::PopupContent::SHOW_AGAIN_POPUP, tr("Warning"), QString(),
        tr("Do you really want to delete all selected control points?"),
        ui::window::popupKeys::kDeleteControlPoint, {tr("Delete now"), tr("Cancel")},
        [self = QPointer<ControlPointsController>(this)](const ui::window::PopupInfo&) {
            // The user may answer after the controller is gone.
            if (self) self->removeConfirmed();
        },
        QString(), QString(), false, false));
}

void ControlPointsController::removeConfirmed() {
    const Qel::Dictionary before = getCurrentState();
    // The selection is read when the user confirms, not when the popup opened, and copied because
    // the removal below empties it while the history still needs the ids.
    const ControlPointsModel::Selection ids = controlPoints.getSelectedControlPoints();
    controlPoints.removeSelectedControlPoints();
    requestUpdate();
    recordHistory(Command::CP_DELETE, ids, before);
}

bool ControlPointsController::rename(ControlPointID id, const QString& newName) {
    // Trimming works on UTF-8 bytes. The listed characters are all ASCII and never occur inside a
    // multi-byte character, so other letters stay intact.
    const QString name = QString::fromStdString(
        boost::algorithm::trim_copy_if(newName.toStdString(), boost::is_any_of(" \t\n\v\f\r")));
    // The check covers every point, this one included, so entering the current name again also
    // returns false.
    if (name.isEmpty() || !nameUnique(name)) return false;
    const Qel::Dictionary before = getCurrentState();
    if (!updateControlPoint(id, [&name](ControlPoint& point) {
            point.name = name;
            return true;
        })) {
        qWarning().nospace() << "unable to rename control point id: " << id;
        return false;
    }
    // Keeps later default names from colliding with this one. Renaming to "Control Point 12" while
    // the next number is 5 makes the next point 13; ids 5 to 12 are skipped, as id and name share
    // the counter.
    raiseCounterForName(name, tr("Group"), groupNextInd);
    raiseCounterForName(name, tr("Control Point"), controlPointNextInd);
    // A "Multiple" header does not depend on one point's name, so the rename leaves it unchanged
    // and needs no signal.
    if (getCpById(id).selected && getSlidersBlockHeader() != tr("Multiple"))
        Q_EMIT slidersBlockHeaderChanged();
    recordHistory(Command::CP_RENAME, {id}, before);
    return true;
}

}  // namespace ui::controlPoint
