// The one check of printf formats from user text: exactly one allowed conversion, and a bounded field.
#include "foundation/print_formats.h"

#include <gtest/gtest.h>

namespace {

// Both tables run the parser over formats as a user might type them. An expected conversion of 0
// means the format is refused, so a single comparison covers accepted and refused rows alike. A
// literal "%%" is skipped and does not count: "%g%%" still has one conversion, while "%%" alone
// has none.
TEST(PrintFormats, ExactlyOneAllowedConversionIsAccepted) {
    struct Case {
        const char* what;
        const char* format;
        const char* allowed;
        // Changes the result for "%.f" alone in this table: accepted with false, refused with
        // true.
        bool point_needs_digit;
        char conversion;
    };
    const Case cases[] = {
        {"width and precision", "%5.2f", "dieEfFgG", false, 'f'},
        {"flags", "%-+08i", "dieEfFgG", false, 'i'},
        {"a literal percent after", "%g%%", "dieEfFgG", false, 'g'},
        {"a literal percent before", "100%% at %d", "dieEfFgG", false, 'd'},
        {"a bare point", "%.f", "eEfFgG", false, 'f'},
        {"a bare point where a digit must follow", "%.f", "eEfFgG", true, 0},
        {"no conversion", "plain", "dieEfFgG", false, 0},
        {"only a literal percent", "%%", "dieEfFgG", false, 0},
        {"two conversions", "%d %d", "dieEfFgG", false, 0},
        {"a letter not allowed", "%s", "dieEfFgG", false, 0},
        {"%n never", "%n", "dieEfFgG", false, 0},
        {"a star width", "%*d", "dieEfFgG", false, 0},
        {"a length modifier", "%ld", "dieEfFgG", false, 0},
        {"cut short", "%5", "dieEfFgG", false, 0},
        {"a lone percent at the end", "%d %", "diouxX", false, 0},
        {"integers for names", "knot%03x", "diouxX", false, 'x'},
        {"a real where integers are asked", "%f", "diouxX", false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(single_conversion(c.format, c.allowed, c.point_needs_digit).conversion, c.conversion) << c.what;
}

TEST(PrintFormats, TheFieldIsTheLargerOfWidthAndPrecisionAndIsBounded) {
    struct Case {
        const char* format;
        int widest;  // -1: past any limit (the count stops growing, it does not overflow)
        bool bounded;
    };
    const Case cases[] = {
        {"%d", 0, true},         {"%5.2f", 5, true},        {"%.300f", 300, true},
        {"%301d", 301, false},   {"%-+08.3e", 8, true},     {"100%% %12g", 12, true},
        {"%%999d", 0, false},    {"%.999999999f", -1, false},
        {"%99999999999999999999d", -1, false},
    };
    // The limit lies between the rows "%.300f" and "%301d": a field of 300 passes and 301 does
    // not. "%%999d" is refused for another reason: its 999d is plain text after a literal percent,
    // so there is no conversion and widest stays 0.
    for (const Case& c : cases) {
        const FormatConversion found = single_conversion(c.format, "dieEfFgG");
        // The exact count past the limit is left open, so these rows only ask for something far
        // above 300.
        if (c.widest < 0) EXPECT_GT(found.widest, 100000) << c.format;
        else EXPECT_EQ(found.widest, c.widest) << c.format;
        EXPECT_EQ(single_bounded_conversion(c.format, "dieEfFgG") != 0, c.bounded) << c.format;
    }
}

}  // namespace
