/*
 * Paints the model's counts as one closed path per shown channel. A change of the model or of the
 * channel only schedules a repaint through update(); paint then reads the peak, derives the
 * vertical scale from it and has channelPath and channelBrush supply the shape and fill. No counts
 * are kept here, so each paint reads them from the model again.
 */
#include "histogram/HistogramQuickItem.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "histogram/HistogramModel.h"

namespace ui::histogram {

using ui::common::UICommon;

HistogramQuickItem::HistogramQuickItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    setAntialiasing(true);
}

QAbstractListModel* HistogramQuickItem::histogramModel() const { return model; }

void HistogramQuickItem::setHistogramModel(QAbstractListModel* newModel) {
    if (newModel == model) return;
    // Without this, a replaced model that still exists would go on triggering repaints of this
    // item.
    disconnect(modelConnection);
    model = newModel;
    Q_EMIT modelChanged(newModel);
    if (newModel != nullptr)
        modelConnection =
            connect(newModel, &QAbstractItemModel::dataChanged, this, [this] { update(); });
}

UICommon::ColorChannel HistogramQuickItem::channel() const { return shownChannel; }

void HistogramQuickItem::setChannel(UICommon::ColorChannel newChannel) {
    shownChannel = newChannel;
    update();
}

HistogramQuickItem::CompositionMode HistogramQuickItem::compositionMode() const { return mode; }

void HistogramQuickItem::setCompositionMode(CompositionMode newMode) {
    if (newMode != mode) mode = newMode;
}

void HistogramQuickItem::paint(QPainter* painter) {
    if (!model) return;
    const int peak = model->data(model->index(0, 0), HistogramModel::PeakRole).toInt();
    // Without a peak there is no scale.
    if (peak <= 0) return;
    painter->setCompositionMode(static_cast<QPainter::CompositionMode>(mode));
    // Pixels per count: a height of 100 and a peak of 400 give 0.25, so a bin of 200 is drawn 50
    // high.
    const float scale = static_cast<float>(height()) / static_cast<float>(peak);
    const std::vector<int> channels = shownChannel == UICommon::RGB
                                          ? std::vector<int>{UICommon::R, UICommon::G, UICommon::B}
                                          : std::vector<int>{shownChannel};
    for (int shown : channels) {
        const QPainterPath path = channelPath(shown, scale);
        const QBrush brush = channelBrush(shown);
        const QPen pen(QBrush(brush.color()), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        painter->fillPath(path, brush);
        // With additive composition the stroke would add its colour again where it overlaps the
        // fill, so the outline is left out.
        if (mode != SRC_PLUS_DEST) painter->strokePath(path, pen);
    }
}

QPainterPath HistogramQuickItem::channelPath(int shown, float scale) const {
    QPainterPath path;
    if (!model) return path;
    // The row count is asked for under the channel's index, since the model reports no rows at its
    // root.
    const int bins = model->rowCount(model->index(0, shown));
    if (bins <= 0) return path;
    const double h = height();
    const int top = static_cast<int>(h);
    const double step = width() / bins;
    path.moveTo(0, h);
    for (int i = 0; i < bins; ++i) {
        // Rounded up to a whole pixel: a width of 300 and 256 bins make a step of about 1.17, so x
        // runs 0, 2, 3, 4.
        const double x = std::ceil(i * step);
        const float count = static_cast<float>(
            model->data(model->index(i, shown), HistogramModel::CountRole).toUInt());
        // Limited before the conversion, so that a bin far above the peak stays a number.
        const float bar = std::min(std::ceil(count * scale), static_cast<float>(top));
        // Y grows downwards, so the bar is subtracted from the height. Rounding up keeps small
        // counts visible: 0.1 of a pixel becomes 1.
        path.lineTo(x, h - static_cast<int>(bar));
    }
    // Drops to the baseline at the right edge and runs back to the start, which closes the area to
    // be filled.
    path.lineTo(step * bins, h);
    path.lineTo(0, h);
    return path;
}

QBrush HistogramQuickItem::channelBrush(int shown) const {
    switch (shown) {
        case UICommon::R:
            return QBrush(red);
        case UICommon::G:
            return QBrush(green);
        case UICommon::B:
            return QBrush(blue);
        case UICommon::L: {
            QLinearGradient gradient(0, 0, width(), 0);
            gradient.setColorAt(0, luminanceDark);
            gradient.setColorAt(1, luminanceLight);
            return QBrush(gradient);
        }
        // RGB gets no brush of its own, because paint splits it into three channels first.
        default:
            return QBrush();
    }
}

}  // namespace ui::histogram
