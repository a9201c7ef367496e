// The control-points controller over the real filter controller, facade, engine and history:
// every editing operation with its rows, its engine updates and its history entry, undone and
// redone through the history; grouping and the selection summary; the records it writes into
// and restores from parameter trees, crafted and older ones included.

#include <QSignalSpy>
#include <QtTest>
#include <cmath>

#include "ControlPointTestSupport.h"
#include "logic/LegacyControlPoints.h"
#include "logic/ValueJson.h"
#include "window/PopupController.h"

namespace {

using namespace cptest;
using ui::window::PopupController;

// Selects exactly these points, in order.
void selectOnly(ControlPointsController& points, const Ids& ids) {
    // Without the clearing, points selected earlier would stay in front, and the first selected
    // point matters: edits through it reach the whole selection, and it becomes the main point of
    // a new group. The last argument, false, selects the point alone and not the rest of its
    // group.
    points.deselectAllControlPoints();
    for (const ControlPointID id : ids) points.selectControlPoint(id, true, false);
}

// Points 1 ... count along a line, 40 preview pixels apart.
void addPoints(PointsRig& rig, int count) {
    // On a new rig the ids equal the loop index, which the tests rely on. Point 3, for example,
    // lies at (120, 60). Because the rig clears the selection before it adds, only the last point
    // is selected afterwards.
    for (int i = 1; i <= count; ++i) rig.add(QPointF(40.0 * i, 20.0 * i));
}

Qel::Value uiValue(const PointsRig& rig, const char* key) {
    // Reads from the data the controller would save, so a check through it covers the written
    // record and not just the rows in memory.
    return rig.points().getUIData().GetValueForKey(key);
}

std::vector<ControlPoint> rowsWithoutUiState(std::vector<ControlPoint> rows) {
    // Colours arrive with renders and are not part of what a tree restores, so two rigs with the
    // same tree may differ in them. The rows come in by value, which leaves the controller's own
    // rows untouched.
    for (ControlPoint& point : rows) point.color = QColor();
    return rows;
}

}  // namespace

