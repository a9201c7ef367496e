/*
 * Reads a folder from disk into a sorted vector of entries and hands it to the row container,
 * which answers the view's queries. Choosing a folder and refreshing take the same reading path;
 * only a changed path also emits the signal. Paths stay byte strings, and QString serves for the
 * shown name, extension matching and sorting.
 */
#include "common/FolderEntriesModel.h"

#include <QCollator>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/LocalFileUrl.h"

namespace ui::common {

namespace {

// The path without the separators that end it, but the root.
std::string withoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string childPath(const std::string& folder, const std::string& name) {
    // The root already ends in its separator: "/" and "a" give "/a", while "/x" and "a" give
    // "/x/a".
    return folder == "/" ? folder + name : folder + '/' + name;
}

}  // namespace

FolderEntriesModel::FolderEntriesModel(QStringList fileExtensions, QObject* parent)
    : QAbstractListModel(parent),
      extensions(std::move(fileExtensions)),
      rows({{"fileName", [](const Entry& entry) { return QVariant(entry.shown); }},
            {"fileIsDir", [](const Entry& entry) { return QVariant(entry.isFolder); }},
            {"fileURL", [](const Entry& entry) {
                 return QVariant(platform::localFileUrl(QByteArray::fromStdString(entry.path)));
             }}}) {}

QUrl FolderEntriesModel::folder() const {
    return path.empty() ? QUrl() : platform::localFileUrl(QByteArray::fromStdString(path));
}

void FolderEntriesModel::setFolder(const QUrl& url) {
    const std::string chosen = withoutTrailingSeparators(platform::localFilePath(url));
    // Compared after trimming, so a path that differs only in its ending separators neither reads
    // the folder again nor signals.
    if (chosen == path) return;
    path = chosen;
    // readEntries works on the path member, so that is set first; the signal comes last, when the
    // rows already match the new folder.
    rows.setItems(readEntries(), *this);
    Q_EMIT folderChanged();
}

QUrl FolderEntriesModel::parentFolder() const {
    const std::size_t separator = path.rfind('/');
    // The root and an unset path have no parent. Otherwise "/a/b" gives "/a", and "/a", whose only
    // separator is at 0, gives "/".
    if (path.size() <= 1 || separator == std::string::npos) return {};
    return platform::localFileUrl(
        QByteArray::fromStdString(separator == 0 ? std::string("/") : path.substr(0, separator)));
}

void FolderEntriesModel::refresh() { rows.setItems(readEntries(), *this); }

int FolderEntriesModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : rows.rowCount();
}

QVariant FolderEntriesModel::data(const QModelIndex& index, int role) const {
    return rows.data(index, role);
}

QHash<int, QByteArray> FolderEntriesModel::roleNames() const { return rows.roleNames(); }

std::vector<FolderEntriesModel::Entry> FolderEntriesModel::readEntries() const {
    std::vector<Entry> found;
    if (path.empty()) return found;
    std::error_code error;
    // The error-code forms do not throw: a folder that cannot be opened gives no entries, and a
    // failing step ends the loop with those found so far.
    for (std::filesystem::directory_iterator it(path, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        // Links count as what they lead to; a broken one, or an entry that went meanwhile, as
        // neither.
        std::error_code kindError;
        const bool isFolder = it->is_directory(kindError);
        const bool isFile = !isFolder && it->is_regular_file(kindError);
        if (kindError || (!isFolder && !isFile)) continue;
        QString shown = QString::fromStdString(name);
        // Only files must match an extension; folders pass. An empty extension list therefore
        // leaves just the folders.
        if (isFile &&
            std::none_of(extensions.begin(), extensions.end(), [&shown](const QString& extension) {
                return shown.endsWith(extension, Qt::CaseInsensitive);
            }))
            continue;
        found.push_back({childPath(path, name), std::move(shown), isFolder});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(found.begin(), found.end(), [&collator](const Entry& a, const Entry& b) {
        if (a.isFolder != b.isFolder) return a.isFolder;
        const int order = collator.compare(a.shown, b.shown);
        // Names that collate as equal, such as "a.jpg" and "A.jpg", fall back to their path bytes,
        // so their order is the same at each reading.
        return order != 0 ? order < 0 : a.path < b.path;
    });
    return found;
}

}  // namespace ui::common
