/*
 * Turns mouse, hover and key events over the preview into calls on the zoom, navigator, loupe,
 * control point, vignette and colour controllers. Positions are kept as screen points and mapped
 * into the output or image section where they are used. A press goes to the tool that is active;
 * without one it starts a selection band, which moves extend and the release finishes. While Space
 * is held, drags pan the image instead. The controllers arrive through setters as plain QObjects
 * and may be null.
 */
#include "preview/PreviewZone.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QQmlEngine>
#include <algorithm>

#include "filter/VignetteController.h"
#include "filter/colorPicker/ColorPickerController.h"
#include "filter/controlPoint/ControlPointsController.h"
#include "filter/whiteBalance/WhiteBalanceController.h"
#include "image/GlobalEventNotifier.h"
#include "image/NavigatorUIController.h"
#include "image/Rounding.h"
#include "image/SubImageUIController.h"
#include "image/ZoomUIController.h"

namespace ui::customQmlTypes {

namespace {

using ui::colorPicker::ColorPickerController;
using ui::image::roundHalfUp;

constexpr int moveTimerIntervalMs = 50;
const char* const imageSectionName = "ImagePreviewSection";
const char* const outputSectionName = "ImagePreviewOutputSection";
const char* const colorPickerIcon = ":/res/images/cursor-colorpicker-white.svg";
const char* const addPointIcon = ":/res/images/controlpoint/cursors/still.svg";

bool isSideBySide(const QQuickItem* imageSection) {
    // The QML section tells its layout only through its state name; `handleSubImageRect` tests the
    // same two names, so a renamed state has to be changed in both places.
    const QString state = imageSection->property("state").toString();
    return state == QLatin1String("sideBySideHorizontal") ||
           state == QLatin1String("sideBySideVertical");
}

// Whether the item shows the screen point. An item without area (the output while no photograph
// is shown) shows none, though Qt counts its corner point as inside it.
bool containsGlobal(const QQuickItem* item, const QPoint& globalPos) {
    return item->width() > 0 && item->height() > 0 &&
           item->contains(item->mapFromGlobal(globalPos));
}

// A cursor showing the image, its hot spot at the image's centre.
QCursor centredCursor(const char* image) { return QCursor(QPixmap(QString::fromLatin1(image))); }

}  // namespace

PreviewZone::PreviewZone(QQuickItem* parent) : QQuickItem(parent) {
    setObjectName(staticObjectName());
    moveTimer.setSingleShot(true);
    moveTimer.setInterval(moveTimerIntervalMs);
    // Emits the position stored last, not the one that started the timer.
    connect(&moveTimer, &QTimer::timeout, this,
            [this] { Q_EMIT mouseMoveDetected(pendingGlobalPos); });
    // Without this Qt delivers no hover events, and the cursor, the loupe position and the
    // `hovered` property would not follow the mouse.
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    connect(this, &PreviewZone::mouseMoveDetected, this, &PreviewZone::onMouseMoveDetected);
}

void PreviewZone::registerType() {
    qmlRegisterType<PreviewZone>("PreviewZone", 1, 0, "PreviewZone");
}

QString PreviewZone::staticObjectName() { return QStringLiteral("PreviewZoneObjectName"); }

QObject* PreviewZone::controlPointsControllerObject() const { return controlPoints; }
QObject* PreviewZone::subImageControllerObject() const { return subImage; }
QObject* PreviewZone::zoomControllerObject() const { return zoom; }
QObject* PreviewZone::navigatorControllerObject() const { return navigator; }
QObject* PreviewZone::colorPickerControllerObject() const { return colorPicker; }
QObject* PreviewZone::vignetteControllerObject() const { return vignette; }
QObject* PreviewZone::whiteBalanceControllerObject() const { return whiteBalance; }
QObject* PreviewZone::globalEventNotifierObject() const { return eventNotifier; }

void PreviewZone::setControlPointsController(QObject* controller) {
    // The cast gives null for a null object and for one of another type, so passing either unsets
    // the controller.
    controlPoints = qobject_cast<ui::controlPoint::ControlPointsController*>(controller);
    if (controlPoints == nullptr) return;
    connect(controlPoints,
            &ui::controlPoint::ControlPointsController::isAddingControlPointsEnabledChanged, this,
            [this] {
                // The pointer is tested again because the setter may have cleared it since the
                // connection was made. Taking the focus matters because `focusOutEvent` is what
                // ends the adding mode when the user turns to another control.
                if (controlPoints != nullptr && controlPoints->getIsAddingControlPointsEnabled()) {
                    forceActiveFocus();
                }
            });
}

void PreviewZone::setSubImageController(QObject* controller) {
    subImage = qobject_cast<ui::image::SubImageUIController*>(controller);
}

void PreviewZone::setZoomController(QObject* controller) {
    zoom = qobject_cast<ui::image::ZoomUIController*>(controller);
}

void PreviewZone::setNavigatorController(QObject* controller) {
    navigator = qobject_cast<ui::image::NavigatorUIController*>(controller);
    if (navigator != nullptr) {
        // The property is looked up at this moment, so the image section must already exist as a
        // child; otherwise the navigator gets an invalid property.
        navigator->setPreviewZone(this, getPreviewZoneSizeProperty());
    }
}

void PreviewZone::setColorPickerController(QObject* controller) {
    colorPicker = qobject_cast<ColorPickerController*>(controller);
}

void PreviewZone::setVignetteController(QObject* controller) {
    vignette = qobject_cast<ui::VignetteController*>(controller);
}

void PreviewZone::setWhiteBalanceController(QObject* controller) {
    whiteBalance = qobject_cast<ui::filter::WhiteBalanceController*>(controller);
}

void PreviewZone::setGlobalEventNotifier(QObject* notifier) {
    eventNotifier = qobject_cast<ui::common::GlobalEventNotifier*>(notifier);
    if (eventNotifier == nullptr) return;
    connect(eventNotifier, &ui::common::GlobalEventNotifier::mouseClickDetected, this,
            &PreviewZone::cancelRequestedPin);
}

int PreviewZone::buttonComparisonRotateWidth() const { return rotateWidth; }

void PreviewZone::setButtonComparisonRotateWidth(int width) {
    if (width == rotateWidth) return;
    rotateWidth = width;
    Q_EMIT buttonComparisonRotateWidthChanged();
}

bool PreviewZone::spaceHeld() const { return isSpaceHeld; }

void PreviewZone::setSpaceHeld(bool held) {
    // The signal is emitted only on a real change, which keeps repeated key events from waking
    // bindings each time.
    if (held == isSpaceHeld) return;
    isSpaceHeld = held;
    Q_EMIT spaceHeldChanged();
}

bool PreviewZone::hovered() const { return isHovered; }

QObject* PreviewZone::rubberBand() { return &band; }

void PreviewZone::setHovered(bool hovered) {
    if (hovered == isHovered) return;
    isHovered = hovered;
    Q_EMIT hoveredChanged();
}

QQuickItem* PreviewZone::getImageSection() const {
    // Searches the child objects at every call instead of keeping a pointer, and gives null while
    // no child has that name; callers have to check.
    return findChild<QQuickItem*>(QLatin1String(imageSectionName));
}

QQuickItem* PreviewZone::getOutputImageSection() const {
    return findChild<QQuickItem*>(QLatin1String(outputSectionName));
}

QQmlProperty PreviewZone::getPreviewZoneSizeProperty() const {
    return QQmlProperty(getImageSection(), QStringLiteral("previewZoneSize"));
}

// The hit test is made on the output, but the item returned depends on the layout: the output
// itself when side by side, otherwise the whole image section. Callers map the point into the
// returned item, so they have to use that item and not assume the output.
QQuickItem* PreviewZone::getDisplayedImageItem(const QPoint& globalPos) const {
    QQuickItem* output = getOutputImageSection();
    QQuickItem* section = getImageSection();
    if (output == nullptr || section == nullptr || !containsGlobal(output, globalPos)) {
        return nullptr;
    }
    return isSideBySide(section) ? output : section;
}

// The leading edge of the image in the half under the cursor, each half centring its own copy.
// With a full size of 1000, an image of 300 and the cursor at 700, the half is 500 and the offset
// is 100 + 500 = 600; at 200 it is 100. A cursor exactly on the middle counts as in the first
// half.
int PreviewZone::calculateSplittedSideCursorOffset(int fullSize, int imageSize, int cursor) {
    const int half = fullSize / 2;
    return (half - imageSize) / 2 + (cursor > half ? half : 0);
}

// The margin of a single centred image: 1000 and 300 give 350.
int PreviewZone::calculateNOTSplittedSideCursorOffset(int fullSize, int imageSize) {
    return (fullSize - imageSize) / 2;
}

void PreviewZone::handleSubImageRect(const QPoint& globalPos) {
    if (navigator == nullptr) {
        qWarning("Navigator controller pointer was not set!");
        return;
    }
    if (zoom == nullptr) {
        qWarning("Zoom controller pointer was not set!");
        return;
    }
    QQuickItem* section = getImageSection();
    // Without a visible loupe there is nothing to load, so moves end here before any coordinates
    // are computed.
    if (subImage == nullptr || section == nullptr || !subImage->loupeShown()) return;
    const QPoint local = roundHalfUp(section->mapFromGlobal(globalPos));
    int x = local.x();
    int y = local.y();
    // The size of what is drawn on the screen: with the navigator enabled that is only the zoomed
    // visible part, otherwise the whole zoomed image.
    const QSize size =
        navigator->enabled() ? navigator->zoomedImageRectSize() : zoom->zoomedImageSize();
    const int width = static_cast<int>(section->width());
    const int height = static_cast<int>(section->height());
    const QString state = section->property("state").toString();
    // Subtracting the margins makes the point relative to the copy under the cursor. Only the axis
    // along which the copies lie side by side is split in halves. In any other state the section's
    // own coordinates are used as they are.
    if (state == QLatin1String("sideBySideHorizontal")) {
        x -= calculateSplittedSideCursorOffset(width, size.width(), x);
        y -= calculateNOTSplittedSideCursorOffset(height, size.height());
    } else if (state == QLatin1String("sideBySideVertical")) {
        x -= calculateNOTSplittedSideCursorOffset(width, size.width());
        y -= calculateSplittedSideCursorOffset(height, size.height(), y);
    }
    if (navigator->enabled()) {
        // The point so far is relative to the visible part; adding that part's scaled origin makes
        // it relative to the whole zoomed image. An origin of (200, 100) at a factor of 0.5 adds
        // (100, 50).
        const QPoint origin = navigator->currentImageRect().topLeft();
        const float factor = zoom->zoomFactor();
        x += roundHalfUp(static_cast<float>(origin.x()) * factor);
        y += roundHalfUp(static_cast<float>(origin.y()) * factor);
    }
    subImage->loadRect(QPoint(x, y));
}

bool PreviewZone::setVignetteCenter(const QPoint& globalPos) {
    // Done before the hit test, so one press ends the placing mode even when it misses the image
    // and sets no centre.
    vignette->disablePlacingVignetteCenterMode();
    const QQuickItem* displayed = getDisplayedImageItem(globalPos);
    if (displayed == nullptr) return false;
    vignette->setVignetteCenter(navigator->getNormalizedPoint(displayed->mapFromGlobal(globalPos)));
    return true;
}

bool PreviewZone::addControlPoints(const QPoint& globalPos) {
    const QQuickItem* displayed = getDisplayedImageItem(globalPos);
    if (displayed == nullptr) {
        // A press beside the image is the way out of the adding mode. A press on the image does
        // not end it here, so several points can be placed in a row.
        controlPoints->disableAddingControlPointsMode();
        return false;
    }
    controlPoints->deselectAllControlPoints();
    controlPoints->addControlPoint(displayed->mapFromGlobal(globalPos), false);
    return true;
}

QCursor PreviewZone::getWhiteBalanceColorDropperCursor() const {
    if (whiteBalance == nullptr) return QCursor();
    // Scales the picker radius for the display; without a zoom controller it is used unscaled.
    const float correction = zoom != nullptr ? zoom->scaleCorrection() : 1.0F;
    const int diameter =
        static_cast<int>(static_cast<float>(whiteBalance->getColorPickerRadius()) * correction);
    const QPixmap icon(QString::fromLatin1(colorPickerIcon));
    // Large enough for the circle and for the icon, whichever is greater. A diameter of 40 gives
    // at least 82 pixels, and the circle then starts at (82 - 40) / 2 = 21. The 2 added keeps the
    // canvas from being empty when the diameter is 0 and the icon did not load.
    const int width = std::max(2 * diameter + 2, icon.width());
    const int height = std::max(2 * diameter + 2, icon.height());
    QPixmap canvas(width, height);
    // A new pixmap has undefined content, so it has to be cleared before drawing.
    canvas.fill(Qt::transparent);
    {
        // The inner block destroys the painter before the cursor takes the pixmap, which must not
        // be painted on any more by then.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawEllipse(
            QRect((width - diameter) / 2, (height - diameter) / 2, diameter, diameter));
        painter.drawPixmap((width - icon.width()) / 2, (height - icon.height()) / 2, icon);
    }
    // The hot spot is the centre of the circle, so the sampled place is the one under the pointer.
    return QCursor(canvas, width / 2, height / 2);
}

