/*
 * Builds one shared sink, made of the log file when it can be opened and standard error, and
 * attaches three loggers to it. The path from prepareLogFileName goes to init, which creates the
 * sinks and then the instance; the constructor registers the loggers and sets their levels, and
 * the destructor takes them down. The caller owns the instance, while the static pointer only
 * observes it and so does not prolong logging.
 */
#include "app/LogInitializer.h"

#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <QFileInfo>
#include <QSettings>
#include <boost/filesystem/operations.hpp>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "app/QelLogger.h"
#include "app/QtLogger.h"
#include "app/TimestampFileSink.h"
#include "platform/Locations.h"

namespace ui::logging {

std::weak_ptr<LogInitializer> LogInitializer::m_instance;

std::string LogInitializer::prepareLogFileName(const std::string& programPath) {
    // baseName() stops at the first dot: "/opt/tool.bin.x" gives "tool.log".
    const std::string name =
        QFileInfo(QString::fromStdString(programPath)).baseName().toStdString() + ".log";
    const boost::filesystem::path folder =
        dav::getAppDataLocation() / "Qel" / dav::getKavCollectionDirectoryName() / "logs";
    boost::system::error_code error;
    // Existence is tested first because create_directories returns false for a folder that is
    // already there. The overloads with an error code report failure without throwing.
    if (boost::filesystem::exists(folder, error) ||
        boost::filesystem::create_directories(folder, error))
        return (folder / name).string();
    // Never fall back to the current folder: without a log folder, standard error only.
    return {};
}

std::shared_ptr<LogInitializer> LogInitializer::init(const std::string& logFilePath,
                                                     const QSettings& settings) {
    spdlog::flush_every(std::chrono::seconds(1));
    std::vector<spdlog::sink_ptr> sinks;
    std::string fileError;
    if (!logFilePath.empty()) {
        // No logger exists yet to report a failure to open the file, so its text is kept and
        // logged once the instance is up.
        try {
            sinks.push_back(std::make_shared<dav::logging::timestamp_file_sink<std::mutex>>(
                logFilePath, kMaxFiles, kMaxFileSize));
        } catch (const std::exception& e) {
            fileError = e.what();
        }
    } else {
        fileError = "the log folder cannot be created";
    }
    sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    auto mainSink = std::make_shared<spdlog::sinks::dist_sink<std::mutex>>(sinks);
    auto instance = std::make_shared<LogInitializer>(std::move(mainSink), settings);
    m_instance = instance;
    // Must follow the construction above, which makes "app" the default logger that spdlog::error
    // writes to.
    if (!fileError.empty()) spdlog::error("Logging to standard error only: {}", fileError);
    return instance;
}

spdlog::level::level_enum LogInitializer::parseLogLevel(const QString& name) {
    // The order follows spdlog's numeric levels, since the index is cast to the level: "info" at 2
    // is level::info, "off" at 6 is level::off. The comparison is exact, so "Info" is refused.
    static const char* const names[] = {"trace", "debug",    "info", "warning",
                                        "error", "critical", "off"};
    for (int level = 0; level < 7; ++level) {
        if (name == QLatin1String(names[level]))
            return static_cast<spdlog::level::level_enum>(level);
    }
    throw std::runtime_error("Cannot parse loglevel name '" + name.toStdString() + "'");
}

std::shared_ptr<LogInitializer::Sink> LogInitializer::getMainSink() {
    // lock() gives null once the instance is gone, so callers must expect a null sink.
    const std::shared_ptr<LogInitializer> instance = m_instance.lock();
    return instance ? instance->mainSink : nullptr;
}

LogInitializer::LogInitializer(std::shared_ptr<Sink> sink, const QSettings& settings)
    : mainSink(std::move(sink)) {
    // "app" comes first, as it reports bad level settings for itself and the loggers after it
    // through loggers[0].
    const std::shared_ptr<spdlog::logger> loggers[] = {
        std::make_shared<spdlog::logger>("app", mainSink),
        QtLogger::createLogger(mainSink),
        QelLogger::createLogger(mainSink),
    };
    for (const auto& logger : loggers) {
        // Throws when the name is already registered, so a second instance cannot be built while
        // one lives.
        spdlog::register_logger(logger);
        // The level is read from a key such as "app_loglevel". A bad value is logged and leaves
        // the logger at the level it was created with, and start-up goes on.
        try {
            const QString key =
                QString::fromStdString(logger->name()) + QStringLiteral("_loglevel");
            logger->set_level(
                parseLogLevel(settings.value(key, QStringLiteral("info")).toString()));
        } catch (const std::exception& e) {
            loggers[0]->error("Cannot set log level for logger '{}' from settings: {}",
                              logger->name(), e.what());
        }
    }
    spdlog::set_default_logger(spdlog::get("app"));
}

LogInitializer::~LogInitializer() {
    // Dropping the loggers first also covers the library's writer, a member that unregisters only
    // after this body: until then it finds no "app" and discards its lines. shutdown() then stops
    // the periodic flushing started by init.
    spdlog::drop_all();
    spdlog::shutdown();
    // Lines logged after the end (static destructors) must be dropped, not reach a missing
    // default logger: an unnamed logger without sinks takes its place.
    spdlog::set_default_logger(std::make_shared<spdlog::logger>(""));
    mainSink.reset();
}

}  // namespace ui::logging
