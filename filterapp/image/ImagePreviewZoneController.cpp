/*
 * Keeps the current preview mode and lets a settings choice change it. A confirmed settings row
 * arrives in settingConfirmed, which passes its mode to setMode, the same path that QML writes
 * take. There the mode is checked, stored and announced.
 */
#include "image/ImagePreviewZoneController.h"

#include <spdlog/spdlog.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>

#include "settings/SettingsPropertyModel.h"

namespace ui::image {

namespace {

using Mode = ImagePreviewZoneController::Mode;

// Rows count from 0: the three modes below fill 0 to 2, so another mode in that list would shift
// this row.
constexpr int kSettingsDefaultRow = 3;  // "Use last setting"

ui::settings::SettingsPropertyModel* makeSettingsModel() {
    auto* model = new ui::settings::SettingsPropertyModel();
    // Three of the six modes are offered here; the others can still be set through the mode
    // property.
    model->appendValues({
        {ImagePreviewZoneController::tr("Single image preview"), QVariant::fromValue(Mode::OUTPUT)},
        {ImagePreviewZoneController::tr("Split preview"),
         QVariant::fromValue(Mode::SPLIT_VERTICAL)},
        {ImagePreviewZoneController::tr("Side-by-side preview"),
         QVariant::fromValue(Mode::SIDE_BY_SIDE_VERTICAL)},
    });
    model->appendLastUsedValue();
    return model;
}

}  // namespace

ImagePreviewZoneController::ImagePreviewZoneController(QSettings& settings, QObject* parent)
    : QObject(parent),
      settingsController(std::make_unique<ui::settings::SettingsPropertyController>(
          settings, makeSettingsModel(), kSettingsDefaultRow, QStringLiteral("previewModeSetting"),
          true)) {
    connect(settingsController.get(),
            &ui::settings::SettingsPropertyController::currentIndexConfirmed, this,
            &ImagePreviewZoneController::settingConfirmed);
}

ImagePreviewZoneController::~ImagePreviewZoneController() = default;

void ImagePreviewZoneController::registerProperties(QQmlApplicationEngine& engine,
                                                    const QString& name) {
    // A context property does not take ownership, so this object must outlive its use by the
    // engine.
    engine.rootContext()->setContextProperty(name, this);
}

Mode ImagePreviewZoneController::mode() const { return currentMode; }

void ImagePreviewZoneController::setMode(Mode mode) {
    // The check relies on INPUT being the first enumerator and SIDE_BY_SIDE_VERTICAL the last; a
    // mode added after it needs a new upper bound.
    if (static_cast<int>(mode) < static_cast<int>(Mode::INPUT) ||
        static_cast<int>(mode) > static_cast<int>(Mode::SIDE_BY_SIDE_VERTICAL)) {
        spdlog::warn("Ignoring unknown preview mode {}", static_cast<int>(mode));
        return;
    }
    if (mode == currentMode) {
        return;
    }
    // Stored before the signal, so a receiver that reads mode() sees the new value.
    currentMode = mode;
    Q_EMIT modeChanged(mode);
}

ui::settings::SettingsPropertyController* ImagePreviewZoneController::getController() const {
    return settingsController.get();
}

void ImagePreviewZoneController::settingConfirmed(int, QVariant value) {
    // The row "Use last setting" carries no value and changes nothing.
    if (value.isValid() && value.canConvert<Mode>()) {
        setMode(value.value<Mode>());
    }
}

}  // namespace ui::image
