#pragma once

#include <cstdint>

#include "KavExport.h"

namespace kav::time {

// A span in microseconds.
class KAV_EXPORT HighresTimeDiff {
public:
    HighresTimeDiff() = default;
    explicit HighresTimeDiff(std::int64_t microseconds) : _us(microseconds) {}
    double totalSeconds() const { return static_cast<double>(_us) * 1e-6; }
    std::int64_t totalMilliseconds() const { return _us / 1000; }
    std::int64_t totalMicroseconds() const { return _us; }
    HighresTimeDiff operator+(const HighresTimeDiff& other) const {
        return HighresTimeDiff(_us + other._us);
    }

private:
    std::int64_t _us = 0;
};

// An instant for measuring, in microseconds of the monotonic clock (whose origin
// is unspecified): setting the wall clock does not disturb measurements.
class KAV_EXPORT HighresTime {
public:
    HighresTime() = default;
    explicit HighresTime(std::uint64_t microseconds) : _us(microseconds) {}
    static HighresTime now();
    std::uint64_t microseconds() const { return _us; }
    HighresTimeDiff operator-(const HighresTime& other) const {
        return HighresTimeDiff(static_cast<std::int64_t>(_us - other._us));
    }
    HighresTime operator+(const HighresTimeDiff& diff) const {
        return HighresTime(_us + static_cast<std::uint64_t>(diff.totalMicroseconds()));
    }

private:
    std::uint64_t _us = 0;
};

// Accumulates the intervals between resume() and pause().
class KAV_EXPORT StopWatch {
public:
    StopWatch() = default;
    explicit StopWatch(bool startNow);
    // Starts a new interval now; a running interval is dropped, not added.
    void resume();
    // Adds the running interval, if any, and stops.
    void pause();
    // Clears the total and restarts the interval now, running or not as before.
    void reset();
    HighresTimeDiff elapsed() const;
    double elapsedSeconds() const { return elapsed().totalSeconds(); }

private:
    bool _running = false;
    HighresTime _start;
    HighresTimeDiff _accumulated;
};

}  // namespace kav::time
