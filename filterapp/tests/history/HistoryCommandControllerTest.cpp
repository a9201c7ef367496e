// The history controller: rows, current and comparison rows, undo and redo with their limits, the
// stacks of several open files, and the undo limit of 500 commands.

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

#include "HistoryTestSupport.h"
#include "history/FilterResetCommand.h"
#include "history/HistoryCommandController.h"
#include "history/InitialStateCommand.h"
#include "history/OriginalImageCommand.h"

using historytest::state;
using historytest::stepOf;
using ui::history::HistoryCommandController;

namespace {

// A history with its two neighbours, and the edits a file goes through.
struct Fixture {
    // The order of the members matters: the history is built from the engine and the spies from
    // the history. They are initialised from top to bottom and destroyed in reverse.
    std::shared_ptr<historytest::RecordingEngine> engine =
        std::make_shared<historytest::RecordingEngine>();
    // Goes to the commands, not to the history. It records the trees it is given, and its current
    // tree is where the next edit starts from.
    std::shared_ptr<historytest::RecordingFilterController> filter =
        std::make_shared<historytest::RecordingFilterController>();
    HistoryCommandController history{engine, historytest::shippedCategories()};
    // The spies listen from the start, so their counts include the signals of open() unless a test
    // clears them.
    QSignalSpy indexChanged{&history, &HistoryCommandController::currentIndexChanged};
    QSignalSpy comparisonChanged{&history, &HistoryCommandController::comparisonIndexChanged};
    QSignalSpy undoPossibleChanged{&history, &HistoryCommandController::isUndoPossibleChanged};
    QSignalSpy redoPossibleChanged{&history, &HistoryCommandController::isRedoPossibleChanged};

    // The two entries of a newly opened image: the original image and the neutral state 0.
    void open() {
        // The order gives row 0 to the original image and row 1 to the initial state, which is
        // also the row that the comparison index starts on. Adding a command applies it at once:
        // after open() the filter has been given steps -1 and 0.
        history.addHistoryCommand(new ui::history::OriginalImageCommand(filter, history));
        history.addHistoryCommand(new ui::history::InitialStateCommand(filter, state(0), history));
    }
    // One edit to the state `step`, from whatever the filter shows now.
    void edit(int step) {
        // The command takes the state to reach and the state to return to. After open(), edit(1)
        // holds 1 and 0, so undoing it gives the filter 0 again. After an undo the return state is
        // the one the undo restored.
        history.addHistoryCommand(
            new ui::history::FilterResetCommand(state(step), filter->current, filter, history));
    }
    // Both ends are included. A last step below the first adds nothing, which
    // stacksOfSeveralFiles() uses for its stack 0.
    void edits(int first, int last) {
        for (int step = first; step <= last; ++step) edit(step);
    }
    // An edit still open when the next undo or redo comes (a slider being dragged), recorded
    // when that step announces itself.
    void editAtNextStep(int step) {
        // The handler has to know its own connection to remove it, but that handle exists only
        // after connect() has returned. The shared pointer is captured first and filled
        // afterwards, and it outlives this function.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(&history, &HistoryCommandController::aboutToStep,
                                       [this, step, connection] {
                                           // Disconnected before the edit is made, so the edit is
                                           // recorded once and a later step does not add it again.
                                           QObject::disconnect(*connection);
                                           edit(step);
                                       });
    }
    // Flags as 1 and 0, so that they fit the same std::vector<int> column type as the steps.
    std::vector<int> activeFlags() const {
        std::vector<int> flags;
        for (const auto& row : history.model().rows()) flags.push_back(row.active ? 1 : 0);
        return flags;
    }
    // Reads the commands on the stack rather than the texts of the model, one for each model row.
    // The original image shows as -1 and an edit as its own step.
    std::vector<int> rowSteps() const {
        std::vector<int> steps;
        for (std::size_t row = 0; row < history.model().rows().size(); ++row)
            steps.push_back(stepOf(history.getActiveStackCommandByIndex(unsigned(row))));
        return steps;
    }
};

using Script = std::function<void(Fixture&)>;

}  // namespace

// Both types travel through the test table as QVariants, which needs them declared to Qt.
Q_DECLARE_METATYPE(Script)
Q_DECLARE_METATYPE(std::vector<int>)

class HistoryCommandControllerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row runs a script on a new history and checks where it ends: the current row, the
    // possibility flags, the rows (by the step of their after state, and their active flags),
    // the trees the filter controller was given, what was logged, and how often QML was told.
    void scripts_data() {
        // The values streamed into each row below have to follow the order of these columns.
        QTest::addColumn<Script>("script");
        QTest::addColumn<unsigned>("currentIndex");
        QTest::addColumn<bool>("undoPossible");
        QTest::addColumn<bool>("redoPossible");
        QTest::addColumn<std::vector<int>>("rowSteps");
        QTest::addColumn<std::vector<int>>("active");
        QTest::addColumn<std::vector<int>>("applied");
        QTest::addColumn<int>("indexChanges");
        QTest::addColumn<QString>("logged");

        // 500 is the index reported while there is no current row. It equals the undo limit, so it
        // lies just past the last possible row, 499.
        QTest::newRow("new controller")
            << Script([](Fixture&) {}) << 500u << false << false << std::vector<int>{}
            << std::vector<int>{} << std::vector<int>{} << 0 << QString();
        // Undo is not possible although row 0 lies below: the initial state is the lowest point an
        // undo can reach.
        QTest::newRow("original and initial entries")
            << Script([](Fixture& f) { f.open(); }) << 1u << false << false << std::vector{-1, 0}
            << std::vector{1, 1} << std::vector{-1, 0} << 2 << QString();
        QTest::newRow("one edit") << Script([](Fixture& f) {
            f.open();
            f.edit(1);
        }) << 2u << true << false << std::vector{-1, 0, 1}
                                  << std::vector{1, 1, 1} << std::vector{-1, 0, 1} << 3
                                  << QString();
        // The refused undo leaves no trace: nothing more is applied, the index is announced no
        // third time and nothing is logged.
        QTest::newRow("undo of the initial state is refused") << Script([](Fixture& f) {
            f.open();
            f.history.undo();
        }) << 1u << false << false << std::vector{-1, 0} << std::vector{1, 1}
                                                              << std::vector{-1, 0} << 2
                                                              << QString();
        // With the original image alone the current row is 0, and the undo neither removes it nor
        // logs.
        QTest::newRow("undo at position 1 does nothing") << Script([](Fixture& f) {
            f.history.addHistoryCommand(new ui::history::OriginalImageCommand(f.filter, f.history));
            f.history.undo();
        }) << 0u << false << false << std::vector{-1} << std::vector{1}
                                                         << std::vector{-1} << 1 << QString();
        // After the four pushes two undos hand back 1 and then 0, and the redo applies 1 again,
        // which makes seven index changes. The row of step 2 stays in the list, inactive, because
        // it can still be redone.
        QTest::newRow("undo and redo") << Script([](Fixture& f) {
            f.open();
            f.edits(1, 2);
            f.history.undo();
            f.history.undo();
            f.history.redo();
        }) << 2u << true << true << std::vector{-1, 0, 1, 2}
                                       << std::vector{1, 1, 1, 0}
                                       << std::vector{-1, 0, 1, 2, 1, 0, 1} << 7 << QString();
        // The jump from row 5 to row 1 is made of four single undos, each applying its tree: 3, 2,
        // 1, 0. With the six pushes that gives ten index changes.
        QTest::newRow("undoGroup steps back to the row")
            << Script([](Fixture& f) {
                   f.open();
                   f.edits(1, 4);
                   f.history.undoGroup(1);
               })
            << 1u << false << true << std::vector{-1, 0, 1, 2, 3, 4}
            << std::vector{1, 1, 0, 0, 0, 0} << std::vector{-1, 0, 1, 2, 3, 4, 3, 2, 1, 0} << 10
            << QString();
        // For undoGroup() the current row itself is out of range and is logged as an error.
        // redoGroup() accepts its current row without a message, as a later row shows.
        QTest::newRow("undoGroup at the current row")
            << Script([](Fixture& f) {
                   f.open();
                   f.edit(1);
                   f.history.undoGroup(2);
               })
            << 2u << true << false << std::vector{-1, 0, 1} << std::vector{1, 1, 1}
            << std::vector{-1, 0, 1} << 3
            << QStringLiteral("[error] Index 2 is out of history stack range!");
        // Row 0 is a legal target, so nothing is logged, but the steps end at row 1, where undo is
        // no longer possible.
        QTest::newRow("undoGroup stops at the initial state") << Script([](Fixture& f) {
            f.open();
            f.edits(1, 2);
            f.history.undoGroup(0);
        }) << 1u << false << true << std::vector{-1, 0, 1, 2} << std::vector{1, 1, 0, 0}
                                                              << std::vector{-1, 0, 1, 2, 1, 0} << 6
                                                              << QString();
        // The pending edit 2 is pushed before the undo looks at the stack. The undo therefore
        // takes back 2 and not 1, leaving row 2 current and row 3 ready for redo.
        QTest::newRow("an edit ended as an undo starts is what it undoes")
            << Script([](Fixture& f) {
                   f.open();
                   f.edit(1);
                   f.editAtNextStep(2);
                   f.history.undo();
               })
            << 2u << true << true << std::vector{-1, 0, 1, 2} << std::vector{1, 1, 1, 0}
            << std::vector{-1, 0, 1, 2, 1} << 5 << QString();
        // Edit 3 arrives while step 2 is waiting to be redone. Pushing it drops step 2, so nothing
        // is left for the redo and the last tree applied is 3.
        QTest::newRow("an edit ended as a redo starts replaces the rows undone")
            << Script([](Fixture& f) {
                   f.open();
                   f.edits(1, 2);
                   f.history.undo();
                   f.editAtNextStep(3);
                   f.history.redo();
               })
            << 3u << true << false << std::vector{-1, 0, 1, 3} << std::vector{1, 1, 1, 1}
            << std::vector{-1, 0, 1, 2, 1, 3} << 6 << QString();
        // The edit becomes row 4 before the jump starts, so the way back to row 2 takes two undos
        // and applies 2 and then 1. The target row keeps its meaning, because the new row was
        // added above it.
        QTest::newRow("an edit ended as a jump back starts is undone with the rows after it")
            << Script([](Fixture& f) {
                   f.open();
                   f.edits(1, 2);
                   f.editAtNextStep(3);
                   f.history.undoGroup(2);
               })
            << 2u << true << true << std::vector{-1, 0, 1, 2, 3} << std::vector{1, 1, 1, 0, 0}
            << std::vector{-1, 0, 1, 2, 3, 2, 1} << 7 << QString();
        // The new edit takes the place of step 2 in row 3, the row the jump was asked to reach.
        // The call ends there with no further step and no message.
        QTest::newRow("an edit ended as a jump forward starts drops the rows undone")
            << Script([](Fixture& f) {
                   f.open();
                   f.edits(1, 2);
                   f.history.undo();
                   f.editAtNextStep(3);
                   f.history.redoGroup(3);
               })
            << 3u << true << false << std::vector{-1, 0, 1, 3} << std::vector{1, 1, 1, 1}
            << std::vector{-1, 0, 1, 2, 1, 3} << 6 << QString();
        // Unlike an index out of range on a filled stack, a jump on an empty one is not logged.
        QTest::newRow("undoGroup on an empty stack")
            << Script([](Fixture& f) { f.history.undoGroup(0); }) << 500u << false << false
            << std::vector<int>{} << std::vector<int>{} << std::vector<int>{} << 0 << QString();
        // Three undos to row 1 are followed by two redos to row 3. Step 3 in row 4 is not reached
        // and stays inactive, so redo remains possible.
        QTest::newRow("redoGroup steps forward to the row")
            << Script([](Fixture& f) {
                   f.open();
                   f.edits(1, 3);
                   f.history.undoGroup(1);
                   f.history.redoGroup(3);
               })
            << 3u << true << true << std::vector{-1, 0, 1, 2, 3} << std::vector{1, 1, 1, 1, 0}
            << std::vector{-1, 0, 1, 2, 3, 2, 1, 0, 1, 2} << 10 << QString();
        // A jump forward cannot go to a lower row: with row 2 current, index 1 is refused and the
        // position stays as it was.
        QTest::newRow("redoGroup below the current row")
            << Script([](Fixture& f) {
                   f.open();
                   f.edits(1, 2);
                   f.history.undo();
                   f.history.redoGroup(1);
               })
            << 2u << true << true << std::vector{-1, 0, 1, 2} << std::vector{1, 1, 1, 0}
            << std::vector{-1, 0, 1, 2, 1} << 5
            << QStringLiteral("[error] Index 1 is out of history stack range!");
        // There are four rows, 0 to 3, so 4 is the first index past them. The jump is refused as a
        // whole and does not go as far as it could.
        QTest::newRow("redoGroup past the rows")
            << Script([](Fixture& f) {
                   f.open();
                   f.edits(1, 2);
                   f.history.undo();
                   f.history.redoGroup(4);
               })
            << 2u << true << true << std::vector{-1, 0, 1, 2} << std::vector{1, 1, 1, 0}
            << std::vector{-1, 0, 1, 2, 1} << 5
            << QStringLiteral("[error] Index 4 is out of history stack range!");
        QTest::newRow("redoGroup at the current row")
            << Script([](Fixture& f) {
                   f.open();
                   f.edits(1, 2);
                   f.history.undo();
                   f.history.redoGroup(2);
               })
            << 2u << true << true << std::vector{-1, 0, 1, 2} << std::vector{1, 1, 1, 0}
            << std::vector{-1, 0, 1, 2, 1} << 5 << QString();
        // undoGroup(2) leaves steps 2 and 3 undone in rows 3 and 4. The push of 9 removes both and
        // takes row 3, after which there is nothing to redo.
        QTest::newRow("a push after undos drops the undone rows")
            << Script([](Fixture& f) {
                   f.open();
                   f.edits(1, 3);
                   f.history.undoGroup(2);
                   f.edit(9);
               })
            << 3u << true << false << std::vector{-1, 0, 1, 9} << std::vector{1, 1, 1, 1}
            << std::vector{-1, 0, 1, 2, 3, 2, 1, 9} << 8 << QString();
        QTest::newRow("redo after a push that dropped undone rows does nothing")
            << Script([](Fixture& f) {
                   f.open();
                   f.edits(1, 2);
                   f.history.undo();
                   f.edit(9);
                   f.history.redo();
               })
            << 3u << true << false << std::vector{-1, 0, 1, 9} << std::vector{1, 1, 1, 1}
            << std::vector{-1, 0, 1, 2, 1, 9} << 6 << QString();
    }

    // Runs the script of one row on a new fixture and compares the outcome, so the rows of the
    // table do not influence each other.
    void scripts() {
        QFETCH(Script, script);
        QFETCH(unsigned, currentIndex);
        QFETCH(bool, undoPossible);
        QFETCH(bool, redoPossible);
        QFETCH(std::vector<int>, rowSteps);
        QFETCH(std::vector<int>, active);
        QFETCH(std::vector<int>, applied);
        QFETCH(int, indexChanges);
        QFETCH(QString, logged);

        // Created before the fixture, so that messages logged while the history is being built
        // would be caught as well.
        historytest::LogCapture log;
        Fixture f;
        script(f);
        // Position and flags are also read through the property system, by the names QML uses, so
        // a property bound to the wrong getter would show.
        QCOMPARE(f.history.currentIndex(), currentIndex);
        QCOMPARE(f.history.property("currentIndex").toUInt(), currentIndex);
        // Holds for each script, even those that end with fewer than two rows: 1 is the starting
        // value, and none of the scripts sets it.
        QCOMPARE(f.history.comparisonIndex(), 1u);
        QCOMPARE(f.history.property("isUndoPossible").toBool(), undoPossible);
        QCOMPARE(f.history.canUndo(), undoPossible);
        QCOMPARE(f.history.property("isRedoPossible").toBool(), redoPossible);
        QCOMPARE(f.rowSteps(), rowSteps);
        QCOMPARE(f.activeFlags(), active);
        // The complete list of trees in the order given, so an extra or skipped step within a jump
        // is noticed even when the final state is right.
        QCOMPARE(f.filter->appliedSteps(), applied);
        QCOMPARE(f.indexChanged.count(), indexChanges);
        // trimmed() takes off the line end that follows a logged message.
        QCOMPARE(QString::fromStdString(log.text()).trimmed(), logged);
        // The row the history calls current is the command last done.
        const auto* last = f.history.getLastCommand();
        // There is a last command exactly when there are rows. The comparison after it needs that
        // check, as an empty stack has no current row to read.
        QCOMPARE(last != nullptr, !rowSteps.empty());
        if (last)
            QCOMPARE(stepOf(f.history.getActiveStackCommandByIndex(currentIndex)),
                     stepOf(f.history.getActiveCommand()));
        // The flags were announced each time they changed, with the new value.
        if (!f.undoPossibleChanged.isEmpty())
            QCOMPARE(f.undoPossibleChanged.last().at(0).toBool(), undoPossible);
        // A flag that did not change in the script has no signal to look at; its value was
        // compared above.
        if (!f.redoPossibleChanged.isEmpty())
            QCOMPARE(f.redoPossibleChanged.last().at(0).toBool(), redoPossible);
        for (const bool update : f.filter->withEngineUpdate) QVERIFY(update);
    }

    // QML sees every step of a jump through the history.
    void jumpsAnnounceEveryStep() {
        Fixture f;
        f.open();
        f.edits(1, 5);
        // Drops the signals from the setup, so that the counts below belong to the two jumps
        // alone.
        f.undoPossibleChanged.clear();
        f.redoPossibleChanged.clear();
        std::vector<unsigned> seen;
        // The index is read inside the handler, which shows that it already has its new value when
        // the signal is sent.
        connect(&f.history, &HistoryCommandController::currentIndexChanged, this,
                [&] { seen.push_back(f.history.currentIndex()); });
        f.history.undoGroup(2);
        f.history.redoGroup(6);
        // From row 6 the jump back passes 5, 4, 3 and 2, and the jump forward 3, 4, 5 and 6;
        // neither goes straight to its target.
        QCOMPARE(seen, (std::vector<unsigned>{5, 4, 3, 2, 3, 4, 5, 6}));
        // Redo becomes possible with the first undo and impossible with the last redo, so it
        // changes twice. Undo stays possible all along, because row 2 still lies above the initial
        // state in row 1.
        QCOMPARE(f.redoPossibleChanged.count(), 2);
        QCOMPARE(f.undoPossibleChanged.count(), 0);
    }

    void comparisonRow() {
        Fixture f;
        f.open();
        f.edits(1, 3);
        // 1 is already the value, so nothing is announced and the engine is given no new tree.
        f.history.setComparisonIndex(1);
        QCOMPARE(f.comparisonChanged.count(), 0);
        QVERIFY(f.engine->inputUpdates.empty());

        // Set by property name, as QML does it. Row 3 holds step 2, since the original image and
        // the initial state fill rows 0 and 1, and the engine receives that step's tree once.
        f.history.setProperty("comparisonIndex", 3u);
        QCOMPARE(f.comparisonChanged.count(), 1);
        QCOMPARE(f.history.comparisonIndex(), 3u);
        QCOMPARE(f.engine->inputUpdates.size(), std::size_t(1));
        QCOMPARE(stepOf(f.engine->inputUpdates.back()), 2);
        QCOMPARE(stepOf(f.history.getComparisonCommand()), 2);

        // Pushes, undos and redos leave the comparison row where it is.
        f.history.undo();
        // After the undo from row 4 to row 3 this edit replaces row 4. Comparison row 3 is not
        // touched, so the engine needs no second update.
        f.edit(7);
        QCOMPARE(f.history.comparisonIndex(), 3u);
        QCOMPARE(stepOf(f.history.getComparisonCommand()), 2);
        QCOMPARE(f.engine->inputUpdates.size(), std::size_t(1));
    }

    void stacksOfSeveralFiles() {
        historytest::LogCapture log;
        Fixture f;
        // Stack n is opened and given n edits, so the step of its current command tells which
        // stack is being read.
        f.history.createStacks(5);
        for (unsigned stack = 0; stack < 5; ++stack) {
            f.history.setActiveStack(stack);
            f.open();
            f.edits(1, int(stack));
        }
        f.history.setComparisonIndex(2);
        QCOMPARE(f.history.getEmptyStacks(), std::vector<unsigned>{});
        QCOMPARE(f.history.getCorrectionsOfEachStack().size(), std::size_t(5));
        QCOMPARE(stepOf(f.history.getCorrectionsOfEachStack()[3]), 3);

        f.indexChanged.clear();
        f.comparisonChanged.clear();
        // Creating stacks again discards the five old histories instead of keeping the first
        // three. The current and the comparison index go back to their starting values, 500 and 1,
        // and each is announced once.
        f.history.createStacks(3);
        QCOMPARE(f.history.getEmptyStacks(), (std::vector<unsigned>{0, 1, 2}));
        QCOMPARE(f.history.getCorrectionsOfEachStack(),
                 std::vector<Qel::Dictionary>(3, Qel::Dictionary()));
        QCOMPARE(f.history.currentIndex(), 500u);
        QCOMPARE(f.history.comparisonIndex(), 1u);
        QCOMPARE(f.history.model().rowCount(), 0);
        QVERIFY(f.history.isActiveStackEmpty());
        QCOMPARE(f.indexChanged.count(), 1);
        QCOMPARE(f.comparisonChanged.count(), 1);

        // Both calls are refused with a message: zero stacks is not a valid count, and with three
        // stacks the ids run from 0 to 2. The three stacks stay as they are.
        f.history.createStacks(0);
        f.history.setActiveStack(3);
        QCOMPARE(QString::fromStdString(log.text()),
                 QStringLiteral("[error] Stack count could not be zero!\n"
                                "[error] Wrong history stack id: 3\n"));
        QCOMPARE(f.history.getCorrectionsOfEachStack().size(), std::size_t(3));

        // Each file keeps its own history; the rows follow the active file once rebuilt.
        f.history.setActiveStack(1);
        f.open();
        f.edits(1, 2);
        f.history.undo();
        f.history.setActiveStack(2);
        f.open();
        QCOMPARE(f.history.getEmptyStacks(), (std::vector<unsigned>{0}));
        QCOMPARE(f.history.currentIndex(), 1u);
        f.history.setActiveStack(1);
        // The rows shown are not taken from the newly active stack until this call; the checks of
        // rows and flags below depend on it.
        f.history.updateUIModel();
        QCOMPARE(f.history.currentIndex(), 2u);
        QCOMPARE(f.rowSteps(), (std::vector{-1, 0, 1, 2}));
        QCOMPARE(f.activeFlags(), (std::vector{1, 1, 1, 0}));
        QVERIFY(f.history.property("isRedoPossible").toBool());
        // One entry for each stack, in order: stack 0 was never opened and gives an empty
        // dictionary, stack 1 was undone from 2 to 1, and stack 2 is at its initial state.
        const std::vector<Qel::Dictionary> expected{Qel::Dictionary(), state(1), state(0)};
        QCOMPARE(f.history.getCorrectionsOfEachStack(), expected);

        // With false only the active stack, 1, is emptied; stack 2 still reports its row 1
        // afterwards. With true, further down, all three are emptied.
        f.history.clearHistory(false);
        QCOMPARE(f.history.getEmptyStacks(), (std::vector<unsigned>{0, 1}));
        QCOMPARE(f.history.model().rowCount(), 0);
        QCOMPARE(f.history.currentIndex(), 500u);
        f.history.setActiveStack(2);
        QCOMPARE(f.history.currentIndex(), 1u);
        f.history.clearHistory(true);
        QCOMPARE(f.history.getEmptyStacks(), (std::vector<unsigned>{0, 1, 2}));
        QCOMPARE(f.history.getComparisonCommand(), Qel::Dictionary());
    }

    // One file's history is cleared alone; the active file's rows go only with its own history.
    void clearingOneStack() {
        Fixture f;
        f.history.createStacks(3);
        // File n gets n + 1 edits, so the current step is 1, 2 or 3 and identifies the file.
        for (unsigned file : {0u, 1u, 2u}) {
            f.history.setActiveStack(file);
            f.open();
            f.edits(1, static_cast<int>(file) + 1);
        }
        f.history.setActiveStack(1);
        // Four rows are expected: the two entries of an opened image and the two edits of file 1.
        f.history.updateUIModel();
        QCOMPARE(f.history.model().rowCount(), 4);

        // File 2 is not the active one, so it is emptied without changing the rows on show or the
        // active command.
        f.history.clearStack(2);
        QCOMPARE(f.history.getEmptyStacks(), (std::vector<unsigned>{2}));
        QCOMPARE(f.history.model().rowCount(), 4);
        QCOMPARE(stepOf(f.history.getActiveCommand()), 2);

        // Now the active file's own history goes, and with it the rows and the comparison command.
        f.history.clearStack(1);
        QCOMPARE(f.history.getEmptyStacks(), (std::vector<unsigned>{1, 2}));
        QCOMPARE(f.history.model().rowCount(), 0);
        QCOMPARE(f.history.getComparisonCommand(), Qel::Dictionary());
        // File 0 still has its one edit, so neither of the two calls reached beyond its own stack.
        f.history.setActiveStack(0);
        QCOMPARE(stepOf(f.history.getActiveCommand()), 1);

        // Capturing starts only here, so the text holds nothing but the message of the refused
        // call.
        historytest::LogCapture log;
        f.history.clearStack(3);
        QCOMPARE(QString::fromStdString(log.text()),
                 QStringLiteral("[error] Clearing the wrong history stack id: 3\n"));
        QCOMPARE(f.history.getEmptyStacks(), (std::vector<unsigned>{1, 2}));
    }

    // Past the undo limit the oldest command goes, and its row with it.
    void moreCommandsThanTheUndoLimit() {
        Fixture f;
        f.open();
        f.edits(1, 598);  // 600 pushes in all
        QCOMPARE(f.history.model().rowCount(), 500);
        QCOMPARE(f.history.currentIndex(), 499u);
        // Of the 600 commands the first 100 are gone: the original image, the initial state and
        // steps 1 to 98. Row r therefore holds step 99 + r, up to 598 in row 499.
        QCOMPARE(stepOf(f.history.getActiveStackCommandByIndex(0)), 99);
        QCOMPARE(stepOf(f.history.getActiveStackCommandByIndex(499)), 598);
        // Reading past the last row gives an empty dictionary.
        QVERIFY(f.history.getActiveStackCommandByIndex(500).Count() == 0);
        QCOMPARE(f.history.model().rows().front().active, true);
        // The comparison row followed the initial state until it was dropped, then stayed on the
        // oldest row, whose tree the before view was given.
        QCOMPARE(f.history.comparisonIndex(), 0u);
        QCOMPARE(stepOf(f.history.getComparisonCommand()), 99);
        QCOMPARE(stepOf(f.engine->inputUpdates.back()), 99);

        // Here the jump does reach row 0, unlike in the script above, because the initial state
        // that stopped it there has been dropped. The oldest kept command is now the limit and
        // cannot itself be undone, so the filter ends at step 99.
        f.history.undoGroup(0);
        QCOMPARE(f.history.currentIndex(), 0u);
        QCOMPARE(stepOf(f.filter->current), 99);
        QVERIFY(!f.history.canUndo());
        // The way forward covers all 499 steps again and ends at the newest state.
        f.history.redoGroup(499);
        QCOMPARE(f.history.currentIndex(), 499u);
        QCOMPARE(stepOf(f.filter->current), 598);
        QVERIFY(!f.history.getEmptyStacks().size());
    }

    void registerProperties() {
        Fixture f;
        QQmlApplicationEngine engine;
        f.history.registerProperties(engine);
        QCOMPARE(engine.rootContext()->contextProperty(QStringLiteral("HistoryCommandController")),
                 QVariant::fromValue<QObject*>(&f.history));
        // model() returns a const reference, while the context property holds a plain QObject
        // pointer. The cast serves the comparison of addresses only; nothing is changed through
        // it.
        QCOMPARE(
            engine.rootContext()->contextProperty(QStringLiteral("HistoryCommandControllerModel")),
            QVariant::fromValue<QObject*>(
                const_cast<ui::history::HistoryModel*>(&f.history.model())));
    }
};

QTEST_MAIN(HistoryCommandControllerTest)
#include "HistoryCommandControllerTest.moc"
