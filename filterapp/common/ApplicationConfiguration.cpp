/*
 * Loads and serves the configuration of the one filter a run works for. setApplicationType drives
 * it: it finds the filter's entry in the applications file, reads the correction and category
 * documents whose paths that entry holds, builds the URL generator from the former, then detects
 * the host. Getters such as appTitle look up keys of the stored entry through entryText and give
 * empty text until an entry is loaded. Engine resources are searched for again on each
 * getEngineConfiguration call. hostInfo is shared under hostMutex; the other members have no lock.
 */
#include "common/ApplicationConfiguration.h"

#include <spdlog/spdlog.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QStandardPaths>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "common/FolderListing.h"
#include "common/UrlGenerator.h"
#include "filesystem/SmallFile.h"
#include "logic/KavPlugin.h"
#include "logic/ValueJson.h"
#include "platform/FileUtils.h"
#include "platform/HostDetector.h"
#include "platform/Locations.h"
#include "platform/SettingsFile.h"

namespace ui::common {
namespace {

// QSettings derives its file from these two names and makeUserSettingsStore builds the same path
// by hand, so changing either name moves the program to a different store.
const QString kApplicationName = QStringLiteral("Kav Collection");
const QString kOrganization = QStringLiteral("Qel");
const QString kDefaultConfigurationPath =
    QStringLiteral(":/res/correctionModels/ApplicationConfigurations.json");

// Compared with the productId of the entries in the applications file. Invalid has no row here, so
// the at() lookup throws std::out_of_range for it.
const std::map<ApplicationConfiguration::ApplicationType, std::string> kProductIds = {
    {ApplicationConfiguration::Palvex, "Palvex3"},
    {ApplicationConfiguration::Quillon, "Quillon3"},
};

// The document of a file's content; `problem` says why it is empty.
QJsonDocument jsonDocument(const QByteArray& content, QString& problem) {
    // The same limits as every other JSON the program reads, in the same words.
    const std::string outsideLimits = kav::jsonLimitProblem(
        std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
    // Checked before parsing, so content outside the limits never reaches the Qt parser.
    if (!outsideLimits.empty()) {
        problem = QString::fromStdString(outsideLimits);
        return {};
    }
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(content, &error);
    // After a parse error fromJson returns a null document, so the caller gets an empty document
    // together with the reason. On success `problem` is not touched; both callers clear it
    // beforehand.
    if (error.error != QJsonParseError::NoError)
        problem = QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset);
    return document;
}

// The user's store as Qt opens it, on its own file and the organisation's file beside it, unless
// one of them cannot be used: then on its own file alone, or on no file.
std::unique_ptr<QSettings> makeUserSettingsStore() {
    // These are the paths QSettings uses for its native format on Linux, for instance
    // ~/.config/Qel/Kav Collection.conf, with the organisation's file at ~/.config/Qel.conf.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QLatin1Char('/') + kOrganization;
    const QString own = folder + QLatin1Char('/') + kApplicationName + QStringLiteral(".conf");
    if (!dav::file::isUsableSettingsFile(own))
        return std::make_unique<QSettings>(dav::file::unusedSettingsPath(),
                                           QSettings::NativeFormat);
    // A QSettings opened by file name has no fallback files, which keeps the organisation's file
    // out of reads. The constructor below, taking organisation and application, would consult it.
    if (!dav::file::isUsableSettingsFile(folder + QStringLiteral(".conf")))
        return std::make_unique<QSettings>(own, QSettings::NativeFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kOrganization,
                                       kApplicationName);
}

}  // namespace

ApplicationConfiguration& ApplicationConfiguration::get() {
    static ApplicationConfiguration instance;
    return instance;
}

QSettings& ApplicationConfiguration::getSettingsStorage() {
    // The usability checks run once, on the first call; a settings file that changes state later
    // does not alter which store this process uses.
    static const std::unique_ptr<QSettings> store = makeUserSettingsStore();
    return *store;
}

QSettings& ApplicationConfiguration::getGlobalSettingsStorage() {
    static QSettings store(QSettings::NativeFormat, QSettings::SystemScope, kOrganization,
                           kApplicationName);
    return store;
}

QJsonDocument ApplicationConfiguration::readJsonDocument(const QString& path) {
    QString ignored;
    return readJsonDocument(path, ignored);
}

QJsonDocument ApplicationConfiguration::readJsonDocument(const QString& path, QString& problem) {
    // A leading colon marks a Qt resource, which QFile reads directly. Other paths are encoded to
    // the bytes of the local file name and go through the checks of readJsonFile, which also
    // clears `problem`.
    if (!path.startsWith(QLatin1Char(':')))
        return readJsonFile(QFile::encodeName(path).toStdString(), problem);
    problem.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
        return {};
    }
    return jsonDocument(file.readAll(), problem);
}

