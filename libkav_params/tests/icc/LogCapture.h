#pragma once
// Collects the library's log messages while it exists.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "debug/Log.h"

namespace kav::test {

class LogCapture : public kav::debug::ILogWriter {
public:
    LogCapture() {
        kav::debug::setLogMinLevel(kav::debug::LogLevel::Trace);
        kav::debug::registerLogWriter(this);
    }
    ~LogCapture() override { kav::debug::unregisterLogWriter(this); }

    void write(const char*, int, kav::debug::LogLevel level, const char* message) override {
        std::lock_guard<std::mutex> lock(_mutex);
        _messages.emplace_back(level, message);
    }

    // Whether a message at `level` equals `text`.
    bool has(kav::debug::LogLevel level, const std::string& text) const {
        std::lock_guard<std::mutex> lock(_mutex);
        for (const auto& [l, m] : _messages)
            if (l == level && m == text) return true;
        return false;
    }
    // Whether a message at `level` starts with `prefix`.
    bool hasPrefix(kav::debug::LogLevel level, const std::string& prefix) const {
        std::lock_guard<std::mutex> lock(_mutex);
        for (const auto& [l, m] : _messages)
            if (l == level && m.rfind(prefix, 0) == 0) return true;
        return false;
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<kav::debug::LogLevel, std::string>> _messages;
};

// Prints every message to standard error, for death tests that match the output.
class StderrLog : public kav::debug::ILogWriter {
public:
    StderrLog() { kav::debug::registerLogWriter(this); }
    ~StderrLog() override { kav::debug::unregisterLogWriter(this); }
    void write(const char*, int, kav::debug::LogLevel, const char* message) override {
        std::fputs(message, stderr);
        std::fputc('\n', stderr);
    }
};

}  // namespace kav::test
