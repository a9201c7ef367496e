#include "time/Timestamp.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "debug/Log.h"
#include "text/Convert.h"

namespace kav::time {

namespace {

constexpr std::int64_t kMsPerDay = 86400000;

// The calendar's day count (Julian Day Number) of a checked date. The ranges are
// tested before the values are narrowed to the calendar's own types.
std::int64_t dayNumber(std::int64_t year, unsigned month, unsigned day) {
    if (year < 1400 || year > 9999) throw boost::gregorian::bad_year();
    if (month < 1 || month > 12) throw boost::gregorian::bad_month();
    if (day < 1 || day > 31) throw boost::gregorian::bad_day_of_month();
    boost::gregorian::date date(static_cast<unsigned short>(year),
                                static_cast<unsigned short>(month),
                                static_cast<unsigned short>(day));
    return static_cast<std::int64_t>(date.day_number());
}

int field(const text::FastString<char>& text, std::uint64_t begin, std::uint64_t length) {
    return text::strtoi(text::FastString<char>(text, begin, length));
}

}  // namespace

Timestamp Timestamp::now() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return Timestamp(std::chrono::duration_cast<std::chrono::microseconds>(since).count() / 1000);
}

Timestamp Timestamp::fromDate(std::int64_t year, unsigned month, unsigned day, unsigned hour,
                              unsigned minute, unsigned second) {
    static const std::int64_t epoch = dayNumber(1970, 1, 1);
    const std::int64_t days = dayNumber(year, month, day) - epoch;
    // Whole milliseconds: the same value as microseconds divided by 1000, without
    // overflowing for large hour, minute or second counts.
    return Timestamp(days * kMsPerDay + static_cast<std::int64_t>(hour) * 3600000 +
                     static_cast<std::int64_t>(minute) * 60000 +
                     static_cast<std::int64_t>(second) * 1000);
}

Timestamp Timestamp::fromMetaString(const text::FastString<char>& text) {
    if (text.length() < 19) return Timestamp();
    if (text::FastString<char>(text, 0, 19) == "0000-00-00T00:00:00") return Timestamp();
    const int year = field(text, 0, 4);
    const int month = field(text, 5, 2);
    const int day = field(text, 8, 2);
    const int hour = field(text, 11, 2);
    const int minute = field(text, 14, 2);
    const int second = field(text, 17, 2);
    try {
        // Negative time fields (a sign in the text) count backwards, as the sum does.
        std::int64_t base = fromDate(year, static_cast<unsigned>(month < 0 ? 0 : month),
                                     static_cast<unsigned>(day < 0 ? 0 : day), 0, 0, 0)
                                .unitsFromRefTime();
        return Timestamp(base + static_cast<std::int64_t>(hour) * 3600000 +
                         static_cast<std::int64_t>(minute) * 60000 +
                         static_cast<std::int64_t>(second) * 1000);
    } catch (const std::exception& e) {
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Warning,
                    "Failed to convert meta date/time string: '%*': %*") %
            text % e.what();
        return Timestamp();
    }
}

}  // namespace kav::time
