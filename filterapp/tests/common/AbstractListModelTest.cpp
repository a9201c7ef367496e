// The list model template behind the QML list models: roles, reads outside the rows and roles,
// and the notifications each change sends, checked under QAbstractItemModelTester.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>
#include <stdexcept>

#include "common/AbstractListModel.h"

namespace {

struct Row {
    QString text;
    int number = 0;
    // Equality covers both fields. setItems() and singleRowChanges() compare whole vectors through
    // it, so a wrong number fails them just as a wrong text does.
    bool operator==(const Row&) const = default;
};

using Rows = std::vector<Row>;

// The smallest real model around the list under test. It forwards the three overrides to the list,
// and the tests pass the model itself to each changing call, so the notifications come from a
// genuine QAbstractListModel that the tester and the log can watch.
class OwnerModel : public QAbstractListModel {
public:
    // The order of this table fixes the role numbers that the tests spell out: the first entry is
    // 257, the last 260. Insert new roles at the end, or the numbers in data_data() shift.
    ui::common::AbstractListModel<Rows> list{{
        {"text", [](const Row& row) { return QVariant(row.text); }},
        {"number", [](const Row& row) { return QVariant(row.number); }},
        {"throwing",
         [](const Row& row) -> QVariant {
             // Reached by the row with number -1 that data() adds. The exception must not leave
             // the list's data(); the expected answer there is an invalid QVariant.
             if (row.number < 0) throw std::runtime_error("negative");
             return row.number * 2;
         }},
        {"withoutGetter", {}},
    }};

    // A flat list has no children, so a valid parent gets zero rows. QAbstractItemModelTester
    // checks this for list models.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : list.rowCount();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        return list.data(index, role);
    }
    QHash<int, QByteArray> roleNames() const override { return list.roleNames(); }
};

// Makes one row per character, with its character code as the number: "ab" gives {a, 97} and {b,
// 98}. Equal letters therefore give equal rows, and an empty string gives an empty list.
Rows rows(const QString& texts) {
    Rows result;
    for (const QChar letter : texts) result.push_back(Row{QString(letter), letter.unicode()});
    return result;
}

// Every notification of the model, in order, as "changed a-b", "inserted a-b", "removed a-b".
class NotificationLog : public QObject {
public:
    explicit NotificationLog(QAbstractItemModel& model) {
        connect(
            &model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last, const QVector<int>& roles) {
                // An empty role list is Qt's way of saying that all roles may have changed. On a
                // mismatch QVERIFY leaves only this lambda, so the entry is missing from the log
                // too.
                QVERIFY(roles.isEmpty());
                add("changed", first.row(), last.row());
            });
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { add("inserted", first, last); });
        connect(&model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int first, int last) { add("removed", first, last); });
        // No expected list contains "reset", so a model that replaced its contents wholesale would
        // fail the comparison.
        connect(&model, &QAbstractItemModel::modelReset, this, [this] { entries << "reset"; });
    }
    QStringList entries;

private:
    void add(const char* what, int first, int last) {
        entries << QStringLiteral("%1 %2-%3").arg(QLatin1String(what)).arg(first).arg(last);
    }
};

}  // namespace

class AbstractListModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt::UserRole is 256, so the first table entry gets 257. The entry without a getter still
    // takes a number and a name.
    void rolesAreNumberedFromTheFirstUserRoleInTableOrder() {
        OwnerModel model;
        const QHash<int, QByteArray> expected{
            {257, "text"}, {258, "number"}, {259, "throwing"}, {260, "withoutGetter"}};
        QCOMPARE(model.roleNames(), expected);
    }

    // The fixture in data() has four rows: a, b, c and the negative one at index 3. Row 4 is thus
    // the first index past the end, and roles 256 and 261 lie just outside the table.
    void data_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("first role") << 1 << 257 << QVariant(QStringLiteral("b"));
        QTest::newRow("second role") << 2 << 258 << QVariant(int('c'));
        QTest::newRow("role below the first") << 0 << 256 << QVariant();
        QTest::newRow("role past the table") << 0 << 261 << QVariant();
        QTest::newRow("row -1") << -1 << 257 << QVariant();
        QTest::newRow("row equal to the count") << 4 << 257 << QVariant();
        QTest::newRow("getter that answers") << 0 << 259 << QVariant(int('a') * 2);
        QTest::newRow("getter that throws") << 3 << 259 << QVariant();
        QTest::newRow("role without getter") << 0 << 260 << QVariant();
    }

    void data() {
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        OwnerModel model;
        Rows fixture = rows(QStringLiteral("abc"));
        fixture.push_back(Row{QStringLiteral("negative"), -1});
        model.list.setItems(fixture, model);
        // An index past the rows can only come from another model; it must still be refused.
        OwnerModel larger;
        larger.list.setItems(rows(QStringLiteral("abcdef")), larger);
        // Asking the model for row 4 would give an invalid index whose row is -1, and the upper
        // bound would go untested. The larger model has six rows and yields a valid index with row
        // 4. Row -1 takes the first branch and becomes an invalid index.
        const QModelIndex index =
            row < model.rowCount() ? model.index(row, 0) : larger.index(row, 0);
        QCOMPARE(model.list.data(index, role), expected);
    }

    void setItems_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("notifications");
        QTest::newRow("equal list") << "abc"
                                    << "abc" << QStringList();
        // Row 0 is equal and stays silent, row 1 turns from b to x, and row 2 has no counterpart,
        // so it is removed after the change is reported.
        QTest::newRow("one row differs, one removed")
            << "abc"
            << "ax" << QStringList{"changed 1-1", "removed 2-2"};
        QTest::newRow("two rows appended") << "a"
                                           << "abc" << QStringList{"inserted 1-2"};
        QTest::newRow("three equal rows, two appended") << "abc"
                                                        << "abcde" << QStringList{"inserted 3-4"};
        QTest::newRow("five rows to two, the second differs")
            << "abcde"
            << "ax" << QStringList{"changed 1-1", "removed 2-4"};
        // Neighbouring changes are reported row by row, not merged into "changed 0-1".
        QTest::newRow("every row differs") << "ab"
                                           << "xy" << QStringList{"changed 0-0", "changed 1-1"};
        QTest::newRow("emptied") << "abc"
                                 << "" << QStringList{"removed 0-2"};
        QTest::newRow("filled") << ""
                                << "ab" << QStringList{"inserted 0-1"};
    }

    void setItems() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, notifications);
        OwnerModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The tester is attached before this first fill and checks both calls. The log is created
        // after it, so it holds only what the second call sends.
        model.list.setItems(rows(before), model);
        NotificationLog log(model);
        model.list.setItems(rows(after), model);
        QCOMPARE(log.entries, notifications);
        QVERIFY(model.list.items() == rows(after));
    }

    void singleRowChanges() {
        OwnerModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.list.setItems(rows(QStringLiteral("abc")), model);
        NotificationLog log(model);
        // Only the number changes here, so row 1 must keep its text b. The callback gets the row
        // by reference and edits it in place.
        model.list.modifyElem(
            1, [](Row& row) { row.number = 7; }, model);
        model.list.updateElem(2, Row{QStringLiteral("z"), 9}, model);
        model.list.appendElem(Row{QStringLiteral("d"), 4}, model);
        // Both bounds are inclusive, so 0, 0 removes one row. It comes last because it shifts the
        // others: the earlier calls still use the original indexes, and the appended row is
        // reported at 3.
        model.list.removeElems(0, 0, model);
        QCOMPARE(log.entries,
                 (QStringList{"changed 1-1", "changed 2-2", "inserted 3-3", "removed 0-0"}));
        QVERIFY(
            model.list.items() ==
            (Rows{{QStringLiteral("b"), 7}, {QStringLiteral("z"), 9}, {QStringLiteral("d"), 4}}));
    }
};

QTEST_GUILESS_MAIN(AbstractListModelTest)
#include "AbstractListModelTest.moc"