// Tests of the controller's editing, history and records. Those that need points build their own
// rig, so ids and counters start at 1 in each and expected history texts can name ids outright.
// Expected messages are announced just before the call that logs them; Qt Test fails a test whose
// announced message does not appear, so these lines are checks too.
class ControlPointsControllerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test, because signal spies and queued connections need registered
    // meta types to store arguments.
    void initTestCase() { cptest::registerControlPointTypes(); }
    // The popup controller is a single instance that outlives every rig. Qt Test calls this after
    // each test, also a failed one, so a popup left open does not reach the next test.
    void cleanup() { PopupController::instance().reset(); }

    void aNewController() {
        PointsRig rig;
        QVERIFY(rig.rows().empty());
        QCOMPARE(rig.points().getSelectedCpAmount(), 0);
        QVERIFY(!rig.points().getIsGroupingPossible());
        QVERIFY(!rig.points().getIsUngroupingPossible());
        QVERIFY(!rig.points().getIsAddingControlPointsEnabled());
        // Both counters start at 1, and the lists below are expected as empty arrays, not as
        // absent keys. Code that reads a record can therefore tell "no points" from "no
        // information".
        QCOMPARE(uiValue(rig, "ControlPointNextInd"), Qel::Value(1));
        QCOMPARE(uiValue(rig, "GroupNextInd"), Qel::Value(1));
        QCOMPARE(uiValue(rig, "CPsInfo"), Qel::Value(Qel::ValueArray()));
        QCOMPARE(uiValue(rig, "Groups"), Qel::Value(Qel::ValueArray()));
        QCOMPARE(uiValue(rig, "SelectedCpIds"), Qel::Value(Qel::ValueArray()));
        QCOMPARE(uiValue(rig, "GroupRealNames"), Qel::Value(Qel::Dictionary()));
    }

    void addingTwoPoints() {
        PointsRig rig;
        QSignalSpy mode(&rig.points(),
                        &ControlPointsController::isAddingControlPointsEnabledChanged);
        rig.points().enableAddingControlPointsMode();
        rig.points().enableAddingControlPointsMode();
        // Two calls give two signals although the second does not change the mode. Enabling is no
        // toggle either: the mode is still on after both, and adding points does not end it.
        QCOMPARE(mode.count(), 2);
        QCOMPARE(rig.add(QPointF(300, 200)), 1);
        QCOMPARE(rig.add(QPointF(150, 100)), 2);
        QVERIFY(rig.points().getIsAddingControlPointsEnabled());
        QCOMPARE(cptest::ids(rig.rows()), (Ids{1, 2}));
        QCOMPARE(rig.row(1).name, QStringLiteral("Control Point 1"));
        QCOMPARE(rig.row(2).name, QStringLiteral("Control Point 2"));
        QCOMPARE(rig.selection(), Ids{2});
        QVERIFY(!rig.row(1).selected);
        // The centre is stored as a fraction of the image: 150 / 600 and 100 / 400 are both 0.25.
        // The position in the preview stays (150, 100), as the image is shown at 1:1.
        QCOMPARE(rig.row(2).center, QPointF(0.25, 0.25));
        QCOMPARE(rig.row(2).centerUi, QPointF(150, 100));
        QVERIFY(rig.row(2).visible);
        // A new point's diameter is a fifth of the image diagonal. For 600 × 400 the diagonal is
        // about 721.1, which gives about 144.2 preview pixels.
        QCOMPARE(rig.row(2).diameterUi, std::hypot(600.0, 400.0) * 0.2);
        QCOMPARE(rig.historyTexts(), (QStringList{"Add Control Point 1", "Add Control Point 2"}));
        // Read without waiting: adding a point must have sent the tree by the time the call
        // returns, unlike a drag, whose update is delayed.
        const Qel::ValueArray sent =
            rig.filter.plugin->engine->lastTree().GetValueForKey("LocalParameters").AsValueArray();
        QCOMPARE(sent.Count(), std::size_t(2));

        rig.filter.history->undo();
        QCOMPARE(cptest::ids(rig.rows()), Ids{1});
        // Undo restores the selection as it was just before the add. The rig had cleared it by
        // then, so the result is empty and not point 1.
        QCOMPARE(rig.selection(), Ids{});
        rig.filter.history->redo();
        QCOMPARE(cptest::ids(rig.rows()), (Ids{1, 2}));
        QCOMPARE(rig.selection(), Ids{2});

        // A point added while another shows its mask shows its own.
        rig.points().setControlPointInking(1, true);
        // The inking state carries over to the new point, which would otherwise stand without a
        // mask among points that show theirs.
        QVERIFY(rig.row(rig.add(QPointF(10, 10))).inking);
    }

    void draggingAPoint() {
        PointsRig rig;
        const ControlPointID id = rig.add(QPointF(300, 200));
        // The add has its own renders; they must be finished before the count is taken, or they
        // would be counted as part of the drag.
        rig.settledRenders();
        const std::size_t before = rig.renders();
        rig.points().moveControlPoint(id, QPointF(310, 200));
        rig.points().moveControlPoint(id, QPointF(330, 220));
        // Moves only start a delayed update, so no render is asked for yet. Once the timers have
        // run, the two moves together cost one render.
        QCOMPARE(rig.renders(), before);
        QCOMPARE(rig.settledRenders(), before + 1);
        rig.points().storeHistoryCommand();
        QCOMPARE(rig.historyTexts().last(), QStringLiteral("Move control point 1"));
        // Two entries in all: the add and one for the whole drag. The moves gather in a pending
        // command until it is stored.
        QCOMPARE(rig.historyTexts().size(), 2);
        QCOMPARE(rig.row(id).center, QPointF(0.55, 0.55));
        rig.filter.history->undo();
        // Undo goes back to where the drag began, 300 / 600 = 0.5, and not to the first move's 310
        // / 600.
        QCOMPARE(rig.row(id).center, QPointF(0.5, 0.5));
        rig.filter.history->redo();
        QCOMPARE(rig.row(id).center, QPointF(0.55, 0.55));

        // A drag that does not move still records its entry, once.
        QTest::ignoreMessage(QtWarningMsg, "Failed to set control point center for id 1");
        rig.points().moveControlPoint(id, QPointF(330, 220));
        rig.points().storeHistoryCommand();
        QCOMPARE(rig.historyTexts().size(), 3);
        // Storing hands the pending command over to the history, so a second store finds none,
        // logs the message and adds no entry.
        QTest::ignoreMessage(QtCriticalMsg, "Imposible to store empty command!");
        rig.points().storeHistoryCommand();
        QCOMPARE(rig.historyTexts().size(), 3);
    }

    void resizingAPoint() {
        PointsRig rig;
        const ControlPointID id = rig.add(QPointF(300, 200));
        const double diagonal = std::hypot(600.0, 400.0);
        // The diameter is given in preview pixels and kept as a fraction of the diagonal. Both
        // calls go into one pending command, so undo skips 0.3 and returns to the default 0.2.
        rig.points().setControlPointDiameter(id, diagonal * 0.3);
        rig.points().setControlPointDiameter(id, diagonal * 0.4);
        rig.points().storeHistoryCommand();
        QCOMPARE(rig.historyTexts().last(), QStringLiteral("Control point diameter 1"));
        QCOMPARE(rig.row(id).diameter, 0.4);
        QCOMPARE(rig.row(id).diameterUi, diagonal * 0.4);
        rig.filter.history->undo();
        QCOMPARE(rig.row(id).diameter, 0.2);
        rig.filter.history->redo();

        // The same diameter again makes no entry and asks for no render.
        const std::size_t renders = rig.settledRenders();
        rig.points().setControlPointDiameter(id, diagonal * 0.4);
        QCOMPARE(rig.settledRenders(), renders);
        // An unchanged diameter leaves no pending command, unlike a drag that does not move, so
        // there is nothing to store.
        QTest::ignoreMessage(QtCriticalMsg, "Imposible to store empty command!");
        rig.points().storeHistoryCommand();
    }

    void editingParameters() {
        PointsRig rig;
        addPoints(rig, 3);
        // Point 1 is selected first and so leads the selection: a change made through it is
        // written to all three points.
        selectOnly(rig.points(), {1, 2, 3});
        // The command must be created before the first change, because it has to hold the old
        // values. Both changes below then end in the one entry that the store makes.
        rig.points().createParameterHistoryCommand(1);
        rig.points().setControlPointParameter(1, QStringLiteral("brightness"), 30);
        // 250 lies above the slider's range and is limited to 100, which is the value the three
        // points are checked for.
        rig.points().setControlPointParameter(1, QStringLiteral("brightness"), 250);
        rig.points().storeHistoryCommand();
        for (const ControlPointID id : {1, 2, 3})
            QCOMPARE(slider(rig.row(id), "brightness"), 100.0);
        QCOMPARE(rig.historyTexts().last(), QStringLiteral("Control point parameters 1"));
        rig.filter.history->undo();
        for (const ControlPointID id : {1, 2, 3}) QCOMPARE(slider(rig.row(id), "brightness"), 0.0);
        rig.filter.history->redo();

        // A selected point that is not the main one is edited alone.
        rig.points().setControlPointParameter(2, QStringLiteral("brightness"), -20);
        QCOMPARE(slider(rig.row(2), "brightness"), -20.0);
        QCOMPARE(slider(rig.row(1), "brightness"), 100.0);
        // Point 2 already holds -20, and setting the value it has is reported as a failed update.
        QTest::ignoreMessage(QtCriticalMsg, "Failed to update control point parameter brightness");
        rig.points().setControlPointParameter(2, QStringLiteral("brightness"), -20);

        // Names no slider has and values that are no number change nothing.
        const Qel::Dictionary tree = rig.filter.controller->getCorrections(true);
        QTest::ignoreMessage(QtCriticalMsg, "Ignored control point parameter nothing = 5");
        rig.points().setControlPointParameter(1, QStringLiteral("nothing"), 5);
        // NaN has to be refused before the range is applied, since it compares neither below the
        // minimum nor above the maximum.
        QTest::ignoreMessage(QtCriticalMsg, "Ignored control point parameter contrast = nan");
        rig.points().setControlPointParameter(1, QStringLiteral("contrast"), std::nan(""));
        COMPARE_TREES(rig.filter.controller->getCorrections(true), tree);
    }

    void aSecondSliderDragDropsTheFirstEntry() {
        PointsRig rig;
        const ControlPointID id = rig.add(QPointF(300, 200));
        const int entries = rig.historyTexts().size();
        rig.points().createParameterHistoryCommand(id);
        rig.points().setControlPointParameter(id, QStringLiteral("contrast"), 10);
        // Creating a second command replaces the one that was not stored yet. The new one takes 10
        // as the old value, so the single stored entry leads from 20 back to 10. The first change
        // stays in the row but can no longer be undone by itself.
        rig.points().createParameterHistoryCommand(id);
        rig.points().setControlPointParameter(id, QStringLiteral("contrast"), 20);
        rig.points().storeHistoryCommand();
        QCOMPARE(rig.historyTexts().size(), entries + 1);
        rig.filter.history->undo();
        QCOMPARE(slider(rig.row(id), "contrast"), 10.0);
    }

    void burstsOfChangesRenderOnce() {
        PointsRig rig;
        const ControlPointID id = rig.add(QPointF(300, 200));
        const std::size_t before = rig.settledRenders();
        QSignalSpy changed(&rig.points(), &ControlPointsController::controlPointsChanged);
        // The waits of 10 ms let the event loop run between the changes, so this checks that a
        // running update timer is not fired too early by further changes. All three edits must fit
        // within its delay.
        for (const double value : {10.0, 20.0, 30.0}) {
            rig.points().setControlPointParameter(id, QStringLiteral("brightness"), value);
            QTest::qWait(10);
        }
        QCOMPARE(rig.renders(), before);
        QCOMPARE(rig.settledRenders(), before + 1);
        // The signal is merged together with the render: one for the three changes.
        QCOMPARE(changed.count(), 1);
        // The path to the slider in the tree: the first and only local record, its "Corrections",
        // then the filter's own dictionary. Just the last value, 30, may have been sent.
        const Qel::Dictionary sent = rig.filter.plugin->engine->lastTree()
                                         .GetValueForKey("LocalParameters")
                                         .AsValueArray()
                                         .GetValueAtIndex(0)
                                         .AsDictionary();
        QCOMPARE(sent.GetValueForKey("Corrections")
                     .AsDictionary()
                     .GetValueForKey("QuillonLocalParams")
                     .AsDictionary()
                     .GetValueForKey("brightness"),
                 Qel::Value(30.0));
    }

    void resettingTheSelection() {
        PointsRig rig;
        addPoints(rig, 2);
        selectOnly(rig.points(), {2});
        rig.points().resetSelectedControlPoints();
        // A reset is recorded even though the sliders are still at their defaults.
        QCOMPARE(rig.historyTexts().last(), QStringLiteral("Reset 2"));
        rig.points().setControlPointParameter(2, QStringLiteral("contrast"), 40);
        // Point 1 is not selected, so editing it does not touch point 2. It serves as the control
        // that must keep its 40 when the selection is reset.
        rig.points().setControlPointParameter(1, QStringLiteral("contrast"), 40);
        rig.points().resetSelectedControlPoints();
        QCOMPARE(slider(rig.row(2), "contrast"), 0.0);
        QCOMPARE(slider(rig.row(1), "contrast"), 40.0);
        rig.filter.history->undo();
        QCOMPARE(slider(rig.row(2), "contrast"), 40.0);
        const int entries = rig.historyTexts().size();
        rig.points().deselectAllControlPoints();
        rig.points().resetSelectedControlPoints();
        // With nothing selected the reset returns without an entry.
        QCOMPARE(rig.historyTexts().size(), entries);
    }

    void switchingAndInking() {
        PointsRig rig;
        addPoints(rig, 2);
        const std::size_t before = rig.settledRenders();
        QSignalSpy changed(&rig.points(), &ControlPointsController::controlPointsChanged);
        rig.points().activateControlPoint(1, false);
        // Both this count and the render count are read without waiting: switching a point takes
        // effect at once and does not go through the delayed update that sliders use.
        QCOMPARE(changed.count(), 1);
        QVERIFY(rig.renders() > before);
        QCOMPARE(rig.historyTexts().last(), QStringLiteral("Deactivate control point 1"));
        const Qel::Dictionary first = rig.filter.controller->getCorrections(true)
                                          .GetValueForKey("LocalParameters")
                                          .AsValueArray()
                                          .GetValueAtIndex(0)
                                          .AsDictionary();
        // The record stores the opposite of the row's flag: a point that is not active has
        // "Disabled" set to true.
        QCOMPARE(first.GetValueForKey("Options").AsDictionary().GetValueForKey("Disabled"),
                 Qel::Value(true));
        const int entries = rig.historyTexts().size();
        rig.points().activateControlPoint(1, false);
        // Asking for the state a point already has records nothing, so repeated clicks do not fill
        // the history.
        QCOMPARE(rig.historyTexts().size(), entries);
        rig.filter.history->undo();
        QVERIFY(rig.row(1).active);

        rig.points().activateControlPoint(2, false);
        rig.points().activateControlPoint(2, true);
        QCOMPARE(rig.historyTexts().last(), QStringLiteral("Activate control point 2"));
        rig.points().activateAllControlPoints(false);
        // The text ends in a space because the entry for all points has no list of ids to follow
        // it.
        QCOMPARE(rig.historyTexts().last(), QStringLiteral("Deactivate all control points "));
        rig.points().activateAllControlPoints(true);
        QCOMPARE(rig.historyTexts().last(), QStringLiteral("Activate all control points "));

        // Inking shows the masks of the inked points only and records nothing.
        changed.clear();
        const int recorded = rig.historyTexts().size();
        rig.points().setControlPointInking(2, true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rig.historyTexts().size(), recorded);
        // Mask entries are the ids as strings, "2" and not 2, the form that "Id" has in the local
        // records. The tree for saving and the tree sent to the engine must agree on them.
        QCOMPARE(
            rig.filter.controller->getCorrections(true).GetValueForKey("RasterizationMaskArray"),
            Qel::Value(Qel::ValueArray{Qel::Value("2")}));
        QCOMPARE(rig.filter.plugin->engine->lastTree().GetValueForKey("RasterizationMaskArray"),
                 Qel::Value(Qel::ValueArray{Qel::Value("2")}));
        rig.points().setInkingForAllControlPoints(false);
        QCOMPARE(changed.count(), 2);
        rig.points().setInkingForAllControlPoints(false);
        // The second call changes no point but still emits the signal, so listeners cannot take it
        // as proof of a change.
        QCOMPARE(changed.count(), 3);
        // With no point inked the key remains, holding an empty array.
        QCOMPARE(
            rig.filter.controller->getCorrections(true).GetValueForKey("RasterizationMaskArray"),
            Qel::Value(Qel::ValueArray()));
    }

    void copyingTheSelection() {
        PointsRig rig;
        rig.add(QPointF(100, 100));
        rig.add(QPointF(580, 380));
        // The copy must take over both the slider and the diameter, so point 2 gets values that
        // differ from the defaults.
        rig.points().setControlPointParameter(2, QStringLiteral("brightness"), 40);
        rig.points().setControlPointDiameter(2, std::hypot(600.0, 400.0) * 0.1);
        rig.points().storeHistoryCommand();
        // The order decides the new ids: point 1 becomes 3 and point 2 becomes 4.
        selectOnly(rig.points(), {1, 2});
        rig.points().copySelectedControlPoints();
        QCOMPARE(cptest::ids(rig.rows()), (Ids{1, 2, 3, 4}));
        QCOMPARE(rig.selection(), (Ids{3, 4}));
        // The copy is shifted by 30 pixels both ways so that it does not cover its source.
        QCOMPARE(rig.row(3).centerUi, QPointF(130, 130));
        // The same shift would put this copy at (610, 410), outside the 600 × 400 image, so it
        // goes the other way: 580 - 30 = 550 and 380 - 30 = 350.
        QCOMPARE(rig.row(4).centerUi, QPointF(550, 350));
        QCOMPARE(rig.row(4).name, QStringLiteral("Control Point 4"));
        QCOMPARE(slider(rig.row(4), "brightness"), 40.0);
        QCOMPARE(rig.row(4).diameter, 0.1);
        QCOMPARE(rig.historyTexts().last(), QStringLiteral("Duplicate Control Point(s) 1,2"));
        rig.filter.history->undo();
        QCOMPARE(cptest::ids(rig.rows()), (Ids{1, 2}));
        // Undo brings the selection of the sources back along with removing the copies.
        QCOMPARE(rig.selection(), (Ids{1, 2}));

        // A missing source changes nothing: the selection stays and nothing is recorded.
        const int entries = rig.historyTexts().size();
        QTest::ignoreMessage(QtCriticalMsg, "Unable to copy Control Point with id: 9");
        // The call is all or nothing: point 1 exists, but as 9 does not, no copy of 1 is left
        // behind either.
        rig.points().copyControlPoints({1, 9}, false);
        QCOMPARE(cptest::ids(rig.rows()), (Ids{1, 2}));
        QCOMPARE(rig.selection(), (Ids{1, 2}));
        QCOMPARE(rig.historyTexts().size(), entries);

        // Without the offset the copy lies on its source.
        rig.points().copyControlPoints({1}, false);
        QCOMPARE(rig.rows().back().centerUi, QPointF(100, 100));
        // The id is read from the last row, so the check does not depend on whether undoing the
        // earlier copies gave their ids back.
        QCOMPARE(rig.selection(), Ids{rig.rows().back().id});
    }

    void removingAfterConfirmation() {
        PointsRig rig;
        addPoints(rig, 3);
        rig.points().enableAddingControlPointsMode();
        selectOnly(rig.points(), {1, 3});
        rig.points().removeSelectedControlPoints();
        // Adding mode ends when removal is requested, before the question is answered, so a press
        // made for the popup cannot add a point.
        QVERIFY(!rig.points().getIsAddingControlPointsEnabled());
        QVERIFY(!PopupController::instance().isQueueEmpty());
        QCOMPARE(PopupController::instance().getContent().text,
                 QStringLiteral("Do you really want to delete all selected control points?"));
        QCOMPARE(PopupController::instance().getContent().buttons,
                 (QStringList{"Delete now", "Cancel"}));
        PopupController::instance().close(false, PopupController::CANCEL_BUTTON);
        // Until the answer arrives the points stay, and cancelling must leave the rows and the
        // order of the selection as they were.
        QCOMPARE(cptest::ids(rig.rows()), (Ids{1, 2, 3}));
        QCOMPARE(rig.selection(), (Ids{1, 3}));

        rig.points().removeSelectedControlPoints();
        PopupController::instance().close(false, PopupController::DEFAULT_OK_BUTTON);
        QCOMPARE(cptest::ids(rig.rows()), Ids{2});
        QCOMPARE(rig.selection(), Ids{});
        QCOMPARE(rig.historyTexts().last(), QStringLiteral("Delete Control Point(s) 1,3"));
        rig.filter.history->undo();
        // Points 1 and 3 return to their former places around 2, not to the end of the list, and
        // are selected again, which the removal below needs.
        QCOMPARE(cptest::ids(rig.rows()), (Ids{1, 2, 3}));
        QCOMPARE(rig.selection(), (Ids{1, 3}));

        // Popups off: removed at once.
        PopupController::instance().enablePopup(false);
        rig.points().removeSelectedControlPoints();
        QCOMPARE(cptest::ids(rig.rows()), Ids{2});
    }

    void anAnswerAfterTheControllerIsGoneIsDropped() {
        {
            PointsRig rig;
            addPoints(rig, 1);
            // The question is now open and its answer is tied to a controller that the closing
            // brace destroys.
            rig.points().removeSelectedControlPoints();
        }
        // Accepting must not call into the destroyed controller. The popup still has to leave the
        // queue, or later ones would wait behind it.
        PopupController::instance().close(false, PopupController::DEFAULT_OK_BUTTON);
        QVERIFY(PopupController::instance().isQueueEmpty());
    }

    void renaming() {
        PointsRig rig;
        addPoints(rig, 3);
        QSignalSpy header(&rig.points(), &ControlPointsController::slidersBlockHeaderChanged);
        // Spaces, tabs and line ends around the name are removed before it is stored. Point 3 was
        // added last and is the selected one, so its new name also has to reach the header of the
        // slider block.
        QVERIFY(rig.points().rename(3, QStringLiteral("  Sky \t\r\n")));
        QCOMPARE(rig.row(3).name, QStringLiteral("Sky"));
        QVERIFY(header.count() > 0);
        // Read through the property system, the way QML sees it, which would fail if the property
        // were not declared.
        QCOMPARE(rig.points().property("slidersBlockHeader").toString(), QStringLiteral("Sky"));
        QCOMPARE(rig.historyTexts().last(), QStringLiteral("Rename control point 3"));
        const int entries = rig.historyTexts().size();
        // The refused names: one that another point has, one that the point itself has already,
        // and one with nothing left after trimming. The history count below shows that none of
        // them is recorded.
        QVERIFY(!rig.points().rename(2, QStringLiteral("Sky")));
        QVERIFY(!rig.points().rename(3, QStringLiteral("Sky")));
        QVERIFY(!rig.points().rename(1, QStringLiteral("   ")));
        QTest::ignoreMessage(QtWarningMsg, "Control point id: 42 not found!");
        QTest::ignoreMessage(QtWarningMsg, "unable to rename control point id: 42");
        QVERIFY(!rig.points().rename(42, QStringLiteral("Sea")));
        QCOMPARE(rig.historyTexts().size(), entries);
        rig.filter.history->undo();
        QCOMPARE(rig.row(3).name, QStringLiteral("Control Point 3"));

        // Names of the default forms keep the counters ahead of them.
        QVERIFY(rig.points().rename(1, QStringLiteral("Control Point 40")));
        QCOMPARE(rig.add(QPointF(10, 10)), 41);
        QVERIFY(rig.points().rename(2, QStringLiteral("Group 7")));
        QCOMPARE(uiValue(rig, "GroupNextInd"), Qel::Value(8));
        // One above 2147483647 does not fit in an int, so this name is not counted. The counter
        // keeps the 42 it reached when point 41 was added.
        QVERIFY(rig.points().rename(3, QStringLiteral("Control Point 2147483647")));
        QCOMPARE(uiValue(rig, "ControlPointNextInd"), Qel::Value(42));
    }

    void groupingAndTheSelectionSummary() {
        PointsRig rig;
        addPoints(rig, 9);
        auto& points = rig.points();
        selectOnly(points, {4});
        QCOMPARE(points.getSlidersBlockHeader(), QStringLiteral("Control Point 4"));
        QVERIFY(!points.getIsGroupingPossible());
        QTest::ignoreMessage(QtWarningMsg, "Need more than 1 CP or 1 group to create new group");
        // One point that belongs to no group is a single unit, too few to make a group from.
        points.groupSelectedControlPoints();

        QSignalSpy grouping(&points, &ControlPointsController::isGroupingPossibleChanged);
        QSignalSpy ungrouping(&points, &ControlPointsController::isUngroupingPossibleChanged);
        QSignalSpy amount(&points, &ControlPointsController::selectedCpAmountChanged);
        points.selectControlPoint(2, true, false);
        points.selectControlPoint(9, true, false);
        QCOMPARE(points.getSelectedCpAmount(), 3);
        // The amount goes from 1 to 2 to 3, one signal per step. Grouping becomes possible at 2
        // and stays so at 3, hence a single signal for it.
        QCOMPARE(amount.count(), 2);
        QCOMPARE(grouping.count(), 1);
        QCOMPARE(grouping.first().first(), QVariant(true));
        QCOMPARE(points.getSlidersBlockHeader(), QStringLiteral("Multiple"));

        points.groupSelectedControlPoints();
        QCOMPARE(rig.historyTexts().last(), QStringLiteral("Group 4,2,9"));
        // The first selected point, 4, becomes the main one and shows the group's name, although 2
        // is the lower id and the earlier row.
        QCOMPARE(rig.row(4).name, QStringLiteral("Group 1"));
        QCOMPARE(rig.row(4).type, ControlPoint::GROUP_MAIN);
        QCOMPARE(rig.row(2).type, ControlPoint::GROUP);
        QCOMPARE(rig.row(9).type, ControlPoint::GROUP);
        QVERIFY(!points.getIsGroupingPossible());
        QVERIFY(points.getIsUngroupingPossible());
        QCOMPARE(ungrouping.count(), 1);
        QCOMPARE(uiValue(rig, "GroupNextInd"), Qel::Value(2));
        // A group is stored under its main id as a string key, with the members in the order of
        // selection and the main point included as the first.
        QCOMPARE(uiValue(rig, "Groups"),
                 Qel::Value(Qel::ValueArray{Qel::Value(
                     Qel::Dictionary{{"4", Qel::Value(Qel::ValueArray{Qel::Value(4), Qel::Value(2),
                                                                      Qel::Value(9)})}})}));
        // The main point's former name is kept aside here, as the group's name has taken its
        // place; ungrouping reads it back.
        QCOMPARE(uiValue(rig, "GroupRealNames"),
                 Qel::Value(Qel::Dictionary{{"4", Qel::Value("Control Point 4")}}));
        QCOMPARE(points.getSlidersBlockHeader(), QStringLiteral("Group 1"));

        // A whole group and one more point make two units.
        points.selectControlPoint(1, true, false);
        QVERIFY(points.getIsGroupingPossible());
        QCOMPARE(points.getSlidersBlockHeader(), QStringLiteral("Multiple"));
        points.selectControlPoint(1, false, false);
        // Brings both flags up to date for the group alone after point 1 has left the selection,
        // since ungrouping depends on them.
        points.validateIsGroupingOrUngroupingPossible();

        points.ungroupSelectedControlPoints();
        QCOMPARE(rig.historyTexts().last(), QStringLiteral("Ungroup 4,2,9"));
        // The name comes back from "GroupRealNames" and is not built anew, so a name given by the
        // user would survive as well.
        QCOMPARE(rig.row(4).name, QStringLiteral("Control Point 4"));
        QCOMPARE(rig.row(4).type, ControlPoint::REGULAR);
        QVERIFY(!points.getIsUngroupingPossible());
        QTest::ignoreMessage(QtDebugMsg, "Ungroup is not possible");
        points.ungroupSelectedControlPoints();

        // Undone in reverse: first the ungrouping, which brings the group and its name back, then
        // the grouping itself.
        rig.filter.history->undo();
        QCOMPARE(rig.row(4).name, QStringLiteral("Group 1"));
        QVERIFY(points.getIsUngroupingPossible());
        rig.filter.history->undo();
        QCOMPARE(rig.row(4).name, QStringLiteral("Control Point 4"));
        QCOMPARE(rig.row(2).type, ControlPoint::REGULAR);
        // The group counter is part of what the history restores, so the next group would be named
        // "Group 1" again.
        QCOMPARE(uiValue(rig, "GroupNextInd"), Qel::Value(1));
    }

    void aGroupIsSwitchedAsOne() {
        PointsRig rig;
        addPoints(rig, 3);
        selectOnly(rig.points(), {1, 2});
        rig.points().groupSelectedControlPoints();
        // Called for the main point alone, yet both members are switched. Point 3 lies outside the
        // group and shows that the change does not spread to every point.
        rig.points().activateControlPoint(1, false);
        QVERIFY(!rig.row(1).active);
        QVERIFY(!rig.row(2).active);
        QVERIFY(rig.row(3).active);
        rig.points().setControlPointInking(1, true);
        QVERIFY(rig.row(2).inking);
        QVERIFY(!rig.row(3).inking);
    }

    void recordsRestoreTheSameState() {
        PointsRig rig;
        addPoints(rig, 4);
        // The reversed order is deliberate: point 3 becomes the main one, so a restore that sorted
        // the selection or the members by id would be noticed.
        selectOnly(rig.points(), {3, 1});
        rig.points().groupSelectedControlPoints();
        rig.points().rename(2, QStringLiteral("Sky"));
        rig.points().setControlPointInking(4, true);
        rig.points().setControlPointParameter(4, QStringLiteral("LuminanceSelectivity"), 80);
        // Together these edits give the tree a group, a user's name, a shown mask, a changed
        // slider and an inactive point, so that losing any of them shows in the comparisons.
        rig.points().activateControlPoint(2, false);
        const Qel::Dictionary tree = rig.filter.controller->getCorrections(true);

        PointsRig other;
        other.filter.controller->applyCorrections(tree, std::make_shared<Qel::Progress>(), false);
        // The rows are compared whole, apart from the colours. The trees are compared as well,
        // which shows that saving the restored state yields the same record again.
        QVERIFY(rowsWithoutUiState(other.rows()) == rowsWithoutUiState(rig.rows()));
        QCOMPARE(other.selection(), (Ids{3, 1}));
        COMPARE_TREES(other.points().getUIData(), rig.points().getUIData());
        COMPARE_TREES(other.filter.controller->getCorrections(true), tree);
        QVERIFY(other.points().getIsUngroupingPossible());
        QCOMPARE(other.points().getSlidersBlockHeader(), QStringLiteral("Group 1"));
        QCOMPARE(tree.GetValueForKey("RasterizationMaskArray"),
                 Qel::Value(Qel::ValueArray{Qel::Value("4")}));

        // Through JSON, as presets, the last edit and image records keep it.
        PointsRig third;
        // A text form could turn whole numbers into fractions or change the types of keys; the
        // rows must still come out equal.
        third.filter.controller->applyCorrections(
            kav::ValueFromJson(kav::ValueToJson(tree)).AsDictionary(),
            std::make_shared<Qel::Progress>(), false);
        QVERIFY(rowsWithoutUiState(third.rows()) == rowsWithoutUiState(rig.rows()));

        // A tree without control points removes them all.
        Qel::Dictionary none = tree;
        // Only the points go; "UIParams" stays with its names, group and counters. Without points
        // it must have no effect, and the counter starts again at 1 instead of continuing from the
        // old record.
        none.RemoveValueForKey("LocalParameters");
        other.filter.controller->applyCorrections(none, std::make_shared<Qel::Progress>(), false);
        QVERIFY(other.rows().empty());
        QCOMPARE(uiValue(other, "ControlPointNextInd"), Qel::Value(1));
    }

    void craftedRecordsRestoreWhatIsValid() {
        PointsRig rig;
        // Seven elements, of which three are kept: 1, 2 and 5. The second 1 repeats an id, one
        // element has no id, 4 has no centre, and the last is a number. The UI part refers to the
        // missing points 7 and 8 and has a counter that is too low.
        const std::string record = R"({
          "LocalParameters": [
            {"Id": "1", "Geometry": {"PositiveControlPoints": [{"Center": [0.1, 0.1], "Radius": 0.1}]},
             "Corrections": {"QuillonLocalParams": {"brightness": 10}}, "Options": {"Disabled": false}},
            {"Id": "2", "Geometry": {"PositiveControlPoints": [{"Center": [0.2, 0.2], "Radius": 0.1}]},
             "Corrections": {}, "Options": {"Disabled": false}},
            {"Id": "1", "Geometry": {"PositiveControlPoints": [{"Center": [0.9, 0.9], "Radius": 0.1}]},
             "Corrections": {}, "Options": {"Disabled": false}},
            {"Geometry": {"PositiveControlPoints": [{"Center": [0.3, 0.3], "Radius": 0.1}]},
             "Corrections": {}},
            {"Id": "4", "Geometry": {"PositiveControlPoints": []}, "Corrections": {}},
            {"Id": "5", "Geometry": {"PositiveControlPoints": [{"Center": [0.5, 0.5], "Radius": 0.1}]},
             "Corrections": {}, "Options": {"Disabled": false}},
            7
          ],
          "UIParams": {
            "CPsInfo": [{"Id": 1, "Name": "One", "Inking": 0}, {"Id": 5, "Name": "Five", "Inking": 0}],
            "SelectedCpIds": [7, 2, 2, 1],
            "Groups": [{"1": [1, 7, 2]}, {"8": [8, 5]}],
            "GroupRealNames": {"1": "Old"},
            "GroupNextInd": 1,
            "ControlPointNextInd": 2
          }
        })";
        const QString critical = QStringLiteral(
            "Failed to convert Dictionary to Control Point! Not all reqired keys present");
        // Three times: for the element without an id, for point 4 with its empty list of centres,
        // and for the bare number.
        for (int i = 0; i < 3; ++i) QTest::ignoreMessage(QtCriticalMsg, qPrintable(critical));
        // Point 2 is a valid record but has no "CPsInfo" entry; it is restored all the same.
        QTest::ignoreMessage(QtWarningMsg, "can not read name from Dictionary");
        QTest::ignoreMessage(QtWarningMsg, "Dropped a second control point with id 1");
        rig.filter.controller->applyCorrections(kav::ValueFromJson(record).AsDictionary(),
                                                std::make_shared<Qel::Progress>(), false);
        QCOMPARE(cptest::ids(rig.rows()), (Ids{1, 2, 5}));
        // The first record of an id wins: the repeated one has its centre at (0.9, 0.9).
        QCOMPARE(rig.row(1).center, QPointF(0.1, 0.1));
        QCOMPARE(rig.row(1).name, QStringLiteral("One"));
        QCOMPARE(slider(rig.row(1), "brightness"), 10.0);
        // From [7, 2, 2, 1] the unknown 7 and the second 2 are dropped, and the remaining order is
        // kept, which makes 2 the leading point.
        QCOMPARE(rig.selection(), (Ids{2, 1}));
        QCOMPARE(rig.row(1).type, ControlPoint::GROUP_MAIN);
        QCOMPARE(rig.row(2).type, ControlPoint::GROUP);
        // The group of 8 and 5 has lost its main point, and with it the group is gone, so 5 stands
        // alone. The group of 1, 7 and 2 survives with the two members that exist.
        QCOMPARE(rig.row(5).type, ControlPoint::REGULAR);
        QCOMPARE(uiValue(rig, "Groups"),
                 Qel::Value(Qel::ValueArray{Qel::Value(Qel::Dictionary{
                     {"1", Qel::Value(Qel::ValueArray{Qel::Value(1), Qel::Value(2)})}})}));
        // QML reads the summary of a selection whose main point is a member.
        QCOMPARE(rig.points().property("slidersBlockHeader").toString(),
                 QStringLiteral("Multiple"));
        QCOMPARE(rig.points().property("isUngroupingPossible").toBool(), true);
        QCOMPARE(rig.points().property("isGroupingPossible").toBool(), false);
        QCOMPARE(rig.points().property("selectedCpAmount").toInt(), 2);
        // New points take ids above the restored ones.
        QCOMPARE(rig.add(QPointF(10, 10)), 6);
    }

    void recordsWithoutCounters() {
        PointsRig rig;
        addPoints(rig, 2);
        Qel::Dictionary tree = rig.filter.controller->getCorrections(true);
        // The inner dictionary is taken out, changed and set again, since the tree has to be given
        // the shortened copy.
        Qel::Dictionary ui = tree.GetValueForKey("UIParams").AsDictionary();
        ui.RemoveValueForKey("GroupNextInd");
        ui.RemoveValueForKey("ControlPointNextInd");
        tree.SetValueForKey("UIParams", Qel::Value(ui));
        rig.filter.controller->applyCorrections(tree, std::make_shared<Qel::Progress>(), false);
        QCOMPARE(uiValue(rig, "GroupNextInd"), Qel::Value(1));
        // Derived from the points themselves: the highest id is 2, so the next is 3. There are no
        // groups, so the group counter falls back to 1.
        QCOMPARE(uiValue(rig, "ControlPointNextInd"), Qel::Value(3));

        tree.SetValueForKey("LocalParameters", Qel::Value("not a list"));
        rig.filter.controller->applyCorrections(tree, std::make_shared<Qel::Progress>(), false);
        // A value of the wrong type leaves the current points alone, unlike a missing key, which
        // removes them.
        QCOMPARE(cptest::ids(rig.rows()), (Ids{1, 2}));
    }

    void olderRecordsRestoreTheirGroups() {
        PointsRig rig;
        // In this older form a group is one element with several centres, and there is no
        // "UIParams" at all. Element 1 is such a group of two, with different radii.
        const nlohmann::json older = nlohmann::json::parse(R"({
          "LocalParameters": [
            {"Id": "1", "Geometry": {"Type": "ControlPoint", "PositiveControlPoints": [
                {"Center": [0.2, 0.2], "Radius": 0.1}, {"Center": [0.4, 0.4], "Radius": 0.05}]},
             "Options": {"Disabled": false},
             "Corrections": {"QuillonLocalParams": {"brightness": 20}}},
            {"Id": "2", "Geometry": {"Type": "ControlPoint", "PositiveControlPoints": [
                {"Center": [0.8, 0.8], "Radius": 0.1}]},
             "Options": {"Disabled": false}, "Corrections": {"QuillonLocalParams": {}}}
          ]
        })");
        // The order matters: the UI parameters are generated for the old elements first, and the
        // groups are then split into single points.
        const nlohmann::json converted = kav::plugin::common::decomposeLegacyCpGroups(
            kav::plugin::common::generateControlPointUIParams(older));
        rig.filter.controller->applyCorrections(kav::ValueFromJson(converted).AsDictionary(),
                                                std::make_shared<Qel::Progress>(), false);
        // The group's second centre becomes a point of its own with id 2, right behind its main
        // point, and the old point 2 moves on to 3.
        QCOMPARE(cptest::ids(rig.rows()), (Ids{1, 2, 3}));
        QCOMPARE(rig.row(1).name, QStringLiteral("Group 1"));
        QCOMPARE(rig.row(1).type, ControlPoint::GROUP_MAIN);
        QCOMPARE(rig.row(2).type, ControlPoint::GROUP);
        // The diameter is twice the centre's own radius, 2 × 0.05 = 0.1, while the brightness of
        // 20 is shared by the whole old element.
        QCOMPARE(rig.row(2).diameter, 0.1);
        QCOMPARE(slider(rig.row(2), "brightness"), 20.0);
        QCOMPARE(rig.row(3).name, QStringLiteral("Control Point 3"));
        QCOMPARE(rig.row(3).type, ControlPoint::REGULAR);
        QCOMPARE(rig.add(QPointF(10, 10)), 4);
        // With the last argument true, selecting a member selects its whole group, and the main
        // point comes first although point 2 was the one asked for.
        rig.points().selectControlPoint(2, true, true);
        QCOMPARE(rig.selection(), (Ids{1, 2}));
        rig.points().validateIsGroupingOrUngroupingPossible();
        rig.points().ungroupSelectedControlPoints();
        // The old record held no name for the main point, so the conversion must have supplied the
        // default one for ungrouping to restore.
        QCOMPARE(rig.row(1).name, QStringLiteral("Control Point 1"));
    }

    // Each point takes its name and inking from the first "CPsInfo" entry of its id, wherever that
    // entry stands; after the list is replaced by one in another order, each id names its new row.
    void uiFormsAndRowsFoundById() {
        PointsRig rig;
        // Builds one local record with the parts a restore requires; only the id, the horizontal
        // centre and the disabled flag vary.
        const auto element = [](int id, double x, bool disabled) {
            return QStringLiteral(R"({"Id": "%1", "Geometry": {"PositiveControlPoints": )"
                                  R"([{"Center": [%2, 0.5], "Radius": 0.1}]}, "Corrections": {},)"
                                  R"( "Options": {"Disabled": %3}})")
                .arg(id)
                .arg(x)
                .arg(disabled ? "true" : "false");
        };
        // Listed in the order 3, 2, 1, 2, against the rows' 1, 2, 3, so taking entries by position
        // would give wrong names. The second entry for 2 has another name and inking state and
        // must be ignored.
        const QString cpsInfo = QStringLiteral(
            R"("CPsInfo": [{"Id": 3, "Name": "Three", "Inking": 1}, {"Id": 2, "Name": "Two", )"
            R"("Inking": 0}, {"Id": 1, "Name": "One", "Inking": 2}, {"Id": 2, "Name": "Later", )"
            R"("Inking": 1}])");
        const auto apply = [&](const QStringList& elements) {
            const QString record = QStringLiteral(R"({"LocalParameters": [%1], "UIParams": {%2}})")
                                       .arg(elements.join(QLatin1Char(',')), cpsInfo);
            rig.filter.controller->applyCorrections(
                kav::ValueFromJson(record.toStdString()).AsDictionary(),
                std::make_shared<Qel::Progress>(), false);
        };
        apply({element(1, 0.1, true), element(2, 0.2, false), element(3, 0.3, true)});
        QCOMPARE(cptest::ids(rig.rows()), (Ids{1, 2, 3}));
        QCOMPARE(rig.row(1).name, QStringLiteral("One"));
        QVERIFY(rig.row(1).active);  // hidden by inking mode only
        QVERIFY(!rig.row(1).inking);
        QCOMPARE(rig.row(2).name, QStringLiteral("Two"));
        QVERIFY(rig.row(2).active);
        QVERIFY(!rig.row(2).inking);
        QCOMPARE(rig.row(3).name, QStringLiteral("Three"));
        // Points 1 and 3 are both disabled in their records, and only the inking value tells them
        // apart: 2 makes point 1 active, while 1 leaves point 3 inactive with its mask shown.
        QVERIFY(!rig.row(3).active);
        QVERIFY(rig.row(3).inking);

        // Point 3 moves from the last row to the first and point 2 disappears, so row numbers
        // remembered from the first list would now be wrong or point past the end.
        apply({element(3, 0.3, true), element(1, 0.1, true)});
        const ui::controlPoint::ControlPointsModel& model = rig.points().model();
        QCOMPARE(model.rowOf(3), 0);
        QCOMPARE(model.rowOf(1), 1);
        // An id that is no longer in the list answers -1, not its former row.
        QCOMPARE(model.rowOf(2), -1);
        QCOMPARE(rig.row(3).center, QPointF(0.3, 0.5));
        QCOMPARE(rig.row(1).name, QStringLiteral("One"));
    }

    void rasterizationMasks_data() {
        QTest::addColumn<QString>("cpsInfo");
        QTest::addColumn<QStringList>("masks");
        // Only an inking value of 1 asks for a mask. The value 2 marks a point that is active
        // while others are inked and must not add one.
        QTest::newRow("inked, not inked, active in inking mode")
            << R"([{"Id": 3, "Inking": 1}, {"Id": 4, "Inking": 0}, {"Id": 5, "Inking": 2}])"
            << QStringList{"3"};
        QTest::newRow("no list") << QString() << QStringList();
    }

    void rasterizationMasks() {
        QFETCH(QString, cpsInfo);
        QFETCH(QStringList, masks);
        Qel::Dictionary ui;
        // For the row without a list the key is left out entirely, which is a different case from
        // an empty list.
        if (!cpsInfo.isEmpty())
            ui.SetValueForKey("CPsInfo", kav::ValueFromJson(cpsInfo.toStdString()));
        Qel::Dictionary tree;
        // A static method, so the masks can be derived from a record's UI part without any
        // controller. The tree starts empty here, so what is checked was written by this call.
        ControlPointsController::injectRasterizationMasks(tree, ui);
        Qel::ValueArray expected;
        for (const QString& id : masks) expected.Append(Qel::Value(id.toStdString()));
        // The key is expected in both cases, with an empty array when there is nothing to show.
        QCOMPARE(tree.GetValueForKey("RasterizationMaskArray"), Qel::Value(expected));
    }

    void geometryFollowsTheShownPart() {
        PointsRig rig;
        const ControlPointID inside = rig.add(QPointF(300, 200));
        // Near the corner, so that it falls outside the part shown after zooming, while the other
        // point is at the image's centre.
        const ControlPointID corner = rig.add(QPointF(20, 20));
        QSignalSpy changed(&rig.points(), &ControlPointsController::controlPointsChanged);
        // Zoomed to 2:1 in a 300 × 200 preview, the navigator shows a part around the centre.
        rig.showImage(QSize(600, 400), QSize(300, 200),
                      ui::image::ZoomUIController::ZoomLevel::TWO);
        QVERIFY(rig.filter.navigator.enabled());
        QVERIFY(changed.count() > 0);
        const QRect shown = rig.filter.navigator.currentImageRect();
        // A preview position is the distance from the shown part's corner times the zoom. If the
        // part began at (225, 150), the point at (300, 200) would appear at (150, 100). The
        // navigator's own rectangle is used, so the check does not depend on how it rounds.
        QCOMPARE(rig.row(inside).centerUi,
                 QPointF((300 - shown.left()) * 2.0, (200 - shown.top()) * 2.0));
        QVERIFY(rig.row(inside).visible);
        QVERIFY(!rig.row(corner).visible);
        // The diameter grows with the zoom: 0.2 × 721.1 × 2 is about 288.4 pixels.
        QCOMPARE(rig.row(inside).diameterUi, std::hypot(600.0, 400.0) * 0.2 * 2.0);

        // A drag past the shown part stops at its edge.
        rig.points().moveControlPoint(inside, QPointF(-50, 1000));
        rig.points().storeHistoryCommand();
        QCOMPARE(rig.row(inside).centerUi,
                 QPointF(0, rig.filter.navigator.zoomedImageRectSize().height() - 1));

        // With the navigator off every point is visible.
        rig.showImage(QSize(600, 400), QSize(700, 500),
                      ui::image::ZoomUIController::ZoomLevel::ORIGINAL);
        QVERIFY(!rig.filter.navigator.enabled());
        QVERIFY(rig.row(corner).visible);
        changed.clear();
        rig.points().updateControlPointsUIInfo();
        // An explicit refresh announces itself once even if the geometry is the same as before.
        QCOMPARE(changed.count(), 1);
    }

    void selectingByABand() {
        PointsRig rig;
        addPoints(rig, 4);  // centres at (40, 20), (80, 40), (120, 60), (160, 80)
        selectOnly(rig.points(), {4});
        // The band spans x from 30 to 89 and y from 10 to 49, which takes in points 1 and 2. With
        // true they are added behind the selected 4.
        rig.points().selectControlPointsByRect(QRect(30, 10, 60, 40), true);
        QCOMPARE(rig.selection(), (Ids{4, 1, 2}));
        // This band holds only (120, 60). With false the earlier selection is replaced.
        rig.points().selectControlPointsByRect(QRect(100, 50, 30, 20), false);
        QCOMPARE(rig.selection(), Ids{3});
        const int entries = rig.historyTexts().size();
        rig.points().selectAllControlPoints();
        rig.points().setControlPointHovered(2, true);
        QVERIFY(rig.row(2).hovered);
        // Selecting and hovering are not edits, so undo does not step through them.
        QCOMPARE(rig.historyTexts().size(), entries);
    }
};

// Creates the application object, without which timers and queued calls would not run during the
// waits.
QTEST_MAIN(ControlPointsControllerTest)
#include "ControlPointsControllerTest.moc"
