// timer.h — the Timer stopwatch on the steady clock, the duration formatter and the parsers of
// time texts typed by the user (dates, clock times, delays).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <type_traits>

// a stopwatch on the steady clock
class Timer {
public:
    using clock = std::chrono::steady_clock;
    static_assert(std::is_same_v<clock::duration::rep, int64_t> && std::is_same_v<clock::period, std::nano>,
                  "time points are signed 64-bit counts of nanoseconds");

    // left to the owner: the Timer itself neither sets nor reads it
    unsigned char flag = 0;
    // when the Timer was started or last restarted
    clock::time_point start;
    // the span measured by the last T or Tms, in nanoseconds
    int64_t span = 0;

    // starts now
    Timer() : start(clock::now()) {}
    // starts again now
    void restart() { start = clock::now(); }
    // seconds since the start
    double T() {
        span = std::chrono::duration_cast<std::chrono::nanoseconds>(clock::now() - start).count();
        return span * 1e-9;
    }
    // milliseconds since the start
    double Tms() {
        span = std::chrono::duration_cast<std::chrono::nanoseconds>(clock::now() - start).count();
        return span * 1e-6;
    }
    // seconds since the steady clock's own epoch
    static double now() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(clock::now().time_since_epoch()).count() / 1e9;
    }
};

// seconds from a steady-clock time point to now
double secondsSince(Timer::clock::time_point point);

// room for the longest duration text, with its end: the "%f seconds" of the most negative double
constexpr size_t time_period_size = 330;
// a duration as a short text ("0.250000 seconds", "1.50 minutes", … "1.0000 years") into buffer of size
// bytes; returns the number of characters written
int get_time_period(char* buffer, size_t size, double seconds);
// the same into a character array, whose size bounds the text
template <size_t N>
int get_time_period(char (&buffer)[N], double seconds) {
    return get_time_period(buffer, N, seconds);
}

// the calendar time of a date text "year month day hour minute second" (':', '-', '_', 'h', 'm', 's' or
// blanks between the fields); fields not given keep the default 1959-10-22 12:22:00
struct tm timePoint(const std::string& text);
// prints the fields timePoint reads from text
void test_timePoint(const std::string& text);
// the seconds from the first date to the second, as an integer text or (asPeriod) a duration text;
// the empty text, after a complaint, when a date cannot be converted
std::string secondsBetweenDates(const std::string& first, const std::string& second, bool asPeriod);

// the seconds since midnight of a clock time "h[:m[:s]][am|pm][+offset|-offset]"; false after a complaint
bool secondsSinceMidnight(const std::string& text, double& seconds);
// the seconds from clock time from forward to the next clock time to (0 when equal); false after a complaint
bool timeInSeconds(const std::string& from, const std::string& to, double& seconds);
// the delay a text describes: a number with an optional unit d, h, m or s, or a clock time to wait for;
// false after a complaint
bool timeInSeconds(const std::string& text, double& seconds);
