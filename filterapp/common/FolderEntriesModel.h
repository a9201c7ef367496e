#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QUrl>
#include <string>
#include <vector>

#include "common/AbstractListModel.h"

namespace ui::common {

// The entries of one local folder, for a file window to list: its subfolders first, then its files
// whose names end in one of the given extensions (such as ".jpg", any letter case), each group
// sorted as desktop file windows sort names: by the language's collation, letter case ignored.
// Names that start with a dot are hidden ones and left out. The folder and its entries travel as
// file URLs that keep every byte of their names (platform/LocalFileUrl.h): a folder whose name is
// not UTF-8 is listed, and its files named, as any other. Roles: "fileName" (the name as shown),
// "fileIsDir", "fileURL". GUI thread only.
class FolderEntriesModel : public QAbstractListModel {
    Q_OBJECT
    // A new folder's entries replace the rows in place (the model is never reset), so that a view
    // keeps its items, such as the one whose click chose the folder, and only changes their
    // texts; rows beyond the new count are removed from the end.
    // The folder listed. A folder that cannot be read lists nothing.
    Q_PROPERTY(QUrl folder READ folder WRITE setFolder NOTIFY folderChanged)
    // The folder that holds it; empty at the root.
    Q_PROPERTY(QUrl parentFolder READ parentFolder NOTIFY folderChanged)

public:
    explicit FolderEntriesModel(QStringList extensions, QObject* parent = nullptr);

    QUrl folder() const;
    void setFolder(const QUrl& url);
    QUrl parentFolder() const;

    // Reads the folder again: entries made or removed since are shown or dropped.
    Q_INVOKABLE void refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void folderChanged();

private:
    struct Entry {
        std::string path;  // bytes, as the file system holds them
        QString shown;
        bool isFolder = false;
        bool operator==(const Entry& other) const {
            return path == other.path && isFolder == other.isFolder;
        }
    };

    std::vector<Entry> readEntries() const;

    QStringList extensions;
    std::string path;  // the folder's path as bytes, without a trailing separator but at the root
    AbstractListModel<std::vector<Entry>> rows;
};

}  // namespace ui::common
