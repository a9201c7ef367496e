/*
 * Turns a UI zoom level into an engine level to render at and a correction that scales the
 * rendered pixels on screen. Every change of level goes through zoom(), whether it comes from QML,
 * a confirmed settings row, a new preview mode or a resized preview; it stores the level, works
 * out the pair, asks the engine for a render if its level differs, and signals the result. Fit and
 * fill levels are measured against the preview item, so they need both an image size and a
 * laid-out item. Render progress comes back on another thread through a relay shared with the
 * callback.
 */
#include "image/ZoomUIController.h"

#include <spdlog/spdlog.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "qelframework/Progress.h"
#include "settings/SettingsPropertyModel.h"
#include "window/FuzzyCompare.h"

namespace ui::image {

namespace {

using Level = ZoomUIController::ZoomLevel;
using Mode = ImagePreviewZoneController::Mode;

// Rows count from 0: the nine levels in makeSettingsModel take 0 to 8, so the row appended last is
// 9. Adding or removing a level there moves this number.
constexpr int kSettingsDefaultRow = 9;  // "Use last setting"
constexpr uint32_t kHighestComputedEngineLevel = 5;
constexpr double kFitMargin = 0.98;

struct FixedLevel {
    Level level;
    uint32_t engineLevel;
    float correction;
};
// The correction covers ratios that are no power of two: 1:3 takes the half-size render times
// 0.66, about 0.33 in all, and 2:1 enlarges the full-size render twice.
constexpr FixedLevel kFixedLevels[] = {
    {Level::ORIGINAL, 0, 1.0F},   {Level::HALF, 1, 1.0F},       {Level::ONE_QUARTER, 2, 1.0F},
    {Level::ONE_EIGHTH, 3, 1.0F}, {Level::ONE_THIRD, 1, 0.66F}, {Level::TWO, 0, 2.0F},
    {Level::THREE, 0, 3.0F},
};

// The range test leans on the enum's numbering, ORIGINAL = 0 to FILL_H_HALF = 12. A level added
// outside these bounds would be turned away by zoom().
bool isKnownLevel(Level level) {
    return static_cast<int>(level) >= static_cast<int>(Level::ORIGINAL) &&
           static_cast<int>(level) <= static_cast<int>(Level::FILL_H_HALF);
}

// Holds only while the fit and fill levels stay numbered in one run, 7 to 12, with no fixed ratio
// among them.
bool dependsOnPreviewSize(Level level) {
    return static_cast<int>(level) >= static_cast<int>(Level::FIT) &&
           static_cast<int>(level) <= static_cast<int>(Level::FILL_H_HALF);
}

bool fillsPreview(Level level) {
    return level == Level::FILL || level == Level::FILL_V_HALF || level == Level::FILL_H_HALF;
}

// QScreen gives its size in device-independent pixels, hence the ratio: a 1920 x 1080 screen with
// ratio 2 counts as 3840. Without screens the result is 0.
double largestScreenExtent() {
    double extent = 0.0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const double ratio = screen->devicePixelRatio();
        extent =
            std::max({extent, screen->size().width() * ratio, screen->size().height() * ratio});
    }
    return extent;
}

// The half levels are not offered as rows; settingConfirmed derives them from the whole ones by
// the preview mode.
ui::settings::SettingsPropertyModel* makeSettingsModel() {
    auto* model = new ui::settings::SettingsPropertyModel();
    model->appendValues({
        {ZoomUIController::tr("Fit image"), QVariant::fromValue(Level::FIT)},
        {ZoomUIController::tr("Fill image"), QVariant::fromValue(Level::FILL)},
        {ZoomUIController::tr("1:8"), QVariant::fromValue(Level::ONE_EIGHTH)},
        {ZoomUIController::tr("1:4"), QVariant::fromValue(Level::ONE_QUARTER)},
        {ZoomUIController::tr("1:3"), QVariant::fromValue(Level::ONE_THIRD)},
        {ZoomUIController::tr("1:2"), QVariant::fromValue(Level::HALF)},
        {ZoomUIController::tr("1:1"), QVariant::fromValue(Level::ORIGINAL)},
        {ZoomUIController::tr("2:1"), QVariant::fromValue(Level::TWO)},
        {ZoomUIController::tr("3:1"), QVariant::fromValue(Level::THREE)},
    });
    model->appendLastUsedValue();
    return model;
}

}  // namespace

