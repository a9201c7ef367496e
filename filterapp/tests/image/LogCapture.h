/*
 * Puts an in-memory logger in place of spdlog's default for the object's lifetime and counts the
 * lines it received by substring. Logging threads store lines under the sink's mutex, and counting
 * takes the same one. Captures that overlap must end in reverse order, since the destructor puts
 * back whichever logger the constructor found.
 */
#pragma once

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Collects the lines of the default logger, debug level included, while it exists; safe to read
// while other threads log.
class LogCapture {
public:
    LogCapture() : previous(spdlog::default_logger()), sink(std::make_shared<Sink>()) {
        auto logger = std::make_shared<spdlog::logger>("capture", sink);
        // A new spdlog logger starts at info and would drop debug lines before the sink got them.
        logger->set_level(spdlog::level::debug);
        spdlog::set_default_logger(logger);
    }
    ~LogCapture() { spdlog::set_default_logger(previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The number of lines that contain `text`; of those logged at `level` only, when given.
    int count(const std::string& text) const { return sink->count(text, std::nullopt); }
    int count(const std::string& text, spdlog::level::level_enum level) const {
        return sink->count(text, level);
    }

private:
    class Sink : public spdlog::sinks::base_sink<std::mutex> {
    public:
        int count(const std::string& text, std::optional<spdlog::level::level_enum> level) {
            std::lock_guard lock(mutex_);
            int found = 0;
            for (const Line& line : lines) {
                // An empty `text` is found in any line, so count("") gives the total.
                if (line.text.find(text) != std::string::npos && (!level || line.level == *level))
                    ++found;
            }
            return found;
        }

    protected:
        // base_sink calls this with mutex_ held, so it must not lock again. The payload is a view
        // into the caller's message, hence the copy.
        void sink_it_(const spdlog::details::log_msg& message) override {
            lines.push_back(
                {message.level, std::string(message.payload.data(), message.payload.size())});
        }
        void flush_() override {}

    private:
        struct Line {
            spdlog::level::level_enum level;
            std::string text;
        };
        std::vector<Line> lines;
    };

    std::shared_ptr<spdlog::logger> previous;
    std::shared_ptr<Sink> sink;
};
