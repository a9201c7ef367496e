#pragma once

#include <QString>
#include <memory>

#include "history/ICorrectionController.h"
#include "history/IHistoryCommand.h"

namespace ui::history {

class HistoryCommandController;

// The base of every history command: an id, the texts of its entry, and the parameter trees
// after and before the edit. Redo applies the after state and undo the before state through the
// filter controller; both do nothing once the filter controller is gone.
//
// The trees are immutable once stored and held by shared pointers, so that a command's before
// state can share its storage with the after state of the command before it.
class HistoryCommandBase : public IHistoryCommand {
public:
    using State = std::shared_ptr<const Qel::Dictionary>;

    HistoryCommandBase(int id, const HistoryCommandController& history,
                       std::weak_ptr<ICorrectionController> filterController,
                       const Qel::Dictionary& afterState, const Qel::Dictionary& beforeState);
    HistoryCommandBase(int id, const HistoryCommandController& history,
                       std::weak_ptr<ICorrectionController> filterController);

    void undo() override;
    void redo() override;
    int id() const override;
    void setAfterState(const Qel::Dictionary& state) override;
    QVariant valueRepresentation() const override;
    void updateValue(const QVariant& value) override;

    const QString& name() const;
    const QString& category() const;
    const Qel::Dictionary& afterState() const;
    const Qel::Dictionary& beforeState() const;
    const State& sharedAfterState() const;

    // Lets the before state use the predecessor's after state when the two trees are equal.
    void shareBeforeStateWith(const HistoryCommandBase& predecessor);

protected:
    void setName(const QString& text);
    std::shared_ptr<ICorrectionController> lockFilterController() const;

private:
    void apply(const State& state) const;

    int commandId;
    QString categoryText;
    QString nameText;
    State after;
    State before;
    std::weak_ptr<ICorrectionController> filterController;
};

}  // namespace ui::history
