#pragma once

#include <QCursor>
#include <QPoint>
#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTimer>
#include <optional>

#include "preview/RubberBand.h"

namespace ui::controlPoint {
class ControlPointsController;
}
namespace ui::colorPicker {
class ColorPickerController;
}
namespace ui::filter {
class WhiteBalanceController;
}
namespace ui::common {
class GlobalEventNotifier;
}
namespace ui {
class VignetteController;
}
namespace ui::image {
class NavigatorUIController;
class SubImageUIController;
class ZoomUIController;
}  // namespace ui::image

namespace ui::customQmlTypes {

// The item at the root of the image preview. It holds no pixels: it turns mouse, hover and
// keyboard input over the preview into calls on the controllers QML assigns to it (adding control
// points, placing the vignette centre, the colour droppers, panning while the space bar is held,
// switching between fit and the current zoom, pinning and feeding the loupe, the band that selects
// control points by a drag on the background). It finds the image
// section ("ImagePreviewSection") and the output image ("ImagePreviewOutputSection") among its
// children by object name.
class PreviewZone : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QObject* controlPointsController READ controlPointsControllerObject WRITE
                   setControlPointsController)
    Q_PROPERTY(
        QObject* subImageController READ subImageControllerObject WRITE setSubImageController)
    Q_PROPERTY(QObject* zoomController READ zoomControllerObject WRITE setZoomController)
    Q_PROPERTY(
        QObject* navigatorController READ navigatorControllerObject WRITE setNavigatorController)
    Q_PROPERTY(QObject* colorPickerController READ colorPickerControllerObject WRITE
                   setColorPickerController)
    Q_PROPERTY(
        QObject* vignetteController READ vignetteControllerObject WRITE setVignetteController)
    Q_PROPERTY(QObject* whiteBalanceController READ whiteBalanceControllerObject WRITE
                   setWhiteBalanceController)
    Q_PROPERTY(
        QObject* globalEventNotifier READ globalEventNotifierObject WRITE setGlobalEventNotifier)
    Q_PROPERTY(int buttonComparisonRotateWidth READ buttonComparisonRotateWidth WRITE
                   setButtonComparisonRotateWidth NOTIFY buttonComparisonRotateWidthChanged)
    Q_PROPERTY(bool spaceHeld READ spaceHeld NOTIFY spaceHeldChanged)
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY hoveredChanged)
    Q_PROPERTY(QObject* rubberBand READ rubberBand CONSTANT)
public:
    explicit PreviewZone(QQuickItem* parent = nullptr);

    static QString staticObjectName();

    QObject* controlPointsControllerObject() const;
    QObject* subImageControllerObject() const;
    QObject* zoomControllerObject() const;
    QObject* navigatorControllerObject() const;
    QObject* colorPickerControllerObject() const;
    QObject* vignetteControllerObject() const;
    QObject* whiteBalanceControllerObject() const;
    QObject* globalEventNotifierObject() const;

    void setControlPointsController(QObject* controller);
    void setSubImageController(QObject* controller);
    void setZoomController(QObject* controller);
    void setNavigatorController(QObject* controller);
    void setColorPickerController(QObject* controller);
    void setVignetteController(QObject* controller);
    void setWhiteBalanceController(QObject* controller);
    void setGlobalEventNotifier(QObject* notifier);

    int buttonComparisonRotateWidth() const;
    void setButtonComparisonRotateWidth(int width);
    bool spaceHeld() const;
    void setSpaceHeld(bool held);
    bool hovered() const;
    void setHovered(bool hovered);
    QObject* rubberBand();

    QQuickItem* getImageSection() const;
    QQuickItem* getOutputImageSection() const;
    QQmlProperty getPreviewZoneSizeProperty() const;
    // The item in whose coordinates a point on the output image is expressed; null when the
    // point misses the output image.
    QQuickItem* getDisplayedImageItem(const QPoint& globalPos) const;
    // Sends the image position under the cursor to the loupe.
    void handleSubImageRect(const QPoint& globalPos);
    // Ends the placing mode; on a hit, sends the normalised centre. True on a hit.
    bool setVignetteCenter(const QPoint& globalPos);
    // Adds one point on a hit, ends the adding mode on a miss. True on a hit.
    bool addControlPoints(const QPoint& globalPos);
    QCursor getWhiteBalanceColorDropperCursor() const;
    static int calculateSplittedSideCursorOffset(int fullSize, int imageSize, int cursor);
    static int calculateNOTSplittedSideCursorOffset(int fullSize, int imageSize);
    // Sends the position to the loupe when the move timer fires, starting it when idle.
    void emitMouseMoveWithDelay(const QPoint& globalPos);

    // Registers the item for QML, as "PreviewZone" 1.0 in the module "PreviewZone".
    static void registerType();

Q_SIGNALS:
    void mouseMoveDetected(QPoint globalPos);
    void spaceHeldChanged();
    void hoveredChanged();
    void buttonComparisonRotateWidthChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private Q_SLOTS:
    void onMouseMoveDetected(QPoint globalPos);

private:
    // A press with a tool or without one, once the press has been recorded.
    void handlePress(QMouseEvent* event, const QPoint& globalPos);
    void cancelRequestedPin(const QPoint& globalPos);
    // The cursor of the output image for the active tool; none without a tool.
    std::optional<QCursor> outputCursor() const;

    QPointer<ui::controlPoint::ControlPointsController> controlPoints;
    QPointer<ui::image::SubImageUIController> subImage;
    QPointer<ui::image::ZoomUIController> zoom;
    QPointer<ui::image::NavigatorUIController> navigator;
    QPointer<ui::colorPicker::ColorPickerController> colorPicker;
    QPointer<ui::VignetteController> vignette;
    QPointer<ui::filter::WhiteBalanceController> whiteBalance;
    QPointer<ui::common::GlobalEventNotifier> eventNotifier;
    QTimer moveTimer;
    QPoint pendingGlobalPos;
    int rotateWidth = 0;
    bool isSpaceHeld = false;
    bool isHovered = false;
    // Whether a press is in progress: kept apart from the positions, since a press at screen
    // position (0, 0) is a press like any other.
    bool pressInProgress = false;
    QPoint pressPos;
    QPoint lastPanPos;
    RubberBand band;
};

}  // namespace ui::customQmlTypes
