#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <array>
#include <cstdint>
#include <string>

#include "qelframework/Dictionary.h"

namespace ui::histogram {

using HistogramBins = std::array<uint32_t, 256>;

// Copies the counts of one channel of an engine histogram dictionary into `destination`: the
// value under `key` must be a byte array of 256 native 32-bit counts. A shorter array gives the
// whole counts it holds (the other bins keep theirs); a missing or empty one changes nothing.
void copyByteArrayToData(const Qel::Dictionary& dictionary, const std::string& key,
                         HistogramBins& destination);

// The counts of one engine histogram for the histogram item: channel c (ColorChannel R, G, B, L;
// RGB has no counts of its own) is column c, its 256 bins the rows under the index (0, c). Role
// "currentValue" (257) is a bin's count, role 258 the peak count. Every change is announced as a
// change of the whole model. GUI thread only.
class HistogramModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kChannelCount = 5;
    static constexpr int kBinCount = 256;
    enum Roles { CountRole = Qt::UserRole + 1, PeakRole };

    explicit HistogramModel(QObject* parent = nullptr);

    // Takes the peak and the channels a histogram dictionary holds ("Peak", "Red", "Green",
    // "Blue", "Luminance"); channels it lacks keep their counts. A negative peak is taken as 0.
    void setHistogramData(const Qel::Dictionary& data);

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    int peak = 0;
    std::array<HistogramBins, kChannelCount> counts{};
};

}  // namespace ui::histogram
