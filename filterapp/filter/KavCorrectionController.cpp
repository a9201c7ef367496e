/*
 * Keeps the filter's parameter, preset and choice models in step with one tree of corrections,
 * which goes to the processing engine and into the undo history. The skeleton parsed from the
 * correction model gives the tree its shape: one walk over it collects the models' values, a
 * matching walk hands a tree's values back to them. Slider edits change a model and reach the
 * engine through a short timer, while signals of the side tools trigger an update at once.
 * Previews share one cached state from before the first of them, which either a history command or
 * a restore uses up. InitWeakPointers has to follow construction.
 */
#include "filter/KavCorrectionController.h"

#include <spdlog/spdlog.h>

#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/ApplicationConfiguration.h"
#include "common/ApplicationTypeName.h"
#include "filter/BurnEdgesCorrectionModel.h"
#include "filter/BurnEdgesDummyController.h"
#include "filter/CorrectionModelParser.h"
#include "filter/whiteBalance/DummyWhiteBalanceController.h"
#include "filter/whiteBalance/WhiteBalanceController.h"
#include "history/FilterResetCommand.h"
#include "history/InitialStateCommand.h"
#include "history/LastEditCommand.h"
#include "history/OriginalImageCommand.h"
#include "history/ParamPresetCommand.h"
#include "history/RestoredStateCommand.h"
#include "logic/ProcessingResults.h"
#include "logic/ValueJson.h"
#include "qelcorrectionengine/Catalogue.h"
#include "qelframework/PixelData.h"

namespace {

// Slider values closer than this to the current one are no change.
constexpr double kValueTolerance = 0.001;
// Engine updates asked for by slider edits within this time are joined into one run.
constexpr int kEditDelayMs = 50;
constexpr const char* kLocalParametersActive = "LocalParametersActive";
constexpr const char* kLocalParameters = "LocalParameters";
constexpr const char* kUIParams = "UIParams";
const QString kVignettePositionModel = QStringLiteral("VignettePosition");

// Gives a borrowed pointer, null for an unknown name. The registry stays the owner, so the pointer
// must not be kept beyond the registry entry.
template <typename Model>
Model* find(const std::map<QString, std::unique_ptr<Model>>& registry, const QString& name) {
    const auto found = registry.find(name);
    return found == registry.end() ? nullptr : found->second.get();
}

// Stands in for a progress object where the caller has none to follow.
std::shared_ptr<Qel::Progress> freshProgress() { return std::make_shared<Qel::Progress>(); }

// Row `idx` of a preset or choice list, when it names an entry. A list that does not exist and
// a row without an entry are logged; row -1 clears the list's selection. Both give nothing.
template <typename List>
std::optional<QModelIndex> pickEntry(List* list, const QString& modelName, int idx,
                                     const char* operation) {
    if (!list) {
        spdlog::warn("Wrong modelName provided to apply model parameters method: {}",
                     modelName.toStdString());
        return std::nullopt;
    }
    if (idx == -1) {
        list->setSelectedIndex(-1);
        return std::nullopt;
    }
    const QModelIndex index = list->index(idx, 0);
    // A row outside the list yields no valid engine key, so this one test covers both bad row
    // numbers and entries without a key.
    if (!list->data(index, List::EngineKeyRole).isValid()) {
        spdlog::warn("Wrong index provided to {}: {}, modelName: {}", operation, idx,
                     modelName.toStdString());
        return std::nullopt;
    }
    return index;
}

}  // namespace

