/*
 * Builds the entry name from the command's text and the parameter's own name, and keeps the value
 * to show as text. The constructor sets the name, the first redo stores the value, and
 * valueRepresentation returns the stored text or, before that, reads the current one.
 */
#include "history/FilterParameterCommand.h"

#include <QCoreApplication>

namespace ui::history {
namespace {

constexpr int kValueRole = 257;
constexpr int kUiNameRole = 260;
constexpr int kUnitsRole = 264;

}  // namespace

FilterParameterCommand::FilterParameterCommand(
    const QString& modelName, const Qel::Dictionary& afterState, const Qel::Dictionary& beforeState,
    int row, std::weak_ptr<ICorrectionController> filterController,
    const HistoryCommandController& history, HistoryCommandController::CommandID id)
    : HistoryCommandBase(id, history, std::move(filterController), afterState, beforeState),
      modelName(modelName),
      row(row) {
    QString text;
    // An empty command text is skipped together with its blank, so the name then starts with the
    // parameter.
    if (!name().isEmpty())
        text =
            QCoreApplication::translate("ui::history::HistoryModel", name().toUtf8().constData()) +
            QLatin1Char(' ');
    if (const auto controller = lockFilterController())
        text +=
            controller->getParameterFieldById(modelName, static_cast<unsigned>(row), kUiNameRole)
                .toString()
                .simplified();
    setName(text);
}

void FilterParameterCommand::redo() {
    HistoryCommandBase::redo();
    // Kept from the first run on, so later changes of the parameter don't alter this entry's
    // value.
    if (pushedValue) return;
    if (const auto controller = lockFilterController()) pushedValue = readValue(*controller);
}

QVariant FilterParameterCommand::valueRepresentation() const {
    // Checked before the stored value, so "error" is returned even if a value was fixed earlier.
    const auto controller = lockFilterController();
    if (!controller) return QStringLiteral("error");
    return pushedValue ? *pushedValue : readValue(*controller);
}

QString FilterParameterCommand::readValue(const ICorrectionController& controller) const {
    const auto field = [&](int role) {
        return controller.getParameterFieldById(modelName, static_cast<unsigned>(row), role);
    };
    // A value of 12.6 with the units "%" gives "13%".
    return QString::number(qRound(field(kValueRole).toFloat())) + field(kUnitsRole).toString();
}

}  // namespace ui::history
