#include "image/RingMouseArea.h"

#include <QCursor>
#include <QHoverEvent>
#include <QMouseEvent>
#include <array>
#include <cmath>

#include "image/Rounding.h"

namespace ui::customQmlTypes {

namespace {

constexpr double kPi = 3.14159265358979323846;

// By sector: vertical, rising diagonal, horizontal, falling diagonal (the y axis points down).
constexpr std::array<Qt::CursorShape, 4> kSectorShapes = {Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                                          Qt::SizeHorCursor, Qt::SizeFDiagCursor};

// The sector, 0 to 3, of the direction (dx, dy); each is 45 degrees wide, centred on an axis or a
// diagonal. A vertical direction, the centre included, is sector 0: its slope is not a number
// that may be turned into an integer.
std::size_t sectorOf(double dx, double dy) {
    if (dx == 0.0) {
        return 0;
    }
    const double slope = dy / dx;
    const double sector = (std::atan(slope) + kPi / 2 + kPi / 8) / (kPi / 4);
    return static_cast<std::size_t>(sector) % kSectorShapes.size();
}

}  // namespace

RingMouseArea::RingMouseArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setCursor(Qt::SizeBDiagCursor);
}

double RingMouseArea::thickness() const { return ringThickness; }

void RingMouseArea::setThickness(double value) {
    // A NaN on either side compares unequal and is stored.
    if (value == ringThickness) {
        return;
    }
    ringThickness = value;
    Q_EMIT thicknessChanged(ringThickness);
}

QPointF RingMouseArea::center() const {
    return {static_cast<double>(static_cast<int>(width() * 0.5)),
            static_cast<double>(static_cast<int>(height() * 0.5))};
}

double RingMouseArea::calculateDistanceFromCenter(const QPointF& point) const {
    const QPointF offset = point - center();
    return std::sqrt(offset.x() * offset.x() + offset.y() * offset.y());
}

bool RingMouseArea::contains(const QPointF& point) const {
    return ringThickness > std::abs(calculateDistanceFromCenter(point) - width() * 0.5);
}

void RingMouseArea::updateCursor(const QPointF& point) {
    const QPointF offset = point - center();
    const Qt::CursorShape shape = kSectorShapes[sectorOf(offset.x(), offset.y())];
    if (cursor().shape() != shape) {
        setCursor(shape);
    }
}

void RingMouseArea::mousePressEvent(QMouseEvent* event) {
    const QPointF position = ui::image::roundHalfUp(event->localPos());
    if (!contains(position)) {
        event->ignore();
        return;
    }
    Q_EMIT pressed(2 * calculateDistanceFromCenter(position));
}

void RingMouseArea::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT newDiameter(2 * calculateDistanceFromCenter(ui::image::roundHalfUp(event->localPos())));
}

void RingMouseArea::mouseReleaseEvent(QMouseEvent* /*event*/) { Q_EMIT released(); }

void RingMouseArea::hoverMoveEvent(QHoverEvent* event) {
    updateCursor(ui::image::roundHalfUp(event->posF()));
}

}  // namespace ui::customQmlTypes
