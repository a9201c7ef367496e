/*
 * Keeps three records of the active history in step: the Qt undo stack, the done count in position
 * and the rows of historyModel. Commands enter through addHistoryCommand; undoStep and redo then
 * move stack, row flag and position together. Each of these changes ends with publishSnapshot,
 * which makes the new states readable by other threads under a mutex, and then with
 * currentIndexChanged, which also refreshes the undo and redo flags. setActiveStack leaves the
 * rows alone, so updateUIModel must follow it when a different stack becomes active.
 */
#include "history/HistoryCommandController.h"

#include <spdlog/spdlog.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <algorithm>
#include <stdexcept>

#include "history/HistoryCommandBase.h"
#include "history/PresetCommand.h"

namespace ui::history {

HistoryCommandController::HistoryCommandController(
    std::shared_ptr<kav::plugin::logic::IProcessingEngine> engine, const QJsonDocument& categories)
    : commandInfo(readCommandInfoTable(categories)),
      categories(categories),
      engine(std::move(engine)) {
    createStacks(1);
    // The direct connection updates both flags before the emitting call returns.
    connect(this, &HistoryCommandController::currentIndexChanged, this,
            &HistoryCommandController::updateRedoUndoPossible, Qt::DirectConnection);
}

HistoryCommandController::~HistoryCommandController() = default;

void HistoryCommandController::registerProperties(QQmlApplicationEngine& qmlEngine) {
    qmlEngine.rootContext()->setContextProperty(QStringLiteral("HistoryCommandController"), this);
    historyModel.registerProperties(qmlEngine, QStringLiteral("HistoryCommandControllerModel"));
}

std::shared_ptr<QUndoStack> HistoryCommandController::createStack(QUndoGroup& group) {
    // The group is the stack's QObject parent, which also adds the stack to the group, while the
    // shared pointer owns it. The stacks member is declared after group and so destroyed first; in
    // the other order the group would delete stacks the pointers still own.
    auto stack = std::make_shared<QUndoStack>(&group);
    // Qt accepts an undo limit only while the stack is empty, so it is set before the first push.
    stack->setUndoLimit(kUndoLimit);
    return stack;
}

void HistoryCommandController::createStacks(unsigned long count) {
    if (count == 0) {
        spdlog::error("Stack count could not be zero!");
        return;
    }
    if (stacks.size() > count) {
        stacks.resize(count);
        // The old index may lie past the shortened list, where activeStackInfo would throw.
        activeStackIndex = 0;
    }
    for (StackInfo& info : stacks) {
        info.stack->clear();
        info.position = 0;
        info.comparisonIndex = 1;
    }
    historyModel.reset({});
    while (stacks.size() < count) stacks.push_back(StackInfo{0, 1, createStack(group)});
    setActiveStack(0);
}

void HistoryCommandController::setActiveStack(unsigned index) {
    if (index >= stacks.size()) {
        spdlog::error("Wrong history stack id: {}", index);
        return;
    }
    group.setActiveStack(stacks[index].stack.get());
    // Set before publishSnapshot, which finds the stack through this index; the signals come last
    // so that listeners read the new stack's values.
    activeStackIndex = index;
    publishSnapshot();
    Q_EMIT currentIndexChanged();
    Q_EMIT comparisonIndexChanged();
}

HistoryCommandController::StackInfo& HistoryCommandController::activeStackInfo() {
    return const_cast<StackInfo&>(std::as_const(*this).activeStackInfo());
}

const HistoryCommandController::StackInfo& HistoryCommandController::activeStackInfo() const {
    try {
        return stacks.at(activeStackIndex);
    } catch (const std::out_of_range& e) {
        spdlog::error("Exception handled during receiving current stack index: {}", e.what());
        throw;
    }
}

// Gives null for a command of another type and for an index outside the stack, such as the -1 that
// index() - 1 yields when nothing is done.
const HistoryCommandBase* HistoryCommandController::activeCommandAt(int index) const {
    return dynamic_cast<const HistoryCommandBase*>(activeStackInfo().stack->command(index));
}

void HistoryCommandController::addHistoryCommand(QUndoCommand* command) {
    StackInfo& info = activeStackInfo();
    QUndoStack& stack = *info.stack;
    auto* historyCommand = dynamic_cast<HistoryCommandBase*>(command);
    if (historyCommand) {
        // Done before the push, while index() - 1 still names the last done command, the one this
        // edit follows.
        if (const HistoryCommandBase* predecessor = activeCommandAt(stack.index() - 1))
            historyCommand->shareBeforeStateWith(*predecessor);
    }
    // The push deletes undone commands and adds one, so the count normally becomes doneBefore + 1:
    // with 300 of 500 done, it ends at 301. With all 500 done the limit deletes the oldest, and
    // the count stays at 500, equal to doneBefore. Comparing with the old count would mistake 300
    // done of 301 for that case.
    const int doneBefore = stack.index();
    stack.push(command);
    // position is also the first undone row: with 3 done of 5 rows, rows 3 and 4 go, matching the
    // commands the push deleted.
    if (info.position < historyModel.rowCount())
        historyModel.removeObsolete(static_cast<unsigned>(info.position));
    // Past the undo limit the stack has deleted its oldest command; its row goes with it.
    if (stack.count() == doneBefore) dropOldestRow(info);
    historyModel.addCommand(historyCommand ? createCommandInfo(*historyCommand, true)
                                           : CommandInfo{0, {}, {}, {}, true});
    // On a full stack dropOldestRow has taken position from 500 to 499, and this brings it back to
    // 500.
    info.position = std::min(info.position + 1, stack.count());
    publishSnapshot();
    Q_EMIT currentIndexChanged();
}

void HistoryCommandController::dropOldestRow(StackInfo& info) {
    historyModel.removeOldest();
    --info.position;
    // The comparison row follows its command; when that command was the one deleted, the row
    // now names the oldest remaining command, which the before view must show instead.
    if (info.comparisonIndex > 0) {
        // The same command now sits one row higher up, so the before image stays as it is and
        // needs no new request.
        --info.comparisonIndex;
        Q_EMIT comparisonIndexChanged();
    } else if (engine) {
        engine->requestInputImageUpdate(getActiveStackCommandByIndex(0),
                                        std::make_shared<Qel::Progress>());
    }
}

// The first command is never undone, whatever its id, so row 0 stays active: at position 2 an undo
// may be possible, at position 1 it is refused. A current command with the INITIAL_STATE id is
// refused at any position.
bool HistoryCommandController::canUndo() const {
    if (!group.canUndo()) return false;
    if (activeStackInfo().position == 1) return false;
    const QUndoCommand* command = getLastCommand();
    const auto* historyCommand = dynamic_cast<const HistoryCommandBase*>(command);
    return !historyCommand || historyCommand->id() != INITIAL_STATE;
}

bool HistoryCommandController::undoStep() {
    if (!canUndo()) return false;
    // Read before position falls, because the flag to clear belongs to the command being undone:
    // at position 3 that is row 2.
    const unsigned row = currentIndex();
    group.undo();
    historyModel.activateCommand(row, false);
    --activeStackInfo().position;
    publishSnapshot();
    Q_EMIT currentIndexChanged();
    return true;
}

void HistoryCommandController::undo() {
    // Emitted before canUndo is asked, since a listener may push an open edit, which this undo
    // then has to take back.
    Q_EMIT aboutToStep();
    undoStep();
}

void HistoryCommandController::redo() {
    Q_EMIT aboutToStep();
    // Checked after the signal: a command pushed by a listener deletes the undone ones, leaving
    // nothing to redo.
    if (!group.canRedo()) return;
    group.redo();
    // Raised first so that currentIndex names the redone row: position goes from 2 to 3 and row 2
    // becomes active.
    ++activeStackInfo().position;
    historyModel.activateCommand(currentIndex(), true);
    publishSnapshot();
    Q_EMIT currentIndexChanged();
}

// Uses undoStep, so aboutToStep is emitted once for the whole walk. From row 4 to index 1 it takes
// three steps and leaves position at 2. On an empty stack the range test can pass, because
// currentIndex is then 500, but the first step is refused.
void HistoryCommandController::undoGroup(unsigned index) {
    Q_EMIT aboutToStep();
    if (currentIndex() <= index) {
        spdlog::error("Index {} is out of history stack range!", index);
        return;
    }
    // An undo that is refused (the initial state, or nothing left to undo) ends the walk.
    while (currentIndex() > index && undoStep()) {
    }
}

// The current row itself is accepted and needs no step. Each step goes through redo and therefore
// emits aboutToStep again; the canRedo test ends the walk if a listener's push has removed the
// remaining commands.
void HistoryCommandController::redoGroup(unsigned index) {
    Q_EMIT aboutToStep();
    if (index < currentIndex() || index >= static_cast<unsigned>(historyModel.rowCount())) {
        spdlog::error("Index {} is out of history stack range!", index);
        return;
    }
    while (currentIndex() < index && group.canRedo()) redo();
}

// Emits only on a change, with the new value already stored for listeners that read the property.
// The undo flag follows canUndo rather than the group, so it is false at the first command.
void HistoryCommandController::updateRedoUndoPossible() {
    const bool redoPossible = group.canRedo();
    if (redoPossible != isRedoPossible) {
        isRedoPossible = redoPossible;
        Q_EMIT isRedoPossibleChanged(isRedoPossible);
    }
    const bool undoPossible = canUndo();
    if (undoPossible != isUndoPossible) {
        isUndoPossible = undoPossible;
        Q_EMIT isUndoPossibleChanged(isUndoPossible);
    }
}

unsigned HistoryCommandController::currentIndex() const {
    // With position 0 the unsigned subtraction wraps to the largest value and the min below turns
    // it into 500. A full stack has rows 0 to 499, so 500 never names a command.
    const unsigned row = static_cast<unsigned>(activeStackInfo().position) - 1u;
    return std::min(row, static_cast<unsigned>(kUndoLimit));
}

unsigned HistoryCommandController::comparisonIndex() const {
    return static_cast<unsigned>(activeStackInfo().comparisonIndex);
}

void HistoryCommandController::setComparisonIndex(unsigned row) {
    StackInfo& info = activeStackInfo();
    if (row == static_cast<unsigned>(info.comparisonIndex)) return;
    info.comparisonIndex = static_cast<int>(row);
    // Published before the engine request, so that getComparisonCommand already gives the new
    // row's state when the request is handled.
    publishSnapshot();
    if (engine)
        engine->requestInputImageUpdate(getActiveStackCommandByIndex(row),
                                        std::make_shared<Qel::Progress>());
    Q_EMIT comparisonIndexChanged();
}

std::pair<QString, QString> HistoryCommandController::getCommandInfoById(int id) const {
    const auto entry = commandInfo.find(id);
    return entry == commandInfo.end() ? std::pair<QString, QString>() : entry->second;
}

const QUndoCommand* HistoryCommandController::getLastCommand() const {
    return activeStackInfo().stack->command(static_cast<int>(currentIndex()));
}

Qel::Dictionary HistoryCommandController::getActiveStackCommandByIndex(unsigned index) const {
    const HistoryCommandBase* command = activeCommandAt(static_cast<int>(index));
    return command ? command->afterState() : Qel::Dictionary();
}

Qel::Dictionary HistoryCommandController::getActiveCommand() const {
    const HistoryCommandBase* command = activeCommandAt(activeStackInfo().stack->index() - 1);
    return command ? command->afterState() : Qel::Dictionary();
}

Qel::Dictionary HistoryCommandController::getComparisonCommand() const {
    std::shared_ptr<const Qel::Dictionary> state;
    {
        // Only the pointer is copied under the lock. The tree is immutable and this pointer keeps
        // it alive, so the larger copy can be made after unlocking, even if the GUI thread
        // publishes again meanwhile.
        std::lock_guard lock(snapshotMutex);
        state = snapshot.comparisonState;
    }
    return state ? *state : Qel::Dictionary();
}

HistorySnapshot HistoryCommandController::getSnapshot() const {
    SharedSnapshot shared;
    {
        std::lock_guard lock(snapshotMutex);
        // One lock covers all three members, so the copy never mixes two published states.
        shared = snapshot;
    }
    HistorySnapshot copy;
    if (shared.comparisonState) copy.comparisonState = *shared.comparisonState;
    if (shared.currentState) copy.currentState = *shared.currentState;
    copy.preset = shared.preset;
    return copy;
}

// Gathers the new values without the lock, as only the GUI thread changes the stacks, and locks
// just for the exchange. Call it after the stack, position and comparisonIndex are up to date. A
// row without a history command gives a null state, which readers receive as an empty tree.
void HistoryCommandController::publishSnapshot() {
    SharedSnapshot next;
    const auto afterStateAt = [this](int index) {
        const HistoryCommandBase* command = activeCommandAt(index);
        return command ? command->sharedAfterState() : nullptr;
    };
    next.comparisonState = afterStateAt(activeStackInfo().comparisonIndex);
    next.currentState = afterStateAt(static_cast<int>(currentIndex()));
    if (const auto* preset = dynamic_cast<const PresetCommand*>(getLastCommand()))
        next.preset = HistorySnapshot::Preset{preset->name(), preset->getPresetCategory()};
    std::lock_guard lock(snapshotMutex);
    snapshot = std::move(next);
}

std::vector<Qel::Dictionary> HistoryCommandController::getCorrectionsOfEachStack() const {
    std::vector<Qel::Dictionary> corrections;
    corrections.reserve(stacks.size());
    for (const StackInfo& info : stacks) {
        const auto* command =
            dynamic_cast<const HistoryCommandBase*>(info.stack->command(info.stack->index() - 1));
        // An empty stack still adds an entry, so that each result index equals its stack index.
        corrections.push_back(command ? command->afterState() : Qel::Dictionary());
    }
    return corrections;
}

std::vector<unsigned> HistoryCommandController::getEmptyStacks() const {
    std::vector<unsigned> empty;
    // Nothing here calls setClean, so a stack counts as clean only at index 0, with no command
    // done.
    for (std::size_t i = 0; i < stacks.size(); ++i)
        if (stacks[i].stack->isClean()) empty.push_back(static_cast<unsigned>(i));
    return empty;
}

bool HistoryCommandController::isActiveStackEmpty() const {
    return activeStackInfo().stack->isClean();
}

// The three values must change together; an old position would make currentIndex name a deleted
// command.
void HistoryCommandController::clearStackInfo(StackInfo& info) {
    info.stack->clear();
    info.position = 0;
    info.comparisonIndex = 1;
}

void HistoryCommandController::clearHistory(bool allStacks) {
    if (allStacks) {
        for (StackInfo& info : stacks) clearStackInfo(info);
    } else if (activeStackIndex < stacks.size()) {
        clearStackInfo(stacks[activeStackIndex]);
    } else {
        spdlog::error("Clearing the wrong history stack id: {}", activeStackIndex);
    }
    historyModel.reset({});
    publishSnapshot();
}

void HistoryCommandController::clearStack(unsigned index) {
    if (index >= stacks.size()) {
        spdlog::error("Clearing the wrong history stack id: {}", index);
        return;
    }
    clearStackInfo(stacks[index]);
    // The rows and the snapshot describe the active stack only, so clearing another one leaves
    // them valid.
    if (index != activeStackIndex) return;
    historyModel.reset({});
    publishSnapshot();
}

void HistoryCommandController::updateUIModel() {
    if (!group.activeStack()) {
        spdlog::error("There is no active history stack");
        return;
    }
    const QUndoStack& stack = *activeStackInfo().stack;
    const unsigned current = currentIndex();
    std::vector<CommandInfo> rows;
    rows.reserve(static_cast<std::size_t>(stack.count()));
    for (int i = 0; i < stack.count(); ++i) {
        const auto* command = dynamic_cast<const HistoryCommandBase*>(stack.command(i));
        // With 3 of 5 commands done, current is 2: rows 0 to 2 are active and rows 3 and 4 are
        // shown as undone.
        const bool active = static_cast<unsigned>(i) <= current;
        // A command of another type gets a blank row, which keeps row numbers equal to stack
        // indexes.
        rows.push_back(command ? createCommandInfo(*command, active)
                               : CommandInfo{0, {}, {}, {}, active});
    }
    historyModel.reset(std::move(rows));
    publishSnapshot();
    Q_EMIT currentIndexChanged();
    Q_EMIT comparisonIndexChanged();
}

CommandInfo HistoryCommandController::createCommandInfo(const HistoryCommandBase& command,
                                                        bool active) const {
    CommandInfo info{static_cast<unsigned>(command.id()), command.name(), command.category(),
                     command.valueRepresentation(), active};
    spdlog::debug("QMLCommand constructed: {} {} {} {} {}", info.id, info.name.toStdString(),
                  info.category.toStdString(), info.value.toString().toStdString(), info.active);
    return info;
}

const HistoryModel& HistoryCommandController::model() const { return historyModel; }

}  // namespace ui::history
