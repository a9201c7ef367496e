#pragma once

// The log lines a test recorded (support/RecordingWriter.h), by level and text.

#include <string>

#include "debug/LogLevel.h"
#include "support/RecordingWriter.h"

namespace kav::test {

constexpr int kWarning = static_cast<int>(kav::debug::LogLevel::Warning);
constexpr int kError = static_cast<int>(kav::debug::LogLevel::Error);

// The position of the first line at `level` that contains `text`; -1 when none.
inline int loggedAt(const RecordingWriter& log, const std::string& text, int level) {
    const auto messages = log.messages();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (messages[i].level == level && messages[i].message.find(text) != std::string::npos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace kav::test
