/*
 * Prepares what the usage event tests run on: a configuration file, a selected filter and a
 * history with its first two entries. It also runs shell commands for their output and polls a
 * condition until it holds or time runs out. Selecting the filter changes the environment and the
 * shared application configuration of the whole process, and neither is restored here.
 */
#include "StatisticsTestSupport.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "common/ApplicationConfiguration.h"
#include "history/InitialStateCommand.h"
#include "history/OriginalImageCommand.h"
#include "settings/LegacyConfigFormat.h"

namespace statisticstest {

void writeConfiguration(const QString& path, const QSettings::SettingsMap& values) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ui::settings::legacy::writeXmlFile(file, values);
}

void selectTestFilter(const QString& folder) {
    const QDir root(folder);
    // Each variable gets a path named after itself, such as HOME inside the folder for HOME.
    for (const char* variable :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"})
        qputenv(variable, root.filePath(QString::fromLatin1(variable)).toUtf8());
    // Returns the path of the file so that the next document can refer to it. The two small
    // documents are hence written before the one that names them.
    const auto write = [&root](const QString& name, const QByteArray& content) {
        QFile file(root.filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(content);
        return file.fileName();
    };
    const QString global = write(QStringLiteral("Global.json"), "{\"urls\": {}}");
    const QString history = write(QStringLiteral("History.json"), "{\"categories\": []}");
    // Both paths are filled in by a single arg() call, so a "%1" or "%2" within the first path is
    // not mistaken for a placeholder.
    const QString configuration = write(
        QStringLiteral("Applications.json"),
        QStringLiteral("{\"applications\": [{\"productId\": \"Palvex3\", \"title\": \"Palvex 3\", "
                       "\"appName\": \"Palvex\", \"majorVersion\": 3, \"globalConfig\": \"%1\", "
                       "\"historyCategories\": \"%2\"}]}")
            .arg(global, history)
            .toUtf8());
    auto& application = ui::common::ApplicationConfiguration::get();
    application.reset(configuration);
    application.setApplicationType(ui::common::ApplicationConfiguration::Palvex);
}

std::shared_ptr<ui::history::HistoryCommandController> startedHistory(
    const std::shared_ptr<historytest::RecordingFilterController>& filter) {
    auto history = std::make_shared<ui::history::HistoryCommandController>(
        nullptr, historytest::shippedCategories());
    // The order matters: the original image is the bottom entry and the initial state lies above
    // it.
    history->addHistoryCommand(new ui::history::OriginalImageCommand(filter, *history));
    history->addHistoryCommand(
        new ui::history::InitialStateCommand(filter, historytest::state(0), *history));
    return history;
}

std::string commandOutput(const std::string& command) {
    // The deleter closes the pipe if appending throws.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string output;
    char buffer[4096];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        output.append(buffer, count);
    // Releasing the pointer first keeps the pipe from being closed twice. A non-zero exit status
    // discards output that was already read.
    return pclose(pipe.release()) == 0 ? output : std::string();
}

bool eventually(const std::function<bool()>& condition) {
    // A steady clock is not affected by changes of the system time. The deadline is looked at
    // between checks, so a slow condition can overrun it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace statisticstest
