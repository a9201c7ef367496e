#pragma once

#include <QJsonDocument>
#include <QString>
#include <map>
#include <utility>

namespace ui::history {

// Command id to (category text, action text), as the history-categories document assigns them.
using CommandInfoTable = std::map<int, std::pair<QString, QString>>;

// Reads the document: an array of {"Caregory": text, "Actions": [{"id": n, "action": text}]}.
// The first entry of an id wins; a missing "id" counts as 0, missing texts as empty; a document
// that is not an array gives an empty table.
CommandInfoTable readCommandInfoTable(const QJsonDocument& document);

}  // namespace ui::history
