// The burn edges of the Quillon file: one flat dictionary of every side's values behind a slider
// list of the selected side, and the inert stand-in of a filter without burn edges.

#include <QAbstractItemModelTester>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QtTest>

#include "FilterTestSupport.h"
#include "filter/BurnEdgesController.h"
#include "filter/BurnEdgesDummyController.h"
#include "filter/CorrectionModelParser.h"
#include "image/LogCapture.h"

namespace {

using ui::BurnEdgesCorrectionModel;

constexpr int kCurrentValue = ParameterRoles::CurrentValue;

// Turns each recorded dataChanged into its first and last row. A single slider gives {1, 1}, a
// change of the whole list {0, 2}.
QList<QPair<int, int>> ranges(const QSignalSpy& spy) {
    QList<QPair<int, int>> result;
    for (const QList<QVariant>& signal : spy)
        result.append({signal.at(0).toModelIndex().row(), signal.at(1).toModelIndex().row()});
    return result;
}

// The burn edges as the Quillon file makes them, published on an engine of their own.
struct QuillonBurnEdges {
    // Members are set up in the order they are declared, so the converters must come before the
    // controller, whose initializer passes them to the parser.
    KavCorrectionModel::LinkedGroupConverters converters;
    // Only the controller is kept from the parse result; the shared pointer keeps it alive after
    // the rest of that temporary is gone.
    std::shared_ptr<ui::IBurnEdgesController> controller =
        CorrectionModelParser(converters).parse(filtertest::correctionModel("Quillon")).burnEdges;
    // Declared after the controller, the engine is destroyed before it, so its context never
    // outlives the controller it refers to.
    QQmlApplicationEngine engine;
    // Found through the engine's context and not owned here. It stays null if the property is
    // absent or holds another type, which the first test rules out with QVERIFY.
    BurnEdgesCorrectionModel* model = nullptr;

    QuillonBurnEdges() {
        // One call publishes two properties: the controller under the name passed in, and its list
        // model under the fixed name looked up next.
        controller->registerProperties(engine, QStringLiteral("BurnEdgesController"));
        model = qobject_cast<BurnEdgesCorrectionModel*>(
            engine.rootContext()
                ->contextProperty(QStringLiteral("BurnEdgesCorrectionModel"))
                .value<QObject*>());
    }
    // Reads from the controller's dictionary, not from the list model, so it also reaches sides
    // that are not selected.
    double value(const char* name) const {
        return controller->getDictionary().GetValueForKey(name).AsDouble();
    }
};

}  // namespace

class BurnEdgesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everySideLivesInOneFlatDictionary() {
        QuillonBurnEdges burnEdges;
        QVERIFY(burnEdges.model);
        // The tester listens for as long as it lives and reports broken model rules as test
        // failures, here while values and the selected side change.
        QAbstractItemModelTester tester(burnEdges.model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(burnEdges.engine.rootContext()->contextProperty("BurnEdgesController"),
                 QVariant::fromValue<QObject*>(burnEdges.controller.get()));
        // Four sides with three values each give twelve keys, named by value and side and listed
        // in alphabetical order.
        QCOMPARE(burnEdges.controller->getDictionary().GetKeys(),
                 (std::vector<std::string>{
                     "beSizeBottom", "beSizeLeft", "beSizeRight", "beSizeTop", "beStrengthBottom",
                     "beStrengthLeft", "beStrengthRight", "beStrengthTop", "beTransitionBottom",
                     "beTransitionLeft", "beTransitionRight", "beTransitionTop"}));
        QCOMPARE(burnEdges.model->modelName(), QStringLiteral("BurnEdgesLeft"));
        QCOMPARE(burnEdges.model->selectedSideIndex(), 0);

        // Rows stand for the same value on each side: 0 is strength, 1 is size and 2 is
        // transition. The third argument picks the side, whichever one is selected.
        burnEdges.controller->setValue(0, 30, QStringLiteral("BurnEdgesLeft"));
        burnEdges.controller->selectSide(QStringLiteral("BurnEdgesBottom"));
        QCOMPARE(burnEdges.model->selectedSideIndex(), 3);
        burnEdges.controller->setValue(2, 45, QStringLiteral("BurnEdgesBottom"));
        burnEdges.controller->selectSide(QStringLiteral("BurnEdgesLeft"));
        // After the trip to the bottom side and back, the left side still has its 30, and the 45
        // set on the bottom side has stayed there.
        QCOMPARE(burnEdges.model->data(burnEdges.model->index(0), kCurrentValue), QVariant(30.0));
        QCOMPARE(burnEdges.value("beStrengthLeft"), 30.0);
        QCOMPARE(burnEdges.value("beTransitionBottom"), 45.0);
    }

