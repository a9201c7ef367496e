#pragma once

#include <cstdint>

#include "KavExport.h"
#include "text/FastString.h"

namespace kav::time {

// A wall-clock instant in milliseconds since 1970-01-01T00:00:00 UTC, for dates.
class KAV_EXPORT Timestamp {
public:
    Timestamp() = default;
    explicit Timestamp(std::int64_t milliseconds) : _ms(milliseconds) {}

    std::int64_t unitsFromRefTime() const { return _ms; }
    static std::int64_t unitsPerSecond() { return 1000; }

    // The current UTC wall-clock time.
    static Timestamp now();
    static Timestamp fromTime_t(std::int64_t seconds) { return Timestamp(seconds * 1000); }
    // Seconds, truncated toward zero.
    std::int64_t toTime_t() const { return _ms / 1000; }
    // A UTC date of the proleptic Gregorian calendar (years 1400..9999). Throws
    // std::out_of_range (boost's bad_year, bad_month, bad_day_of_month) for a date
    // outside that range; hour, minute and second carry into later days.
    static Timestamp fromDate(std::int64_t year, unsigned month, unsigned day, unsigned hour,
                              unsigned minute, unsigned second);
    // "YYYY-MM-DDThh:mm:ss" (anything after it ignored, read as UTC); 0 for shorter
    // text, the all-zero date, or a date that does not exist (logged as a warning).
    static Timestamp fromMetaString(const text::FastString<char>& text);

    std::int64_t operator-(const Timestamp& other) const { return _ms - other._ms; }
    Timestamp operator+(std::int64_t milliseconds) const { return Timestamp(_ms + milliseconds); }
    Timestamp operator-(std::int64_t milliseconds) const { return Timestamp(_ms - milliseconds); }
    bool operator==(const Timestamp& o) const { return _ms == o._ms; }
    bool operator!=(const Timestamp& o) const { return _ms != o._ms; }
    bool operator<(const Timestamp& o) const { return _ms < o._ms; }
    bool operator<=(const Timestamp& o) const { return _ms <= o._ms; }
    bool operator>(const Timestamp& o) const { return _ms > o._ms; }
    bool operator>=(const Timestamp& o) const { return _ms >= o._ms; }

private:
    std::int64_t _ms = 0;
};

}  // namespace kav::time
