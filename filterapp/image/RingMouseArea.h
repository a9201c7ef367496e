#pragma once

#include <QPointF>
#include <QQuickItem>

namespace ui::customQmlTypes {

// A mouse area whose sensitive part is a ring: the band of 2 × thickness around the circle of
// radius width / 2, centred in the item. The control point widget puts it on the circle that
// shows a point's radius: a press on the circle and a drag report the diameter the circle should
// take, and the cursor is a resize arrow pointing away from the centre.
class RingMouseArea : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(double thickness READ thickness WRITE setThickness NOTIFY thicknessChanged)
public:
    explicit RingMouseArea(QQuickItem* parent = nullptr);

    double thickness() const;
    void setThickness(double thickness);

    // Whether the point lies strictly within the band.
    bool contains(const QPointF& point) const override;
    double calculateDistanceFromCenter(const QPointF& point) const;
    // The resize shape of the 45-degree sector the point lies in, seen from the centre.
    void updateCursor(const QPointF& point);

Q_SIGNALS:
    void pressed(double diameter);
    void newDiameter(double diameter);
    void released();
    void thicknessChanged(double thickness);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;

private:
    QPointF center() const;

    double ringThickness = 5.0;
};

}  // namespace ui::customQmlTypes
