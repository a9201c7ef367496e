/*
 * Extends the base command's entry name with the ids of the control points, once, during
 * construction; the states and the controller go to the base class.
 */
#include "history/ControlPointHistoryCommand.h"

#include <QCoreApplication>
#include <QStringList>

namespace ui::history {

ControlPointHistoryCommand::ControlPointHistoryCommand(
    int id, const std::vector<int>& controlPointIds, const HistoryCommandController& history,
    std::weak_ptr<ICorrectionController> filterController, const Qel::Dictionary& afterState,
    const Qel::Dictionary& beforeState)
    : HistoryCommandBase(id, history, std::move(filterController), afterState, beforeState) {
    addItemsListToHistoryName(controlPointIds);
}

void ControlPointHistoryCommand::addItemsListToHistoryName(
    const std::vector<int>& controlPointIds) {
    QStringList ids;
    for (const int controlPointId : controlPointIds) ids.append(QString::number(controlPointId));
    // Ids 3 and 7 add " 3,7" to the translated text. The name is replaced by the result, so a
    // second call would append the ids again.
    setName(QCoreApplication::translate("ui::history::HistoryModel", name().toUtf8().constData()) +
            QLatin1Char(' ') + ids.join(QLatin1Char(',')));
}

}  // namespace ui::history
