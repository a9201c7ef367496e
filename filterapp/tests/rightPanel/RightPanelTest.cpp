// The right panel of one filter in the program's QML engine setup: the panel that the application
// configuration names, loaded as the main window loads it, over the real filter controller,
// history and processing side with the sample photograph loaded, the last-edit face and the
// right-panel focus. The settings facade is a small stand-in that keeps the section states.
// Driven with real mouse and key events on Qt's offscreen platform; renders are counted where the
// engine is asked for them. Any warning about a QML file, and any misuse the controller logs,
// fails the test that caused it.
//
// Arguments: <quillon|palvex>, group=<layout|edits|sections|switches|choices|frame> (layout when
// left out), then QtTest's own.

#include <QAbstractItemModel>
#include <QApplication>
#include <QMutex>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>
#include <cstring>
#include <memory>

#include "app/QmlIncubation.h"
#include "app/UiController.h"
#include "common/ApplicationConfiguration.h"
#include "curve/LACController.h"
#include "filter/FilterTestSupport.h"
#include "filter/LastEditUIController.h"
#include "filter/ParameterRoles.h"
#include "filter/colorPicker/ColorPickerController.h"
#include "filter/controlPoint/ControlPointsController.h"
#include "image/LogCapture.h"
#include "window/RightPanelFocusController.h"
#include "window/ScalingProvider.h"

namespace {

using Command = ui::history::HistoryCommandController;
using ui::common::ApplicationConfiguration;

constexpr int kDoubleClickInterval = 300;
constexpr int kEngineKey = 257;
constexpr int kRgbChannel = 3;  // the curves' RGB channel

// The filter of this run.
bool palvex = false;

QMutex warningsMutex;
QStringList warnings;

// Keeps every warning about a QML file, and the controller's note of a restore without a preview;
// shows all messages as Qt would.
void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg &&
        (message.contains(QLatin1String(".qml")) || message.contains(QLatin1String("qrc:")) ||
         message.contains(QLatin1String("Unable to restore")))) {
        QMutexLocker lock(&warningsMutex);
        warnings.append(message);
    }
    qt_message_output(type, context, message);
}

// An item below `root` in the visual tree, which also holds the items that Repeaters, Loaders
// and popups made.
QQuickItem* findItem(QQuickItem* root, const QString& name) {
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name) return child;
        if (QQuickItem* found = findItem(child, name)) return found;
    }
    return nullptr;
}

void findAll(QQuickItem* root, const QString& name, QList<QQuickItem*>& found) {
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name) found.append(child);
        findAll(child, name, found);
    }
}

QPoint centreOf(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// A point on a section header's title, away from the header's switch and button.
QPoint titleOf(const QQuickItem* header) {
    return header->mapToScene(QPointF(20, header->height() / 2)).toPoint();
}

// The value of `key` in a tree, below the dictionaries of `path`.
Qel::Value treeValue(const Qel::Dictionary& tree, const QStringList& path, const char* key) {
    Qel::Dictionary section = tree;
    for (const QString& piece : path)
        section = section.GetValueForKey(piece.toStdString()).AsDictionary();
    return section.GetValueForKey(key);
}

// The filter's right panel over its own controller, history and processing side, in a window.
class PanelScene {
public:
    explicit PanelScene(const QVariantMap& sectionStates = {}) {
        loaded = rig.load(filtertest::samplePath("coffee.jpg"));
        rig.plugin->getLastEditController()->setLastEditFilePath(
            rig.folder.filePath(QStringLiteral("LastEdit")).toStdString());
        lastEdit = std::make_unique<ui::filter::LastEditUIController>(
            rig.plugin->getLastEditController(), rig.controller);

        QQmlComponent standIn(&engine, QUrl::fromLocalFile(QStringLiteral(KAV_RIGHT_PANEL_TEST_QML
                                                                          "/SettingsStandIn.qml")));
        settings.reset(standIn.create());
        if (settings) settings->setProperty("sectionStates", sectionStates);

        // As the application publishes them, in its order.
        QQmlContext* root = engine.rootContext();
        root->setContextProperty(QStringLiteral("DOUBLE_CLICK_INTERVAL"), kDoubleClickInterval);
        ApplicationConfiguration::get().registerProperties(engine);
        scaling.registerProperties(engine, QStringLiteral("ScalingProvider"));
        root->setContextProperty(QStringLiteral("Settings"), settings.get());
        rig.controller->registerProperties(engine);
        root->setContextProperty(QStringLiteral("LastEditController"), lastEdit.get());
        colorPicker.registerProperties(engine, QStringLiteral("ColorPickerController"));
        focus.registerProperties(engine, QStringLiteral("RightPanelFocus"));

        engine.load(
            QUrl::fromLocalFile(QStringLiteral(KAV_RIGHT_PANEL_TEST_QML "/PanelWindow.qml")));
        if (!engine.rootObjects().isEmpty())
            window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    }

    ~PanelScene() {
        ui::finishIncubation(engine);
        // The window goes before the objects its bindings read.
        if (window) window->close();
        // Closing the window can start views' delegates again.
        ui::finishIncubation(engine);
        engine.clearComponentCache();
    }

    // The photograph loaded and the panel shown, ready for input.
    bool ready() {
        if (!loaded || !settings || !window) return false;
        window->requestActivate();
        if (!QTest::qWaitForWindowActive(window)) return false;
        QQuickItem* loader = item("RightPanelLoader");
        return loader && QTest::qWaitFor([loader] {
                   return loader->property("status").toInt() == 1;  // Loader.Ready
               });
    }

    QQuickItem* item(const QString& name) const { return findItem(window->contentItem(), name); }
    QQuickItem* item(QQuickItem* within, const QString& name) const {
        return findItem(within, name);
    }
    QQuickItem* handle(QQuickItem* slider) const {
        return findItem(slider, QStringLiteral("handle"));
    }
    QPoint handleCentre(QQuickItem* slider) const { return centreOf(handle(slider)); }

    QAbstractItemModel* model(const QString& contextName) const {
        return qobject_cast<QAbstractItemModel*>(
            engine.rootContext()->contextProperty(contextName).value<QObject*>());
    }
    QVariant data(const QString& contextName, int row, int role) const {
        QAbstractItemModel* list = model(contextName);
        return list->data(list->index(row, 0), role);
    }

    Qel::Dictionary tree() const { return rig.controller->getCorrections(true); }
    std::size_t renders() const { return rig.renders(); }
    // Every parameter tree the controller applies (a recorded entry, an undo or redo, a reset)
    // rebuilds the control points, which ask for one more render of it once their update delay
    // has passed; the delay may pass while a slow click is still being handled. The number of
    // those requests so far, and a wait for one more than `seen`.
    int pointUpdates() const { return pointUpdateSpy.count(); }
    bool pointUpdateFollows(int seen) {
        return QTest::qWaitFor([&] { return pointUpdateSpy.count() > seen; });
    }
    std::vector<unsigned> historyIds() const {
        std::vector<unsigned> ids;
        for (const ui::history::CommandInfo& row : rig.history->model().rows())
            ids.push_back(row.id);
        return ids;
    }
    unsigned lastHistoryId() const { return historyIds().empty() ? 0 : historyIds().back(); }
    QString lastHistoryName() const {
        const auto& rows = rig.history->model().rows();
        return rows.empty() ? QString() : rows.back().name;
    }

    // Changes a value as the controller's other callers do, and lets its render pass.
    void setValue(int row, double value, const QString& modelName) {
        rig.controller->setValue(row, value, modelName);
        filtertest::FilterRig::waitForEditTimer();
    }

    // Moves the pressed pointer through `points` as one burst: the moves are delivered one after
    // the other without the event loop running in between, as a quick drag within the controller's
    // batching time would be.
    void dragBurst(const QList<QPoint>& points) {
        for (const QPoint& point : points) {
            QMouseEvent move(QEvent::MouseMove, point, window->mapToGlobal(point), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &move);
        }
    }

    // Key presses delivered as one burst, as a held key repeats them.
    void keyBurst(Qt::Key key, int presses, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        for (int press = 0; press < presses; ++press) {
            QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), press > 0);
            QCoreApplication::sendEvent(window, &event);
        }
    }

    // Opens a drop-down list and rests the pointer on entry `index`; the entry, or null.
    QQuickItem* hoverChoice(const QString& boxName, int index) {
        QQuickItem* box = item(boxName);
        if (!box) return nullptr;
        QObject* popup = box->property("popup").value<QObject*>();
        if (!popup->property("visible").toBool())
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centreOf(box));
        // The list opens at the current entry; it is scrolled to the wanted one, as with the wheel.
        auto* entries = popup->property("contentItem").value<QQuickItem*>();
        constexpr int kContain = 4;  // ListView.Contain
        QMetaObject::invokeMethod(entries, "positionViewAtIndex", Q_ARG(int, index),
                                  Q_ARG(int, kContain));
        const QString entryName = QStringLiteral("choice%1").arg(index);
        QQuickItem* entry = nullptr;
        if (!QTest::qWaitFor([&] {
                entry = findItem(entries, entryName);
                return popup->property("opened").toBool() && entry && entry->isVisible();
            })) {
            return nullptr;
        }
        QTest::mouseMove(window, centreOf(entry));
        return entry;
    }

    // Picks entry `index` of a drop-down list with the pointer.
    bool choose(const QString& boxName, int index) {
        QQuickItem* entry = hoverChoice(boxName, index);
        if (!entry) return false;
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centreOf(entry));
        return true;
    }

    // Types a value into a text field and confirms it with Return.
    void type(QQuickItem* field, const QString& text) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centreOf(field));
        QMetaObject::invokeMethod(field, "selectAll");
        for (const QChar character : text) QTest::keyClick(window, character.toLatin1());
        QTest::keyClick(window, Qt::Key_Return);
    }

    filtertest::FilterRig rig{palvex ? QStringLiteral("Palvex") : QStringLiteral("Quillon")};
    std::unique_ptr<ui::filter::LastEditUIController> lastEdit;
    ui::colorPicker::ColorPickerController colorPicker{rig.plugin->getProcessingEngine(),
                                                       rig.plugin->getImageContainer()};
    ui::window::RightPanelFocusController focus;
    ui::window::ScalingProvider scaling{3.0, 1.0};
    std::unique_ptr<QObject> settings;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;

