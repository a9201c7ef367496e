#include "app/LibraryLogWriter.h"

#include <spdlog/spdlog.h>

#include <string_view>

namespace ui::logging {

LibraryLogWriter::LibraryLogWriter() { kav::debug::registerLogWriter(this); }

LibraryLogWriter::~LibraryLogWriter() { kav::debug::unregisterLogWriter(this); }

void LibraryLogWriter::write(const char* file, int line, kav::debug::LogLevel level,
                             const char* message) {
    using kav::debug::LogLevel;
    spdlog::level::level_enum spdLevel;
    switch (level) {
        case LogLevel::Trace:
            spdLevel = spdlog::level::trace;
            break;
        case LogLevel::Debug:
            spdLevel = spdlog::level::debug;
            break;
        case LogLevel::Info:
            spdLevel = spdlog::level::info;
            break;
        case LogLevel::Warning:
            spdLevel = spdlog::level::warn;
            break;
        case LogLevel::Error:
            spdLevel = spdlog::level::err;
            break;
        case LogLevel::Critical:
            spdLevel = spdlog::level::critical;
            break;
        default:
            return;
    }
    // The library must not see an exception from its writer.
    try {
        const std::shared_ptr<spdlog::logger> logger = spdlog::get("app");
        if (!logger) return;
        std::string_view text = message ? message : "";
        // Each message is one line of the log; the library ends some of its texts with a break.
        while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
        logger->log(spdLevel, "<{}:{}> {}", file ? file : "", line, text);
    } catch (...) {
    }
}

}  // namespace ui::logging
