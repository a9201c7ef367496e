#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <boost/signals2/connection.hpp>
#include <memory>

#include "logic/INavigatorController.h"

class QQmlApplicationEngine;
class QQmlProperty;
class QQuickItem;

namespace ui::image {

class ImagePreviewZoneController;
class ZoomUIController;

// The navigator over the preview: a thumbnail of the whole image with a cursor marking the shown
// part. The geometry belongs to the navigator logic; this controller relays its signals to QML,
// feeds it the image, zoomed and preview sizes, asks for renders of the thumbnail and the shown
// part, and converts between preview points, original-image pixels and normalised coordinates.
class NavigatorUIController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(QSize cursorSize READ cursorSize NOTIFY cursorSizeChanged)
    Q_PROPERTY(QSize backgroundImageSize READ backgroundImageSize NOTIFY backgroundImageSizeChanged)
public:
    NavigatorUIController(std::shared_ptr<kav::plugin::logic::INavigatorController> navigatorLogic,
                          ZoomUIController& zoomController,
                          ImagePreviewZoneController& previewZoneController,
                          QObject* parent = nullptr);
    ~NavigatorUIController() override;

    void registerProperties(QQmlApplicationEngine& engine, const QString& name);

    bool enabled() const;
    QSize cursorSize() const;
    QSize backgroundImageSize() const;
    // The factor that scales the thumbnail render to the thumbnail size.
    float scaleCorrection() const;

    // Asks for a thumbnail render once the image size is known.
    void loadBackgroundImage();
    // Asks for a render of the shown part.
    void loadImageRect();
    void setScreenScaling(double scaling);
    // Zoomed size, image size and cursor back to zero, before another image loads.
    void reset();

    // Registers the preview item: its size, halved along the split in the side-by-side modes,
    // is the preview size, read now and again whenever its size property notifies.
    void setPreviewZone(QQuickItem* item, const QQmlProperty& previewZoneSize);

    Q_INVOKABLE void moveCursorTo(const QPoint& position);
    Q_INVOKABLE void panImage(const QPoint& delta);
    Q_INVOKABLE void updateSelectedImage(bool silent = false);

    // The shown part in original-image pixels.
    QRect currentImageRect() const;
    // The shown part's size in zoomed-image pixels.
    Q_INVOKABLE QSize zoomedImageRectSize() const;
    // The centre of the shown part in zoomed-image pixels.
    QPoint imageCenter() const;
    QPointF clampToPreviewZone(const QPointF& point) const;
    // A preview point in original-image pixels.
    QPointF getGlobalPoint(const QPointF& point) const;
    QPointF getNormalizedPoint(const QPointF& point) const;
    QPointF getDenormalizedPoint(const QPointF& point) const;
    double getNormilizedRange(double range) const;
    // A fraction of the image's diagonal in preview pixels (QML sizes control points by it).
    Q_INVOKABLE double getDenormilizedRange(double range) const;

public Q_SLOTS:
    void updatePreviewZoneSize();

Q_SIGNALS:
    void backgroundImageReady();
    void enabledChanged();
    void cursorSizeChanged();
    void imageUpdateRequested();
    void positionCorrectionNeeded(QPoint newPosition);
    void backgroundImageSizeChanged();

private:
    // Keeps the cursor's centre when the zoom changes.
    void onZoomChanged();
    void onOriginalImageSizeChanged();
    float zoomFactor() const;

    std::shared_ptr<kav::plugin::logic::INavigatorController> navigatorLogic;
    ZoomUIController& zoomController;
    // Registered by the preview item itself; none until then.
    QPointer<QQuickItem> previewZone;
    ImagePreviewZoneController& previewZoneController;
    boost::signals2::scoped_connection positionConnection;
    boost::signals2::scoped_connection cursorSizeConnection;
    boost::signals2::scoped_connection backgroundSizeConnection;
    boost::signals2::scoped_connection enabledConnection;
};

}  // namespace ui::image