private:
    bool loaded = false;
    QSignalSpy pointUpdateSpy{rig.controller->getControlPointsController().get(),
                              &ui::controlPoint::ControlPointsController::controlPointsChanged};
};

// Each filter's sections, in order, with the slider models and choice lists they show.
struct SectionContent {
    QString key;
    QStringList sliderModels;  // context names
    QStringList choices;       // object names of the drop-down lists, each its model
};

QList<SectionContent> sectionContents() {
    if (palvex) {
        return {{"GlobalAdjustments", {"FilterParametersModelPalvexParams"}, {}},
                {"LevelsAndCurves", {}, {}},
                {"WhiteBalance", {}, {}},
                {"ControlPoints", {}, {}}};
    }
    return {{"GlobalAdjustments", {"FilterParametersModelGlobalAdj"}, {}},
            {"ColorFilter",
             {"FilterParametersModelColorFilterM"},
             {"colorFilterPresets:FilterParametersModelColorFilterPresets"}},
            {"FilmTypes",
             {"FilterParametersModelGrain", "FilterParametersModelSensitivity"},
             {"filmTypesPresets:FilterParametersModelFilmTypesPresets"}},
            {"FinishingAdjustments",
             {"FilterParametersModelToning", "FilterParametersModelVignette",
              "FilterParametersModelBorder", "BurnEdgesCorrectionModel"},
             {"toningPresets:FilterParametersModelToningPresets",
              "vignettePresets:FilterParametersModelVignettePresets",
              "burnEdgesPresets:FilterParametersModelBurnEdgesPresets",
              "borderType:BorderTypeUIModel"}},
            {"FilmGrain",
             {"FilterParametersModelRealGrain"},
             {"GrainType:FilterParametersModelGrainType"}},
            {"Haze", {"FilterParametersModelHaze"}, {}},
            {"ControlPoints", {}, {}}};
}

// A slider of each filter that the edit tests move: its model, row and section.
struct EditedSlider {
    QString name;
    QString model;
    int row;
    QString section;
};

EditedSlider editedSlider() {
    return palvex ? EditedSlider{"PalvexContrast", "PalvexParams", 1, "GlobalAdjustments"}
                  : EditedSlider{"contrast", "GlobalAdj", 5, "GlobalAdjustments"};
}

// The sections of the filter with the switch each has (empty path and key: none), a model its
// reset puts back (row 0 of it moved) and the history kind of the reset, as QtTest data.
void addSectionRows() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("enablePath");  // empty: the section has no switch
    QTest::addColumn<QString>("enableKey");
    QTest::addColumn<QString>("model");  // a model the reset puts back, row 0 of it moved
    QTest::addColumn<unsigned>("resetId");
    if (palvex) {
        QTest::newRow("global") << "GlobalAdjustments" << QStringList() << ""
                                << "PalvexParams" << unsigned(Command::FILTER_RESET);
        return;
    }
    const QString params = QStringLiteral("QuillonParams");
    QTest::newRow("global") << "GlobalAdjustments" << QStringList{params, "GlobalAdjustments"}
                            << "mainControlsEnabled"
                            << "GlobalAdj" << unsigned(Command::FILTER_RESET);
    QTest::newRow("colour filter")
        << "ColorFilter" << QStringList{params, "ColorFilter"} << "colorFilterSectionEnabled"
        << "ColorFilterM" << unsigned(Command::COLOR_FILTER_RESET);
    QTest::newRow("film types") << "FilmTypes" << QStringList{params, "FilmTypes"}
                                << "filmTypesSectionEnabled"
                                << "Sensitivity" << unsigned(Command::FILM_TYPES_RESET);
    QTest::newRow("finishing") << "FinishingAdjustments"
                               << QStringList{params, "FinishingAdjustments"}
                               << "stylizingSectionEnabled"
                               << "Border" << unsigned(Command::FINISHING_ADJUSTMENTS_RESET);
    QTest::newRow("film grain") << "FilmGrain" << QStringList{} << "GrainActive"
                                << "RealGrain" << unsigned(Command::GRAIN_RESET);
    QTest::newRow("haze") << "Haze" << QStringList{} << "HazeRemovalActive"
                          << "Haze" << unsigned(Command::MOR_VANE_RESET);
}

}  // namespace