void PreviewZone::emitMouseMoveWithDelay(const QPoint& globalPos) {
    pendingGlobalPos = globalPos;
    // A running timer is not restarted, otherwise steady movement would put the signal off until
    // the mouse stopped. Moves at 0, 20 and 40 ms give one signal at about 50 ms, with the
    // position of the last.
    if (!moveTimer.isActive()) moveTimer.start();
}

void PreviewZone::onMouseMoveDetected(QPoint globalPos) { handleSubImageRect(globalPos); }

void PreviewZone::cancelRequestedPin(const QPoint& globalPos) {
    using PinState = ui::image::SubImageUIController::PinState;
    const QQuickItem* output = getOutputImageSection();
    // Only a pin still waiting to be placed is cancelled; in any other state a click outside the
    // output changes nothing.
    if (subImage != nullptr && subImage->getPinState() == PinState::Requested &&
        output != nullptr && !containsGlobal(output, globalPos)) {
        subImage->setPinState(PinState::Unpinned);
    }
}

void PreviewZone::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (event->key() != Qt::Key_Space) return;
    // The first press of Space is no auto-repeat and leaves the flag false; only the repeats that
    // follow mean it is held. `keyReleaseEvent` uses this to tell a tap from a hold.
    setSpaceHeld(event->isAutoRepeat());
    if (!isSpaceHeld) return;
    // From here on a drag pans, so a band already begun is dropped, and so is the adding mode
    // below.
    band.cancel();
    if (controlPoints != nullptr && controlPoints->getIsAddingControlPointsEnabled()) {
        controlPoints->deselectAllControlPoints();
        controlPoints->disableAddingControlPointsMode();
    }
    setCursor(pressInProgress ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

void PreviewZone::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    // Some platforms send a release with every auto-repeat; acting on those would end the hold
    // while the key is still down.
    if (event->key() != Qt::Key_Space || event->isAutoRepeat()) return;
    // The tap case: no repeat came and no mouse button is down. After a hold the zoom stays as it
    // is.
    if (!pressInProgress && !isSpaceHeld && zoom != nullptr) {
        zoom->switchBetweenFitAndCurrent();
    }
    setSpaceHeld(false);
    setCursor(Qt::ArrowCursor);
}