// Builds the parts in the order they depend on each other. The inert burn-edges and white balance
// controllers set in the initializer list are replaced further down when the application type or
// the correction model calls for real ones, so later code can use both pointers without a null
// test. Only the vignette may stay null.
KavCorrectionController::KavCorrectionController(
    const QJsonDocument& correctionModel, std::shared_ptr<kav::plugin::logic::IKavPlugin> plugin,
    const ui::image::ZoomUIController& zoomController,
    const ui::image::NavigatorUIController& navigatorController,
    const std::shared_ptr<ui::history::HistoryCommandController>& historyController)
    : processingEngine(plugin->getProcessingEngine()),
      burnEdges(std::make_shared<ui::BurnEdgesDummyController>()),
      whiteBalance(std::make_unique<ui::filter::DummyWhiteBalanceController>()),
      history(historyController) {
    // Must be registered before the parser below is built, because the parser is given this table
    // of converters.
    linkedGroupConverters.emplace(QStringLiteral("toningStrength"), &updateToningStrengthGroup);
    editTimer.setInterval(kEditDelayMs);
    editTimer.setSingleShot(true);
    connect(&editTimer, &QTimer::timeout, this, &KavCorrectionController::updateEngineNow);

    if (ui::common::ApplicationConfiguration::get().type() ==
        ui::common::ApplicationConfiguration::Palvex) {
        // Connected through the concrete type before the move, since the member is then only
        // reached through its general interface.
        auto palvexWhiteBalance = std::make_unique<ui::filter::WhiteBalanceController>(
            navigatorController, processingEngine, zoomController, history);
        connect(palvexWhiteBalance.get(), &ui::filter::WhiteBalanceController::dataChanged, this,
                &KavCorrectionController::updateEngineNow);
        whiteBalance = std::move(palvexWhiteBalance);
    }

    content = CorrectionModelParser(linkedGroupConverters).parse(correctionModel);
    // The parser delivers a burn-edges controller only for some correction models; without one the
    // inert controller stays in place. The pointer is moved out of the content, so from here on
    // the member is the one to use.
    if (content.burnEdges) {
        burnEdges = std::move(content.burnEdges);
        connect(burnEdges.get(), &ui::IBurnEdgesController::valueChanged, this,
                &KavCorrectionController::updateEngineNow);
    }
    // A correction model without levels and curves gives an empty object, so the curve controller
    // exists in either case and needs no null test elsewhere.
    lacController = std::make_shared<ui::curve::LACController>(
        content.levelsAndCurves.value_or(QJsonObject()), history);
    // A newly loading image starts with the first side's sliders shown; the values themselves are
    // not touched here.
    loadStarted = plugin->getImageContainer()->loadStarted.connect(
        [this] { burnEdges->resetSelectedSide(); });

    controlPoints = std::make_shared<ui::controlPoint::ControlPointsController>(
        processingEngine, plugin->getImageContainer(), zoomController, navigatorController,
        content.localAdjustments, history);
    connect(controlPoints.get(), &ui::controlPoint::ControlPointsController::controlPointsChanged,
            this, &KavCorrectionController::updateEngineNow);
    // The vignette controller works on the parameter model of this name, which stays owned by the
    // registry. Without such a model there is no vignette tool, and each use of the pointer has to
    // test for null.
    if (KavCorrectionModel* position = parameterModel(kVignettePositionModel)) {
        vignette =
            std::make_shared<ui::VignetteController>(*position, navigatorController, history);
        connect(vignette.get(), &ui::VignetteController::vignetteCenterChanged, this,
                &KavCorrectionController::updateEngineNow);
    }
    engineResults = processingEngine->processingFinished.connect(
        [this](const kav::plugin::logic::ProcessingResults& results) {
            // Control point colours are taken only from output results that carry both colours and
            // a non-empty image; other results leave the shown colours as they are.
            if (results.type == kav::plugin::logic::ImageType::Output &&
                results.controlPointColors && results.pixels && !results.pixels->IsEmpty())
                controlPoints->updateColors(*results.controlPointColors);
        });
    connect(lacController.get(), &ui::curve::LACController::dataUpdated, this,
            &KavCorrectionController::updateEngineNow);
}

KavCorrectionController::~KavCorrectionController() = default;

// Call this once a shared_ptr owns the controller. In the constructor weak_from_this would still
// give an empty pointer, and the side controllers would have no way back to this object.
void KavCorrectionController::InitWeakPointers() {
    controlPoints->setKavCorrectionController(weak_from_this());
    lacController->setKavCorrectionController(weak_from_this());
    if (vignette) vignette->setKavCorrectionController(weak_from_this());
    whiteBalance->setKavCorrectionController(weak_from_this());
}

// The QML context does not take ownership of the objects set here, so they have to outlive their
// use by the engine's QML code.
void KavCorrectionController::registerProperties(QQmlApplicationEngine& engine) {
    QQmlContext* context = engine.rootContext();
    context->setContextProperty(QStringLiteral("FilterParametersControl"), this);
    // The models are named after the correction model's entries, after this fixed start.
    const QString modelPrefix = QStringLiteral("FilterParametersModel");
    for (const auto& [name, model] : content.parameterModels)
        context->setContextProperty(modelPrefix + name, model.get());
    // Preset models have the first letter of their name raised, unlike the other two registries: a
    // model named "abc" becomes "FilterParametersModelAbc". QML has to use that spelling.
    for (const auto& [name, model] : content.presetModels)
        context->setContextProperty(modelPrefix + name.left(1).toUpper() + name.mid(1),
                                    model.get());
    for (const auto& [name, model] : content.stringModels)
        context->setContextProperty(modelPrefix + name, model.get());
    context->setContextProperty(QStringLiteral("BorderTypeUIModel"), content.choiceRowModel.get());
    context->setContextProperty(QStringLiteral("LACHistogramModel"), &lacHistogram);
    context->setContextProperty(QStringLiteral("DynamicHistogramModel"), &dynamicHistogram);
    controlPoints->registerProperties(engine);
    if (vignette) vignette->registerProperties(engine, QStringLiteral("VignetteController"));
    burnEdges->registerProperties(engine, QStringLiteral("BurnEdgesController"));
    history->registerProperties(engine);
    lacController->registerProperties(engine);
    whiteBalance->registerProperties(engine, QStringLiteral("WhiteBalance"));
}

