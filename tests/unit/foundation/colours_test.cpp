// Colour specifications: every numeric form, the failures and their complaints, and the outputs.
#include <gtest/gtest.h>

#include <string>

#include "foundation/colours.h"

namespace {

struct SpecCase {
    const char* what;
    const char* spec;
    int r, g, b, a;
    unsigned packed;
};
const SpecCase spec_cases[] = {
    {"decimal reads 0xBBGGRR", "255", 255, 0, 0, 255, 0xFF0000FFu},
    {"decimal ignores bits above blue", "16777472", 0, 1, 0, 255, 0xFF000100u},
    {"decimal stops at the first non-digit", "0.5", 0, 0, 0, 255, 0xFF000000u},
    {"three hex digits", "#f80", 255, 136, 0, 255, 0xFF0088FFu},
    {"four hex digits lead with alpha", "#8f00", 255, 0, 0, 136, 0x880000FFu},
    {"six hex digits", "#FF8000", 255, 128, 0, 255, 0xFF0080FFu},
    {"eight hex digits", "#80ff0000", 255, 0, 0, 128, 0x800000FFu},
    {"x reads blue first", "x0000ff", 255, 0, 0, 255, 0xFF0000FFu},
    {"0x as x", "0x123456", 0x56, 0x34, 0x12, 255, 0xFF123456u},
    {"rgb fractions round", "rgb:1/0.5/0", 255, 128, 0, 255, 0xFF0080FFu},
    {"rgba takes alpha", "rgba:0/0/1/0.5", 0, 0, 255, 128, 0x80FF0000u},
    {"hsv green", "hsv:120/1/1", 0, 255, 0, 255, 0xFF00FF00u},
    {"rgbi bytes", "rgbi:10/20/30", 10, 20, 30, 255, 0xFF1E140Au},
};

TEST(ColourSpec, NumericFormsGiveBytesAndPackedColour) {
    for (const SpecCase& c : spec_cases) {
        char spec[64];
        snprintf(spec, sizeof spec, "%s", c.spec);
        int r = -1, g = -1, b = -1, a = -1;
        double dr = -1, dg = -1, db = -1, da = -1;
        unsigned packed = 0;
        ASSERT_EQ(get_colour_by_name(spec, &r, &g, &b, &a, &dr, &dg, &db, &da, &packed), 1) << c.what;
        EXPECT_EQ(r, c.r) << c.what;
        EXPECT_EQ(g, c.g) << c.what;
        EXPECT_EQ(b, c.b) << c.what;
        EXPECT_EQ(a, c.a) << c.what;
        EXPECT_EQ(packed, c.packed) << c.what;
        EXPECT_NEAR(dg, c.g / 255.0, 0.003) << c.what;
        EXPECT_NEAR(da, c.a / 255.0, 0.003) << c.what;
    }
    char spec[] = "#00ff00";
    double rgb[3] = {-1, -1, -1};
    EXPECT_EQ(get_colour_by_name(spec, rgb), 1) << "null outputs are skipped";
    EXPECT_EQ(rgb[1], 1.0);
}

struct BadCase {
    const char* what;
    const char* spec;
    const char* complaint;
};
const BadCase bad_cases[] = {
    {"five hex digits", "#12345", " *** invalid colour specification\n"},
    {"two hex digits", "x12", " *** invalid colour specification\n"},
    {"short triplet", "rgb:1/0.5", " *** invalid triplet colour specification!\n"},
    {"short quad", "rgba:1/0/0", " *** invalid quad colour specification!\n"},
    {"unknown prefix", "foo:1/2/3", " *** invalid colour spec `foo:1/2/3', use one of: rgb:  hsv:  rgbi:  rgba:\n"},
    {"a name without the database", "red", " *** colours database is missing or corrupted\n"},
    {"reported once", "blue", ""},
};

TEST(ColourSpec, FailuresComplainAndWriteNothing) {
    for (const BadCase& c : bad_cases) {
        char spec[64];
        snprintf(spec, sizeof spec, "%s", c.spec);
        int r = -1, g = -1, b = -1;
        testing::internal::CaptureStdout();
        int ok = get_colour_by_name(spec, &r, &g, &b);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.complaint) << c.what;
        EXPECT_EQ(ok, 0) << c.what;
        EXPECT_EQ(r + g + b, -3) << c.what;
    }
}

TEST(ColourSpec, HsvConversionClampsAndTruncates) {
    double r, g, b;
    EXPECT_EQ(hsv_to_rgb(0, 0, 2, &r, &g, &b), 0xFFFFFFFFu) << "value above 1 is 1, no saturation is grey";
    EXPECT_EQ(hsv_to_rgb(-120, 1, 1, nullptr, nullptr, nullptr), hsv_to_rgb(240, 1, 1, nullptr, nullptr, nullptr));
    hsv_to_rgb(0, 1, 0.5, &r, &g, &b);
    EXPECT_EQ(r, 0.5);
    EXPECT_EQ(hsv_to_rgb(0, 1, 0.5, nullptr, nullptr, nullptr), 0xFF00007Fu) << "127.5 truncates to 127";
}

}  // namespace
