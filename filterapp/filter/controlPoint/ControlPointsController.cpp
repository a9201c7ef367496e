/*
 * Holds the control points being edited and ties them to the preview, QML, the correction
 * controller and the undo history. Single-point edits go through updateControlPoint, which changes
 * a copy of the row and writes it back only if something differs; requests for an engine update
 * pass through a timer that merges bursts. getData and getUIData write the points out in the
 * engine and UI forms, and applyProperties rebuilds the list from those forms. A history entry is
 * made of two snapshots of the corrections, so the first must be taken ahead of the edit.
 */
#include "filter/controlPoint/ControlPointsController.h"

#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "filter/KavCorrectionController.h"
#include "image/ColorConversion.h"
#include "image/NavigatorUIController.h"
#include "image/ZoomUIController.h"
#include "logic/ControlPointGroups.h"

namespace ui::controlPoint {

namespace {

constexpr int kUpdateDelayMs = 50;
constexpr const char* kSelectedCpIds = "SelectedCpIds";
constexpr const char* kGroups = "Groups";
constexpr const char* kCPsInfo = "CPsInfo";
constexpr const char* kGroupNextInd = "GroupNextInd";
constexpr const char* kGroupRealNames = "GroupRealNames";
constexpr const char* kControlPointNextInd = "ControlPointNextInd";
constexpr const char* kRasterizationMaskArray = "RasterizationMaskArray";

Qel::ValueArray idArray(const std::deque<ControlPointID>& ids) {
    Qel::ValueArray array;
    for (const ControlPointID id : ids) array.Append(Qel::Value(id));
    return array;
}

// A missing counter reads as 1, the value reset() starts from.
int counterOr1(const Qel::Dictionary& uiData, const char* key) {
    const Qel::Value value = uiData.GetValueForKey(key);
    return value.IsValid() ? value.AsInt() : 1;
}

}  // namespace

ControlPointsController::ControlPointsController(
    const std::shared_ptr<kav::plugin::logic::IProcessingEngine>& engine,
    const std::shared_ptr<kav::plugin::logic::IImageContainer>& container,
    const ui::image::ZoomUIController& zoom, const ui::image::NavigatorUIController& navigator,
    const std::vector<KavParameterInfo>& infos,
    const std::shared_ptr<ui::history::HistoryCommandController>& history, QObject* parent)
    : QObject(parent),
      zoomController(zoom),
      navigatorController(navigator),
      historyController(history),
      colorPicker(engine, container) {
    // Sliders hold their descriptor by shared pointer, so copying a point does not copy
    // descriptors, and the caller's list need not outlive the constructor.
    parameterInfos.reserve(infos.size());
    for (const KavParameterInfo& info : infos)
        parameterInfos.push_back(std::make_shared<const KavParameterInfo>(info));
    updateTimer.setInterval(kUpdateDelayMs);
    connect(&updateTimer, &QTimer::timeout, this, &ControlPointsController::controlPointsChanged);
    updateTimer.setSingleShot(true);
    connect(&controlPoints, &ControlPointsModel::selectionChanged, this,
            &ControlPointsController::setSelectedCpAmount);
    connect(&navigatorController, &ui::image::NavigatorUIController::imageUpdateRequested, this,
            &ControlPointsController::updateControlPointsUIInfo);
}

ControlPointsController::~ControlPointsController() = default;

void ControlPointsController::setKavCorrectionController(
    const std::weak_ptr<KavCorrectionController>& controller) {
    correctionController = controller;
}

void ControlPointsController::registerProperties(QQmlApplicationEngine& engine) {
    engine.rootContext()->setContextProperty(QStringLiteral("ControlPointsController"), this);
    controlPoints.registerProperties(engine);
}

void ControlPointsController::reset() {
    // The counters may go back to 1 only because the rows are cleared in the same call; with rows
    // left, a new point could take an id already in use.
    controlPointNextInd = 1;
    groupNextInd = 1;
    controlPoints.reset();
}

Qel::Dictionary ControlPointsController::getCurrentState() const {
    // The correction controller is held weakly, so it may be gone; the state is then an empty
    // dictionary.
    const std::shared_ptr<KavCorrectionController> controller = correctionController.lock();
    return controller ? controller->getCorrections(true) : Qel::Dictionary();
}

void ControlPointsController::requestUpdate() {
    // A running timer is left alone: requests at 0, 20 and 40 ms give one signal at about 50 ms.
    // Restarting it on each request would hold the signal back for as long as a drag keeps asking.
    if (!updateTimer.isActive()) updateTimer.start();
}

// ---- History ------------------------------------------------------------------------------------

void ControlPointsController::recordHistory(CommandID commandId,
                                            const ControlPointsModel::Selection& ids,
                                            const Qel::Dictionary& before) {
    // The state after the edit is read here, so the edit must be complete before this call, while
    // `before` must have been read ahead of it.
    historyController->addHistoryCommand(new ui::history::ControlPointHistoryCommand(
        commandId, std::vector<int>(ids.begin(), ids.end()), *historyController,
        correctionController, getCurrentState(), before));
}

void ControlPointsController::startPendingCommand(CommandID commandId, ControlPointID id,
                                                  const Qel::Dictionary& before) {
    // The after state given here is provisional; storeHistoryCommand replaces it when the gesture
    // ends. A command still pending is destroyed unrecorded by this assignment, so one that
    // matters has to be stored first.
    pendingCommand = std::make_unique<ui::history::ControlPointHistoryCommand>(
        commandId, std::vector<int>{id}, *historyController, correctionController,
        getCurrentState(), before);
}

void ControlPointsController::storeHistoryCommand() {
    if (!pendingCommand) {
        qCritical("Imposible to store empty command!");
        return;
    }
    pendingCommand->setAfterState(getCurrentState());
    // release() hands the command over and leaves the pointer empty, so a second store cannot pass
    // on the same command again.
    historyController->addHistoryCommand(pendingCommand.release());
}

void ControlPointsController::storePendingCommand() {
    // Having nothing pending is normal here, as after a press without a drag, so this stays quiet
    // where storeHistoryCommand would log an error.
    if (pendingCommand) storeHistoryCommand();
}

// ---- Rows ---------------------------------------------------------------------------------------

bool ControlPointsController::updateControlPoint(ControlPointID id, const Change& change) {
    const int row = controlPoints.rowOf(id);
    if (row < 0) {
        qWarning().nospace() << "Control point id: " << id << " not found!";
        return false;
    }
    // The change works on a copy, and the row is replaced only when the change reports a
    // difference, so an edit that alters nothing refreshes no view. The caller gets false both for
    // that and for an unknown id.
    ControlPoint point = controlPoints.getData()[static_cast<std::size_t>(row)];
    if (!change(point)) return false;
    controlPoints.refreshElem(static_cast<std::size_t>(row), point);
    return true;
}

bool ControlPointsController::updateControlPointOrGroup(ControlPointID id, const Change& change) {
    const ControlPointsModel::Groups& groups = controlPoints.getGroupsInfo();
    const auto group = groups.find(id);
    // Groups are keyed by the id of their main point. Any other id, including that of another
    // member of a group, changes that one point alone.
    if (group == groups.end()) return updateControlPoint(id, change);
    // Copied so that the loop does not depend on the model's own list while the rows are being
    // refreshed.
    const std::deque<ControlPointID> members = group->second;
    bool changed = false;
    // The update stands left of the || so that it runs for each member; the other way round, the
    // first change would keep the remaining members from being updated.
    for (const ControlPointID member : members)
        changed = updateControlPoint(member, change) || changed;
    return changed;
}

bool ControlPointsController::updateControlPointUIInfo(ControlPoint& point) const {
    const QSize image = zoomController.originalImageSize();
    const QRect shown = navigatorController.currentImageRect();
    const double zoom = zoomController.zoomFactor();
    // From a fraction of the full image to preview pixels: with an image 4000 wide, a centre at
    // 0.5, the shown part starting at 1000 and a zoom of 0.5, x is (2000 - 1000) * 0.5 = 500.
    const QPointF centerUi((point.center.x() * image.width() - shown.left()) * zoom,
                           (point.center.y() * image.height() - shown.top()) * zoom);
    const QRect visibleArea(0, 0, qRound(shown.width() * zoom), qRound(shown.height() * zoom));
    // With the navigator off, each point counts as visible. Otherwise the rounded centre must fall
    // inside the area, whose right and bottom edges are exclusive: in an area 400 wide, 399.4
    // rounds to 399 and is inside, while 399.6 rounds to 400 and is not.
    const bool visible = !navigatorController.enabled() ||
                         visibleArea.contains(QPoint(qRound(centerUi.x()), qRound(centerUi.y())));
    const double diameterUi = navigatorController.getDenormilizedRange(point.diameter);
    // These two are assigned in statements of their own because a || chain stops at the first true
    // and would leave the later fields stale.
    const bool resized = assign(point.diameterUi, diameterUi);
    const bool revealed = assign(point.visible, visible);
    return assign(point.centerUi, centerUi) || resized || revealed;
}

void ControlPointsController::updateEveryControlPoint(const Change& change) {
    // The ids are gathered first, since each update writes to the rows this loop would otherwise
    // be walking.
    std::vector<ControlPointID> ids;
    for (const ControlPoint& point : controlPoints.getData()) ids.push_back(point.id);
    for (const ControlPointID id : ids) updateControlPoint(id, change);
}

void ControlPointsController::updateControlPointsUIInfo() {
    updateEveryControlPoint(
        [this](ControlPoint& point) { return updateControlPointUIInfo(point); });
    // Sent at once and not through the timer, whether or not a point has changed.
    Q_EMIT controlPointsChanged();
}

// ---- Records ------------------------------------------------------------------------------------

Qel::ValueArray ControlPointsController::getData(bool& inkingMode) const {
    // Worked out once for the whole list, because how one point is written depends on whether some
    // other point is inked.
    inkingMode = isInkingModeEnabled();
    Qel::ValueArray engineForm;
    for (const ControlPoint& point : controlPoints.getData())
        engineForm.Append(Qel::Value(ControlPoint::toDictionary(point, inkingMode)));
    return engineForm;
}

Qel::Dictionary ControlPointsController::getUIData() const {
    const bool inkingMode = isInkingModeEnabled();
    Qel::ValueArray groups;
    // Each group becomes a dictionary with a single key, the main point's id as text: group 3 with
    // points 3 and 5 is written as {"3": [3, 5]}.
    for (const auto& [key, members] : controlPoints.getGroupsInfo())
        groups.Append(
            Qel::Value(Qel::Dictionary{{std::to_string(key), Qel::Value(idArray(members))}}));
    Qel::ValueArray cpsInfo;
    for (const ControlPoint& point : controlPoints.getData())
        cpsInfo.Append(Qel::Value(ControlPoint::toUIDictionary(point, inkingMode)));
    Qel::Dictionary realNames;
    for (const auto& [key, name] : controlPoints.getGroupRealNames())
        realNames.SetValueForKey(std::to_string(key), Qel::Value(name));
    return Qel::Dictionary{
        {kSelectedCpIds, Qel::Value(idArray(controlPoints.getSelectedControlPoints()))},
        {kGroups, Qel::Value(groups)},
        {kCPsInfo, Qel::Value(cpsInfo)},
        {kGroupNextInd, Qel::Value(groupNextInd)},
        {kGroupRealNames, Qel::Value(realNames)},
        {kControlPointNextInd, Qel::Value(controlPointNextInd)}};
}

void ControlPointsController::injectRasterizationMasks(Qel::Dictionary& tree,
                                                       const Qel::Dictionary& uiData) {
    Qel::ValueArray masks;
    for (const Qel::Value& element : uiData.GetValueForKey(kCPsInfo).AsValueArray()) {
        const Qel::Dictionary info = element.AsDictionary();
        // Only a point the user inked shows its mask; 2 marks an active point hidden by inking.
        if (info.GetValueForKey("Inking").AsInt() == ControlPoint::kInked)
            masks.Append(Qel::Value(std::to_string(info.GetValueForKey("Id").AsInt())));
    }
    // Set even when no point is inked, so that the tree does not keep the masks of an earlier
    // state.
    tree.SetValueForKey(kRasterizationMaskArray, Qel::Value(masks));
}

void ControlPointsController::applyProperties(const Qel::ValueArray& engineForm,
                                              const Qel::Dictionary& uiData) {
    const UIFormIndex cpsInfo(uiData.GetValueForKey(kCPsInfo).AsValueArray());
    // The tree does not keep a colour chosen beyond the sliders' reach: the point of the same id
    // keeps it through undo and redo, named again whenever its sliders hold those values.
    std::unordered_map<ControlPointID, ControlPoint::UnreachedColor> unreached;
    for (const ControlPoint& earlier : controlPoints.getData())
        if (earlier.unreached) unreached.emplace(earlier.id, *earlier.unreached);
    std::vector<ControlPoint> points;
    points.reserve(engineForm.Count());
    for (const Qel::Value& element : engineForm) {
        std::optional<ControlPoint> point =
            ControlPoint::fromDictionary(element.AsDictionary(), cpsInfo, parameterInfos);
        // An element that cannot be read is left out by itself; the others are still restored.
        if (!point) continue;
        // Preview position, size and visibility are filled in before the rows go to the model, so
        // it receives complete points.
        updateControlPointUIInfo(*point);
        if (const auto kept = unreached.find(point->id); kept != unreached.end())
            point->unreached = kept->second;
        points.push_back(std::move(*point));
    }
    groupNextInd = counterOr1(uiData, kGroupNextInd);
    // The stored counter is only a lower bound. With a stored 4 and restored ids 2 and 7, the loop
    // below raises it to 8. An id equal to the largest int is passed over, since adding 1 to it
    // would overflow.
    controlPointNextInd = counterOr1(uiData, kControlPointNextInd);
    // A new point must not take the id of a restored one.
    for (const ControlPoint& point : points)
        if (point.id >= controlPointNextInd && point.id < std::numeric_limits<int>::max())
            controlPointNextInd = point.id + 1;
    ControlPointsModel::Selection selection;
    for (const Qel::Value& id : uiData.GetValueForKey(kSelectedCpIds).AsValueArray())
        selection.push_back(id.AsInt());
    // Rows, selection and groups are replaced in one call, as the selection and the groups refer
    // to the rows by id.
    controlPoints.reset(std::move(points), selection, kav::plugin::common::getGroups(uiData),
                        kav::plugin::common::getGroupsRealNames(uiData));
    // Announced here because setSelectedCpAmount returns early when the new selection has as many
    // points as the old one, although the main point or its name may differ. The grouping flags
    // are checked again below for the same reason.
    Q_EMIT slidersBlockHeaderChanged();
    requestUpdate();
    validateIsGroupingOrUngroupingPossible();
}

// ---- Groups and the selection summary -----------------------------------------------------------

int ControlPointsController::getSelectedCpAmount() const { return selectedCpAmount; }

void ControlPointsController::setSelectedCpAmount(std::size_t size) {
    const int amount = static_cast<int>(size);
    if (amount == selectedCpAmount) return;
    selectedCpAmount = amount;
    Q_EMIT selectedCpAmountChanged();
    Q_EMIT slidersBlockHeaderChanged();
    validateIsGroupingOrUngroupingPossible();
}

bool ControlPointsController::getIsGroupingPossible() const { return isGroupingPossible; }

void ControlPointsController::setIsGroupingPossible(bool possible) {
    if (possible == isGroupingPossible) return;
    isGroupingPossible = possible;
    Q_EMIT isGroupingPossibleChanged(possible);
}

bool ControlPointsController::getIsUngroupingPossible() const { return isUngroupingPossible; }

void ControlPointsController::setIsUngroupingPossible(bool possible) {
    if (possible == isUngroupingPossible) return;
    isUngroupingPossible = possible;
    Q_EMIT isUngroupingPossibleChanged();
}

void ControlPointsController::validateIsGroupingOrUngroupingPossible() {
    // Counts what a new group could join: a regular point is one unit, and a group is one through
    // its main point. One regular point selected with a group of three gives 2 units, so both
    // grouping and ungrouping are possible; the group alone gives 1, so only ungrouping is.
    int units = 0;
    bool groupSelected = false;
    for (const ControlPointID id : controlPoints.getSelectedControlPoints()) {
        const ControlPoint* point = controlPoints.findRow(id);
        if (!point) continue;
        if (point->type == ControlPoint::GROUP) {
            groupSelected = true;
        } else {
            ++units;
        }
    }
    setIsGroupingPossible(units > 1);
    setIsUngroupingPossible(groupSelected);
}

QString ControlPointsController::getSlidersBlockHeader() const {
    const ControlPointsModel::Selection& selection = controlPoints.getSelectedControlPoints();
    if (selection.empty()) return QString();
    // The first id of the selection is the main point, whose name stands for the selection where
    // one name can.
    const ControlPoint* main = controlPoints.findRow(selection.front());
    if (!main) return QString();
    if (selection.size() == 1) return main->name;
    const ControlPointsModel::Groups& groups = controlPoints.getGroupsInfo();
    // The size comparison tells a group selected alone from one selected with other points: for a
    // group of 3, a selection of 3 shows its name and a selection of 4 shows "Multiple".
    const auto group = groups.find(main->id);
    // Exactly one whole group: its name.
    if (main->type == ControlPoint::GROUP_MAIN && group != groups.end() &&
        group->second.size() == selection.size())
        return main->name;
    return tr("Multiple");
}

void ControlPointsController::groupSelectedControlPoints() {
    if (!isGroupingPossible) {
        qWarning("Need more than 1 CP or 1 group to create new group");
        return;
    }
    // A drag or copy not yet recorded goes into the history first, so that it stays a separate
    // entry ahead of this one and its changes are already part of `before`.
    storePendingCommand();
    const Qel::Dictionary before = getCurrentState();
    // A copy, because grouping may alter the model's selection while the entry has to name the
    // points selected beforehand.
    const ControlPointsModel::Selection ids = controlPoints.getSelectedControlPoints();
    const QString name = tr("Group") + QLatin1Char(' ') + QString::number(groupNextInd);
    // The name above has used the current number, so the first group is number 1. At the largest
    // int the counter stays put instead of overflowing, and later groups share that number.
    if (groupNextInd < std::numeric_limits<int>::max()) ++groupNextInd;
    controlPoints.groupSelectedControlPoints(name);
    requestUpdate();
    // Set directly, since the number of selected points may be unchanged and setSelectedCpAmount
    // would then not work the flags out again.
    setIsGroupingPossible(false);
    setIsUngroupingPossible(true);
    recordHistory(ui::history::HistoryCommandController::CP_GROUP, ids, before);
}

void ControlPointsController::ungroupSelectedControlPoints() {
    if (!isUngroupingPossible) {
        qDebug("Ungroup is not possible");
        return;
    }
    storePendingCommand();
    const Qel::Dictionary before = getCurrentState();
    const ControlPointsModel::Selection ids = controlPoints.getSelectedControlPoints();
    controlPoints.ungroupSelectedControlPoints();
    setIsUngroupingPossible(false);
    recordHistory(ui::history::HistoryCommandController::CP_UNGROUP, ids, before);
}

// ---- Colour -------------------------------------------------------------------------------------

void ControlPointsController::updateColors(const ColorReport& colors) {
    for (const auto& [id, color] : colors) {
        // A render asked for before its point was removed still reports it: nothing to show.
        if (controlPoints.rowOf(id) < 0) {
            qDebug().nospace() << "Dropped the colour of control point " << id << ", which is gone";
            continue;
        }
        const QColor shown = ui::common::color::convertToQColor(color);
        // The colour is the result of a render, so storing it does not request another one.
        updateControlPoint(id,
                           [&shown](ControlPoint& point) { return assign(point.color, shown); });
    }
}

void ControlPointsController::updateSelectedCPsColor(const QColor& userColor,
                                                     bool addHistoryCommand) {
    // The snapshot is needed only for a history entry, so a change that is not recorded skips
    // building it.
    const Qel::Dictionary before = addHistoryCommand ? getCurrentState() : Qel::Dictionary();
    const ControlPointsModel::Selection ids = controlPoints.getSelectedControlPoints();
    bool anyChanged = false;
    for (const ControlPointID id : ids) {
        // A point that already has this colour reports no change and is passed over below, so its
        // sliders are not converted again.
        const bool changed = updateControlPoint(
            id, [&userColor](ControlPoint& point) { return assign(point.color, userColor); });
        if (!changed) {
            qDebug().nospace() << "Unable to set color for CP: " << id;
            continue;
        }
        anyChanged = true;
        // getCpById throws for an unknown id, but the update just above has found this row.
        const Qel::Dictionary corrections =
            colorPicker.getCorrectionsToConvertColor(getCpById(id).center, userColor);
        setControlPointParameters(id, corrections, false, true);
        // Where the conversion stopped at a slider's limit the render shows the nearest colour
        // the sliders give; the point keeps the chosen one so that the window can name both.
        updateControlPoint(id, [&](ControlPoint& point) {
            // Left empty when the conversion stays within the limits, which clears what an earlier
            // choice may have stored. The sliders copied here already hold the converted values,
            // so a later edit shows up as a difference from them.
            std::optional<ControlPoint::UnreachedColor> unreached;
            if (ControlPoint::reachesSliderLimit(point.sliders, corrections))
                unreached = ControlPoint::UnreachedColor{userColor, point.sliders};
            return assign(point.unreached, unreached);
        });
    }
    // One entry covers the whole selection, and there is none when no point took the new colour.
    if (anyChanged && addHistoryCommand)
        recordHistory(ui::history::HistoryCommandController::CP_COLOR, ids, before);
}

bool ControlPointsController::setControlPointParameters(ControlPointID id,
                                                        const Qel::Dictionary& values,
                                                        bool requestEngineUpdate,
                                                        bool skipLocated) {
    const bool changed = updateControlPoint(id, [&](ControlPoint& point) {
        bool any = false;
        for (ControlPoint::Slider& slider : point.sliders) {
            // A descriptor with a location of its own is kept elsewhere than the local parameters;
            // with skipLocated set, such a slider is not touched even if `values` has its name.
            if (skipLocated && slider.info->locationInDic) continue;
            bool isNumber = false;
            // The value is looked up by the descriptor's name and stored as given; keeping it
            // within the slider's range is up to the caller.
            const double value =
                values.GetValueForKey(slider.info->name.toStdString()).AsDouble(&isNumber);
            // A parameter the conversion does not name keeps its value.
            if (isNumber) any = assign(slider.value, value) || any;
        }
        return any;
    });
    if (changed && requestEngineUpdate) requestUpdate();
    return changed;
}

void ControlPointsController::applyColorByDropper(const QPointF& dropperPosition) {
    // The colour goes to the points selected when it arrives, not to those selected when it was
    // asked for, because updateSelectedCPsColor reads the selection itself.
    colorPicker.getPixelColorByCoordinate(
        navigatorController.getGlobalPoint(dropperPosition),
        [self = QPointer<ControlPointsController>(this)](const QColor& color) {
            // The colour may arrive after the controller is gone.
            if (self) self->updateSelectedCPsColor(color, true);
        });
}

// ---- Queries ------------------------------------------------------------------------------------

bool ControlPointsController::isInkingModeEnabled() const {
    const std::vector<ControlPoint>& points = controlPoints.getData();
    return std::any_of(points.begin(), points.end(),
                       [](const ControlPoint& point) { return point.inking; });
}

bool ControlPointsController::nameUnique(const QString& name) const {
    const std::vector<ControlPoint>& points = controlPoints.getData();
    // The comparison is exact, including case. A point's own current name counts as taken too.
    return std::none_of(points.begin(), points.end(),
                        [&name](const ControlPoint& point) { return point.name == name; });
}

const ControlPoint& ControlPointsController::getCpById(ControlPointID id) const {
    // The reference returned points into the model's rows, so it must not be kept across a change
    // of the list. An unknown id throws here, whereas updateControlPoint only logs a warning.
    const ControlPoint* point = controlPoints.findRow(id);
    if (!point)
        throw std::runtime_error("Could not provide parameters for non existent Control Point id!");
    return *point;
}

int ControlPointsController::getNumberOfExistingControlPoints() const {
    // Counts rows, so each point of a group counts separately.
    return controlPoints.rowCount();
}

const ControlPointsModel& ControlPointsController::model() const { return controlPoints; }

}  // namespace ui::controlPoint