void PreviewZone::focusOutEvent(QFocusEvent* event) {
    QQuickItem::focusOutEvent(event);
    // Modes that wait for a press on the preview end when the focus goes elsewhere, so that a
    // later press does not apply a forgotten tool.
    band.cancel();
    if (controlPoints != nullptr) controlPoints->disableAddingControlPointsMode();
    if (colorPicker != nullptr)
        colorPicker->changeColorDropperMode(ColorPickerController::Disabled);
}

void PreviewZone::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPoint globalPos = roundHalfUp(event->screenPos());
    // Both start at the press, but `lastPanPos` moves along with a pan while `pressPos` stays for
    // the click test at the release.
    pressPos = globalPos;
    lastPanPos = globalPos;
    // Set here and not in `handlePress`, which returns early in several cases; the key handlers
    // need it for every press.
    pressInProgress = true;
    handlePress(event, globalPos);
}

void PreviewZone::handlePress(QMouseEvent* event, const QPoint& globalPos) {
    // Order of precedence: adding a control point, placing the vignette centre, the colour
    // dropper, then the selection band. Holding Space skips them all and leaves the press to
    // panning.
    if (!isSpaceHeld) {
        if (controlPoints != nullptr && controlPoints->getIsAddingControlPointsEnabled()) {
            addControlPoints(globalPos);
            return;
        }
        if (vignette != nullptr && vignette->getIsPlacingVignetteCenterEnabled()) {
            setVignetteCenter(globalPos);
            return;
        }
    }
    if (colorPicker == nullptr || colorPicker->isColorPickerEnabled() || isSpaceHeld) return;
    QQuickItem* output = getOutputImageSection();
    if (output == nullptr) return;
    const ColorPickerController::ColorDropperMode mode = colorPicker->colorDropperMode();
    if (mode != ColorPickerController::Disabled) {
        // A press outside the output is swallowed, and the dropper stays on.
        if (!containsGlobal(output, globalPos)) return;
        const QPointF onOutput = output->mapFromGlobal(globalPos);
        if (mode == ColorPickerController::ControlPoint && controlPoints != nullptr) {
            // The control point dropper is good for one pick; the white balance dropper is not
            // switched off here, so further picks can follow.
            controlPoints->applyColorByDropper(onOutput);
            colorPicker->changeColorDropperMode(ColorPickerController::Disabled);
        } else if (mode == ColorPickerController::WhiteBalance && whiteBalance != nullptr) {
            whiteBalance->applyColor(onOutput);
        }
        return;
    }
    // No tool: a press outside the output image ends the adding mode (the local point is
    // tested as it is, in this item's coordinates). The press may start a band that selects the
    // points in it; with Shift the band adds to the selection, which the press then keeps.
    if (controlPoints != nullptr) {
        if (!output->contains(QPointF(roundHalfUp(event->localPos())))) {
            controlPoints->disableAddingControlPointsMode();
        }
        if (!event->modifiers().testFlag(Qt::ShiftModifier)) {
            controlPoints->deselectAllControlPoints();
        }
        // The band works in the output's coordinates, so `mouseMoveEvent` has to map its points
        // into the same item.
        band.begin(output->mapFromGlobal(globalPos));
    }
    if (subImage != nullptr) subImage->pinIfNeeded();
}

