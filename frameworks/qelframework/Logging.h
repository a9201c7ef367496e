#pragma once
// The framework's log: lines go to one process-wide callback, or nowhere.

#include <cstdarg>

namespace Qel {

enum LogLevel { kLogDebug = 1, kLogInfo = 2, kLogWarning = 3, kLogError = 4 };

using LogCallback = void (*)(const char* module, LogLevel level, const char* format, va_list args);

// Installs the callback that receives every log line; null discards them.
void SetLoggingToUseCallback(LogCallback callback);

void Logv(const char* module, int level, const char* format, va_list args);
void Log(const char* module, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace Qel
