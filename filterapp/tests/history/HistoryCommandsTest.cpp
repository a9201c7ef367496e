// The twelve command classes: what they apply on push, undo and redo, their entry texts and
// values, and what they do once the filter controller is gone.

#include <QUndoStack>
#include <QtTest>
#include <functional>

#include "HistoryTestSupport.h"
#include "history/ControlPointHistoryCommand.h"
#include "history/FilterParameterCommand.h"
#include "history/FilterResetCommand.h"
#include "history/FilterVignetteCenterCommand.h"
#include "history/HistoryCommandController.h"
#include "history/InitialStateCommand.h"
#include "history/LACHistoryCommand.h"
#include "history/LastEditCommand.h"
#include "history/OriginalImageCommand.h"
#include "history/ParamPresetCommand.h"
#include "history/PresetCommand.h"
#include "history/RestoredStateCommand.h"
#include "history/WhiteBalanceHistoryCommand.h"

using historytest::state;
using namespace ui::history;
using Channel = ui::common::UICommon::ColorChannel;

namespace {

using Filter = std::weak_ptr<ICorrectionController>;
// Makes a command from the filter controller, the history and the states after and before.
using Factory = std::function<HistoryCommandBase*(Filter, const HistoryCommandController&,
                                                  const Qel::Dictionary&, const Qel::Dictionary&)>;

// The lambda captures by copy because the factory is stored in a test row and runs long after this
// call returned. With [=] the reference parameter model is copied too, so no dangling string
// remains. The fixed 0 matches the second half of the key under which Fixture registers the name
// and unit of GlobalAdj.
Factory filterParameter(const QString& model, HistoryCommandController::CommandID id) {
    return [=](Filter f, const HistoryCommandController& h, const Qel::Dictionary& after,
               const Qel::Dictionary& before) {
        return new FilterParameterCommand(model, after, before, 0, f, h, id);
    };
}

Factory controlPoints(int id, std::vector<int> ids) {
    return [=](Filter f, const HistoryCommandController& h, const Qel::Dictionary& after,
               const Qel::Dictionary& before) {
        return new ControlPointHistoryCommand(id, ids, h, f, after, before);
    };
}

// Operation and channel arrive as plain ints and are cast only here, so a row can also pass
// numbers that have no named value, as curves(6, 7) does in texts_data.
Factory curves(int operation, int channel) {
    return [=](Filter f, const HistoryCommandController& h, const Qel::Dictionary& after,
               const Qel::Dictionary& before) {
        return new LACHistoryCommand(HistoryCommandController::LAC_ADJUST,
                                     LACHistoryCommand::LACHistoryOperationType(operation), after,
                                     before, Channel(channel), f, h);
    };
}

Factory whiteBalance(HistoryCommandController::CommandID id) {
    return [=](Filter f, const HistoryCommandController& h, const Qel::Dictionary& after,
               const Qel::Dictionary& before) {
        return new WhiteBalanceHistoryCommand(id, after, before, f, h);
    };
}

Factory paramPreset(const QString& entry, HistoryCommandController::CommandID id) {
    return [=](Filter f, const HistoryCommandController& h, const Qel::Dictionary& after,
               const Qel::Dictionary& before) {
        return new ParamPresetCommand(entry, after, before, f, h, id);
    };
}

Factory preset(const QString& name, const QString& category) {
    return [=](Filter f, const HistoryCommandController& h, const Qel::Dictionary& after,
               const Qel::Dictionary& before) {
        return new PresetCommand(name, category, after, before, f, h);
    };
}

// Its id is fixed to GRAIN_RESET, which the tables expect as 39 and as category FILM GRAIN. Later
// tests also use it as an ordinary undoable entry that carries both an after and a before state.
const Factory kReset = [](Filter f, const HistoryCommandController& h, const Qel::Dictionary& after,
                          const Qel::Dictionary& before) {
    return new FilterResetCommand(after, before, f, h, HistoryCommandController::GRAIN_RESET);
};
// Both states are dropped, so the steps given by the caller can't show up in what this command
// applies. That is why pushUndoRedo has a separate expectation for it.
const Factory kOriginal = [](Filter f, const HistoryCommandController& h, const Qel::Dictionary&,
                             const Qel::Dictionary&) { return new OriginalImageCommand(f, h); };
// The before state is dropped here and in kRestored, so the step 1 passed by pushUndoRedo never
// reaches the command and its undo is expected to give -1.
const Factory kInitial = [](Filter f, const HistoryCommandController& h,
                            const Qel::Dictionary& after, const Qel::Dictionary&) {
    return new InitialStateCommand(f, after, h);
};
const Factory kRestored = [](Filter f, const HistoryCommandController& h,
                             const Qel::Dictionary& after, const Qel::Dictionary&) {
    return new RestoredStateCommand(f, after, h);
};
// Unlike the initial and restored entries, this one receives the before state, so its undo is
// expected to return to step 1. The constructors order their arguments differently; the after
// state comes before the before state in each of them.
const Factory kLastEdit = [](Filter f, const HistoryCommandController& h,
                             const Qel::Dictionary& after, const Qel::Dictionary& before) {
    return new LastEditCommand(f, after, before, h);
};
const Factory kVignetteCenter = [](Filter f, const HistoryCommandController& h,
                                   const Qel::Dictionary& after, const Qel::Dictionary& before) {
    return new FilterVignetteCenterCommand(h, f, after, before);
};

// Builds a tree with the single key GlobalAdj, the same model name that Fixture registers, so a
// parameter command finds a value, a name and a unit together.
Qel::Dictionary modelValue(double value) {
    return Qel::Dictionary{{"GlobalAdj", Qel::Value(value)}};
}

// Holds the strong reference to the filter controller, while the factories take only a weak one,
// so the controller lives as long as the fixture. Members are destroyed in reverse order, so
// history goes before filter. Tests declare their own stack after the fixture for the same effect.
struct Fixture {
    std::shared_ptr<historytest::RecordingFilterController> filter =
        std::make_shared<historytest::RecordingFilterController>();
    HistoryCommandController history{nullptr, historytest::shippedCategories()};

