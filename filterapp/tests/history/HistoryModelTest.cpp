// The history list model: its roles, reads outside rows and roles, and the notifications of each
// change, under QAbstractItemModelTester.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "history/HistoryModel.h"

using ui::history::CommandInfo;
using ui::history::HistoryModel;

// Lets the row vector travel in a QVariant, which the "next" column of reset_data() and its QFETCH
// in reset() rely on.
Q_DECLARE_METATYPE(std::vector<ui::history::CommandInfo>)

namespace {

// Builds a row with a fixed category. Leaving out the value gives an invalid QVariant, which
// stands for an entry without a value text.
CommandInfo row(unsigned id, const char* name, bool active = true, QVariant value = QVariant()) {
    return CommandInfo{id, QString::fromLatin1(name), QStringLiteral("CATEGORY"), std::move(value),
                       active};
}

// The common starting list. Only the third row has a value, so both the filled and the missing
// case can be read from it.
const std::vector<CommandInfo> kRows{row(18, "Original Image"), row(15, "000 Neutral"),
                                     row(13, "Exposure", true, QStringLiteral("25%"))};

// Spies on the four change notifications of a model. Counting starts at construction, so whatever
// filled the model earlier is not included.
struct Counts {
    explicit Counts(HistoryModel& model)
        : changed(&model, &QAbstractItemModel::dataChanged),
          inserted(&model, &QAbstractItemModel::rowsInserted),
          removed(&model, &QAbstractItemModel::rowsRemoved),
          reset(&model, &QAbstractItemModel::modelReset) {}
    QSignalSpy changed, inserted, removed, reset;
};

}  // namespace

class HistoryModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roles() {
        HistoryModel model;
        // Checks the model's consistency whenever it signals a change, and reports a violation as
        // a failure of the running test.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Pins the role numbers together with their names. The whole hash is compared, so an
        // added, missing or renumbered role fails too.
        const QHash<int, QByteArray> names{{257, "cmd_category"},
                                           {258, "cmd_name"},
                                           {259, "cmd_id"},
                                           {260, "cmd_active"},
                                           {261, "cmd_value"}};
        QCOMPARE(model.roleNames(), names);
        model.reset(kRows);
        const QModelIndex last = model.index(2, 0);
        QCOMPARE(model.data(last, 257), QVariant(QStringLiteral("CATEGORY")));
        QCOMPARE(model.data(last, 258), QVariant(QStringLiteral("Exposure")));
        QCOMPARE(model.data(last, 259), QVariant(13u));
        QCOMPARE(model.data(last, 260), QVariant(true));
        QCOMPARE(model.data(last, 261), QVariant(QStringLiteral("25%")));
        QVERIFY(!model.data(model.index(0, 0), 261).isValid());

        // 256 and 262 are the neighbours just outside the role range 257 to 261.
        QVERIFY(!model.data(last, 256).isValid());
        QVERIFY(!model.data(last, 262).isValid());
        QVERIFY(!model.data(model.index(3, 0), 257).isValid());
        // An index of another, longer model names a row past this model's rows.
        HistoryModel longer;
        longer.reset({kRows[0], kRows[1], kRows[2], kRows[2]});
        QVERIFY(!model.data(longer.index(3, 0), 257).isValid());
    }

    // The three numbers are expected signals, not rows: two rows appended together count as one
    // insertion, and two rows cut from the end as one removal.
    void reset_data() {
        QTest::addColumn<std::vector<CommandInfo>>("next");
        QTest::addColumn<int>("changed");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::newRow("equal list") << kRows << 0 << 0 << 0;
        QTest::newRow("third row renamed")
            << std::vector{kRows[0], kRows[1], row(13, "Contrast", true, QStringLiteral("25%"))}
            << 1 << 0 << 0;
        // A file switch brings the same rows with other rows undone: they must be dimmed.
        QTest::newRow("only the active flag of the third row")
            << std::vector{kRows[0], kRows[1], row(13, "Exposure", false, QStringLiteral("25%"))}
            << 1 << 0 << 0;
        // The two added rows are equal, id included, so the model must not take a repeated id for
        // the same entry.
        QTest::newRow("two more rows")
            << std::vector{kRows[0], kRows[1], kRows[2], row(14, "Reset"), row(14, "Reset")} << 0
            << 1 << 0;
        QTest::newRow("two rows fewer") << std::vector{kRows[0]} << 0 << 0 << 1;
        QTest::newRow("empty list") << std::vector<CommandInfo>() << 0 << 0 << 1;
    }

    // Moves the model from kRows to each list of reset_data() and checks that it ends up equal
    // while announcing just the difference.
    void reset() {
        QFETCH(std::vector<CommandInfo>, next);
        QFETCH(int, changed);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        HistoryModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.reset(kRows);
        // Created after the first fill, so that only the signals of the second reset are counted.
        Counts counts(model);
        model.reset(next);
        QCOMPARE(counts.changed.count(), changed);
        QCOMPARE(counts.inserted.count(), inserted);
        QCOMPARE(counts.removed.count(), removed);
        // No modelReset may be sent, even for an empty list, because a view answers it by dropping
        // its selection and rebuilding its items.
        QCOMPARE(counts.reset.count(), 0);
        QVERIFY(model.rows() == next);
    }

    void rowOperations() {
        HistoryModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        Counts counts(model);
        for (const CommandInfo& command : kRows) model.addCommand(command);
        QCOMPARE(counts.inserted.count(), 3);
        // The arguments of rowsInserted are parent, first and last, so the third appended row
        // reports first = 2.
        QCOMPARE(counts.inserted.last().at(1).toInt(), 2);

        model.activateCommand(2, false);
        QCOMPARE(counts.changed.count(), 1);
        QCOMPARE(counts.changed.last().at(0).toModelIndex().row(), 2);
        QCOMPARE(model.data(model.index(2, 0), 260), QVariant(false));
        // Rows that do not exist are left alone.
        model.activateCommand(3, true);
        // With three rows, 3 is the first index past the end, the nearest one that must change
        // nothing.
        model.removeObsolete(3);
        QCOMPARE(counts.changed.count(), 1);
        QCOMPARE(counts.removed.count(), 0);

        // Removes from the given row to the end: rows 1 and 2 go in one signal with first 1 and
        // last 2, and row 0 stays.
        model.removeObsolete(1);
        QCOMPARE(counts.removed.count(), 1);
        QCOMPARE(counts.removed.last().at(1).toInt(), 1);
        QCOMPARE(counts.removed.last().at(2).toInt(), 2);
        QCOMPARE(model.rowCount(), 1);

        // The list is now id 18 followed by id 13. Dropping the oldest takes the front row, so 13
        // must be what remains.
        model.addCommand(kRows[2]);
        model.removeOldest();
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0, 0), 259), QVariant(13u));
    }
};

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(HistoryModelTest)
#include "HistoryModelTest.moc"
