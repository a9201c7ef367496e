/*
 * Stores the bin counts of each channel and one peak, and serves them through Qt's model interface
 * with the bin as row and the channel as column. setHistogramData overwrites the stored counts in
 * place and then emits dataChanged, after which a view reads them again through index and data.
 */
#include "histogram/HistogramModel.h"

#include <QDebug>
#include <algorithm>
#include <cstring>

#include "common/UICommon.h"

namespace ui::histogram {

void copyByteArrayToData(const Qel::Dictionary& dictionary, const std::string& key,
                         HistogramBins& destination) {
    bool isBytes = false;
    const Qel::ByteArray bytes = dictionary.GetValueForKey(key).AsByteArray(&isBytes);
    if (!isBytes || bytes.Count() == 0) return;
    // Integer division drops an incomplete last count and the minimum keeps the copy inside the
    // array: 10 bytes give 2 counts, 1030 bytes give 256.
    const std::size_t whole = std::min(bytes.Count() / sizeof(uint32_t), destination.size());
    std::memcpy(destination.data(), bytes.Bytes(), whole * sizeof(uint32_t));
}

HistogramModel::HistogramModel(QObject* parent) : QAbstractListModel(parent) {}

void HistogramModel::setHistogramData(const Qel::Dictionary& data) {
    peak = std::max(0, static_cast<int>(data.GetValueForKey("Peak").AsInt()));
    using ui::common::UICommon;
    copyByteArrayToData(data, "Red", counts[UICommon::R]);
    copyByteArrayToData(data, "Green", counts[UICommon::G]);
    copyByteArrayToData(data, "Blue", counts[UICommon::B]);
    copyByteArrayToData(data, "Luminance", counts[UICommon::L]);
    Q_EMIT dataChanged(QModelIndex(), QModelIndex(), {});
}

QModelIndex HistogramModel::index(int row, int column, const QModelIndex&) const {
    if (row < 0 || row >= kBinCount || column < 0 || column >= kChannelCount) return QModelIndex();
    return createIndex(row, column);
}

int HistogramModel::rowCount(const QModelIndex& parent) const {
    // The bins hang under a channel's index, not under the root, so a call without a parent gets 0
    // rows.
    if (!parent.isValid() || parent.model() != this || parent.column() < 0 ||
        parent.column() >= kChannelCount)
        return 0;
    return kBinCount;
}

QVariant HistogramModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.model() != this) return QVariant();
    switch (role) {
        case CountRole:
            // Needs no range check because index() refuses a row or column outside the arrays.
            return counts[static_cast<std::size_t>(index.column())]
                         [static_cast<std::size_t>(index.row())];
        // The peak is shared by the channels, so the cell asked for makes no difference.
        case PeakRole:
            return static_cast<unsigned>(peak);
        default:
            qDebug() << "Incorrect role asked from HistogramModel";
            return QVariant();
    }
}

QHash<int, QByteArray> HistogramModel::roleNames() const {
    // The peak has no name here, so it is read by its role number, as HistogramQuickItem does.
    static const QHash<int, QByteArray> names{{CountRole, "currentValue"}};
    return names;
}

}  // namespace ui::histogram
