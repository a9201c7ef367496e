// The filter controller over the real processing side and the real history: the trees it builds
// and applies, what reaches the engine and when, the edit operations of the panels with their
// history entries, the last edit and the start of a loaded image's history.

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "FilterTestSupport.h"
#include "filter/BurnEdgesCorrectionModel.h"
#include "filter/CorrectionModelParser.h"
#include "filter/LastEditUIController.h"
#include "histogram/HistogramModel.h"
#include "history/HistoryCommandBase.h"
#include "image/LogCapture.h"
#include "logic/ValueJson.h"

namespace {

using filtertest::FilterRig;
using filtertest::json;
using Command = ui::history::HistoryCommandController;

// Follows the keys one level at a time and answers the dictionary reached. An empty path answers
// the tree itself, which is how the tests read top-level keys: text(tree, {}, "GrainType") looks
// at the root.
Qel::Dictionary section(const Qel::Dictionary& tree, std::initializer_list<const char*> path) {
    Qel::Dictionary result = tree;
    for (const char* key : path) result = result.GetValueForKey(key).AsDictionary();
    return result;
}

// Takes the last key apart from the path, so that one path constant serves every value of a group:
// number(tree, kFinishing, "borderSize") reads QuillonParams, then FinishingAdjustments, then
// borderSize.
double number(const Qel::Dictionary& tree, std::initializer_list<const char*> path,
              const char* key) {
    return section(tree, path).GetValueForKey(key).AsDouble();
}

std::string text(const Qel::Dictionary& tree, std::initializer_list<const char*> path,
                 const char* key) {
    return section(tree, path).GetValueForKey(key).AsString();
}

// The array behind an initializer list declared at namespace scope lives as long as the list, so
// these paths stay valid for the whole run and can be passed by value.
const std::initializer_list<const char*> kFinishing{"QuillonParams", "FinishingAdjustments"};
const std::initializer_list<const char*> kColorFilter{"QuillonParams", "ColorFilter"};
const std::initializer_list<const char*> kGlobal{"QuillonParams", "GlobalAdjustments"};

// The ids of the history rows after the two that start the history of an image.
std::vector<unsigned> historyIds(const Command& history) {
    std::vector<unsigned> ids;
    for (const ui::history::CommandInfo& row : history.model().rows()) ids.push_back(row.id);
    // Both rows have to lead the list, in this order, before they are cut off. A history that was
    // never started keeps all its rows, and the size check guards the two index reads.
    if (ids.size() >= 2 && ids[0] == Command::ORIGINAL_IMAGE && ids[1] == Command::INITIAL_STATE)
        ids.erase(ids.begin(), ids.begin() + 2);
    return ids;
}

// Needs at least one row, because back() on an empty container is undefined. The tests call it
// only after a step that has recorded an entry, and read the row before the history moves on.
const ui::history::CommandInfo& lastRow(const Command& history) {
    return history.model().rows().back();
}

// Lets every pending event and timer run, then answers how many renders were asked for.
std::size_t settledRenders(const FilterRig& rig) {
    // The wait has to outlast the controller's edit timer. A count read straight after a slider
    // change would miss a render that is still pending, so a test for "no render" needs this pause
    // to mean anything.
    QTest::qWait(150);
    return rig.renders();
}

// The controller's objects as QML sees them.
struct Published {
    // The engine holds the context properties, so it has to live as long as the pointers get()
    // hands out. The tests declare this object after their rig, and so it is destroyed before the
    // controller it was built with.
    QQmlApplicationEngine engine;
    explicit Published(KavCorrectionController& controller) {
        controller.registerProperties(engine);
    }
    // Answers null both for a name that was not registered and for an object of another type,
    // since qobject_cast checks the class. Several tests verify the pointer before they use it.
    template <typename T>
    T* get(const char* name) {
        return qobject_cast<T*>(engine.rootContext()->contextProperty(name).value<QObject*>());
    }
};

// A JSON text as the paste run reads its parameters file.
Qel::Dictionary edit(const std::string& text) { return kav::ValueFromJson(text).AsDictionary(); }

// Reads the whole file in one go, byte for byte. A path that cannot be opened gives an empty text
// to the parser, with no error raised here.
Qel::Dictionary editFile(const std::string& path) {
    std::ifstream file(path);
    return edit(std::string(std::istreambuf_iterator<char>(file), {}));
}

// The "Corrections" of every preset the filter comes with.
std::vector<std::pair<std::string, Qel::Dictionary>> bundledPresets(const QString& filter) {
    // Keeps the file name beside each tree, so that a failing preset can be named in the test's
    // message.
    std::vector<std::pair<std::string, Qel::Dictionary>> presets;
    // The resource folder is spelled in small letters while the tests name the filter with a
    // capital: "Quillon" leads to ":/res/presets/quillon".
    const QString folder = QStringLiteral(":/res/presets/") + filter.toLower();
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.json")})) {
        QFile file(folder + "/" + name);
        if (!file.open(QIODevice::ReadOnly)) continue;
        // Only the "Corrections" part is kept, as that is the tree the controller applies; the
        // rest of the preset file is left out.
        presets.emplace_back(
            name.toStdString(),
            edit(file.readAll().toStdString()).GetValueForKey("Corrections").AsDictionary());
    }
    return presets;
}

}  // namespace

