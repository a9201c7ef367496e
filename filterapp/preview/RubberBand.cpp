/*
 * Turns a press, moves and a release into an optional rectangle: `begin` sets the anchor, `extend`
 * shows the band past the drag threshold, and `finish` hands it over and clears it.
 */
#include "preview/RubberBand.h"

#include <QGuiApplication>
#include <QStyleHints>

#include "image/Rounding.h"

namespace ui::customQmlTypes {

RubberBand::RubberBand(QObject* parent) : QObject(parent) {}

bool RubberBand::shown() const { return isShown; }

QRectF RubberBand::rect() const { return isShown ? QRectF(*start, end).normalized() : QRectF(); }

void RubberBand::begin(const QPointF& position) {
    cancel();
    start = position;
    end = position;
}

void RubberBand::extend(const QPointF& position) {
    if (!start) return;
    end = position;
    // The threshold counts only until the band shows; moving back near the press later shrinks it
    // without hiding it.
    if (!isShown &&
        (end - *start).manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
        return;
    isShown = true;
    Q_EMIT changed();
}

std::optional<QRect> RubberBand::finish() {
    std::optional<QRect> band;
    if (isShown) {
        // Read before `cancel`, after which `rect` returns an empty rectangle.
        const QRectF drawn = rect();
        band = QRect(ui::image::roundHalfUp(drawn.topLeft()),
                     ui::image::roundHalfUp(drawn.bottomRight()));
    }
    cancel();
    return band;
}

void RubberBand::cancel() {
    start.reset();
    if (!isShown) return;
    isShown = false;
    Q_EMIT changed();
}

}  // namespace ui::customQmlTypes