    void slidersOfTheSelectedSideAloneAreAnnounced() {
        QuillonBurnEdges burnEdges;
        QSignalSpy rows(burnEdges.model, &QAbstractItemModel::dataChanged);
        QSignalSpy values(burnEdges.controller.get(), &ui::IBurnEdgesController::valueChanged);

        // The value is limited to the slider's range before it is stored: 150 becomes 100, and the
        // single signal names row 1 only.
        burnEdges.controller->setValue(1, 150, QStringLiteral("BurnEdgesLeft"));
        QCOMPARE(ranges(rows), (QList<QPair<int, int>>{{1, 1}}));
        QCOMPARE(values.count(), 1);
        QCOMPARE(burnEdges.model->data(burnEdges.model->index(1), kCurrentValue), QVariant(100.0));

        // The same value again is no change.
        burnEdges.controller->setValue(1, 100, QStringLiteral("BurnEdgesLeft"));
        QCOMPARE(values.count(), 1);

        // Another side's value is stored and reaches the engine; the list shows the left side.
        burnEdges.controller->setValue(0, 20, QStringLiteral("BurnEdgesRight"));
        // No row signal comes for the right side because its values are not on show, but
        // valueChanged still fires, so a listener hears of each stored change.
        QCOMPARE(rows.count(), 1);
        QCOMPARE(values.count(), 2);
        QCOMPARE(burnEdges.value("beStrengthRight"), 20.0);
    }

    void badSidesRowsAndValuesChangeNothing() {
        QuillonBurnEdges burnEdges;
        LogCapture log;
        QSignalSpy selection(burnEdges.model, &BurnEdgesCorrectionModel::selectedSideIndexChanged);
        QSignalSpy rows(burnEdges.model, &QAbstractItemModel::dataChanged);
        const Qel::Dictionary before = burnEdges.controller->getDictionary();

        // Choosing the side that is already selected is no change, and the unknown side that
        // follows leaves the selection alone; the signal count of 0 at the end covers both.
        burnEdges.controller->selectSide(QStringLiteral("BurnEdgesLeft"));
        burnEdges.controller->selectSide(QStringLiteral("BurnEdgesMiddle"));
        QCOMPARE(log.count("modelName argument is unexpected: BurnEdgesMiddle"), 1);
        burnEdges.controller->setValue(0, 5, QStringLiteral("BurnEdgesMiddle"));
        QCOMPARE(log.count("Tried to assign a float value to non-existing model: BurnEdgesMiddle"),
                 1);
        // The side is known this time but has only rows 0 to 2, so the message differs from the
        // one for an unknown side.
        burnEdges.controller->setValue(3, 5, QStringLiteral("BurnEdgesTop"));
        QCOMPARE(log.count("Tried to assign a float value to non-existing row: 3"), 1);
        // NaN compares false with both ends of a range, so limiting alone would not stop it. The
        // dictionary comparison below shows that it is not stored.
        burnEdges.controller->setValue(0, std::nan(""), QStringLiteral("BurnEdgesTop"));
        // Reading follows the same row limit as writing: row 3 gives an invalid QVariant and a
        // message.
        QVERIFY(!burnEdges.controller->getParameterFieldById("BurnEdgesTop", 3, 257).isValid());
        QCOMPARE(log.count("Incorrect index getting parameter field"), 1);
        QVERIFY(!burnEdges.model->data(burnEdges.model->index(0), 271).isValid());
        QCOMPARE(log.count("Incorrect role asked from BurnEdgesCorrectionModel"), 1);

        QCOMPARE(burnEdges.controller->getDictionary(), before);
        QCOMPARE(selection.count(), 0);
        QCOMPARE(rows.count(), 0);
        QCOMPARE(burnEdges.model->selectedSideIndex(), 0);
    }

    void treeValuesAreTakenOverAsNumbers() {
        QuillonBurnEdges burnEdges;
        // The top side has to be selected, or the changes below would send no row signals.
        burnEdges.controller->selectSide(QStringLiteral("BurnEdgesTop"));
        QSignalSpy rows(burnEdges.model, &QAbstractItemModel::dataChanged);
        // The value comes in as an unsigned integer and is kept as the double 40.0, which the
        // comparison with a double Value below checks.
        burnEdges.controller->setParameters({{"beSizeTop", Qel::Value(uint32_t(40))}});
        QCOMPARE(ranges(rows), (QList<QPair<int, int>>{{1, 1}}));
        QCOMPARE(burnEdges.controller->getDictionary().GetValueForKey("beSizeTop"),
                 Qel::Value(40.0));
        QCOMPARE(burnEdges.model->data(burnEdges.model->index(1), kCurrentValue), QVariant(40.0));

        // Out of range comes to the nearer end of the range; what is no number is skipped.
        burnEdges.controller->setParameters({{"beStrengthTop", Qel::Value(250.0)},
                                             {"beTransitionTop", Qel::Value("much")},
                                             {"beStrengthLeft", Qel::Value(true)},
                                             {"unrelated", Qel::Value(1.0)}});
        // The left strength changed in the same call, yet the last announced row is the strength
        // of the selected top side, as the left side is not on show.
        QCOMPARE(ranges(rows).last(), (QPair<int, int>{0, 0}));
        QCOMPARE(burnEdges.value("beStrengthTop"), 100.0);
        QCOMPARE(burnEdges.value("beTransitionTop"), 0.0);
        QCOMPARE(burnEdges.controller->getDictionary().GetValueForKey("beStrengthLeft"),
                 Qel::Value(1.0));
    }

