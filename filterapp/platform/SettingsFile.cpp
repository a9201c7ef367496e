#include "platform/SettingsFile.h"

#include <spdlog/spdlog.h>
#include <sys/stat.h>

#include <QFile>
#include <string>

#include "filesystem/SmallFile.h"

namespace dav::file {

bool isUsableSettingsFile(const QString& path) {
    const std::string name = QFile::encodeName(path).toStdString();
    std::string problem;
    if (!kav::filesystem::isSmallRegularFile(name, problem) && !problem.empty()) {
        spdlog::warn(
            "The settings file {} cannot be used: {}; the settings of this run are not "
            "kept",
            name, problem);
        return false;
    }
    // The store locks its file through "<file>.lock", which it makes anew each time; anything but
    // a regular file under that name (a stale lock) makes every write wait for it for ever.
    const std::string lock = name + ".lock";
    struct stat status {};
    if (::lstat(lock.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        spdlog::warn(
            "The settings file {} cannot be used: not a regular file; the settings of "
            "this run are not kept",
            lock);
        return false;
    }
    return true;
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
