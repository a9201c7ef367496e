/*
 * Passes log lines to a single process-wide callback held in an atomic, so it can be replaced
 * while other threads log.
 */
#include "qelframework/Logging.h"

#include <atomic>

namespace Qel {

namespace {
std::atomic<LogCallback> g_callback{nullptr};
}

void SetLoggingToUseCallback(LogCallback callback) {
    g_callback.store(callback, std::memory_order_release);
}

void Logv(const char* module, int level, const char* format, va_list args) {
    // Loaded once into a local, so the pointer tested is the one called even if another thread
    // installs null in between.
    const LogCallback callback = g_callback.load(std::memory_order_acquire);
    if (callback && format)
        callback(module ? module : "", static_cast<LogLevel>(level), format, args);
}

void Log(const char* module, int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Logv(module, level, format, args);
    va_end(args);
}

}  // namespace Qel
