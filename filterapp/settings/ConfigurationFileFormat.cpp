/*
 * Registers the XML reader and writer as a QSettings format, wrapping both in one shared lock.
 */
#include "settings/ConfigurationFileFormat.h"

#include <mutex>

#include "settings/LegacyConfigFormat.h"

namespace ui::settings {
namespace {

// A local static is initialised once even when several threads make the first call.
std::mutex& fileAccess() {
    static std::mutex mutex;
    return mutex;
}

bool readLocked(QIODevice& device, QSettings::SettingsMap& map) {
    std::lock_guard lock(fileAccess());
    return legacy::readXmlFile(device, map);
}

bool writeLocked(QIODevice& device, const QSettings::SettingsMap& map) {
    std::lock_guard lock(fileAccess());
    return legacy::writeXmlFile(device, map);
}

}  // namespace

QSettings::Format configurationFileFormat() {
    // Static because each `registerFormat` call would take up another custom format.
    static const QSettings::Format format = QSettings::registerFormat(
        QStringLiteral("cfg"), readLocked, writeLocked, Qt::CaseSensitive);
    return format;
}

}  // namespace ui::settings
