/*
 * Checks calendar conversion, time arithmetic, the stopwatch and the file opener. Timestamp counts
 * milliseconds from 1970 and its dates are compared with timegm, while HighresTime and its
 * differences count microseconds. The same bad dates are tried on two paths: fromMetaString logs a
 * warning and yields 0, whereas fromDate throws std::out_of_range with the message that ends that
 * warning. Timing tests mostly use lower bounds, because a sleep may last longer than asked.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string>
#include <thread>

#include "filesystem/TempDir.h"
#include "support/RecordingWriter.h"
#include "time/FileOpen.h"
#include "time/HighresTime.h"
#include "time/Timestamp.h"

using kav::time::HighresTime;
using kav::time::HighresTimeDiff;
using kav::time::StopWatch;
using kav::time::Timestamp;
using S = kav::text::FastString<char>;

namespace {

// Seconds since 1970 of a UTC date, by the C library (an independent calendar).
std::int64_t timegmOf(int year, int month, int day, int hour, int minute, int second) {
    // std::tm counts years from 1900 and months from 0. timegm reads the fields as UTC, where
    // mktime would apply the local time zone.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return static_cast<std::int64_t>(timegm(&tm));
}

}  // namespace

TEST(Timestamp, MetaStringsAndTheirWarnings) {
    struct Case {
        const char* text;
        std::int64_t expected;
        // Needed beside the value because 0 is ambiguous: it is the result for 1970-01-01T00:00:00
        // as well as for a rejected string.
        const char* warning;  // nullptr: nothing logged
    };
    // The zone suffix and the fraction do not count: +02:00 and .250Z give the same value as the
    // bare string. Text shorter than 19 bytes and the all-zero date give 0 silently, although year
    // 0 lies outside 1400..9999. The year is judged before the month, so the string of letters is
    // reported for its year.
    const Case cases[] = {
        {"2013-05-07T10:20:30", 1367922030000, nullptr},
        {"2013-05-07T10:20:30+02:00", 1367922030000, nullptr},
        {"2013-05-07T10:20:30.250Z", 1367922030000, nullptr},
        {"2013:05:07 10:20:30", 1367922030000, nullptr},  // separators are not examined
        {"1970-01-01T00:00:00", 0, nullptr},
        {"1969-12-31T23:59:59", -1000, nullptr},
        {"0000-00-00T00:00:00", 0, nullptr},
        {"2013-05-07T10:20:3", 0, nullptr},  // 18 bytes
        {"", 0, nullptr},
        {"2013-13-07T10:20:30", 0,
         "Failed to convert meta date/time string: '2013-13-07T10:20:30': Month number is out of "
         "range 1..12"},
        {"2013-02-29T00:00:00", 0,
         "Failed to convert meta date/time string: '2013-02-29T00:00:00': Day of month is not "
         "valid for year"},
        {"2013-04-32T00:00:00", 0,
         "Failed to convert meta date/time string: '2013-04-32T00:00:00': Day of month value is "
         "out of range 1..31"},
        {"0999-01-01T00:00:00", 0,
         "Failed to convert meta date/time string: '0999-01-01T00:00:00': Year is out of valid "
         "range: 1400..9999"},
        {"abcd-ef-ghTij:kl:mn", 0,
         "Failed to convert meta date/time string: 'abcd-ef-ghTij:kl:mn': Year is out of valid "
         "range: 1400..9999"},
        {"2012-02-29T24:00:00", timegmOf(2012, 3, 1, 0, 0, 0) * 1000,
         nullptr},  // hours carry into the next day
    };
    for (const auto& c : cases) {
        // A new writer for each case, made before the conversion, keeps one case's messages out of
        // the next.
        RecordingWriter writer;
        EXPECT_EQ(Timestamp::fromMetaString(S(c.text)).unitsFromRefTime(), c.expected) << c.text;
        auto messages = writer.messages();
        if (c.warning == nullptr) {
            EXPECT_TRUE(messages.empty()) << c.text;
        } else {
            // ASSERT rather than EXPECT, because messages[0] must not be read from an empty list.
            ASSERT_EQ(messages.size(), 1u) << c.text;
            EXPECT_EQ(messages[0].level, 3);
            EXPECT_EQ(messages[0].message, c.warning);
        }
    }
}

TEST(Timestamp, DatesAgreeWithTheCLibraryCalendar) {
    struct Case {
        int year, month, day, hour, minute, second;
    };
    // Chosen for their edges: both ends of the accepted years, the second before 1970, the leap
    // day of 2000, and 1 March 1900, a year without a leap day. 2038-01-19 03:14:08 is 2^31
    // seconds, one more than a signed 32-bit count can hold.
    const Case cases[] = {{1970, 1, 1, 0, 0, 0},      {1969, 12, 31, 23, 59, 59},
                          {2000, 2, 29, 12, 0, 0},    {1400, 1, 1, 0, 0, 0},
                          {9999, 12, 31, 23, 59, 59}, {1900, 3, 1, 1, 2, 3},
                          {2038, 1, 19, 3, 14, 8},    {2013, 5, 7, 10, 20, 30}};
    for (const auto& c : cases) {
        Timestamp t = Timestamp::fromDate(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(t.unitsFromRefTime(),
                  timegmOf(c.year, c.month, c.day, c.hour, c.minute, c.second) * 1000)
            << c.year << "-" << c.month << "-" << c.day;
    }
    // Large time fields carry over without overflowing.
    EXPECT_EQ(Timestamp::fromDate(1970, 1, 1, 4000000000u, 0, 0).unitsFromRefTime(),
              4000000000LL * 3600000);
}

TEST(Timestamp, DatesOutsideTheCalendarThrowWithTheirMessage) {
    struct Case {
        std::int64_t year;
        unsigned month, day;
        const char* message;
    };
    // Year 65536 + 2000 would turn into 2000 if cut to 16 bits, just as month 65537 would turn
    // into 1, so both show that the range check sees the full value.
    const Case cases[] = {
        {2013, 2, 29, "Day of month is not valid for year"},
        {2013, 13, 1, "Month number is out of range 1..12"},
        {2013, 0, 1, "Month number is out of range 1..12"},
        {2013, 65537, 1, "Month number is out of range 1..12"},  // not narrowed to a valid month
        {2013, 1, 0, "Day of month value is out of range 1..31"},
        {2013, 1, 32, "Day of month value is out of range 1..31"},
        {1399, 1, 1, "Year is out of valid range: 1400..9999"},
        {10000, 1, 1, "Year is out of valid range: 1400..9999"},
        {65536 + 2000, 1, 1, "Year is out of valid range: 1400..9999"},
        {-2000, 1, 1, "Year is out of valid range: 1400..9999"},
    };
    for (const auto& c : cases) {
        try {
            Timestamp::fromDate(c.year, c.month, c.day, 0, 0, 0);
            // Reached only if fromDate returned. Without it a date accepted by mistake would pass
            // unnoticed.
            ADD_FAILURE() << "no exception for " << c.year << "-" << c.month << "-" << c.day;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(Timestamp, ArithmeticAndConversions) {
    // Conversion to seconds rounds toward zero: -1500 ms gives -1, where rounding down would give
    // -2.
    EXPECT_EQ(Timestamp(-1500).toTime_t(), -1);
    EXPECT_EQ(Timestamp(1999).toTime_t(), 1);
    EXPECT_EQ(Timestamp::fromTime_t(-3).unitsFromRefTime(), -3000);
    EXPECT_EQ(Timestamp::unitsPerSecond(), 1000);
    Timestamp a(1000);
    Timestamp b = a + 500;
    EXPECT_EQ(b - a, 500);
    // b is 1500 here, so this lands exactly on 0.
    EXPECT_EQ((b - 1500).unitsFromRefTime(), 0);
    EXPECT_TRUE(a < b && a <= b && b > a && b >= a && a != b && a == Timestamp(1000));
    EXPECT_EQ(Timestamp().unitsFromRefTime(), 0);
    // now() is the wall clock. std::time may read a coarser clock that lags it by a tick, so the
    // bounds come from the same clock now() reads.
    const auto seconds = [] {
        return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                             std::chrono::system_clock::now().time_since_epoch())
                                             .count());
    };
    // Reading the clock on both sides of now() keeps the test valid when a new second begins
    // between the calls.
    std::int64_t before = seconds();
    std::int64_t now = Timestamp::now().toTime_t();
    std::int64_t after = seconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

TEST(HighresTime, DiffsAndInstants) {
    HighresTimeDiff d(1500500);
    EXPECT_DOUBLE_EQ(d.totalSeconds(), 1.5005);
    // 1500500 microseconds are 1500.5 ms and the half is dropped. The negative case below also
    // rounds toward zero, from -1.5 to -1.
    EXPECT_EQ(d.totalMilliseconds(), 1500);
    EXPECT_EQ(HighresTimeDiff(-1500).totalMilliseconds(), -1);
    EXPECT_EQ((d + HighresTimeDiff(-500)).totalMicroseconds(), 1500000);
    HighresTime t(1000);
    EXPECT_EQ(((t + HighresTimeDiff(250)) - t).totalMicroseconds(), 250);
    // Differences are signed: 1000 - 1250 must give -250, not wrap around.
    EXPECT_EQ((t - HighresTime(1250)).totalMicroseconds(), -250);
    HighresTime first = HighresTime::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_GE((HighresTime::now() - first).totalMicroseconds(), 2000);
}

TEST(StopWatch, AccumulatesOnlyRunningIntervals) {
    using std::chrono::milliseconds;
    StopWatch idle;
    // A watch built without true is not running, so it reads 0 until resumed.
    EXPECT_EQ(idle.elapsed().totalMicroseconds(), 0);
    StopWatch watch(true);
    std::this_thread::sleep_for(milliseconds(30));
    watch.pause();
    HighresTimeDiff afterFirst = watch.elapsed();
    EXPECT_GE(afterFirst.totalMilliseconds(), 30);
    std::this_thread::sleep_for(milliseconds(20));  // paused: not counted
    // Exact equality is possible only because the watch is paused; a running one would differ
    // between two readings.
    EXPECT_EQ(watch.elapsed().totalMicroseconds(), afterFirst.totalMicroseconds());
    watch.resume();
    std::this_thread::sleep_for(milliseconds(20));
    watch.pause();
    // The two running intervals add up, at least 30 + 20 ms. The 20 ms pause between them is kept
    // out by the equality check above.
    EXPECT_GE(watch.elapsed().totalMilliseconds(), 50);
    EXPECT_GE(watch.elapsedSeconds(), 0.05);
    watch.reset();  // paused: stays paused at 0
    EXPECT_EQ(watch.elapsed().totalMicroseconds(), 0);
    // If reset() had started the watch, this sleep would show up as about 5 ms in the next check.
    std::this_thread::sleep_for(milliseconds(5));
    EXPECT_EQ(watch.elapsed().totalMicroseconds(), 0);
    // resume drops the running interval instead of adding it (the bound leaves room for this
    // thread losing the processor between the last two calls on a busy machine)
    watch.resume();
    std::this_thread::sleep_for(milliseconds(200));
    // Called while running, resume() starts the interval afresh. Had the 200 ms sleep been added,
    // the total could not stay below 200.
    watch.resume();
    watch.pause();
    EXPECT_LT(watch.elapsed().totalMilliseconds(), 200);
    // a copy carries all three fields
    StopWatch running(true);
    std::this_thread::sleep_for(milliseconds(5));
    // Copied while running, so the copy must take over the start time as well as the running
    // state; with either lost it could read less than 5 ms.
    StopWatch copy = running;
    EXPECT_GE(copy.elapsed().totalMilliseconds(), 5);
}

TEST(FileOpen, OpensLikeFopen) {
    const kav::test::TempDir dir;
    const std::string path = dir.file("f.txt");
    std::FILE* f = kav::fopen_wrapper(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("x", f);
    std::fclose(f);
    EXPECT_EQ(kav::fopen_wrapper((path + ".missing").c_str(), "r"), nullptr);
    // Must directly follow the failed open, since a library call placed in between could overwrite
    // errno.
    EXPECT_EQ(errno, ENOENT);
}