    Fixture() {
        // The stray blanks and the line break are deliberate input: entry names are expected as
        // "Brightness Boost", with the ends trimmed and the inner run of white space reduced to
        // one blank.
        filter->uiNames[{QStringLiteral("GlobalAdj"), 0}] =
            QStringLiteral("  Brightness \n Boost ");
        filter->units[{QStringLiteral("GlobalAdj"), 0}] = QStringLiteral("%");
    }
};

}  // namespace

// QtTest keeps row data in QVariant, so addColumn and QFETCH need these types registered. The
// macro specialises a Qt template and therefore has to stand at global scope, after the namespace
// that defines Factory.
Q_DECLARE_METATYPE(Factory)
Q_DECLARE_METATYPE(Qel::Dictionary)
Q_DECLARE_METATYPE(std::vector<int>)

class HistoryCommandsTest : public QObject {
    Q_OBJECT
private:
    // Shared by two data functions. It is a plain private method rather than a slot, so QtTest
    // doesn't run it as a test of its own.
    void allClasses() {
        QTest::addColumn<Factory>("factory");
        // The expected ids are literal numbers, so renumbering the CommandID enum makes these rows
        // fail even though the code still compiles.
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("appliedOnUndo");
        // The three fixed-state entries apply the empty tree (no step) on undo.
        QTest::newRow("FilterParameterCommand")
            << filterParameter(QStringLiteral("GlobalAdj"), HistoryCommandController::BORDER) << 34
            << 1;
        QTest::newRow("FilterResetCommand") << kReset << 39 << 1;
        QTest::newRow("ParamPresetCommand")
            << paramPreset(QStringLiteral("Sepia"), HistoryCommandController::TONNING_PRESET) << 32
            << 1;
        QTest::newRow("PresetCommand")
            << preset(QStringLiteral("Noir"), QStringLiteral("Film")) << 16 << 1;
        // For this row -1 holds for push and redo as well, which the single appliedOnUndo column
        // can't express; pushUndoRedo branches on the id instead.
        QTest::newRow("OriginalImageCommand") << kOriginal << 18 << -1;
        QTest::newRow("InitialStateCommand") << kInitial << 15 << -1;
        QTest::newRow("RestoredStateCommand") << kRestored << 46 << -1;
        QTest::newRow("ControlPointHistoryCommand")
            << controlPoints(HistoryCommandController::CP_GROUP, {1, 2}) << 10 << 1;
        QTest::newRow("LACHistoryCommand") << curves(2, Channel::G) << 25 << 1;
        QTest::newRow("LastEditCommand") << kLastEdit << 36 << 1;
        QTest::newRow("FilterVignetteCenterCommand") << kVignetteCenter << 31 << 1;
        QTest::newRow("WhiteBalanceHistoryCommand")
            << whiteBalance(HistoryCommandController::WHITE_BALANCE_ENABLED) << 44 << 1;
    }

private Q_SLOTS:
    // QtTest pairs this with pushUndoRedo by the _data suffix and runs that test once for each
    // row.
    void pushUndoRedo_data() { allClasses(); }

