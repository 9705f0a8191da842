// print_formats.cpp — checks of printf formats from user text.
#include "foundation/print_formats.h"

#include <algorithm>
#include <cstring>

namespace {
// the digits at p, as a number held at a value past any limit
int field_number(const char*& p) {
    int value = 0;
    // The cap is tested before the multiplication, so value never passes 100000 * 10 + 9 = 1000009
    // and fits an int. "999999999" climbs to 999999 and stays there while p still moves past the
    // remaining digits. Without digits the result is 0.
    for (; *p >= '0' && *p <= '9'; p++) value = value > 100000 ? value : value * 10 + (*p - '0');
    return value;
}
}  // namespace

FormatConversion single_conversion(const char* format, const char* allowed, bool point_needs_digit) {
    FormatConversion found;
    int conversions = 0;
    bool faulty = false;
    for (const char* p = format; *p; p++) {
        if (*p != '%') continue;
        p++;
        if (*p == '%') continue;
        while (*p && strchr("-+ #0", *p)) p++;
        found.widest = std::max(found.widest, field_number(p));
        if (*p == '.') {
            p++;
            if (point_needs_digit && !(*p >= '0' && *p <= '9')) faulty = true;
            found.widest = std::max(found.widest, field_number(p));
        }
        // The format ended inside a conversion, as in "%5". Leaving here keeps the loop's p++ from
        // stepping past the terminator, which strchr below would also accept as a member of
        // allowed.
        if (!*p) {
            faulty = true;
            break;
        }
        if (!strchr(allowed, *p)) faulty = true;
        else if (conversions++ == 0) found.conversion = *p;
    }
    // "%d %d" counts two conversions and yields 0, though widest still covers both.
    if (faulty || conversions != 1) found.conversion = 0;
    return found;
}

char single_bounded_conversion(const char* format, const char* allowed, bool point_needs_digit) {
    const FormatConversion found = single_conversion(format, allowed, point_needs_digit);
    return found.widest <= format_widest_field ? found.conversion : 0;
}
