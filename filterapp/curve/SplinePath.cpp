/*
 * Turns a channel's points into a drawable path: fetchSplinePoints reads them from the model, and
 * constructSplinePath lays out x positions, has evaluateSpline compute the curve over them and
 * maps the result to the drawing area.
 */
#include "curve/SplinePath.h"

#include <QAbstractItemModel>
#include <QPointF>
#include <stdexcept>

#include "curve/LACModel.h"

namespace ui::curve {

SplinePoints fetchSplinePoints(const QAbstractItemModel* model, int channel) {
    SplinePoints points;
    if (model == nullptr) return points;
    // For a channel LACModel does not have, the index is invalid and the count 0, so the list
    // stays empty.
    const int count = model->rowCount(model->index(0, channel));
    for (int row = 0; row < count; ++row) {
        const QPointF point =
            model->data(model->index(row, channel), LACModel::PointRole).toPointF();
        points.emplace_back(static_cast<float>(point.x()), static_cast<float>(point.y()));
    }
    return points;
}

void evaluateSpline(float gamma, const SplinePoints& points, SplinePoints& samples) {
    // Both ends are needed to form the inner range below; exactly two points give an empty
    // `middle`.
    if (points.size() < 2)
        throw std::runtime_error("Provided input data for lac spline is incorrect");
    const SplinePoints middle(points.begin() + 1, points.end() - 1);
    Qel::ComputeLAC(gamma, points.front(), points.back(), middle, samples);
}

QPainterPath constructSplinePath(float gamma, const SplinePoints& points, double width,
                                 double height, float offset) {
    QPainterPath path;
    // A drawing area of no width would give a single sample at 0 / 0.
    if (points.empty() || !(width > 0.0) || !(height > 0.0)) return path;
    SplinePoints samples;
    // One sample per unit of width, both borders included: a width of 200 gives 201 samples from 0
    // to 1.
    for (int i = 0; i <= width; ++i) samples.emplace_back(static_cast<float>(i / width), 0.0F);
    evaluateSpline(gamma, points, samples);
    const auto mapped = [&](const Qel::PointF& sample) {
        // Y is flipped because the painter's y grows downwards. With width 200, height 100 and
        // offset 5, the sample (0.5, 0.25) lands at (105, 80).
        return QPointF(
            static_cast<double>(sample.first) * width + static_cast<double>(offset),
            (1.0 - static_cast<double>(sample.second)) * height + static_cast<double>(offset));
    };
    path.moveTo(mapped(samples.front()));
    for (std::size_t i = 1; i < samples.size(); ++i) path.lineTo(mapped(samples[i]));
    return path;
}

}  // namespace ui::curve