// Silences the models and side tools during bulk changes. Signals sent while blocked are lost, not
// delayed, so on release each registry model is invalidated after its signals are open again. The
// flag kept at the end also stops applyCorrections from starting an engine run in the meantime.
void KavCorrectionController::blockAllSignals(bool block) {
    const auto apply = [block](auto& registry) {
        for (const auto& entry : registry) {
            entry.second->blockSignals(block);
            if (!block) entry.second->invalidate();
        }
    };
    apply(content.parameterModels);
    apply(content.presetModels);
    apply(content.stringModels);
    burnEdges->blockSignals(block);
    if (vignette) vignette->blockSignals(block);
    lacController->blockSignals(block);
    controlPoints->blockSignals(block);
    allSignalsBlocked = block;
}

// Walks the skeleton recursively. An object becomes a nested dictionary; any other member only
// names the source whose entries are merged into the current level. For the skeleton {"G": {"M":
// 0}} and a model M holding x = 1 the result is {"G": {"x": 1}}: the name M itself is not added by
// this walk. Names that match no source add nothing. The tests must keep the same meaning as those
// in fillModelsFromCorrectionByJSON, or values would not find their way back.
Qel::Dictionary KavCorrectionController::getCorrectionDictionaryByJSON(
    const QJsonObject& skeleton) const {
    Qel::Dictionary tree;
    for (const QString& key : sortedKeys(skeleton)) {
        const QJsonValue member = skeleton.value(key);
        if (member.isObject()) {
            tree.SetValueForKey(key.toStdString(),
                                Qel::Value(getCorrectionDictionaryByJSON(member.toObject())));
        } else if (key == kLevelsAndCurvesKey) {
            tree.AddEntriesFromDictionary(lacController->getCurrentState());
        } else if (key == burnEdges->burnEdgesKey()) {
            tree.AddEntriesFromDictionary(burnEdges->getDictionary());
        } else if (const auto* model = parameterModel(key)) {
            tree.AddEntriesFromDictionary(model->getData());
        } else if (const auto* presets = presetModel(key)) {
            tree.AddEntriesFromDictionary(presets->getData());
        } else if (const auto* choices = stringModel(key)) {
            tree.AddEntriesFromDictionary(choices->getData());
        }
    }
    return tree;
}

// Reads the whole current state as a tree. With withLocal false the control points are left out
// and the local switch is written as false, whatever the user's setting. With withLocal true the
// points are included even when the user has switched them off, so that a stored state does not
// lose them; only the switch then says they are inactive.
Qel::Dictionary KavCorrectionController::getCorrections(bool withLocal) const {
    Qel::Dictionary tree = getCorrectionDictionaryByJSON(content.skeleton);
    tree.SetValueForKey(kLocalParametersActive, Qel::Value(withLocal && localParametersEnabled));
    // The tools' interface data is gathered separately and stored under one key, with the control
    // points' entries added to those of the white balance.
    Qel::Dictionary uiData = whiteBalance->getUIData();
    if (withLocal) {
        bool inkingMode = false;
        tree.SetValueForKey(kLocalParameters, Qel::Value(controlPoints->getData(inkingMode)));
        uiData.AddEntriesFromDictionary(controlPoints->getUIData());
    }
    tree.SetValueForKey(kUIParams, Qel::Value(uiData));
    ui::controlPoint::ControlPointsController::injectRasterizationMasks(tree, uiData);
    tree.AddEntriesFromDictionary(whiteBalance->getData());
    // Each activation key is set to true as the last step, after the entries of all other sources
    // are in the tree.
    for (const std::string& key : content.activationKeys)
        tree.SetValueForKey(key, Qel::Value(true));
    return tree;
}

// Call this after the edit was applied: the current state read here serves as the tree after the
// edit, while the caller supplies the one from before.
EditKeyReview KavCorrectionController::reviewEdit(const Qel::Dictionary& edit,
                                                  const Qel::Dictionary& before) const {
    // The first activation key is the filter's own, the rest are passed as shared: keys A, B, C
    // give B and C. With no keys at all both iterators are the end, because stepping one past the
    // beginning of an empty vector is not allowed.
    const std::vector<std::string> sharedSwitches(content.activationKeys.empty()
                                                      ? content.activationKeys.end()
                                                      : content.activationKeys.begin() + 1,
                                                  content.activationKeys.end());
    return reviewEditKeys(edit, before, getCorrections(true), ui::common::applicationTypeName(),
                          sharedSwitches);
}