// What every group of the panel's tests shares: the set-up, and after each test the check that
// nothing was reported about a QML file and that the controller noted no misuse.
class RightPanelTestCase : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<LogCapture> log;
    int reportedMisuses = 0;

private Q_SLOTS:
    void initTestCase() {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(kDoubleClickInterval);
        ui::UiController::registerQmlTypes();
        log = std::make_unique<LogCapture>();
    }

    void cleanup() {
        QMutexLocker lock(&warningsMutex);
        const QStringList seen = warnings;
        warnings.clear();
        lock.unlock();
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join('\n')));
        // The controller's notes of a call with a wrong name or row, or of a release without a
        // press.
        const int misuses = log->count("Wrong ") + log->count("Imposible to store");
        const int newMisuses = misuses - reportedMisuses;
        reportedMisuses = misuses;
        QCOMPARE(newMisuses, 0);
    }

    void cleanupTestCase() { log.reset(); }
};

// The sections, their sliders and what the sliders show.
class RightPanelLayoutTest : public RightPanelTestCase {
    Q_OBJECT

private Q_SLOTS:
    void everySectionShowsItsModels() {
        PanelScene scene;
        QVERIFY(scene.ready());
        QStringList keys;
        for (QQuickItem* child : scene.item(QStringLiteral("RightPanelColumn"))->childItems())
            keys.append(child->objectName());
        QStringList expectedKeys;
        for (const SectionContent& content : sectionContents()) expectedKeys.append(content.key);
        QCOMPARE(keys, expectedKeys);

        for (const SectionContent& content : sectionContents()) {
            QQuickItem* section = scene.item(content.key);
            QVERIFY2(section->property("expanded").toBool(), qPrintable(content.key));
            for (const QString& modelName : content.sliderModels) {
                QAbstractItemModel* model = scene.model(modelName);
                QVERIFY2(model, qPrintable(modelName));
                QVERIFY(model->rowCount() > 0);
                for (int row = 0; row < model->rowCount(); ++row) {
                    const QVariant name = scene.data(modelName, row, ParameterRoles::Name);
                    QQuickItem* slider = scene.item(section, name.toString());
                    QVERIFY2(slider && slider->isVisible(), qPrintable(name.toString()));
                    for (const auto& [property, role] :
                         {std::pair{"label", ParameterRoles::UiName},
                          std::pair{"units", ParameterRoles::Units},
                          std::pair{"from", ParameterRoles::MinValue},
                          std::pair{"to", ParameterRoles::MaxValue},
                          std::pair{"value", ParameterRoles::CurrentValue},
                          std::pair{"defaultValue", ParameterRoles::DefaultValue}}) {
                        const QVariant expected = scene.data(modelName, row, role);
                        const QVariant shown = slider->property(property);
                        QVERIFY2(role == ParameterRoles::UiName || role == ParameterRoles::Units
                                     ? shown.toString() == expected.toString()
                                     : qFuzzyCompare(shown.toDouble() + 1, expected.toDouble() + 1),
                                 qPrintable(QStringLiteral("%1 %2: %3, model %4")
                                                .arg(name.toString(), property, shown.toString(),
                                                     expected.toString())));
                    }
                }
            }
            for (const QString& choice : content.choices) {
                const QStringList parts = choice.split(QLatin1Char(':'));
                QQuickItem* box = scene.item(section, parts[0]);
                QVERIFY2(box && box->isVisible(), qPrintable(parts[0]));
                QCOMPARE(box->property("count").toInt(), scene.model(parts[1])->rowCount());
                QVERIFY(box->property("count").toInt() > 1);
                const QVariant selected = scene.model(parts[1])->property("selectedIndex");
                if (selected.isValid()) QCOMPARE(box->property("currentIndex"), selected);
            }
        }
    }

    // What the model's descriptors make of a slider: its range, value and units, the value as
    // shown, and the texts around it.
    void slidersShowTheirDescriptors_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("extra");  // property:value, or empty
        if (palvex) {
            QTest::newRow("hue") << "PalvexHue" << -180.0 << 180.0 << 0.0 << "°"
                                 << "0"
                                 << "gradientType:true";
            QTest::newRow("coloured") << "PalvexRed" << -100.0 << 100.0 << 0.0 << "%"
                                      << "0"
                                      << "colored:Red";
            return;
        }
        QTest::newRow("percent row") << "vigShape" << 0.0 << 100.0 << 40.0 << "%"
                                     << "40"
                                     << "";
        QTest::newRow("hue") << "colorFilterHue" << 0.0 << 359.0 << 0.0 << "°"
                             << "0"
                             << "gradientType:true";
        QTest::newRow("decimals") << "GrainSize" << 1.0 << 10.0 << 1.0 << ""
                                  << "1.0"
                                  << "decimalFormat:true";
        QTest::newRow("coloured") << "sensitivityCyan" << -100.0 << 100.0 << 0.0 << "%"
                                  << "0"
                                  << "colored:Cyan";
        QTest::newRow("end labels") << "toneBalance" << -100.0 << 100.0 << 0.0 << "%"
                                    << "0"
                                    << "rightLabel:Highlights";
        QTest::newRow("default away from zero") << "toneHueHigh" << 0.0 << 359.0 << 200.0 << "°"
                                                << "200"
                                                << "";
    }

    void slidersShowTheirDescriptors() {
        QFETCH(QString, name);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, value);
        QFETCH(QString, units);
        QFETCH(QString, shown);
        QFETCH(QString, extra);
        PanelScene scene;
        QVERIFY(scene.ready());
        QQuickItem* slider = scene.item(name);
        QVERIFY(slider);
        QCOMPARE(slider->property("from").toDouble(), from);
        QCOMPARE(slider->property("to").toDouble(), to);
        QCOMPARE(slider->property("value").toDouble(), value);
        QCOMPARE(slider->property("units").toString(), units);
        QCOMPARE(scene.item(slider, QStringLiteral("valueField"))->property("text").toString(),
                 shown);
        QCOMPARE(scene.item(slider, QStringLiteral("units"))->property("text").toString(), units);
        if (!extra.isEmpty()) {
            const QStringList parts = extra.split(QLatin1Char(':'));
            QCOMPARE(slider->property(qPrintable(parts[0])).toString(), parts[1]);
        }
    }

    void groupTitlesAreShown() {
        PanelScene scene;
        QVERIFY(scene.ready());
        QList<QQuickItem*> titles;
        findAll(scene.item(QStringLiteral("GlobalAdjustments")), QStringLiteral("groupTitle"),
                titles);
        QStringList shown;
        for (QQuickItem* title : titles)
            if (title->isVisible()) shown.append(title->property("text").toString());
        const QStringList expected =
            palvex ? QStringList{"Selective tones"}
                   : QStringList{"Brightness Adjustments", "Contrast Adjustments",
                                 "Structure Adjustments", "Tonality Protection"};
        QCOMPARE(shown, expected);
    }

    void slidersFollowTheModel() {
        PanelScene scene;
        QVERIFY(scene.ready());
        const EditedSlider edited = editedSlider();
        scene.setValue(edited.row, 42, edited.model);
        QQuickItem* slider = scene.item(edited.name);
        QCOMPARE(slider->property("value").toDouble(), 42.0);
        QCOMPARE(scene.item(slider, QStringLiteral("valueField"))->property("text").toString(),
                 QStringLiteral("42"));
        QCOMPARE(scene.item(slider, QStringLiteral("slider"))->property("value").toDouble(), 42.0);
        if (!palvex) {
            // A percent row: the model keeps the engine's value, the slider shows percent.
            scene.setValue(2, 60, QStringLiteral("Vignette"));
            QCOMPARE(scene.item(QStringLiteral("vigShape"))->property("value").toDouble(), 60.0);
            QCOMPARE(treeValue(scene.tree(), {"QuillonParams", "FinishingAdjustments"}, "vigShape")
                         .AsDouble(),
                     3.5);
        }
    }

    // The curve editor sits in Quillon's film types (one channel, no channel buttons) and in
    // Palvex's levels and curves; Palvex's white balance shows its controller's values.
    void curvesAndWhiteBalanceArePlaced() {
        PanelScene scene;
        QVERIFY(scene.ready());
        const QString section =
            palvex ? QStringLiteral("LevelsAndCurves") : QStringLiteral("FilmTypes");
        QQuickItem* curves =
            scene.item(scene.item(section), QStringLiteral("levelsAndCurvesWidget"));
        QVERIFY(curves && curves->isVisible());
        QCOMPARE(curves->property("visibleButtons").toBool(), palvex);
        QVERIFY(scene.item(curves, QStringLiteral("curveWidget")));
        QVERIFY(curves->x() >= 0);
        QVERIFY(curves->x() + curves->width() <= scene.item(section)->width());
        if (!palvex) return;

        QObject* whiteBalance =
            scene.engine.rootContext()->contextProperty("WhiteBalanceController").value<QObject*>();
        QVERIFY(whiteBalance);
        QVERIFY(scene.item(QStringLiteral("WhiteBalanceSwitch"))->isVisible());
        QCOMPARE(scene.item(QStringLiteral("WhiteBalanceSwitch"))->property("checked"),
                 whiteBalance->property("enabled"));
        // The temperature shows on its scale, the radius in pixels; both start at their default.
        for (const char* name : {"temperatureScale", "colorPickerRadius"}) {
            QQuickItem* slider = scene.item(std::strcmp(name, "temperatureScale") == 0
                                                ? QStringLiteral("WhiteBalanceTemperatureSlider")
                                                : QStringLiteral("WhiteBalanceRadiusSlider"));
            QVERIFY2(slider && slider->isVisible(), name);
            QCOMPARE(slider->property("value").toInt(), whiteBalance->property(name).toInt());
            QCOMPARE(slider->property("defaultValue").toInt(),
                     whiteBalance->property(name).toInt());
            whiteBalance->setProperty(name, 40);
            QCOMPARE(slider->property("value").toInt(), 40);
        }
        QCOMPARE(whiteBalance->property("temperature").toInt(), 7120);
        QQuickItem* temperature = scene.item(QStringLiteral("WhiteBalanceTemperatureSlider"));
        QCOMPARE(temperature->property("from").toInt(), -100);
        QCOMPARE(temperature->property("to").toInt(), 100);
        QCOMPARE(temperature->property("leftLabel").toString(), QStringLiteral("2000 K"));
        QCOMPARE(temperature->property("rightLabel").toString(), QStringLiteral("10000 K"));
        QVERIFY(scene.item(QStringLiteral("WhiteBalanceDropperButton"))->isVisible());
    }
};

