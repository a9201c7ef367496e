/*
 * Carries out what follows a failed check and keeps the list of disabled sites. A failed
 * KAV_ASSERT reaches assertionFailed, which reports through log_with_stacktrace and then aborts
 * only in fatal mode; fatalCheckFailed logs and aborts in either mode. The disabled sites live in
 * one set guarded by one mutex: assertionEnabled fills it from a file on its first call and
 * disableAssertion adds to it. assertionFailed does not consult that set. The callback and the
 * fatal flag are plain globals without a lock.
 */
#include "Assert.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <tuple>

#include "debug/Log.h"
#include "text/FastString.h"
#include "thread/Mutex.h"

namespace kav {

namespace debug {

namespace {
StacktraceCallback s_stacktrace_callback = nullptr;
void* s_user_ptr = nullptr;
}  // namespace

void log_with_stacktrace(const char* message, LogLevel level) {
    if (s_stacktrace_callback != nullptr) s_stacktrace_callback(message, level, s_user_ptr);
    // The message is passed as an argument, not as the format, so a percent sign in an asserted
    // expression such as a % 2 == 0 is not read as a placeholder.
    logf(__FILE__, __LINE__, level, "%*") % text::FastString<char>(message);
}

void set_log_with_stacktrace_callback(StacktraceCallback callback, void* userData) {
    s_stacktrace_callback = callback;
    s_user_ptr = userData;
}

}  // namespace debug

namespace base {

namespace {

struct AssertionIdentifier {
    text::FastString<char> file;
    int line;
    text::FastString<char> expression;

    // Orders by file, then line, then expression, as std::set requires. Two records count as the
    // same site only when all three parts match.
    bool operator<(const AssertionIdentifier& other) const {
        if (file < other.file) return true;
        if (other.file < file) return false;
        if (line != other.line) return line < other.line;
        return expression < other.expression;
    }
};

bool s_assertionsFatal = false;
// Read and written only under disabledMutex.
bool s_disabledAssertionsLoaded = false;

// Created on first use and never destroyed, so checks during static destruction work.
thread::Mutex& disabledMutex() {
    static auto* mutex = new thread::Mutex;
    return *mutex;
}

std::set<AssertionIdentifier>& disabledSet() {
    static auto* set = new std::set<AssertionIdentifier>;
    return *set;
}

// Reads one line of at most 511 bytes and removes one trailing line feed.
bool readLine(std::FILE* f, char (&buffer)[512]) {
    if (std::fgets(buffer, sizeof(buffer), f) == nullptr) return false;
    std::size_t n = std::strlen(buffer);
    if (n > 0 && buffer[n - 1] == '\n') buffer[n - 1] = '\0';
    return true;
}

// Reads a decimal number as "%d" does (blanks, optional sign, digits, trailing
// text ignored), clamped to the int range.
bool readLineNumber(const char* text, int& line) {
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    // At least one digit is required, so an empty line or a lone sign is rejected.
    if (*p < '0' || *p > '9') return false;
    long long value = 0;
    while (*p >= '0' && *p <= '9') {
        value = value * 10 + (*p++ - '0');
        // Capping inside the loop keeps a long run of digits from overflowing. The cap still
        // exceeds the int range, so 99999999999 ends as 2147483647 after the final clamp.
        if (value > 1LL << 32) value = 1LL << 32;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) value = 2147483647LL;
    if (value < -2147483648LL) value = -2147483648LL;
    line = static_cast<int>(value);
    return true;
}

void loadDisabledAssertions() {
    const char* path = std::getenv("KAV_DISABLED_ASSERTIONS");
    if (path == nullptr) return;
    std::FILE* f = std::fopen(path, "rt");
    if (f == nullptr) return;
    char file[512];
    char number[512];
    char expression[512];
    // A record is three lines, file, line number and expression, the form disableAssertion prints.
    // An incomplete last record is dropped; an unreadable number ends the reading but keeps the
    // records before it.
    while (readLine(f, file) && readLine(f, number) && readLine(f, expression)) {
        int line = 0;
        if (!readLineNumber(number, line)) break;
        disabledSet().insert(
            {text::FastString<char>(file), line, text::FastString<char>(expression)});
    }
    std::fclose(f);
}

AssertionIdentifier identify(const char* file, int line, const char* expression) {
    // A null text is reported by the string type and taken as empty.
    return {text::FastString<char>(file), line, text::FastString<char>(expression)};
}

// Linux reports the tracing process in TracerPid, with 0 for none. If the status file cannot be
// opened, the answer is false and no trap is raised.
bool debuggerAttached() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr) return false;
    char buffer[256];
    bool attached = false;
    while (std::fgets(buffer, sizeof(buffer), f) != nullptr) {
        if (std::strncmp(buffer, "TracerPid:", 10) == 0) {
            attached = std::atoi(buffer + 10) != 0;
            break;
        }
    }
    std::fclose(f);
    return attached;
}

}  // namespace

void makeAssertionsFatal() { s_assertionsFatal = true; }

void abortIfAssertionsAreFatal() {
    if (!s_assertionsFatal) return;
    debug::logf(__FILE__, __LINE__, debug::LogLevel::Critical,
                "An assertion was hit and the application will now halt.");
    std::abort();
}

void fatalCheckFailed(const char* format, const char* file, int line, const char* condition) {
    debug::logf(file, line, debug::LogLevel::Critical, format) % file % line % condition;
    std::abort();
}

void assertionFailed(const char* text) {
    // The report must come first, since the next call may not return.
    debug::log_with_stacktrace(text, debug::LogLevel::Critical);
    abortIfAssertionsAreFatal();
}

bool assertionEnabled(const char* file, int line, const char* expression) {
    thread::ScopedLock<thread::Mutex> lock(disabledMutex());
    if (!s_disabledAssertionsLoaded) {
        // Set before loading, so an unset variable or a file that cannot be opened is not tried
        // again. The lock is held during the load, so other callers wait for the complete set.
        s_disabledAssertionsLoaded = true;
        loadDisabledAssertions();
    }
    return disabledSet().count(identify(file, line, expression)) == 0;
}

void disableAssertion(const char* file, int line, const char* expression) {
    {
        // The inner scope releases the lock before the printing and the trap, so a process stopped
        // in the debugger does not hold the mutex.
        thread::ScopedLock<thread::Mutex> lock(disabledMutex());
        disabledSet().insert(identify(file, line, expression));
    }
    std::fprintf(stderr,
                 "To permanently disable this assertion, add the following to your "
                 "KAV_DISABLED_ASSERTIONS file:\n");
    std::fprintf(stderr, "%s\n%d\n%s\n", file != nullptr ? file : "", line,
                 expression != nullptr ? expression : "");
    // Break only into an attached debugger; without one a trap would end the process.
    if (debuggerAttached()) std::raise(SIGTRAP);
}

}  // namespace base

}  // namespace kav
