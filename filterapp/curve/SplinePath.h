#pragma once

#include <QPainterPath>
#include <vector>

#include "qelframework/Curves.h"

class QAbstractItemModel;

namespace ui::curve {

using SplinePoints = std::vector<Qel::PointF>;

// The points of column `channel` of a curve model (role "point"), in list order; the middle
// points in curve coordinates, as stored. Empty without a model.
SplinePoints fetchSplinePoints(const QAbstractItemModel* model, int channel);
// Sets the y of every sample to the curve's output at its x. Throws std::runtime_error for fewer
// than two points.
void evaluateSpline(float gamma, const SplinePoints& points, SplinePoints& samples);
// The curve through `points` drawn in a width × height area (y pointing down), one straight
// segment per pixel column, shifted by `offset` in both directions. Empty without points or
// without a drawing area.
QPainterPath constructSplinePath(float gamma, const SplinePoints& points, double width,
                                 double height, float offset);

}  // namespace ui::curve
