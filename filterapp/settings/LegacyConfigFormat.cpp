/*
 * Converts between the XML configuration document and the flat map that QSettings works with.
 * Reading keeps a running path: a group sets it, a key extends it, and the key's end stores the
 * entry and cuts the path back to the group. Writing goes the other way, opening and closing group
 * elements as the first part of the sorted keys changes. Only bool survives as a type of its own;
 * other values come back as text.
 */
#include "settings/LegacyConfigFormat.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtDebug>

namespace ui::settings::legacy {
namespace {

const QString kConfiguration = QStringLiteral("configuration");
const QString kGroup = QStringLiteral("group");
const QString kKey = QStringLiteral("key");
const QString kBool = QStringLiteral("bool");
const QString kString = QStringLiteral("string");

void cutLastComponent(QString& path) {
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0) path.truncate(slash);
}

}  // namespace

bool readXmlFile(QIODevice& device, QSettings::SettingsMap& map) {
    QXmlStreamReader reader(&device);
    QString path;
    QString pendingType;
    QString pendingValue;
    // atEnd() also turns true on a parse error, so the loop ends there; entries read before the
    // error stay in the map although the result is false.
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement: {
                const QStringRef name = reader.name();
                if (name == kConfiguration) break;
                if (!path.isEmpty()) path += QLatin1Char('/');
                const QXmlStreamAttributes attributes = reader.attributes();
                if (name == kGroup) {
                    // A group replaces the path instead of extending it. Group "A" followed by key
                    // "B" takes the path from "A" through "A/" to "A/B".
                    path = attributes.value(QStringLiteral("name")).toString();
                } else if (name == kKey) {
                    path += attributes.value(QStringLiteral("name")).toString();
                    pendingType = attributes.value(QStringLiteral("type")).toString();
                    pendingValue = attributes.value(QStringLiteral("value")).toString();
                }
                break;
            }
            case QXmlStreamReader::EndElement:
                if (!pendingType.isEmpty() && !path.isEmpty()) {
                    if (pendingType == kBool || pendingType == kString) {
                        // Only the exact text "1" is true, so "true" or an empty value reads as
                        // false.
                        map.insert(path, pendingType == kBool
                                             ? QVariant(pendingValue == QLatin1String("1"))
                                             : QVariant(pendingValue));
                        pendingType.clear();
                        pendingValue.clear();
                    }
                    cutLastComponent(path);
                } else if (reader.name() == kGroup) {
                    path.clear();
                }
                break;
            default:
                break;
        }
    }
    return !reader.hasError();
}

bool writeXmlFile(QIODevice& device, const QSettings::SettingsMap& map) {
    QXmlStreamWriter writer(&device);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(kConfiguration);
    QString currentGroup;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // Exactly one slash is accepted: "A/B" gives two parts, while "A" and "A/B/C" are skipped
        // without making the result false.
        const QStringList parts = it.key().split(QLatin1Char('/'));
        if (parts.size() != 2) {
            qWarning() << "Invalid group provided to the legacy KAV format writer " << parts;
            continue;
        }
        // The map is sorted, so keys with the prefix "A/" are neighbours and share one element.
        // The previous group has to be closed first, or the new one would nest inside it.
        if (parts[0] != currentGroup) {
            if (!currentGroup.isEmpty()) writer.writeEndElement();
            writer.writeStartElement(kGroup);
            writer.writeAttribute(QStringLiteral("name"), parts[0]);
            currentGroup = parts[0];
        }
        writer.writeStartElement(kKey);
        writer.writeAttribute(QStringLiteral("name"), parts[1]);
        const QVariant& value = it.value();
        if (value.type() == QVariant::Bool) {
            writer.writeAttribute(QStringLiteral("type"), kBool);
            writer.writeAttribute(QStringLiteral("value"),
                                  value.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
        } else {
            // An int 3 is written as the string "3" and reads back as a QString, which toInt()
            // still converts.
            writer.writeAttribute(QStringLiteral("type"), kString);
            writer.writeAttribute(QStringLiteral("value"), value.toString());
        }
        writer.writeEndElement();
    }
    if (!currentGroup.isEmpty()) writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return !writer.hasError();
}

}  // namespace ui::settings::legacy
