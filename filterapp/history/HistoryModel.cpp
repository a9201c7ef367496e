/*
 * Presents the command rows to QML and leaves storage, lookup and row changes to commandRows,
 * which receives this model with each change. Rows hold untranslated texts; the role functions
 * translate category and name whenever they are read.
 */
#include "history/HistoryModel.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

namespace ui::history {
namespace {

QVariant translated(const QString& text) {
    // The context string is part of the translation key and must match the catalogue; a text
    // without a translation comes back unchanged.
    return QCoreApplication::translate("ui::history::HistoryModel", text.toUtf8().constData());
}

}  // namespace

HistoryModel::HistoryModel(QObject* parent)
    : QAbstractListModel(parent),
      commandRows({
          {"cmd_category", [](const CommandInfo& row) { return translated(row.category); }},
          {"cmd_name", [](const CommandInfo& row) { return translated(row.name); }},
          {"cmd_id", [](const CommandInfo& row) { return QVariant(row.id); }},
          {"cmd_active", [](const CommandInfo& row) { return QVariant(row.active); }},
          {"cmd_value", [](const CommandInfo& row) { return row.value; }},
      }) {}

void HistoryModel::registerProperties(QQmlApplicationEngine& engine, const QString& name) {
    engine.rootContext()->setContextProperty(name, this);
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    // A flat list: no row has children.
    return parent.isValid() ? 0 : commandRows.rowCount();
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    return commandRows.data(index, role);
}

QHash<int, QByteArray> HistoryModel::roleNames() const { return commandRows.roleNames(); }

const std::vector<CommandInfo>& HistoryModel::rows() const { return commandRows.items(); }

void HistoryModel::addCommand(const CommandInfo& command) {
    commandRows.appendElem(command, *this);
}

void HistoryModel::activateCommand(unsigned row, bool active) {
    // Also catches the 500 that the controller's currentIndex gives for an empty stack.
    if (row >= static_cast<unsigned>(commandRows.rowCount())) return;
    commandRows.modifyElem(
        static_cast<int>(row), [active](CommandInfo& command) { command.active = active; }, *this);
}

void HistoryModel::removeObsolete(unsigned row) {
    if (row >= static_cast<unsigned>(commandRows.rowCount())) return;
    // Both bounds are inclusive: with 5 rows and row 3, rows 3 and 4 go.
    commandRows.removeElems(static_cast<int>(row), commandRows.rowCount() - 1, *this);
}

void HistoryModel::removeOldest() {
    if (commandRows.rowCount() > 0) commandRows.removeElems(0, 0, *this);
}

void HistoryModel::reset(std::vector<CommandInfo> commands) {
    commandRows.setItems(std::move(commands), *this);
}

}  // namespace ui::history
