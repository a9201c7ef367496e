#include "platform/SettingsFile.h"

#include <spdlog/spdlog.h>

#include <QFile>
#include <string>

#include "filesystem/SmallFile.h"

namespace dav::file {

bool isUsableSettingsFile(const QString& path) {
    const std::string name = QFile::encodeName(path).toStdString();
    std::string problem;
    if (kav::filesystem::isSmallRegularFile(name, problem) || problem.empty()) return true;
    spdlog::warn("The settings file {} cannot be used: {}; the settings of this run are not kept",
                 name, problem);
    return false;
}

QString unusedSettingsPath() {
    // /dev/null is a device on every system, never a folder: every name below it fails at once
    // with "Not a directory", for reading, writing and locking alike.
    return QStringLiteral("/dev/null/settings");
}

QString settingsStorePath(const QString& path) {
    return isUsableSettingsFile(path) ? path : unusedSettingsPath();
}

}  // namespace dav::file