// Edits made with a slider: drags, keys, double-clicks and typed values.
class RightPanelEditTest : public RightPanelTestCase {
    Q_OBJECT

private Q_SLOTS:
    // A drag is one burst: one render while it lasts, one more when its history entry is
    // recorded at the release, and the control points' render of the recorded tree.
    void aDragRendersOncePerBurst() {
        PanelScene scene;
        QVERIFY(scene.ready());
        const EditedSlider edited = editedSlider();
        QQuickItem* slider = scene.item(edited.name);
        const std::size_t renders = scene.renders();
        const std::size_t entries = scene.historyIds().size();

        const QPoint start = scene.handleCentre(slider);
        QTest::mousePress(scene.window, Qt::LeftButton, Qt::NoModifier, start);
        QList<QPoint> path;
        for (int step = 1; step <= 10; ++step) path.append(start + QPoint(4 * step, 0));
        scene.dragBurst(path);
        const double dragged = scene
                                   .data("FilterParametersModel" + edited.model, edited.row,
                                         ParameterRoles::CurrentValue)
                                   .toDouble();
        QVERIFY2(dragged > 5, qPrintable(QString::number(dragged)));
        QCOMPARE(slider->property("value").toDouble(), dragged);
        QCOMPARE(scene.renders(), renders);
        QTRY_COMPARE(scene.renders(), renders + 1);
        QCOMPARE(scene.historyIds().size(), entries);

        const int pointUpdates = scene.pointUpdates();
        QTest::mouseRelease(scene.window, Qt::LeftButton, Qt::NoModifier, start + QPoint(40, 0));
        QCOMPARE(scene.historyIds().size(), entries + 1);
        QCOMPARE(scene.lastHistoryId(), unsigned(Command::FILTER_PARAM));
        QVERIFY(scene.pointUpdateFollows(pointUpdates));
        QCOMPARE(scene.renders(), renders + 3);
        filtertest::FilterRig::waitForEditTimer();
        QCOMPARE(scene.renders(), renders + 3);
        const QStringList tree =
            palvex ? QStringList{} : QStringList{"QuillonParams", "GlobalAdjustments"};
        QCOMPARE(
            treeValue(scene.rig.plugin->engine->lastTree(), tree, edited.name.toUtf8().constData())
                .AsDouble(),
            dragged);

        // A press on the handle that moves nothing records nothing. The model's reset made new
        // sliders.
        slider = scene.item(edited.name);
        QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier, scene.handleCentre(slider));
        filtertest::FilterRig::waitForEditTimer();
        QCOMPARE(scene.historyIds().size(), entries + 1);
        QCOMPARE(scene.renders(), renders + 3);
    }

    // Keys held on the focused slider are one burst too; the slider that has the keyboard is the
    // panel's focused item.
    void heldKeysRenderOncePerBurst() {
        PanelScene scene;
        QVERIFY(scene.ready());
        const EditedSlider edited = editedSlider();
        QQuickItem* slider = scene.item(edited.name);
        QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier, scene.handleCentre(slider));
        QTRY_VERIFY(slider->hasActiveFocus());
        QCOMPARE(scene.focus.focusedItem(), slider);
        filtertest::FilterRig::waitForEditTimer();
        const std::size_t renders = scene.renders();
        const std::size_t entries = scene.historyIds().size();

        scene.keyBurst(Qt::Key_Right, 5);
        scene.keyBurst(Qt::Key_Right, 1, Qt::ShiftModifier);
        QCOMPARE(scene.renders(), renders);
        QCOMPARE(scene
                     .data("FilterParametersModel" + edited.model, edited.row,
                           ParameterRoles::CurrentValue)
                     .toDouble(),
                 15.0);
        QTRY_COMPARE(scene.renders(), renders + 1);
        QCOMPARE(scene.historyIds().size(), entries);
        const int pointUpdates = scene.pointUpdates();
        QTest::keyRelease(scene.window, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(scene.historyIds().size(), entries + 1);
        QVERIFY(scene.pointUpdateFollows(pointUpdates));
        QCOMPARE(scene.renders(), renders + 3);

        // Recording the entry reset the model, which made new sliders: the keyboard stays with
        // the parameter. End goes to the upper bound; a key that changes nothing makes no entry.
        slider = scene.item(edited.name);
        QTRY_VERIFY(slider->hasActiveFocus());
        QCOMPARE(scene.focus.focusedItem(), slider);
        QTest::keyClick(scene.window, Qt::Key_End);
        QCOMPARE(scene
                     .data("FilterParametersModel" + edited.model, edited.row,
                           ParameterRoles::CurrentValue)
                     .toDouble(),
                 100.0);
        QTest::keyClick(scene.window, Qt::Key_Right);
        QCOMPARE(scene.historyIds().size(), entries + 2);
        QCOMPARE(scene.item(edited.name)->property("value").toDouble(), 100.0);
    }

    // A slider does not take back the keyboard that an item outside its list has taken.
    void theKeyboardStaysWhereItWent() {
        PanelScene scene;
        QVERIFY(scene.ready());
        const EditedSlider edited = editedSlider();
        QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier,
                          scene.handleCentre(scene.item(edited.name)));
        QTRY_VERIFY(scene.item(edited.name)->hasActiveFocus());
        QQuickItem* elsewhere = scene.item(QStringLiteral("Elsewhere"));
        elsewhere->forceActiveFocus();
        QVERIFY(elsewhere->hasActiveFocus());
        scene.rig.controller->resetModels({edited.model});
        QVERIFY(elsewhere->hasActiveFocus());
        QVERIFY(!scene.item(edited.name)->hasActiveFocus());
    }

    void doubleClickResetsToTheDefault_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("reset");
        const EditedSlider edited = editedSlider();
        QTest::newRow("slider") << edited.name << edited.model << edited.row << 30.0 << 0.0;
        if (!palvex) {
            QTest::newRow("percent row") << "vigShape"
                                         << "Vignette" << 2 << 80.0 << 40.0;
            QTest::newRow("default away from zero") << "borderSize"
                                                    << "Border" << 0 << 70.0 << 25.0;
        }
    }

    void doubleClickResetsToTheDefault() {
        QFETCH(QString, name);
        QFETCH(QString, model);
        QFETCH(int, row);
        QFETCH(double, start);
        QFETCH(double, reset);
        PanelScene scene;
        QVERIFY(scene.ready());
        scene.setValue(row, start, model);
        QQuickItem* slider = scene.item(name);
        QCOMPARE(slider->property("value").toDouble(), start);
        const std::size_t entries = scene.historyIds().size();

        QTest::mouseDClick(scene.window, Qt::LeftButton, Qt::NoModifier,
                           scene.handleCentre(slider));
        QCOMPARE(scene.data("FilterParametersModel" + model, row, ParameterRoles::CurrentValue)
                     .toDouble(),
                 reset);
        QCOMPARE(scene.historyIds().size(), entries + 1);
        // The swallowed release left the value where the double-click put it.
        filtertest::FilterRig::waitForEditTimer();
        slider = scene.item(name);
        QCOMPARE(slider->property("value").toDouble(), reset);
        QCOMPARE(scene.item(slider, QStringLiteral("slider"))->property("pressed").toBool(), false);
    }

    void aTypedValueIsOneEdit() {
        PanelScene scene;
        QVERIFY(scene.ready());
        const EditedSlider edited = editedSlider();
        QQuickItem* slider = scene.item(edited.name);
        const std::size_t entries = scene.historyIds().size();
        scene.type(scene.item(slider, QStringLiteral("valueField")), QStringLiteral("-25"));
        QCOMPARE(scene
                     .data("FilterParametersModel" + edited.model, edited.row,
                           ParameterRoles::CurrentValue)
                     .toDouble(),
                 -25.0);
        QCOMPARE(scene.historyIds().size(), entries + 1);
        QCOMPARE(scene.lastHistoryId(), unsigned(Command::FILTER_PARAM));
        slider = scene.item(edited.name);
        QCOMPARE(scene.item(slider, QStringLiteral("valueField"))->property("text").toString(),
                 QStringLiteral("-25"));

        // A value outside the range is not taken.
        scene.type(scene.item(slider, QStringLiteral("valueField")), QStringLiteral("250"));
        QCOMPARE(scene.item(edited.name)->property("value").toDouble(), -25.0);
        QCOMPARE(scene.historyIds().size(), entries + 1);
    }
};