// The engine's tree differs from the one used for history and review: the relocations of the
// correction model are applied to it as a last step. Trees read back into the models should come
// from getCorrections instead.
Qel::Dictionary KavCorrectionController::getCorrectionsForEngine() const {
    return content.relocations.apply(getCorrections(true));
}

void KavCorrectionController::updateEngineParameters(
    const std::shared_ptr<Qel::Progress>& progress) {
    // A call from another thread is queued to the controller's own thread and returns at once. The
    // tree is therefore read when the queued call runs and may include later edits. The lambda
    // shares ownership of the progress, which keeps it alive until then.
    if (QThread::currentThread() != thread()) {
        // The models belong to the GUI thread: the tree is read there.
        QMetaObject::invokeMethod(
            this, [this, progress] { updateEngineParameters(progress); }, Qt::QueuedConnection);
        return;
    }
    processingEngine->applyParameters(getCorrectionsForEngine(), progress);
}

void KavCorrectionController::updateEngineNow() { updateEngineParameters(freshProgress()); }

// Replaces the current state by the given tree: first everything is set back to its defaults, then
// the values found are filled in, so a value missing from the tree ends at its default and not at
// its former setting. The curves are the exception, as the reset leaves them alone and only the
// walk below hands them new values.
void KavCorrectionController::applyCorrections(const Qel::Dictionary& corrections,
                                               const std::shared_ptr<Qel::Progress>& progress,
                                               bool updateEngine) {
    const bool withLocal = corrections.GetValueForKey(kLocalParameters).IsValid();
    // Control points are cleared here only when the tree brings none; otherwise applyControlPoints
    // deals with them. The reset gets a progress of its own because the caller's belongs to the
    // single engine update at the end.
    reset(false, freshProgress(), false, !withLocal);
    whiteBalance->applyData(corrections);
    if (withLocal) applyControlPoints(corrections);
    const std::vector<std::string> keys = corrections.GetKeys();
    // Burn-edge values may sit directly at the top of the tree, and are then taken from there,
    // apart from the skeleton walk that follows.
    if (std::find(keys.begin(), keys.end(), burnEdges->burnEdgesKey().toStdString()) != keys.end())
        burnEdges->setParameters(corrections);
    fillModelsFromCorrectionByJSON(content.skeleton, corrections);
    // When no engine run follows, nothing else would finish the caller's progress, so it is
    // completed here.
    if (!updateEngine || allSignalsBlocked) {
        progress->Complete();
    } else {
        updateEngineParameters(progress);
    }
}

void KavCorrectionController::applyControlPoints(const Qel::Dictionary& corrections) {
    bool isArray = false;
    const Qel::ValueArray points =
        corrections.GetValueForKey(kLocalParameters).AsValueArray(&isArray);
    if (!isArray) {
        spdlog::debug("{} key is present, but it can not be converted to ValueArray",
                      kLocalParameters);
        return;
    }
    controlPoints->applyProperties(points, corrections.GetValueForKey(kUIParams).AsDictionary());
}

// The counterpart of getCorrectionDictionaryByJSON: it descends the same skeleton and gives each
// source the dictionary of its own level. Since several sources share a level, each is handed the
// whole level and has to pick out its own entries.
void KavCorrectionController::fillModelsFromCorrectionByJSON(const QJsonObject& skeleton,
                                                             const Qel::Dictionary& corrections) {
    for (const QString& key : sortedKeys(skeleton)) {
        const QJsonValue member = skeleton.value(key);
        if (member.isObject()) {
            bool isDictionary = false;
            const Qel::Dictionary nested =
                corrections.GetValueForKey(key.toStdString()).AsDictionary(&isDictionary);
            // A group that is missing or is not a dictionary is skipped with everything below it,
            // so its models keep the values they had before the call.
            if (isDictionary) fillModelsFromCorrectionByJSON(member.toObject(), nested);
        } else if (key == kLevelsAndCurvesKey) {
            lacController->setParameters(corrections);
        } else if (key == burnEdges->burnEdgesKey()) {
            burnEdges->setParameters(corrections);
        } else if (auto* model = parameterModel(key)) {
            model->setParameters(corrections);
        } else if (auto* presets = presetModel(key)) {
            presets->setParameters(corrections);
        } else if (auto* choices = stringModel(key)) {
            choices->setParameters(corrections);
        }
    }
}

