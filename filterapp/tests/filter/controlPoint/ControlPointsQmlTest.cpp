// The control points as QML sees them: a QML file calls every operation of the controller by its
// published name and reads both models, without a QML warning.

#include <QQmlApplicationEngine>
#include <QtTest>

#include "ControlPointTestSupport.h"
#include "window/PopupController.h"

// Runs the control-point controller from the QML side and checks what QML got back. The controller
// registers its properties with an engine, a QML file is loaded against them, and its run function
// makes the calls and collects the results in the report property. The test then compares that
// report with fixed texts, and the history texts kept on the C++ side with the operations made.
// QML problems go into one list of warnings, which has to be empty after the run. Registration of
// types and properties has to come before the load, because QML resolves the names while loading
// and running.
class ControlPointsQmlTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { cptest::registerControlPointTypes(); }

    void everyOperationFromQml() {
        cptest::PointsRig rig;
        // The pop-up setting lives in an object got from instance(), not in the rig, so it does
        // not go away with the rig; the matching reset() follows the run.
        ui::window::PopupController::instance().enablePopup(false);
        // Declared after the rig, so it is destroyed first, while the controller whose properties
        // it holds still exists.
        QQmlApplicationEngine engine;
        QStringList warnings;
        engine.setOutputWarningsToStandardError(false);
        // Connected before load(), so that warnings raised while the file is loaded are collected
        // too.
        connect(&engine, &QQmlEngine::warnings, [&warnings](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors) warnings.append(error.toString());
        });
        rig.filter.controller->registerProperties(engine);
        engine.load(
            QUrl::fromLocalFile(QStringLiteral(KAV_CONTROL_POINT_QML "/ControlPointCalls.qml")));
        // load() returns nothing; an empty list of root objects is how a failed load shows, and
        // the collected warnings say why.
        QVERIFY2(!engine.rootObjects().isEmpty(), qPrintable(warnings.join('\n')));
        QObject* root = engine.rootObjects().first();

        // Without an image the colour conversion reads black at every selected centre.
        for (int i = 0; i < 3; ++i)
            QTest::ignoreMessage(QtWarningMsg,
                                 "Provided contol point position is outside the image!");
        // The result is false only if the call could not be made. A script error inside run shows
        // up as a warning, which is why the list is checked again afterwards.
        QVERIFY(QMetaObject::invokeMethod(root, "run"));
        ui::window::PopupController::instance().reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));

        const QVariantMap report = root->property("report").toMap();
        QCOMPARE(report.value("added").toString(),
                 QStringLiteral("1 Control Point 2 false false true"));
        QCOMPARE(report.value("grouped").toString(), QStringLiteral("3 Group 1 false true false"));
        // Positions and sizes fit an area of 600 by 400: 0.550 gives 330.0 and 220.0, and 20% of
        // the diagonal of 721.1 gives 144.2. Row 3 is the group's main point, rows 1 and 2 are its
        // members.
        QCOMPARE(
            report.value("groupedRows").toStringList(),
            (QStringList{
                "1 Control Point 1 true true true false member true false false 20% "
                "0.550,0.550 330.0,220.0 144.2 false",
                "2 Control Point 2 true true true false member true false false 10% "
                "0.250,0.250 150.0,100.0 72.1 false",
                "3 Group 1 true true true true main false true false 20% 0.550,0.550 330.0,220.0 "
                "144.2 false"}));
        // The count is checked first, since a failed comparison ends the test before at(2) could
        // read past a shorter list.
        QCOMPARE(report.value("groupedSliders").toStringList().size(), 13);
        QCOMPARE(
            report.value("groupedSliders").toStringList().at(2),
            QStringLiteral("brightness Brightness 25 -100/100% 0 false false Basic Adjustments"));
        QCOMPARE(report.value("renamed").toBool(), true);
        // The two spaces stand around an empty name.
        QCOMPARE(report.value("final").toString(), QStringLiteral("0  false false false"));
        QCOMPARE(report.value("finalRows").toStringList(),
                 (QStringList{"1 Sky true true false false regular false false false 20% "
                              "0.550,0.550 330.0,220.0 144.2 false",
                              "2 Control Point 2 true true false false regular false false false "
                              "10% 0.250,0.250 150.0,100.0 72.1 false",
                              "3 Control Point 3 true true false false regular false false false "
                              "20% 0.550,0.550 330.0,220.0 144.2 false"}));
        QCOMPARE(report.value("finalSliders").toStringList(), QStringList());
        // The numbers after each text are point ids. Point 3, the duplicate, leads "Group 3,1,2"
        // and is the main row above; copies 4, 5 and 6 are deleted again, so the final rows are 1
        // to 3.
        QCOMPARE(
            rig.historyTexts(),
            (QStringList{"Add Control Point 1", "Add Control Point 2", "Move control point 1",
                         "Control point diameter 2", "Control point parameters 2",
                         "Duplicate Control Point(s) 1", "Group 3,1,2", "Ungroup 3,1,2",
                         "Rename control point 1", "Deactivate control point 1",
                         "Activate all control points ", "Reset 1,2,3", "Control point color 1,2,3",
                         "Duplicate Control Point(s) 1,2,3", "Delete Control Point(s) 4,5,6"}));
    }
};

QTEST_MAIN(ControlPointsQmlTest)
#include "ControlPointsQmlTest.moc"
