#pragma once

#include <QJsonDocument>
#include <QObject>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVector>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "history/CommandInfoTable.h"
#include "history/HistoryModel.h"
#include "history/HistorySnapshot.h"
#include "logic/IProcessingEngine.h"

class QQmlApplicationEngine;

namespace ui::history {

class HistoryCommandBase;

// The undo/redo history of the application: one undo stack per open file, the active file's rows
// for QML, the current row, the comparison row of the before view and whether undo and redo are
// possible. Runs on the GUI thread; other threads read only getComparisonCommand and
// getSnapshot.
class HistoryCommandController : public QObject {
    Q_OBJECT
    Q_PROPERTY(unsigned currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(unsigned comparisonIndex READ comparisonIndex WRITE setComparisonIndex NOTIFY
                   comparisonIndexChanged)
    Q_PROPERTY(bool isRedoPossible MEMBER isRedoPossible NOTIFY isRedoPossibleChanged)
    Q_PROPERTY(bool isUndoPossible MEMBER isUndoPossible NOTIFY isUndoPossibleChanged)
public:
    enum CommandID {
        CP_DIAMETER = 0,
        CP_PARAM,
        CP_POSITION,
        CP_COLOR,
        CP_RESET,
        CP_ADD,
        CP_DELETE,
        CP_COPY,
        CP_ACTIVATE,
        CP_ACTIVATE_ALL,
        CP_GROUP,
        CP_UNGROUP,
        CP_RENAME,
        FILTER_PARAM,
        FILTER_RESET,
        INITIAL_STATE,
        PRESET,
        PARAM_PRESET,
        ORIGINAL_IMAGE,
        COLOR_FILTER,
        COLOR_FILTER_PRESET,
        COLOR_FILTER_RESET,
        FILM_TYPES,
        FILM_TYPES_PRESET,
        FILM_SENSITIVITY,
        LAC_ADJUST,
        LAC_RESET,
        FILM_TYPES_RESET,
        FINISHING_ADJUSTMENTS,
        VIGNETTE_PRESET,
        VIGNETTE,
        FILTER_VIGNETTE_CENTER,
        TONNING_PRESET,
        BORDER_TYPE,
        BORDER,
        FINISHING_ADJUSTMENTS_RESET,
        LAST_EDIT,
        GRAIN_TYPE,
        GRAIN_PARAM,
        GRAIN_RESET,
        MOR_VANE_PARAM,
        MOR_VANE_RESET,
        WHITE_BALANCE_APPLY,
        WHITE_BALANCE_TEMPERATURE,
        WHITE_BALANCE_ENABLED,
        WHITE_BALANCE_RADIUS,
        RESTORED_STATE,
        // Later kinds go last: the values above stay as QML and the tests know them.
        WHITE_BALANCE_RESET,
        CP_DEACTIVATE,
        CP_DEACTIVATE_ALL,
        // A point copied by an Alt-drag: one gesture, told apart from the duplicate command.
        CP_DRAG_COPY,
    };
    Q_ENUM(CommandID)

    // The undo limit of every stack; also the current row of an empty stack.
    static constexpr int kUndoLimit = 500;

    struct StackInfo {
        // Number of the stack's commands that are done; never above the stack's count.
        int position = 0;
        // Row shown in the comparison (before) preview.
        int comparisonIndex = 1;
        std::shared_ptr<QUndoStack> stack;
    };

    HistoryCommandController(std::shared_ptr<kav::plugin::logic::IProcessingEngine> engine,
                             const QJsonDocument& categories);
    ~HistoryCommandController() override;

    // Publishes the controller as "HistoryCommandController" and its model as
    // "HistoryCommandControllerModel".
    void registerProperties(QQmlApplicationEngine& engine);

    // Gives the history exactly `count` empty stacks and activates the first.
    void createStacks(unsigned long count);
    void setActiveStack(unsigned index);
    // Pushes the command on the active stack, which owns it from then on; the push applies its
    // after state.
    void addHistoryCommand(QUndoCommand* command);

    // Each emits aboutToStep first.
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    // Undoes step by step back to the row `index`.
    Q_INVOKABLE void undoGroup(unsigned index);
    // Redoes step by step forward to the row `index`.
    Q_INVOKABLE void redoGroup(unsigned index);

    bool canUndo() const;
    unsigned currentIndex() const;
    unsigned comparisonIndex() const;
    void setComparisonIndex(unsigned row);

    std::pair<QString, QString> getCommandInfoById(int id) const;
    // The active stack's command at the current row, or null. GUI thread only.
    virtual const QUndoCommand* getLastCommand() const;
    Qel::Dictionary getActiveStackCommandByIndex(unsigned index) const;
    // The after state of the active stack's last done command.
    Qel::Dictionary getActiveCommand() const;
    // The after state of the comparison row. Safe on any thread.
    Qel::Dictionary getComparisonCommand() const;
    // Copies of what other threads may read. Safe on any thread.
    HistorySnapshot getSnapshot() const;
    std::vector<Qel::Dictionary> getCorrectionsOfEachStack() const;
    // The stacks without a done command: files never edited since their last clear.
    std::vector<unsigned> getEmptyStacks() const;
    bool isActiveStackEmpty() const;

    void clearHistory(bool allStacks);
    // Clears the history of one file (stack `index`) alone.
    void clearStack(unsigned index);
    // Rebuilds the rows from the active stack.
    void updateUIModel();

    const HistoryModel& model() const;

Q_SIGNALS:
    // An undo or redo is about to change the state: a control whose edit is still open (a drag
    // or keys held) ends it now, so that it is recorded and the step acts on it.
    void aboutToStep();
    void currentIndexChanged();
    void comparisonIndexChanged();
    void isRedoPossibleChanged(bool isRedoPossible);
    void isUndoPossibleChanged(bool isUndoPossible);

private:
    struct SharedSnapshot {
        std::shared_ptr<const Qel::Dictionary> comparisonState;
        std::shared_ptr<const Qel::Dictionary> currentState;
        std::optional<HistorySnapshot::Preset> preset;
    };

    StackInfo& activeStackInfo();
    const StackInfo& activeStackInfo() const;
    const HistoryCommandBase* activeCommandAt(int index) const;
    static void clearStackInfo(StackInfo& info);
    CommandInfo createCommandInfo(const HistoryCommandBase& command, bool active) const;
    bool undoStep();
    void dropOldestRow(StackInfo& info);
    void updateRedoUndoPossible();
    void publishSnapshot();
    static std::shared_ptr<QUndoStack> createStack(QUndoGroup& group);

    HistoryModel historyModel;
    QUndoGroup group;
    std::vector<StackInfo> stacks;
    CommandInfoTable commandInfo;
    QJsonDocument categories;
    unsigned activeStackIndex = 0;
    std::shared_ptr<kav::plugin::logic::IProcessingEngine> engine;
    bool isRedoPossible = false;
    bool isUndoPossible = false;

    mutable std::mutex snapshotMutex;
    SharedSnapshot snapshot;
};

}  // namespace ui::history