// Each test builds its own FilterRig, so no value, history entry or render count passes from one
// test to the next. Tests that look at history entries start the history first, through
// prepareInitialState or startHistory. A slot ending in _data supplies the rows for the slot of
// the same name, which then runs once per row.
class FilterControllerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // Qt finds the types of signal arguments and invoked methods by their written name, so the
        // enum is registered under its fully qualified one before any test runs.
        qRegisterMetaType<Command::CommandID>("ui::history::HistoryCommandController::CommandID");
    }

    // Each row pairs a filter with the stored tree it has to start from and with the key of its
    // own on/off switch.
    void defaultTreesOfBothFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("activationKey");
        QTest::newRow("Quillon") << "Quillon"
                                 << "QuillonDefault.json"
                                 << "QuillonActive";
        QTest::newRow("Palvex") << "Palvex"
                                << "PalvexDefault.json"
                                << "PalvexActive";
    }

    void defaultTreesOfBothFilters() {
        QFETCH(QString, filter);
        QFETCH(QString, fixture);
        QFETCH(QString, activationKey);
        FilterRig rig(filter);
        const Qel::Dictionary golden = filtertest::fixtureTree(fixture);
        // An empty fixture stops the test here with a clear cause, before the comparisons that
        // rely on it.
        QVERIFY(golden.Count() > 0);
        COMPARE_TREES(rig.controller->getCorrections(true), golden);
        QCOMPARE(rig.controller->getPluginActivationKey(), activationKey.toStdString());

        // Without the control points: no engine form and no control-point keys in "UIParams".
        Qel::Dictionary withoutLocal = golden;
        // The expected tree is derived from the full one: the switch stays but turns false, while
        // the "LocalParameters" group goes away altogether. An absent switch would therefore fail
        // the comparison just as a true one would.
        withoutLocal.SetValueForKey("LocalParametersActive", Qel::Value(false));
        withoutLocal.RemoveValueForKey("LocalParameters");
        Qel::Dictionary uiParams = golden.GetValueForKey("UIParams").AsDictionary();
        for (const char* key : {"CPsInfo", "ControlPointNextInd", "GroupNextInd", "GroupRealNames",
                                "Groups", "SelectedCpIds"})
            uiParams.RemoveValueForKey(key);
        // The trimmed "UIParams" has to be put back, as the keys were removed from a dictionary of
        // its own and not inside withoutLocal.
        withoutLocal.SetValueForKey("UIParams", Qel::Value(uiParams));
        COMPARE_TREES(rig.controller->getCorrections(false), withoutLocal);

        rig.controller->setLocalParametersEnabled(false);
        // Read without waiting, so this switch reaches the engine directly and not through the
        // edit timer. The count of exactly one also shows that the two getCorrections calls above
        // asked for no render.
        QCOMPARE(rig.renders(), std::size_t(1));
        QCOMPARE(rig.plugin->engine->lastTree().GetValueForKey("LocalParametersActive"),
                 Qel::Value(false));
    }

    // One setting has two places: the tree for files and history keeps the black point inside
    // GlobalAdjustments, while the tree for the engine carries it at the root. Code that reads or
    // writes either tree has to know which of the two it holds.
    void engineTreeHasTheBlackPointAtTheRoot() {
        FilterRig rig(QStringLiteral("Quillon"));
        rig.controller->setValue(9, 35, QStringLiteral("GlobalAdj"));
        // A slider change is sent only when the edit timer fires, so the test polls until the
        // render arrives.
        QTRY_COMPARE(rig.renders(), std::size_t(1));
        const Qel::Dictionary sent = rig.plugin->engine->lastTree();
        QCOMPARE(sent.GetValueForKey("LightingV3BlackPoint").AsDouble(), 35.0);
        // The value is moved, not doubled: the engine's tree must no longer hold it in the group,
        // while a neighbour such as contrast stays where it was.
        QVERIFY(!section(sent, kGlobal).GetValueForKey("LightingV3BlackPoint").IsValid());
        QCOMPARE(number(sent, kGlobal, "contrast"), 0.0);
        COMPARE_TREES(sent, rig.controller->getCorrectionsForEngine());
        QCOMPARE(number(rig.controller->getCorrections(true), kGlobal, "LightingV3BlackPoint"),
                 35.0);
        // The render is asked for on the thread that made the edit, here the test's main thread.
        QCOMPARE(rig.plugin->engine->renders().back().thread, QThread::currentThread());
    }

    // A tree read from the controller has to give the same tree again once it is applied. The
    // edits touch one of each kind: plain sliders, a burn-edges side, a section switch, a preset
    // and a text choice, so that each way of storing a value makes the round trip.
    void appliedTreesComeBackUnchanged() {
        FilterRig rig(QStringLiteral("Quillon"));
        Published qml(*rig.controller);
        rig.controller->setValue(1, 80, QStringLiteral("Toning"));
        rig.controller->setValue(2, 70, QStringLiteral("Vignette"));
        rig.controller->setValue(0, 33, QStringLiteral("BurnEdgesBottom"));
        rig.controller->setEnableValue(false, QStringLiteral("GlobalAdj"));
        rig.controller->applyParametersPreset(2, QStringLiteral("colorFilterPresets"));
        rig.controller->applyStringModelParameters(2, QStringLiteral("GrainType"),
                                                   QStringLiteral("RealGrain"));
        const Qel::Dictionary edited = rig.controller->getCorrections(true);
        // A text choice is stored as the text of its row and not as the row number, so the tree
        // has to hold entry 2 of the model's own list.
        QCOMPARE(text(edited, {}, "GrainType"),
                 qml.get<KavCorrectionStringModel>("FilterParametersModelGrainType")
                     ->stringList()
                     .at(2)
                     .toStdString());
        // The slider was set to 70 and the tree holds 3.75: this value is converted on its way
        // into the tree. Applying the tree has to convert it back, or the comparison after the
        // round trip would drift.
        QCOMPARE(number(edited, kFinishing, "vigShape"), 3.75);
        QCOMPARE(section(edited, kGlobal).GetValueForKey("mainControlsEnabled"), Qel::Value(false));

        const Qel::Dictionary neutral = filtertest::fixtureTree("QuillonDefault.json");
        // The default tree goes in first, so that the edited one has to bring back every change by
        // itself and cannot pass by finding its values already in place.
        rig.controller->applyCorrections(neutral, std::make_shared<Qel::Progress>(), false);
        COMPARE_TREES(rig.controller->getCorrections(true), neutral);
        const std::size_t before = rig.renders();
        auto progress = std::make_shared<Qel::Progress>();
        rig.controller->applyCorrections(edited, progress, true);
        COMPARE_TREES(rig.controller->getCorrections(true), edited);
        // One render for the whole tree, however many values it changes. The count was taken just
        // before the call, so renders asked for by the earlier edits do not matter.
        QCOMPARE(rig.renders(), before + 1);
        COMPARE_TREES(rig.plugin->engine->lastTree(), rig.controller->getCorrectionsForEngine());
    }

    // A slider drag stored, undone and redone: each tree the history applies changes the
    // sliders' values in place, so that the panels keep their sliders under the pointer.
    void historyStepsChangeTheSlidersInPlace() {
        FilterRig rig(QStringLiteral("Quillon"));
        QVERIFY(rig.startHistory());
        Published qml(*rig.controller);
        // These are the slider lists registered under "FilterParametersModel" plus the name. The
        // burn-edges list has a property name of its own and is added to the same spies further
        // down.
        const QStringList names{"Border",    "ColorFilterM", "GlobalAdj", "Grain",   "Haze",
                                "RealGrain", "Sensitivity",  "Toning",    "Vignette"};
        std::vector<std::unique_ptr<QSignalSpy>> resets;
        for (const QString& name : names) {
            auto* model = qml.get<QAbstractItemModel>(("FilterParametersModel" + name).toUtf8());
            QVERIFY2(model, qPrintable(name));
            // A view answers a model reset by building its rows anew, which would take the slider
            // away from under a drag. That is why the spies listen for resets, while changed
            // values may be announced freely.
            resets.push_back(std::make_unique<QSignalSpy>(model, &QAbstractItemModel::modelReset));
        }
        auto* burnEdges = qml.get<QAbstractItemModel>("BurnEdgesCorrectionModel");
        QVERIFY(burnEdges);
        resets.push_back(std::make_unique<QSignalSpy>(burnEdges, &QAbstractItemModel::modelReset));
        auto* global = qml.get<QAbstractItemModel>("FilterParametersModelGlobalAdj");
        QSignalSpy changes(global, &QAbstractItemModel::dataChanged);

        // The order matters: the command is created before the value changes so that it knows the
        // state to go back to, and it is stored after the change, which makes the entry. Undo then
        // leads to 0 and redo to 40.
        rig.controller->createParameterHistoryCommand(0, QStringLiteral("GlobalAdj"));
        rig.controller->setValue(0, 40, QStringLiteral("GlobalAdj"));
        rig.controller->storeHistoryCommand();
        rig.history->undo();
        QCOMPARE(global->data(global->index(0, 0), ParameterRoles::CurrentValue).toDouble(), 0.0);
        rig.history->redo();
        QCOMPARE(global->data(global->index(0, 0), ParameterRoles::CurrentValue).toDouble(), 40.0);
        for (std::size_t i = 0; i < resets.size(); ++i)
            QVERIFY2(resets[i]->isEmpty(), qPrintable(QString::number(i)));
        // The edit, the undo and the redo each have to announce at least one changed value.
        // Without this check a model that changed silently would also pass the test for "no
        // reset".
        QVERIFY(changes.count() >= 3);
    }

    // While the signals are blocked the values still change, but neither the engine nor the lists
    // hear of it. Unblocking makes up for that with exactly one reset for each list, so that QML
    // reads everything afresh.
    void blockedSignalsSendNothingAndUnblockingRefreshesEveryList() {
        FilterRig rig(QStringLiteral("Quillon"));
        Published qml(*rig.controller);
        const QStringList names{"Border",
                                "ColorFilterM",
                                "GlobalAdj",
                                "Grain",
                                "Haze",
                                "NonSliders",
                                "RealGrain",
                                "Sensitivity",
                                "Toning",
                                "Vignette",
                                "VignettePosition",
                                "BurnEdgesPresets",
                                "ColorFilterPresets",
                                "FilmTypesPresets",
                                "ToningPresets",
                                "VignettePresets",
                                "GrainType"};
        // Both vectors run parallel to names: entry i of each belongs to the model names[i], which
        // is how the failure messages below find the name.
        std::vector<std::unique_ptr<QSignalSpy>> resets;
        std::vector<std::unique_ptr<QSignalSpy>> changes;
        for (const QString& name : names) {
            auto* model = qml.get<QAbstractItemModel>(("FilterParametersModel" + name).toUtf8());
            QVERIFY2(model, qPrintable(name));
            resets.push_back(std::make_unique<QSignalSpy>(model, &QAbstractItemModel::modelReset));
            changes.push_back(
                std::make_unique<QSignalSpy>(model, &QAbstractItemModel::dataChanged));
        }
        rig.controller->blockAllSignals(true);
        Qel::Dictionary tree = rig.controller->getCorrections(true);
        tree.SetValueForKey("GrainType", Qel::Value("Coarse"));
        auto progress = std::make_shared<Qel::Progress>();
        rig.controller->applyCorrections(tree, progress, true);
        // The progress has to reach its end even though no render follows, or a caller that waits
        // for it would never go on.
        QCOMPARE(progress->ProgressValue(), 1.0);
        QCOMPARE(settledRenders(rig), std::size_t(0));
        rig.controller->blockAllSignals(false);
        for (std::size_t i = 0; i < resets.size(); ++i) {
            // Exactly one reset: none would leave the list showing old values, and a second would
            // rebuild the rows for nothing. Single value changes must not be sent as well.
            QVERIFY2(resets[i]->count() == 1, qPrintable(names[static_cast<int>(i)]));
            QVERIFY2(changes[i]->count() == 0, qPrintable(names[static_cast<int>(i)]));
        }
        // The same tree is applied a second time and still renders, so the render flag does not
        // depend on a difference in values. The total of one also shows that unblocking asked for
        // no render by itself.
        rig.controller->applyCorrections(tree, std::make_shared<Qel::Progress>(), true);
        QCOMPARE(rig.renders(), std::size_t(1));
    }

    // Small differences are dropped and real ones are gathered by a timer. A step of 0.0005 from
    // 25 counts as no change, while a step of 0.01 is taken and sent.
    void slidersWaitForTheEditTimer() {
        FilterRig rig(QStringLiteral("Quillon"));
        rig.controller->setValue(0, 25.0005, QStringLiteral("Border"));
        rig.controller->setValue(0, 24.9995, QStringLiteral("Border"));
        QCOMPARE(settledRenders(rig), std::size_t(0));
        // The dropped changes must not leave a trace in the tree either: it still holds 25.0, and
        // neither 25.0005 nor 24.9995.
        QCOMPARE(number(rig.controller->getCorrections(true), kFinishing, "borderSize"), 25.0);

        rig.controller->setValue(0, 25.01, QStringLiteral("Border"));
        // Nothing has been sent yet, as no event loop has run since the change and the timer had
        // no chance to fire.
        QCOMPARE(rig.renders(), std::size_t(0));
        QTRY_COMPARE(rig.renders(), std::size_t(1));
        QCOMPARE(number(rig.plugin->engine->lastTree(), kFinishing, "borderSize"), 25.01);
        // A further wait must not bring a second render: the timer fires once for the change and
        // does not repeat.
        QCOMPARE(settledRenders(rig), std::size_t(1));
    }

    // The curves are the model "LAC_channels" of the file: reset and set by that name, reset
    // with the other models on request, and silent while the signals are blocked.
    void curvesAsAModelOfTheTree() {
        FilterRig rig(QStringLiteral("Palvex"));
        rig.controller->prepareInitialState(std::string());
        const auto curves = rig.controller->getLACController();
        const auto model = curves->getModel();
        const int rgb = ui::common::UICommon::RGB;
        // The row count of a channel includes the two end points of its curve, so two are taken
        // off. An untouched curve gives 0, and one added point gives 1.
        const auto middlePoints = [&] { return model->rowCount(model->index(0, rgb)) - 2; };
        const Qel::Dictionary neutral = rig.controller->getCorrections(true);

        // One middle point at (0.5, 0.7) and a gamma of 0.3 for the RGB curve. The neutral curve
        // has neither, so a later reset can be told from a reset that did nothing.
        Qel::Dictionary values;
        values.SetValueForKey(
            "PalvexLACPoints_RGB",
            Qel::Value(
                Qel::Dictionary{{"points", Qel::Value(Qel::ValueArray{Qel::Value(Qel::Dictionary{
                                               {"X", Qel::Value(0.5)}, {"Y", Qel::Value(0.7)}})})},
                                {"gamma", Qel::Value(0.3)}}));
        std::size_t renders = rig.renders();
        rig.controller->setParameters(QStringLiteral("LAC_channels"), values);
        QCOMPARE(middlePoints(), 1);
        QCOMPARE(model->getGamma(rgb), 0.3F);
        // Setting a model's parameters renders at once, without the edit timer. The render count
        // is read again just before the call because starting the history may already have asked
        // for renders.
        QCOMPARE(rig.renders(), renders + 1);
        // The curve keeps gamma as a float, so the tree holds 0.3F widened to double, about
        // 0.3000000119. A comparison with the double 0.3 would fail.
        QCOMPARE(rig.plugin->engine->lastTree()
                     .GetValueForKey("PalvexLACPoints_RGB")
                     .AsDictionary()
                     .GetValueForKey("gamma")
                     .AsDouble(),
                 double(0.3F));

        const std::size_t entries = rig.history->model().rows().size();
        // No command id is passed here, and the entry carries FILTER_RESET. The reset is recorded
        // as one step, so a single undo brings the middle point back.
        rig.controller->resetModels({QStringLiteral("LAC_channels")});
        QCOMPARE(rig.history->model().rows().size(), entries + 1);
        QCOMPARE(rig.history->model().rows().back().id, unsigned(Command::FILTER_RESET));
        COMPARE_TREES(rig.controller->getCorrections(true), neutral);
        rig.history->undo();
        QCOMPARE(middlePoints(), 1);

        // A reset of everything leaves the curves unless asked to reset them too.
        rig.controller->reset(false, std::make_shared<Qel::Progress>(), false, false);
        QCOMPARE(middlePoints(), 1);
        // Only the third argument differs from the call before, so that is the one which decides
        // whether the curves are reset along with the sliders.
        rig.controller->reset(false, std::make_shared<Qel::Progress>(), true, false);
        QCOMPARE(middlePoints(), 0);

        rig.controller->blockAllSignals(true);
        renders = rig.renders();
        // The point is added while the signals are blocked: the curve accepts it, as the answer
        // true shows, yet no render is asked for.
        QVERIFY(curves->addCP(rgb, QPointF(0.4, 0.4)));
        QCOMPARE(settledRenders(rig), renders);
        rig.controller->blockAllSignals(false);
        // After the reset the curve had only its end points, so the new point lies between them at
        // index 1. Moving it with the signals free brings exactly one render.
        curves->moveCP(rgb, 1, QPointF(0.45, 0.4));
        QCOMPARE(settledRenders(rig), renders + 1);
    }

    // Each histogram type feeds a model of its own, and an update of one must not show up in the
    // other. The two peaks, 7 and 9, differ so that a mix-up would be seen.
    void histogramsByType() {
        FilterRig rig(QStringLiteral("Quillon"));
        Published qml(*rig.controller);
        auto* curves = qml.get<ui::histogram::HistogramModel>("LACHistogramModel");
        auto* dynamic = qml.get<ui::histogram::HistogramModel>("DynamicHistogramModel");
        QVERIFY(curves && dynamic && curves != dynamic);
        const auto peak = [](const ui::histogram::HistogramModel* model) {
            return model->data(model->index(0, 0), ui::histogram::HistogramModel::PeakRole).toInt();
        };
        rig.controller->updateHistogram(KavCorrectionController::LACHistogram,
                                        Qel::Dictionary{{"Peak", Qel::Value(int32_t(7))}});
        rig.controller->updateHistogram(KavCorrectionController::DynamicHistogram,
                                        Qel::Dictionary{{"Peak", Qel::Value(int32_t(9))}});
        // The value 2 is neither of the two known types. The update has to be dropped: if it
        // reached either model, that peak would read 11.
        rig.controller->updateHistogram(KavCorrectionController::HistogramType(2),
                                        Qel::Dictionary{{"Peak", Qel::Value(int32_t(11))}});
        QCOMPARE(peak(curves), 7);
        QCOMPARE(peak(dynamic), 9);
    }

    // The vignette's centre belongs to a controller of its own that QML talks to directly, so
    // blocking the signals has to reach that object as well. Otherwise a centre set during a block
    // would still notify its listeners.
    void quillonVignetteIsSilentWhileBlocked() {
        FilterRig rig(QStringLiteral("Quillon"));
        Published qml(*rig.controller);
        auto* vignette = qml.get<ui::VignetteController>("VignetteController");
        QVERIFY(vignette);
        rig.controller->blockAllSignals(true);
        QSignalSpy moved(vignette, &ui::VignetteController::vignetteCenterChanged);
        vignette->setVignetteCenter(QPointF(0.2, 0.2));
        QCOMPARE(moved.count(), 0);
        QCOMPARE(settledRenders(rig), std::size_t(0));
        rig.controller->blockAllSignals(false);
        // This centre differs from the one set during the block, so the signal cannot stay away
        // merely because the value is the same.
        vignette->setVignetteCenter(QPointF(0.3, 0.2));
        QCOMPARE(moved.count(), 1);
    }

    // The burn-edges sliders do not wait for the edit timer as the other sliders do: the render is
    // there as soon as setValue returns. The small-difference rule still holds for them, so going
    // from 40 to 40.0005 renders nothing more.
    void burnEdgesRenderAtOnce() {
        FilterRig rig(QStringLiteral("Quillon"));
        rig.controller->setValue(1, 40, QStringLiteral("BurnEdgesTop"));
        QCOMPARE(rig.renders(), std::size_t(1));
        QCOMPARE(number(rig.plugin->engine->lastTree(), kFinishing, "beSizeTop"), 40.0);
        rig.controller->setValue(1, 40.0005, QStringLiteral("BurnEdgesTop"));
        QCOMPARE(settledRenders(rig), std::size_t(1));
    }

    // A wrong name or row has to be answered with a log line and nothing else: no change in the
    // tree, no render and no history entry. Each call below has one thing wrong, so each expected
    // line belongs to one call.
    void wrongNamesAndRowsChangeNothing() {
        FilterRig rig(QStringLiteral("Quillon"));
        rig.controller->prepareInitialState(std::string());
        // Waits for the renders that starting the history may have caused, so that the comparison
        // at the end counts only what the wrong calls add.
        const std::size_t renders = settledRenders(rig);
        LogCapture log;
        const Qel::Dictionary before = rig.controller->getCorrections(true);
        rig.controller->setValue(0, 50, QStringLiteral("Nothing"));
        // The model exists but has no row 7. The log line names only the row here, while the
        // preset and text-choice calls name the model as well.
        rig.controller->setValue(7, 50, QStringLiteral("Border"));
        rig.controller->setEnableValue(false, QStringLiteral("Nothing"));
        rig.controller->applyParametersPreset(1, QStringLiteral("Nothing"));
        rig.controller->applyParametersPreset(99, QStringLiteral("toningPresets"));
        rig.controller->applyStringModelParameters(99, QStringLiteral("GrainType"), QString());
        // The row and the model are right, and only the group to reset is unknown. The tree must
        // stay as it was, so the choice may not be applied on its own either.
        rig.controller->applyStringModelParameters(1, QStringLiteral("GrainType"),
                                                   QStringLiteral("Nothing"));
        rig.controller->setValueByParameterName(QStringLiteral("noSuchParameter"), 3,
                                                QStringLiteral("NonSliders"));
        // No command was created before, so there is nothing to store. The call logs this and
        // leaves the history alone.
        rig.controller->storeHistoryCommand();
        // ignoreMessage has to be set before the call that warns, and it fails the test if the
        // message never comes. The captured log still counts this text once below, for the direct
        // setValue call.
        QTest::ignoreMessage(QtWarningMsg, "Wrong modelName provided to setValue: Nothing");
        rig.controller->addParameterHistoryCommand(0, 5, QStringLiteral("Nothing"));
        QTest::ignoreMessage(QtWarningMsg, "Unable to restore previous state");
        rig.controller->restoreCachedParametersPreset();
        QVERIFY(
            !rig.controller->getParameterFieldById(QStringLiteral("Nothing"), 0, 257).isValid());

        QCOMPARE(log.count("Wrong modelName provided to setValue: Nothing"), 1);
        QCOMPARE(log.count("Wrong index provided to setValue: 7"), 1);
        QCOMPARE(log.count("Wrong modelName provided to setEnableValue: Nothing"), 1);
        QCOMPARE(log.count("Wrong modelName provided to apply model parameters method: Nothing"),
                 1);
        QCOMPARE(log.count("Wrong index provided to applyParametersPreset: 99, modelName: "
                           "toningPresets"),
                 1);
        QCOMPARE(log.count("Wrong index provided to applyStringModelParameters: 99, modelName: "
                           "GrainType"),
                 1);
        QCOMPARE(log.count("Wrong model or subset name provided to reset values: Nothing"), 1);
        // An unknown parameter name is passed over without a log line that mentions it, unlike an
        // unknown model name.
        QCOMPARE(log.count("noSuchParameter"), 0);
        QCOMPARE(log.count("Imposible to store empty command!"), 1);
        QCOMPARE(log.count("Wrong model name provided to get parameters field: Nothing"), 1);
        COMPARE_TREES(rig.controller->getCorrections(true), before);
        QCOMPARE(settledRenders(rig), renders);
        QCOMPARE(historyIds(*rig.history).size(), std::size_t(0));
    }

    // A preview shows a preset in the engine while the pointer rests on it, without a history
    // entry. The state before the first preview is kept aside, and leaving the list brings it
    // back.
    void presetPreviewsAreRestored() {
        FilterRig rig(QStringLiteral("Quillon"));
        rig.controller->prepareInitialState(std::string());
        Published qml(*rig.controller);
        auto* toning = qml.get<KavCorrectionPresetsModel>("FilterParametersModelToningPresets");
        const Qel::Dictionary original = rig.controller->getCorrections(true);
        // The last argument marks the call as a preview. The engine gets the full preset, its name
        // as well as its slider values such as toneStrengthLow at 80.
        rig.controller->applyParametersPreset(1, QStringLiteral("toningPresets"),
                                              Command::TONNING_PRESET, true);
        QCOMPARE(text(rig.plugin->engine->lastTree(), kFinishing, "toningPresets"), "Sepia");
        QCOMPARE(number(rig.plugin->engine->lastTree(), kFinishing, "toneStrengthLow"), 80.0);
        // A second preview follows without a restore between them. It must not replace the tree
        // kept aside, or the restore below would lead to Sepia and not to the original.
        rig.controller->applyParametersPreset(2, QStringLiteral("toningPresets"),
                                              Command::TONNING_PRESET, true);
        QCOMPARE(toning->selectedIndex(), 2);
        rig.controller->restoreCachedParametersPreset();
        COMPARE_TREES(rig.controller->getCorrections(true), original);
        QCOMPARE(toning->selectedIndex(), 0);
        // The restore has to reach the engine too; otherwise the panels would show the original
        // while the image kept the previewed preset.
        COMPARE_TREES(rig.plugin->engine->lastTree(), rig.controller->getCorrectionsForEngine());
        QCOMPARE(historyIds(*rig.history).size(), std::size_t(0));

        // Row -1 means that no preset is chosen. The key then leaves the tree altogether, while
        // the sliders the presets govern keep their place in it: toneHueHigh still reads 200.
        rig.controller->applyParametersPreset(-1, QStringLiteral("toningPresets"));
        QCOMPARE(toning->selectedIndex(), -1);
        QVERIFY(!section(rig.controller->getCorrections(true), kFinishing)
                     .GetValueForKey("toningPresets")
                     .IsValid());
        QCOMPARE(number(rig.controller->getCorrections(true), kFinishing, "toneHueHigh"), 200.0);
    }

    // The entry of a chosen preset starts from the tree kept before the first preview and not from
    // the preview on show. One undo therefore passes over Sepia and leads straight to the
    // original.
    void committedPresetUndoesToTheTreeBeforeThePreview() {
        FilterRig rig(QStringLiteral("Quillon"));
        rig.controller->prepareInitialState(std::string());
        const Qel::Dictionary original = rig.controller->getCorrections(true);
        rig.controller->applyParametersPreset(1, QStringLiteral("toningPresets"),
                                              Command::TONNING_PRESET, true);
        rig.controller->applyParametersPreset(2, QStringLiteral("toningPresets"),
                                              Command::TONNING_PRESET, false);
        // One entry for the two calls: the preview made none, and the commit made its own. The row
        // shows the preset's name as its value.
        QCOMPARE(historyIds(*rig.history), std::vector<unsigned>{Command::TONNING_PRESET});
        QCOMPARE(lastRow(*rig.history).name, QStringLiteral("Toning preset"));
        QCOMPARE(lastRow(*rig.history).value, QVariant(QStringLiteral("Selenium")));
        const Qel::Dictionary selenium = rig.controller->getCorrections(true);
        QCOMPARE(number(selenium, kFinishing, "toneHueLow"), 280.0);

        rig.history->undo();
        COMPARE_TREES(rig.controller->getCorrections(true), original);
        COMPARE_TREES(rig.plugin->engine->lastTree(), rig.controller->getCorrectionsForEngine());
        rig.history->redo();
        COMPARE_TREES(rig.controller->getCorrections(true), selenium);

        // Nothing is cached any more: a restore has nothing to go back to.
        QTest::ignoreMessage(QtWarningMsg, "Unable to restore previous state");
        rig.controller->restoreCachedParametersPreset();
    }

    // Choosing a grain type also sets the slider group named in the third argument back to its
    // defaults. Choice and reset are one step: one entry, one undo, and one restore when a preview
    // is left.
    void choiceListsResetTheirModelAndRecordOneEntry() {
        FilterRig rig(QStringLiteral("Quillon"));
        rig.controller->prepareInitialState(std::string());
        // A value away from the default of 100 shows whether the reset took place, and whether
        // undo and restore bring 150 back. The wait after it sends the slider's own render before
        // the choice is tested.
        rig.controller->setValue(0, 150, QStringLiteral("RealGrain"));
        FilterRig::waitForEditTimer();
        const Qel::Dictionary before = rig.controller->getCorrections(true);
        rig.controller->applyStringModelParameters(
            1, QStringLiteral("GrainType"), QStringLiteral("RealGrain"), Command::GRAIN_TYPE, true);
        const Qel::Dictionary previewed = rig.plugin->engine->lastTree();
        QCOMPARE(number(previewed, {}, "GrainIntensity"), 100.0);
        QVERIFY(text(previewed, {}, "GrainType") != "Original");
        // The same row is now chosen for good. It is already in effect from the preview, yet it
        // still has to make its entry, and undoing that has to lead to the state before the
        // preview.
        rig.controller->applyStringModelParameters(1, QStringLiteral("GrainType"),
                                                   QStringLiteral("RealGrain"), Command::GRAIN_TYPE,
                                                   false);
        QCOMPARE(historyIds(*rig.history), std::vector<unsigned>{Command::GRAIN_TYPE});
        QCOMPARE(lastRow(*rig.history).value.toString().toStdString(),
                 text(previewed, {}, "GrainType"));
        rig.history->undo();
        COMPARE_TREES(rig.controller->getCorrections(true), before);

        // Leaving a preview brings back what the reset replaced.
        rig.controller->applyStringModelParameters(
            2, QStringLiteral("GrainType"), QStringLiteral("RealGrain"), Command::GRAIN_TYPE, true);
        QCOMPARE(number(rig.controller->getCorrections(true), {}, "GrainIntensity"), 100.0);
        rig.controller->restoreCachedParametersPreset();
        COMPARE_TREES(rig.controller->getCorrections(true), before);
    }

    // A reset takes names of tree nodes as well as of single models. A node resets everything
    // below it, its sliders and its preset together, and makes one entry for all of them.
    void sectionResetsAreOneEntry() {
        FilterRig rig(QStringLiteral("Quillon"));
        rig.controller->prepareInitialState(std::string());
        Published qml(*rig.controller);
        rig.controller->setValue(1, 90, QStringLiteral("ColorFilterM"));
        rig.controller->applyParametersPreset(3, QStringLiteral("colorFilterPresets"),
                                              Command::COLOR_FILTER_PRESET);
        // A change outside the section, which the reset must leave alone. Plain setValue calls
        // make no history entry, so only the preset chosen above appears beside the reset.
        rig.controller->setValue(0, 12, QStringLiteral("Haze"));
        const Qel::Dictionary before = rig.controller->getCorrections(true);
        QVERIFY(text(before, kColorFilter, "colorFilterPresets") != "Neutral");

        rig.controller->resetModels({QStringLiteral("ColorFilter")}, Command::COLOR_FILTER_RESET);
        const Qel::Dictionary after = rig.controller->getCorrections(true);
        COMPARE_TREES(section(after, kColorFilter),
                      section(filtertest::fixtureTree("QuillonDefault.json"), kColorFilter));
        QCOMPARE(number(after, {}, "DehazingValue"), 12.0);
        // The preset list has to move back with the values; a list still showing row 3 would name
        // a preset that is no longer in effect.
        QCOMPARE(qml.get<KavCorrectionPresetsModel>("FilterParametersModelColorFilterPresets")
                     ->selectedIndex(),
                 0);
        QCOMPARE(historyIds(*rig.history), (std::vector<unsigned>{Command::COLOR_FILTER_PRESET,
                                                                  Command::COLOR_FILTER_RESET}));
        rig.history->undo();
        COMPARE_TREES(rig.controller->getCorrections(true), before);

        // A burn-edges reset also shows the first side again.
        auto* burnEdges = qml.get<ui::BurnEdgesCorrectionModel>("BurnEdgesCorrectionModel");
        rig.controller->setValue(2, 60, QStringLiteral("BurnEdgesRight"));
        qml.get<ui::IBurnEdgesController>("BurnEdgesController")
            ->selectSide(QStringLiteral("BurnEdgesRight"));
        // An unknown name beside a known one does not stop the reset of the known one. With no
        // command id given, the entry is a FILTER_RESET.
        rig.controller->resetModels({QStringLiteral("BurnEdges"), QStringLiteral("Nothing")});
        QCOMPARE(burnEdges->selectedSideIndex(), 0);
        QCOMPARE(number(rig.controller->getCorrections(true), kFinishing, "beTransitionRight"),
                 0.0);
        QCOMPARE(lastRow(*rig.history).id, unsigned(Command::FILTER_RESET));
    }

    // A node answers the names of all the models below it, a model answers just itself and an
    // unknown name answers an empty list. The lists are compared in order, capitals before small
    // letters, so "toningPresets" comes after "VignettePosition".
    void modelNamesOfTheSkeleton_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("node") << "FinishingAdjustments"
                              << QStringList{
                                     "Border",           "BurnEdges",     "NonSliders",
                                     "Toning",           "Vignette",      "VignettePosition",
                                     "burnEdgesPresets", "toningPresets", "vignettePresets"};
        QTest::newRow("model") << "Vignette" << QStringList{"Vignette"};
        QTest::newRow("top-level model") << "Haze" << QStringList{"Haze"};
        QTest::newRow("nothing") << "Nothing" << QStringList();
    }

    void modelNamesOfTheSkeleton() {
        QFETCH(QString, name);
        QFETCH(QStringList, names);
        FilterRig rig(QStringLiteral("Quillon"));
        // The parser takes a converters object to work with, which has to exist while it runs. Of
        // the result, this test uses only the skeleton.
        KavCorrectionModel::LinkedGroupConverters converters;
        const QJsonObject skeleton = CorrectionModelParser(converters)
                                         .parse(filtertest::correctionModel("Quillon"))
                                         .skeleton;
        QCOMPARE(rig.controller->getModelNames(skeleton, name), names);
    }

    // For a node, the values of its slider models are joined into one flat dictionary, without a
    // level for each model. The chosen preset is not a slider value and stays out.
    void modelDataOfANodeJoinsItsSliderModels() {
        FilterRig rig(QStringLiteral("Quillon"));
        rig.controller->setValue(0, 7, QStringLiteral("Grain"));
        const Qel::Dictionary film = rig.controller->getModelData(QStringLiteral("FilmTypes"));
        QCOMPARE(film.Count(), std::size_t(9));
        QCOMPARE(film.GetValueForKey("filmGrain").AsDouble(), 7.0);
        QVERIFY(!film.GetValueForKey("filmTypesPresets").IsValid());
        // For a single model the dictionary holds its slider and also the section's own switch,
        // both under the keys the tree uses.
        QCOMPARE(rig.controller->getModelData(QStringLiteral("Haze")),
                 (Qel::Dictionary{{"DehazingValue", Qel::Value(0.0)},
                                  {"HazeRemovalActive", Qel::Value(true)}}));
    }

    // A drag sends many values but makes one entry: the command is created when it begins and
    // stored when it ends. Nothing may appear in the history in between.
    void sliderDragIsOneEntryNamedAfterItsParameter() {
        FilterRig rig(QStringLiteral("Quillon"));
        rig.controller->prepareInitialState(std::string());
        const Qel::Dictionary original = rig.controller->getCorrections(true);
        rig.controller->createParameterHistoryCommand(1, QStringLiteral("ColorFilterM"),
                                                      Command::COLOR_FILTER);
        for (const double value : {10.0, 30.0, 55.4}) {
            rig.controller->setValue(1, value, QStringLiteral("ColorFilterM"));
        }
        QCOMPARE(historyIds(*rig.history).size(), std::size_t(0));
        rig.controller->storeHistoryCommand();
        QCOMPARE(historyIds(*rig.history), std::vector<unsigned>{Command::COLOR_FILTER});
        QCOMPARE(lastRow(*rig.history).name, QStringLiteral("Color Filter Strength"));
        // The row rounds the value for display, 55.4 to "55%", while the tree keeps the exact
        // number. The last check of this test finds 55.4 again in the engine's tree after the
        // redo.
        QCOMPARE(lastRow(*rig.history).value, QVariant(QStringLiteral("55%")));
        const Qel::Dictionary dragged = rig.controller->getCorrections(true);

        rig.controller->createParameterHistoryCommand(0, QStringLiteral("BurnEdgesLeft"),
                                                      Command::FINISHING_ADJUSTMENTS);
        rig.controller->setValue(0, 20, QStringLiteral("BurnEdgesLeft"));
        rig.controller->storeHistoryCommand();
        // The four sides share their parameter names, so the entry adds the side in brackets to
        // tell them apart.
        QCOMPARE(lastRow(*rig.history).name, QStringLiteral("Strength (Left)"));

        // Two entries were stored, so two undos lead back: the first to the tree with only the
        // colour filter changed, the second to the start.
        rig.history->undo();
        COMPARE_TREES(rig.controller->getCorrections(true), dragged);
        rig.history->undo();
        COMPARE_TREES(rig.controller->getCorrections(true), original);
        rig.history->redo();
        rig.history->redo();
        QCOMPARE(number(rig.controller->getCorrections(true), kFinishing, "beStrengthLeft"), 20.0);
        QCOMPARE(number(rig.plugin->engine->lastTree(), kColorFilter, "colorFilterStrength"), 55.4);
    }

    void singleChangesAreOneEntryEach() {
        FilterRig rig(QStringLiteral("Quillon"));
        rig.controller->prepareInitialState(std::string());
        // This single call both sets the value and records the entry, for controls that change in
        // one step and have no drag to begin or end.
        rig.controller->addParameterHistoryCommand(0, 1234, QStringLiteral("NonSliders"),
                                                   Command::BORDER);
        QCOMPARE(number(rig.controller->getCorrections(true), kFinishing, "borderRandom"), 1234.0);
        QCOMPARE(lastRow(*rig.history).name, QStringLiteral("Border Variation"));
        QCOMPARE(lastRow(*rig.history).value, QVariant(QStringLiteral("1234")));

        // The border type: previewed while hovered, then chosen.
        rig.controller->setValueByParameterName(QStringLiteral("borderType"), 5,
                                                QStringLiteral("NonSliders"), Command::BORDER_TYPE,
                                                true);
        QCOMPARE(historyIds(*rig.history).size(), std::size_t(1));
        // The preview has already set the value to 5, so choosing it changes nothing more in the
        // tree. The entry still has to be made, and undoing it has to lead to 0, the type before
        // the preview.
        rig.controller->setValueByParameterName(QStringLiteral("borderType"), 5,
                                                QStringLiteral("NonSliders"), Command::BORDER_TYPE);
        QCOMPARE(historyIds(*rig.history),
                 (std::vector<unsigned>{Command::BORDER, Command::BORDER_TYPE}));
        QCOMPARE(lastRow(*rig.history).name, QStringLiteral("Border Type Type"));
        rig.history->undo();
        QCOMPARE(number(rig.controller->getCorrections(true), kFinishing, "borderType"), 0.0);
        QCOMPARE(number(rig.controller->getCorrections(true), kFinishing, "borderRandom"), 1234.0);

        // Switches reach the engine at once and make no entry.
        const std::size_t renders = rig.renders();
        // A section switch is stored under a key that need not resemble the model's name:
        // switching off "Toning" sets "stylizingSectionEnabled" to false.
        rig.controller->setEnableValue(false, QStringLiteral("Toning"));
        QCOMPARE(rig.renders(), renders + 1);
        QCOMPARE(section(rig.plugin->engine->lastTree(), kFinishing)
                     .GetValueForKey("stylizingSectionEnabled"),
                 Qel::Value(false));
        QCOMPARE(historyIds(*rig.history).size(), std::size_t(2));
    }

    // The fields come back as texts whatever they hold, so a number reads "60" and a flag reads
    // "true". Here role 257 answers the value, 260 the name, 264 the unit and 271 a flag.
    void parameterFieldsAreTexts() {
        FilterRig rig(QStringLiteral("Quillon"));
        rig.controller->setValue(2, 60, QStringLiteral("Vignette"));
        const auto field = [&](const char* model, unsigned row, int role) {
            return rig.controller->getParameterFieldById(QString::fromLatin1(model), row, role);
        };
        QCOMPARE(field("Vignette", 2, 257), QVariant(QStringLiteral("60")));
        QCOMPARE(field("Vignette", 2, 260), QVariant(QStringLiteral("Shape")));
        QCOMPARE(field("Vignette", 2, 264), QVariant(QStringLiteral("%")));
        QCOMPARE(field("BurnEdgesTop", 1, 260), QVariant(QStringLiteral("Size (Top)")));
        QCOMPARE(field("RealGrain", 1, 271), QVariant(QStringLiteral("true")));
    }

    // The toning sliders are linked: moving one strength also moves the overall strength. The
    // numbers fit the mean of the two ends, (60 + 0) / 2 = 30, and the low strength itself stays
    // at 0.
    void toningSliderMovesItsGroup() {
        FilterRig rig(QStringLiteral("Quillon"));
        rig.controller->setValue(2, 60, QStringLiteral("Toning"));
        const Qel::Dictionary tree = rig.controller->getCorrections(true);
        QCOMPARE(number(tree, kFinishing, "toningStrength"), 30.0);
        QCOMPARE(number(tree, kFinishing, "toneStrengthHigh"), 60.0);
        QCOMPARE(number(tree, kFinishing, "toneStrengthLow"), 0.0);
    }

    // The chosen side belongs to the panel and not to the tree, so loading an image has to set it
    // back by itself. The bottom side is index 3, and the first side is index 0.
    void imageLoadShowsTheFirstBurnEdgesSide() {
        FilterRig rig(QStringLiteral("Quillon"));
        Published qml(*rig.controller);
        qml.get<ui::IBurnEdgesController>("BurnEdgesController")
            ->selectSide(QStringLiteral("BurnEdgesBottom"));
        auto* model = qml.get<ui::BurnEdgesCorrectionModel>("BurnEdgesCorrectionModel");
        QCOMPARE(model->selectedSideIndex(), 3);
        QVERIFY(rig.load(filtertest::samplePath("coffee.jpg")));
        QCOMPARE(model->selectedSideIndex(), 0);
    }

    void lastEditIsSavedAndAppliedAsOneEntry() {
        FilterRig rig(QStringLiteral("Quillon"));
        rig.controller->prepareInitialState(std::string());
        const auto files = rig.plugin->getLastEditController();
        // The path lies in the rig's own folder, where no last edit has been saved yet, so
        // hasLastEdit starts out false.
        files->setLastEditFilePath(
            rig.folder.filePath(QStringLiteral("Quillon/LastEdit")).toStdString());
        ui::filter::LastEditUIController lastEdit(files, rig.controller);
        QSignalSpy updates(&lastEdit, &ui::filter::LastEditUIController::hasLastEditUpdated);
        QVERIFY(!lastEdit.hasLastEdit());

        rig.controller->setValue(0, 45, QStringLiteral("Toning"));
        const Qel::Dictionary saved = rig.controller->getCorrections(true);
        QVERIFY(lastEdit.saveLastEdit());
        QVERIFY(lastEdit.hasLastEdit());
        // The second save changes nothing about whether a last edit exists, yet it is announced
        // again. Listeners thus get one signal for each save, both times with true.
        QVERIFY(lastEdit.saveLastEdit());
        QCOMPARE(updates.count(), 2);
        QCOMPARE(updates.at(0).at(0), QVariant(true));
        QCOMPARE(updates.at(1).at(0), QVariant(true));

        // Moves the filter away from the saved state, so that applying the last edit has something
        // to change. The tree read next is the one that the undo and the refused file have to
        // leave in place.
        rig.controller->applyCorrections(Qel::Dictionary(), std::make_shared<Qel::Progress>(),
                                         true);
        const Qel::Dictionary neutral = rig.controller->getCorrections(true);
        QVERIFY(lastEdit.applyLastEdit());
        QCOMPARE(historyIds(*rig.history), std::vector<unsigned>{Command::LAST_EDIT});
        COMPARE_TREES(rig.controller->getCorrections(true), saved);
        rig.history->undo();
        COMPARE_TREES(rig.controller->getCorrections(true), neutral);

        QFile broken(rig.folder.filePath(QStringLiteral("Quillon/LastEdit")));
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // An empty array is valid JSON but not an object, so the text parses and is still refused
        // as a last edit. The refusal is logged, adds no entry and leaves the tree alone.
        broken.write("[]");
        broken.close();
        LogCapture log;
        QVERIFY(!lastEdit.applyLastEdit());
        QCOMPARE(log.count("error lastedit file format"), 1);
        // The one row is the entry that was undone: undo steps back but keeps the row in the list,
        // ready for a redo.
        QCOMPARE(historyIds(*rig.history).size(), std::size_t(1));
        COMPARE_TREES(rig.controller->getCorrections(true), neutral);
    }

    // A last edit (as any stored tree: a preset, an imported one, the paste run's parameters)
    // holding values far outside their sliders' ranges brings each to the nearer end of its
    // range, with one warning line naming the key; values within range stay as they are.
    void lastEditValuesOutsideTheirRangesAreClamped() {
        FilterRig rig(QStringLiteral("Quillon"));
        rig.controller->prepareInitialState(std::string());
        const auto files = rig.plugin->getLastEditController();
        const QString path = rig.folder.filePath(QStringLiteral("Quillon/LastEdit"));
        files->setLastEditFilePath(path.toStdString());
        ui::filter::LastEditUIController lastEdit(files, rig.controller);
        rig.controller->setValue(0, 45, QStringLiteral("Toning"));
        // Saving through the controller puts a last edit in place first. The test then replaces
        // the file's content with a changed tree and applies that.
        QVERIFY(lastEdit.saveLastEdit());

        Qel::Dictionary stored = rig.controller->getCorrections(true);
        Qel::Dictionary params = stored.GetValueForKey("QuillonParams").AsDictionary();
        // Each level is read out, changed and put back: the value into its group, the group into
        // params, and params into stored after the last call. Leaving out one of these steps would
        // lose the change.
        const auto set = [&params](const char* group, const char* key, double value) {
            Qel::Dictionary values = params.GetValueForKey(group).AsDictionary();
            values.SetValueForKey(key, Qel::Value(value));
            params.SetValueForKey(group, Qel::Value(values));
        };
        set("FinishingAdjustments", "toningStrength", 1e308);
        set("FinishingAdjustments", "toneStrengthLow", -5);
        set("GlobalAdjustments", "brightness", -1000);
        set("GlobalAdjustments", "contrast", 12.5);
        stored.SetValueForKey("QuillonParams", Qel::Value(params));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString(kav::ValueToJson(Qel::Value(stored))));
        file.close();

        rig.controller->applyCorrections(Qel::Dictionary(), std::make_shared<Qel::Progress>(),
                                         true);
        LogCapture log;
        QVERIFY(lastEdit.applyLastEdit());
        const Qel::Dictionary applied = rig.controller->getCorrections(true);
        // Each value goes to the nearer end of its own range: 1e308 to 100, -5 to 0 and -1000 to
        // -100. The contrast of 12.5 lies within its range and stays as it is.
        QCOMPARE(number(applied, kFinishing, "toningStrength"), 100.0);
        QCOMPARE(number(applied, kFinishing, "toneStrengthLow"), 0.0);
        QCOMPARE(number(applied, kGlobal, "brightness"), -100.0);
        QCOMPARE(number(applied, kGlobal, "contrast"), 12.5);
        QCOMPARE(log.count("\"toningStrength\" lies outside its range 0 to 100: 100 is used"), 1);
        QCOMPARE(log.count("\"toneStrengthLow\" lies outside its range"), 1);
        QCOMPARE(log.count("\"brightness\" lies outside its range -100 to 100: -100 is used"), 1);
        QCOMPARE(log.count("\"contrast\""), 0);
    }

    // Three outcomes are covered: stored parameters that are applied, nothing stored, which is
    // normal and gives no log line, and a text that is refused. "[]" parses but is no object,
    // while "toneHueLow=120" does not parse at all.
    void loadedImageStartsItsHistory_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("stored parameters") << QByteArray(R"({"QuillonParams": {
            "FinishingAdjustments": {"toneHueLow": 120.0, "toningPresets": "Sepia"}}})")
                                           << true << false;
        QTest::newRow("nothing stored") << QByteArray() << false << false;
        QTest::newRow("an array") << QByteArray("[]") << false << true;
        QTest::newRow("no JSON") << QByteArray("toneHueLow=120") << false << true;
    }

    void loadedImageStartsItsHistory() {
        QFETCH(QByteArray, stored);
        QFETCH(bool, restored);
        QFETCH(bool, refused);
        FilterRig rig(QStringLiteral("Quillon"));
        // A value left over from earlier work. Starting the history of an image has to clear it,
        // so Haze is expected to read 0 afterwards even when the stored parameters do not mention
        // it.
        rig.controller->setValue(0, 50, QStringLiteral("Haze"));
        LogCapture log;
        rig.controller->prepareInitialState(stored.toStdString());
        std::vector<unsigned> ids{Command::ORIGINAL_IMAGE, Command::INITIAL_STATE};
        // The restored state is a third row, added only when stored parameters were applied. A
        // refused text therefore starts the history just as an image without stored parameters
        // does.
        if (restored) ids.push_back(Command::RESTORED_STATE);
        std::vector<unsigned> rows;
        for (const ui::history::CommandInfo& row : rig.history->model().rows())
            rows.push_back(row.id);
        QCOMPARE(rows, ids);
        QCOMPARE(log.count("The stored parameters of the image are not a JSON object"),
                 refused ? 1 : 0);
        const Qel::Dictionary tree = rig.controller->getCorrections(true);
        QCOMPARE(number(tree, {}, "DehazingValue"), 0.0);
        // The stored tree names only two settings. The rest take their defaults: without it
        // toneHueLow is 30 and the preset is "None".
        QCOMPARE(number(tree, kFinishing, "toneHueLow"), restored ? 120.0 : 30.0);
        QCOMPARE(text(tree, kFinishing, "toningPresets"), restored ? "Sepia" : "None");
        COMPARE_TREES(rig.plugin->engine->lastTree(), rig.controller->getCorrectionsForEngine());
    }

    // An edit laid beside the tree the filter holds once it has taken it: every key it takes
    // nothing from is named once, with why; the filter's own trees, its typical edit and its
    // presets give no line; an edit of the other filter holds no setting of this one.
    void editKeysTheFilterIgnoresAreNamed() {
        // One edit with the messages expected for it. holdsFilterSetting is checked apart from
        // them, since an edit may give no message and still hold nothing that belongs to this
        // filter.
        struct Case {
            const char* what;
            QString filter;
            Qel::Dictionary edit;
            std::vector<std::string> ignored;
            bool holdsFilterSetting;
        };
        const Qel::Dictionary palvexEdit = editFile(filtertest::samplePath("edits/palvex.json"));
        const Qel::Dictionary quillonEdit = editFile(filtertest::samplePath("edits/quillon.json"));
        const auto unknown = [](const char* key, const char* filter) {
            return "The edit's \"" + std::string(key) + "\" is ignored: " + filter +
                   " has no such setting";
        };
        // Keys inside groups are named by their path, such as
        // "QuillonParams/GlobalAdjustments/sharpness", and a group that is ignored gives one line
        // and none for its content. "GrainActive": 1 gives no line although it is a number, so it
        // passes as a switch value. A key both filters know, or an empty group, does not count as
        // a setting of the filter, while its own switch does.
        std::vector<Case> cases = {
            {"Quillon's typical edit", "Quillon", quillonEdit, {}, true},
            {"Palvex's typical edit", "Palvex", palvexEdit, {}, true},
            {"Palvex's edit in Quillon",
             "Quillon",
             palvexEdit,
             {unknown("LightingV3Highlights", "Quillon"), unknown("LightingV3Shadows", "Quillon"),
              unknown("PalvexActive", "Quillon"), unknown("PalvexBrightness", "Quillon"),
              unknown("PalvexContrast", "Quillon"), unknown("PalvexSaturation", "Quillon"),
              unknown("PalvexStructure", "Quillon"), unknown("PalvexWarmth", "Quillon")},
             false},
            {"Quillon's edit in Palvex",
             "Palvex",
             quillonEdit,
             {unknown("GrainActive", "Palvex"), unknown("GrainIntensity", "Palvex"),
              unknown("GrainSize", "Palvex"), unknown("GrainType", "Palvex"),
              unknown("QuillonActive", "Palvex"), unknown("QuillonParams", "Palvex")},
             false},
            {"values of the wrong kinds",
             "Quillon",
             edit(R"({"QuillonActive": "yes", "QuillonParams": [1, 2, 3], "GrainSize": null,
                      "GrainIntensity": "80", "GrainType": 4, "GrainActive": 1})"),
             {R"(The edit's "GrainIntensity" is ignored: Quillon expects a number there, not a text)",
              R"(The edit's "GrainSize" is ignored: Quillon expects a number there, not null)",
              R"(The edit's "GrainType" is ignored: Quillon expects a text there, not a number)",
              R"(The edit's "QuillonActive" is ignored: Quillon expects true or false there, not a text)",
              R"(The edit's "QuillonParams" is ignored: Quillon expects a group of settings there, not a list)"},
             true},
            {"unknown keys inside known groups, and a choice not offered",
             "Quillon",
             edit(R"({"QuillonParams": {"GlobalAdjustments": {"brightness": 5, "sharpness": 3},
                      "Extra": {}}, "GrainType": "Sepia 9000"})"),
             {R"(The edit's "GrainType" is ignored: Quillon offers no choice "Sepia 9000" there)",
              unknown("QuillonParams/Extra", "Quillon"),
              unknown("QuillonParams/GlobalAdjustments/sharpness", "Quillon")},
             true},
            {"a shared switch alone",
             "Quillon",
             edit(R"({"SelectiveTonalControlActive": true})"),
             {},
             false},
            {"an empty group alone", "Quillon", edit(R"({"QuillonParams": {}})"), {}, false},
            {"the filter's own switch alone",
             "Palvex",
             edit(R"({"PalvexActive": true})"),
             {},
             true},
            {"a white-balance colour picked",
             "Palvex",
             edit(R"({"WhiteBalanceRGBActive": true, "WhiteBalanceRGBColor": [0.5, 0.4, 0.3]})"),
             {},
             true},
            {"nothing", "Quillon", Qel::Dictionary(), {}, false},
        };
        // Adds the trees that come from the filters themselves, which must pass without a single
        // message. The rig built here only supplies the default tree; the checks below build their
        // own.
        for (const QString& filter : {QStringLiteral("Quillon"), QStringLiteral("Palvex")}) {
            FilterRig rig(filter);
            cases.push_back({"the filter's own default tree",
                             filter,
                             rig.controller->getCorrections(true),
                             {},
                             true});
            for (const auto& [name, corrections] : bundledPresets(filter)) {
                // A preset without corrections would pass the review trivially, so an empty one
                // fails here under its file name.
                QVERIFY2(corrections.Count() > 0, name.c_str());
                cases.push_back({"a preset", filter, corrections, {}, true});
            }
        }
        for (const Case& c : cases) {
            FilterRig rig(c.filter);
            // The tree has to be read before the edit is applied: the review is given both the
            // edit and this earlier state, beside what the controller holds by then. A fresh rig
            // for each case keeps earlier edits out of it.
            const Qel::Dictionary before = rig.controller->getCorrections(true);
            rig.controller->applyCorrections(c.edit, std::make_shared<Qel::Progress>(), false);
            const EditKeyReview review = rig.controller->reviewEdit(c.edit, before);
            std::vector<std::string> ignored = review.ignored;
            // Both lists are sorted so that the test checks which messages come and how often, but
            // not their order. A doubled message still fails.
            std::sort(ignored.begin(), ignored.end());
            std::vector<std::string> expected = c.ignored;
            std::sort(expected.begin(), expected.end());
            // On failure the message gives the case, the filter and every line actually received,
            // one below the other.
            QVERIFY2(ignored == expected,
                     qPrintable(QStringLiteral("%1 (%2): %3")
                                    .arg(QString::fromUtf8(c.what), c.filter,
                                         QString::fromStdString(std::accumulate(
                                             ignored.begin(), ignored.end(), std::string(),
                                             [](auto a, auto b) { return a + "\n" + b; })))));
            QVERIFY2(review.holdsFilterSetting == c.holdsFilterSetting, c.what);
        }
    }
};

QTEST_MAIN(FilterControllerTest)
#include "FilterControllerTest.moc"