QJsonDocument ApplicationConfiguration::readJsonFile(const std::string& path, QString& problem) {
    problem.clear();
    // A file the user names (an edit, a preset) may be anything: a FIFO or a device would block
    // the read or never end it.
    std::string reason;
    const std::optional<std::string> text = kav::filesystem::readSmallRegularFile(path, reason);
    if (!text) {
        problem = QString::fromStdString(reason);
        return {};
    }
    return jsonDocument(QByteArray::fromStdString(*text), problem);
}

// Until setApplicationType runs, the type is Invalid, the documents are empty and the host counts
// as standalone.
ApplicationConfiguration::ApplicationConfiguration()
    : configurationPath(kDefaultConfigurationPath),
      hostInfo(QStringLiteral("Standalone"), QStringLiteral("Standalone"),
               hostDetector::HostInfo::Standalone),
      engineConfiguration(kav::plugin::logic::createDefaultEngineConfiguration()) {}

// Defaulted here because the header only forward-declares UrlGenerator, and unique_ptr needs the
// complete type to delete it.
ApplicationConfiguration::~ApplicationConfiguration() = default;

void ApplicationConfiguration::setApplicationType(ApplicationType newType) {
    // Stored first because fetchApplicationConfiguration looks up the product id by it. An
    // exception from one of the fetches below leaves the new type set and skips the signal and the
    // host detection.
    applicationType = newType;
    const char* key = QMetaEnum::fromType<ApplicationType>().valueToKey(newType);
    spdlog::debug("Starting an KAV application with type {}", key ? key : "");
    // The order matters: this call fills `config`, the next two take their file paths from it, and
    // the URL generator needs the correction document.
    fetchApplicationConfiguration(readJsonDocument(configurationPath));
    fetchCorrectionConfig();
    fetchHistoryCategories();
    urlGenerator = std::make_unique<ui::UrlGenerator>(correctionConfig);
    Q_EMIT applicationTypeChanged(applicationType);
    const hostDetector::HostInfo detected = hostDetector::getParentProcessInfo();
    {
        // Detection has already finished, so the lock covers just the assignment and host()
        // callers on other threads do not wait for it.
        std::lock_guard lock(hostMutex);
        hostInfo = detected;
    }
    spdlog::debug("We are detected to be an {}", QString(detected).toStdString());
}

ApplicationConfiguration::ApplicationType ApplicationConfiguration::type() const {
    return applicationType;
}

void ApplicationConfiguration::fetchApplicationConfiguration(const QJsonDocument& document) {
    const QJsonArray applications =
        document.object().value(QStringLiteral("applications")).toArray();
    // An unreadable or malformed file arrives as an empty document, so it ends here too.
    if (applications.isEmpty()) throw std::runtime_error("Failed to read applications config");
    for (const QJsonValue& entry : applications) {
        const std::string productId =
            entry.toObject().value(QStringLiteral("productId")).toString().toStdString();
        // The first matching entry wins: for Quillon, the one whose productId is "Quillon3". It is
        // stored without sending configChanged.
        if (productId != kProductIds.at(applicationType)) continue;
        config = entry.toObject();
        if (config.isEmpty()) throw std::runtime_error("Current application is null");
        return;
    }
    throw std::runtime_error("Current application is not available in included configuration file");
}

void ApplicationConfiguration::fetchCorrectionConfig() {
    correctionConfig = readJsonDocument(entryText("globalConfig"));
    if (correctionConfig.isEmpty())
        throw std::runtime_error("Failed to determine correction controller configuration");
}

void ApplicationConfiguration::fetchHistoryCategories() {
    availableCategories = readJsonDocument(entryText("historyCategories"));
    if (availableCategories.isEmpty())
        throw std::runtime_error("Failed to determine available history categories");
}

// A missing key or a value that is not a string gives an empty string, not an error, so callers
// that need the entry must check the result.
QString ApplicationConfiguration::entryText(const char* key) const {
    return config.value(QLatin1String(key)).toString();
}

QJsonObject ApplicationConfiguration::getConfig() const { return config; }