// The sections' switches and resets, Palvex's white balance and its curves' reset.
class RightPanelSectionTest : public RightPanelTestCase {
    Q_OBJECT

private Q_SLOTS:
    // Each section's switch turns its model's adjustments off and on at once; its reset records
    // one history entry of the section's kind that puts the section's models back.
    void sectionSwitchesAndResets_data() { addSectionRows(); }

    void sectionSwitchesAndResets() {
        QFETCH(QString, section);
        QFETCH(QStringList, enablePath);
        QFETCH(QString, enableKey);
        QFETCH(QString, model);
        QFETCH(unsigned, resetId);
        PanelScene scene;
        QVERIFY(scene.ready());
        QQuickItem* switchItem = scene.item(section + QStringLiteral("Switch"));
        QVERIFY(switchItem);
        QCOMPARE(switchItem->isVisible(), !enableKey.isEmpty());
        std::size_t renders = scene.renders();
        const std::size_t entries = scene.historyIds().size();
        if (!enableKey.isEmpty()) {
            const QByteArray key = enableKey.toUtf8();
            QCOMPARE(treeValue(scene.tree(), enablePath, key.constData()), Qel::Value(true));
            QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier, centreOf(switchItem));
            QCOMPARE(switchItem->property("checked").toBool(), false);
            QCOMPARE(treeValue(scene.tree(), enablePath, key.constData()), Qel::Value(false));
            QCOMPARE(scene.renders(), renders + 1);
            QCOMPARE(treeValue(scene.rig.plugin->engine->lastTree(), enablePath, key.constData()),
                     Qel::Value(false));
            QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier, centreOf(switchItem));
            QCOMPARE(treeValue(scene.tree(), enablePath, key.constData()), Qel::Value(true));
            QCOMPARE(scene.renders(), renders + 2);
            QCOMPARE(scene.historyIds().size(), entries);
        }

        const QString context = QStringLiteral("FilterParametersModel") + model;
        const double moved = scene.data(context, 0, ParameterRoles::MaxValue).toDouble();
        scene.setValue(0, moved, model);
        QCOMPARE(scene.data(context, 0, ParameterRoles::CurrentValue).toDouble(), moved);
        renders = scene.renders();
        const int pointUpdates = scene.pointUpdates();
        QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier,
                          centreOf(scene.item(section + QStringLiteral("Reset"))));
        QCOMPARE(scene.data(context, 0, ParameterRoles::CurrentValue),
                 scene.data(context, 0, ParameterRoles::DefaultValue));
        QCOMPARE(scene.historyIds().size(), entries + 1);
        QCOMPARE(scene.lastHistoryId(), resetId);
        // The reset's render and the control points' render of the recorded tree.
        QVERIFY(scene.pointUpdateFollows(pointUpdates));
        QCOMPARE(scene.renders(), renders + 2);
        QCOMPARE(scene.item(section)->property("expanded").toBool(), true);
    }

    // Palvex's white balance: keys held on the temperature slider are one entry; the switch turns
    // the controller off with an entry of its own and follows an undo; the section's reset puts
    // the temperature back.
    void whiteBalanceIsEdited() {
        if (!palvex) QSKIP("a Palvex section");
        PanelScene scene;
        QVERIFY(scene.ready());
        scene.rig.controller->prepareInitialState({});
        QObject* whiteBalance =
            scene.engine.rootContext()->contextProperty("WhiteBalanceController").value<QObject*>();
        QQuickItem* slider = scene.item(QStringLiteral("WhiteBalanceTemperatureSlider"));
        QQuickItem* switchItem = scene.item(QStringLiteral("WhiteBalanceSwitch"));
        QQuickItem* content = scene.item(QStringLiteral("WhiteBalanceContent"));
        const int start = whiteBalance->property("temperatureScale").toInt();
        const std::size_t entries = scene.historyIds().size();

        // Off (its start): the controls are inactive and take no keys.
        QVERIFY(!whiteBalance->property("enabled").toBool());
        QVERIFY(!content->isEnabled());
        QVERIFY(!slider->isEnabled());
        QMetaObject::invokeMethod(slider, "forceActiveFocus");
        QVERIFY(!slider->hasActiveFocus());

        QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier, centreOf(switchItem));
        QVERIFY(whiteBalance->property("enabled").toBool());
        QVERIFY(switchItem->property("checked").toBool());
        QVERIFY(content->isEnabled());
        QCOMPARE(scene.historyIds().size(), entries + 1);
        QCOMPARE(scene.lastHistoryId(), unsigned(Command::WHITE_BALANCE_ENABLED));

        QMetaObject::invokeMethod(slider, "forceActiveFocus");
        QTRY_VERIFY(slider->hasActiveFocus());
        scene.keyBurst(Qt::Key_Right, 3);
        QCOMPARE(whiteBalance->property("temperatureScale").toInt(), start + 3);
        QCOMPARE(whiteBalance->property("temperature").toInt(), 5200 + 3 * 48);
        QCOMPARE(scene.historyIds().size(), entries + 1);
        QTest::keyRelease(scene.window, Qt::Key_Right);
        QCOMPARE(scene.historyIds().size(), entries + 2);
        QCOMPARE(scene.lastHistoryId(), unsigned(Command::WHITE_BALANCE_TEMPERATURE));
        QCOMPARE(slider->property("value").toInt(), start + 3);

        // The section's reset is one entry.
        QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier,
                          centreOf(scene.item(QStringLiteral("WhiteBalanceReset"))));
        QCOMPARE(whiteBalance->property("temperature").toInt(), 5200);
        QCOMPARE(slider->property("value").toInt(), slider->property("defaultValue").toInt());
        QCOMPARE(scene.historyIds().size(), entries + 3);
        QCOMPARE(scene.lastHistoryId(), unsigned(Command::WHITE_BALANCE_RESET));
        scene.rig.history->undo();
        QCOMPARE(slider->property("value").toInt(), start + 3);

        // Undoing the switch makes the controls inactive again.
        scene.rig.history->undo();
        scene.rig.history->undo();
        QVERIFY(!whiteBalance->property("enabled").toBool());
        QVERIFY(!switchItem->property("checked").toBool());
        QVERIFY(!content->isEnabled());
    }

    // The levels-and-curves reset makes a moved curve neutral again, as one history entry.
    void levelsAndCurvesReset() {
        if (!palvex) QSKIP("a Palvex section");
        PanelScene scene;
        QVERIFY(scene.ready());
        QObject* curves =
            scene.engine.rootContext()->contextProperty("LACController").value<QObject*>();
        QObject* curveModel =
            scene.engine.rootContext()->contextProperty("LACModel").value<QObject*>();
        const auto gamma = [&] {
            float value = 0;
            QMetaObject::invokeMethod(curveModel, "getGamma", Q_RETURN_ARG(float, value),
                                      Q_ARG(int, kRgbChannel));
            return value;
        };
        const float neutral = gamma();
        QVERIFY(QMetaObject::invokeMethod(
            curves, "moveMidtoneHandle", Q_ARG(int, kRgbChannel),
            Q_ARG(ui::curve::LACController::LACHandleType, ui::curve::LACController::MIDTONE),
            Q_ARG(double, 0.5)));
        QVERIFY(QMetaObject::invokeMethod(curves, "applyPendingHistoryCommand"));
        QVERIFY(gamma() != neutral);
        const std::size_t entries = scene.historyIds().size();
        QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier,
                          centreOf(scene.item(QStringLiteral("LevelsAndCurvesReset"))));
        QCOMPARE(gamma(), neutral);
        QCOMPARE(scene.historyIds().size(), entries + 1);
    }
};