ZoomUIController::ZoomUIController(QSettings& settings,
                                   std::shared_ptr<kav::plugin::logic::IZoomController> logic,
                                   QObject* parent, ScreenExtentSource extentSource)
    : QObject(parent),
      zoomLogic(std::move(logic)),
      settingsController(std::make_unique<ui::settings::SettingsPropertyController>(
          settings, makeSettingsModel(), kSettingsDefaultRow, QStringLiteral("zoomLevel"), true)),
      screenExtent(extentSource ? std::move(extentSource) : largestScreenExtent),
      progressRelay(std::make_shared<ProgressRelay>()) {
    progressRelay->controller = this;
    connect(settingsController.get(),
            &ui::settings::SettingsPropertyController::currentIndexConfirmed, this,
            &ZoomUIController::settingConfirmed);
}

ZoomUIController::~ZoomUIController() {
    // Taking the lock waits for a callback that is using the controller right now; later callbacks
    // find null and do nothing. The relay itself lives on in the callback that shares it.
    std::lock_guard lock(progressRelay->mutex);
    progressRelay->controller = nullptr;
}

void ZoomUIController::registerProperties(QQmlApplicationEngine& engine, const QString& name) {
    engine.rootContext()->setContextProperty(name, this);
    // The engine emits this with a null object when loading fails, which clears the item, and fit
    // levels then fall back to the unscaled image.
    connect(&engine, &QQmlApplicationEngine::objectCreated, this,
            [this](QObject* object, const QUrl&) {
                previewSection =
                    object != nullptr
                        ? object->findChild<QQuickItem*>(QStringLiteral("InnerPreviewSection"))
                        : nullptr;
            });
}

void ZoomUIController::zoom(ZoomLevel level, bool progressNotificationEnabled) {
    if (!isKnownLevel(level)) {
        spdlog::warn("Ignoring unknown zoom level {}", static_cast<int>(level));
        return;
    }
    progressNotification = progressNotificationEnabled;
    // Zooming again to the same level, as recalculate() does, must not overwrite the previous
    // level, or switchBetweenFitAndCurrent() would have nothing to return to.
    if (level != currentLevel) {
        previousLevel = currentLevel;
    }
    // Must be set before getZoomInfo(): the preview size is worked out from currentLevel, not from
    // the argument.
    currentLevel = level;

    const ZoomInfo info = getZoomInfo(level);
    bool correctionChanged = false;
    if (!ui::window::fuzzyEqualFloat(info.correction, correction)) {
        correction = info.correction;
        correctionChanged = true;
    }

    // With the engine already at this level no render starts and no callback will come, so a
    // changed correction reports completion here.
    if (zoomLogic->getCurrentZoomLevel() == info.engineLevel) {
        if (correctionChanged && progressNotification) {
            Q_EMIT progressChanged(1.0F);
            progressNotification = false;
        }
    } else {
        // The processing thread reports the render's progress through the relay.
        auto progress = std::make_shared<Qel::ProgressWithCallback>(
            [relay = progressRelay](double, double overall) {
                std::lock_guard lock(relay->mutex);
                if (relay->controller != nullptr) {
                    relay->controller->notifyAboutProgress(static_cast<float>(overall));
                }
            });
        zoomLogic->zoomImage(info.engineLevel, progress);
    }

    if (dependsOnPreviewSize(level)) {
        zoomLogic->zoomUpdate();
    }
    // Sent even when the level is the same, because zoomFactor and zoomedImageSize notify through
    // this signal and may have changed with the correction.
    Q_EMIT zoomLevelUpdated(level);
}

