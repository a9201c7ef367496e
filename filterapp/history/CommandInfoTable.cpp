/*
 * Flattens the nested categories and actions into one map by command id, relying on Qt's JSON
 * defaults instead of reporting malformed input.
 */
#include "history/CommandInfoTable.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace ui::history {

CommandInfoTable readCommandInfoTable(const QJsonDocument& document) {
    CommandInfoTable table;
    for (const QJsonValue& categoryValue : document.array()) {
        const QJsonObject category = categoryValue.toObject();
        // The key has to match the document's spelling exactly; with another one the category text
        // would come out empty.
        const QString categoryText = category.value(QStringLiteral("Caregory")).toString();
        for (const QJsonValue& actionValue : category.value(QStringLiteral("Actions")).toArray()) {
            const QJsonObject action = actionValue.toObject();
            const int id = action.value(QStringLiteral("id")).toInt();
            table.try_emplace(id, categoryText, action.value(QStringLiteral("action")).toString());
        }
    }
    return table;
}

}  // namespace ui::history
