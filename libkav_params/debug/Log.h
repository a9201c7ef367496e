#pragma once

// The library's process-wide logger.
//
//   kav::debug::logf(__FILE__, __LINE__, LogLevel::Warning, "Cannot open %*") % path;
//
// starts a message whose arguments are appended with operator%; it is rendered and
// handed to every registered ILogWriter when the statement ends. The logger adds
// nothing to the text. Writers run one at a time under the logger's mutex; a
// message logged from inside a writer on the same thread is dropped (the nested
// message would otherwise deadlock on that mutex).

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "KavExport.h"
#include "debug/LogLevel.h"
#include "text/FormatStream.h"

namespace kav::debug {

class KAV_EXPORT ILogWriter {
public:
    // `file` is the source path from its first "src" (any case) on; the pointers
    // are valid only during the call. Writers must not throw.
    virtual void write(const char* file, int line, LogLevel level, const char* message) = 0;
    virtual ~ILogWriter();
    // "TRACE" ... "CRITICAL"; "UNKNOWN" outside 0..5.
    static const char* nameForLevel(LogLevel level);
};

class KAV_EXPORT Logger {
public:
    // The singleton, created on the first call.
    static Logger* instance();
    // Makes a fresh logger (no writers, minimum level 0) the singleton.
    static Logger* initialize();

    void registerWriter(ILogWriter* writer);
    void unregisterWriter(ILogWriter* writer);
    void setMinLevel(LogLevel level) { _minLevel.store(static_cast<int>(level)); }
    LogLevel minLevel() const { return static_cast<LogLevel>(_minLevel.load()); }
    // Hands a finished text to every writer when its level passes the minimum.
    void deliver(const char* file, int line, LogLevel level, const char* message);

private:
    Logger() = default;

    std::atomic<int> _minLevel{0};
    std::mutex _writersMutex;
    std::vector<ILogWriter*> _writers;
    Logger* _replaced = nullptr;  // earlier singleton, kept alive for messages in flight
};

// The message under construction behind a logf stream.
class KAV_EXPORT LogFormat : public text::StringTextFormat {
public:
    LogFormat(const char* file, int line, LogLevel level, const char* format);
    ~LogFormat() override;
    void cancel() override;
    void finalize() override;
    void write(const text::FastString<char>& piece) override;

private:
    const char* _file;
    int _line;
    LogLevel _level;
    std::string _text;
    bool _cancelled = false;
};

KAV_EXPORT text::FormatStream logf(const char* file, int line, LogLevel level, const char* format);
// Delivers an already finished text unchanged (no cut of the path, no formatting).
KAV_EXPORT void log(const char* file, int line, LogLevel level, const char* message);
KAV_EXPORT void registerLogWriter(ILogWriter* writer);
KAV_EXPORT void unregisterLogWriter(ILogWriter* writer);
KAV_EXPORT void setLogMinLevel(LogLevel level);
KAV_EXPORT LogLevel getLogLevel();

}  // namespace kav::debug
