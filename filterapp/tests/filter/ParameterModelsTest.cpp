// The list models behind the panels: slider values with percent rows, clamping and linked groups;
// preset and choice selections and how they travel in the tree; the choice rows.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <limits>

#include "FilterTestSupport.h"
#include "filter/KavCorrectionController.h"
#include "filter/KavCorrectionModel.h"
#include "filter/KavCorrectionPresetsModel.h"
#include "filter/KavCorrectionStringModel.h"
#include "filter/UICorrectionParameterModel.h"
#include "image/LogCapture.h"

namespace {

constexpr int kCurrentValue = ParameterRoles::CurrentValue;

// A parameter whose stored value runs from 2.0 to 4.5 while its row shows percents. The default of
// 3.0 lies 1.0 into a span of 2.5, which is 40 percent.
KavParameterInfo percentShape() {
    KavParameterInfo shape(QStringLiteral("vigShape"), QStringLiteral("Shape"), 2.0, 4.5, 3.0,
                           QStringLiteral("%"));
    shape.convertToPercents = true;
    return shape;
}

// A slider from 0 to 100, starting at 0, that belongs to a linked group. The name doubles as the
// label.
KavParameterInfo linked(const char* name, const char* group) {
    KavParameterInfo parameter(QString::fromLatin1(name), QString::fromLatin1(name), 0, 100, 0,
                               QStringLiteral("%"));
    parameter.linkedGroup = QString::fromLatin1(group);
    return parameter;
}

double valueOf(const Qel::Dictionary& values, const char* name) {
    return values.GetValueForKey(name).AsDouble();
}

// The first and last row of each dataChanged.
QList<QPair<int, int>> ranges(const QSignalSpy& spy) {
    // One pair for each signal, in order, so comparing the list checks the number of announcements
    // as well as their rows.
    QList<QPair<int, int>> result;
    for (const QList<QVariant>& signal : spy)
        result.append({signal.at(0).toModelIndex().row(), signal.at(1).toModelIndex().row()});
    return result;
}

// Text that does not parse gives an empty object, so a typing error in a test's JSON appears as
// missing rows.
QJsonObject object(const char* text) { return QJsonDocument::fromJson(text).object(); }

}  // namespace

// Each test builds its own models and shares only the converter table, so the tests do not depend
// on their order. Most follow one pattern: change a model through a row or a tree, then check both
// the tree from getData() and the signals sent.
class ParameterModelsTest : public QObject {
    Q_OBJECT
private:
    // Maps a group name to the function that works out the group's other values when one member
    // changes. A group absent from this table takes the path that
    // groupWithoutConverterAnnouncesItsOwnRow checks.
    KavCorrectionModel::LinkedGroupConverters converters{
        {QStringLiteral("toningStrength"), &KavCorrectionController::updateToningStrengthGroup}};

private Q_SLOTS:
    // The row speaks percents in both directions while getData() keeps the parameter's own unit,
    // so each step is checked on both sides.
    void percentRowsShowAndTakePercents() {
        KavCorrectionModel model({percentShape()}, QString(), QStringLiteral("Vignette"),
                                 converters);
        // Watches the model while the test changes it and fails the test when the model breaks the
        // rules of QAbstractItemModel, for example with invalid indexes.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QModelIndex row = model.index(0);
        QCOMPARE(model.data(row, ParameterRoles::MinValue), QVariant(0.0));
        QCOMPARE(model.data(row, ParameterRoles::MaxValue), QVariant(100.0));
        QCOMPARE(model.data(row, ParameterRoles::DefaultValue), QVariant(40.0));
        // 50 percent of the span of 2.5 is 1.25, added to the minimum of 2.0 gives 3.25.
        model.setFloatData(0, 50);
        QCOMPARE(valueOf(model.getData(), "vigShape"), 3.25);
        QCOMPARE(model.data(row, kCurrentValue), QVariant(50.0));
        // Beyond the percent range: the stored value stops at the maximum of 4.5 and the row reads
        // back 100, not 130.
        model.setFloatData(0, 130);
        QCOMPARE(valueOf(model.getData(), "vigShape"), 4.5);
        QCOMPARE(model.data(row, kCurrentValue), QVariant(100.0));
    }

