/*
 * Keeps each channel's curve in one vector whose first and last elements are its ends, and serves
 * it to views as rows. The neutral reset in the constructor puts both ends in place, and the later
 * code that takes the front, the back or the range between them relies on their staying there.
 * Edits by channel number reach the vector through pointsOf, which throws for a bad channel, while
 * index-based calls are first checked by pointAt. Edits finish in notifyAll, except the two end
 * setters and a reset asked to be silent.
 */
#include "curve/LACModel.h"

#include <QDebug>
#include <QPointF>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace ui::curve {

namespace {

const std::vector<LACModel::Point> kNeutralPoints{{0.0F, 0.0F}, {1.0F, 1.0F}};

void announceBadChannel(const char* operation, int channel) {
    qWarning().nospace() << operation << " requested for incorrect channel: " << channel;
}

}  // namespace

LACModel::LACModel(QObject* parent) : QAbstractListModel(parent) { reset(false, 0, true); }

bool LACModel::isChannel(int channel) { return channel >= 0 && channel < kChannelCount; }

std::vector<LACModel::Point>& LACModel::pointsOf(int channel) {
    if (!isChannel(channel)) throw std::out_of_range("No curve channel " + std::to_string(channel));
    return points[static_cast<std::size_t>(channel)];
}

const std::vector<LACModel::Point>& LACModel::pointsOf(int channel) const {
    return const_cast<LACModel*>(this)->pointsOf(channel);
}

// A view can hold an index after its point was removed, so the row is compared with the current
// size on every call instead of trusting that the index was once valid.
const LACModel::Point* LACModel::pointAt(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this || !isChannel(index.column())) return nullptr;
    const std::vector<Point>& channel = points[static_cast<std::size_t>(index.column())];
    if (index.row() < 0 || static_cast<std::size_t>(index.row()) >= channel.size()) return nullptr;
    return &channel[static_cast<std::size_t>(index.row())];
}

QModelIndex LACModel::index(int row, int column, const QModelIndex&) const {
    if (!isChannel(column) || row < 0 ||
        static_cast<std::size_t>(row) >= points[static_cast<std::size_t>(column)].size())
        return QModelIndex();
    return createIndex(row, column);
}

// The channel travels in the parent's column, so the root index has no rows. The parent must
// itself name a point, which index(0, channel) does as long as the channel has its ends.
int LACModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid() || !isChannel(parent.column())) return 0;
    return static_cast<int>(points[static_cast<std::size_t>(parent.column())].size());
}

QVariant LACModel::data(const QModelIndex& index, int role) const {
    const Point* point = pointAt(index);
    if (point == nullptr) return QVariant();
    switch (role) {
        case XRole:
            return point->first;
        case YRole:
            return point->second;
        case GammaRole:
            // Gamma belongs to the channel, so every row of a column gives the same value.
            return gammas[static_cast<std::size_t>(index.column())];
        case PointRole:
            return QPointF(static_cast<double>(point->first), static_cast<double>(point->second));
        default:
            qDebug() << "Incorrect role asked from LevelAndCurves";
            return QVariant();
    }
}

QHash<int, QByteArray> LACModel::roleNames() const {
    static const QHash<int, QByteArray> names{
        {XRole, "x"}, {YRole, "y"}, {GammaRole, "gamma"}, {PointRole, "point"}};
    return names;
}

void LACModel::reset(bool single, int channel, bool notify) {
    if (single) {
        if (!isChannel(channel)) {
            announceBadChannel("Reset LACModel", channel);
            return;
        }
        pointsOf(channel) = kNeutralPoints;
        gammas[static_cast<std::size_t>(channel)] = 0.0F;
    } else {
        points.fill(kNeutralPoints);
        gammas.fill(0.0F);
    }
    if (notify) notifyAll();
}

int LACModel::addCP(int channel, float x, float y) {
    std::vector<Point>& list = pointsOf(channel);
    const Point point{x, y};
    // The middle points lie between the first and the last element.
    const auto place = std::upper_bound(list.begin() + 1, list.end() - 1, point);
    const auto inserted = list.insert(place, point);
    notifyAll();
    return static_cast<int>(inserted - list.begin());
}