    // The push applies the after state, undo the before state, redo the after state again.
    void pushUndoRedo() {
        QFETCH(Factory, factory);
        QFETCH(int, id);
        QFETCH(int, appliedOnUndo);
        Fixture f;
        QUndoStack stack;
        // After is step 2 and before is step 1, so the recorded steps show which of the two trees
        // was applied.
        HistoryCommandBase* command = factory(f.filter, f.history, state(2), state(1));
        QCOMPARE(command->id(), id);
        QCOMPARE(command->category(), f.history.getCommandInfoById(id).first);
        // QUndoStack takes ownership and calls redo at once, so the first recorded step comes from
        // the push. The undone command stays on the stack, which keeps the pointer valid for the
        // checks below.
        stack.push(command);
        stack.undo();
        stack.redo();
        // Three applications are expected in order: push, undo, redo. A command with both states
        // gives 2, 1, 2; the initial and restored entries give 2, -1, 2; the original image gives
        // -1 each time.
        if (id == HistoryCommandController::ORIGINAL_IMAGE)
            QCOMPARE(f.filter->appliedSteps(), (std::vector{-1, -1, -1}));
        else
            QCOMPARE(f.filter->appliedSteps(), (std::vector{2, appliedOnUndo, 2}));
        for (const bool update : f.filter->withEngineUpdate) QVERIFY(update);
        // The value update and merging change nothing.
        command->updateValue(QStringLiteral("ignored"));
        // QUndoStack offers a new command to its predecessor when both have the same id. Refusing
        // keeps successive edits of one kind as separate undo steps.
        QVERIFY(!command->mergeWith(command));
    }

    void withoutFilterController_data() { allClasses(); }

