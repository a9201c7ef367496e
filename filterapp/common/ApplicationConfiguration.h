#pragma once

#include <qelcorrectionengine/Engine.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QSettings>
#include <QVersionNumber>
#include <boost/filesystem/path.hpp>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/HostInfo.h"

class QQmlApplicationEngine;

namespace ui {
class UrlGenerator;
}

namespace ui::common {

// The process-wide record of the filter this run serves and of everything that follows from it:
// the filter's entry of ":/res/correctionModels/ApplicationConfigurations.json", its
// correction-model and history-category documents, its preset and last-edit folders, the
// correction engine's resources, the detected host, and the settings stores.
class ApplicationConfiguration : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        ApplicationType type READ type WRITE setApplicationType NOTIFY applicationTypeChanged)
    Q_PROPERTY(QJsonObject config READ getConfig WRITE setConfig NOTIFY configChanged)
    Q_PROPERTY(QJsonDocument correctionConfig READ getGlobalFilterConfig WRITE setCorrectionConfig
                   NOTIFY correctionConfigChanged)
    Q_PROPERTY(hostDetector::HostInfo host READ host NOTIFY hostInfoChanged)
public:
    enum ApplicationType : int { Palvex = 0, Quillon = 1, Invalid = -1 };
    Q_ENUM(ApplicationType)

    // Values of the preset origin (ui::preset::Preset::Type) that fetchPresetsList tells apart.
    static constexpr int kCustomPresets = 1;
    static constexpr int kImportedPresets = 2;

    static ApplicationConfiguration& get();
    // The user's settings store (organisation "Qel", application "Kav Collection"); opened on no
    // file, after one warning, when its file is not one a store can read
    // (dav::file::isUsableSettingsFile).
    static QSettings& getSettingsStorage();
    // The machine-wide settings store of the same organisation and application.
    static QSettings& getGlobalSettingsStorage();
    // The JSON document of a file (resources included); empty when unreadable, not JSON or outside
    // the limits of every JSON the program reads (kav::jsonLimitProblem). A file outside the
    // resources is read only when it is a regular file of at most
    // kav::filesystem::kMaximumSmallFileBytes (kav::filesystem::readSmallRegularFile).
    static QJsonDocument readJsonDocument(const QString& path);
    // The same; `problem` says why the document is empty (unreadable file, parse error and its
    // offset) and is empty otherwise.
    static QJsonDocument readJsonDocument(const QString& path, QString& problem);
    // The same for a file outside the resources named by the bytes of its local name, which need
    // not be UTF-8.
    static QJsonDocument readJsonFile(const std::string& path, QString& problem);

    // Selects the filter. Throws std::runtime_error when the configuration does not hold it or its
    // documents cannot be read, std::out_of_range for Invalid.
    void setApplicationType(ApplicationType type);
    ApplicationType type() const;

    QJsonObject getConfig() const;
    void setConfig(const QJsonObject& config);
    QJsonDocument getGlobalFilterConfig() const;
    void setCorrectionConfig(const QJsonDocument& document);
    QJsonDocument getAvailableCategories() const;
    QJsonDocument getLuminanceParams() const;

    QString appTitle() const;
    QString legacyAppTitle() const;
    QString getProductId() const;
    QString getProductName() const;
    QVersionNumber getProductVersionNumber() const;
    boost::filesystem::path lastEditFilePath() const;

    hostDetector::HostInfo host() const;
    void setHostInfo(const QString& fileName, const QString& filePath, bool smartLayer);

    // Full paths of the preset files of one origin: the user's (kCustomPresets), the imported
    // ones (kImportedPresets) or, for any other value, the built-in ones.
    std::vector<std::string> fetchPresetsList(int presetType) const;

    // The engine configuration with the resource folders and the GPU switch filled in.
    std::shared_ptr<Qel::Engine::Configuration> getEngineConfiguration();

    void registerProperties(QQmlApplicationEngine& engine);
    // Points the configuration at another file before setApplicationType.
    void reset(const QString& configurationPath);

    Q_INVOKABLE QString getVersion() const;
    Q_INVOKABLE QString acknowledgmentsPath() const;
    Q_INVOKABLE bool isBeta() const;

Q_SIGNALS:
    void configChanged(QJsonObject config);
    void correctionConfigChanged(QJsonDocument doc);
    void applicationTypeChanged(ui::common::ApplicationConfiguration::ApplicationType type);
    void hostInfoChanged(hostDetector::HostInfo host);

private:
    ApplicationConfiguration();
    ~ApplicationConfiguration() override;

    void fetchApplicationConfiguration(const QJsonDocument& document);
    void fetchCorrectionConfig();
    void fetchHistoryCategories();
    QList<QDir> getResourceFoldersByPriority();
    void setupEngineResourceFolders();
    static QDir findResourceFolder(const QList<QDir>& folders, const QString& name);
    QString entryText(const char* key) const;

    QJsonObject config;
    QJsonDocument correctionConfig;
    QJsonDocument availableCategories;
    std::unique_ptr<ui::UrlGenerator> urlGenerator;
    ApplicationType applicationType = Invalid;
    QString configurationPath;
    mutable std::mutex hostMutex;
    hostDetector::HostInfo hostInfo;
    std::shared_ptr<Qel::Engine::Configuration> engineConfiguration;
    bool customResourceRootUsed = false;
};

}  // namespace ui::common
