// The stopwatch, duration texts and the parsers of date, clock-time and delay texts.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <thread>

#include "foundation/timer.h"
#include "support/printed.h"

namespace {

// T() and Tms() each take a fresh reading since construction or the last restart(). Reading does
// not reset the start, so later readings grow.
TEST(Timer, ReadingsGrowAndRestartBringsThemBack) {
    Timer timer;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double first = timer.T();
    // sleep_for waits at least the time asked for but may take longer on a busy machine, so only a
    // lower bound can be relied on.
    EXPECT_GE(first, 0.02);
    // `span` holds the latest reading in nanoseconds, so it has to be compared before another call
    // of T() or Tms() replaces it.
    EXPECT_NEAR(timer.span * 1e-9, first, 1e-12);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const double second = timer.T();
    EXPECT_GT(second, first);
    const double ms = timer.Tms();
    EXPECT_GE(ms, second * 1000);
    EXPECT_NEAR(timer.span * 1e-6, ms, 1e-9);

    timer.restart();
    // The two sleeps add up to at least 25 ms, so a reading below 10 ms shows that the start
    // really moved. The `span` limit below is the same 10 ms in nanoseconds.
    EXPECT_LT(timer.T(), 0.01);
    EXPECT_LT(timer.span, 10'000'000);
    EXPECT_EQ(timer.flag, 0);  // the Timer never touches its owner's flag

    const Timer::clock::time_point start = Timer::clock::now();
    const double before = Timer::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(secondsSince(start), 0.01);
    EXPECT_GE(Timer::now() - before, 0.01);
}

TEST(TimeTexts, DurationText) {
    struct Case {
        double seconds;
        const char* text;
    };
    // The unit is chosen before rounding: 59.999 stays in seconds and prints as "60.00 seconds". A
    // year is 365.24 days (31556736 / 86400), so 365 days is still given in days. Values of 0.25
    // and below, negative ones included, print with six decimals.
    const Case cases[] = {
        {0.25, "0.250000 seconds"},   {-5, "-5.000000 seconds"},  {0.3, "0.30 seconds"},
        {59.999, "60.00 seconds"},    {90, "1.50 minutes"},       {7200, "2.00 hours"},
        {86400, "1.00 days"},         {31556736, "1.0000 years"}, {86400 * 365.0, "365.00 days"},
    };
    for (const Case& c : cases) {
        char text[80];
        const int length = get_time_period(text, c.seconds);
        EXPECT_STREQ(text, c.text) << c.seconds;
        EXPECT_EQ(length, static_cast<int>(strlen(c.text))) << c.seconds;
    }
}

TEST(TimeTexts, DurationTextStaysInsideTheBuffer) {
    char small[8];
    // The full text, "1.50 minutes", has 12 characters, but the return is the 7 actually stored.
    // That differs from snprintf, which returns the length it would have needed.
    EXPECT_EQ(get_time_period(small, 90.0), 7);
    EXPECT_STREQ(small, "1.50 mi");
    // the longest form: a huge negative number of seconds
    char big[400];
    const int length = get_time_period(big, -1e300);
    EXPECT_EQ(length, static_cast<int>(strlen(big)));
    EXPECT_TRUE(std::string(big).ends_with(".000000 seconds"));
    // the room the header promises holds the longest text of all, the most negative double's
    char room[time_period_size];
    // The longest text has a sign, 309 digits and ".000000 seconds", 325 characters in all, so
    // `big` holds it whole and serves as the reference. The length must be strictly below
    // time_period_size to leave a byte for the terminator.
    EXPECT_LT(get_time_period(big, -DBL_MAX), static_cast<int>(time_period_size));
    get_time_period(room, -DBL_MAX);
    EXPECT_STREQ(room, big);
}

struct DateCase {
    const char* text;
    int year, month, day, hour, minute, second;  // as written: year 2024, month 1 to 12
};
// Fields that are left out come from the default, 22 October 1959, 12:22:00: "2024" replaces only
// the year. A seventh number is accepted and ignored.
const DateCase date_cases[] = {
    {"2024-03-05_14:30:00", 2024, 3, 5, 14, 30, 0},
    {"2024 3 5 14 30", 2024, 3, 5, 14, 30, 0},
    {"2024-03-05 14h30m", 2024, 3, 5, 14, 30, 0},
    {"2024-03-05 14h30m15s", 2024, 3, 5, 14, 30, 15},
    {"2024", 2024, 10, 22, 12, 22, 0},
    {"", 1959, 10, 22, 12, 22, 0},
    {"2024 1 2 3 4 5 99", 2024, 1, 2, 3, 4, 5},
};

TEST(TimeTexts, TimePoint) {
    for (const DateCase& c : date_cases) {
        const struct tm point = timePoint(c.text);
        // struct tm counts years from 1900 and months from 0, hence the two additions.
        EXPECT_EQ(point.tm_year + 1900, c.year) << c.text;
        EXPECT_EQ(point.tm_mon + 1, c.month) << c.text;
        EXPECT_EQ(point.tm_mday, c.day) << c.text;
        EXPECT_EQ(point.tm_hour, c.hour) << c.text;
        EXPECT_EQ(point.tm_min, c.minute) << c.text;
        EXPECT_EQ(point.tm_sec, c.second) << c.text;
        EXPECT_EQ(point.tm_isdst, 0) << c.text;
        // The weekday is not worked out: 5 March 2024 was a Tuesday, yet the field stays 0. Code
        // that needs it has to normalise the struct first.
        EXPECT_EQ(point.tm_wday, 0) << c.text;
    }
}

TEST(TimeTexts, BadlyFormedDatesAreReportedAndGiveTheDefault) {
    // Eight numbers, a "T" separator, a stray letter and a number too large for an int are all
    // refused. The default comes back whole: "2024 x" does not keep its year.
    for (const char* text : {"1 2 3 4 5 6 7 8", "2024-03-05T14", "2024 x", "99999999999"}) {
        struct tm point;
        EXPECT_EQ(printed([&] { point = timePoint(text); }), std::string("badly formed date `") + text + "'\n");
        EXPECT_EQ(point.tm_year, 59) << text;
        EXPECT_EQ(point.tm_min, 22) << text;
    }
}

TEST(TimeTexts, TestTimePointPrintsTheFields) {
    EXPECT_EQ(printed([] { test_timePoint("2024-03-05 14h30m"); }), "y 2024 m 3 d 5 h 14 m 30 s 0\n");
}

TEST(TimeTexts, SecondsBetweenDates) {
    // Both dates lack a time and get the same default one, so it cancels out and leaves exactly
    // one day. The sign is that of the second date minus the first, and the last argument asks for
    // a duration text.
    EXPECT_EQ(secondsBetweenDates("2024-01-01", "2024-01-02", false), "86400");
    EXPECT_EQ(secondsBetweenDates("2024-01-02", "2024-01-01", false), "-86400");
    EXPECT_EQ(secondsBetweenDates("2024-01-01", "2024-01-02", true), "1.00 days");
    EXPECT_EQ(secondsBetweenDates("2024-02-28", "2024-03-01", false), "172800");  // a leap day between
    EXPECT_EQ(secondsBetweenDates("2024 1 1 0 0 0", "2024 1 1 0 0 1", false), "1");
    // In UTC the first instant is -1 seconds from the epoch, the value mktime and timegm also
    // return on failure, so it must not be taken for an error.
    EXPECT_EQ(secondsBetweenDates("1969 12 31 23 59 59", "1970 1 1 0 0 0", false), "1");
}

struct ClockCase {
    const char* text;
    double seconds;
};
// A number after "+" or "-" is in seconds: "14:30+90" is 52200 + 90. A lone number is an hour.
// Hour 12 is special, as "12:30am" gives 1800 and "12pm" 43200. Four fields succeed with 0.
const ClockCase clock_cases[] = {
    {"14:30", 52200}, {"2:30pm", 52200}, {"14:30+90", 52290}, {"8-60", 28740},  {"1:2:3", 3723},
    {"7", 25200},     {"1:2:3:4", 0},    {"9:15am", 33300},   {"12:00am", 0},   {"12:30am", 1800},
    {"12pm", 43200},  {"12:30pm", 45000}, {"11:59pm", 86340}, {"2:30pm-30", 52170},
};

TEST(TimeTexts, SecondsSinceMidnight) {
    for (const ClockCase& c : clock_cases) {
        double seconds = -1;
        EXPECT_TRUE(secondsSinceMidnight(c.text, seconds)) << c.text;
        EXPECT_EQ(seconds, c.seconds) << c.text;
    }
}

TEST(TimeTexts, ClockFieldsThatAreNotNumbersAreRefused) {
    for (const char* text : {"ab:30", "14:", "14:30+x", "", "1:99999999999", "14:30+"}) {
        // The output must still be -7 after a refusal, so a caller keeps its old value. The delay
        // parser differs: it sets 0 on an error.
        double seconds = -7;
        bool ok = true;
        EXPECT_EQ(printed([&] { ok = secondsSinceMidnight(text, seconds); }), " *** bad time specification\n")
            << text;
        EXPECT_FALSE(ok) << text;
        EXPECT_EQ(seconds, -7) << text;
    }
}

TEST(TimeTexts, ClockIntervalReachesTheNextOccurrence) {
    double seconds = -1;
    EXPECT_TRUE(timeInSeconds("09:00", "10:00", seconds));
    EXPECT_EQ(seconds, 3600);
    EXPECT_TRUE(timeInSeconds("11:00", "10:00", seconds));
    // The end lies before the start, so a day is added: 36000 - 39600 + 86400 = 82800. Equal times
    // give 0, not a whole day.
    EXPECT_EQ(seconds, 82800);
    EXPECT_TRUE(timeInSeconds("10:00", "10:00", seconds));
    EXPECT_EQ(seconds, 0);
    EXPECT_TRUE(timeInSeconds("11:00am", "12:30pm", seconds));
    EXPECT_EQ(seconds, 5400);
    printed([&] { EXPECT_FALSE(timeInSeconds("10:00", "x:00", seconds)); });
}

TEST(TimeTexts, DelayText) {
    struct Case {
        const char* text;
        double seconds;
    };
    // The unit letter may have either case, and no letter means seconds. "now", an empty text and
    // "-inf" all mean no delay, while "-5" stays negative, so callers can receive a value below
    // zero.
    const Case cases[] = {
        {"90", 90},    {"1.5m", 90}, {"2h", 7200}, {"1D", 86400}, {"-5", -5}, {"now", 0},  {"", 0},
        {"-inf", 0},   {"5", 5},     {"3s", 3},    {"0.5S", 0.5}, {"7", 7},   {"2.5 ", 2.5}, {"+4", 4},
        {"1e2s", 100},
    };
    for (const Case& c : cases) {
        double seconds = -1;
        EXPECT_EQ(printed([&] { EXPECT_TRUE(timeInSeconds(c.text, seconds)) << c.text; }), "") << c.text;
        EXPECT_EQ(seconds, c.seconds) << c.text;
    }
}

TEST(TimeTexts, DelayTextErrors) {
    struct Case {
        const char* text;
        const char* complaint;
    };
    // An unknown unit after a valid number is quoted in the complaint. A missing or malformed
    // number, or one too large for a double such as "1e999", gets the general message.
    const Case cases[] = {
        {"1x", " *** unknown time specification `1x'\n"},
        {"10q", " *** unknown time specification `10q'\n"},
        {"-m", " *** bad time specification\n"},
        {".s", " *** bad time specification\n"},
        {"+-3", " *** bad time specification\n"},
        {"1e999", " *** bad time specification\n"},
    };
    for (const Case& c : cases) {
        double seconds = -1;
        bool ok = true;
        EXPECT_EQ(printed([&] { ok = timeInSeconds(c.text, seconds); }), c.complaint) << c.text;
        EXPECT_FALSE(ok) << c.text;
        EXPECT_EQ(seconds, 0) << c.text;
    }
}

// the wait for a clock time is measured from now, so check where it lands instead of a fixed value
TEST(TimeTexts, DelayUntilAClockTimeEndsAtThatTime) {
    // Whole seconds since local midnight, because the targets are local clock times.
    auto since_midnight = [] {
        const time_t now = time(nullptr);
        struct tm local;
        localtime_r(&now, &local);
        return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    };
    for (const char* target : {"10:00", "0:00:01", "23:59:59", "6:00pm"}) {
        double target_seconds = 0;
        ASSERT_TRUE(secondsSinceMidnight(target, target_seconds));
        // The clock may tick while the wait is computed, so it is read on both sides of the call
        // and a landing counted from either reading is accepted.
        const int before = since_midnight();
        double wait = -1;
        ASSERT_TRUE(timeInSeconds(target, wait)) << target;
        const int after = since_midnight();
        EXPECT_GE(wait, 0) << target;
        EXPECT_LT(wait, 86400) << target;
        // The cast truncates, so adding 0.5 rounds to the nearest second; the wait is never
        // negative here.
        const int landing = static_cast<int>(wait + 0.5);
        // The remainder handles waits past midnight: at 80000 with target 36000 the wait is 42400,
        // and 122400 % 86400 is 36000.
        const bool lands = (before + landing) % 86400 == static_cast<int>(target_seconds) ||
                           (after + landing) % 86400 == static_cast<int>(target_seconds);
        EXPECT_TRUE(lands) << target << " waited " << wait << " from " << before;
    }
}

}  // namespace