    // Once the filter controller is gone nothing is applied, but the history still moves.
    void withoutFilterController() {
        QFETCH(Factory, factory);
        Fixture f;
        // A second controller is used because the two entries added first need a living one. Only
        // the command under test loses its controller.
        auto doomed = std::make_shared<historytest::RecordingFilterController>();
        // The journal handle is copied before the controller is destroyed, since it could not be
        // reached through doomed afterwards.
        const auto journal = doomed->journal;
        // These two entries take indexes 0 and 1, so the command under test lands at 2 and an undo
        // has somewhere to go.
        f.history.addHistoryCommand(new OriginalImageCommand(f.filter, f.history));
        f.history.addHistoryCommand(kReset(f.filter, f.history, state(1), state(0)));
        HistoryCommandBase* command = factory(doomed, f.history, state(2), state(1));
        // The reset must come after construction and before the command is added, so that adding,
        // undoing and redoing all run with an expired weak pointer.
        doomed.reset();
        f.history.addHistoryCommand(command);
        QCOMPARE(f.history.currentIndex(), 2u);
        // The initial state can't be undone, so for that row the index stays at 2 after undo, and
        // the redo that follows has nothing to move. For the other rows the index goes 2, 1, 2.
        const bool undoable = command->id() != HistoryCommandController::INITIAL_STATE;
        f.history.undo();
        QCOMPARE(f.history.currentIndex(), undoable ? 1u : 2u);
        f.history.redo();
        QCOMPARE(f.history.currentIndex(), 2u);
        // An empty journal also shows that constructing the command applied nothing, as the
        // controller was still alive at that point.
        QVERIFY(journal->empty());
        const QVariant value = f.history.model().rows().back().value;
        // A parameter command is expected to show "error" in its row once the controller is gone.
        // The other classes show the same value as their own valueRepresentation.
        if (dynamic_cast<FilterParameterCommand*>(command))
            QCOMPARE(value, QVariant(QStringLiteral("error")));
        else
            QCOMPARE(value, command->valueRepresentation());
    }

