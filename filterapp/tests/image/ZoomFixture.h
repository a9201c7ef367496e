#pragma once

#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <memory>

#include "image/ZoomUIController.h"
#include "logic/ZoomController.h"

// A zoom controller over the real zoom logic, on a screen whose longest side is 2880 device
// pixels, with a settings store of its own.
struct ZoomFixture {
    QTemporaryDir folder;
    QSettings settings{folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    std::shared_ptr<kav::plugin::logic::ZoomController> zoomLogic =
        std::make_shared<kav::plugin::logic::ZoomController>();
    ui::image::ZoomUIController zoom{settings, zoomLogic, nullptr, [] { return 2880.0; }};

    // What the application does once an image has been loaded.
    void showImage(const QSize& image, ui::image::ZoomUIController::ZoomLevel level) {
        zoom.setOriginalImageSize(image);
        zoom.zoom(level, false);
    }
};
