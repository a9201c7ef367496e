#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "filter/KavParameterInfo.h"
#include "filter/colorPicker/ColorPickerController.h"
#include "filter/controlPoint/ControlPoint.h"
#include "filter/controlPoint/ControlPointsModel.h"
#include "history/ControlPointHistoryCommand.h"
#include "history/HistoryCommandController.h"
#include "logic/IImageContainer.h"
#include "logic/IProcessingEngine.h"

class KavCorrectionController;
class QQmlApplicationEngine;

namespace ui::image {
class NavigatorUIController;
class ZoomUIController;
}  // namespace ui::image

namespace ui::controlPoint {

// Edits the control points of the current image for QML and the preview: hands out ids and
// default names, turns each user operation into a change of the points, a deferred engine update
// and one undo-history entry, and converts the points to and from the engine form
// ("LocalParameters") and the UI form (keys of "UIParams") of the filter controller's parameter
// trees. The filter controller owns it and answers controlPointsChanged with one engine update.
// Positions from QML are preview pixels relative to the displayed image; the points keep
// normalised centres and diameters. GUI thread only.
class ControlPointsController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isAddingControlPointsEnabled READ getIsAddingControlPointsEnabled NOTIFY
                   isAddingControlPointsEnabledChanged)
    Q_PROPERTY(int selectedCpAmount READ getSelectedCpAmount WRITE setSelectedCpAmount NOTIFY
                   selectedCpAmountChanged)
    Q_PROPERTY(
        QString slidersBlockHeader READ getSlidersBlockHeader NOTIFY slidersBlockHeaderChanged)
    Q_PROPERTY(bool isUngroupingPossible READ getIsUngroupingPossible WRITE setIsUngroupingPossible
                   NOTIFY isUngroupingPossibleChanged)
    Q_PROPERTY(bool isGroupingPossible READ getIsGroupingPossible WRITE setIsGroupingPossible NOTIFY
                   isGroupingPossibleChanged)
public:
    using CommandID = ui::history::HistoryCommandController::CommandID;
    using ColorReport = std::vector<std::pair<int, Qel::Color>>;

    ControlPointsController(
        const std::shared_ptr<kav::plugin::logic::IProcessingEngine>& engine,
        const std::shared_ptr<kav::plugin::logic::IImageContainer>& container,
        const ui::image::ZoomUIController& zoomController,
        const ui::image::NavigatorUIController& navigatorController,
        const std::vector<KavParameterInfo>& parameterInfos,
        const std::shared_ptr<ui::history::HistoryCommandController>& historyController,
        QObject* parent = nullptr);
    ~ControlPointsController() override;

    // The preview item calls these five through a pointer to this class.
    virtual bool getIsAddingControlPointsEnabled() const;
    Q_INVOKABLE virtual void disableAddingControlPointsMode();
    // Adds a point at `center`; `minOpacity` has no effect.
    Q_INVOKABLE virtual void addControlPoint(const QPointF& center, bool minOpacity);
    Q_INVOKABLE virtual void deselectAllControlPoints();
    Q_INVOKABLE virtual void selectAllControlPoints();

    void setKavCorrectionController(const std::weak_ptr<KavCorrectionController>& controller);
    // Publishes the controller as "ControlPointsController" and its models (ControlPointsModel).
    void registerProperties(QQmlApplicationEngine& engine);
    // Removes every point; both counters back to 1.
    void reset();

    // The engine form of every point, in list order; `inkingMode` tells whether a point is inked.
    Qel::ValueArray getData(bool& inkingMode) const;
    // The control-point keys of "UIParams".
    Qel::Dictionary getUIData() const;
    // Rebuilds the points, selection, groups and counters from a tree's two forms. Elements that
    // make no point are skipped; the id counter stays above every restored id.
    void applyProperties(const Qel::ValueArray& engineForm, const Qel::Dictionary& uiData);
    // Sets the tree's "RasterizationMaskArray" to the ids of the inked points of `uiData`.
    static void injectRasterizationMasks(Qel::Dictionary& tree, const Qel::Dictionary& uiData);
    // Shows the colours the engine reports at the points' centres; asks for no render. A colour
    // for a point that is gone (removed while its render ran) is dropped.
    void updateColors(const ColorReport& colors);

    // Adding mode: presses on the image add points.
    Q_INVOKABLE void enableAddingControlPointsMode();
    Q_INVOKABLE void moveControlPoint(ui::controlPoint::ControlPointID id, const QPointF& center);
    Q_INVOKABLE void setControlPointDiameter(ui::controlPoint::ControlPointID id, double value);
    // Starts a slider drag; replaces (and drops) any pending history entry.
    Q_INVOKABLE void createParameterHistoryCommand(ui::controlPoint::ControlPointID id);
    // Edits the whole selection when `id` is the main selected point, else the point alone.
    Q_INVOKABLE void setControlPointParameter(ui::controlPoint::ControlPointID id,
                                              const QString& paramName, double value);
    // Records the pending entry of a drag (point, ring or slider) in the history.
    Q_INVOKABLE void storeHistoryCommand();
    Q_INVOKABLE void resetSelectedControlPoints();
    Q_INVOKABLE void activateControlPoint(ui::controlPoint::ControlPointID id, bool active);
    Q_INVOKABLE void activateAllControlPoints(bool activate);
    Q_INVOKABLE void setControlPointInking(ui::controlPoint::ControlPointID id, bool inking);
    Q_INVOKABLE void setInkingForAllControlPoints(bool inking);
    Q_INVOKABLE void selectControlPoint(ui::controlPoint::ControlPointID id, bool select,
                                        bool deselectOther);
    Q_INVOKABLE void setControlPointHovered(ui::controlPoint::ControlPointID id, bool hovered);
    // With `deselectOthers` the band adds to the selection (QML passes whether Shift is held).
    Q_INVOKABLE void selectControlPointsByRect(const QRect& rect, bool deselectOthers);
    Q_INVOKABLE void copySelectedControlPoints();
    // Copies the points as regular, selected points, 30 preview pixels away with `withOffset`.
    // Nothing happens when an id names no point.
    Q_INVOKABLE void copyControlPoints(
        const std::vector<ui::controlPoint::ControlPointID>& ids2Copy, bool withOffset);
    // Copies the point in place, alone selected, as the start of a gesture that drags the copy:
    // the copy and its moves are one history entry, recorded by storePendingCommand. Answers the
    // copy's id, or -1 (with nothing changed) when `id` names no point.
    ControlPointID startCopyGesture(ControlPointID id);
    // Records the entry of a gesture still pending (a drag, a copy being dragged); nothing
    // without one.
    void storePendingCommand();
    // Asks the user, then removes the selected points.
    Q_INVOKABLE void removeSelectedControlPoints();
    // Stores the trimmed name; false for a blank name, a name some point has, or no such point.
    Q_INVOKABLE bool rename(ui::controlPoint::ControlPointID id, const QString& newName);
    Q_INVOKABLE void groupSelectedControlPoints();
    Q_INVOKABLE void ungroupSelectedControlPoints();
    // Colours the selected points and moves their sliders towards the colour.
    Q_INVOKABLE void updateSelectedCPsColor(const QColor& userColor, bool addHistoryCommand = true);
    // Colours the selected points with the rendered image's colour under the preview point, once
    // the engine has read it.
    Q_INVOKABLE void applyColorByDropper(const QPointF& dropperPosition);

    int getSelectedCpAmount() const;
    QString getSlidersBlockHeader() const;
    bool getIsGroupingPossible() const;
    void setIsGroupingPossible(bool possible);
    bool getIsUngroupingPossible() const;
    void setIsUngroupingPossible(bool possible);
    void validateIsGroupingOrUngroupingPossible();

    ControlPoint createControlPoint(const QPointF& position);
    void addCPToModel(const ControlPoint& point);
    ControlPoint getControlPointCopy(const ControlPoint& source, const QPointF& position);
    void setControlPointCenter(ControlPointID id, const QPointF& position);
    // Sets the point's sliders from a dictionary of parameter values; parameters the dictionary
    // lacks keep their values, and with `skipLocated` so do those with a location.
    bool setControlPointParameters(ControlPointID id, const Qel::Dictionary& values,
                                   bool requestUpdate, bool skipLocated);
    // Computes the point's preview geometry; true when it changed.
    bool updateControlPointUIInfo(ControlPoint& point) const;

    bool isInkingModeEnabled() const;
    bool nameUnique(const QString& name) const;
    // Throws std::runtime_error for an id that names no point.
    const ControlPoint& getCpById(ControlPointID id) const;
    int getNumberOfExistingControlPoints() const;
    const ControlPointsModel& model() const;

