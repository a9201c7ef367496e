/*
 * Turns log calls into finished text and hands it to the registered writers. A logf stream works
 * on a LogFormat, which gathers the pieces in a string and passes the result to Logger::deliver
 * when it is finalized; log goes there directly. Delivery filters by level first and then calls
 * the writers under the logger's mutex. The singleton pointer and its once flag are shared by
 * instance and initialize.
 */
#include "debug/Log.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "Assert.h"

namespace kav::debug {

namespace {

std::atomic<Logger*> s_logger{nullptr};
std::once_flag s_loggerOnce;

// Set while this thread delivers to the writers; a nested message is dropped.
thread_local bool t_delivering = false;

// The caller's path from the first "SRC" in any case, else the whole path.
const char* cutSourcePath(const char* file) {
    text::FastString<char> path(file, text::MemoryReuseMode::Literal);
    if (file == nullptr) return nullptr;
    // The bound keeps file[i + 2] inside the text, and a path under three characters skips the
    // loop. A match inside a longer word counts too: "/home/mysrcs/a.cpp" becomes "srcs/a.cpp".
    for (std::uint64_t i = 0; i + 3 <= path.length(); ++i) {
        if (std::toupper(static_cast<unsigned char>(file[i])) == 'S' &&
            std::toupper(static_cast<unsigned char>(file[i + 1])) == 'R' &&
            std::toupper(static_cast<unsigned char>(file[i + 2])) == 'C') {
            return file + i;
        }
    }
    return file;
}

}  // namespace

ILogWriter::~ILogWriter() = default;

const char* ILogWriter::nameForLevel(LogLevel level) {
    switch (static_cast<int>(level)) {
        case 0:
            return "TRACE";
        case 1:
            return "DEBUG";
        case 2:
            return "INFO";
        case 3:
            return "WARNING";
        case 4:
            return "ERROR";
        case 5:
            return "CRITICAL";
        default:
            return "UNKNOWN";
    }
}

Logger* Logger::instance() {
    std::call_once(s_loggerOnce, [] {
        if (s_logger.load() == nullptr) s_logger.store(new Logger);
    });
    return s_logger.load();
}

Logger* Logger::initialize() {
    // Spends the flag, or waits for a creation already running in instance(); otherwise that
    // creation could see a null pointer and then store its own logger over the fresh one.
    std::call_once(s_loggerOnce, [] {});
    auto* fresh = new Logger;
    fresh->_replaced = s_logger.exchange(fresh);
    return fresh;
}

void Logger::registerWriter(ILogWriter* writer) {
    if (!KAV_ASSERT(!t_delivering)) return;  // would deadlock on the writers' mutex
    std::lock_guard<std::mutex> lock(_writersMutex);
    // Duplicates are not filtered: a writer registered twice gets each message twice and needs two
    // calls of unregisterWriter.
    _writers.push_back(writer);
}

void Logger::unregisterWriter(ILogWriter* writer) {
    if (!KAV_ASSERT(!t_delivering)) return;
    // Waits for a delivery running on another thread, so once the writer's last entry is gone this
    // logger no longer calls it.
    std::lock_guard<std::mutex> lock(_writersMutex);
    auto it = std::find(_writers.begin(), _writers.end(), writer);
    if (it != _writers.end()) _writers.erase(it);
}

void Logger::deliver(const char* file, int line, LogLevel level, const char* message) {
    // A level equal to the minimum passes: with minimum 3, Warning goes out and Info (2) is
    // dropped. Filtered messages never take the mutex.
    if (static_cast<int>(level) < _minLevel.load()) return;
    if (t_delivering) return;
    struct DeliveryGuard {
        DeliveryGuard() { t_delivering = true; }
        ~DeliveryGuard() { t_delivering = false; }
    };
    std::lock_guard<std::mutex> lock(_writersMutex);
    // Clears the flag even when the loop is left by an exception; a flag left set would silence
    // this thread's later messages.
    DeliveryGuard guard;
    for (ILogWriter* writer : _writers) writer->write(file, line, level, message);
}

// The path is kept as a pointer, not copied, so it must outlive the message, as a __FILE__ literal
// does.
LogFormat::LogFormat(const char* file, int line, LogLevel level, const char* format)
    : StringTextFormat(format), _file(file), _line(line), _level(level) {}

LogFormat::~LogFormat() = default;

void LogFormat::cancel() { _cancelled = true; }

void LogFormat::finalize() {
    if (_cancelled) return;
    StringTextFormat::finalize();
    // The logger is looked up now, not when logf was called, so a message begun before
    // initialize() goes to the new logger.
    Logger::instance()->deliver(_file, _line, _level, _text.c_str());
}

void LogFormat::write(const text::FastString<char>& piece) {
    _text.append(piece.data(), piece.length());
}

text::FormatStream logf(const char* file, int line, LogLevel level, const char* format) {
    const char* path = cutSourcePath(file);
    Logger::instance();
    return text::FormatStream(new LogFormat(path, line, level, format));
}

void log(const char* file, int line, LogLevel level, const char* message) {
    Logger::instance()->deliver(file, line, level, message);
}

void registerLogWriter(ILogWriter* writer) { Logger::instance()->registerWriter(writer); }

void unregisterLogWriter(ILogWriter* writer) { Logger::instance()->unregisterWriter(writer); }

void setLogMinLevel(LogLevel level) { Logger::instance()->setMinLevel(level); }

LogLevel getLogLevel() { return Logger::instance()->minLevel(); }

}  // namespace kav::debug
