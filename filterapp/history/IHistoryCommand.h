#pragma once

#include <QUndoCommand>
#include <QVariant>

#include "qelframework/Dictionary.h"

namespace ui::history {

// One entry of a file's undo history.
class IHistoryCommand : public QUndoCommand {
public:
    using QUndoCommand::QUndoCommand;

    // Replaces the state that redo applies; used while an edit is still running, before the push.
    virtual void setAfterState(const Qel::Dictionary& state) = 0;
    // The value shown after the entry text in the history list; invalid when there is none.
    virtual QVariant valueRepresentation() const = 0;
    // Takes a new value for the entry.
    virtual void updateValue(const QVariant& value) = 0;
};

}  // namespace ui::history