// Parameters return to their defaults, and preset and choice lists to their first row. The
// progress is passed on only when updateEngine is true; otherwise it is neither used nor
// completed, and a caller must not wait for it.
void KavCorrectionController::reset(bool updateEngine,
                                    const std::shared_ptr<Qel::Progress>& progress,
                                    bool resetCurves, bool resetControlPoints) {
    for (const auto& entry : content.parameterModels) entry.second->resetValues();
    for (const auto& entry : content.presetModels) entry.second->setSelectedIndex(0);
    for (const auto& entry : content.stringModels) entry.second->setSelectedIndex(0);
    if (resetControlPoints) controlPoints->reset();
    if (resetCurves) lacController->reset(false);
    burnEdges->reset();
    whiteBalance->reset(false);
    if (updateEngine) updateEngineParameters(progress);
}

// Sets up the start of the undo history: the original image, then the state the filter opens with,
// then the restored state if there is one. The initial state has to be read before the restored
// one is added, so that the user can step back to it.
void KavCorrectionController::prepareInitialState(const std::string& storedParameters) {
    history->addHistoryCommand(new ui::history::OriginalImageCommand(weakSelf(), *history));
    history->addHistoryCommand(
        new ui::history::InitialStateCommand(weakSelf(), getCorrections(true), *history));
    if (storedParameters.empty()) return;
    bool isDictionary = false;
    const Qel::Dictionary restored =
        kav::ValueFromJson(storedParameters).AsDictionary(&isDictionary);
    if (!isDictionary) {
        // Applying nothing would throw away the initial state the user sees.
        spdlog::error("The stored parameters of the image are not a JSON object; ignored");
        return;
    }
    history->addHistoryCommand(
        new ui::history::RestoredStateCommand(weakSelf(), restored, *history));
}

std::shared_ptr<ui::controlPoint::ControlPointsController>
KavCorrectionController::getControlPointsController() const {
    return controlPoints;
}

// The first activation key stands for this filter; reviewEdit relies on the same order. Without
// any keys the result is an empty string.
std::string KavCorrectionController::getPluginActivationKey() const {
    return content.activationKeys.empty() ? std::string() : content.activationKeys.front();
}

// Histograms go straight to their models without an engine update. Types other than these two are
// ignored.
void KavCorrectionController::updateHistogram(const HistogramType& type,
                                              const Qel::Dictionary& data) {
    if (!processingEngine) return;
    if (type == DynamicHistogram) {
        dynamicHistogram.setHistogramData(data);
    } else if (type == LACHistogram) {
        lacHistogram.setHistogramData(data);
    }
}

std::shared_ptr<ui::curve::LACController> KavCorrectionController::getLACController() const {
    return lacController;
}

// The engine function works on a full tree, so the flat group is wrapped in its two outer groups
// and unwrapped afterwards: {"x": 1} goes in as {"QuillonParams": {"FinishingAdjustments": {"x":
// 1}}}, and the inner dictionary comes back with the linked values updated. The same dictionary
// serves as input and output. A refusal by the engine is thrown as an exception, so callers have
// to expect one.
Qel::Dictionary KavCorrectionController::updateToningStrengthGroup(const Qel::Dictionary& values,
                                                                   const std::string& changedKey) {
    Qel::Dictionary wrapped{
        {"QuillonParams", Qel::Value(Qel::Dictionary{{"FinishingAdjustments", values}})}};
    if (!Qel::KavGetUpdatedToningStrength(wrapped, changedKey, wrapped))
        throw std::runtime_error("input data is invalid");
    return wrapped.GetValueForKey("QuillonParams")
        .AsDictionary()
        .GetValueForKey("FinishingAdjustments")
        .AsDictionary();
}

// Handles one slider movement without adding to the history itself. The undo step for a drag is
// prepared by createParameterHistoryCommand, kept current here and added by storeHistoryCommand at
// the end. A move from 0.5 to 0.5004 differs by 0.0004, which is below the tolerance, and is
// dropped.
void KavCorrectionController::setValue(int idx, double value, const QString& modelName) {
    KavCorrectionModel* model = parameterModel(modelName);
    if (!model) {
        if (!ui::BurnEdgesCorrectionModel::findSide(modelName)) {
            spdlog::warn("Wrong modelName provided to setValue: {}", modelName.toStdString());
            return;
        }
        const double current = burnEdges
                                   ->getParameterFieldById(modelName, static_cast<unsigned>(idx),
                                                           ParameterRoles::CurrentValue)
                                   .toDouble();
        if (std::abs(current - value) < kValueTolerance) return;
        // No timer is started for burn edges, since their valueChanged signal is connected to the
        // engine update in the constructor.
        burnEdges->setValue(idx, value, modelName);
        refreshPendingCommand();
        return;
    }
    const QModelIndex index = model->index(idx, 0);
    if (!index.isValid()) {
        spdlog::warn("Wrong index provided to setValue: {}", idx);
        return;
    }
    const double current = model->data(index, ParameterRoles::CurrentValue).toDouble();
    if (std::abs(current - value) < kValueTolerance) return;
    model->setFloatData(idx, value);
    refreshPendingCommand();
    startEditTimer();
}

