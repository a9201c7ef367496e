#pragma once

#include <QAbstractListModel>
#include <QUrl>
#include <vector>

#include "common/AbstractListModel.h"

namespace ui::image {

// The open files, in the order given, with a current position: one role, "filepath" (257), the
// file's URL.
class FilesNavigatorModel : public QAbstractListModel {
    Q_OBJECT
public:
    FilesNavigatorModel();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Makes the rows equal to the list (changed rows announced one by one, extra rows inserted
    // and surplus rows removed at the end) and the first row current.
    void set(std::vector<QUrl> files);
    const std::vector<QUrl>& getFiles() const;
    // The current position; 0 for an empty list.
    unsigned getIndex() const;
    // Moves one row forward (back), never past the last (first) row, and returns the current
    // file; an empty URL for an empty list.
    QUrl next();
    QUrl previous();
    // The current row; an empty URL for an empty list.
    QUrl getCurrentFile() const;

private:
    ui::common::AbstractListModel<std::vector<QUrl>> files;
    std::size_t position = 0;
};

}  // namespace ui::image
