// arguments.cpp — typing of command arguments and the escape words.
#include "command/arguments.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "command/console.h"
#include "command/keywords.h"
#include "command/parameters.h"
#include "foundation/complain.h"
#include "shell/startup.h"

namespace {
// the time of the previous rate word, shared by all rate words of all commands
double previous_rate_time = 0.0;

// halves away from zero, held inside the int range
int round_to_int(double x) {
    if (!(x == x)) return 0;
    if (x >= 2147483647.0) return 2147483647;
    if (x <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(std::lround(x));
}

// the longest leading part of text that reads as a decimal number, in the C locale; 0 when none
double leading_real(const char* text) {
    const char* begin = text;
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
    value = n > 2147483647L ? 2147483647 : n < -2147483647L - 1 ? -2147483647 - 1 : static_cast<int>(n);
    if (end) *end = stop;
    return true;
}
}  // namespace

unsigned char decode_parameter(char* word, int& i, double& r) {
    if (word[0] == 0) {
        r = i;
        return PAR_INT;
    }

    // digits, signs, "e" and one "."
    const char* p = word;
    bool point = false;
    for (; *p; p++) {
        const char c = *p;
        if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e') continue;
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        break;
    }
    if (*p == 0) {
        if (point) {
            r = leading_real(word);
            i = round_to_int(r);
            return PAR_REAL;
        }
        leading_int(word, i, nullptr);
        r = i;
        return PAR_INT;
    }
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
            r *= par_par0;
            i = round_to_int(r);
            return PAR_REAL;
        case 'p': {
            double value = 0.0;
            check_parameter(word + 2, -1, value);
            r = value;
            i = round_to_int(value);
            return (std::isfinite(value) && value == std::floor(value)) ? PAR_INT : PAR_REAL;
        }
        default: break;
        }
    }
    return PAR_WORD;
}

void decode_rate_real(const char* text, double& r) {
    const double now = elapsed_T();
    double rate = 0.0;
    if (sscanf(text, "%lf", &rate) != 1) rate = 0.0;
    r = (now - previous_rate_time) * rate;
    previous_rate_time = now;
}

bool checkParTypes(const unsigned char* types, int first, int last, int count, int mask) {
    if (last >= count) return false;
    for (int k = first; k <= last; k++)
        if ((types[k] & mask) == 0) return false;
    return true;
}
