// timer.cpp — durations as texts and the parsers of date, clock-time and delay texts.
#include "foundation/timer.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/strings.h"

namespace {

// a whole word as a decimal integer that fits an int; blanks around it are allowed
bool read_integer(const std::string& word, int& value) {
    // Only blanks and tabs are trimmed, so a line end left in the word makes the parse below fail.
    const std::string digits = lrtrim(word, " \t");
    if (digits.empty()) return false;
    const char* first = digits.data();
    const char* last = first + digits.size();
    // from_chars takes no plus sign; one is allowed, but not before another sign
    if (*first == '+' && ++first < last && *first == '-') return false;
    // Requiring end == last refuses "12x", although value has by then become 12; callers may use
    // value only after a true result. A number too large for an int comes back as an error, and so
    // does a lone "+".
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last;
}

// the leading decimal real number of a text, read in the C locale whatever the program's locale;
// false when there is none or it is not finite
bool read_leading_real(const std::string& text, double& value) {
    const char* p = text.c_str();
    const char* last = p + text.size();
    while (p < last && isspace(static_cast<unsigned char>(*p))) p++;
    bool negative = false;
    if (p < last && (*p == '+' || *p == '-')) negative = *p++ == '-';
    // from_chars accepts a minus sign itself, so without this test "+-5" would be read as -5.
    if (p < last && (*p == '+' || *p == '-')) return false;
    const auto [end, error] = std::from_chars(p, last, value, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", which isfinite rejects. Text after the number is
    // ignored here: "2.5 x" gives 2.5.
    if (error != std::errc() || end == p || !std::isfinite(value)) return false;
    if (negative) value = -value;
    return true;
}

// the default of every date field a text leaves out: 1959-10-22 12:22:00
struct tm default_time_point() {
    struct tm point = {};
    // Years count from 1900 and months from 0, so 59 and 9 stand for October 1959.
    point.tm_year = 59;
    point.tm_mon = 9;
    point.tm_mday = 22;
    point.tm_hour = 12;
    point.tm_min = 22;
    point.tm_sec = 0;
    return point;
}

}  // namespace

double secondsSince(Timer::clock::time_point point) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Timer::clock::now() - point).count() / 1e9;
}

int get_time_period(char* buffer, size_t size, double seconds) {
    int length;
    // Negative durations land here too, so -90 prints as "-90.000000 seconds" and is never turned
    // into minutes.
    if (seconds < 0.3) {
        length = snprintf(buffer, size, "%f seconds", seconds);
    } else if (seconds < 60) {
        length = snprintf(buffer, size, "%.2f seconds", seconds);
    } else if (const double minutes = seconds / 60; minutes < 60) {
        // Each step divides the previous unit, and the names declared in the conditions stay
        // visible in the later branches: 5400 seconds become 90 minutes, fail the test against 60,
        // and print as "1.50 hours".
        length = snprintf(buffer, size, "%.2f minutes", minutes);
    } else if (const double hours = minutes / 60; hours < 24) {
        length = snprintf(buffer, size, "%.2f hours", hours);
    } else if (const double days = hours / 24; days < 365.24) {
        length = snprintf(buffer, size, "%.2f days", days);
    } else {
        length = snprintf(buffer, size, "%.4f years", days / 365.24);
    }
    if (length < 0 || size == 0) return 0;
    // snprintf returns the length the full text would have had, so a cut text is counted as what
    // fits: 9 for a 16-character text in 10 bytes.
    return static_cast<size_t>(length) < size ? length : static_cast<int>(size - 1);
}

struct tm timePoint(const std::string& text) {
    struct tm point = default_time_point();
    std::string fields = text;
    // "2024-05-01_13h45m07s" becomes six words plus a trailing blank, which skipEmpty drops. As
    // '-' is a separator, no field can be negative.
    for (char& c : fields)
        if (c == ':' || c == '-' || c == '_' || c == 'h' || c == 'm' || c == 's') c = ' ';
    const std::vector<std::string> words = explode(" ", fields, true);

    // year, month, day, hour, minute, second; a seventh word is ignored
    int values[6] = {};
    const size_t n = words.size();
    bool well_formed = n < 8;
    // All words are read before any is stored, so one bad word leaves the whole default date
    // rather than a mixture.
    for (size_t k = 0; well_formed && k < n && k < 6; k++) well_formed = read_integer(words[k], values[k]);
    if (!well_formed) {
        output_it("badly formed date `" + text + "'\n");
        return point;
    }
    // Only the given fields replace the default: "2024" alone means 22 October 2024, 12:22:00.
    // Ranges are not checked, so month 13 is stored as tm_mon 12.
    if (n >= 1) point.tm_year = values[0] - 1900;
    if (n >= 2) point.tm_mon = values[1] - 1;
    if (n >= 3) point.tm_mday = values[2];
    if (n >= 4) point.tm_hour = values[3];
    if (n >= 5) point.tm_min = values[4];
    if (n >= 6) point.tm_sec = values[5];
    return point;
}

void test_timePoint(const std::string& text) {
    const struct tm point = timePoint(text);
    char line[160];
    snprintf(line, sizeof line, "y %d m %d d %d h %d m %d s %d\n", 1900 + point.tm_year, point.tm_mon + 1,
             point.tm_mday, point.tm_hour, point.tm_min, point.tm_sec);
    output_it(line);
}

