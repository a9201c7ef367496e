#pragma once

#include <QDir>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "app/Settings.h"
#include "common/ApplicationConfiguration.h"
#include "image/ImageOptions.h"
#include "image/ImagePreviewZoneController.h"
#include "image/ZoomUIController.h"
#include "logic/ZoomController.h"
#include "settings/BackgroundColorManager.h"

// The controllers the settings facade sits on, as the application builds them, over the real zoom
// logic and a user store of their own in a temporary folder that also holds the home and XDG
// folders (so the configuration file and the favourites lie there). The facade is made by
// start(), which may be called again to stand for the next start of the application. The
// previous version's lists count as moved already; the tests of that move remove the flag.
struct SettingsFixture {
    QTemporaryDir root;
    std::unique_ptr<QSettings> store;
    std::shared_ptr<kav::plugin::logic::ZoomController> zoomLogic;
    std::unique_ptr<ui::image::ZoomUIController> zoom;
    std::unique_ptr<ui::image::ImagePreviewZoneController> previewZone;
    std::unique_ptr<ui::image::ImageOptions> imageOptions;
    std::unique_ptr<ui::common::BackgroundColorManager> background;
    std::unique_ptr<ui::settings::Settings> settings;

    explicit SettingsFixture(ui::common::ApplicationConfiguration::ApplicationType type =
                                 ui::common::ApplicationConfiguration::Quillon) {
        const QDir folder(root.path());
        for (const char* variable :
             {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"})
            qputenv(variable, folder.filePath(QString::fromLatin1(variable)).toUtf8());
        ui::common::ApplicationConfiguration::get().setApplicationType(type);
        store = std::make_unique<QSettings>(folder.filePath(QStringLiteral("user.ini")),
                                            QSettings::IniFormat);
        store->setValue(QStringLiteral("Quillon3/updatedConfigsFromLegacyPlugins"), true);
    }

    ~SettingsFixture() { stop(); }

    // Builds the controllers and the facade anew on the same store, as the application does.
    ui::settings::Settings& start() {
        stop();
        zoomLogic = std::make_shared<kav::plugin::logic::ZoomController>();
        zoom = std::make_unique<ui::image::ZoomUIController>(*store, zoomLogic, nullptr,
                                                             [] { return 2880.0; });
        previewZone = std::make_unique<ui::image::ImagePreviewZoneController>(*store);
        imageOptions = std::make_unique<ui::image::ImageOptions>(*store);
        background = std::make_unique<ui::common::BackgroundColorManager>(*store);
        settings = std::make_unique<ui::settings::Settings>(*store, *background, *previewZone,
                                                            *zoom, *imageOptions);
        return *settings;
    }

    // Destroys the facade before the controllers it refers to.
    void stop() {
        settings.reset();
        background.reset();
        imageOptions.reset();
        previewZone.reset();
        zoom.reset();
    }
};
