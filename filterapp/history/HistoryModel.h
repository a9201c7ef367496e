#pragma once

#include <QAbstractListModel>
#include <vector>

#include "common/AbstractListModel.h"
#include "history/CommandInfo.h"

class QQmlApplicationEngine;

namespace ui::history {

// The active file's history as QML shows it, one row per command. Roles: "cmd_category" (257)
// and "cmd_name" (258), translated; "cmd_id" (259); "cmd_active" (260); "cmd_value" (261).
// Only the history controller changes it.
class HistoryModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit HistoryModel(QObject* parent = nullptr);

    void registerProperties(QQmlApplicationEngine& engine, const QString& name);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<CommandInfo>& rows() const;

    void addCommand(const CommandInfo& command);
    // Sets a row's active flag; a row that does not exist is left alone.
    void activateCommand(unsigned row, bool active);
    // Removes the rows from `row` to the last one in one step.
    void removeObsolete(unsigned row);
    // Removes the first row (the oldest command).
    void removeOldest();
    // Makes the rows follow the list; rows that stay equal send nothing.
    void reset(std::vector<CommandInfo> commands);

private:
    ui::common::AbstractListModel<std::vector<CommandInfo>> commandRows;
};

}  // namespace ui::history
