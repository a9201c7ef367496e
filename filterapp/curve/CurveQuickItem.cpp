/*
 * Shows one channel of the curve model and turns mouse input into controller calls. A change of
 * model data or channel first matches the number of handles to the points, then schedules a
 * polish, which places the handles, and a repaint. Both read gamma and points from the model
 * again, so no copy of the curve is kept here. A press asks the controller for a new point, whose
 * index is kept until release so that moves drag it.
 */
#include "curve/CurveQuickItem.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QQmlComponent>
#include <QQmlEngine>
#include <algorithm>

#include "curve/LACModel.h"
#include "curve/SplinePath.h"

namespace ui::curve {

CurveQuickItem::CurveQuickItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    setAntialiasing(true);
}

CurveQuickItem::~CurveQuickItem() {
    // Handles are also QObject children of this item. Deleting one takes it out of the parent's
    // child list, so the base destructor does not delete it again.
    for (QQuickItem* handle : handles) delete handle;
}

QAbstractListModel* CurveQuickItem::getModel() const { return model; }

void CurveQuickItem::setModel(QAbstractListModel* newModel) {
    if (newModel == model) return;
    model = newModel;
    Q_EMIT modelChanged(newModel);
    if (newModel == nullptr) return;
    connect(newModel, &QAbstractItemModel::dataChanged, this, [this, newModel] {
        // An earlier model stays connected; only the shown one moves the handles.
        if (newModel != model) return;
        resetHandles();
        refresh();
    });
    resetHandles();
    refresh();
}

LACController* CurveQuickItem::lacController() const { return controller; }

void CurveQuickItem::setLacController(LACController* lacController) { controller = lacController; }

ui::common::UICommon::ColorChannel CurveQuickItem::getChannel() const { return channel; }

void CurveQuickItem::setChannel(ui::common::UICommon::ColorChannel newChannel) {
    if (newChannel == channel) return;
    channel = newChannel;
    // The new channel may have another number of points. The signal comes last, so its slot from
    // componentComplete also reaches handles just made.
    resetHandles();
    refresh();
    Q_EMIT channelChanged(channel);
}

QQmlComponent* CurveQuickItem::handleComponent() const { return component; }

void CurveQuickItem::setHandleComponent(QQmlComponent* newComponent) {
    if (newComponent == component) return;
    component = newComponent;
    Q_EMIT handleChanged(newComponent);
}

QColor CurveQuickItem::curveColor() const { return color; }

void CurveQuickItem::setCurveColor(const QColor& newColor) {
    if (newColor == color) return;
    color = newColor;
    Q_EMIT curveColorChanged(color);
}

int CurveQuickItem::thickness() const { return lineThickness; }

void CurveQuickItem::setThickness(int newThickness) {
    if (newThickness == lineThickness) return;
    lineThickness = newThickness;
    Q_EMIT thicknessChanged(lineThickness);
}

int CurveQuickItem::handleSize() const { return handleSide; }

void CurveQuickItem::setHandleSize(int size) {
    if (size == handleSide) return;
    handleSide = size;
    Q_EMIT handleSizeChanged(handleSide);
}

double CurveQuickItem::adjustedWidth() const { return width() - handleSide; }

double CurveQuickItem::adjustedHeight() const { return height() - handleSide; }

QPointF CurveQuickItem::normalizedToWidgetSize(const QPointF& point) const {
    // Item coordinates grow downwards, so y is turned over: with an adjusted height of 200, y 0.25
    // lands at 150.
    return {point.x() * adjustedWidth(), (1.0 - point.y()) * adjustedHeight()};
}

bool CurveQuickItem::hasDrawingArea() const {
    return adjustedWidth() > 0.0 && adjustedHeight() > 0.0;
}

const std::vector<QQuickItem*>& CurveQuickItem::handleItems() const { return handles; }

void CurveQuickItem::paint(QPainter* painter) {
    if (!model || !hasDrawingArea()) return;
    // A column of the model is a channel, and gamma is read at the column's row 0.
    const float gamma = model->data(model->index(0, channel), LACModel::GammaRole).toFloat();
    const SplinePoints points = fetchSplinePoints(model, channel);
    if (points.size() < 2) return;
    // The last argument is half a handle in whole pixels, 6 for a side of 13, the same offset that
    // getPointCenterByEvent subtracts.
    const QPainterPath path = constructSplinePath(gamma, points, adjustedWidth(), adjustedHeight(),
                                                  static_cast<float>(handleSide / 2));
    painter->strokePath(path, QPen(QBrush(color), lineThickness));
}

void CurveQuickItem::componentComplete() {
    QQuickPaintedItem::componentComplete();
    resetHandles();
    refresh();
    // Connected only now: values set while the item was being built reach the handles when
    // resetHandles creates them.
    connect(this, &CurveQuickItem::handleSizeChanged, this, [this](int size) {
        setHandlesProperty("handleSize", size);
        refresh();
    });
    connect(this, &CurveQuickItem::channelChanged, this,
            [this](ui::common::UICommon::ColorChannel shown) {
                setHandlesProperty("channel", static_cast<int>(shown));
            });
}

