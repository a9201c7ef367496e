#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <array>
#include <utility>
#include <vector>

#include "qelframework/Curves.h"

namespace ui::curve {

// The levels-and-curves state of the five colour channels (ui::common::UICommon::ColorChannel
// R to L): per channel a list of points (the low point, middle points, the high point) and a
// gamma that moves the midtones. The low and high point are normalised curve-area coordinates;
// the middle points are curve coordinates relative to them and the gamma. A view reads channel c
// as column c; the point count of channel c is the row count under the index (0, c). Every
// change is announced as a change of the whole model (dataChanged with invalid indexes). The
// model stores what it is given: the editing limits are the controller's. GUI thread only.
class LACModel : public QAbstractListModel {
    Q_OBJECT
public:
    using Point = Qel::PointF;
    static constexpr int kChannelCount = 5;

    enum Roles { XRole = Qt::UserRole + 1, YRole, GammaRole, PointRole };
    // What getPointType answers.
    enum PointType { NoPoint = -1, LowPoint = 0, MiddlePoint = 1, HighPoint = 2 };

    explicit LACModel(QObject* parent = nullptr);

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // An invalid QVariant for an index that names no point (also a stale one).
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // With `single` false makes all five channels neutral, otherwise only `channel` (a channel
    // outside 0 to 4 is logged and changes nothing).
    void reset(bool single, int channel, bool notify);
    // Inserts a middle point at its place among the middle points (by x, then y) and returns its
    // index.
    int addCP(int channel, float x, float y);
    // Overwrites a point in place; the list is not sorted again.
    void moveCP(int channel, unsigned long index, float x, float y);
    // The low point goes back to (0, 0) and the high point to (1, 1); the other end keeps a y
    // at least 0.2 away. Middle points and invalid indexes are left alone.
    void resetCP(const QModelIndex& index);
    int getPointType(const QModelIndex& index) const;
    void removeCP(const QModelIndex& index);
    void updateGamma(int channel, float gamma);
    // The low and the high point of the index's channel. Throws std::runtime_error for an index
    // that names no point.
    std::pair<Point, Point> getSidePoints(const QModelIndex& index) const;
    int getHighPointIndex(const QModelIndex& index) const;
    // From QML: a channel outside 0 to 4 is logged and gives 0.
    Q_INVOKABLE float getXLowPoint(int channel) const;
    Q_INVOKABLE float getXHighPoint(int channel) const;
    Q_INVOKABLE float getGamma(int channel) const;
    // Overwrite the first or the last point without announcing it.
    void setLowPoint(int channel, float x, float y);
    void setHighPoint(int channel, float x, float y);
    // Keeps the low and high point and puts `points` between them, in the given order.
    void updateMiddlePoints(const std::vector<Point>& points, int channel);
    // Announces a change of the whole model without changing anything, so that every view
    // reads it again.
    void notifyAll();

    static bool isChannel(int channel);

private:
    // The points of a channel; throws std::out_of_range for a channel outside 0 to 4.
    std::vector<Point>& pointsOf(int channel);
    const std::vector<Point>& pointsOf(int channel) const;
    // The point an index names, or null for an invalid or stale index.
    const Point* pointAt(const QModelIndex& index) const;

    std::array<std::vector<Point>, kChannelCount> points;
    std::array<float, kChannelCount> gammas{};
};

}  // namespace ui::curve
