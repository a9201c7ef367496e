#pragma once

namespace kav::debug {

// Severity of a log message, in increasing order. Values outside 0..5 can be
// formed and are logged as "UNKNOWN".
enum class LogLevel : int {
    Trace = 0,
    Debug = 1,
    Info = 2,
    Warning = 3,
    Error = 4,
    Critical = 5,
};

}  // namespace kav::debug