std::string secondsBetweenDates(const std::string& first, const std::string& second, bool asPeriod) {
    const std::string* texts[2] = {&first, &second};
    time_t times[2];
    for (int k = 0; k < 2; k++) {
        struct tm point = timePoint(*texts[k]);
        // Both dates are taken as standard time, so a change to summer time between them adds or
        // removes no hour. mktime also carries fields beyond their range into the next unit.
        point.tm_isdst = 0;
        // -1 is also the time one second before 1970 began; only errno tells a failure apart
        errno = 0;
        times[k] = mktime(&point);
        if (times[k] == static_cast<time_t>(-1) && errno != 0) {
            complain("!cannot convert the date `%s'", texts[k]->c_str());
            return "";
        }
    }
    // The result is negative when the second date is the earlier one.
    const long long difference = static_cast<long long>(times[1]) - static_cast<long long>(times[0]);
    char text[80];
    if (asPeriod)
        get_time_period(text, static_cast<double>(difference));
    else
        snprintf(text, sizeof text, "%lld", difference);
    return text;
}

bool secondsSinceMidnight(const std::string& text, double& seconds) {
    std::string clock = text;
    int offset = 0;
    bool offset_read = true;
    // Exactly two pieces are needed for an offset. Plus is tried before minus, so "9:00+-30"
    // splits at the plus and reads -30 as the offset.
    if (const auto plus = explode("+", text, false); plus.size() == 2) {
        clock = plus[0];
        offset_read = read_integer(plus[1], offset);
    } else if (const auto minus = explode("-", text, false); minus.size() == 2) {
        clock = minus[0];
        offset_read = read_integer(minus[1], offset);
        offset = -offset;
    }

    bool twelve_hour = false;
    double half_day = 0;
    if (hasEnding(clock, "am")) {
        findAndReplaceAll(clock, "am", "");
        twelve_hour = true;
    } else if (hasEnding(clock, "pm")) {
        findAndReplaceAll(clock, "pm", "");
        twelve_hour = true;
        half_day = 43200;
    }

    // Empty pieces are kept so that "10:" fails in read_integer instead of passing as "10". Fields
    // left out count as zero, so "7pm" is 7:00:00 in the evening.
    const std::vector<std::string> fields = explode(":", clock, false);
    int values[3] = {0, 0, 0};
    bool fields_read = offset_read;
    if (fields.size() <= 3)
        for (size_t k = 0; fields_read && k < fields.size(); k++) fields_read = read_integer(fields[k], values[k]);
    if (!fields_read) {
        complain("!bad time specification");
        return false;
    }
    // 12am is midnight and 12pm noon, so a wait for 12:30pm is not half a day too late
    if (twelve_hour && values[0] == 12) values[0] = 0;

    double value = 0;
    if (fields.size() <= 3) value = values[0] * 3600.0 + values[1] * 60.0 + values[2];
    // The offset is in seconds: "3:15pm+30" gives 10800 + 900 + 30 + 43200 = 54930. The sum is not
    // wrapped to one day, so "0:00-60" gives -60.
    seconds = value + offset + half_day;
    return true;
}

bool timeInSeconds(const std::string& from, const std::string& to, double& seconds) {
    double start, end;
    if (!secondsSinceMidnight(from, start) || !secondsSinceMidnight(to, end)) return false;
    double wait = end - start;
    // A negative difference means the end falls on the next day: 23:00 to 1:00 is 3600 - 82800 =
    // -79200, plus 86400 makes 7200.
    if (wait < 0) wait += 86400;
    seconds = wait;
    return true;
}

bool timeInSeconds(const std::string& text, double& seconds) {
    seconds = 0;
    // An empty text, one starting with a letter, or one starting with "-i" counts as no delay and
    // succeeds with 0.
    if (text.empty() || isalpha(static_cast<unsigned char>(text[0])) || startsWith(text, "-i")) return true;

    // Clock times must be recognised before units, or the "m" of "1:30pm" would be taken for
    // minutes.
    if (text.find(':') != std::string::npos) {
        const time_t now = time(nullptr);
        struct tm local;
        localtime_r(&now, &local);
        char clock[32];
        // "%T" writes hours, minutes and seconds on the 24-hour clock, a form secondsSinceMidnight
        // reads. A clock time already past today therefore waits until tomorrow.
        strftime(clock, sizeof clock, "%T", &local);
        return timeInSeconds(clock, text, seconds);
    }

    std::string number = text;
    double factor = 1;
    // A single character has no room for both number and unit, so "5" goes on as plain seconds.
    if (text.size() >= 2) {
        const int unit = tolower(static_cast<unsigned char>(text.back()));
        if (unit == 'd' || unit == 'h' || unit == 'm' || unit == 's') {
            factor = unit == 'd' ? 86400 : unit == 'h' ? 3600 : unit == 'm' ? 60 : 1;
            number.pop_back();
        } else if (isalpha(unit)) {
            complain("!unknown time specification `%s'", text.c_str());
            return false;
        }
    }
    double value;
    if (!read_leading_real(number, value)) {
        complain("!bad time specification");
        return false;
    }
    // "1.5h" has lost its unit by now and gives 1.5 * 3600 = 5400.
    seconds = value * factor;
    return true;
}