// The sections' switches against the history.
class RightPanelSwitchTest : public RightPanelTestCase {
    Q_OBJECT

private Q_SLOTS:
    // The switch shows the model's state, also when a tree brings it back (undo, redo), and
    // after a click on it.
    void switchesFollowUndoAndRedo_data() { addSectionRows(); }

    void switchesFollowUndoAndRedo() {
        QFETCH(QString, section);
        QFETCH(QStringList, enablePath);
        QFETCH(QString, enableKey);
        QFETCH(QString, model);
        if (enableKey.isEmpty()) QSKIP("the section has no switch");
        const QString context = QStringLiteral("FilterParametersModel") + model;
        const QByteArray key = enableKey.toUtf8();
        PanelScene scene;
        QVERIFY(scene.ready());
        QQuickItem* switchItem = scene.item(section + QStringLiteral("Switch"));
        const auto click = [&](const QString& name) {
            QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier,
                              centreOf(scene.item(name)));
        };
        QQuickItem* content = scene.item(section + QStringLiteral("Content"));
        const auto switchedOn = [&] {
            const bool on = switchItem->property("checked").toBool();
            // The section's controls are active exactly while its switch is on.
            [&] { QCOMPARE(content->isEnabled(), on); }();
            return on;
        };
        const auto treeSwitch = [&] {
            return treeValue(scene.tree(), enablePath, key.constData()).AsBool();
        };

        // The history starts as after a load, so that its first entry can be undone.
        scene.rig.controller->prepareInitialState({});
        // The section reset while switched off (a slider moved first, so that the reset changes
        // something and is recorded), then switched on.
        click(section + QStringLiteral("Switch"));
        scene.setValue(0, scene.data(context, 0, ParameterRoles::MaxValue).toDouble(), model);
        const std::size_t entries = scene.historyIds().size();
        click(section + QStringLiteral("Reset"));
        QCOMPARE(scene.historyIds().size(), entries + 1);
        click(section + QStringLiteral("Switch"));
        QVERIFY(treeSwitch());
        QVERIFY(switchedOn());

