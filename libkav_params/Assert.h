#pragma once

// The library's assertion check and its configuration.
//
// KAV_ASSERT(condition) evaluates the condition; when it is false it reports
// "assertion failed <file>:<line>\"<condition>\"" at level CRITICAL through
// kav::debug::log_with_stacktrace and halts only when assertions were made
// fatal. It yields the condition's value, so a site can continue with its
// fallback: `if (!KAV_ASSERT(p != nullptr)) return {};`.

#include "KavExport.h"
#include "debug/LogLevel.h"

#define KAV_ASSERT_STRINGIFY2(x) #x
#define KAV_ASSERT_STRINGIFY(x) KAV_ASSERT_STRINGIFY2(x)

#define KAV_ASSERT(condition)                                 \
    ::kav::base::checkAssertion(static_cast<bool>(condition), \
                                "assertion failed " __FILE__  \
                                ":" KAV_ASSERT_STRINGIFY(__LINE__) "\"" #condition "\"")

// KAV_FATAL_CHECK(condition, "text") ends the process when the condition is false,
// whether or not assertions are fatal, after logging at level CRITICAL the text
// followed by "\nFatal error in file <file>, line <line>: !(<condition>)\n".
#define KAV_FATAL_CHECK(condition, text)                                                     \
    do {                                                                                     \
        if (__builtin_expect(!(condition), 0)) {                                             \
            ::kav::base::fatalCheckFailed(text "\nFatal error in file %*, line %*: !(%*)\n", \
                                          __FILE__, __LINE__, #condition);                   \
        }                                                                                    \
    } while (0)

namespace kav::debug {

using StacktraceCallback = void (*)(const char* message, LogLevel level, void* userData);

// Reports a message: calls the installed callback (if any), then logs the text
// through logf at the given level. Used for failed assertions.
KAV_EXPORT void log_with_stacktrace(const char* message, LogLevel level);

// Installs the callback told of every report before it is logged; null removes it.
// Meant to be called at start-up, before other threads use the library.
KAV_EXPORT void set_log_with_stacktrace_callback(StacktraceCallback callback, void* userData);

}  // namespace kav::debug

namespace kav::base {

// Makes every later failed assertion end the process after its report.
KAV_EXPORT void makeAssertionsFatal();

// Halts the process (after logging a halting message) when assertions are fatal.
KAV_EXPORT void abortIfAssertionsAreFatal();

// False when the site was disabled by disableAssertion or by the file named in
// the environment variable "KAV_DISABLED_ASSERTIONS" (read once, at the first call).
KAV_EXPORT bool assertionEnabled(const char* file, int line, const char* expression);

// Disables a site for the rest of the process and prints its record to stderr.
KAV_EXPORT void disableAssertion(const char* file, int line, const char* expression);

// Reports a failed assertion whose text was built at the site.
KAV_EXPORT void assertionFailed(const char* text);

// Logs a failed fatal check (the format takes file, line and condition) and aborts.
[[noreturn]] KAV_EXPORT void fatalCheckFailed(const char* format, const char* file, int line,
                                              const char* condition);

inline bool checkAssertion(bool ok, const char* text) {
    if (__builtin_expect(!ok, 0)) assertionFailed(text);
    return ok;
}

}  // namespace kav::base
