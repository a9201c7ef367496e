#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <boost/signals2/connection.hpp>
#include <memory>
#include <optional>
#include <string>

#include "curve/LACController.h"
#include "filter/CorrectionModelContent.h"
#include "filter/EditKeyReview.h"
#include "filter/VignetteController.h"
#include "filter/controlPoint/ControlPointsController.h"
#include "filter/whiteBalance/IWhiteBalanceController.h"
#include "histogram/HistogramModel.h"
#include "history/FilterParameterCommand.h"
#include "history/HistoryCommandController.h"
#include "image/IImageCorrectionController.h"
#include "logic/IKavPlugin.h"
#include "preset/IPresetCorrectionController.h"

class QQmlApplicationEngine;

namespace ui::image {
class NavigatorUIController;
class ZoomUIController;
}  // namespace ui::image

// The filter controller: owns every object that holds a filter parameter (the slider models,
// preset and choice lists read from the correction-model file, and the side tools), assembles
// their values into one parameter tree for the processing engine, and puts stored, preset or
// undone trees back into them. QML edits parameters through its invokable operations; slider
// bursts reach the engine once, 50 ms after their first change, everything else at once, and
// every change the user makes becomes one history entry. GUI thread only, except
// updateEngineParameters, which any thread may call.
class KavCorrectionController : public QObject,
                                public ui::preset::IPresetCorrectionController,
                                public ui::image::IImageCorrectionController,
                                public std::enable_shared_from_this<KavCorrectionController> {
    Q_OBJECT
public:
    using CommandID = ui::history::HistoryCommandController::CommandID;
    // Which histogram an engine histogram feeds: the one behind the curves, or the one that
    // follows every render.
    enum HistogramType : int { LACHistogram = 0, DynamicHistogram = 1 };

    // The zoom and navigator controllers are the image geometry of the side tools that place
    // things on the image.
    KavCorrectionController(
        const QJsonDocument& correctionModel,
        std::shared_ptr<kav::plugin::logic::IKavPlugin> plugin,
        const ui::image::ZoomUIController& zoomController,
        const ui::image::NavigatorUIController& navigatorController,
        const std::shared_ptr<ui::history::HistoryCommandController>& historyController);
    ~KavCorrectionController() override;

    // Hands the side tools their way back to this controller; once, after a shared pointer owns
    // it and before any history command is made.
    void InitWeakPointers();
    // Publishes the controller as "FilterParametersControl", its models as
    // "FilterParametersModel" followed by their names in the correction model, and the side tools
    // under their own names.
    void registerProperties(QQmlApplicationEngine& engine);
    // While blocked, the models announce nothing and applied trees are not sent to the engine;
    // unblocking makes views read every model again.
    void blockAllSignals(bool block);

    Qel::Dictionary getCorrections(bool withLocal) const override;
    // What of `edit` this filter took nothing from, once applyCorrections has taken it:
    // reviewEditKeys beside `before`, getCorrections(true) before the edit was applied, and
    // getCorrections(true) now. The filter's own activation key, the first of the correction
    // model, counts as a setting of it; its further ones are shared switches.
    EditKeyReview reviewEdit(const Qel::Dictionary& edit, const Qel::Dictionary& before) const;
    // The tree as the engine takes it: relocated parameters moved to their engine places.
    Qel::Dictionary getCorrectionsForEngine() const override;
    // Sends the current tree to the engine. Called off the GUI thread, the call is handed to the
    // GUI thread, where the models live.
    void updateEngineParameters(const std::shared_ptr<Qel::Progress>& progress) override;
    void applyCorrections(const Qel::Dictionary& corrections,
                          const std::shared_ptr<Qel::Progress>& progress,
                          bool updateEngine) override;
    void reset(bool updateEngine, const std::shared_ptr<Qel::Progress>& progress, bool resetCurves,
               bool resetControlPoints);
    // Starts the history of a freshly loaded image; `storedParameters` is the JSON of the tree
    // the image carried, empty for none.
    void prepareInitialState(const std::string& storedParameters) override;
    std::string getPluginActivationKey() const override;
    // Hands an engine histogram dictionary to the histogram model of the type.
    void updateHistogram(const HistogramType& type, const Qel::Dictionary& data);
    std::shared_ptr<ui::curve::LACController> getLACController() const;
    std::shared_ptr<ui::controlPoint::ControlPointsController> getControlPointsController() const;
    // The toning-strength group after `changedKey` changed, as the engine computes it. Throws
    // std::runtime_error when the engine refuses the values.
    static Qel::Dictionary updateToningStrengthGroup(const Qel::Dictionary& values,
                                                     const std::string& changedKey);

    // Edits from QML.
    Q_INVOKABLE void setValue(int idx, double value, const QString& modelName);
    Q_INVOKABLE void setValueByParameterName(
        const QString& parameterName, double value, const QString& modelName,
        ui::history::HistoryCommandController::CommandID commandId =
            ui::history::HistoryCommandController::FILTER_PARAM,
        bool temporary = false);
    Q_INVOKABLE void resetModels(const QStringList& modelsOrSubsetNames,
                                 ui::history::HistoryCommandController::CommandID commandId =
                                     ui::history::HistoryCommandController::FILTER_RESET);
    Q_INVOKABLE void createParameterHistoryCommand(
        int idx, const QString& modelName,
        ui::history::HistoryCommandController::CommandID commandId =
            ui::history::HistoryCommandController::FILTER_PARAM);
    Q_INVOKABLE void addParameterHistoryCommand(
        int idx, float newValue, const QString& modelName,
        ui::history::HistoryCommandController::CommandID commandId =
            ui::history::HistoryCommandController::FILTER_PARAM);
    Q_INVOKABLE void storeHistoryCommand();
    Q_INVOKABLE void setEnableValue(bool enable, const QString& modelName);
    Q_INVOKABLE void applyParametersPreset(
        int idx, const QString& modelName,
        ui::history::HistoryCommandController::CommandID commandId =
            ui::history::HistoryCommandController::PARAM_PRESET,
        bool temporary = false);
    Q_INVOKABLE void setLocalParametersEnabled(bool enabled);
    Q_INVOKABLE void applyStringModelParameters(
        int idx, const QString& modelName, const QString& resetModelName,
        ui::history::HistoryCommandController::CommandID commandId =
            ui::history::HistoryCommandController::PARAM_PRESET,
        bool temporary = false);
    Q_INVOKABLE void restoreCachedParametersPreset();

    // Edits from the other parts of the program.
    void applyLastEditCommand(const Qel::Dictionary& corrections);
    QVariant getParameterFieldById(const QString& modelName, unsigned row, int role) const override;
    void setParameters(const QString& name, const Qel::Dictionary& values);
    bool resetParameters(const QString& name);
    // The model names below the skeleton member `name`: its keys when it is a node, the name
    // alone when it is a model, nothing when no member has the name.
    QStringList getModelNames(const QJsonObject& skeleton, const QString& name) const;
    Qel::Dictionary getModelData(const QString& name) const;

private:
    Qel::Dictionary getCorrectionDictionaryByJSON(const QJsonObject& skeleton) const;
    void fillModelsFromCorrectionByJSON(const QJsonObject& skeleton,
                                        const Qel::Dictionary& corrections);
    // Rebuilds the control points from the tree's "LocalParameters" and "UIParams".
    void applyControlPoints(const Qel::Dictionary& corrections);
    bool resetModel(const QString& name);
    void startEditTimer();
    void updateEngineNow();
    // Gives a pending slider command the tree as it is now.
    void refreshPendingCommand();
    void commitCachedChange(const QString& modelName, int row, CommandID commandId);
    std::weak_ptr<ui::history::ICorrectionController> weakSelf();
    KavCorrectionModel* parameterModel(const QString& name) const;
    KavCorrectionPresetsModel* presetModel(const QString& name) const;
    KavCorrectionStringModel* stringModel(const QString& name) const;

    KavCorrectionModel::LinkedGroupConverters linkedGroupConverters;
    CorrectionModelContent content;
    std::shared_ptr<kav::plugin::logic::IProcessingEngine> processingEngine;
    std::shared_ptr<ui::IBurnEdgesController> burnEdges;
    std::unique_ptr<ui::filter::IWhiteBalanceController> whiteBalance;
    std::shared_ptr<ui::history::HistoryCommandController> history;
    std::unique_ptr<ui::history::FilterParameterCommand> pendingCommand;
    std::optional<Qel::Dictionary> cachedBeforeState;
    ui::histogram::HistogramModel lacHistogram;
    ui::histogram::HistogramModel dynamicHistogram;
    std::shared_ptr<ui::curve::LACController> lacController;
    std::shared_ptr<ui::VignetteController> vignette;
    bool localParametersEnabled = true;
    bool allSignalsBlocked = false;
    QTimer editTimer;
    boost::signals2::scoped_connection loadStarted;
    std::shared_ptr<ui::controlPoint::ControlPointsController> controlPoints;
    // Before the control points in destruction: no result reaches them once they are gone.
    boost::signals2::scoped_connection engineResults;
};