        int pointUpdates = scene.pointUpdates();
        scene.rig.history->undo();
        QVERIFY(!treeSwitch());
        QVERIFY(!switchedOn());
        QVERIFY(scene.pointUpdateFollows(pointUpdates));
        click(section + QStringLiteral("Switch"));
        QVERIFY(treeSwitch());
        QVERIFY(switchedOn());
        pointUpdates = scene.pointUpdates();
        scene.rig.history->redo();
        QVERIFY(!treeSwitch());
        QVERIFY(!switchedOn());
        QVERIFY(scene.pointUpdateFollows(pointUpdates));
        const std::size_t renders = scene.renders();
        click(section + QStringLiteral("Switch"));
        QVERIFY(treeSwitch());
        QVERIFY(switchedOn());
        QCOMPARE(scene.renders(), renders + 1);
    }
};

// The drop-down lists and the burn edges' sides.
class RightPanelChoiceTest : public RightPanelTestCase {
    Q_OBJECT

private Q_SLOTS:
    // Resting on a preset tries it; leaving the list puts back what was there; choosing one
    // records it once.
    void presetsAreTriedAndChosen() {
        if (palvex) QSKIP("Palvex has no preset lists in its panel");
        PanelScene scene;
        QVERIFY(scene.ready());
        const QString list = QStringLiteral("FilterParametersModelColorFilterPresets");
        const QStringList path = {"QuillonParams", "ColorFilter"};
        const auto chosenKey = [&] {
            return QString::fromStdString(
                treeValue(scene.tree(), path, "colorFilterPresets").AsString());
        };
        QCOMPARE(chosenKey(), scene.data(list, 0, kEngineKey).toString());
        const std::size_t entries = scene.historyIds().size();
        std::size_t renders = scene.renders();

        QVERIFY(scene.hoverChoice(QStringLiteral("colorFilterPresets"), 1));
        QCOMPARE(chosenKey(), scene.data(list, 1, kEngineKey).toString());
        QCOMPARE(scene.renders(), renders + 1);
        QVERIFY(scene.hoverChoice(QStringLiteral("colorFilterPresets"), 2));
        QCOMPARE(chosenKey(), scene.data(list, 2, kEngineKey).toString());
        QTest::keyClick(scene.window, Qt::Key_Escape);
        QTRY_COMPARE(chosenKey(), scene.data(list, 0, kEngineKey).toString());
        QCOMPARE(scene.historyIds().size(), entries);
        QCOMPARE(scene.item(QStringLiteral("colorFilterPresets"))->property("currentIndex").toInt(),
                 0);

        renders = scene.renders();
        QVERIFY(scene.choose(QStringLiteral("colorFilterPresets"), 1));
        QCOMPARE(chosenKey(), scene.data(list, 1, kEngineKey).toString());
        QCOMPARE(scene.historyIds().size(), entries + 1);
        QCOMPARE(scene.lastHistoryId(), unsigned(Command::COLOR_FILTER_PRESET));
        QCOMPARE(scene.item(QStringLiteral("colorFilterPresets"))->property("currentIndex").toInt(),
                 1);
        QTRY_VERIFY(!scene.item(QStringLiteral("colorFilterPresets"))
                         ->property("popup")
                         .value<QObject*>()
                         ->property("visible")
                         .toBool());
        filtertest::FilterRig::waitForEditTimer();
        // The preview, then the entry recorded; nothing restored after the choice.
        QVERIFY(scene.renders() >= renders + 2);
        QCOMPARE(chosenKey(), scene.data(list, 1, kEngineKey).toString());
        const std::string engineKey =
            treeValue(scene.rig.plugin->engine->lastTree(), path, "colorFilterPresets").AsString();
        QCOMPARE(QString::fromStdString(engineKey), scene.data(list, 1, kEngineKey).toString());
    }

    void grainTypeIsChosen() {
        if (palvex) QSKIP("a Quillon list");
        PanelScene scene;
        QVERIFY(scene.ready());
        const QString list = QStringLiteral("FilterParametersModelGrainType");
        scene.setValue(0, 150, QStringLiteral("RealGrain"));
        QVERIFY(scene.choose(QStringLiteral("GrainType"), 2));
        QCOMPARE(QString::fromStdString(scene.tree().GetValueForKey("GrainType").AsString()),
                 scene.data(list, 2, kEngineKey).toString());
        QCOMPARE(scene.lastHistoryId(), unsigned(Command::GRAIN_TYPE));
        // Choosing a grain type starts its sliders afresh.
        QCOMPARE(scene
                     .data(QStringLiteral("FilterParametersModelRealGrain"), 0,
                           ParameterRoles::CurrentValue)
                     .toDouble(),
                 100.0);
        QCOMPARE(scene.item(QStringLiteral("GrainType"))->property("currentIndex").toInt(), 2);
    }

    // The border type comes from its choice rows; types without special behaviour have a
    // variation, typed or drawn at random.
    void borderTypeAndVariation() {
        if (palvex) QSKIP("a Quillon section");
        PanelScene scene;
        QVERIFY(scene.ready());
        const QStringList path = {"QuillonParams", "FinishingAdjustments"};
        QQuickItem* variation = scene.item(QStringLiteral("borderVariation"));
        QVERIFY(!variation->isVisible());

        QVERIFY(scene.choose(QStringLiteral("borderType"), 3));
        QCOMPARE(treeValue(scene.tree(), path, "borderType").AsDouble(), 3.0);
        QCOMPARE(scene.lastHistoryId(), unsigned(Command::BORDER_TYPE));
        QCOMPARE(scene.item(QStringLiteral("borderType"))->property("currentIndex").toInt(), 3);
        QTRY_VERIFY(variation->isVisible());

        const std::size_t entries = scene.historyIds().size();
        scene.type(scene.item(QStringLiteral("borderVariationField")), QStringLiteral("77"));
        QCOMPARE(treeValue(scene.tree(), path, "borderRandom").AsDouble(), 77.0);
        QCOMPARE(scene.historyIds().size(), entries + 1);
        QCOMPARE(scene.lastHistoryId(), unsigned(Command::BORDER));

        QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier,
                          centreOf(scene.item(QStringLiteral("borderRandomButton"))));
        QCOMPARE(scene.historyIds().size(), entries + 2);
        const double drawn = treeValue(scene.tree(), path, "borderRandom").AsDouble();
        QVERIFY(drawn >= 0 && drawn <= 9999 && drawn == std::floor(drawn));
        QCOMPARE(scene.item(QStringLiteral("borderVariationField"))->property("text").toString(),
                 QString::number(drawn));

