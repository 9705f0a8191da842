// The frame-command formatter: integer conversions take the frame number, %% gives '%', anything
// else is refused, and the output never passes the buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "command/frames.h"

namespace {

// Each table row passes one format and frame number to format_frame_command and compares both the
// text and the returned length, or only the -1 of a refusal. Later tests shrink the size given to
// the call, so that the cut and the closing zero byte become visible. A cut is no failure: the
// call then returns the length it kept, and -1 stays reserved for formats it refuses.
struct FormatCase {
    const char* what;
    const char* format;
    int frame;
    const char* expected;  // null: refused
};

const FormatCase format_cases[] = {
    {"no conversion is copied", "save knot.nds", 3, "save knot.nds"},
    {"plain decimal", "f%d", 7, "f7"},
    {"zero padded", "f%03d.nds", 7, "f007.nds"},
    {"every conversion takes the frame", "%d-%i-%u", 12, "12-12-12"},
    {"hexadecimal and octal", "%x %X %o %#x %#o", 255, "ff FF 377 0xff 0377"},
    {"left justified", "[%-5d]", 42, "[42   ]"},
    {"signs", "%+d % d", 5, "+5  5"},
    {"precision", "%.4d", 3, "0003"},
    {"width and precision", "%6.3d|", 3, "   003|"},
    {"repeated flags", "%--05d|", 3, "3    |"},
    {"negative frame", "f%03d", -4, "f-04"},
    {"unsigned of a negative frame", "%u", -1, "4294967295"},
    {"percent sign", "100%% of %d", 9, "100% of 9"},
    {"string conversion refused", "f%s", 1, nullptr},
    {"floating conversion refused", "f%f", 1, nullptr},
    {"pointer conversion refused", "%p", 1, nullptr},
    {"written count refused", "%n", 1, nullptr},
    {"length modifier refused", "%ld", 1, nullptr},
    {"star width refused", "%*d", 1, nullptr},
    {"trailing percent refused", "f%", 1, nullptr},
    {"bad conversion after a good one", "%d %s", 1, nullptr},
    {"padded percent refused", "%5%", 1, nullptr},
};

TEST(FrameFormatter, TableOfConversions) {
    for (const FormatCase& c : format_cases) {
        // Larger than any expected text in the table, so no row here is shortened by the buffer.
        char out[200];
        const int length = format_frame_command(out, sizeof out, c.format, c.frame);
        if (c.expected) {
            EXPECT_STREQ(out, c.expected) << c.what;
            EXPECT_EQ(length, static_cast<int>(strlen(c.expected))) << c.what;
        } else {
            // After a refusal only the return value is compared; the table makes no demand on what
            // out then holds.
            EXPECT_EQ(length, -1) << c.what;
        }
    }
}

TEST(FrameFormatter, WideFieldsAreCutAtTheBuffer) {
    char out[32];
    memset(out, 'Z', sizeof out);
    const int length = format_frame_command(out, 16, "a%0400d", 5);
    // Size 16 leaves 15 characters and the zero byte: the 'a' and 14 of the 399 padding zeros. The
    // 5 itself is never reached. Unlike snprintf, which would return 401, the call reports what
    // was stored.
    EXPECT_EQ(length, 15);
    EXPECT_STREQ(out, "a00000000000000");
    EXPECT_EQ(out[16], 'Z');  // nothing written past the size given

    // a width too large for any int still only fills the buffer
    EXPECT_EQ(format_frame_command(out, 16, "%99999999999999999999d", 5), 15);
    EXPECT_EQ(format_frame_command(out, 16, "%-99999999999999999999d|", 5), 15);
    // Left justified, the digit comes before its padding and so survives the cut; the bar after
    // the field does not.
    EXPECT_EQ(out[0], '5');

    // text after the cut is still checked
    EXPECT_EQ(format_frame_command(out, 8, "abcdefghijk%s", 5), -1);
    // The same eleven letters with a valid conversion after the cut give 7, the size less the zero
    // byte, so -1 above comes from the %s alone.
    EXPECT_EQ(format_frame_command(out, 8, "abcdefghijk%d", 5), 7);
    EXPECT_STREQ(out, "abcdefg");
}

TEST(FrameFormatter, ABufferOfOneByteHoldsTheEmptyText) {
    char out[1] = {'Z'};
    // The only byte goes to the terminator. The result is 0 and not -1, because the format is
    // valid and merely has no room.
    EXPECT_EQ(format_frame_command(out, 1, "f%d", 5), 0);
    EXPECT_EQ(out[0], 0);
}

}  // namespace