// Runs inside the render's callback with the relay mutex held, while zoom() may write the flag on
// another thread; that is why the flag is atomic.
void ZoomUIController::notifyAboutProgress(float progress) {
    if (progressNotification) {
        Q_EMIT progressChanged(progress);
    }
    // Completion ends the reporting until a zoom() call asks for it again.
    if (ui::window::fuzzyEqualFloat(progress, 1.0F)) {
        progressNotification = false;
    }
}

// An image of 6000 x 4000 in an area of 1200 x 1200 becomes 1200 x 800 when fitted, and 1800 x
// 1200 when it fills and overflows the area.
ZoomUIController::ZoomInfo ZoomUIController::getZoomInfo(ZoomLevel level) const {
    if (dependsOnPreviewSize(level)) {
        return getZoomInfoByAspectRatio(fillsPreview(level) ? Qt::KeepAspectRatioByExpanding
                                                            : Qt::KeepAspectRatio);
    }
    for (const FixedLevel& fixed : kFixedLevels) {
        if (fixed.level == level) {
            return {kav::plugin::logic::ZoomLevel(fixed.engineLevel), fixed.correction};
        }
    }
    return {kav::plugin::logic::ZoomLevel(0), 1.0F};
}

ZoomUIController::ZoomInfo ZoomUIController::getZoomInfoByAspectRatio(
    Qt::AspectRatioMode mode) const {
    const QSize scaled = imageSize.scaled(previewSectionSize(), mode);
    const auto shown = static_cast<float>(scaled.width() + scaled.height());
    const auto original = static_cast<float>(imageSize.width() + imageSize.height());
    // Without an image, or without an area to fit it in (no preview section yet, or one not laid
    // out), there is nothing to scale: the image is shown as it is.
    if (original <= 0.0F || shown <= 0.0F) {
        return {kav::plugin::logic::ZoomLevel(0), 1.0F};
    }
    // No reduction is needed when the image is shown at its own size or larger: 800 x 600 shown at
    // 1600 x 1200 takes the full-size render with correction 2800 / 1400 = 2.
    if (shown >= original) {
        return {kav::plugin::logic::ZoomLevel(0), shown / original};
    }
    // The smallest render that still covers the largest screen; the correction brings it down to
    // the fitted size.
    const kav::plugin::logic::ZoomLevel engineLevel = zoomLogic->closestZoomLevel(
        static_cast<uint32_t>(imageSize.width()), static_cast<uint32_t>(imageSize.height()),
        screenExtent(), kHighestComputedEngineLevel);
    const float scale = zoomLogic->zoomLevelToScale(engineLevel);
    // A scale of practically zero would make the division blow up, so the correction then stays 1.
    const float levelCorrection = std::abs(scale) <= 0.00001F ? 1.0F : shown / (scale * original);
    return {engineLevel, levelCorrection};
}

// Without the item the negative size makes the caller take its "nothing to scale" branch.
QSize ZoomUIController::previewSectionSize() const {
    if (previewSection.isNull()) {
        return {-1, -1};
    }
    const double width = previewSection->width();
    const double height = previewSection->height();
    // For an item of 1000 x 800, FIT gives 980 x 784, FIT_V_HALF 980 x 392 and FILL_V_HALF 1000 x
    // 400. The margin belongs to the fit levels only, as a filling image has to reach the edges.
    switch (currentLevel) {
        case Level::FIT:
            return {static_cast<int>(width * kFitMargin), static_cast<int>(height * kFitMargin)};
        case Level::FIT_V_HALF:
            return {static_cast<int>(width * kFitMargin),
                    static_cast<int>(height * kFitMargin * 0.5)};
        case Level::FIT_H_HALF:
            return {static_cast<int>(width * kFitMargin * 0.5),
                    static_cast<int>(height * kFitMargin)};
        case Level::FILL_V_HALF:
            return {static_cast<int>(width), static_cast<int>(height * 0.5)};
        case Level::FILL_H_HALF:
            return {static_cast<int>(width * 0.5), static_cast<int>(height)};
        default:
            return {static_cast<int>(width), static_cast<int>(height)};
    }
}

