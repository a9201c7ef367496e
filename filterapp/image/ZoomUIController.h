#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QVariant>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "image/ImagePreviewZoneController.h"
#include "logic/IZoomController.h"
#include "settings/SettingsPropertyController.h"

class QQmlApplicationEngine;
class QQuickItem;
class QSettings;

namespace ui::image {

// How large the photograph is shown in the preview. Every UI zoom level stands for an engine zoom
// level (the power-of-two reduction the processing side renders at) and a scale correction (the
// factor by which the rendered pixels are scaled again on screen); the shown zoom factor is their
// product. The fit and fill levels depend on the size of the QML item "InnerPreviewSection".
class ZoomUIController : public QObject {
    Q_OBJECT
    Q_PROPERTY(float zoomFactor READ zoomFactor NOTIFY zoomLevelUpdated)
    Q_PROPERTY(QSize zoomedImageSize READ zoomedImageSize NOTIFY zoomLevelUpdated)
    Q_PROPERTY(QSize originalImageSize READ originalImageSize NOTIFY originalImageSizeChanged)
    Q_PROPERTY(ZoomLevel zoomLevel READ zoomLevel NOTIFY zoomLevelUpdated)
    Q_PROPERTY(ui::settings::SettingsPropertyController* controller READ getController NOTIFY
                   controllerChanged)
public:
    enum class ZoomLevel {
        ORIGINAL = 0,
        HALF = 1,
        ONE_QUARTER = 2,
        ONE_EIGHTH = 3,
        ONE_THIRD = 4,
        TWO = 5,
        THREE = 6,
        FIT = 7,
        FIT_V_HALF = 8,
        FIT_H_HALF = 9,
        FILL = 10,
        FILL_V_HALF = 11,
        FILL_H_HALF = 12
    };
    Q_ENUM(ZoomLevel)

    // The longest side, in device pixels, over all screens.
    using ScreenExtentSource = std::function<double()>;

    // An empty extent source measures the application's screens.
    ZoomUIController(QSettings& settings,
                     std::shared_ptr<kav::plugin::logic::IZoomController> zoomLogic,
                     QObject* parent = nullptr, ScreenExtentSource screenExtent = {});
    ~ZoomUIController() override;

    // Publishes the controller under `name` and, for every root object the engine creates, looks
    // up the item "InnerPreviewSection" among its descendants.
    void registerProperties(QQmlApplicationEngine& engine, const QString& name);

    // The one rule for the zoom level that goes with a preview mode. Side by side shows each
    // image in half the area (half the height vertical, half the width horizontal), so entering
    // it takes a fit or fill level to its half form and turning the pair swaps the halves;
    // leaving it returns a half level to the whole image fitted; between the other modes a whole
    // fit or fill stays. A fixed ratio stays as it is everywhere:
    //
    //   level                        | SIDE_BY_SIDE_VERTICAL | SIDE_BY_SIDE_HORIZONTAL | other
    //   FIT, FIT_V_HALF, FIT_H_HALF  | FIT_V_HALF            | FIT_H_HALF              | FIT
    //   FILL                         | FILL_V_HALF           | FILL_H_HALF             | FILL
    //   FILL_V_HALF, FILL_H_HALF     | FILL_V_HALF           | FILL_H_HALF             | FIT
    //   fixed ratios, unknown levels | kept                  | kept                    | kept
    Q_INVOKABLE static ui::image::ZoomUIController::ZoomLevel levelForMode(
        ui::image::ZoomUIController::ZoomLevel level,
        ui::image::ImagePreviewZoneController::Mode mode);
    // Makes the level follow the preview mode of `modes` by levelForMode: at once for the mode
    // shown now, then after every change of mode and for the rows the settings window confirms.
    void followPreviewModes(const ImagePreviewZoneController& modes);

    // Levels outside the enumeration are ignored with a warning.
    Q_INVOKABLE void zoom(ui::image::ZoomUIController::ZoomLevel zoomLevel,
                          bool progressNotificationEnabled = false);
    // Applies the current fit or fill level again after the preview section changed size.
    Q_INVOKABLE void recalculate();
    void switchBetweenFitAndCurrent();

    void setOriginalImageSize(const QSize& size);
    QSize originalImageSize() const;
    QSize zoomedImageSize() const;
    QPoint imageCenter() const;
    float zoomFactor() const;
    float scaleCorrection() const;
    ZoomLevel zoomLevel() const;
    double getDevicePixelRatio() const;
    void setDevicePixelRatio(double ratio);
    ui::settings::SettingsPropertyController* getController() const;

public Q_SLOTS:
    // Zooms to the row's level in the form the followed preview mode takes it.
    void settingConfirmed(int index, QVariant value);

Q_SIGNALS:
    void progressChanged(float progress);
    void zoomLevelUpdated(ui::image::ZoomUIController::ZoomLevel zoomLevel);
    void controllerChanged();
    void originalImageSizeChanged();

private:
    struct ZoomInfo {
        kav::plugin::logic::ZoomLevel engineLevel;
        float correction;
    };
    // Lets the progress of a render outlive the controller: the render's callback reaches the
    // controller only while it exists.
    struct ProgressRelay {
        std::mutex mutex;
        ZoomUIController* controller = nullptr;
    };

    ZoomInfo getZoomInfo(ZoomLevel level) const;
    ZoomInfo getZoomInfoByAspectRatio(Qt::AspectRatioMode mode) const;
    QSize previewSectionSize() const;
    void notifyAboutProgress(float progress);
    void followPreviewMode(ImagePreviewZoneController::Mode mode);

    std::shared_ptr<kav::plugin::logic::IZoomController> zoomLogic;
    float correction = 1.0F;
    ZoomLevel currentLevel = ZoomLevel::FIT;
    ZoomLevel previousLevel = ZoomLevel::FIT;
    QPointer<QQuickItem> previewSection;
    QSize imageSize{-1, -1};
    std::atomic<bool> progressNotification{false};
    std::unique_ptr<ui::settings::SettingsPropertyController> settingsController;
    double devicePixelRatio = 1.0;
    ScreenExtentSource screenExtent;
    std::shared_ptr<ProgressRelay> progressRelay;
    ImagePreviewZoneController::Mode previewMode = ImagePreviewZoneController::Mode::OUTPUT;
};

}  // namespace ui::image