// The pending command was created with equal states before and after. Only the state after is
// renewed with each change, so one undo step covers the whole drag.
void KavCorrectionController::refreshPendingCommand() {
    if (pendingCommand) pendingCommand->setAfterState(getCorrections(true));
}

// Sets a parameter found by name, either as a preview or for good. The first change caches the
// state before it and further previews leave that cache alone, so the final call makes one undo
// step back to the state before the first preview.
void KavCorrectionController::setValueByParameterName(const QString& parameterName, double value,
                                                      const QString& modelName, CommandID commandId,
                                                      bool temporary) {
    KavCorrectionModel* model = parameterModel(modelName);
    if (!model) {
        spdlog::warn("Wrong modelName provided to setValue: {}", modelName.toStdString());
        return;
    }
    int row = -1;
    for (int candidate = 0; candidate < model->rowCount(); ++candidate) {
        const QModelIndex index = model->index(candidate, 0);
        if (index.isValid() &&
            model->data(index, ParameterRoles::Name) == QVariant(parameterName)) {
            row = candidate;
            break;
        }
    }
    // Unlike an unknown model, an unknown parameter name is passed over without a log entry.
    if (row < 0) return;
    const double current =
        model->data(model->index(row, 0), ParameterRoles::CurrentValue).toDouble();
    if (std::abs(current - value) < kValueTolerance) {
        // The final call often repeats the value last previewed. With 0.2 at the start and a
        // preview of 0.5, a final 0.5 is no change to the model, yet the step from 0.2 to 0.5
        // still has to enter the history.
        if (!temporary && cachedBeforeState) commitCachedChange(modelName, row, commandId);
        return;
    }
    if (!cachedBeforeState) cachedBeforeState = getCorrections(true);
    model->setFloatData(row, value);
    if (temporary) {
        startEditTimer();
    } else {
        commitCachedChange(modelName, row, commandId);
    }
}

// The cached state must be set, as it is read without a test; both callers see to that. Clearing
// it afterwards lets the next change start from a new state.
void KavCorrectionController::commitCachedChange(const QString& modelName, int row,
                                                 CommandID commandId) {
    history->addHistoryCommand(new ui::history::FilterParameterCommand(
        modelName, getCorrections(true), *cachedBeforeState, row, weakSelf(), *history, commandId));
    cachedBeforeState.reset();
}

// Resets all named models or groups as one undo step. An unknown name is logged and the remaining
// ones are still reset.
void KavCorrectionController::resetModels(const QStringList& modelsOrSubsetNames,
                                          CommandID commandId) {
    const Qel::Dictionary before = getCorrections(true);
    for (const QString& name : modelsOrSubsetNames) {
        if (!resetParameters(name))
            spdlog::warn("Wrong model or subset name provided to reset values: {}",
                         name.toStdString());
    }
    history->addHistoryCommand(new ui::history::FilterResetCommand(
        getCorrections(true), before, weakSelf(), *history, commandId));
}

// Opens an undo step for a drag, with the present state as both before and after. A pending
// command that was not stored is replaced.
void KavCorrectionController::createParameterHistoryCommand(int idx, const QString& modelName,
                                                            CommandID commandId) {
    const Qel::Dictionary tree = getCorrections(true);
    pendingCommand = std::make_unique<ui::history::FilterParameterCommand>(
        modelName, tree, tree, idx, weakSelf(), *history, commandId);
}

// Changes a value and records it in one go, for edits that have no drag. It uses neither the
// pending command nor the cached state, and applies no tolerance.
void KavCorrectionController::addParameterHistoryCommand(int idx, float newValue,
                                                         const QString& modelName,
                                                         CommandID commandId) {
    KavCorrectionModel* model = parameterModel(modelName);
    if (!model) {
        qWarning().nospace().noquote() << "Wrong modelName provided to setValue: " << modelName;
        return;
    }
    const Qel::Dictionary before = getCorrections(true);
    model->setFloatData(idx, static_cast<double>(newValue));
    history->addHistoryCommand(new ui::history::FilterParameterCommand(
        modelName, getCorrections(true), before, idx, weakSelf(), *history, commandId));
}