public Q_SLOTS:
    // Refreshes the preview geometry of every point after the shown part of the image changed.
    void updateControlPointsUIInfo();
    void setSelectedCpAmount(std::size_t size);

Q_SIGNALS:
    void isAddingControlPointsEnabledChanged();
    void controlPointsChanged();
    void selectedCpAmountChanged();
    void slidersBlockHeaderChanged();
    void isUngroupingPossibleChanged();
    void isGroupingPossibleChanged(bool isGroupingPossible);

private:
    using Change = std::function<bool(ControlPoint&)>;

    // Stores `value` in `field`; true when that changed it.
    template <typename T>
    static bool assign(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        return true;
    }
    // A change that sets one switch of a point.
    static Change setSwitch(bool ControlPoint::*field, bool value);

    Qel::Dictionary getCurrentState() const;
    // Applies the change to a copy of the point's row and writes it back when it reports a
    // change; false, with a warning, for an id that names no point.
    bool updateControlPoint(ControlPointID id, const Change& change);
    bool updateControlPointOrGroup(ControlPointID id, const Change& change);
    // In row order; the rows are looked up again for each change.
    void updateEveryControlPoint(const Change& change);
    // Starts the 50 ms timer unless it runs: a burst of requests gives one update.
    void requestUpdate();
    void recordHistory(CommandID commandId, const ControlPointsModel::Selection& ids,
                       const Qel::Dictionary& before);
    void startPendingCommand(CommandID commandId, ControlPointID id, const Qel::Dictionary& before);
    // Adds a selected copy of each point, alone selected, 30 preview pixels away with
    // `withOffset`; false, with nothing changed, when the list is empty or an id names no point.
    bool addCopies(const std::vector<ControlPointID>& ids2Copy, bool withOffset);
    void removeConfirmed();

    ControlPoint::ParameterInfos parameterInfos;
    const ui::image::ZoomUIController& zoomController;
    const ui::image::NavigatorUIController& navigatorController;
    int controlPointNextInd = 1;
    int groupNextInd = 1;
    ControlPointsModel controlPoints;
    bool isAddingControlPointsEnabled = false;
    std::shared_ptr<ui::history::HistoryCommandController> historyController;
    std::unique_ptr<ui::history::ControlPointHistoryCommand> pendingCommand;
    ui::colorPicker::ColorPickerController colorPicker;
    int selectedCpAmount = 0;
    std::weak_ptr<KavCorrectionController> correctionController;
    bool isUngroupingPossible = false;
    bool isGroupingPossible = false;
    QTimer updateTimer;
};

}  // namespace ui::controlPoint