    // Each row gives the after tree and the name, category and value expected once the command was
    // pushed. An invalid QVariant means that the entry shows no value.
    void texts_data() {
        QTest::addColumn<Factory>("factory");
        QTest::addColumn<Qel::Dictionary>("after");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QVariant>("value");
        const Qel::Dictionary none;
        // The ids are joined by a comma without a blank and follow the action text after one
        // blank. With no ids, as in the next row, that blank remains at the end of the name.
        QTest::newRow("control points 3 and 7 deleted")
            << controlPoints(HistoryCommandController::CP_DELETE, {3, 7}) << none
            << "Delete Control Point(s) 3,7"
            << "SELECTIVE ADJUSTMENTS" << QVariant();
        QTest::newRow("control points, no ids")
            << controlPoints(HistoryCommandController::CP_DELETE, {}) << none
            << "Delete Control Point(s) "
            << "SELECTIVE ADJUSTMENTS" << QVariant();
        // This id has no action text, so the name is the cleaned UI name alone, without a leading
        // blank. The value 25.4 is rounded to 25 and the unit is appended.
        QTest::newRow("parameter without action text")
            << filterParameter(QStringLiteral("GlobalAdj"), HistoryCommandController::FILTER_PARAM)
            << modelValue(25.4) << "Brightness Boost"
            << "GLOBAL ADJUSTMENTS" << QVariant(QStringLiteral("25%"));
        // The action text is placed before the UI name. The value -2.5 becomes -2 and not -3,
        // because halves round towards positive infinity; the next row shows 2.5 becoming 3 by the
        // same rule.
        QTest::newRow("colour filter parameter")
            << filterParameter(QStringLiteral("GlobalAdj"), HistoryCommandController::COLOR_FILTER)
            << modelValue(-2.5) << "Color Filter Brightness Boost"
            << "COLOR FILTER" << QVariant(QStringLiteral("-2%"));
        QTest::newRow("parameter value rounds half up")
            << filterParameter(QStringLiteral("GlobalAdj"), HistoryCommandController::VIGNETTE)
            << modelValue(2.5) << "Vignette Brightness Boost"
            << "FINISHING ADJUSTMENTS" << QVariant(QStringLiteral("3%"));
        // Neither the fixture nor the empty tree knows this model: the name is empty, the missing
        // value reads as 0 and no unit follows.
        QTest::newRow("parameter of an unknown model")
            << filterParameter(QStringLiteral("Unknown"), HistoryCommandController::FILTER_PARAM)
            << none << ""
            << "GLOBAL ADJUSTMENTS" << QVariant(QStringLiteral("0"));
        // The name is the operation text, a blank, the channel name and the word channel: "Move
        // curve point:" and "blue" give "Move curve point: blue channel".
        QTest::newRow("curve point moved on blue")
            << curves(1, Channel::B) << none << "Move curve point: blue channel"
            << "FILM TYPES" << QVariant();
        QTest::newRow("point added on luminance")
            << curves(0, Channel::L) << none << "Add curve point: luminance channel"
            << "FILM TYPES" << QVariant();
        QTest::newRow("highlights and shadows on RGB")
            << curves(3, Channel::RGB) << none << "Adjust curve highlights and shadows: RGB channel"
            << "FILM TYPES" << QVariant();
        // Operation 4 covers all curves, so the channel part is left out although G is passed.
        // Operation 5 below resets one curve and keeps it.
        QTest::newRow("all curves reset, whatever the channel")
            << curves(4, Channel::G) << none << "Reset all curves"
            << "FILM TYPES" << QVariant();
        QTest::newRow("one curve reset on red")
            << curves(5, Channel::R) << none << "Reset curve: red channel"
            << "FILM TYPES" << QVariant();
        // Both lookups yield empty text, so only the fixed parts of the name are left: the blank
        // after the operation and the blank before the word channel, hence two leading blanks.
        QTest::newRow("operation and channel out of range") << curves(6, 7) << none << "  channel"
                                                            << "FILM TYPES" << QVariant();
        // The entry's category is PRESET, not the Film that was passed in. The preset's own
        // category is available through getPresetCategory, which presetCategory checks.
        QTest::newRow("preset") << preset(QStringLiteral("Noir"), QStringLiteral("Film")) << none
                                << "Noir"
                                << "PRESET" << QVariant();
        // Here the name comes from the command id, and the preset's title becomes the value. A
        // PresetCommand does the opposite: its title is the name and it has no value.
        QTest::newRow("parameter preset")
            << paramPreset(QStringLiteral("Red"), HistoryCommandController::COLOR_FILTER_PRESET)
            << none << "Filter"
            << "COLOR FILTER" << QVariant(QStringLiteral("Red"));
        QTest::newRow("reset") << kReset << none << "Reset"
                               << "FILM GRAIN" << QVariant();
        QTest::newRow("original image") << kOriginal << none << "Original Image"
                                        << "original_image_category" << QVariant();
        QTest::newRow("initial state") << kInitial << none << "000 Neutral"
                                       << "INITIAL STATE" << QVariant();
        QTest::newRow("restored state") << kRestored << none << "Restored state"
                                        << "PRESET" << QVariant();
        QTest::newRow("last edit") << kLastEdit << none << "Last Edit Applied"
                                   << "INITIAL STATE" << QVariant();
        QTest::newRow("vignette centre") << kVignetteCenter << none << "Set Vignette center"
                                         << "FINISHING ADJUSTMENTS" << QVariant();
        QTest::newRow("white balance temperature")
            << whiteBalance(HistoryCommandController::WHITE_BALANCE_TEMPERATURE) << none
            << "Temperature"
            << "WHITE BALANCE" << QVariant();
        QTest::newRow("white balance radius")
            << whiteBalance(HistoryCommandController::WHITE_BALANCE_RADIUS) << none
            << "Dropper radius"
            << "WHITE BALANCE" << QVariant();
        // An id the table lacks: empty texts (the control-point command adds its blank).
        QTest::newRow("id without an entry") << controlPoints(99, {}) << none << " "
                                             << "" << QVariant();
    }

    void texts() {
        QFETCH(Factory, factory);
        QFETCH(Qel::Dictionary, after);
        QFETCH(QString, name);
        QFETCH(QString, category);
        QFETCH(QVariant, value);
        Fixture f;
        QUndoStack stack;
        // The before tree is empty because the texts are read only after the push and no undo
        // follows.
        HistoryCommandBase* command = factory(f.filter, f.history, after, Qel::Dictionary());
        stack.push(command);
        QCOMPARE(command->name(), name);
        QCOMPARE(command->category(), category);
        QCOMPARE(command->valueRepresentation(), value);
    }