void KavCorrectionController::storeHistoryCommand() {
    if (!pendingCommand) {
        spdlog::critical("Imposible to store empty command!");
        return;
    }
    // Releasing the pointer hands the command to the history and leaves no pending command, so
    // later slider changes cannot alter the stored step.
    history->addHistoryCommand(pendingCommand.release());
}

void KavCorrectionController::setEnableValue(bool enable, const QString& modelName) {
    KavCorrectionModel* model = parameterModel(modelName);
    if (!model) {
        spdlog::warn("Wrong modelName provided to setEnableValue: {}", modelName.toStdString());
        return;
    }
    model->setEnableAllParams(enable);
    updateEngineNow();
}

void KavCorrectionController::setLocalParametersEnabled(bool enabled) {
    localParametersEnabled = enabled;
    updateEngineNow();
}

// Applies a preset as a preview or for good. Trying preset A, then B, and then choosing B gives
// one undo step that leads back to the state before A, because the cached state is taken only
// once.
void KavCorrectionController::applyParametersPreset(int idx, const QString& modelName,
                                                    CommandID commandId, bool temporary) {
    KavCorrectionPresetsModel* presets = presetModel(modelName);
    const std::optional<QModelIndex> index =
        pickEntry(presets, modelName, idx, "applyParametersPreset");
    if (!index) return;
    const std::string key =
        presets->data(*index, KavCorrectionPresetsModel::EngineKeyRole).toString().toStdString();
    Qel::Dictionary values;
    // If the engine knows no values for this preset the call ends here, before anything is cached
    // or changed.
    if (!Qel::KavGetPresetParameters(presets->correctionNameParams().toStdString(),
                                     presets->groupName().toStdString(), modelName.toStdString(),
                                     key, values))
        return;
    if (!cachedBeforeState) cachedBeforeState = getCorrections(true);
    // The preset's own key goes in with its values, because setParameters also passes them to the
    // group's preset lists.
    values.SetValueForKey(modelName.toStdString(), Qel::Value(key));
    setParameters(presets->groupName(), values);
    if (temporary) {
        startEditTimer();
        return;
    }
    history->addHistoryCommand(new ui::history::ParamPresetCommand(
        presets->data(*index, KavCorrectionPresetsModel::LabelRole).toString(),
        getCorrections(true), *cachedBeforeState, weakSelf(), *history, commandId));
    cachedBeforeState.reset();
}

void KavCorrectionController::applyStringModelParameters(int idx, const QString& modelName,
                                                         const QString& resetModelName,
                                                         CommandID commandId, bool temporary) {
    KavCorrectionStringModel* choices = stringModel(modelName);
    const std::optional<QModelIndex> index =
        pickEntry(choices, modelName, idx, "applyStringModelParameters");
    if (!index) return;
    const std::string key =
        choices->data(*index, KavCorrectionStringModel::EngineKeyRole).toString().toStdString();
    // The state before the choice is taken before the reset, so that undoing the choice or
    // leaving its preview also brings back the values the reset replaced.
    const Qel::Dictionary before = getCorrections(true);
    if (!resetModelName.isEmpty() && !resetParameters(resetModelName)) {
        spdlog::warn("Wrong model or subset name provided to reset values: {}",
                     resetModelName.toStdString());
        return;
    }
    // Cached only after the reset name proved valid, so a failed call leaves no stale state
    // behind. A state cached by an earlier preview is kept, as it is the one to return to.
    if (!cachedBeforeState) cachedBeforeState = before;
    Qel::Dictionary tree = getCorrections(true);
    // The choice is written into the tree and not into the model. A preview brings it to the
    // models through applyCorrections; a final choice is handed to the history command as its new
    // state.
    tree.SetValueForKey(modelName.toStdString(), Qel::Value(key));
    if (temporary) {
        applyCorrections(tree, freshProgress(), true);
        return;
    }
    history->addHistoryCommand(new ui::history::ParamPresetCommand(
        choices->data(*index, KavCorrectionStringModel::LabelRole).toString(), tree,
        *cachedBeforeState, weakSelf(), *history, commandId));
    cachedBeforeState.reset();
}

// Ends a preview without a choice. The cached state is cleared only after it was applied, since
// applyCorrections works on a reference to it.
void KavCorrectionController::restoreCachedParametersPreset() {
    if (!cachedBeforeState) {
        qWarning() << "Unable to restore previous state";
        return;
    }
    applyCorrections(*cachedBeforeState, freshProgress(), true);
    cachedBeforeState.reset();
}

void KavCorrectionController::applyLastEditCommand(const Qel::Dictionary& corrections) {
    history->addHistoryCommand(
        new ui::history::LastEditCommand(weakSelf(), corrections, getCorrections(true), *history));
}

