// Presses on the points of the preview and clicks on the entries of the list, with their
// modifier keys, over the real controller: what each selects, copies and records.

#include <QtTest>

#include "ControlPointTestSupport.h"
#include "filter/controlPoint/ControlPointClicks.h"

namespace {

using namespace cptest;
using ui::controlPoint::ControlPointClicks;

// Points 1 ... 5 along a line, 40 preview pixels apart; none selected.
void addFivePoints(PointsRig& rig) {
    for (int i = 1; i <= 5; ++i) rig.add(QPointF(40.0 * i, 20.0 * i));
    rig.points().deselectAllControlPoints();
}

void selectOnly(ControlPointsController& points, const Ids& ids) {
    points.deselectAllControlPoints();
    for (const ControlPointID id : ids) points.selectControlPoint(id, true, false);
}

// A list of clicks on entries: the id and the modifiers, or 0 for "forget the anchor".
using Clicks = QList<QPair<int, int>>;

constexpr int kForget = 0;
constexpr int kNone = Qt::NoModifier;
constexpr int kShift = Qt::ShiftModifier;
constexpr int kCtrl = Qt::ControlModifier;

}  // namespace

class ControlPointClicksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { registerControlPointTypes(); }

    void pressingAPoint_data() {
        QTest::addColumn<Ids>("selected");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<Ids>("expected");
        QTest::newRow("an unselected point, alone") << Ids{1, 2} << 3 << kNone << Ids{3};
        QTest::newRow("a selected point keeps the selection")
            << Ids{1, 2} << 2 << kNone << Ids{1, 2};
        QTest::newRow("Shift adds") << Ids{1} << 3 << kShift << Ids{1, 3};
        QTest::newRow("Ctrl adds") << Ids{1} << 3 << kCtrl << Ids{1, 3};
        QTest::newRow("Ctrl takes away") << Ids{1, 3} << 1 << kCtrl << Ids{3};
    }

    void pressingAPoint() {
        QFETCH(Ids, selected);
        QFETCH(int, pressed);
        QFETCH(int, modifiers);
        QFETCH(Ids, expected);
        PointsRig rig;
        addFivePoints(rig);
        selectOnly(rig.points(), selected);
        ControlPointClicks clicks;
        clicks.setController(&rig.points());
        const int entries = rig.historyTexts().size();
        QCOMPARE(clicks.pressPoint(pressed, modifiers), pressed);
        QCOMPARE(rig.selection(), expected);
        QCOMPARE(rig.rows().size(), std::size_t(5));
        QCOMPARE(rig.historyTexts().size(), entries);
    }

    // Alt copies the point where it is, alone selected, ends the adding mode, and answers the
    // copy for the drag; the copy and its drag are one history entry, recorded at the release,
    // whose undo takes the copy away.
    void anAltDragCopiesThePoint_data() {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<bool>("dragged");
        QTest::newRow("adding mode off") << false << true;
        QTest::newRow("adding mode on") << true << true;
        QTest::newRow("released where it was pressed") << false << false;
    }

    void anAltDragCopiesThePoint() {
        QFETCH(bool, adding);
        QFETCH(bool, dragged);
        PointsRig rig;
        addFivePoints(rig);
        rig.points().setControlPointParameter(2, QStringLiteral("brightness"), 40);
        selectOnly(rig.points(), {1, 2});
        if (adding) rig.points().enableAddingControlPointsMode();
        ControlPointClicks clicks;
        clicks.setController(&rig.points());
        const QStringList entriesBefore = rig.historyTexts();
        const QPointF from = rig.row(2).center;
        const int copy = clicks.pressPoint(2, Qt::AltModifier);
        QCOMPARE(copy, 6);
        QCOMPARE(rig.selection(), Ids{6});
        QCOMPARE(rig.row(6).centerUi, rig.row(2).centerUi);
        QCOMPARE(slider(rig.row(6), "brightness"), 40.0);
        QVERIFY(!rig.points().getIsAddingControlPointsEnabled());
        QCOMPARE(rig.historyTexts(), entriesBefore);

        if (dragged) {
            rig.points().moveControlPoint(copy, QPointF(200, 150));
            rig.points().moveControlPoint(copy, QPointF(300, 200));
        }
        clicks.releasePoint();
        QCOMPARE(rig.historyTexts(),
                 entriesBefore + QStringList{QStringLiteral("Copy control point 2")});
        if (dragged) QCOMPARE(rig.row(6).centerUi, QPointF(300, 200));
        QCOMPARE(rig.row(2).center, from);

        rig.filter.history->undo();
        QCOMPARE(cptest::ids(rig.rows()), (Ids{1, 2, 3, 4, 5}));
        QCOMPARE(rig.row(2).center, from);
        rig.filter.history->redo();
        QCOMPARE(cptest::ids(rig.rows()), (Ids{1, 2, 3, 4, 5, 6}));
        if (dragged) QCOMPARE(rig.row(6).centerUi, QPointF(300, 200));
    }

    // A release after a plain press records nothing; after a drag, the move.
    void aReleaseRecordsTheDragOnly() {
        PointsRig rig;
        addFivePoints(rig);
        ControlPointClicks clicks;
        clicks.setController(&rig.points());
        const QStringList entriesBefore = rig.historyTexts();
        QCOMPARE(clicks.pressPoint(3, kNone), 3);
        clicks.releasePoint();
        QCOMPARE(rig.historyTexts(), entriesBefore);
        QCOMPARE(clicks.pressPoint(3, kNone), 3);
        rig.points().moveControlPoint(3, QPointF(250, 100));
        clicks.releasePoint();
        QCOMPARE(rig.historyTexts(),
                 entriesBefore + QStringList{QStringLiteral("Move control point 3")});
    }

    void aPressWithoutAPointMovesNothing() {
        PointsRig rig;
        ControlPointClicks clicks;
        QCOMPARE(clicks.pressPoint(1, kNone), -1);
        clicks.setController(&rig.points());
        QCOMPARE(clicks.pressPoint(1, kNone), -1);
        QCOMPARE(clicks.pressPoint(1, Qt::AltModifier), -1);
        QVERIFY(rig.rows().empty());
    }

    void clickingEntries_data() {
        QTest::addColumn<Clicks>("clicks");
        QTest::addColumn<Ids>("expected");
        QTest::newRow("a click selects alone") << Clicks{{2, kNone}, {4, kNone}} << Ids{4};
        QTest::newRow("a click on the selected entry keeps it")
            << Clicks{{2, kNone}, {2, kNone}} << Ids{2};
        QTest::newRow("a click on one of several selected entries selects it alone")
            << Clicks{{1, kNone}, {2, kCtrl}, {3, kCtrl}, {2, kNone}} << Ids{2};
        QTest::newRow("Ctrl on a selected entry deselects it")
            << Clicks{{2, kNone}, {4, kCtrl}, {2, kCtrl}} << Ids{4};
        QTest::newRow("Ctrl keeps the others") << Clicks{{2, kNone}, {4, kCtrl}} << Ids{2, 4};
        QTest::newRow("Shift, forwards") << Clicks{{2, kNone}, {4, kShift}} << Ids{2, 3, 4};
        QTest::newRow("Shift, backwards") << Clicks{{4, kNone}, {2, kShift}} << Ids{4, 2, 3};
        QTest::newRow("Shift keeps what is selected and its anchor")
            << Clicks{{1, kNone}, {5, kCtrl}, {3, kShift}, {4, kShift}} << Ids{1, 5, 3, 4};
        QTest::newRow("Shift without an anchor selects the entry, then ranges from it")
            << Clicks{{3, kShift}, {5, kShift}} << Ids{3, 4, 5};
        QTest::newRow("a forgotten anchor")
            << Clicks{{2, kNone}, {kForget, 0}, {4, kShift}} << Ids{2, 4};
    }

    void clickingEntries() {
        QFETCH(Clicks, clicks);
        QFETCH(Ids, expected);
        PointsRig rig;
        addFivePoints(rig);
        ControlPointClicks list;
        list.setController(&rig.points());
        const int entries = rig.historyTexts().size();
        filtertest::QtMessages criticals(QtCriticalMsg);
        for (const auto& [id, modifiers] : clicks) {
            if (id == kForget) {
                list.forgetAnchor();
                continue;
            }
            list.clickEntry(id, modifiers);
        }
        QCOMPARE(rig.selection(), expected);
        // No click asks the model for what cannot be done.
        QCOMPARE(criticals.lines(), QStringList());
        QCOMPARE(rig.historyTexts().size(), entries);
    }

    // A group is one entry, its main point: a range over it selects all its members, and its
    // members are no entries of their own.
    void aRangeOverAGroupSelectsTheWholeGroup() {
        PointsRig rig;
        addFivePoints(rig);
        selectOnly(rig.points(), {2, 4});
        rig.points().groupSelectedControlPoints();
        rig.points().deselectAllControlPoints();
        ControlPointClicks list;
        list.setController(&rig.points());
        list.clickEntry(1, kNone);
        list.clickEntry(3, kShift);
        QCOMPARE(rig.selection(), (Ids{1, 2, 4, 3}));
        // From a member no range starts: it is no entry.
        list.forgetAnchor();
        rig.points().deselectAllControlPoints();
        list.clickEntry(4, kShift);
        list.clickEntry(5, kShift);
        QCOMPARE(rig.selection(), Ids{5});
    }

    // An anchor whose point is gone counts as none.
    void anAnchorThatIsGoneCountsAsNone() {
        PointsRig rig;
        addFivePoints(rig);
        ControlPointClicks list;
        list.setController(&rig.points());
        list.clickEntry(5, kNone);
        rig.filter.history->undo();  // takes point 5 away
        QCOMPARE(cptest::ids(rig.rows()), (Ids{1, 2, 3, 4}));
        list.clickEntry(2, kShift);
        list.clickEntry(4, kShift);
        QCOMPARE(rig.selection(), (Ids{2, 3, 4}));
    }
};

QTEST_MAIN(ControlPointClicksTest)
#include "ControlPointClicksTest.moc"