// An index past the end throws std::out_of_range before anything is written or announced. Callers
// keep x between the neighbours, because addCP searches the list as sorted.
void LACModel::moveCP(int channel, unsigned long index, float x, float y) {
    pointsOf(channel).at(index) = Point{x, y};
    notifyAll();
}

void LACModel::resetCP(const QModelIndex& index) {
    const int type = getPointType(index);
    if (type != LowPoint && type != HighPoint) return;
    std::vector<Point>& list = pointsOf(index.column());
    if (type == LowPoint) {
        list.front() = Point{0.0F, 0.0F};
        // Only y of the other end is adjusted: a high point at y 0.1 rises to 0.2, while one at
        // 0.6 stays.
        list.back().second = std::clamp(list.back().second, 0.2F, 1.0F);
    } else {
        list.back() = Point{1.0F, 1.0F};
        list.front().second = std::clamp(list.front().second, 0.0F, 0.8F);
    }
    notifyAll();
}

int LACModel::getPointType(const QModelIndex& index) const {
    // This check comes first because getHighPointIndex answers 0 for an invalid index, which could
    // pass for a real row.
    if (pointAt(index) == nullptr) return NoPoint;
    if (index.row() == 0) return LowPoint;
    if (index.row() == getHighPointIndex(index)) return HighPoint;
    return MiddlePoint;
}

// The ends are accepted here as well, so the caller must make sure that the index names a middle
// point.
void LACModel::removeCP(const QModelIndex& index) {
    if (pointAt(index) == nullptr) return;
    std::vector<Point>& list = pointsOf(index.column());
    list.erase(list.begin() + index.row());
    notifyAll();
}

void LACModel::updateGamma(int channel, float gamma) {
    // Called only for its range check, so that a bad channel throws before gammas is indexed.
    pointsOf(channel);
    gammas[static_cast<std::size_t>(channel)] = gamma;
    notifyAll();
}

std::pair<LACModel::Point, LACModel::Point> LACModel::getSidePoints(
    const QModelIndex& index) const {
    if (pointAt(index) == nullptr) throw std::runtime_error("Wrong index requested");
    const std::vector<Point>& list = pointsOf(index.column());
    return {list.front(), list.back()};
}

int LACModel::getHighPointIndex(const QModelIndex& index) const {
    if (pointAt(index) == nullptr) return 0;
    return static_cast<int>(pointsOf(index.column()).size()) - 1;
}

float LACModel::getXLowPoint(int channel) const {
    // Checked here so that a bad channel from QML is answered with 0; further on, index would be
    // invalid and getSidePoints would throw.
    if (!isChannel(channel)) {
        announceBadChannel("Low point", channel);
        return 0.0F;
    }
    return getSidePoints(index(0, channel)).first.first;
}

float LACModel::getXHighPoint(int channel) const {
    if (!isChannel(channel)) {
        announceBadChannel("High point", channel);
        return 0.0F;
    }
    return getSidePoints(index(0, channel)).second.first;
}

float LACModel::getGamma(int channel) const {
    if (!isChannel(channel)) {
        announceBadChannel("Gamma", channel);
        return 0.0F;
    }
    return gammas[static_cast<std::size_t>(channel)];
}

// A caller that sets the ends and then calls updateMiddlePoints gets one announcement covering all
// of it; an end set afterwards needs its own notifyAll.
void LACModel::setLowPoint(int channel, float x, float y) { pointsOf(channel).front() = {x, y}; }

void LACModel::setHighPoint(int channel, float x, float y) { pointsOf(channel).back() = {x, y}; }

void LACModel::updateMiddlePoints(const std::vector<Point>& middle, int channel) {
    std::vector<Point>& list = pointsOf(channel);
    // Built aside because the ends are copied from the list being replaced. Three middle points
    // give five elements, and an empty `middle` leaves just the two ends.
    std::vector<Point> rebuilt;
    rebuilt.reserve(middle.size() + 2);
    rebuilt.push_back(list.front());
    rebuilt.insert(rebuilt.end(), middle.begin(), middle.end());
    rebuilt.push_back(list.back());
    list = std::move(rebuilt);
    notifyAll();
}

// The empty role list tells views that any role may have changed.
void LACModel::notifyAll() { Q_EMIT dataChanged(QModelIndex(), QModelIndex(), {}); }

}  // namespace ui::curve
