#pragma once

#include <qelframework/Logging.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>

#include <cstdarg>
#include <memory>
#include <mutex>

namespace ui::logging {

// Routes the image framework's log lines into the logger "Qel".
class QelLogger {
public:
    // Hands the callback to the framework and creates the logger "Qel" on `sink`.
    static std::shared_ptr<spdlog::logger> createLogger(
        std::shared_ptr<spdlog::sinks::base_sink<std::mutex>> sink);
    // Logs "<module> text" (the printf text cut to 2047 bytes); dropped when no logger "Qel" is
    // registered or the level is not 1 to 4.
    static void handler(const char* module, Qel::LogLevel level, const char* format, va_list args);
};

}  // namespace ui::logging
