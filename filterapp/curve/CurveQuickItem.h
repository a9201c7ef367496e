#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <boost/optional.hpp>
#include <vector>

#include "common/UICommon.h"
#include "curve/LACController.h"

class QQmlComponent;

namespace ui::curve {

// The painted item of the levels-and-curves widget: draws the curve of one channel of the curve
// model, keeps one handle item (made from `handle`) per point of that channel, and lets a press
// on the curve area add a point and drag it at once. The drawing area is the item less one
// handle size in each direction; a point's handle has its top-left corner at (x·w, (1 − y)·h).
// An item not larger than the handle size draws nothing and takes no mouse input.
class CurveQuickItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* curveModel READ getModel WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(ui::curve::LACController* lacController READ lacController WRITE setLacController)
    Q_PROPERTY(ui::common::UICommon::ColorChannel channel READ getChannel WRITE setChannel NOTIFY
                   channelChanged)
    Q_PROPERTY(
        QQmlComponent* handle READ handleComponent WRITE setHandleComponent NOTIFY handleChanged)
    Q_PROPERTY(QColor curveColor READ curveColor WRITE setCurveColor NOTIFY curveColorChanged)
    Q_PROPERTY(int thickness READ thickness WRITE setThickness NOTIFY thicknessChanged)
    Q_PROPERTY(int handleSize READ handleSize WRITE setHandleSize NOTIFY handleSizeChanged)
public:
    explicit CurveQuickItem(QQuickItem* parent = nullptr);
    ~CurveQuickItem() override;

    QAbstractListModel* getModel() const;
    void setModel(QAbstractListModel* model);
    LACController* lacController() const;
    void setLacController(LACController* lacController);
    ui::common::UICommon::ColorChannel getChannel() const;
    void setChannel(ui::common::UICommon::ColorChannel channel);
    QQmlComponent* handleComponent() const;
    void setHandleComponent(QQmlComponent* component);
    QColor curveColor() const;
    void setCurveColor(const QColor& color);
    int thickness() const;
    void setThickness(int thickness);
    int handleSize() const;
    void setHandleSize(int size);

    // The drawing area: the item less one handle size in each direction.
    double adjustedWidth() const;
    double adjustedHeight() const;
    QPointF normalizedToWidgetSize(const QPointF& point) const;

    void paint(QPainter* painter) override;
    void componentComplete() override;

    // Makes the handle list match the point count of the shown channel.
    void resetHandles();
    // Moves every handle to its point.
    void invalidateHandlePositions();
    // The normalised position of a mouse event (not limited to the curve area).
    QPointF getPointCenterByEvent(const QMouseEvent* event) const;
    const std::vector<QQuickItem*>& handleItems() const;

Q_SIGNALS:
    void modelChanged(QAbstractListModel* curveModel);
    void channelChanged(ui::common::UICommon::ColorChannel channel);
    void handleChanged(QQmlComponent* handle);
    void curveColorChanged(QColor curveColor);
    void thicknessChanged(int thickness);
    void handleSizeChanged(int handleSize);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    // Whether the item is larger than a handle in both directions.
    bool hasDrawingArea() const;
    // Repaints and, before the frame, moves the handles to their points.
    void refresh();
    void setHandlesProperty(const char* name, const QVariant& value);

    QPointer<QAbstractListModel> model;
    QPointer<LACController> controller;
    ui::common::UICommon::ColorChannel channel = ui::common::UICommon::RGB;
    QPointer<QQmlComponent> component;
    std::vector<QQuickItem*> handles;
    QColor color{QStringLiteral("gray")};
    int lineThickness = 3;
    int handleSide = 13;
    boost::optional<int> dragIndex;
};

}  // namespace ui::curve
