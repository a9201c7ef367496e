#pragma once

#include <QPoint>
#include <QPointF>
#include <cmath>

namespace ui::image {

// The nearest integer, halves going towards positive infinity (2.5 gives 3, -2.5 gives -2): the
// rounding of every pointer position and every coordinate conversion of the image view.
inline int roundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

// A pointer position as an integer point, each coordinate rounded as above.
inline QPoint roundHalfUp(const QPointF& point) {
    return {roundHalfUp(point.x()), roundHalfUp(point.y())};
}

}  // namespace ui::image
