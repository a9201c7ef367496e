/*
 * Keeps log messages in memory so that a test can inspect them afterwards. Writing and reading
 * share one mutex, and the readers hand out copies, so a result stays valid while other threads go
 * on logging.
 */
#pragma once

// A log writer for tests: records every delivered message and registers itself
// for its lifetime.

#include <mutex>
#include <string>
#include <vector>

#include "debug/Log.h"

struct LoggedMessage {
    std::string file;  // "(null)" for a null path
    // The pointer exactly as received, null included; it does not keep the text alive, which is
    // what the copy in file is for.
    const char* filePointer;
    int line;
    int level;
    std::string message;
};

class RecordingWriter : public kav::debug::ILogWriter {
public:
    explicit RecordingWriter(bool registerNow = true) {
        if (registerNow) kav::debug::registerLogWriter(this);
        _registered = registerNow;
    }
    ~RecordingWriter() override {
        // A writer built with registerNow false is not unregistered here; whoever registers it
        // must also remove it.
        if (_registered) kav::debug::unregisterLogWriter(this);
    }
    void write(const char* file, int line, kav::debug::LogLevel level,
               const char* message) override {
        std::lock_guard<std::mutex> lock(_mutex);
        _messages.push_back(
            {file != nullptr ? file : "(null)", file, line, static_cast<int>(level), message});
    }
    std::vector<LoggedMessage> messages() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _messages;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : messages()) out.push_back(m.message);
        return out;
    }

private:
    mutable std::mutex _mutex;
    std::vector<LoggedMessage> _messages;
    bool _registered;
};
