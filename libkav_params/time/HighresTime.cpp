/*
 * Reads the monotonic clock in whole microseconds and builds a stopwatch on it: pause() adds the
 * open interval to a total, while elapsed() includes it without ending it.
 */
#include "time/HighresTime.h"

#include <chrono>

namespace kav::time {

HighresTime HighresTime::now() {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return HighresTime(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(since).count()));
}

StopWatch::StopWatch(bool startNow) {
    if (startNow) resume();
}

void StopWatch::resume() {
    _start = HighresTime::now();
    _running = true;
}

void StopWatch::pause() {
    // _start counts only while running, so a second pause() adds nothing.
    if (_running) _accumulated = _accumulated + (HighresTime::now() - _start);
    _running = false;
}

void StopWatch::reset() {
    _start = HighresTime::now();
    _accumulated = HighresTimeDiff();
}

HighresTimeDiff StopWatch::elapsed() const {
    return _running ? _accumulated + (HighresTime::now() - _start) : _accumulated;
}

}  // namespace kav::time
