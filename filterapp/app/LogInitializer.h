#pragma once

#include <spdlog/common.h>
#include <spdlog/sinks/base_sink.h>

#include <QString>
#include <memory>
#include <mutex>
#include <string>

#include "app/LibraryLogWriter.h"

class QSettings;

namespace ui::logging {

// Sets up the program's logging: the loggers "app" (the default), "qt" (Qt's messages) and "Qel"
// (the image framework's messages) share one sink that writes every line to a timestamped log
// file and to standard error; each logger's level comes from the settings key "<name>_loglevel"
// (default "info"); lines are flushed once a second. Logging ends when the instance returned by
// init() is released. The imaging library's lines go to "app" while logging runs.
class LogInitializer {
public:
    using Sink = spdlog::sinks::base_sink<std::mutex>;

    static constexpr std::size_t kMaxFileSize = 104857600;  // 100 MiB
    static constexpr std::size_t kMaxFiles = 5;

    // The log file for a program path: "<base name>.log" in the folder "Qel/Kav Collection/logs"
    // of the user's application-data folder. Empty when that folder cannot be created: logging
    // then goes to standard error only.
    static std::string prepareLogFileName(const std::string& programPath);

    // Starts logging into `logFilePath` (standard error only when it is empty or the file cannot
    // be opened) with the levels of `settings`.
    static std::shared_ptr<LogInitializer> init(const std::string& logFilePath,
                                                const QSettings& settings);

    // Throws std::runtime_error "Cannot parse loglevel name '<text>'" for an unknown name.
    static spdlog::level::level_enum parseLogLevel(const QString& name);

    // The main sink of the live instance, or null.
    static std::shared_ptr<Sink> getMainSink();

    LogInitializer(std::shared_ptr<Sink> mainSink, const QSettings& settings);
    ~LogInitializer();
    LogInitializer(const LogInitializer&) = delete;
    LogInitializer& operator=(const LogInitializer&) = delete;

private:
    static std::weak_ptr<LogInitializer> m_instance;
    std::shared_ptr<Sink> mainSink;
    LibraryLogWriter libraryLogWriter;
};

}  // namespace ui::logging
