/*
 * Lets QDir filter and sort a folder's entries, which also works for resource paths, and converts
 * the results to standard strings.
 */
#include "common/FolderListing.h"

#include <QDir>
#include <QFileInfo>

namespace ui::common {

std::vector<std::string> getFilesInFolderUsingQDir(const boost::filesystem::path& folder,
                                                   const std::string& extension) {
    const QDir directory(QString::fromStdString(folder.string()));
    // The extension becomes a wildcard pattern: ".json" is matched as "*.json".
    const QFileInfoList entries =
        directory.entryInfoList({QStringLiteral("*") + QString::fromStdString(extension)},
                                QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(entries.size()));
    // filePath keeps the folder's path in front of the name, as the folder was given.
    for (const QFileInfo& entry : entries) paths.push_back(entry.filePath().toStdString());
    return paths;
}

}  // namespace ui::common
