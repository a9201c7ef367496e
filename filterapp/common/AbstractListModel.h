#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QModelIndex>
#include <QVariant>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace ui::common {

// The rows and roles of a QML list model. The owning model derives from QAbstractListModel, keeps
// one instance, forwards rowCount, data and roleNames to it, and passes itself to the change
// operations, which send the owner's model notifications.
//
// Role ids are Qt::UserRole + 1 + the role's position in the table (257, 258, ...).
template <typename Container>
class AbstractListModel {
public:
    using Row = typename Container::value_type;
    using Getter = std::function<QVariant(const Row&)>;
    using Role = std::pair<QByteArray, Getter>;

    explicit AbstractListModel(std::vector<Role> roleTable, Container initialRows = Container())
        : roles(std::move(roleTable)), rows(std::move(initialRows)) {}

    int rowCount() const { return static_cast<int>(rows.size()); }

    const Container& items() const { return rows; }

    QHash<int, QByteArray> roleNames() const {
        QHash<int, QByteArray> names;
        for (std::size_t i = 0; i < roles.size(); ++i)
            names.insert(kFirstRole + static_cast<int>(i), roles[i].first);
        return names;
    }

    // The role's value for the index's row; an invalid QVariant for an invalid index, a role
    // outside the table, a row past the end, a role without a getter or a getter that throws.
    QVariant data(const QModelIndex& index, int role) const {
        if (!index.isValid() || index.row() >= rowCount() || role < kFirstRole ||
            role - kFirstRole >= static_cast<int>(roles.size()))
            return QVariant();
        const Getter& getter = roles[static_cast<std::size_t>(role - kFirstRole)].second;
        if (!getter) return QVariant();
        try {
            return getter(rows[static_cast<std::size_t>(index.row())]);
        } catch (...) {
            return QVariant();
        }
    }

    // Changes one row in place and announces it (all roles). The row must be a row of the list.
    void modifyElem(int row, const std::function<void(Row&)>& change, QAbstractListModel& owner) {
        change(rows[static_cast<std::size_t>(row)]);
        const QModelIndex changed = owner.index(row, 0);
        Q_EMIT owner.dataChanged(changed, changed, {});
    }

    void updateElem(int row, const Row& newRow, QAbstractListModel& owner) {
        modifyElem(
            row, [&newRow](Row& stored) { stored = newRow; }, owner);
    }

    // Makes the rows equal to the new list without resetting the model: rows that differ are
    // replaced one by one, extra rows are inserted at the end in one step, surplus rows removed
    // from the end in one step. Rows that stay equal send nothing.
    void setItems(Container newRows, QAbstractListModel& owner) {
        const std::size_t kept = std::min(rows.size(), newRows.size());
        for (std::size_t i = 0; i < kept; ++i) {
            if (!(rows[i] == newRows[i])) updateElem(static_cast<int>(i), newRows[i], owner);
        }
        if (newRows.size() > rows.size()) {
            Notifier::beginInsert(owner, rowCount(), static_cast<int>(newRows.size()) - 1);
            rows.insert(rows.end(), std::make_move_iterator(newRows.begin() + rows.size()),
                        std::make_move_iterator(newRows.end()));
            Notifier::endInsert(owner);
        } else if (newRows.size() < rows.size()) {
            removeElems(static_cast<int>(newRows.size()), rowCount() - 1, owner);
        }
    }

    // Appends one row.
    void appendElem(Row row, QAbstractListModel& owner) {
        Notifier::beginInsert(owner, rowCount(), rowCount());
        rows.push_back(std::move(row));
        Notifier::endInsert(owner);
    }

    // Removes the rows first to last (both included); both must be rows of the list.
    void removeElems(int first, int last, QAbstractListModel& owner) {
        Notifier::beginRemove(owner, first, last);
        rows.erase(rows.begin() + first, rows.begin() + last + 1);
        Notifier::endRemove(owner);
    }

private:
    static constexpr int kFirstRole = Qt::UserRole + 1;

    // The row notifications are protected members of QAbstractItemModel; this class only makes
    // them callable on behalf of the owning model.
    struct Notifier : QAbstractListModel {
        static void beginInsert(QAbstractListModel& model, int first, int last) {
            (model.*&Notifier::beginInsertRows)(QModelIndex(), first, last);
        }
        static void endInsert(QAbstractListModel& model) { (model.*&Notifier::endInsertRows)(); }
        static void beginRemove(QAbstractListModel& model, int first, int last) {
            (model.*&Notifier::beginRemoveRows)(QModelIndex(), first, last);
        }
        static void endRemove(QAbstractListModel& model) { (model.*&Notifier::endRemoveRows)(); }
    };

    std::vector<Role> roles;
    Container rows;
};

}  // namespace ui::common