    void entryNamesCarryTheSide() {
        QuillonBurnEdges burnEdges;
        // Asked through the controller, role 260 gives a name with the side in it, which tells
        // entries apart where no side is in view. The list model offers the plain name under role
        // 259 and leaves 260 out of its role names.
        QCOMPARE(burnEdges.controller->getParameterFieldById("BurnEdgesLeft", 0, 260),
                 QVariant(QStringLiteral("Strength (Left)")));
        QCOMPARE(burnEdges.controller->getParameterFieldById("BurnEdgesBottom", 2, 260),
                 QVariant(QStringLiteral("Transition (Bottom)")));
        QCOMPARE(burnEdges.controller->getParameterFieldById("BurnEdgesTop", 1, 264),
                 QVariant(QStringLiteral("%")));
        QCOMPARE(burnEdges.model->data(burnEdges.model->index(0), 259),
                 QVariant(QStringLiteral("Strength")));
        QVERIFY(!burnEdges.model->roleNames().contains(260));
    }

    void resetsRestoreDefaultsAndTheFirstSide() {
        QuillonBurnEdges burnEdges;
        burnEdges.controller->selectSide(QStringLiteral("BurnEdgesRight"));
        burnEdges.controller->setValue(0, 70, QStringLiteral("BurnEdgesRight"));
        // The spies are made after the side and the value are set, so they count only what the
        // resets cause.
        QSignalSpy resets(burnEdges.model, &QAbstractItemModel::modelReset);
        QSignalSpy rows(burnEdges.model, &QAbstractItemModel::dataChanged);
        QSignalSpy selection(burnEdges.model, &BurnEdgesCorrectionModel::selectedSideIndexChanged);
        burnEdges.controller->reset();
        // The sliders stay: a change of the rows' values, not a reset of the model.
        QCOMPARE(resets.count(), 0);
        // All three rows are announced as one range, although only the strength differed from its
        // default.
        QCOMPARE(ranges(rows), (QList<QPair<int, int>>{{0, 2}}));
        QCOMPARE(burnEdges.value("beStrengthRight"), 0.0);
        // The two resets are separate: reset restores values and keeps the right side selected, at
        // index 2. Only resetSelectedSide goes back to the left side.
        QCOMPARE(burnEdges.model->selectedSideIndex(), 2);
        burnEdges.controller->resetSelectedSide();
        QCOMPARE(selection.count(), 1);
        // Still the one signal from reset: going back to the first side announces a new selection
        // and sends no dataChanged.
        QCOMPARE(rows.count(), 1);
        QCOMPARE(burnEdges.model->modelName(), QStringLiteral("BurnEdgesLeft"));
    }

    void theDummyDoesNothing() {
        ui::BurnEdgesDummyController dummy;
        QSignalSpy values(&dummy, &ui::IBurnEdgesController::valueChanged);
        QQmlApplicationEngine engine;
        // Nothing is published, neither the controller nor the list model, so QML finds both names
        // undefined for a filter without burn edges.
        dummy.registerProperties(engine, QStringLiteral("BurnEdgesController"));
        QVERIFY(!engine.rootContext()->contextProperty("BurnEdgesController").isValid());
        QVERIFY(!engine.rootContext()->contextProperty("BurnEdgesCorrectionModel").isValid());
        // Each call that would change a real controller is made once, and none may send
        // valueChanged or put anything into the dictionary.
        dummy.setValue(0, 50, QStringLiteral("BurnEdgesLeft"));
        dummy.setParameters({{"beStrengthLeft", Qel::Value(5.0)}});
        dummy.selectSide(QStringLiteral("BurnEdgesTop"));
        dummy.reset();
        dummy.resetSelectedSide();
        QCOMPARE(values.count(), 0);
        QVERIFY(!dummy.getParameterFieldById("BurnEdgesLeft", 0, 257).isValid());
        QCOMPARE(dummy.getDictionary(), Qel::Dictionary());
        // The key is the one call here that returns something other than an empty answer.
        QCOMPARE(dummy.burnEdgesKey(), QStringLiteral("SomeDummyBurnEdgesKey"));
    }
};

// The macro creates the application object before the test functions run; the QML engines built in
// them need one.
QTEST_MAIN(BurnEdgesTest)
#include "BurnEdgesTest.moc"