void ApplicationConfiguration::setConfig(const QJsonObject& newConfig) {
    // An equal object sends no signal, so a binding that writes back the same value does not loop.
    // Documents already read through the former entry are not read again.
    if (newConfig == config) return;
    config = newConfig;
    Q_EMIT configChanged(config);
}

QJsonDocument ApplicationConfiguration::getGlobalFilterConfig() const { return correctionConfig; }

void ApplicationConfiguration::setCorrectionConfig(const QJsonDocument& document) {
    if (document == correctionConfig) return;
    correctionConfig = document;
    Q_EMIT correctionConfigChanged(correctionConfig);
}

QJsonDocument ApplicationConfiguration::getAvailableCategories() const {
    return availableCategories;
}

QJsonDocument ApplicationConfiguration::getLuminanceParams() const {
    // Unlike the correction and category documents this one is optional, and it is read from its
    // file on each call.
    const QString path = entryText("luminanceParameters");
    return path.isEmpty() ? QJsonDocument() : readJsonDocument(path);
}

QString ApplicationConfiguration::appTitle() const { return entryText("title"); }

QString ApplicationConfiguration::legacyAppTitle() const {
    return config.value(QStringLiteral("legacyInfo"))
        .toObject()
        .value(QStringLiteral("title"))
        .toString();
}

QString ApplicationConfiguration::getProductId() const { return entryText("productId"); }

QString ApplicationConfiguration::getProductName() const { return entryText("appName"); }

QVersionNumber ApplicationConfiguration::getProductVersionNumber() const {
    // A single-segment version: majorVersion 3 gives "3", and a missing key gives "0".
    return QVersionNumber(config.value(QStringLiteral("majorVersion")).toInt());
}

boost::filesystem::path ApplicationConfiguration::lastEditFilePath() const {
    return dav::getAppDataLocalLocation() / "Qel" / appTitle().toStdString() / "LastEdit";
}

hostDetector::HostInfo ApplicationConfiguration::host() const {
    std::lock_guard lock(hostMutex);
    return hostInfo;
}

void ApplicationConfiguration::setHostInfo(const QString& fileName, const QString& filePath,
                                           bool smartLayer) {
    hostDetector::HostInfo copy;
    {
        // The name and path are compared and updated under one lock, so host() never sees a
        // half-applied change. The signal follows a changed name or path; smartLayer is stored
        // either way.
        std::lock_guard lock(hostMutex);
        bool changed = false;
        if (!fileName.isEmpty() && fileName != hostInfo.currentFileName()) {
            hostInfo.setCurrentFileName(fileName);
            changed = true;
        }
        if (filePath == hostInfo.currentFilePath()) {
            hostInfo.setSmartLayer(smartLayer);
            if (!changed) return;
        } else {
            hostInfo.setFilePath(filePath);
            // Outside Photoshop a new path decides the name, even over the given fileName:
            // "/x/b.jpg" makes it "b.jpg". For Photoshop the name set above stays.
            if (hostInfo.type() != hostDetector::HostInfo::Photoshop)
                hostInfo.setCurrentFileName(QFileInfo(filePath).fileName());
            hostInfo.setSmartLayer(smartLayer);
        }
        copy = hostInfo;
    }
    // Sent from a copy after the lock is released: hostMutex is not recursive, so a directly
    // connected slot calling host() would otherwise deadlock.
    Q_EMIT hostInfoChanged(copy);
}

std::vector<std::string> ApplicationConfiguration::fetchPresetsList(int presetType) const {
    // The user's and the imported presets are kept per application title, and the built-in folder
    // comes from the entry, so a type must be selected first.
    const std::string title = appTitle().toStdString();
    if (presetType == kCustomPresets)
        return dav::file::getFilesInFolderUsingBoost(dav::getUserPresetsLocation(title), ".json");
    if (presetType == kImportedPresets)
        return dav::file::getFilesInFolderUsingBoost(dav::getImportedPresetsLocation(title),
                                                     ".json");
    return getFilesInFolderUsingQDir(entryText("presetsDir").toStdString(), ".json");
}