        QVERIFY(scene.choose(QStringLiteral("borderType"), 0));
        QCOMPARE(treeValue(scene.tree(), path, "borderType").AsDouble(), 0.0);
        QTRY_VERIFY(!variation->isVisible());
    }

    void burnEdgesFollowTheChosenSide() {
        if (palvex) QSKIP("a Quillon section");
        PanelScene scene;
        QVERIFY(scene.ready());
        QVERIFY(scene.item(QStringLiteral("beSizeLeft")));
        QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier,
                          centreOf(scene.item(QStringLiteral("BurnEdgesTop"))));
        QCOMPARE(scene.model(QStringLiteral("BurnEdgesCorrectionModel"))
                     ->property("selectedSideIndex")
                     .toInt(),
                 1);
        QCOMPARE(scene.item(QStringLiteral("burnEdgesSides"))->property("currentIndex").toInt(), 1);
        QVERIFY(!scene.item(QStringLiteral("beSizeLeft")));
        QQuickItem* slider = scene.item(QStringLiteral("beSizeTop"));
        QVERIFY(slider);

        const std::size_t renders = scene.renders();
        const QPoint start = scene.handleCentre(slider);
        QTest::mousePress(scene.window, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(scene.window, start + QPoint(30, 0));
        QTest::mouseRelease(scene.window, Qt::LeftButton, Qt::NoModifier, start + QPoint(30, 0));
        const double size =
            treeValue(scene.tree(), {"QuillonParams", "FinishingAdjustments"}, "beSizeTop")
                .AsDouble();
        QVERIFY(size > 0);
        QCOMPARE(scene.item(QStringLiteral("beSizeTop"))->property("value").toDouble(), size);
        // Burn-edges values reach the engine at once.
        QVERIFY(scene.renders() >= renders + 2);
        QCOMPARE(scene.lastHistoryId(), unsigned(Command::FINISHING_ADJUSTMENTS));
        QVERIFY2(scene.lastHistoryName().endsWith(QLatin1String("Size (Top)")),
                 qPrintable(scene.lastHistoryName()));
    }
};

// What the panel keeps and shows around its sections: the open states, the scrolling to the
// keyboard, the last-edit button and the screenshot.
class RightPanelFrameTest : public RightPanelTestCase {
    Q_OBJECT

private Q_SLOTS:
    // The sections open as the settings keep them; folding one by its header is kept.
    void sectionStatesAreKept() {
        const QString folded =
            palvex ? QStringLiteral("WhiteBalance") : QStringLiteral("ColorFilter");
        PanelScene scene({{folded, false}});
        QVERIFY(scene.ready());
        for (const SectionContent& content : sectionContents())
            QCOMPARE(scene.item(content.key)->property("expanded").toBool(), content.key != folded);

        QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier,
                          titleOf(scene.item(folded + QStringLiteral("Header"))));
        QVERIFY(scene.item(folded)->property("expanded").toBool());
        QCOMPARE(scene.settings->property("sectionStates").toMap().value(folded), QVariant(true));

        const QString other = QStringLiteral("GlobalAdjustments");
        QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier,
                          titleOf(scene.item(other + QStringLiteral("Header"))));
        QVERIFY(!scene.item(other)->property("expanded").toBool());
        QCOMPARE(scene.settings->property("sectionStates").toMap().value(other), QVariant(false));
    }

    // A slider out of view that takes the keyboard is scrolled into view.
    void theFocusedSliderIsScrolledIntoView() {
        PanelScene scene;
        QVERIFY(scene.ready());
        QQuickItem* sections = scene.item(QStringLiteral("RightPanelSections"));
        scene.window->setHeight(400);
        QTRY_VERIFY(sections->height() < 400);
        const QString name =
            palvex ? QStringLiteral("LightingV3BlackPoint") : QStringLiteral("DehazingValue");
        QQuickItem* slider = scene.item(name);
        const auto topInView = [&] { return slider->mapToItem(sections, QPointF(0, 0)).y(); };
        QVERIFY(topInView() > sections->height());

        QMetaObject::invokeMethod(scene.item(slider, QStringLiteral("slider")), "forceActiveFocus");
        QCOMPARE(scene.focus.focusedItem(), slider);
        QVERIFY(sections->property("contentY").toDouble() > 0);
        QVERIFY(topInView() >= 0);
        QVERIFY(topInView() + slider->height() <= sections->height());
    }

    void lastEditButtonAppliesTheLastEdit() {
        PanelScene scene;
        QVERIFY(scene.ready());
        const EditedSlider edited = editedSlider();
        QQuickItem* button = scene.item(QStringLiteral("LastEditButton"));
        QVERIFY(!button->isEnabled());

        scene.setValue(edited.row, 35, edited.model);
        QVERIFY(scene.lastEdit->saveLastEdit());
        QVERIFY(button->isEnabled());
        scene.setValue(edited.row, -10, edited.model);
        QCOMPARE(scene.item(edited.name)->property("value").toDouble(), -10.0);

        const std::size_t renders = scene.renders();
        const int pointUpdates = scene.pointUpdates();
        QTest::mouseClick(scene.window, Qt::LeftButton, Qt::NoModifier, centreOf(button));
        QCOMPARE(scene.lastHistoryId(), unsigned(Command::LAST_EDIT));
        QCOMPARE(scene.item(edited.name)->property("value").toDouble(), 35.0);
        // The applied edit's render and the control points' render of the recorded tree.
        QVERIFY(scene.pointUpdateFollows(pointUpdates));
        QCOMPARE(scene.renders(), renders + 2);
    }

    // Kept in the build folder: the whole panel as the offscreen platform draws it.
    void screenshot() {
        PanelScene scene;
        QVERIFY(scene.ready());
        QQuickItem* sections = scene.item(QStringLiteral("RightPanelSections"));
        const int height = qCeil(sections->property("contentHeight").toDouble() + sections->y());
        QVERIFY(height <= scene.window->height());
        QSignalSpy frames(scene.window, &QQuickWindow::frameSwapped);
        scene.window->update();
        QVERIFY(frames.wait(30000));
        const QImage grab = scene.window->screen()
                                ->grabWindow(scene.window->winId())
                                .toImage()
                                .copy(0, 0, scene.window->width(), height);
        QCOMPARE(grab.size(), QSize(scene.window->width(), height));
        const QString path =
            QStringLiteral("right-panel-%1.png").arg(palvex ? "palvex" : "quillon");
        QVERIFY(grab.save(path));
        qInfo("right panel (%dx%d) kept in %s", grab.width(), grab.height(),
              qPrintable(QFileInfo(path).absoluteFilePath()));
    }
};

// The groups of tests, each run on its own: together they take longer than ctest gives one test.
std::unique_ptr<RightPanelTestCase> makeGroup(const QByteArray& name) {
    if (name == "layout") return std::make_unique<RightPanelLayoutTest>();
    if (name == "edits") return std::make_unique<RightPanelEditTest>();
    if (name == "sections") return std::make_unique<RightPanelSectionTest>();
    if (name == "switches") return std::make_unique<RightPanelSwitchTest>();
    if (name == "choices") return std::make_unique<RightPanelChoiceTest>();
    if (name == "frame") return std::make_unique<RightPanelFrameTest>();
    return nullptr;
}

int main(int argc, char** argv) {
    QByteArray group = "layout";
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "palvex") {
            palvex = true;
        } else if (argument.startsWith("group=")) {
            group = argument.mid(int(qstrlen("group=")));
        } else if (argument != "quillon") {
            arguments.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    qInstallMessageHandler(recordWarnings);
    // The test library's mouse events expect the widgets application that the program's libraries
    // bring in.
    QApplication application(count, arguments.data());
    // No OpenGL on the offscreen platform.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    ApplicationConfiguration::get().setApplicationType(palvex ? ApplicationConfiguration::Palvex
                                                              : ApplicationConfiguration::Quillon);
    const std::unique_ptr<RightPanelTestCase> test = makeGroup(group);
    if (!test) {
        qCritical(
            "No group of tests named \"%s\" (layout, edits, sections, switches, choices, frame)",
            group.constData());
        return 2;
    }
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(test.get(), count, arguments.data());
}

#include "RightPanelTest.moc"
