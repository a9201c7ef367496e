#pragma once

#include <QColor>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <memory>
#include <vector>

#include "image/ImagePreviewZoneController.h"
#include "image/ZoomUIController.h"
#include "settings/ConfigBoolPropertyController.h"
#include "settings/SettingsPropertyController.h"

class QQmlApplicationEngine;

namespace ui::common {
class BackgroundColorManager;
}

namespace ui::image {
class ImageOptions;
}

namespace ui::settings {

class IPropertyController;

// The persisted preferences that no single controller owns, for QML and the application object:
// the preferences window's choices (saved, discarded and reset together), the last used
// background colour, preview mode and zoom level (restored at start, recorded on every change),
// the dialogs' last folders, the right panel's section states, the installed version, the update
// checks and the usage identifier. Lives on the GUI thread; only the update checks leave it.
class Settings : public QObject {
    Q_OBJECT
    Q_PROPERTY(ui::settings::SettingsPropertyController* languageController READ languageController
                   NOTIFY languageControllerChanged)
    Q_PROPERTY(QString lastSaveDialogPath READ lastSaveDialogPath WRITE setLastSaveDialogPath NOTIFY
                   lastSaveDialogPathChanged)
    Q_PROPERTY(QString lastLoadDialogPath READ lastLoadDialogPath WRITE setLastLoadDialogPath NOTIFY
                   lastLoadDialogPathChanged)
    Q_PROPERTY(QString lastExportDialogPath READ lastExportDialogPath WRITE setLastExportDialogPath
                   NOTIFY lastExportDialogPathChanged)
    Q_PROPERTY(QUrl openDialogFolder READ openDialogFolder NOTIFY lastLoadDialogPathChanged)
public:
    // Applies the last used values, then restores every preference from `settings`. Under the
    // Quillon filter, first copies the previous major version's favourites and recent lists.
    Settings(QSettings& settings, ui::common::BackgroundColorManager& backgroundColorManager,
             ui::image::ImagePreviewZoneController& previewZoneController,
             ui::image::ZoomUIController& zoomUiController, ui::image::ImageOptions& imageOptions,
             QObject* parent = nullptr);
    ~Settings() override;

    // Publishes this object under `name` and the GPU switch as "GPUController".
    void registerProperties(QQmlApplicationEngine& engine, const QString& name);

    QVariant getGroupedValue(const QString& group, const QString& key) const;
    void setGroupedValue(const QString& group, const QString& key, const QVariant& value);

    SettingsPropertyController* languageController() const;
    ConfigBoolPropertyController* gpuController() const;

    // The random identifier under which usage events are sent: made once and kept in the user
    // store, so that it stays the same from run to run without describing the machine.
    QString usageIdentifier();

    QString lastSaveDialogPath() const;
    QString lastLoadDialogPath() const;
    QString lastExportDialogPath() const;
    // Where the open dialog starts: the folder of the files opened last, else the user's
    // pictures folder, else the home folder; always one that exists now.
    QUrl openDialogFolder() const;
    // Where the save dialog starts for a copy of `photo`: the folder saved into last or, gone
    // since, the nearest folder above it that exists (the root aside, which says nothing of where
    // the user saves), else the photo's folder, else the home folder; always one that exists now.
    Q_INVOKABLE QUrl saveDialogFolder(const QUrl& photo) const;

    // Every preference back to its default, the language excepted, every popup silenced with
    // "Do not show again" shown again and the folder saved into last forgotten; nothing is saved
    // until saveSettings.
    Q_INVOKABLE void resetAllSettingsToDefault();
    // Discards the preferences window's unsaved changes.
    Q_INVOKABLE void reloadSettings();
    // Confirms and stores the preferences window's changes.
    Q_INVOKABLE void saveSettings();
    // Runs one update check on a thread of its own, with a store object of its own on the
    // configuration file; `manualy` forces the check.
    Q_INVOKABLE void checkForUpdateAsync(bool manualy);
    Q_INVOKABLE QString getInstallerVersion() const;
    Q_INVOKABLE bool getSectionCheckedState(const QString& sectionKey, bool defaultState) const;
    Q_INVOKABLE void setSectionCheckedState(const QString& sectionKey, bool state);

public Q_SLOTS:
    // Records the background colours' current index; the colour itself is not needed.
    void saveLastBackgroundColor(const QColor& color);
    void saveLastZoomLevel(ui::image::ZoomUIController::ZoomLevel zoomLevel);
    void saveLastPreviewMode(ui::image::ImagePreviewZoneController::Mode previewMode);
    void setLastSaveDialogPath(const QString& path);
    void setLastLoadDialogPath(const QString& path);
    void setLastExportDialogPath(const QString& path);
    // Zooms to `zoomLevel` in the form the preview mode takes it (ZoomUIController::levelForMode).
    void initZoomLevel(ui::image::ImagePreviewZoneController* previewZoneController,
                       ui::image::ZoomUIController* zoomUiController,
                       ui::image::ZoomUIController::ZoomLevel zoomLevel);

Q_SIGNALS:
    // Declared for QML; never emitted.
    void languageControllerChanged();
    void showSmartLayerPopupChanged();
    void lastSaveDialogPathChanged(QString lastSaveDialogPath);
    void lastLoadDialogPathChanged(QString lastLoadDialogPath);
    void lastExportDialogPathChanged(QString lastExportDialogPath);

private:
    void updateConfigFilesFromLegacy();
    void restoreLastUsedValues(ui::common::BackgroundColorManager& background,
                               ui::image::ImagePreviewZoneController& previewZone,
                               ui::image::ZoomUIController& zoom);
    // Writes a dialog folder and announces it when it differs from the stored one.
    bool setDialogPath(const QString& key, const QString& path);

    QSettings& settings;
    QSettings::Format configFormat;
    std::unique_ptr<QSettings> configSettings;
    std::unique_ptr<SettingsPropertyController> language;
    std::vector<IPropertyController*> controllers;
    ui::common::BackgroundColorManager& backgroundColorManager;
    ui::image::ImageOptions& imageOptions;
    std::unique_ptr<ConfigBoolPropertyController> gpu;
    // The defaults were asked for: the popups silenced are shown again and the save folder is
    // forgotten once they are saved.
    bool defaultsAsked = false;
};

}  // namespace ui::settings
