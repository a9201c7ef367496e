#pragma once

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Collects the lines of the default logger, debug level included, while it exists; safe to read
// while other threads log.
class LogCapture {
public:
    LogCapture() : previous(spdlog::default_logger()), sink(std::make_shared<Sink>()) {
        auto logger = std::make_shared<spdlog::logger>("capture", sink);
        logger->set_level(spdlog::level::debug);
        spdlog::set_default_logger(logger);
    }
    ~LogCapture() { spdlog::set_default_logger(previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The number of lines that contain `text`.
    int count(const std::string& text) const { return sink->count(text); }

private:
    class Sink : public spdlog::sinks::base_sink<std::mutex> {
    public:
        int count(const std::string& text) {
            std::lock_guard lock(mutex_);
            int found = 0;
            for (const std::string& line : lines) {
                if (line.find(text) != std::string::npos) ++found;
            }
            return found;
        }

    protected:
        void sink_it_(const spdlog::details::log_msg& message) override {
            lines.emplace_back(message.payload.data(), message.payload.size());
        }
        void flush_() override {}

    private:
        std::vector<std::string> lines;
    };

    std::shared_ptr<spdlog::logger> previous;
    std::shared_ptr<Sink> sink;
};