void CurveQuickItem::setHandlesProperty(const char* name, const QVariant& value) {
    for (QQuickItem* handle : handles) handle->setProperty(name, value);
}

void CurveQuickItem::resetHandles() {
    // Before completion the handle component may not be set yet; completion makes the handles.
    if (!model || !isComponentComplete()) return;
    // The index at row 0 of the channel's column serves as the parent whose rows are counted. A
    // negative count is raised to 0, as the cast to unsigned would make it huge.
    const auto count =
        static_cast<std::size_t>(std::max(0, model->rowCount(model->index(0, channel))));
    // Surplus handles go from the end, so the remaining ones keep a customID equal to their place
    // in the list.
    while (handles.size() > count) {
        delete handles.back();
        handles.pop_back();
    }
    if (handles.size() < count && !component) {
        qDebug() << "Curve handles cannot be made without a handle component";
        return;
    }
    while (handles.size() < count) {
        QObject* created = component->create();
        // The cast gives null both when creation failed and when the component makes something
        // other than an item. Deleting null does nothing, so both cases share this branch.
        auto* handle = qobject_cast<QQuickItem*>(created);
        if (handle == nullptr) {
            qWarning() << "The curve handle component does not make an item:"
                       << component->errorString();
            delete created;
            return;
        }
        // Without C++ ownership the QML engine could collect an item that the list still points
        // to. The visual parent makes the handle appear; the QObject parent ties its lifetime to
        // this item.
        QQmlEngine::setObjectOwnership(handle, QQmlEngine::CppOwnership);
        handle->setParentItem(this);
        handle->setParent(this);
        handle->setProperty("customID", static_cast<int>(handles.size()));
        handle->setProperty("handleSize", handleSide);
        handle->setProperty("channel", static_cast<int>(channel));
        handles.push_back(handle);
    }
}

void CurveQuickItem::invalidateHandlePositions() {
    if (!model || !hasDrawingArea()) return;
    const float gamma = model->data(model->index(0, channel), LACModel::GammaRole).toFloat();
    const SplinePoints points = fetchSplinePoints(model, channel);
    const double w = adjustedWidth();
    const double h = adjustedHeight();
    // There may be fewer handles than points, when resetHandles could not make them all.
    const std::size_t n = std::min(points.size(), handles.size());
    for (std::size_t i = 0; i < n; ++i) {
        Qel::PointF point = points[i];
        // The first and last points are already in normalised coordinates. Those between are
        // stored relative to gamma and the two ends and must be converted before they are placed.
        if (i > 0 && i + 1 < points.size())
            point =
                Qel::LACCoordinatesToNormCoordinates(gamma, point, points.front(), points.back());
        QQuickItem* handle = handles[i];
        // Clamping keeps the handle inside the item even if the curve leaves the unit square. With
        // w at 200, x 0.5 gives 100 and x 1.1 gives 200.
        handle->setProperty("x", std::clamp(w * static_cast<double>(point.first), 0.0, w));
        handle->setProperty("y", std::clamp(h * (1.0 - static_cast<double>(point.second)), 0.0, h));
        handle->setProperty("customID", static_cast<int>(i));
    }
}

QPointF CurveQuickItem::getPointCenterByEvent(const QMouseEvent* event) const {
    const int half = handleSide / 2;
    // Reverses the placing of handles: with a side of 13 and a width of 213, an event at x 106
    // gives (106 - 6) / 200 = 0.5. Callers check hasDrawingArea first, which rules out a division
    // by zero.
    return {(event->x() - half) / adjustedWidth(), 1.0 - (event->y() - half) / adjustedHeight()};
}

void CurveQuickItem::mousePressEvent(QMouseEvent* event) {
    if (!hasDrawingArea()) {
        event->ignore();
        return;
    }
    // Keeps an enclosing item, such as a Flickable, from taking over the drag.
    setKeepMouseGrab(true);
    // A refused point gives no index, and the moves that follow then change nothing.
    if (controller) dragIndex = controller->addCP(channel, getPointCenterByEvent(event));
    event->accept();
}

void CurveQuickItem::mouseMoveEvent(QMouseEvent* event) {
    if (!hasDrawingArea()) {
        event->ignore();
        return;
    }
    if (controller && dragIndex)
        controller->moveCP(channel, *dragIndex, getPointCenterByEvent(event));
    event->accept();
}

void CurveQuickItem::mouseReleaseEvent(QMouseEvent* event) {
    setKeepMouseGrab(false);
    QQuickPaintedItem::mouseReleaseEvent(event);
    // The base handler ignores the event, so it is accepted after that call.
    event->accept();
    dragIndex.reset();
}

void CurveQuickItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
    // Handle positions and the path scale with the item's size.
    refresh();
}

// The scene graph calls this before the next frame, once polish() has asked for it.
void CurveQuickItem::updatePolish() { invalidateHandlePositions(); }

void CurveQuickItem::refresh() {
    // Both calls only schedule work, so several changes before one frame cost a single placing and
    // a single repaint.
    polish();
    update();
}

}  // namespace ui::curve