// The guards keep the present correction while there is no image or item; zoom() would otherwise
// reset it to 1.
void ZoomUIController::recalculate() {
    if (!previewSection.isNull() && imageSize.width() > 0 && imageSize.height() > 0 &&
        dependsOnPreviewSize(currentLevel)) {
        zoom(currentLevel, false);
    }
}

// From ORIGINAL the first call goes to FIT and stores ORIGINAL as the previous level, so the
// second call returns there.
void ZoomUIController::switchBetweenFitAndCurrent() {
    zoom(currentLevel == Level::FIT ? previousLevel : Level::FIT, false);
}

// The size is stored first because getZoomInfo() reads it. The level is kept, and the engine gets
// its starting level through init() instead of a zoom request.
void ZoomUIController::setOriginalImageSize(const QSize& size) {
    imageSize = size;
    const ZoomInfo info = getZoomInfo(currentLevel);
    correction = info.correction;
    zoomLogic->init(info.engineLevel);
    Q_EMIT originalImageSizeChanged();
}

QSize ZoomUIController::originalImageSize() const { return imageSize; }

QSize ZoomUIController::zoomedImageSize() const {
    const double factor = zoomFactor();
    return {qRound(imageSize.width() * factor), qRound(imageSize.height() * factor)};
}

QPoint ZoomUIController::imageCenter() const {
    const QSize zoomed = zoomedImageSize();
    return {zoomed.width() / 2, zoomed.height() / 2};
}

float ZoomUIController::zoomFactor() const {
    return zoomLogic->zoomLevelToScale(zoomLogic->getCurrentZoomLevel()) * correction;
}

float ZoomUIController::scaleCorrection() const { return correction; }

ZoomUIController::ZoomLevel ZoomUIController::zoomLevel() const { return currentLevel; }

double ZoomUIController::getDevicePixelRatio() const { return devicePixelRatio; }

void ZoomUIController::setDevicePixelRatio(double ratio) { devicePixelRatio = ratio; }

ui::settings::SettingsPropertyController* ZoomUIController::getController() const {
    return settingsController.get();
}

// The offered rows are whole levels, so "Fill image" confirmed while the pair is stacked
// vertically becomes FILL_V_HALF.
void ZoomUIController::settingConfirmed(int, QVariant value) {
    // The row "Use last setting" carries no value and changes nothing.
    if (value.isValid() && value.canConvert<ZoomLevel>()) {
        zoom(levelForMode(value.value<ZoomLevel>(), previewMode), false);
    }
}

Level ZoomUIController::levelForMode(Level level, Mode mode) {
    if (!dependsOnPreviewSize(level)) {
        return level;
    }
    const bool fill = fillsPreview(level);
    if (mode == Mode::SIDE_BY_SIDE_VERTICAL) {
        return fill ? Level::FILL_V_HALF : Level::FIT_V_HALF;
    }
    if (mode == Mode::SIDE_BY_SIDE_HORIZONTAL) {
        return fill ? Level::FILL_H_HALF : Level::FIT_H_HALF;
    }
    // Only a whole FILL stays filled. FILL turned into FILL_V_HALF by side by side therefore comes
    // back as FIT.
    return level == Level::FILL ? Level::FILL : Level::FIT;
}

void ZoomUIController::followPreviewModes(const ImagePreviewZoneController& modes) {
    connect(&modes, &ImagePreviewZoneController::modeChanged, this,
            &ZoomUIController::followPreviewMode);
    // The signal tells only of later changes, so the present mode is applied by hand.
    followPreviewMode(modes.mode());
}

void ZoomUIController::followPreviewMode(Mode mode) {
    // Stored even when the level stays the same, since settingConfirmed() needs the mode for the
    // next row.
    previewMode = mode;
    const Level level = levelForMode(currentLevel, mode);
    if (level != currentLevel) {
        zoom(level, false);
    }
}

}  // namespace ui::image
