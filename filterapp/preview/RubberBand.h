#pragma once

#include <QObject>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <optional>

namespace ui::customQmlTypes {

// The band a drag on the preview's background draws to select the control points in it. It
// follows the pointer from the press, in the output image's coordinates (preview pixels from the
// image's top-left corner), and shows only once the pointer has moved the platform's drag
// distance, so that a click stays a click. QML draws it from `shown` and `rect`.
class RubberBand : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QRectF rect READ rect NOTIFY changed)
public:
    explicit RubberBand(QObject* parent = nullptr);

    bool shown() const;
    // From the press to the pointer, with a positive width and height.
    QRectF rect() const;

    // A press at `position`: the band may start there.
    void begin(const QPointF& position);
    // The pointer moved to `position` with the button held.
    void extend(const QPointF& position);
    // The button went up: the band in whole preview pixels, its corners taken to the nearest
    // pixel, when one was shown; nothing after a click.
    std::optional<QRect> finish();
    // Drops the band without selecting.
    void cancel();

Q_SIGNALS:
    void changed();

private:
    std::optional<QPointF> start;
    QPointF end;
    bool isShown = false;
};

}  // namespace ui::customQmlTypes