QVariant KavCorrectionController::getParameterFieldById(const QString& modelName, unsigned row,
                                                        int role) const {
    // Fields of parameter models are returned as text, while those of burn edges keep the type
    // their controller gives them. An unknown name gives an invalid variant.
    if (const KavCorrectionModel* model = parameterModel(modelName))
        return model->data(model->index(static_cast<int>(row), 0), role).toString();
    if (ui::BurnEdgesCorrectionModel::findSide(modelName))
        return burnEdges->getParameterFieldById(modelName, row, role);
    spdlog::warn("Wrong model name provided to get parameters field: {}", modelName.toStdString());
    return QVariant();
}

// The name is tried as a parameter model first and then as a group or other skeleton entry. Every
// member found receives the same values and picks its own. One engine update follows at the end,
// even if no member matched.
void KavCorrectionController::setParameters(const QString& name, const Qel::Dictionary& values) {
    if (KavCorrectionModel* model = parameterModel(name)) {
        model->setParameters(values);
    } else {
        for (const QString& member : getModelNames(content.skeleton, name)) {
            if (member == kLevelsAndCurvesKey) {
                // Curves are reset first, so that points absent from the new values do not linger.
                lacController->reset(false);
                lacController->setParameters(values);
            } else if (auto* memberModel = parameterModel(member)) {
                memberModel->setParameters(values);
            } else if (auto* presets = presetModel(member)) {
                presets->setParameters(values);
            } else if (member == burnEdges->burnEdgesKey()) {
                burnEdges->setParameters(values);
            }
        }
    }
    updateEngineNow();
}

bool KavCorrectionController::resetParameters(const QString& name) {
    if (resetModel(name)) return true;
    bool anyReset = false;
    for (const QString& member : getModelNames(content.skeleton, name))
        anyReset = resetModel(member) || anyReset;
    return anyReset;
}

// Returns false only when the name belongs to no model or tool, which lets resetParameters go on
// to try it as a group.
bool KavCorrectionController::resetModel(const QString& name) {
    if (name == kLevelsAndCurvesKey) {
        lacController->reset(false);
    } else if (name == burnEdges->burnEdgesKey()) {
        burnEdges->reset();
        burnEdges->resetSelectedSide();
    } else if (auto* model = parameterModel(name)) {
        model->resetValues();
    } else if (auto* presets = presetModel(name)) {
        presets->setSelectedIndex(0);
    } else if (auto* choices = stringModel(name)) {
        choices->setSelectedIndex(0);
    } else {
        return false;
    }
    return true;
}

// Searches the skeleton from the top down. In {"A": {"B": {"x": 0, "y": 0}}} the name "B" gives x
// and y, "x" gives just itself and an unknown name gives an empty list. Only direct members of a
// group are listed; a group nested inside it appears by its own name.
QStringList KavCorrectionController::getModelNames(const QJsonObject& skeleton,
                                                   const QString& name) const {
    if (skeleton.contains(name)) {
        const QJsonValue member = skeleton.value(name);
        return member.isObject() ? sortedKeys(member.toObject()) : QStringList{name};
    }
    for (const QString& key : sortedKeys(skeleton)) {
        // A member that is not an object converts to an empty one, which ends the descent there.
        const QStringList found = getModelNames(skeleton.value(key).toObject(), name);
        if (!found.isEmpty()) return found;
    }
    return QStringList();
}

// For a group this merges the values of its direct parameter models only; curves, presets, choices
// and burn edges are left out.
Qel::Dictionary KavCorrectionController::getModelData(const QString& name) const {
    if (const KavCorrectionModel* model = parameterModel(name)) return model->getData();
    Qel::Dictionary data;
    for (const QString& member : getModelNames(content.skeleton, name))
        if (const KavCorrectionModel* model = parameterModel(member))
            data.AddEntriesFromDictionary(model->getData());
    return data;
}

void KavCorrectionController::startEditTimer() {
    // A running timer is not restarted. Edits at 0, 20 and 40 ms lead to one update at about 50 ms
    // with the latest values, and a long drag keeps updating the image. Restarting would hold the
    // update back until the slider rests.
    if (!editTimer.isActive()) editTimer.start();
}

std::weak_ptr<ui::history::ICorrectionController> KavCorrectionController::weakSelf() {
    return weak_from_this();
}

KavCorrectionModel* KavCorrectionController::parameterModel(const QString& name) const {
    return find(content.parameterModels, name);
}

KavCorrectionPresetsModel* KavCorrectionController::presetModel(const QString& name) const {
    return find(content.presetModels, name);
}

KavCorrectionStringModel* KavCorrectionController::stringModel(const QString& name) const {
    return find(content.stringModels, name);
}
