/*
 * Turns printf-style callbacks into lines of a logger found by name on each call.
 */
#include "app/QelLogger.h"

#include <spdlog/spdlog.h>

#include <cstdio>

namespace ui::logging {

std::shared_ptr<spdlog::logger> QelLogger::createLogger(
    std::shared_ptr<spdlog::sinks::base_sink<std::mutex>> sink) {
    Qel::SetLoggingToUseCallback(&QelLogger::handler);
    // The logger is created but not registered here, so the handler drops lines until the caller
    // registers it with spdlog.
    return std::make_shared<spdlog::logger>("Qel", std::move(sink));
}

void QelLogger::handler(const char* module, Qel::LogLevel level, const char* format, va_list args) {
    const std::shared_ptr<spdlog::logger> logger = spdlog::get("Qel");
    if (!logger) return;
    spdlog::level::level_enum spdLevel;
    switch (level) {
        case Qel::kLogDebug:
            spdLevel = spdlog::level::debug;
            break;
        case Qel::kLogInfo:
            spdLevel = spdlog::level::info;
            break;
        case Qel::kLogWarning:
            spdLevel = spdlog::level::warn;
            break;
        case Qel::kLogError:
            spdLevel = spdlog::level::err;
            break;
        default:
            return;
    }
    char buffer[2048];
    std::vsnprintf(buffer, sizeof buffer, format ? format : "", args);
    // The finished text goes in as an argument, not as the format, so braces inside it are printed
    // as they are.
    logger->log(spdLevel, "<{}> {}", module ? module : "", buffer);
}

}  // namespace ui::logging
