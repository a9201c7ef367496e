/*
 * Connects the navigator logic to QML and to the zoom and preview mode controllers. A change of
 * zoom, image size, preview size or cursor is first handed to the logic; then loadImageRect asks
 * for a render of the part now shown, and imageUpdateRequested tells QML about it. In the other
 * direction, the logic's own signals are re-emitted as Qt signals. The coordinate conversions read
 * the shown rectangle, the zoom factor and the image size afresh on each call, so this class keeps
 * no copy that could go stale.
 */
#include "image/NavigatorUIController.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "image/ImagePreviewZoneController.h"
#include "image/Rounding.h"
#include "image/ZoomUIController.h"
#include "qelframework/Progress.h"

namespace ui::image {

namespace {

using kav::plugin::logic::IntPoint;

int atLeastZero(int value) { return std::max(value, 0); }

// Sizes below 1 become 0.
int sizeOrZero(int value) { return value < 1 ? 0 : value; }

}  // namespace

NavigatorUIController::NavigatorUIController(
    std::shared_ptr<kav::plugin::logic::INavigatorController> logic, ZoomUIController& zoom,
    ImagePreviewZoneController& previewMode, QObject* parent)
    : QObject(parent),
      navigatorLogic(std::move(logic)),
      zoomController(zoom),
      previewZoneController(previewMode) {
    // The logic is shared and may outlive this object, while these lambdas capture `this`. Holding
    // the results as scoped connections ends the subscriptions on destruction. The Qt connections
    // further down need no such member, because `this` is their context object and Qt drops them
    // with it.
    positionConnection =
        navigatorLogic->cursorPositionUpdate.connect([this](const IntPoint& point) {
            Q_EMIT positionCorrectionNeeded(QPoint(point.x, point.y));
        });
    cursorSizeConnection = navigatorLogic->cursorSizeUpdate.connect(
        [this](const Qel::Size&) { Q_EMIT cursorSizeChanged(); });
    backgroundSizeConnection = navigatorLogic->backgroundImageSizeUpdate.connect(
        [this](const Qel::Size&) { Q_EMIT backgroundImageSizeChanged(); });
    enabledConnection = navigatorLogic->enabledUpdate.connect([this](bool isEnabled) {
        // A disabled navigator shows the whole image: QML puts its cursor back first.
        if (!isEnabled) {
            Q_EMIT positionCorrectionNeeded(QPoint(0, 0));
        }
        Q_EMIT enabledChanged();
    });
    connect(&zoomController, &ZoomUIController::zoomLevelUpdated, this,
            [this] { onZoomChanged(); });
    connect(&zoomController, &ZoomUIController::originalImageSizeChanged, this,
            [this] { onOriginalImageSizeChanged(); });
    connect(&previewZoneController, &ImagePreviewZoneController::modeChanged, this,
            [this] { updatePreviewZoneSize(); });
}

NavigatorUIController::~NavigatorUIController() = default;

void NavigatorUIController::registerProperties(QQmlApplicationEngine& engine, const QString& name) {
    // The context does not take ownership of the object, so whoever created it must keep it alive
    // while QML uses the name.
    engine.rootContext()->setContextProperty(name, this);
}

void NavigatorUIController::setPreviewZone(QQuickItem* item, const QQmlProperty& previewZoneSize) {
    if (item == nullptr) {
        return;
    }
    previewZone = item;
    // The notify signal reports later changes only, so the size the item already has is pushed
    // here.
    updatePreviewZoneSize();
    // The slot is found by its text, so updatePreviewZoneSize must stay a slot without parameters
    // under this exact name.
    previewZoneSize.connectNotifySignal(this, SLOT(updatePreviewZoneSize()));
}

void NavigatorUIController::updatePreviewZoneSize() {
    // The pointer is null until an item is registered and becomes null again when that item is
    // destroyed. A mode change can arrive at either time.
    if (previewZone == nullptr) {
        return;
    }
    int width = roundHalfUp(previewZone->width());
    int height = roundHalfUp(previewZone->height());
    if (width < 0 || height < 0) {
        return;
    }
    switch (previewZoneController.mode()) {
        case ImagePreviewZoneController::Mode::SIDE_BY_SIDE_VERTICAL:
            // Whole-number division drops an odd pixel: a height of 801 gives 400.
            height /= 2;
            break;
        case ImagePreviewZoneController::Mode::SIDE_BY_SIDE_HORIZONTAL:
            width /= 2;
            break;
        default:
            break;
    }
    // The logic must have the new size before the render is asked for, otherwise the old part
    // would be rendered.
    navigatorLogic->setPreviewZoneSize(Qel::Size{width, height});
    loadImageRect();
    Q_EMIT imageUpdateRequested();
}

void NavigatorUIController::onZoomChanged() {
    const QSize zoomed = zoomController.zoomedImageSize();
    if (zoomed.width() < 0 || zoomed.height() < 0) {
        return;
    }
    // Read before the zoomed size is set, because that call can change the cursor's size and the
    // old centre would then be lost.
    const Qel::Rect before = navigatorLogic->getCursor();
    navigatorLogic->setZoomedImageSize(
        Qel::Size{sizeOrZero(zoomed.width()), sizeOrZero(zoomed.height())});
    const Qel::Rect after = navigatorLogic->getCursor();
    // Shifts the corner by half the change in size, which keeps the centre in place. A cursor at x
    // 40 and 60 wide that shrinks to 30 moves to 40 + 15 = 55, and its centre stays at 70. A
    // cursor at x 10 that grows from 20 to 60 would land on -10 and is held at 0.
    navigatorLogic->moveCursorTo(IntPoint{atLeastZero(before.x + (before.w - after.w) / 2),
                                          atLeastZero(before.y + (before.h - after.h) / 2)});
    loadImageRect();
    Q_EMIT imageUpdateRequested();
}

void NavigatorUIController::onOriginalImageSizeChanged() {
    const QSize original = zoomController.originalImageSize();
    // A default-constructed QSize is -1 by -1 and stops here; a size of zero is passed on.
    if (original.width() < 0 || original.height() < 0) {
        return;
    }
    navigatorLogic->setOriginalImgeSize(
        Qel::Size{sizeOrZero(original.width()), sizeOrZero(original.height())});
    // Cursor and thumbnail size are read only after the new image size is set, so that both belong
    // to the new image. A thumbnail 200 wide with a cursor 80 wide gives x = 60. A cursor larger
    // than the thumbnail gives a negative position, which is left to the logic.
    const Qel::Rect cursor = navigatorLogic->getCursor();
    const Qel::Size background = navigatorLogic->getBackgroundImageSize();
    // The logic keeps the cursor inside the thumbnail; the zoom step that follows a load centres
    // it.
    navigatorLogic->moveCursorTo(
        IntPoint{(background.width - cursor.w) / 2, (background.height - cursor.h) / 2});
    loadImageRect();
    Q_EMIT imageUpdateRequested();
}

bool NavigatorUIController::enabled() const { return navigatorLogic->isEnabled(); }

QSize NavigatorUIController::cursorSize() const {
    const Qel::Rect cursor = navigatorLogic->getCursor();
    return {cursor.w, cursor.h};
}

QSize NavigatorUIController::backgroundImageSize() const {
    const Qel::Size size = navigatorLogic->getBackgroundImageSize();
    return {size.width, size.height};
}

float NavigatorUIController::scaleCorrection() const {
    return navigatorLogic->getBackgroundImageCorrection();
}

void NavigatorUIController::loadBackgroundImage() {
    const QSize original = zoomController.originalImageSize();
    // Stricter than the size handlers above: zero is refused too, since there is nothing to render
    // a thumbnail from.
    if (original.width() <= 0 || original.height() <= 0) {
        return;
    }
    navigatorLogic->loadBackgroundImage(std::make_shared<Qel::Progress>());
}

void NavigatorUIController::loadImageRect() {
    navigatorLogic->loadSelectedImage(std::make_shared<Qel::Progress>());
}

void NavigatorUIController::setScreenScaling(double scaling) {
    // Set before the thumbnail is asked for, so that the request is made under the new scaling.
    navigatorLogic->setOperationSystemScaling(scaling);
    loadBackgroundImage();
}

// Changes the logic's state only: unlike a cursor move, it asks for no render and sends no update
// request.
void NavigatorUIController::reset() {
    navigatorLogic->setZoomedImageSize(Qel::Size{0, 0});
    navigatorLogic->setOriginalImgeSize(Qel::Size{0, 0});
    navigatorLogic->moveCursorTo(IntPoint{0, 0});
}

void NavigatorUIController::moveCursorTo(const QPoint& position) {
    navigatorLogic->moveCursorTo(IntPoint{position.x(), position.y()});
    loadImageRect();
    Q_EMIT imageUpdateRequested();
}

void NavigatorUIController::panImage(const QPoint& delta) {
    navigatorLogic->panImage(IntPoint{delta.x(), delta.y()});
    loadImageRect();
    Q_EMIT imageUpdateRequested();
}

void NavigatorUIController::updateSelectedImage(bool silent) {
    loadImageRect();
    // The render is asked for either way; `silent` only holds back the signal to QML.
    if (!silent) {
        Q_EMIT imageUpdateRequested();
    }
}

float NavigatorUIController::zoomFactor() const { return zoomController.zoomFactor(); }

QRect NavigatorUIController::currentImageRect() const {
    const Qel::Rect rect = navigatorLogic->getCurrentImageRect();
    return {rect.x, rect.y, rect.w, rect.h};
}

QSize NavigatorUIController::zoomedImageRectSize() const {
    const QRect rect = currentImageRect();
    const double factor = zoomFactor();
    // Each side is rounded on its own: 101 pixels at factor 0.5 are 50.5 and become 51.
    return {roundHalfUp(rect.width() * factor), roundHalfUp(rect.height() * factor)};
}

QPoint NavigatorUIController::imageCenter() const {
    const QRect rect = currentImageRect();
    // The centre is taken in whole image pixels before scaling: x 10 and width 5 give 12, which at
    // factor 2 becomes 24, not 25.
    const int centerX = rect.x() + rect.width() / 2;
    const int centerY = rect.y() + rect.height() / 2;
    const float factor = zoomFactor();
    return {roundHalfUp(static_cast<float>(centerX) * factor),
            roundHalfUp(static_cast<float>(centerY) * factor)};
}

QPointF NavigatorUIController::clampToPreviewZone(const QPointF& point) const {
    // With the navigator disabled the whole image is shown and the point is returned unchanged,
    // even one outside the image.
    if (!enabled()) {
        return point;
    }
    // The last valid position is one less than the size: in a part shown 300 wide, x = 300 becomes
    // 299 and x = -4 becomes 0.
    const QSize shown = zoomedImageRectSize();
    const double x =
        point.x() < 0 ? 0.0 : std::min(point.x(), static_cast<double>(shown.width() - 1));
    const double y =
        point.y() < 0 ? 0.0 : std::min(point.y(), static_cast<double>(shown.height() - 1));
    return {x, y};
}

QPointF NavigatorUIController::getGlobalPoint(const QPointF& point) const {
    const QRect rect = currentImageRect();
    const double factor = zoomFactor();
    // The zoom is undone before the origin is added, because the origin is already in image
    // pixels. With the part starting at x 100 and factor 2, preview x 50 gives 100 + 25 = 125. The
    // factor must not be zero.
    return {rect.x() + point.x() / factor, rect.y() + point.y() / factor};
}

QPointF NavigatorUIController::getNormalizedPoint(const QPointF& point) const {
    const QPointF global = getGlobalPoint(point);
    const QSize original = zoomController.originalImageSize();
    // Image x 125 of 1000 gives 0.125, and points outside the image are pinned to its edge. An
    // image size must be known, as it is the divisor.
    return {std::clamp(global.x() / original.width(), 0.0, 1.0),
            std::clamp(global.y() / original.height(), 0.0, 1.0)};
}

QPointF NavigatorUIController::getDenormalizedPoint(const QPointF& point) const {
    const QSize original = zoomController.originalImageSize();
    const float factor = zoomFactor();
    double x = point.x() * factor * original.width();
    double y = point.y() * factor * original.height();
    // Only an enabled navigator has an offset to take off. Continuing the example, 0.125 of 1000
    // at factor 2 is 250, less the origin 100 × 2 = 200, which gives preview x 50 again. The
    // result is not clamped, so a point outside the shown part falls outside the preview.
    if (enabled()) {
        const QRect rect = currentImageRect();
        x -= roundHalfUp(static_cast<float>(rect.x()) * factor);
        y -= roundHalfUp(static_cast<float>(rect.y()) * factor);
    }
    return {x, y};
}

double NavigatorUIController::getNormilizedRange(double range) const {
    const QSize original = zoomController.originalImageSize();
    // The range is measured against the image's diagonal, so one number serves both directions.
    // For 3000 x 4000 the diagonal is 5000: 250 preview pixels at factor 0.5 give 250 / 5000 / 0.5
    // = 0.1.
    const double value = range / std::hypot(original.width(), original.height()) / zoomFactor();
    return std::clamp(value, 0.0, 1.0);
}

double NavigatorUIController::getDenormilizedRange(double range) const {
    const QSize original = zoomController.originalImageSize();
    // The reverse of getNormilizedRange, without its clamp: 5000 × 0.1 × 0.5 = 250.
    return std::hypot(original.width(), original.height()) * range * zoomFactor();
}

}  // namespace ui::image
