/*
 * Serves a flat, append-only list of rows to views through a small table of roles. A role's place
 * in that table fixes its number, and data() and roleNames() both derive from it, so they stay in
 * step.
 */
#include "settings/SettingsPropertyModel.h"

#include <QCoreApplication>

namespace ui::settings {

SettingsPropertyModel::SettingsPropertyModel(QObject* parent)
    : SettingsPropertyModel(QList<ModelData>(), parent) {}

// The order of the role table matters: entry 0 becomes role 257 and entry 1 role 258, the number
// SettingsPropertyController uses to fetch a value.
SettingsPropertyModel::SettingsPropertyModel(const QList<ModelData>& initialRows, QObject* parent)
    : QAbstractListModel(parent),
      roles{{"title", [](const ModelData& row) { return QVariant(row.name); }},
            {"value", [](const ModelData& row) { return row.value; }}},
      rows(initialRows) {}

void SettingsPropertyModel::appendValue(const QString& name, const QVariant& value) {
    appendValues({ModelData{name, value}});
}

void SettingsPropertyModel::appendValues(const QList<ModelData>& newRows) {
    // An empty insertion would announce a last row before the first. With 3 rows present, adding 2
    // announces rows 3 to 4.
    if (newRows.isEmpty()) return;
    beginInsertRows(QModelIndex(), rows.size(), rows.size() + newRows.size() - 1);
    rows.append(newRows);
    endInsertRows();
}

void SettingsPropertyModel::appendLastUsedValue() {
    appendValue(
        QCoreApplication::translate("ui::settings::SettingsPropertyModel", "Use last setting"),
        QVariant());
}

int SettingsPropertyModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows.size();
}

QVariant SettingsPropertyModel::data(const QModelIndex& index, int role) const {
    // Role 258 gives 258 - 256 - 1 = 1, the "value" entry; built-in roles such as Qt::DisplayRole
    // give a negative position and an invalid result.
    const int position = role - Qt::UserRole - 1;
    if (!index.isValid() || index.row() < 0 || index.row() >= rows.size() || position < 0 ||
        position >= static_cast<int>(roles.size()))
        return QVariant();
    return roles[static_cast<std::size_t>(position)].second(rows[index.row()]);
}

QHash<int, QByteArray> SettingsPropertyModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (std::size_t i = 0; i < roles.size(); ++i)
        names.insert(Qt::UserRole + 1 + static_cast<int>(i), roles[i].first);
    return names;
}

}  // namespace ui::settings
