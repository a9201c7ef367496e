/*
 * Joins the stored preferences to the controllers that edit them and keeps the last used view
 * state and dialog folders. The constructor collects the property controllers in one list, and
 * restoring, resetting, rolling back and saving are passes over that list, with the JPEG quality
 * handled by separate calls beside it. Changes of background, preview mode and zoom are written at
 * once through signals, outside those passes. A second store, opened on the configuration file,
 * serves the installer version and the update check.
 */
#include "app/Settings.h"

#include <spdlog/spdlog.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>
#include <exception>
#include <string>

#include "common/ApplicationConfiguration.h"
#include "image/ImageOptions.h"
#include "platform/LocalFileUrl.h"
#include "platform/Locations.h"
#include "platform/SettingsFile.h"
#include "settings/BackgroundColorManager.h"
#include "settings/ConfigurationFileFormat.h"
#include "settings/Languages.h"
#include "settings/SettingsPropertyModel.h"
#include "statistics/CheckForUpdate.h"
#include "window/PopupController.h"

namespace ui::settings {
namespace {

using Mode = ui::image::ImagePreviewZoneController::Mode;
using ZoomLevel = ui::image::ZoomUIController::ZoomLevel;

// These strings are the keys in users' stored settings, odd spellings included; changing one makes
// the value already stored under it unreachable.
const QString kLastUsedBackground = QStringLiteral("lastUsedbackground");
const QString kLastUsedPreviewMode = QStringLiteral("lastUsedPreviewMode");
const QString kLastUsedZoomLevel = QStringLiteral("useCurrentZoomLevel");
const QString kLastSaveDialogPath = QStringLiteral("lastSaveDialogPath");
const QString kLastLoadDialogPath = QStringLiteral("lastLoadDialogPath");
const QString kLastExportDialogPath = QStringLiteral("lastExportDialogPath");
const QString kLegacyMigrationDone = QStringLiteral("updatedConfigsFromLegacyPlugins");
const QString kUsageIdentifier = QStringLiteral("usageIdentifier");
const QString kInstallerVersion = QStringLiteral("Installer/Version");

bool isPhotoshopHost() {
    return ui::common::ApplicationConfiguration::get().host().type() ==
           hostDetector::HostInfo::Photoshop;
}

bool isFolder(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a folder counts as one; a path that cannot be
    // examined counts as no folder.
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The folder that holds the file or folder at `path`: "/" for one at the root, empty for a name
// without a folder.
std::string folderOf(const std::string& path) {
    // "/a/b" gives "/a", "/a" gives "/", and "a" gives an empty string. A trailing slash is only
    // cut off: "/a/b/" gives "/a/b".
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The key of a right-panel section's state: a group per filter.
QString sectionSettingKey(const QString& sectionKey) {
    return ui::common::ApplicationConfiguration::get().appTitle() + QLatin1Char('/') + sectionKey;
}

std::unique_ptr<SettingsPropertyController> makeLanguageController(QSettings& settings) {
    auto* model = new SettingsPropertyModel();
    // Rows follow the order of LANGUAGE_CODES, so reordering that list changes which language a
    // row number means.
    for (const auto& [code, name] : ui::language::LANGUAGE_CODES) model->appendValue(name, code);
    return std::make_unique<SettingsPropertyController>(settings, model,
                                                        ui::language::DEFAULT_LANGUAGE_INDEX,
                                                        QStringLiteral("currentLanguage"), false);
}

// The body of an update-check thread. The store object is the thread's own: a QSettings object
// must not be used by two threads, while objects on the same file may be.
void checkForUpdate(const QString& path, QSettings::Format format, bool manual) {
    QSettings store(path, format);
    ui::common::checkforupdate::checkForNewUpdateIfNeededSync(store, manual);
}

}  // namespace

// The format is used to open the configuration store, so configFormat has to be declared before
// configSettings in the class: members are initialised in declaration order.
Settings::Settings(QSettings& settings, ui::common::BackgroundColorManager& backgroundColorManager,
                   ui::image::ImagePreviewZoneController& previewZoneController,
                   ui::image::ZoomUIController& zoomUiController,
                   ui::image::ImageOptions& imageOptions, QObject* parent)
    : QObject(parent),
      settings(settings),
      configFormat(configurationFileFormat()),
      configSettings(std::make_unique<QSettings>(
          dav::file::settingsStorePath(
              QString::fromStdString(dav::getKavConfigurationPath().string())),
          configFormat)),
      language(makeLanguageController(settings)),
      backgroundColorManager(backgroundColorManager),
      imageOptions(imageOptions) {
    // The list holds plain pointers. The language and GPU controllers are owned by this object;
    // the others come from the objects passed in, which must outlive its use of them.
    controllers.push_back(language.get());
    if (ui::common::ApplicationConfiguration::get().type() ==
        ui::common::ApplicationConfiguration::Quillon)
        updateConfigFilesFromLegacy();
    restoreLastUsedValues(backgroundColorManager, previewZoneController, zoomUiController);
    controllers.push_back(backgroundColorManager.getController());
    controllers.push_back(previewZoneController.getController());
    controllers.push_back(zoomUiController.getController());
    // Under Photoshop the two TIFF controllers stay out of the list, so no later pass restores,
    // resets, rolls back or saves them from here.
    if (!isPhotoshopHost()) {
        controllers.push_back(imageOptions.tiffCompressionController());
        controllers.push_back(imageOptions.tiffTypeController());
    }
    gpu = std::make_unique<ConfigBoolPropertyController>(settings, QStringLiteral("enableGPU"),
                                                         true, true);
    controllers.push_back(gpu.get());
    imageOptions.restoreJpegQualitySetting();
    // Runs once the list is complete; a controller added after this loop would take part in the
    // later passes without having been restored.
    for (IPropertyController* controller : controllers) controller->restore();
}

Settings::~Settings() = default;

// The last used values are applied before the connections exist, so that applying them does not
// record them again; a row stored in the preferences, restored afterwards, takes precedence.
void Settings::restoreLastUsedValues(ui::common::BackgroundColorManager& background,
                                     ui::image::ImagePreviewZoneController& previewZone,
                                     ui::image::ZoomUIController& zoom) {
    // -1 stands for "nothing stored": the manager then keeps the colour it already has.
    const int color = settings.value(kLastUsedBackground, -1).toInt();
    if (color != -1) background.setBackgroundColorByIndex(color);
    connect(&background, &ui::common::BackgroundColorManager::backgroundColorChanged, this,
            &Settings::saveLastBackgroundColor);

    const int mode = settings.value(kLastUsedPreviewMode, -1).toInt();
    if (mode != -1) previewZone.setMode(static_cast<Mode>(mode));
    connect(&previewZone, &ui::image::ImagePreviewZoneController::modeChanged, this,
            &Settings::saveLastPreviewMode);

    // Has to follow the preview mode above, because initZoomLevel works the level out for the mode
    // the preview zone has at that moment.
    const int level = settings.value(kLastUsedZoomLevel, -1).toInt();
    if (level != -1) initZoomLevel(&previewZone, &zoom, static_cast<ZoomLevel>(level));
    connect(&zoom, &ui::image::ZoomUIController::zoomLevelUpdated, this,
            &Settings::saveLastZoomLevel);
}

// Runs until it succeeds once per product: the flag's key starts with the product's identifier and
// is set only after the move returns. An exception is logged and leaves the flag unset, so the
// next start tries again.
void Settings::updateConfigFilesFromLegacy() {
    const auto& application = ui::common::ApplicationConfiguration::get();
    const QString flag = application.getProductId() + QLatin1Char('/') + kLegacyMigrationDone;
    if (settings.value(flag, false).toBool()) return;
    try {
        dav::updateConfigFilesFromLegacy(application.getProductName().toStdString(),
                                         application.getProductVersionNumber().segmentAt(0));
        settings.setValue(flag, true);
    } catch (const std::exception& error) {
        spdlog::error("Failed to move legacy configuration files: {}", error.what());
    }
}

// The QML context does not take ownership of either object, so both must stay alive as long as QML
// uses them.
void Settings::registerProperties(QQmlApplicationEngine& engine, const QString& name) {
    engine.rootContext()->setContextProperty(name, this);
    engine.rootContext()->setContextProperty(QStringLiteral("GPUController"), gpu.get());
}

// A key that was never stored reads as false, whatever type setGroupedValue would later put there.
QVariant Settings::getGroupedValue(const QString& group, const QString& key) const {
    return settings.value(group + QLatin1Char('/') + key, false);
}

void Settings::setGroupedValue(const QString& group, const QString& key, const QVariant& value) {
    settings.setValue(group + QLatin1Char('/') + key, value);
}

SettingsPropertyController* Settings::languageController() const { return language.get(); }

ConfigBoolPropertyController* Settings::gpuController() const { return gpu.get(); }

// Text that is missing or does not parse as a UUID gives a null one; a new identifier is then made
// and stored, so later calls return that same one.
QString Settings::usageIdentifier() {
    const QUuid stored(settings.value(kUsageIdentifier).toString());
    if (!stored.isNull()) return stored.toString(QUuid::WithoutBraces);
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces);
    settings.setValue(kUsageIdentifier, made);
    return made;
}

// The dialog paths are kept as the text the setters received; openDialogFolder and
// saveDialogFolder read that text as a URL.
QString Settings::lastSaveDialogPath() const {
    return settings.value(kLastSaveDialogPath).toString();
}

QString Settings::lastLoadDialogPath() const {
    return settings.value(kLastLoadDialogPath).toString();
}

QString Settings::lastExportDialogPath() const {
    return settings.value(kLastExportDialogPath).toString();
}

// Tries the last load folder, then the pictures folder, then falls back to home. A stored URL that
// is not a local file gives an empty path and is passed over.
QUrl Settings::openDialogFolder() const {
    const QString last = QUrl(lastLoadDialogPath()).toLocalFile();
    for (const QString& folder :
         {last, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return QUrl::fromLocalFile(folder);
    }
    return QUrl::fromLocalFile(QDir::homePath());
}

QUrl Settings::saveDialogFolder(const QUrl& photo) const {
    // Names as bytes: a folder whose name is not UTF-8 is still one the user saved into.
    std::string folder = ui::platform::localFilePath(QUrl(lastSaveDialogPath()));
    // Climbs to the nearest folder that still exists: with "a" and "b" deleted, "/home/u/a/b" ends
    // at "/home/u". The climb gives up rather than settle on "/", and each step shortens the path,
    // so the loop ends.
    while (!folder.empty() && !isFolder(folder)) {
        const std::string above = folderOf(folder);
        folder = above == "/" ? std::string() : above;
    }
    // With nothing left of the saved path, the photo's own folder is used, and home if that does
    // not exist either.
    if (folder.empty()) folder = folderOf(ui::platform::localFilePath(photo));
    if (folder.empty() || !isFolder(folder)) return QUrl::fromLocalFile(QDir::homePath());
    return ui::platform::localFileUrl(QByteArray::fromStdString(folder));
}

// Tells the setters whether the value changed, so they emit only for a real change. A key never
// stored reads as empty, so setting an empty path on it writes and signals nothing.
bool Settings::setDialogPath(const QString& key, const QString& path) {
    if (settings.value(key).toString() == path) return false;
    settings.setValue(key, path);
    return true;
}

void Settings::setLastSaveDialogPath(const QString& path) {
    if (setDialogPath(kLastSaveDialogPath, path)) Q_EMIT lastSaveDialogPathChanged(path);
}

void Settings::setLastLoadDialogPath(const QString& path) {
    if (setDialogPath(kLastLoadDialogPath, path)) Q_EMIT lastLoadDialogPathChanged(path);
}

void Settings::setLastExportDialogPath(const QString& path) {
    if (setDialogPath(kLastExportDialogPath, path)) Q_EMIT lastExportDialogPathChanged(path);
}

// Silenced popups and the save folder are not touched yet; the flag makes saveSettings reset them,
// and reloadSettings drops that request.
void Settings::resetAllSettingsToDefault() {
    for (IPropertyController* controller : controllers) controller->reset();
    if (!isPhotoshopHost()) imageOptions.resetJpegQualitySetting();
    defaultsAsked = true;
}

void Settings::reloadSettings() {
    for (IPropertyController* controller : controllers) controller->rollback();
    imageOptions.rollbackJpegQualitySetting();
    defaultsAsked = false;
}

// Each controller is confirmed before it is saved, and the JPEG quality follows in the same order.
void Settings::saveSettings() {
    for (IPropertyController* controller : controllers) {
        controller->confirm();
        controller->save();
    }
    imageOptions.confirmJpegQuality();
    imageOptions.saveJpegQualitySetting();
    if (defaultsAsked) {
        ui::window::PopupController::instance().showSilencedAgain();
        // With the path emptied, saveDialogFolder starts from the photo's folder again.
        setLastSaveDialogPath(QString());
    }
    defaultsAsked = false;
}

void Settings::checkForUpdateAsync(bool manualy) {
    // The thread gets its own copies of the file name and format, so its body uses neither this
    // object nor its stores.
    QThread* thread =
        QThread::create(checkForUpdate, configSettings->fileName(), configFormat, manualy);
    // Called from a thread of short life (the application's start-up work), the thread object
    // would belong to it and its deletion never run: it belongs to the facade's thread instead.
    thread->moveToThread(this->thread());
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Started last: the move must come while the object still belongs to the calling thread, and
    // the connection must exist before the thread can finish.
    thread->start(QThread::InheritPriority);
}

// Read from the configuration store, not from the preferences that the other getters use.
QString Settings::getInstallerVersion() const {
    return configSettings->value(kInstallerVersion).toString();
}

// The caller's default holds until setSectionCheckedState first stores a state for this section
// under the current filter's title.
bool Settings::getSectionCheckedState(const QString& sectionKey, bool defaultState) const {
    return settings.value(sectionSettingKey(sectionKey), defaultState).toBool();
}

void Settings::setSectionCheckedState(const QString& sectionKey, bool state) {
    settings.setValue(sectionSettingKey(sectionKey), state);
}

// The signal's colour is ignored; the index is stored because restoreLastUsedValues hands an index
// back at the next start.
void Settings::saveLastBackgroundColor(const QColor&) {
    settings.setValue(kLastUsedBackground, backgroundColorManager.getCurrentColorIndex());
}

void Settings::saveLastZoomLevel(ZoomLevel zoomLevel) {
    // Stored as the enumerator's number, so renumbering ZoomLevel would change what saved settings
    // mean; the same holds for Mode below.
    settings.setValue(kLastUsedZoomLevel, static_cast<int>(zoomLevel));
}

void Settings::saveLastPreviewMode(Mode previewMode) {
    settings.setValue(kLastUsedPreviewMode, static_cast<int>(previewMode));
}

// The stored level is translated by levelForMode for the current preview mode before it is
// applied. With either controller null, the zoom stays as it is and a warning is logged.
void Settings::initZoomLevel(ui::image::ImagePreviewZoneController* previewZoneController,
                             ui::image::ZoomUIController* zoomUiController, ZoomLevel zoomLevel) {
    if (previewZoneController == nullptr || zoomUiController == nullptr) {
        spdlog::warn("A zoom level needs both the preview zone and the zoom controller");
        return;
    }
    zoomUiController->zoom(
        ui::image::ZoomUIController::levelForMode(zoomLevel, previewZoneController->mode()), false);
}

}  // namespace ui::settings