QList<QDir> ApplicationConfiguration::getResourceFoldersByPriority() {
    QList<QDir> folders;
    // The command line is available only through an application object; without one the custom
    // root is skipped.
    if (QCoreApplication::instance()) {
        QCommandLineParser parser;
        const QCommandLineOption root(QStringLiteral("resourceRootDir"),
                                      QStringLiteral("Custom resource root directory"),
                                      QStringLiteral("resourceRootDir"));
        parser.addOption(root);
        // Other options belong to the program's own parser; only this one matters here.
        parser.parse(QCoreApplication::arguments());
        if (parser.isSet(root)) {
            // Set even when the folder does not exist; getEngineConfiguration turns the GPU off
            // because of it.
            customResourceRootUsed = true;
            const QDir custom(parser.value(root));
            if (custom.exists()) folders.append(custom);
        }
    }
    const auto dir = [](const boost::filesystem::path& path) {
        return QDir(QString::fromStdString(path.string()));
    };
    // The searches take the first match, so the order of these lines is the priority, and an
    // existing custom root appended above overrides all of them.
    folders.append(dir(dav::getBundlePath().parent_path() / "data"));
    folders.append(dir(dav::getBundleResourceDir()));
    folders.append(dir(dav::getQelFrameworksPath() / "data"));
    folders.append(dir(dav::getQelFrameworksPath()));
    return folders;
}

QDir ApplicationConfiguration::findResourceFolder(const QList<QDir>& folders, const QString& name) {
    for (const QDir& folder : folders) {
        const QDir candidate(folder.absolutePath() + QDir::separator() + name);
        if (candidate.exists()) return candidate;
    }
    return QDir(QString());
}

void ApplicationConfiguration::setupEngineResourceFolders() {
    // For other types the engine configuration keeps its default paths, and the custom root option
    // is not looked at.
    if (applicationType != Quillon) return;
    const QList<QDir> folders = getResourceFoldersByPriority();
    QString gpuProgram;
    for (const QDir& folder : folders) {
        const QString candidate =
            folder.absolutePath() + QDir::separator() + QStringLiteral("dop.gpa");
        spdlog::debug("setup checking file exists at {}", candidate.toStdString());
        if (QFileInfo::exists(candidate)) {
            gpuProgram = candidate;
            break;
        }
    }
    // Empty when none of the folders holds the file, which replaces any path set by an earlier
    // call.
    engineConfiguration->gpuProgramPath = gpuProgram.toStdString();
    engineConfiguration->texturesFolder =
        findResourceFolder(folders, entryText("texturesFolder")).absolutePath().toStdString();
    engineConfiguration->shadersFolder =
        findResourceFolder(folders, entryText("shadersFolder")).absolutePath().toStdString();
    spdlog::debug("setup texture folder to {}", engineConfiguration->texturesFolder);
    spdlog::debug("setup GPA file to {}", engineConfiguration->gpuProgramPath);
}

std::shared_ptr<Qel::Engine::Configuration> ApplicationConfiguration::getEngineConfiguration() {
    // Must come first, since the folder search sets customResourceRootUsed, read just below. With
    // no custom root and enableGPU unset, the default true gives gpuDisabled = false. The object
    // returned is shared, so a later call also updates it for earlier callers.
    setupEngineResourceFolders();
    engineConfiguration->gpuDisabled =
        customResourceRootUsed ||
        !getSettingsStorage().value(QStringLiteral("enableGPU"), true).toBool();
    return engineConfiguration;
}

void ApplicationConfiguration::registerProperties(QQmlApplicationEngine& engine) {
    engine.rootContext()->setContextProperty(QStringLiteral("AppConfig"), this);
    // The generator exists only after setApplicationType, so register after selecting the type or
    // QML gets no UrlGenerator.
    if (urlGenerator) urlGenerator->registerProperties(engine, QStringLiteral("UrlGenerator"));
}

void ApplicationConfiguration::reset(const QString& path) {
    applicationType = Invalid;
    config = QJsonObject();
    urlGenerator.reset();
    correctionConfig = QJsonDocument();
    availableCategories = QJsonDocument();
    configurationPath = path;
    // A fresh object, so holders of the former configuration keep theirs unchanged. No signals are
    // sent, and hostInfo keeps its value.
    engineConfiguration = kav::plugin::logic::createDefaultEngineConfiguration();
}

QString ApplicationConfiguration::getVersion() const { return QStringLiteral("5.0.4"); }

QString ApplicationConfiguration::acknowledgmentsPath() const {
    return QString::fromStdString(dav::getBundleResourceDir().string()) + QDir::separator() +
           QStringLiteral("acknowledgments.html");
}

bool ApplicationConfiguration::isBeta() const { return false; }

}  // namespace ui::common