void PreviewZone::mouseMoveEvent(QMouseEvent* event) {
    // `buttons` holds the buttons down during the move, so only dragging with the left one extends
    // a band or pans.
    if (!event->buttons().testFlag(Qt::LeftButton)) return;
    const QPoint current = roundHalfUp(event->screenPos());
    if (!isSpaceHeld) {
        if (const QQuickItem* output = getOutputImageSection()) {
            band.extend(output->mapFromGlobal(current));
        }
        return;
    }
    if (navigator == nullptr) return;
    // Pans by the step since the last move. For x positions 100, 110, 125 the steps are 10 and 15;
    // without the update below the second would be 25 and the image would run ahead of the mouse.
    navigator->panImage(current - lastPanPos);
    lastPanPos = current;
}

void PreviewZone::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint released = roundHalfUp(event->screenPos());
    // Copied first, because the fields are reset before the comparison.
    const QPoint pressed = pressPos;
    pressPos = QPoint();
    lastPanPos = QPoint();
    pressInProgress = false;
    // With Space held, a press and release at the same screen point is a click and switches the
    // zoom; any distance between them makes it a pan.
    if (contains(mapFromGlobal(released)) && released == pressed && isSpaceHeld &&
        zoom != nullptr) {
        zoom->switchBetweenFitAndCurrent();
    }
    // Called even without a control points controller, so that the band ends with every release.
    const std::optional<QRect> selected = band.finish();
    if (selected && controlPoints != nullptr) {
        controlPoints->selectControlPointsByRect(*selected,
                                                 event->modifiers().testFlag(Qt::ShiftModifier));
    }
}