    void presetCategory() {
        Fixture f;
        // The command lives on the stack and is never pushed, so the category must be available
        // straight after construction.
        const PresetCommand command(QStringLiteral("Noir"), QStringLiteral("Film"), state(1),
                                    state(0), f.filter, f.history);
        QCOMPARE(command.getPresetCategory(), QStringLiteral("Film"));
    }

    void operationTexts() {
        QCOMPARE(LACHistoryCommand::operationToText(LACHistoryCommand::HIGHLIGHTS_AND_SHADOWS),
                 QStringLiteral("Adjust curve highlights and shadows:"));
        // Covers a number below the valid range; the curves(6, 7) row covers one above it. Both
        // must give empty text.
        QCOMPARE(LACHistoryCommand::operationToText(LACHistoryCommand::LACHistoryOperationType(-1)),
                 QString());
    }

    // A slider's entries keep the value each edit set, also after the rows are rebuilt.
    void parameterValueIsTheOneItsEditSet() {
        Fixture f;
        f.history.addHistoryCommand(new OriginalImageCommand(f.filter, f.history));
        f.history.addHistoryCommand(new InitialStateCommand(f.filter, modelValue(0), f.history));
        // The before state is read from the controller at each call, ahead of adding the command,
        // so every drag starts from what the controller holds at that moment. The id argument is
        // left to its default.
        const auto drag = [&](double value) {
            f.history.addHistoryCommand(
                new FilterParameterCommand(QStringLiteral("GlobalAdj"), modelValue(value),
                                           f.filter->current, 0, f.filter, f.history));
        };
        drag(10);
        drag(20);
        drag(35);
        // After this undo the 35 entry is no longer applied but its row stays. Rebuilding the rows
        // must take each value from the entry's own after state; reading the controller instead
        // would give all three drags the same text.
        f.history.undo();
        f.history.updateUIModel();
        QStringList values;
        for (const CommandInfo& row : f.history.model().rows()) values << row.value.toString();
        // The two empty values belong to the original image and the initial state. The three drags
        // follow as separate rows, although they change the same model.
        QCOMPARE(values, (QStringList{"", "", "10%", "20%", "35%"}));
        // Row 2 is the first drag, after rows 0 and 1. The model's data call must give the same
        // text as the row list.
        QCOMPARE(f.history.model().data(f.history.model().index(2, 0), 261),
                 QVariant(QStringLiteral("10%")));
    }

    // A command's before state shares its storage with the after state it follows.
    void beforeStateSharesThePredecessorsAfterState() {
        Fixture f;
        f.history.addHistoryCommand(new InitialStateCommand(f.filter, state(0), f.history));
        // All three commands are built before any is added, and each state call makes its own
        // tree. First's after and second's before are therefore equal in content but separate
        // objects until the history links them.
        auto* first = kReset(f.filter, f.history, state(1), state(0));
        auto* second = kReset(f.filter, f.history, state(2), state(1));
        auto* unrelated = kReset(f.filter, f.history, state(3), state(9));
        f.history.addHistoryCommand(first);
        f.history.addHistoryCommand(second);
        f.history.addHistoryCommand(unrelated);
        // Compares addresses, not contents: once added, second must refer to the very tree that
        // first holds.
        QCOMPARE(&second->beforeState(), &first->afterState());
        // Step 9 differs from the step 2 that second leaves behind, so sharing would change the
        // content. The command has to keep its own before state.
        QVERIFY(&unrelated->beforeState() != &second->afterState());
        QCOMPARE(historytest::stepOf(unrelated->beforeState()), 9);
        f.history.undo();
        // Undoing applies the undone command's own before state, 9, and not the predecessor's
        // after state, 2.
        QCOMPARE(f.filter->appliedSteps().back(), 9);
    }
};

// Generates main, which runs the test slots. The moc include after it is needed because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(HistoryCommandsTest)
#include "HistoryCommandsTest.moc"
