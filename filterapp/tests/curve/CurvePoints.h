/*
 * Reads a channel's curve points through the model's item interface, as (x, y) pairs in row order.
 */
#pragma once

#include <vector>

#include "curve/LACModel.h"

namespace curvetest {

using Points = std::vector<ui::curve::LACModel::Point>;

// The points of a channel as a view reads them.
inline Points pointsOf(const ui::curve::LACModel& model, int channel) {
    using ui::curve::LACModel;
    Points points;
    // Each channel is a column, and the row count is asked for with an index in that column.
    const int count = model.rowCount(model.index(0, channel));
    for (int row = 0; row < count; ++row) {
        const QModelIndex index = model.index(row, channel);
        points.emplace_back(model.data(index, LACModel::XRole).toFloat(),
                            model.data(index, LACModel::YRole).toFloat());
    }
    return points;
}

}  // namespace curvetest
