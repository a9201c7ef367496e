#pragma once

#include <QSettings>

class QIODevice;

// The XML format of the configuration file "KavCollection.cfg": a "configuration" root holding
// "group" elements (attribute "name") of empty "key" elements (attributes "name", "type" and
// "value"; type "bool" with value "1"/"0" or type "string"). Keys in the settings map are
// "group/key". Registered with QSettings under the extension "cfg".
namespace ui::settings::legacy {

// Adds one entry per "bool" or "string" key; true when the document was read without error.
bool readXmlFile(QIODevice& device, QSettings::SettingsMap& map);

// Writes every "group/key" entry (others are skipped with a warning); false on a write error.
bool writeXmlFile(QIODevice& device, const QSettings::SettingsMap& map);

}  // namespace ui::settings::legacy