    void valuesAreClampedToTheRange_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored");
        QTest::newRow("above the maximum") << 150.0 << 100.0;
        // Just one step outside the range, so a limit that is off by one would show.
        QTest::newRow("below the minimum") << -101.0 << -100.0;
        QTest::newRow("inside") << -12.5 << -12.5;
    }

    // The value is changed to the nearer limit, not refused, and a clamped edit is still
    // announced, once and for its own row.
    void valuesAreClampedToTheRange() {
        QFETCH(double, value);
        QFETCH(double, stored);
        KavCorrectionModel model({KavParameterInfo("a", "A", -100, 100, 0, "%")}, QString(),
                                 QStringLiteral("M"), converters);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        model.setFloatData(0, value);
        QCOMPARE(model.data(model.index(0), kCurrentValue), QVariant(stored));
        QCOMPARE(ranges(changes), (QList<QPair<int, int>>{{0, 0}}));
    }

    // The strength and its two members depend on each other, so an edit of one rewrites others.
    // The hue row belongs to no group and has to stay out of both the change and the announced
    // range.
    void toningTrioChangesInOneAnnouncement() {
        const std::vector<KavParameterInfo> toning{
            linked("toningStrength", "toningStrength"), linked("toneStrengthLow", "toningStrength"),
            linked("toneStrengthHigh", "toningStrength"),
            KavParameterInfo("toneHueLow", "Shadows Hue", 0, 359, 30, "°")};
        KavCorrectionModel model(toning, QStringLiteral("stylizingSectionEnabled"),
                                 QStringLiteral("Toning"), converters);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        // Editing a member sets the master to the mean of the two: (80 + 0) / 2 = 40. One signal
        // spans rows 0 to 2, although the other member keeps its 0.
        model.setFloatData(1, 80);
        QCOMPARE(ranges(changes), (QList<QPair<int, int>>{{0, 2}}));
        const Qel::Dictionary values = model.getData();
        QCOMPARE(valueOf(values, "toningStrength"), 40.0);
        QCOMPARE(valueOf(values, "toneStrengthLow"), 80.0);
        QCOMPARE(valueOf(values, "toneStrengthHigh"), 0.0);
        QCOMPARE(valueOf(values, "toneHueLow"), 30.0);

        // The master moves both members by the same amount.
        model.setFloatData(0, 60);
        QCOMPARE(ranges(changes).last(), (QPair<int, int>{0, 2}));
        // The master went from 40 to 60, so 20 is added to each member: 80 becomes 100 and 0
        // becomes 20. Their mean is 60 again, in step with the master.
        QCOMPARE(valueOf(model.getData(), "toneStrengthLow"), 100.0);
        QCOMPARE(valueOf(model.getData(), "toneStrengthHigh"), 20.0);
    }

    // A group name without a converter must not lose the edit: the value is stored, the other
    // member stays as it was and the failure is only logged.
    void groupWithoutConverterAnnouncesItsOwnRow() {
        KavCorrectionModel model({linked("a", "nowhere"), linked("b", "nowhere")}, QString(),
                                 QStringLiteral("M"), converters);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        // Has to come before the edit that logs the message. Qt Test also fails the test if the
        // announced message never arrives.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Error processing linked group "
                                                            "'\"nowhere\"': .*"));
        model.setFloatData(1, 30);
        QCOMPARE(ranges(changes), (QList<QPair<int, int>>{{1, 1}}));
        QCOMPARE(valueOf(model.getData(), "b"), 30.0);
        QCOMPARE(valueOf(model.getData(), "a"), 0.0);
    }

    // The section's switch travels in the tree beside the values but is not a row, so the views do
    // not show it as a slider.
    void enableKeyIsAddedOnlyToTheData() {
        KavCorrectionModel withKey({KavParameterInfo("a", "A", 0, 1, 0.5, "")},
                                   QStringLiteral("sectionEnabled"), QStringLiteral("M"),
                                   converters);
        // A new model starts switched on.
        QCOMPARE(withKey.getData(),
                 (Qel::Dictionary{{"a", Qel::Value(0.5)}, {"sectionEnabled", Qel::Value(true)}}));
        withKey.setEnableAllParams(false);
        QCOMPARE(withKey.getData().GetValueForKey("sectionEnabled"), Qel::Value(false));
        // Still one row, although the tree has two entries.
        QCOMPARE(withKey.rowCount(), 1);
        // A tree brings its switch back; a switch that is no Boolean is ignored.
        withKey.setParameters({{"sectionEnabled", Qel::Value(true)}});
        QCOMPARE(withKey.getData().GetValueForKey("sectionEnabled"), Qel::Value(true));
        withKey.setParameters({{"sectionEnabled", Qel::Value(0.0)}});
        // The number 0.0 is not read as false, so the switch keeps the state that the previous
        // tree gave it.
        QCOMPARE(withKey.getData().GetValueForKey("sectionEnabled"), Qel::Value(true));
        withKey.resetValues();
        // The first reset ran with the switch on, this one runs with it off, and the switch is
        // still off afterwards: a reset restores values and leaves the switch alone.
        withKey.setEnableAllParams(false);
        withKey.resetValues();
        QCOMPARE(withKey.getData().GetValueForKey("sectionEnabled"), Qel::Value(false));
        // Without an enable key the tree holds the values alone, with no entry for a switch.
        KavCorrectionModel withoutKey({KavParameterInfo("a", "A", 0, 1, 0.5, "")}, QString(),
                                      QStringLiteral("M"), converters);
        QCOMPARE(withoutKey.getData(), (Qel::Dictionary{{"a", Qel::Value(0.5)}}));
    }

    // The switch state reaches the panel's switch: each change announced once, whether a tree or
    // the switch made it, and again when views are told to read everything.
    void enabledIsAnnouncedWhenItChanges() {
        KavCorrectionModel model({KavParameterInfo("a", "A", 0, 1, 0.5, "")},
                                 QStringLiteral("sectionEnabled"), QStringLiteral("M"), converters);
        QSignalSpy announced(&model, &KavCorrectionModel::enabledChanged);
        QCOMPARE(model.property("enabled"), QVariant(true));
        model.setEnableAllParams(false);
        // The second call changes nothing, so the count stays at 1.
        model.setEnableAllParams(false);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(model.property("enabled"), QVariant(false));
        // A tree that carries the switch together with a value announces the switch once.
        model.setParameters({{"sectionEnabled", Qel::Value(true)}, {"a", Qel::Value(0.2)}});
        QCOMPARE(announced.count(), 2);
        QCOMPARE(model.property("enabled"), QVariant(true));
        // Four calls that leave the switch on: the same state again, a switch that is no Boolean,
        // a tree without a switch, and a reset. None of them may announce it.
        model.setParameters({{"sectionEnabled", Qel::Value(true)}});
        model.setParameters({{"sectionEnabled", Qel::Value(0.0)}});
        model.setParameters({{"a", Qel::Value(0.7)}});
        model.resetValues();
        QCOMPARE(announced.count(), 2);
        QCOMPARE(model.property("enabled"), QVariant(true));
        // Here the signal is sent without a change of state, because a panel told to read
        // everything again has to read the switch too.
        model.invalidate();
        QCOMPARE(announced.count(), 3);
    }

    // The views keep their rows' items (the sliders) through a reset: it changes values only.
    void resetChangesTheValuesOfEveryRowInPlace() {
        // Two rows of different kinds, one plain and one shown in percents, so the reset is
        // checked for both.
        KavCorrectionModel model({KavParameterInfo("a", "A", 0, 10, 2, ""), percentShape()},
                                 QString(), QStringLiteral("M"), converters);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setFloatData(0, 7);
        model.setFloatData(1, 90);
        // The spies are created after the edits, so they count only what the reset sends.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        model.resetValues();
        // A model reset would make views discard their items; one dataChanged from the first to
        // the last row is expected instead.
        QCOMPARE(resets.count(), 0);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toModelIndex(), model.index(0, 0));
        QCOMPARE(changes.at(0).at(1).toModelIndex(), model.index(1, 0));
        // The default comes back in the parameter's own unit: 3.0, not the 40 percent that the row
        // shows.
        QCOMPARE(model.getData(),
                 (Qel::Dictionary{{"a", Qel::Value(2.0)}, {"vigShape", Qel::Value(3.0)}}));
    }

    // Wrong input from a view is logged and otherwise ignored: no value changes and no signal is
    // sent.
    void badRowsAndRolesChangeNothing() {
        KavCorrectionModel model({KavParameterInfo("a", "A", 0, 10, 2, ""),
                                  KavParameterInfo("a", "Again", 0, 10, 2, "")},
                                 QString(), QStringLiteral("M"), converters);
        // One name, one row.
        QCOMPARE(model.rowCount(), 1);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        // Each announcement covers one message, so it is repeated for each bad call. Rows -1 and 1
        // lie on either side of the only row, 0.
        QTest::ignoreMessage(QtDebugMsg, "Tried to assign an float value to non-existing row!");
        model.setFloatData(-1, 5);
        QTest::ignoreMessage(QtDebugMsg, "Tried to assign an float value to non-existing row!");
        model.setFloatData(1, 5);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(valueOf(model.getData(), "a"), 2.0);
        // A role the model does not serve gives an invalid QVariant, which is logged as well.
        QTest::ignoreMessage(QtDebugMsg, "Incorrect role asked from KavCorrectionModel");
        QVERIFY(!model.data(model.index(0), 272).isValid());
        // Of two parameters with the same name the first is kept, so the label is "A" and not
        // "Again".
        QCOMPARE(model.data(model.index(0), ParameterRoles::DisplayName),
                 QVariant(QStringLiteral("A")));
    }

    // Both ways in are covered, the edit of a row and the tree. The three rows have different
    // defaults, so a value that lands in the wrong row would be noticed.
    void valuesThatAreNoFiniteNumbersAreNeverStored() {
        KavCorrectionModel model(
            {KavParameterInfo("a", "A", -10, 10, 2, ""), KavParameterInfo("b", "B", -10, 10, 3, ""),
             KavParameterInfo("c", "C", -10, 10, 4, "")},
            QString(), QStringLiteral("M"), converters);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        // Clamping alone would not do: comparisons with NaN are false, and an infinity would turn
        // into a limit. Each of the three is refused and the old value stays.
        for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity()}) {
            model.setFloatData(0, bad);
        }
        QCOMPARE(changes.count(), 0);
        // Values of the wrong kind are skipped, not converted: the string "7" does not become 7,
        // and neither the array nor the dictionary is searched for a number.
        model.setParameters({{"a", Qel::Value("7")},
                             {"b", Qel::Value(Qel::ValueArray{Qel::Value(1.0)})},
                             {"c", Qel::Value(Qel::Dictionary{{"c", Qel::Value(1.0)}})}});
        QCOMPARE(changes.count(), 0);
        // Entries are judged one by one. NaN and the string are skipped while the integer -4
        // between them is taken over as -4.0, so only row 1 is announced.
        model.setParameters({{"a", Qel::Value(std::nan(""))},
                             {"b", Qel::Value(int32_t(-4))},
                             {"c", Qel::Value("x")}});
        QCOMPARE(ranges(changes), (QList<QPair<int, int>>{{1, 1}}));
        const Qel::Dictionary values = model.getData();
        QCOMPARE(values,
                 (Qel::Dictionary{
                     {"a", Qel::Value(2.0)}, {"b", Qel::Value(-4.0)}, {"c", Qel::Value(4.0)}}));
    }

    // A stored tree's values come within their rows' ranges (the nearer end).
    void treesAreTakenOverWithinTheirRanges() {
        KavCorrectionModel model(
            {KavParameterInfo("a", "A", 0, 10, 2, ""), KavParameterInfo("b", "B", 0, 10, 3, ""),
             KavParameterInfo("c", "C", 0, 10, 4, ""), percentShape()},
            QString(), QStringLiteral("M"), converters);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        // A tree without a key of this model changes nothing and is not announced.
        model.setParameters({{"other", Qel::Value(1.0)}});
        QCOMPARE(changes.count(), 0);
        // 50 comes down to 10 and -1 goes up to 0. The one signal reaches from the first to the
        // last changed row, so row 1 lies within it although its value stays 3.
        model.setParameters({{"a", Qel::Value(50.0)}, {"c", Qel::Value(-1.0)}});
        QCOMPARE(ranges(changes), (QList<QPair<int, int>>{{0, 2}}));
        QCOMPARE(valueOf(model.getData(), "a"), 10.0);
        QCOMPARE(valueOf(model.getData(), "c"), 0.0);
        QCOMPARE(valueOf(model.getData(), "b"), 3.0);
    }

    // The list has six entries, "None" at 0 and "Sepia" at 1. A tree that names no known entry
    // leaves the selection as it is, and selecting the current entry again is not announced.
    void presetSelection_data() {
        QTest::addColumn<QString>("step");  // "tree:<key>", "tree:" (empty), "none", "index:<n>"
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("announced");
        QTest::newRow("tree with the selected key") << "tree:None" << 0 << false;
        QTest::newRow("tree with another key") << "tree:Sepia" << 1 << true;
        QTest::newRow("tree without the key") << "none" << 0 << false;
        QTest::newRow("tree with an empty key") << "tree:" << 0 << false;
        QTest::newRow("key of no entry") << "tree:Nonsense" << 0 << false;
        // -1 is a valid index that means nothing is selected, unlike 6, which is one past the last
        // entry and is ignored.
        QTest::newRow("no selection") << "index:-1" << -1 << true;
        QTest::newRow("index of the entry count") << "index:6" << 0 << false;
        QTest::newRow("last entry") << "index:5" << 5 << true;
    }

    // Each row starts from a new model with entry 0 selected, takes one step and then checks the
    // index, the signal and the tree written from it.
    void presetSelection() {
        QFETCH(QString, step);
        QFETCH(int, selected);
        QFETCH(bool, announced);
        KavCorrectionPresetsModel model(QStringLiteral("QuillonParams"),
                                        QStringLiteral("FinishingAdjustments"),
                                        QStringLiteral("toningPresets"));
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 6);
        QSignalSpy changes(&model, &KavCorrectionPresetsModel::selectedIndexChanged);
        if (step.startsWith(QLatin1String("tree:"))) {
            // mid(5) cuts off "tree:", so the step "tree:" itself gives an empty key.
            model.setParameters({{"toningPresets", Qel::Value(step.mid(5).toStdString())}});
        } else if (step.startsWith(QLatin1String("index:"))) {
            model.setSelectedIndex(step.mid(6).toInt());
        } else {
            // "Sepia" is an entry of this list but stands under another list's name, so the test
            // shows that the name decides and not the value.
            model.setParameters({{"vignettePresets", Qel::Value("Sepia")}});
        }
        QCOMPARE(model.selectedIndex(), selected);
        QCOMPARE(changes.count(), announced ? 1 : 0);
        // The signal carries the new index as its first argument.
        if (announced) QCOMPARE(changes.first().first().toInt(), selected);
        const Qel::Dictionary data = model.getData();
        // Without a selection there is nothing to write, so the tree is empty instead of holding
        // an empty key.
        if (selected < 0) {
            QCOMPARE(data, Qel::Dictionary());
        } else {
            // The tree stores the engine key of the selected row, the same text that
            // setParameters() looks up, so a written tree selects the same entry when it is read
            // back.
            QCOMPARE(QString::fromStdString(data.GetValueForKey("toningPresets").AsString()),
                     model.data(model.index(selected), KavCorrectionPresetsModel::EngineKeyRole)
                         .toString());
        }
    }

    // The three constructor arguments come back unchanged as the place of the list in the tree:
    // parameters, group and list name.
    void presetRoles() {
        KavCorrectionPresetsModel model(QStringLiteral("QuillonParams"),
                                        QStringLiteral("ColorFilter"),
                                        QStringLiteral("colorFilterPresets"));
        QCOMPARE(model.correctionNameParams(), QStringLiteral("QuillonParams"));
        QCOMPARE(model.groupName(), QStringLiteral("ColorFilter"));
        QCOMPARE(model.modelName(), QStringLiteral("colorFilterPresets"));
        const QModelIndex red = model.index(1);
        QCOMPARE(model.data(red, KavCorrectionPresetsModel::EngineKeyRole),
                 QVariant(QStringLiteral("Red")));
        QCOMPARE(model.data(red, KavCorrectionPresetsModel::LabelRole),
                 QVariant(QStringLiteral("Red")));
        QCOMPARE(model.data(red, KavCorrectionPresetsModel::HeaderRole),
                 QVariant(QStringLiteral("Red")));
        // The engine's entries have no icons.
        QVERIFY(!model.data(red, model.getIconRoleId()).isValid());
        // The role numbers are checked as literals, so a shift in the enumeration shows up here.
        // 261 is the first number past the roles.
        QCOMPARE(model.getIconRoleId(), 260);
        QVERIFY(!model.data(red, 261).isValid());
        QCOMPARE(model.roleNames().value(260), QByteArray("iconUrl"));
    }

    // A list name without entries gives a model that can still be used: it has no rows, and
    // reading or writing its selection must not reach for an entry.
    void presetListWithoutEntriesNeverThrows() {
        KavCorrectionPresetsModel model(QStringLiteral("QuillonParams"), QStringLiteral("Nothing"),
                                        QStringLiteral("noSuchList"));
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        // The index stays 0 although there is no row 0, so getData() cannot rely on the index
        // alone.
        QCOMPARE(model.selectedIndex(), 0);
        QCOMPARE(model.getData(), Qel::Dictionary());
        // A tree that names this list finds no entry to select, and nothing of it is handed back.
        model.setParameters({{"noSuchList", Qel::Value("x")}});
        QCOMPARE(model.getData(), Qel::Dictionary());
    }

    // The steps build on one another: the expected signal count runs on through the whole test, so
    // a step added in the middle shifts the later numbers.
    void choiceSelection() {
        KavCorrectionStringModel model(
            QStringLiteral("GrainType"),
            {QStringLiteral("Original"), QStringLiteral("Ørsted"), QStringLiteral("Coarse")});
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changes(&model, &KavCorrectionStringModel::selectedIndexChanged);
        // The first choice is selected from the start, and the tree holds the choice's text under
        // the model's name.
        QCOMPARE(model.getData(), (Qel::Dictionary{{"GrainType", Qel::Value("Original")}}));

        // A choice that is not ASCII comes back from the tree it was written to.
        model.setSelectedIndex(1);
        const Qel::Dictionary written = model.getData();
        // Moving on to another choice first makes the tree responsible for the way back. The three
        // signals are for 1, then 2, then 1 again.
        model.setSelectedIndex(2);
        model.setParameters(written);
        QCOMPARE(model.selectedIndex(), 1);
        QCOMPARE(changes.count(), 3);

        // An empty choice and a tree without this model's key both leave the selection alone and
        // send nothing.
        model.setParameters({{"GrainType", Qel::Value("")}});
        model.setParameters({{"Other", Qel::Value("Coarse")}});
        QCOMPARE(changes.count(), 3);

        // Unlike the preset list, which keeps its entry, an unknown choice clears the selection.
        // It is announced as -1, and getData() then writes nothing.
        model.setParameters({{"GrainType", Qel::Value("Unknown")}});
        QCOMPARE(model.selectedIndex(), -1);
        QCOMPARE(changes.count(), 4);
        QCOMPARE(changes.last().first().toInt(), -1);
        QCOMPARE(model.getData(), Qel::Dictionary());
        // The same unknown choice once more finds the selection already cleared, so there is no
        // second signal.
        model.setParameters({{"GrainType", Qel::Value("Unknown")}});
        QCOMPARE(changes.count(), 4);

        // Three choices have the indexes 0 to 2, so 3 is ignored and the selection stays cleared.
        model.setSelectedIndex(3);
        QCOMPARE(model.selectedIndex(), -1);
        // A choice has one text, served both as the key and as the label.
        QCOMPARE(model.data(model.index(2), KavCorrectionStringModel::EngineKeyRole),
                 QVariant(QStringLiteral("Coarse")));
        QCOMPARE(model.data(model.index(2), KavCorrectionStringModel::LabelRole),
                 QVariant(QStringLiteral("Coarse")));
        // Qt's standard display role is not served, so a view has to ask for the named roles.
        QVERIFY(!model.data(model.index(2), Qt::DisplayRole).isValid());
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{257, "engineKey"}, {258, "label"}}));
    }

    // Reads the rows from the compiled-in Quillon model instead of a made-up list, so a change of
    // its border types has to be followed here.
    void choiceRowsOfTheBorderTypes() {
        const QJsonObject rows = filtertest::correctionModel("Quillon")
                                     .object()["Corrections"]
                                     .toObject()["QuillonParams"]
                                     .toObject()["FinishingAdjustments"]
                                     .toObject()["borderType"]
                                     .toObject();
        UICorrectionParameterModel model(rows, QStringLiteral("borderType"));
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.modelName(), QStringLiteral("borderType"));
        QCOMPARE(model.rowCount(), 15);
        QCOMPARE(
            model.roleNames(),
            (QHash<int, QByteArray>{
                {257, "engineKey"}, {258, "label"}, {259, "value"}, {260, "specialUIbehavior"}}));
        // One row as a list in role order: key, label, value and the special behaviour flag.
        const auto row = [&](int index) {
            const QModelIndex at = model.index(index);
            return QVariantList{model.data(at, 257), model.data(at, 258), model.data(at, 259),
                                model.data(at, 260)};
        };
        // The value equals the row number in the rows checked here, and the flag is set for the
        // first and the last but not for row 12.
        QCOMPARE(row(0), (QVariantList{"Off", "Off", 0, true}));
        QCOMPARE(row(12), (QVariantList{"Type 12", "Type 12", 12, false}));
        QCOMPARE(row(14), (QVariantList{"Type 14", "Type 14", 14, true}));
        // JSON has a single number type, so this makes sure that the value is handed out as an int
        // and not as a double.
        QCOMPARE(model.data(model.index(3), 259).userType(), int(QMetaType::Int));
        // 256 and 261 lie directly on either side of the roles 257 to 260.
        QVERIFY(!model.data(model.index(0), 256).isValid());
        QVERIFY(!model.data(model.index(0), 261).isValid());
    }

    void choiceRowsReadAsFarAsTheyMakeSense() {
        // One message is expected, for the entry without a uiname, which gets no row.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Failed to readout parameter"));
        UICorrectionParameterModel model(
            object(R"({"parameters": [{"uiname": "Plain"}, {"defaultValue": 3},
                                      {"uiname": "Two", "defaultValue": 2,
                                       "specialUIbehavior": true}]})"),
            QStringLiteral("kinds"));
        // Three entries give two rows, so row 1 is the third entry, with the value 2.
        QCOMPARE(model.rowCount(), 2);
        // An entry with only a name is kept and filled up with the value 0 and a flag that is off.
        QCOMPARE(model.data(model.index(0), 259), QVariant(0));
        QCOMPARE(model.data(model.index(0), 260), QVariant(false));
        QCOMPARE(model.data(model.index(1), 259), QVariant(2));
        // An object without a parameters list gives an empty model.
        UICorrectionParameterModel empty(QJsonObject(), QStringLiteral("none"));
        QCOMPARE(empty.rowCount(), 0);
    }
};

// The guiless main creates only a QCoreApplication, which is enough for models without widgets, so
// the test needs no display.
QTEST_GUILESS_MAIN(ParameterModelsTest)
#include "ParameterModelsTest.moc"
