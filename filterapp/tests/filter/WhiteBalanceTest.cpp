// Palvex's white balance inside the real filter controller, over the real processing side and
// history: the limits of its values, the temperature slider's scale, the ranges QML reads, the
// stored form, the history entries of drags, the switch
// and picks, the batching of renders, a pick on a synthetic photograph that neutralises the
// render, and a pick that answers after its controller is gone.

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QtTest>

#include "FilterTestSupport.h"
#include "filter/whiteBalance/WhiteBalanceController.h"
#include "image/NavigatorUIController.h"
#include "logic/ValueJson.h"
#include "qelframework/ValueArray.h"

namespace {

using filtertest::FilterRig;
using ui::filter::WhiteBalanceController;
using Command = ui::history::HistoryCommandController;

// The Palvex controller with its white balance as QML sees it, and the history of an image.
struct BalanceRig {
    // Declared before the engine and so destroyed after it, which keeps the registered controllers
    // alive while the engine and its context are taken down.
    FilterRig rig{QStringLiteral("Palvex")};
    QQmlApplicationEngine engine;
    WhiteBalanceController* balance = nullptr;
    std::size_t startRenders = 0;

    // The properties must be registered before the lookup by name, and the render baseline comes
    // last so that starting the history does not count towards a test's renders.
    BalanceRig() {
        rig.controller->registerProperties(engine);
        balance = qobject_cast<WhiteBalanceController*>(
            engine.rootContext()->contextProperty("WhiteBalanceController").value<QObject*>());
        rig.startHistory();
        startRenders = rig.renders();
    }
    // The ids of the entries after the two that start the history (none while it has fewer).
    std::vector<unsigned> ids() const {
        const std::vector<ui::history::CommandInfo>& rows = rig.history->model().rows();
        std::vector<unsigned> result;
        for (std::size_t row = 2; row < rows.size(); ++row) result.push_back(rows[row].id);
        return result;
    }
    std::size_t renders() const { return rig.renders() - startRenders; }
    Qel::Dictionary tree() const { return rig.controller->getCorrections(true); }
};

Qel::ValueArray rgb(double r, double g, double b) {
    return Qel::ValueArray{Qel::Value(r), Qel::Value(g), Qel::Value(b)};
}

// Unpacks an array value in its order into plain doubles, so that QCOMPARE can check a whole
// colour, its length included, in one comparison.
std::vector<double> components(const Qel::Value& value) {
    std::vector<double> result;
    for (const Qel::Value& element : value.AsValueArray()) result.push_back(element.AsDouble());
    return result;
}

}  // namespace

class WhiteBalanceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Both values are limited to the nearer end of their range and not refused: temperature to
    // 2000..10000, radius to 1..50. Each property also has a row inside its range, which must pass
    // through unchanged.
    void valuesStayWithinTheirRanges_data() {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("stored");
        QTest::newRow("temperature below") << QByteArray("temperature") << 1500 << 2000;
        QTest::newRow("temperature above") << QByteArray("temperature") << 12000 << 10000;
        QTest::newRow("temperature within") << QByteArray("temperature") << 6500 << 6500;
        QTest::newRow("radius 0") << QByteArray("colorPickerRadius") << 0 << 1;
        QTest::newRow("radius 60") << QByteArray("colorPickerRadius") << 60 << 50;
        QTest::newRow("radius within") << QByteArray("colorPickerRadius") << 17 << 17;
    }

    void valuesStayWithinTheirRanges() {
        QFETCH(QByteArray, property);
        QFETCH(int, written);
        QFETCH(int, stored);
        BalanceRig rig;
        QVERIFY(rig.balance);
        // Writing through the property system takes the path QML uses; setProperty returns false
        // if the name is not a declared property.
        QVERIFY(rig.balance->setProperty(property, written));
        QCOMPARE(rig.balance->property(property).toInt(), stored);
        // The two values are stored at different depths: the temperature at the top level of the
        // tree, the radius inside its UIParams dictionary. A null key selects the nested lookup.
        const char* key = property == "temperature" ? "WhiteBalanceRGBTemperature" : nullptr;
        if (key) {
            QCOMPARE(rig.tree().GetValueForKey(key).AsInt(), stored);
        } else {
            QCOMPARE(rig.tree()
                         .GetValueForKey("UIParams")
                         .AsDictionary()
                         .GetValueForKey("WhiteBalanceRGBRadius")
                         .AsInt(),
                     stored);
        }
    }

    // The slider's scale runs from -100 at 2000 K through 0 at 5200 K to 100 at 10000 K, linear
    // on each side (32 K a step below 0, 48 K above); a temperature reads as the nearest step.
    void temperatureScale_data() {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("kelvin");
        QTest::addColumn<int>("scale");
        QTest::newRow("lowest step") << QByteArray("temperatureScale") << -100 << 2000 << -100;
        // Below 0 a step is 32 K: 5200 - 50 * 32 = 3600. The row for 50 uses the upper side: 5200
        // + 50 * 48 = 7600.
        QTest::newRow("halfway down") << QByteArray("temperatureScale") << -50 << 3600 << -50;
        QTest::newRow("default") << QByteArray("temperatureScale") << 0 << 5200 << 0;
        QTest::newRow("halfway up") << QByteArray("temperatureScale") << 50 << 7600 << 50;
        QTest::newRow("highest step") << QByteArray("temperatureScale") << 100 << 10000 << 100;
        // The scale is limited before it becomes a temperature, so -150 ends at 2000 K and reads
        // back as -100.
        QTest::newRow("below the scale") << QByteArray("temperatureScale") << -150 << 2000 << -100;
        QTest::newRow("above the scale") << QByteArray("temperatureScale") << 150 << 10000 << 100;
        // 20 K below the default is 20 / 32 = 0.625 of a step, which rounds to -1. On the upper
        // side 30 / 48 = 0.625 rounds to 1, while 20 / 48 = 0.42 rounds to 0. The kelvin value
        // itself is kept as written and is not moved to the step.
        QTest::newRow("kelvin, nearest below") << QByteArray("temperature") << 5180 << 5180 << -1;
        QTest::newRow("kelvin, nearest above") << QByteArray("temperature") << 5230 << 5230 << 1;
        QTest::newRow("kelvin, rounded down") << QByteArray("temperature") << 5220 << 5220 << 0;
        QTest::newRow("kelvin, lowest") << QByteArray("temperature") << 1500 << 2000 << -100;
        QTest::newRow("kelvin, highest") << QByteArray("temperature") << 12000 << 10000 << 100;
    }

    void temperatureScale() {
        QFETCH(QByteArray, property);
        QFETCH(int, written);
        QFETCH(int, kelvin);
        QFETCH(int, scale);
        BalanceRig rig;
        QSignalSpy changes(rig.balance, &WhiteBalanceController::temperatureChanged);
        QVERIFY(rig.balance->setProperty(property, written));
        QCOMPARE(rig.balance->property("temperature").toInt(), kelvin);
        QCOMPARE(rig.balance->property("temperatureScale").toInt(), scale);
        // Every row writes once to a controller that starts at 5200 K, so one signal is due unless
        // the row ends at that same temperature. Limited values count too: 1500 becomes 2000,
        // which is still a change.
        QCOMPARE(changes.count(), kelvin == 5200 ? 0 : 1);
        // The tree keeps kelvin, whichever of the two properties was written.
        QCOMPARE(rig.tree().GetValueForKey("WhiteBalanceRGBTemperature").AsInt(), kelvin);
    }

    // QML reads the ranges of the sliders from the controller.
    void rangesAreReadInQml() {
        BalanceRig rig;
        // Evaluates in the root context, where the controller is registered. hasError tells about
        // the latest evaluation, so it is read after evaluate; an error becomes text in the result
        // and then shows in the failed comparison.
        const auto evaluate = [&rig](const char* expression) {
            QQmlExpression qml(rig.engine.rootContext(), nullptr, QString::fromLatin1(expression));
            const QVariant value = qml.evaluate();
            return qml.hasError() ? QStringLiteral("error: ") + qml.error().toString()
                                  : value.toString();
        };
        QStringList values;
        // Three ranges with three fields each give nine strings, in the order of the expected
        // list: from, to and default of one range before those of the next.
        for (const char* range :
             {"temperatureScaleRange", "temperatureRange", "colorPickerRadiusRange"})
            for (const char* field : {"from", "to", "defaultValue"})
                values.append(evaluate(
                    qPrintable(QStringLiteral("WhiteBalanceController.%1.%2").arg(range, field))));
        QCOMPARE(values,
                 QStringList({"-100", "100", "0", "2000", "10000", "5200", "1", "50", "5"}));
    }

    // A slider drag is one entry, recorded at the release, whose undo goes back to the state
    // before the drag's first change.
    void sliderDragIsOneEntry() {
        BalanceRig rig;
        // The state before the drag's first change, which the undo must restore in full.
        const Qel::Dictionary before = rig.tree();
        QSignalSpy changes(rig.balance, &WhiteBalanceController::temperatureChanged);
        rig.balance->setTemperature(6000);
        rig.balance->setTemperature(7000);
        // The radius changes while the temperature drag is still open. It joins that drag and adds
        // no entry of its own, and the entry keeps the kind of the change that began it.
        rig.balance->setColorPickerRadius(9);
        // Two temperature writes, two signals: the signal comes with each change and does not wait
        // for the release.
        QCOMPARE(changes.count(), 2);
        QVERIFY(rig.ids().empty());
        rig.balance->storeHistoryCommand();
        QCOMPARE(rig.ids(), std::vector<unsigned>{Command::WHITE_BALANCE_TEMPERATURE});
        const Qel::Dictionary after = rig.tree();
        QCOMPARE(after.GetValueForKey("WhiteBalanceRGBTemperature").AsInt(), 7000);
        // One undo takes back both 7000 K and radius 9, since both belonged to the same entry.
        rig.rig.history->undo();
        COMPARE_TREES(rig.tree(), before);
        QCOMPARE(rig.balance->property("temperature").toInt(), 5200);
        QCOMPARE(rig.balance->getColorPickerRadius(), 5);
        rig.rig.history->redo();
        COMPARE_TREES(rig.tree(), after);

        // The drag was used up by the first store, so a second release has nothing to record: it
        // logs one critical message and leaves the history as it was. The spelling must match the
        // logged text.
        filtertest::QtMessages critical(QtCriticalMsg);
        rig.balance->storeHistoryCommand();
        QCOMPARE(critical.count(QStringLiteral("Imposible to store empty command!")), 1);
        QCOMPARE(rig.ids().size(), std::size_t(1));
    }

    // Writing the current temperature changes and renders nothing, but still starts a drag.
    void currentTemperatureStartsADragOfNoChange() {
        BalanceRig rig;
        QSignalSpy changes(rig.balance, &WhiteBalanceController::temperatureChanged);
        QSignalSpy data(rig.balance, &WhiteBalanceController::dataChanged);
        rig.balance->setTemperature(5200);
        // Zero counts mean something only after the edit timer has had time to run; checked at
        // once, they would also hold for an update still waiting.
        FilterRig::waitForEditTimer();
        QCOMPARE(changes.count(), 0);
        QCOMPARE(data.count(), 0);
        QCOMPARE(rig.renders(), std::size_t(0));
        // The release finds a drag to record although the value never moved, so it adds a
        // temperature entry and does not meet the empty case.
        rig.balance->storeHistoryCommand();
        QCOMPARE(rig.ids(), std::vector<unsigned>{Command::WHITE_BALANCE_TEMPERATURE});
    }

    void burstRendersOnce() {
        BalanceRig rig;
        QSignalSpy data(rig.balance, &WhiteBalanceController::dataChanged);
        // Eleven writes, 3000 to 8000 in steps of 500, with no return to the event loop between
        // them, so the batched update cannot run before the loop ends.
        for (int kelvin = 3000; kelvin <= 8000; kelvin += 500) rig.balance->setTemperature(kelvin);
        QCOMPARE(data.count(), 0);
        // QTRY_COMPARE runs the event loop until the update arrives. The further wait after it
        // shows that no second one follows.
        QTRY_COMPARE(data.count(), 1);
        FilterRig::waitForEditTimer();
        QCOMPARE(data.count(), 1);
        QCOMPARE(rig.renders(), std::size_t(1));
        // The single render must carry the last value of the burst, not the one that started the
        // timer.
        QCOMPARE(rig.rig.plugin->engine->lastTree().GetValueForKey("WhiteBalanceRGBTemperature"),
                 Qel::Value(int32_t(8000)));
    }

    // A drag of the radius slider is an entry of its own kind.
    void radiusDragIsARadiusEntry() {
        BalanceRig rig;
        // As the drag's first change is to the radius, its entry gets the radius kind; the two
        // changes make one entry, and its undo skips 12 and goes straight back to the default of
        // 5.
        rig.balance->setColorPickerRadius(12);
        rig.balance->setColorPickerRadius(20);
        rig.balance->storeHistoryCommand();
        QCOMPARE(rig.ids(), std::vector<unsigned>{Command::WHITE_BALANCE_RADIUS});
        rig.rig.history->undo();
        QCOMPARE(rig.balance->getColorPickerRadius(), 5);
    }

    // The section's reset button: one entry, whose undo gives the values back and whose redo
    // resets them again; a drag still pending is recorded first.
    void resetButtonIsOneEntry() {
        BalanceRig rig;
        rig.balance->setEnabled(true);
        // Step 60 is 5200 + 60 * 48 = 8080 K. This drag is stored before the radius changes, so
        // the two become separate entries.
        rig.balance->setProperty("temperatureScale", 60);
        rig.balance->storeHistoryCommand();
        // Left without a release on purpose: this is the pending drag that the reset has to record
        // first.
        rig.balance->setColorPickerRadius(30);
        // Taken with the radius already at 30, so it matches the state between the radius entry
        // and the reset entry.
        const Qel::Dictionary edited = rig.tree();
        rig.balance->reset(true);
        // Four entries from three explicit actions and one pending drag; the radius entry has to
        // come before the reset, or undoing the reset would also lose the drag.
        QCOMPARE(rig.ids(), (std::vector<unsigned>{
                                Command::WHITE_BALANCE_ENABLED, Command::WHITE_BALANCE_TEMPERATURE,
                                Command::WHITE_BALANCE_RADIUS, Command::WHITE_BALANCE_RESET}));
        QCOMPARE(rig.balance->property("temperatureScale").toInt(), 0);
        QCOMPARE(rig.balance->getColorPickerRadius(), 5);
        // The reset brings back the temperature and the radius but leaves the switch on.
        QVERIFY(rig.balance->isEnabled());
        rig.rig.history->undo();
        COMPARE_TREES(rig.tree(), edited);
        QCOMPARE(rig.balance->property("temperatureScale").toInt(), 60);
        QCOMPARE(rig.balance->getColorPickerRadius(), 30);
        rig.rig.history->redo();
        QCOMPARE(rig.balance->property("temperatureScale").toInt(), 0);
        QCOMPARE(rig.balance->property("temperature").toInt(), 5200);
        QCOMPARE(rig.balance->getColorPickerRadius(), 5);
    }

    void switchIsRecordedAtOnce() {
        BalanceRig rig;
        QSignalSpy enabled(rig.balance, &WhiteBalanceController::enabledChanged);
        QVERIFY(rig.balance->setProperty("enabled", true));
        // Repeats the value just set through the property, so it must bring neither a second
        // signal nor a second entry.
        rig.balance->setEnabled(true);
        QCOMPARE(enabled.count(), 1);
        // No storeHistoryCommand is called here: unlike a slider, the switch has no release to
        // wait for and records itself.
        QCOMPARE(rig.ids(), std::vector<unsigned>{Command::WHITE_BALANCE_ENABLED});
        QCOMPARE(rig.tree().GetValueForKey("WhiteBalanceRGBActive"), Qel::Value(true));
        // The recorded entry applies its tree at once; the batched update and the update that
        // restoring the tree's control points asks for follow.
        QCOMPARE(rig.renders(), std::size_t(1));
        // Polls because the two later renders come through the event loop, while the first was
        // there as soon as the setter returned.
        QTRY_COMPARE(rig.renders(), std::size_t(3));
        rig.rig.history->undo();
        QVERIFY(!rig.balance->isEnabled());
    }

    void pickedColorLastsUntilTheTemperatureChanges() {
        BalanceRig rig;
        Qel::Dictionary stored = rig.tree();
        // Puts a colour straight into the tree and applies it, which sets up a picked colour
        // without an image or a real pick.
        stored.SetValueForKey("WhiteBalanceRGBColor", Qel::Value(rgb(0.4, 0.5, 0.6)));
        rig.rig.controller->applyCorrections(stored, std::make_shared<Qel::Progress>(), false);
        // The colour is kept in single precision, so the expected numbers go through float too;
        // double(0.4F) is not equal to 0.4.
        QCOMPARE(components(rig.tree().GetValueForKey("WhiteBalanceRGBColor")),
                 (std::vector<double>{double(0.4F), double(0.5F), double(0.6F)}));
        // Neither the radius nor the switch may drop the colour; only the temperature written
        // further down does.
        rig.balance->setColorPickerRadius(20);
        rig.balance->setEnabled(true);
        QVERIFY(rig.tree().GetValueForKey("WhiteBalanceRGBColor").IsValid());
        rig.balance->setTemperature(4000);
        // The key must be gone from the tree, not present with a default, since a temperature set
        // by hand replaces the picked colour.
        QVERIFY(!rig.tree().GetValueForKey("WhiteBalanceRGBColor").IsValid());
    }

    // Each row: the white-balance part of an applied tree and what the controller holds then.
    void appliedTrees_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("radius");
        QTest::addColumn<QVariantList>("color");
        QTest::addColumn<QString>("warning");
        QTest::newRow("nothing: defaults")
            << QByteArray("{}") << false << 5200 << 5 << QVariantList() << QString();
        // These components have exact float values, so the comparison with doubles needs no
        // conversion like the one for 0.4.
        QTest::newRow("all set") << QByteArray(R"({"WhiteBalanceRGBActive": true,
            "WhiteBalanceRGBTemperature": 3300, "WhiteBalanceRGBColor": [0.25, 0.5, 1.0],
            "UIParams": {"WhiteBalanceRGBRadius": 12}})")
                                 << true << 3300 << 12 << QVariantList{0.25, 0.5, 1.0} << QString();
        // Values from a stored tree get the same limits as values from a slider: 99999 becomes
        // 10000 and -4 becomes 1.
        QTest::newRow("out of range") << QByteArray(R"({"WhiteBalanceRGBTemperature": 99999,
            "UIParams": {"WhiteBalanceRGBRadius": -4}})")
                                      << false << 10000 << 1 << QVariantList() << QString();
        // An empty array means no colour and is accepted quietly, unlike arrays of one or two
        // components, which also give no colour but log a warning.
        QTest::newRow("empty colour") << QByteArray(R"({"WhiteBalanceRGBColor": []})") << false
                                      << 5200 << 5 << QVariantList() << QString();
        QTest::newRow("two components")
            << QByteArray(R"({"WhiteBalanceRGBColor": [0.3, 0.4]})") << false << 5200 << 5
            << QVariantList() << QStringLiteral("components is not a colour");
        QTest::newRow("one component")
            << QByteArray(R"({"WhiteBalanceRGBColor": [0.3]})") << false << 5200 << 5
            << QVariantList() << QStringLiteral("components is not a colour");
        // One bad component turns the whole colour black; 1.4 is not limited to 1, and the two
        // good components are not kept.
        QTest::newRow("component out of range: black")
            << QByteArray(R"({"WhiteBalanceRGBColor": [0.3, 1.4, 0.2]})") << false << 5200 << 5
            << QVariantList{0.0, 0.0, 0.0} << QString();
        // A fourth component is not cut off: the array counts as a colour but comes out black,
        // without a warning.
        QTest::newRow("four components: black")
            << QByteArray(R"({"WhiteBalanceRGBColor": [0.3, 0.4, 0.2, 0.1]})") << false << 5200 << 5
            << QVariantList{0.0, 0.0, 0.0} << QString();
    }

    void appliedTrees() {
        QFETCH(QByteArray, json);
        QFETCH(bool, active);
        QFETCH(int, temperature);
        QFETCH(int, radius);
        QFETCH(QVariantList, color);
        QFETCH(QString, warning);
        BalanceRig rig;
        // Moves every plain value away from what the row expects, so a key missing from the tree
        // must really bring back its default. For example, the first row goes from on, 8000 and 30
        // to off, 5200 and 5.
        rig.balance->setEnabled(!active);
        rig.balance->setTemperature(8000);
        rig.balance->setColorPickerRadius(30);
        // Counted after the preparation, because turning the switch on records an entry in the
        // rows that expect it off. applyData itself must add none.
        const std::size_t entries = rig.ids().size();
        filtertest::QtMessages warnings(QtWarningMsg);
        rig.balance->applyData(kav::ValueFromJson(json.toStdString()).AsDictionary());
        // The catcher is created just before applyData, so the count covers that call: exactly one
        // warning for the short arrays and none for the other rows.
        QCOMPARE(warnings.count(QStringLiteral("components is not a colour")),
                 warning.isEmpty() ? 0 : 1);
        QCOMPARE(rig.balance->isEnabled(), active);
        QCOMPARE(rig.balance->property("temperature").toInt(), temperature);
        QCOMPARE(rig.balance->getColorPickerRadius(), radius);
        // Stays empty for rows without a colour, which then demand that no components are held at
        // all.
        std::vector<double> expected;
        for (const QVariant& component : color) expected.push_back(component.toDouble());
        QCOMPARE(components(rig.balance->getData().GetValueForKey("WhiteBalanceRGBColor")),
                 expected);
        QCOMPARE(rig.ids().size(), entries);
    }

    void resetKeepsTheSwitch() {
        BalanceRig rig;
        rig.balance->setEnabled(true);
        rig.balance->setTemperature(9000);
        rig.balance->setColorPickerRadius(40);
        // Lets the update batched by the edits above fire before the spies exist; otherwise it
        // would be counted as coming from the reset.
        FilterRig::waitForEditTimer();
        QSignalSpy data(rig.balance, &WhiteBalanceController::dataChanged);
        QSignalSpy radius(rig.balance, &WhiteBalanceController::colorPickerRadiusChanged);
        rig.balance->reset(false);
        FilterRig::waitForEditTimer();
        // With false the reset sends no dataChanged, not even a late one after the edit timer,
        // though the radius still announces its own change.
        QCOMPARE(data.count(), 0);
        QCOMPARE(radius.count(), 1);
        QVERIFY(rig.balance->isEnabled());
        QCOMPARE(rig.balance->property("temperature").toInt(), 5200);
        QCOMPARE(rig.balance->getColorPickerRadius(), 5);
        // Everything is at its default by now, so a second reset must not announce the radius
        // again.
        rig.balance->reset(false);
        QCOMPARE(radius.count(), 1);
    }

    void quillonHasNoWhiteBalance() {
        FilterRig rig(QStringLiteral("Quillon"));
        QQmlApplicationEngine engine;
        rig.controller->registerProperties(engine);
        QVERIFY(!engine.rootContext()->contextProperty("WhiteBalanceController").isValid());
        const Qel::Dictionary tree = rig.controller->getCorrections(true);
        // Searches each key for the name as a substring, so any white-balance key would be caught,
        // at the top level and inside UIParams, where the radius would be.
        for (const std::string& key : tree.GetKeys())
            QVERIFY2(key.find("WhiteBalance") == std::string::npos, key.c_str());
        for (const std::string& key : tree.GetValueForKey("UIParams").AsDictionary().GetKeys())
            QVERIFY2(key.find("WhiteBalance") == std::string::npos, key.c_str());
    }

    // A photograph with a warm grey on its left and a cool grey on its right: a pick on the left
    // takes the warm grey, and the switch then renders that grey neutral.
    void pickNeutralisesTheRender() {
        BalanceRig rig;
        // The left half, x below 60, is the warm grey (160, 128, 100) and the right half the cool
        // one (90, 110, 140). Flat halves make the picked average independent of the exact point,
        // as long as the pick stays clear of the border.
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(QColor(90, 110, 140));
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 60; ++x) picture.setPixelColor(x, y, QColor(160, 128, 100));
        filtertest::OutputRenders outputs(*rig.rig.plugin->engine);
        QVERIFY(rig.rig.load(filtertest::writeImage(picture, rig.rig.folder, "cast.png")));
        rig.rig.controller->updateEngineParameters(std::make_shared<Qel::Progress>());
        // The image has to be rendered once before the pick, so that later counts start from a
        // finished first render.
        QVERIFY(outputs.waitForMoreThan(0));

        // A preview point whose image pixel lies well inside the warm half.
        QPointF point(0, 0);
        while (rig.rig.navigator.getGlobalPoint(point).x() < 25) point += QPointF(1, 1);
        const QPointF pixel = rig.rig.navigator.getGlobalPoint(point);
        // Guards the search: a pixel between 25 and 35 across and above row 70 keeps its distance
        // from the colour border at 60 and from the bottom edge at 80.
        QVERIFY2(pixel.x() < 35 && pixel.y() < 70,
                 qPrintable(QStringLiteral("%1, %2").arg(pixel.x()).arg(pixel.y())));
        const std::size_t entries = rig.ids().size();
        rig.balance->applyColor(point);
        // The pick answers later through the event loop, so its history entry is the sign that the
        // colour has arrived.
        QTRY_COMPARE_WITH_TIMEOUT(rig.ids().size(), entries + 1, 30000);
        QCOMPARE(rig.ids().back(), unsigned(Command::WHITE_BALANCE_APPLY));
        const std::vector<double> picked =
            components(rig.tree().GetValueForKey("WhiteBalanceRGBColor"));
        QCOMPARE(picked.size(), std::size_t(3));
        const double wanted[] = {160, 128, 100};
        // Stored components run from 0 to 1, so 160 is about 0.627. One level of tolerance in 255
        // leaves room for rounding.
        for (std::size_t c = 0; c < 3; ++c)
            QVERIFY2(std::abs(picked[c] * 255 - wanted[c]) <= 1,
                     qPrintable(QString::number(picked[c] * 255)));

        // Counted before the switch goes on, so that the check below proves a new render and does
        // not read the colours of an old one.
        const std::size_t seen = outputs.count();
        rig.balance->setEnabled(true);
        // The switch's entry renders at once, the batched update after the edit timer.
        FilterRig::waitForEditTimer();
        QVERIFY(outputs.waitForQueuedRenders());
        QVERIFY(outputs.count() > seen);
        // A quarter of the width is the middle of the warm half, and three quarters the middle of
        // the cool one, both far from the border between them.
        const std::array<double, 3> warm = outputs.colorAt(0.25, 0.5);
        QVERIFY2(std::abs(warm[0] - warm[1]) <= 2 && std::abs(warm[1] - warm[2]) <= 2,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(warm[0]).arg(warm[1]).arg(warm[2])));
        // The cool half is not neutral: the balance moves it further.
        const std::array<double, 3> cool = outputs.colorAt(0.75, 0.5);
        // Blue starts 50 levels above red here (140 against 90). Correcting a warm cast raises
        // blue against red, so the gap must stay wide; a render that simply lost its colour would
        // pass the warm check but fail this one.
        QVERIFY(cool[2] - cool[0] > 40);
    }

    // The colour of a pick arrives on the GUI thread some time later; when its controller is gone
    // by then, it is dropped.
    void pickAnsweredAfterTheControllerIsGone() {
        auto rig = std::make_unique<BalanceRig>();
        QVERIFY(rig->rig.load(filtertest::samplePath("coffee.jpg")));
        // Installed before the pick, so that the message about the dropped answer cannot slip by
        // unseen.
        filtertest::QtMessages debug(QtDebugMsg);
        rig->balance->applyColor(QPointF(40, 30));
        // The context gives up its pointer before the controller is destroyed, so QML is not left
        // with a reference to it.
        rig->engine.rootContext()->setContextProperty("WhiteBalanceController", nullptr);
        // Follows the pick without a return to the event loop, so the answer meant for the GUI
        // thread is still to come. The balance pointer must not be used from here on.
        rig->rig.controller.reset();
        // The debug message is the only visible trace of the dropped answer; waiting for it also
        // proves that the answer did arrive and did not simply fail to come.
        QTRY_COMPARE_WITH_TIMEOUT(
            debug.count(QStringLiteral("arrived after its controller was gone; dropped")), 1,
            30000);
    }
};

// Supplies this test's own main, so each test file builds into a separate program. The moc file is
// included after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(WhiteBalanceTest)
#include "WhiteBalanceTest.moc"
