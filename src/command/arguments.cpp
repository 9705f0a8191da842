// arguments.cpp — typing of command arguments and the escape words.
#include "command/arguments.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "foundation/checked_math.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "shell/events.h"

namespace {
// the time of the previous rate word, shared by all rate words of all commands
double previous_rate_time = 0.0;

// halves away from zero, held inside the int range
int round_to_int(double x) {
    // NaN is the one value unequal to itself. It and the out-of-range values must be caught before
    // lround, whose result would not fit an int.
    if (!(x == x)) return 0;
    if (x >= 2147483647.0) return 2147483647;
    if (x <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(std::lround(x));
}

// the longest leading part of text that reads as a decimal number, in the C locale; 0 when none
double leading_real(const char* text) {
    const char* begin = text;
    // from_chars takes no leading plus, so it is skipped; "+-5" keeps its plus, fails to parse and
    // gives 0.
    if (begin[0] == '+' && begin[1] != '-' && begin[1] != '+') begin++;
    double value = 0.0;
    const std::from_chars_result read = std::from_chars(begin, begin + strlen(begin), value);
    return read.ec == std::errc() ? value : 0.0;
}

// the leading decimal integer of text (an optional sign, then digits); false when there is none
bool leading_int(const char* text, int& value, const char** end) {
    char* stop = nullptr;
    const long n = strtol(text, &stop, 10);
    if (stop == text) return false;
    // A long may be wider than an int, so the value is clamped instead of cut: 3000000000 becomes
    // 2147483647.
    value = n > 2147483647L ? 2147483647 : n < -2147483647L - 1 ? -2147483647 - 1 : static_cast<int>(n);
    if (end) *end = stop;
    return true;
}
}  // namespace

// Types one argument and fills both i and r where it finds a value. The tests run in order: plain
// number, truth word, fraction, backslash escape; what matches none is PAR_WORD with i and r left
// as the caller set them.
unsigned char decode_parameter(char* word, int& i, double& r) {
    if (word[0] == 0) {
        // An empty word keeps the caller's i, so the previous integer serves as the default.
        r = i;
        return PAR_INT;
    }

    // digits, signs, "e" and one "."
    const char* p = word;
    bool point = false;
    for (; *p; p++) {
        const char c = *p;
        if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e') continue;
        // A second point ends the scan, so "1.2.3" is no number.
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        break;
    }
    if (*p == 0) {
        // The point alone decides the type: "2.5" gives r 2.5, i 3 and PAR_REAL, while "2" is
        // PAR_INT.
        if (point) {
            r = leading_real(word);
            i = round_to_int(r);
            return PAR_REAL;
        }
        leading_int(word, i, nullptr);
        r = i;
        return PAR_INT;
    }
    // Noted here because p has stopped at the first character that cannot belong to a number;
    // "3/4" stops at the slash.
    const bool fraction = *p == '/';

    static const char* const truth[] = {"on", "true", "yes"};
    static const char* const falsehood[] = {"off", "false", "no"};
    for (const char* t : truth) {
        if (scom(word, t)) {
            i = 1;
            r = 1.0;
            return PAR_INT;
        }
    }
    for (const char* f : falsehood) {
        if (scom(word, f)) {
            i = 0;
            r = 0.0;
            return PAR_INT;
        }
    }

    if (fraction) {
        int numerator = 0, denominator = 0;
        const char* after = nullptr;
        // For "3/4", after points at the slash and the denominator is read behind it, giving r
        // 0.75 and i 1. Text after the denominator is ignored.
        if (!leading_int(word, numerator, &after) || *after != '/' || !leading_int(after + 1, denominator, nullptr))
            return PAR_WORD;
        if (denominator == 0) {
            complain("!bad fraction: %s", word);
            i = 0;
            r = 0.0;
            return PAR_WORD;
        }
        r = static_cast<double>(numerator) / denominator;
        i = round_to_int(r);
        return PAR_REAL;
    }

    if (word[0] == '\\') {
        switch (word[1]) {
        case 't':
            decode_rate_real(word + 2, r);
            i = round_to_int(r);
            return PAR_REAL;
        case 'T':
            decode_rate_real(word + 2, r);
            // The scaling comes before the rounding so that i and r describe the same value.
            r *= par_par0;
            i = round_to_int(r);
            return PAR_REAL;
        case 'p': {
            double value = 0.0;
            check_parameter(word + 2, -1, value);
            r = value;
            i = round_to_int(value);
            // A whole value is typed as an integer. The finite test is needed because infinity
            // equals its own floor.
            return (std::isfinite(value) && value == std::floor(value)) ? PAR_INT : PAR_REAL;
        }
        case 'c': return decode_constant(word + 2, i, r);
        case 'E': timer_command("write", word, nullptr, 1); return PAR_WORD;
        case 'r':
            switch (word[2]) {
            case 'b':
                // The upper bound of rand_integer is exclusive, so the draw is an index from 0 to
                // number_of_beads - 1.
                i = rand_integer(0, number_of_beads);
                r = i;
                return PAR_INT;
            case 'c':
                i = rand_integer(0, number_of_components);
                r = i;
                return PAR_INT;
            case 'i':
                decode_random_integer(word + 3, i);
                r = i;
                return PAR_INT;
            case 'r':
                // Of the random forms only this one turns a bad specification into PAR_BAD; the
                // others keep their numeric type.
                if (!decode_random_real(word + 3, r)) return PAR_BAD;
                i = round_to_int(r);
                return PAR_REAL;
            case 'l':
                decode_random_log_real(word + 3, r);
                i = round_to_int(r);
                return PAR_REAL;
            default: break;
            }
            break;
        default: break;
        }
    }
    return PAR_WORD;
}

// "nbm1" and "ncm1" give the highest index, which is -1 when there are none. An unknown name
// complains and still yields the integer 0.
unsigned char decode_constant(const char* text, int& i, double& r) {
    if (strcmp(text, "nb") == 0) i = number_of_beads;
    else if (strcmp(text, "nc") == 0) i = number_of_components;
    else if (strcmp(text, "nbm1") == 0) i = number_of_beads - 1;
    else if (strcmp(text, "ncm1") == 0) i = number_of_components - 1;
    else {
        complain("!Unknown constant `%s'.", text);
        i = 0;
    }
    r = i;
    return PAR_INT;
}

// Reads three forms: "+-5" draws from -5 to 5, "[3/8]" from 3 to 8, and "7" from 0 to 7. A
// negative single bound such as "-4" is swapped into the range -4 to 0.
bool decode_random_integer(const char* text, int& i) {
    int low = 0, high = 0;
    bool read = true;
    // the bounds are read held inside the int range, and -N of the smallest int is the largest
    const char* after = nullptr;
    if (text[0] == '+' && text[1] == '-') {
        int n = 0;
        read = leading_int(text + 2, n, nullptr);
        low = saturating_negate(n);
        high = n;
    } else if (text[0] == '[') {
        read = leading_int(text + 1, low, &after) && *after == '/' && leading_int(after + 1, high, nullptr);
    } else {
        read = leading_int(text, high, nullptr);
    }
    // an unreadable bound stays 0, so "\ri" alone draws 0
    if (low > high) std::swap(low, high);
    // both ends included; the top is held below the int limit so that high + 1 stays an int
    if (high == 2147483647) high--;
    i = rand_integer(low, high + 1);
    if (par_debug_mode) {
        snprintf(oi_comment, sizeof oi_comment, "random integer in range [%d, %d] is %d\n", low, high, i);
        output_it(oi_comment);
    }
    // i has been drawn even when this is false; the result only tells whether the bounds could be
    // read.
    return read;
}

// Takes "+-b" for -b to b, "[a/b]" for a range, "m0s1" for a gaussian with mean 0 and sigma 1,
// "{a/b}" for a range with random sign, and a bare number for 0 to b. On failure r is left
// unchanged.
bool decode_random_real(const char* text, double& r) {
    double a = 0.0, b = 0.0;
    bool gaussian = false, signed_range = false;
    int wanted = 2, got = 0;
    if (text[0] == '+' && text[1] == '-') {
        wanted = 1;
        got = sscanf(text + 2, "%lf", &b);
        a = -b;
    } else if (text[0] == '[') {
        got = sscanf(text, "[%lf/%lf]", &a, &b);
    } else if (text[0] == 'm') {
        gaussian = true;
        got = sscanf(text, "m%lfs%lf", &a, &b);
    } else if (text[0] == '{') {
        signed_range = true;
        got = sscanf(text, "{%lf/%lf}", &a, &b);
    } else {
        wanted = 1;
        got = sscanf(text, "%lf", &b);
    }
    // sscanf returns how many numbers it converted, so a form that lacks a bound is caught here.
    if (got != wanted) {
        complain("!badly formed random number specification");
        return false;
    }
    if (gaussian) {
        r = r_gaussian(a, b);
        if (par_debug_mode) {
            snprintf(oi_comment, sizeof oi_comment, "random gaussian with mean = %f, sigma = %f is %f\n", a, b, r);
            output_it(oi_comment);
        }
        return true;
    }
    bool negate = false;
    // The sign is drawn apart from the size: "{1/4}" gives values from 1 to 4 or from -4 to -1,
    // never any near 0.
    if (signed_range) negate = rand_uniform() < 0.5;
    r = rand_real(a, b);
    if (negate) r = -r;
    if (par_debug_mode) {
        snprintf(oi_comment, sizeof oi_comment, "random real in range [%f, %f] is %f\n", a, b, r);
        output_it(oi_comment);
    }
    return true;
}

void decode_random_log_real(const char* text, double& r) {
    if (text[0] != '[') {
        complain("!error setting parameter");
        return;
    }
    double a = 0.0, b = 0.0;
    if (sscanf(text, "[%lf/%lf]", &a, &b) == 2 && a > 0.0 && b > 0.0) {
        // Drawing evenly between the logarithms gives each factor the same chance: in [1/100],
        // half of the draws fall below 10. This is why both bounds must be positive.
        r = std::exp(rand_real(std::log(a), std::log(b)));
        if (par_debug_mode) {
            snprintf(oi_comment, sizeof oi_comment, "random real in range [%f, %f] is %f\n", a, b, r);
            output_it(oi_comment);
        }
        return;
    }
    complain("!values must be positive");
}

void decode_rate_real(const char* text, double& r) {
    const double now = elapsed_T();
    double rate = 0.0;
    if (sscanf(text, "%lf", &rate) != 1) rate = 0.0;
    r = (now - previous_rate_time) * rate;
    // Moves on even when the rate was unreadable and counted as 0, so that time is not made up
    // later.
    previous_rate_time = now;
}

// Checks arguments first to last, both included and counted from 0. The mask may combine several
// type bits, and one match is enough for each argument.
bool checkParTypes(const unsigned char* types, int first, int last, int count, int mask) {
    // Keeps the loop inside the arguments given: with count 2, asking for index 2 fails before
    // types is read.
    if (last >= count) return false;
    for (int k = first; k <= last; k++)
        if ((types[k] & mask) == 0) return false;
    return true;
}
