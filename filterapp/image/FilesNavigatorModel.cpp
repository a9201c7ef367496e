/*
 * Keeps the URLs in a shared list helper, to which the Qt model calls are passed on, and adds a
 * current position that next() and previous() move.
 */
#include "image/FilesNavigatorModel.h"

namespace ui::image {

FilesNavigatorModel::FilesNavigatorModel()
    : files({{"filepath", [](const QUrl& file) { return QVariant(file); }}}) {}

int FilesNavigatorModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : files.rowCount();
}

QVariant FilesNavigatorModel::data(const QModelIndex& index, int role) const {
    return files.data(index, role);
}

QHash<int, QByteArray> FilesNavigatorModel::roleNames() const { return files.roleNames(); }

void FilesNavigatorModel::set(std::vector<QUrl> newFiles) {
    files.setItems(std::move(newFiles), *this);
    // The old position could lie past the end of a shorter list.
    position = 0;
}

const std::vector<QUrl>& FilesNavigatorModel::getFiles() const { return files.items(); }

unsigned FilesNavigatorModel::getIndex() const { return static_cast<unsigned>(position); }

QUrl FilesNavigatorModel::next() {
    if (files.items().empty()) return QUrl();
    // With three files the position stops at 2, since 3 is not below the size.
    if (position + 1 < files.items().size()) ++position;
    return getCurrentFile();
}

QUrl FilesNavigatorModel::previous() {
    if (files.items().empty()) return QUrl();
    if (position > 0) --position;
    return getCurrentFile();
}

QUrl FilesNavigatorModel::getCurrentFile() const {
    return files.items().empty() ? QUrl() : files.items()[position];
}

}  // namespace ui::image
