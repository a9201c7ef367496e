/*
 * Records an edit as two whole parameter trees and steps between them: undo and redo share apply
 * and differ only in the tree they pass. The entry texts are looked up once, at construction, so a
 * command does not keep the history controller.
 */
#include "history/HistoryCommandBase.h"

#include <tuple>

#include "history/HistoryCommandController.h"

namespace ui::history {

HistoryCommandBase::HistoryCommandBase(int id, const HistoryCommandController& history,
                                       std::weak_ptr<ICorrectionController> filterController,
                                       const Qel::Dictionary& afterState,
                                       const Qel::Dictionary& beforeState)
    : commandId(id),
      after(std::make_shared<const Qel::Dictionary>(afterState)),
      before(std::make_shared<const Qel::Dictionary>(beforeState)),
      filterController(std::move(filterController)) {
    // The pair's order is category first, then name; both texts are empty for an id missing from
    // the table.
    std::tie(categoryText, nameText) = history.getCommandInfoById(id);
}

HistoryCommandBase::HistoryCommandBase(int id, const HistoryCommandController& history,
                                       std::weak_ptr<ICorrectionController> filterController)
    : HistoryCommandBase(id, history, std::move(filterController), Qel::Dictionary(),
                         Qel::Dictionary()) {}

void HistoryCommandBase::undo() { apply(before); }

void HistoryCommandBase::redo() { apply(after); }

int HistoryCommandBase::id() const { return commandId; }

void HistoryCommandBase::setAfterState(const Qel::Dictionary& state) {
    // Makes a new tree instead of changing the old one, which a later command's before state or a
    // published snapshot may still share.
    after = std::make_shared<const Qel::Dictionary>(state);
}

QVariant HistoryCommandBase::valueRepresentation() const { return QVariant(); }

void HistoryCommandBase::updateValue(const QVariant&) {}

const QString& HistoryCommandBase::name() const { return nameText; }

const QString& HistoryCommandBase::category() const { return categoryText; }

const Qel::Dictionary& HistoryCommandBase::afterState() const { return *after; }

const Qel::Dictionary& HistoryCommandBase::beforeState() const { return *before; }

const HistoryCommandBase::State& HistoryCommandBase::sharedAfterState() const { return after; }

void HistoryCommandBase::shareBeforeStateWith(const HistoryCommandBase& predecessor) {
    // The pointer test skips the deep comparison when the tree is already shared. Requiring
    // equality keeps the result of undo unchanged; only the duplicate storage goes.
    if (before != predecessor.after && *before == *predecessor.after) before = predecessor.after;
}

void HistoryCommandBase::setName(const QString& text) { nameText = text; }

std::shared_ptr<ICorrectionController> HistoryCommandBase::lockFilterController() const {
    return filterController.lock();
}

void HistoryCommandBase::apply(const State& state) const {
    // The locked pointer keeps the controller alive for the whole call.
    if (const auto controller = filterController.lock())
        controller->applyCorrections(*state, std::make_shared<Qel::Progress>(), true);
}

}  // namespace ui::history