void PreviewZone::mouseUngrabEvent() {
    QQuickItem::mouseUngrabEvent();
    // When the mouse grab is taken away no release follows, and the band would otherwise stay
    // open.
    band.cancel();
}

void PreviewZone::hoverEnterEvent(QHoverEvent* event) {
    QQuickItem::hoverEnterEvent(event);
    setHovered(true);
}

void PreviewZone::hoverLeaveEvent(QHoverEvent* event) {
    QQuickItem::hoverLeaveEvent(event);
    setHovered(false);
}

// The first two cases follow the precedence in `handlePress`, so the cursor shows what a press
// would do. No value means that no tool is active and the output needs no cursor of its own.
std::optional<QCursor> PreviewZone::outputCursor() const {
    if (!isSpaceHeld && controlPoints != nullptr &&
        controlPoints->getIsAddingControlPointsEnabled()) {
        return centredCursor(addPointIcon);
    }
    if (!isSpaceHeld && vignette != nullptr && vignette->getIsPlacingVignetteCenterEnabled()) {
        return QCursor(Qt::CrossCursor);
    }
    const auto mode =
        colorPicker != nullptr ? colorPicker->colorDropperMode() : ColorPickerController::Disabled;
    if (mode == ColorPickerController::ControlPoint) return centredCursor(colorPickerIcon);
    if (mode == ColorPickerController::WhiteBalance) return getWhiteBalanceColorDropperCursor();
    return std::nullopt;
}

void PreviewZone::hoverMoveEvent(QHoverEvent* event) {
    QQuickItem::hoverMoveEvent(event);
    if (QQuickItem* output = getOutputImageSection()) {
        if (const std::optional<QCursor> cursor = outputCursor()) {
            output->setCursor(*cursor);
        } else {
            // Without a cursor of its own the output lets the one set on the item beneath show,
            // such as the hand from `keyPressEvent`.
            output->unsetCursor();
        }
    }
    // Key events go to the item with the focus, so hovering alone is enough for Space to work,
    // without a click first.
    forceActiveFocus();
    emitMouseMoveWithDelay(roundHalfUp(mapToGlobal(QPointF(roundHalfUp(event->posF())))));
}

}  // namespace ui::customQmlTypes
