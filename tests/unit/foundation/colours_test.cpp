// Colour specifications, the named-colour database and its reader, the lookups built on it, and the
// HSV/RGB conversions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "foundation/colours.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/strings.h"
#include "support/printed.h"

namespace {

// `packed` holds alpha in the top byte, then blue, green and red: 255, 128, 0 with alpha 255 is
// 0xFF0080FF.
struct SpecCase {
    const char* what;
    const char* spec;
    int r, g, b, a;
    unsigned packed;
};
// Some rows need working out. 16777472 is 0x01000100; bit 24 is dropped and 0x000100 leaves green
// 1. A single hex digit is doubled, so the 8 of #f80 becomes 0x88, 136. The same digits give
// different colours after # and after x, since # puts red first and x puts blue first.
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
    {"0x reads as a packed number", "0x0000FF", 255, 0, 0, 255, 0xFF0000FFu},
    {"# reads red first", "#FF0000", 255, 0, 0, 255, 0xFF0000FFu},
    {"# blue", "#0000FF", 0, 0, 255, 255, 0xFFFF0000u},
    {"three digits of white", "#FFF", 255, 255, 255, 255, 0xFFFFFFFFu},
    {"four digits: alpha, then red", "#8F00", 255, 0, 0, 136, 0x880000FFu},
    {"eight # digits: alpha, red, green, blue", "#ABCDEF12", 0xCD, 0xEF, 0x12, 0xAB, 0xAB12EFCDu},
    {"eight x digits: alpha, blue, green, red", "xABCDEF12", 0x12, 0xEF, 0xCD, 0xAB, 0xABCDEF12u},
    {"hsv grey rounds its bytes", "hsv:0/0/0.5", 128, 128, 128, 255, 0xFF808080u},
    {"hsv red", "hsv:0/1/1", 255, 0, 0, 255, 0xFF0000FFu},
    {"rgbi fractions", "rgbi:255/128/0", 255, 128, 0, 255, 0xFF0080FFu},
};

TEST(ColourSpec, NumericFormsGiveBytesAndPackedColour) {
    for (const SpecCase& c : spec_cases) {
        // The parser gets a writable copy because a name lookup may write into its text, as it
        // does for the word random.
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
        // A real may keep the fraction as given while the byte is rounded: 0.5 stands beside 128,
        // and 128/255 is 0.502. The tolerance admits that, yet stays below one byte step of 1/255,
        // about 0.0039.
        EXPECT_NEAR(dg, c.g / 255.0, 0.003) << c.what;
        EXPECT_NEAR(da, c.a / 255.0, 0.003) << c.what;
    }
    char spec[] = "#00ff00";
    double rgb[3] = {-1, -1, -1};
    EXPECT_EQ(get_colour_by_name(spec, rgb), 1) << "null outputs are skipped";
    EXPECT_EQ(rgb[1], 1.0);
}

// `complaint` is compared with the whole of standard output, so an empty string demands a silent
// failure.
struct BadCase {
    const char* what;
    const char* spec;
    const char* complaint;
};
// The last two rows must keep their order. Looking up `red` makes the one attempt to load the
// database and prints its failure; `blue` then fails without a word, because the attempt is not
// repeated.
const BadCase bad_cases[] = {
    {"five hex digits", "#12345", " *** invalid colour specification\n"},
    {"two hex digits", "x12", " *** invalid colour specification\n"},
    {"short triplet", "rgb:1/0.5", " *** invalid triplet colour specification!\n"},
    {"short quad", "rgba:1/0/0", " *** invalid quad colour specification!\n"},
    {"unknown prefix", "foo:1/2/3", " *** invalid colour spec `foo:1/2/3', use one of: rgb:  hsv:  rgbi:  rgba:\n"},
    {"seven hex digits", "#1234567", " *** invalid colour specification\n"},
    {"cmy is no prefix", "cmy:1/0/0", " *** invalid colour spec `cmy:1/0/0', use one of: rgb:  hsv:  rgbi:  rgba:\n"},
    {"a name without the database",
     "red", " *** couldn't open file `/nonexistent-resources/colours.txt'\n *** colours database is missing or corrupted\n"},
    {"reported once", "blue", ""},
};

TEST(ColourSpec, FailuresComplainAndWriteNothing) {
    // The global will point into this local array, so it has to be cleared before the test
    // returns.
    char folder[] = "/nonexistent-resources";
    nodarium_resource_directory = folder;
    for (const BadCase& c : bad_cases) {
        char spec[64];
        snprintf(spec, sizeof spec, "%s", c.spec);
        int r = -1, g = -1, b = -1;
        testing::internal::CaptureStdout();
        int ok = get_colour_by_name(spec, &r, &g, &b);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.complaint) << c.what;
        EXPECT_EQ(ok, 0) << c.what;
        // All three must still hold their starting -1: a refused colour writes no component, not
        // even those parsed before the fault.
        EXPECT_EQ(r + g + b, -3) << c.what;
    }
    nodarium_resource_directory = nullptr;
}

TEST(ColourSpec, RandomDigitsAreMultiplesOfSeventeen) {
    // A fixed seed keeps the draws repeatable.
    sRandSimple(7);
    bool differ = false;
    for (int k = 0; k < 20; k++) {
        char spec[] = "#rrr";
        int r, g, b;
        ASSERT_EQ(get_colour_by_name(spec, &r, &g, &b), 1);
        // A digit d becomes the byte 17 * d, as f becomes 15 * 17 = 255. No remainder can be
        // negative here, so a sum of 0 means that each one is 0.
        EXPECT_EQ(r % 17 + g % 17 + b % 17, 0);
        EXPECT_STREQ(spec, "#rrr") << "the colour text is not rewritten";
        // One digit shared by all three components would leave this false through all twenty
        // rounds.
        differ = differ || r != g || g != b;
    }
    EXPECT_TRUE(differ) << "each r is drawn anew";
}

// The packed result here cuts fractions off, whereas the same colour given as text is rounded:
// half grey is 0x7F in each byte here but 128 from `hsv:0/0/0.5`. Callers that compare the two
// must allow for that.
TEST(ColourSpec, HsvConversionClampsAndTruncates) {
    double r, g, b;
    EXPECT_EQ(hsv_to_rgb(0, 0, 2, &r, &g, &b), 0xFFFFFFFFu) << "value above 1 is 1, no saturation is grey";
    // Hue is an angle, so -120 and 240 must meet.
    EXPECT_EQ(hsv_to_rgb(-120, 1, 1, nullptr, nullptr, nullptr), hsv_to_rgb(240, 1, 1, nullptr, nullptr, nullptr));
    hsv_to_rgb(0, 1, 0.5, &r, &g, &b);
    EXPECT_EQ(r, 0.5);
    EXPECT_EQ(hsv_to_rgb(0, 1, 0.5, nullptr, nullptr, nullptr), 0xFF00007Fu) << "127.5 truncates to 127";
    EXPECT_EQ(hsv_to_rgb(60, 1, 1, nullptr, nullptr, nullptr), 0xFF00FEFFu) << "the hue factor leaves green at 254";
    EXPECT_EQ(hsv_to_rgb(0, 0, 0.5, nullptr, nullptr, nullptr), 0xFF7F7F7Fu);
    EXPECT_EQ(hsv_to_rgb(0, 5, 1, nullptr, nullptr, nullptr), 0xFF0000FFu) << "saturation above 1 is 1";
    // This global scales the saturation of each conversion. With 1 * 0.29 the weakest component is
    // 1 - 0.29 = 0.71. It is put back to 1 below, or later conversions in this process would come
    // out paler.
    saturation_reduction_value = 0.29;
    hsv_to_rgb(0, 1, 1, &r, &g, &b);
    EXPECT_DOUBLE_EQ(g, 0.71) << "saturation 1 becomes 0.29";
    saturation_reduction_value = 1.0;
}

TEST(ColourSpec, HsvConversionStaysInsideZeroToOneForAnyInput) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    // At 1.0e300 adding or subtracting 360 changes nothing, so a hue cannot be brought into range
    // by repeated steps; infinities and not-a-number have no place on the circle at all.
    const double hues[] = {1.0e12, -1.0e12, 1.0e300, -1.0e300, -7200.5, inf, -inf, nan};
    const double fractions[] = {0.5, 1, nan};
    for (double h : hues)
        for (double s : fractions)
            for (double v : fractions) {
                // The start value lies outside the accepted range, so a component left unwritten
                // fails as well. Not-a-number fails too, since both comparisons are false for it.
                double rgb[3] = {-1, -1, -1};
                hsv_to_rgb(h, s, v, &rgb[0], &rgb[1], &rgb[2]);
                for (double c : rgb) EXPECT_TRUE(c >= 0 && c <= 1) << h << " " << s << " " << v << ": " << c;
            }
    EXPECT_EQ(hsv_to_rgb(0, 1, nan, nullptr, nullptr, nullptr), 0xFF000000u) << "no value is black";
    EXPECT_EQ(hsv_to_rgb(nan, 1, 1, nullptr, nullptr, nullptr), 0xFF0000FFu) << "no hue is red";
}

TEST(ColourSpec, PrefixedComponentsThatAreNoNumbersAreRefused) {
    // The C number readers accept the text `nan`, so a successful parse is not enough and the
    // value itself must be checked.
    for (const char* text : {"hsv:nan/1/1", "rgb:0/nan/0", "rgba:1/0/0/nan", "rgbi:nan/0/0"}) {
        char spec[40];
        snprintf(spec, sizeof spec, "%s", text);
        double rgb[3] = {0.25, 0.25, 0.25};
        testing::internal::CaptureStdout();
        EXPECT_EQ(get_colour_by_name(spec, rgb), 0) << text;
        // Triplets and quads are refused in different words; only this common ending is looked
        // for.
        EXPECT_NE(testing::internal::GetCapturedStdout().find("colour specification!"), std::string::npos) << text;
        EXPECT_EQ(rgb[1], 0.25) << text;
    }
}

TEST(ColourSpec, RgbToHsvTestsRedFirst) {
    // Black and grey have no spread between components, so saturation and hue must come out 0
    // rather than as 0/0. The last row goes below zero first: 60 * (0 - 0.5) is -30, which wraps
    // to 330.
    struct { double r, g, b, h, s, v; } cases[] = {
        {1, 1, 0, 60, 1, 1},
        {0, 0, 0, 0, 0, 0},
        {0.5, 0.5, 0.5, 0, 0, 0.5},
        {0, 0, 1, 240, 1, 1},
        {1, 0, 0.5, 330, 1, 1},
    };
    for (const auto& c : cases) {
        double h = -1, s = -1, v = -1;
        rgb_to_hsv(c.r, c.g, c.b, &h, &s, &v);
        EXPECT_DOUBLE_EQ(h, c.h) << c.r << " " << c.g << " " << c.b;
        EXPECT_DOUBLE_EQ(s, c.s);
        EXPECT_DOUBLE_EQ(v, c.v);
    }
    double r, g, b;
    // The bytes are alpha 12, blue FF, green 80 and red 00, from the top down.
    get_colours(static_cast<int>(0x12FF8000u), &r, &g, &b);
    EXPECT_DOUBLE_EQ(r, 0);
    EXPECT_NEAR(g, 128 / 255.0, 1e-12);
    EXPECT_DOUBLE_EQ(b, 1) << "alpha is ignored";
}

// --- the database

// writes a database file in the test's scratch folder and returns its path
std::string database_file(const std::string& name, const std::string& text) {
    // TempDir already ends in a separator, so the name is simply appended.
    const std::string path = testing::TempDir() + name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a reader opens it. Binary mode keeps the line ends as given.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The components matter only when `found` is true; otherwise the outputs must stay as they were.
struct LookupCase {
    const char* name;
    bool found;
    int r, g, b;
};

TEST(ColourDatabase, KeysIgnoreCaseAndBlanks) {
    // The text mixes entries with lines that must be passed over without failing the read: the
    // comments, one of which looks just like an entry for `a`, the lone word and the empty line.
    // The last line shows that 300x is taken as 300.
    const std::string path = database_file("keys.txt",
                                           "% a comment line\n"
                                           "0 64 128 Deep Ocean\n"
                                           "#C0D890 Pale Fern\n"
                                           "% 1 2 3 a\n"
                                           "lonely\n"
                                           "\n"
                                           "  10   20  30   Wide   Gaps  \n"
                                           "-5 300x 7 Odd\n");
    ASSERT_TRUE(readColoursDatabase(path));
    const LookupCase cases[] = {
        {"Deep Ocean", true, 0, 64, 128},  {"deep   ocean", true, 0, 64, 128}, {"DEEPOCEAN", true, 0, 64, 128},
        {"pale fern", true, 0xC0, 0xD8, 0x90}, {"widegaps", true, 10, 20, 30},
        {"odd", true, -5, 300, 7},  // components are taken as the file gives them
        {"Deep", false, 0, 0, 0}, {"a", false, 0, 0, 0},
    };
    for (const LookupCase& c : cases) {
        char name[colour_name_room];
        snprintf(name, sizeof name, "%s", c.name);
        int r = -1, g = -1, b = -1;
        ASSERT_EQ(getNamedColour(name, &r, &g, &b), c.found) << c.name;
        if (c.found) EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{c.r, c.g, c.b})) << c.name;
        else EXPECT_EQ(r, -1) << "nothing written for " << c.name;
    }
    // The key is lower case without blanks, while the display name loses only the blanks. Indexing
    // a missing key would insert an empty entry, which this comparison would then expose.
    EXPECT_EQ(colourByKey["deepocean"].name, "DeepOcean") << "the display name runs the words together";
    // The list follows the order of the file, not the alphabet.
    EXPECT_EQ(colourNameList, (std::vector<std::string>{"DeepOcean", "PaleFern", "WideGaps", "Odd"}));
}

// `names` is checked after failed reads too, since the entries ahead of the bad line stay in the
// database.
struct ReadCase {
    const char* what;
    const char* text;
    bool ok;
    const char* printed;
    std::vector<std::string> names;  // colourNameList afterwards
};
// Faults fall into two kinds. A bad decimal line ends the read with false and prints nothing, so
// Nine is never reached; a bad hex value or an unusable name costs only its own entry, with a
// complaint, and the read still succeeds. As each row lists only its own names, a read must also
// empty the database first. In the last row #010203 is the same colour as 1 2 3, so Second stays
// off the list.
const ReadCase read_cases[] = {
    {"a three-word decimal line fails the read", "1 2 3 One\n4 5 6\n7 8 9 Nine\n", false, "", {"One"}},
    {"a component that is no number fails the read", "1 2 3 One\nred 0 0 Two\n", false, "", {"One"}},
    {"a component beyond an int fails the read", "99999999999 0 0 Big\n", false, "", {}},
    {"names the decoder would change are left out", "1 2 3 semi;colon\n4 5 6 <in\n7 8 9 100%\n10 11 12 \"q\n"
     "1 1 1 #hash\n13 14 15 Fine\n", true,
     " *** colour `semi;colon' skipped (line 1): its name holds a character that command lines treat specially\n"
     " *** colour `<in' skipped (line 2): its name holds a character that command lines treat specially\n"
     " *** colour `100%' skipped (line 3): its name holds a character that command lines treat specially\n"
     " *** colour `\"q' skipped (line 4): its name holds a character that command lines treat specially\n"
     " *** colour `#hash' skipped (line 5): its name holds a character that command lines treat specially\n",
     {"Fine"}},
    {"a bad hex entry is left out after the parser's complaint", "#12 Short\n1 2 3 Fine\n", true,
     " *** invalid colour specification\n", {"Fine"}},
    {"names of one colour list the first only", "1 2 3 First\n#010203 Second\n4 5 6 Third\n", true, "",
     {"First", "Third"}},
};

TEST(ColourDatabase, ReadFailsOnMalformedLinesAndKeepsWhatCameBefore) {
    coloursLoadTried = coloursLoaded = true;  // as after the default file: the listing reads what is here
    int k = 0;
    for (const ReadCase& c : read_cases) {
        const std::string path = database_file("case" + std::to_string(k++) + ".txt", c.text);
        bool ok = false;
        EXPECT_EQ(printed([&] { ok = readColoursDatabase(path); }), c.printed) << c.what;
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_EQ(colourNameList, c.names) << c.what;
    }
    // These checks look at what the last row left behind. The table by value keeps every name of a
    // colour, here both for 1, 2, 3, while the name list and the printed listing show only the
    // first.
    EXPECT_EQ(colourNamesByValue[0xFF030201u], (std::vector<std::string>{"First", "Second"}));
    char second[colour_name_room] = "second";
    int r = 0, g = 0, b = 0;
    EXPECT_TRUE(getNamedColour(second, &r, &g, &b)) << "a repeated colour is still found by its name";
    EXPECT_EQ(printed(listColours), "1 2 3 First\n4 5 6 Third\n");
}

TEST(ColourDatabase, RepeatedKeyFailsOnItsLine) {
    // The fixture repeats the key `red`. A repeat ends the read, unlike an unusable name, which is
    // skipped.
    const std::string fixture = std::string(NODARIUM_SOURCE_RESOURCES) + "/../tests/fixtures/colours/duplicate-key";
    bool ok = true;
    EXPECT_EQ(printed([&] { ok = readColoursDatabase(fixture); }), " *** colour `red' already seen (line 3)\n");
    EXPECT_FALSE(ok);
    EXPECT_EQ(colourByKey.size(), 1u) << "the entry before the failing line stays, the one after is not read";
    EXPECT_EQ(colourByKey.count("red"), 1u);
}

TEST(ColourDatabase, UnreadableFileLeavesTheDatabase) {
    // Something must be loaded first, so that its survival shows the old entries are dropped only
    // once the new file has been opened.
    readColoursDatabase(database_file("one.txt", "1 2 3 One\n"));
    bool ok = true;
    // The path has no extension; the complaint names it with .txt added.
    EXPECT_EQ(printed([&] { ok = readColoursDatabase("/nonexistent-folder/colours"); }),
              " *** couldn't open file `/nonexistent-folder/colours.txt'\n");
    EXPECT_FALSE(ok);
    EXPECT_EQ(colourNameList, std::vector<std::string>{"One"});
}

// At this level the read prints each distinct packed value with its names below it, then the
// number of values: A and B share one colour, hence a size of 1. The level is a global, so it is
// set back to 1 afterwards.
TEST(ColourDatabase, VerboseReadListsTheValues) {
    par_verbose = 4;
    const std::string out = printed([] { readColoursDatabase(database_file("dump.txt", "1 2 3 A\n1 2 3 B\n")); });
    par_verbose = 1;
    EXPECT_EQ(out, "ff030201\nA B \nsize is 1\n");
}

// the shipped database in the source tree's resource folder
class ShippedDatabase : public testing::Test {
protected:
    // The global points into this fixture's own buffer, which the constructor fills before SetUp
    // runs. TearDown clears the pointer while the buffer still exists.
    void SetUp() override { nodarium_resource_directory = resource; }
    void TearDown() override { nodarium_resource_directory = nullptr; }
    char resource[1024];
    ShippedDatabase() { snprintf(resource, sizeof resource, "%s/resource", NODARIUM_SOURCE_RESOURCES); }
};

TEST_F(ShippedDatabase, ReadsCleanlyWithTheCommonNames) {
    bool ok = false;
    EXPECT_EQ(printed([&] { ok = ensureColoursDatabase(); }), "");
    ASSERT_TRUE(ok);
    // A lower bound, not an exact count, so the shipped file can gain colours without breaking the
    // test.
    EXPECT_GE(colourNameList.size(), 100u);
    const LookupCase cases[] = {
        {"red", true, 255, 0, 0},     {"green", true, 0, 255, 0},    {"blue", true, 0, 0, 255},
        {"yellow", true, 255, 255, 0}, {"cyan", true, 0, 255, 255},  {"magenta", true, 255, 0, 255},
        {"white", true, 255, 255, 255}, {"black", true, 0, 0, 0},   {"grey", true, 128, 128, 128},
        {"gray", true, 128, 128, 128},
    };
    for (const LookupCase& c : cases) {
        char name[colour_name_room];
        snprintf(name, sizeof name, "%s", c.name);
        int r = -1, g = -1, b = -1;
        ASSERT_TRUE(get_named_colour(name, &r, &g, &b)) << c.name;
        EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{c.r, c.g, c.b})) << c.name;
    }
    for (const char* name : {"orange", "purple", "pink", "brown", "navy", "teal", "olive", "lightgrey", "darkgrey"})
        EXPECT_EQ(colourByKey.count(name), 1u) << name;
}

TEST_F(ShippedDatabase, NamesLookedUpThroughTheParser) {
    // The capitals and the blank must be folded away to reach the key; the packed value below
    // reads as red 0x80, green 0xB0, blue 0xFF.
    char spec[colour_name_room] = "Light Blue";
    unsigned packed = 0;
    ASSERT_EQ(get_colour_by_name(spec, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &packed), 1);
    EXPECT_EQ(packed, 0xFFFFB080u);
    char missing[colour_name_room] = "rgb:1/1";
    EXPECT_EQ(printed([&] { EXPECT_EQ(get_colour_by_name(missing, nullptr, nullptr, nullptr), 0); }),
              " *** colour `rgb:1/1' not found\n") << "too short for a prefix: looked up as a name";
    char shouted[colour_name_room] = "RANDOM";
    EXPECT_EQ(printed([&] { get_colour_by_name(shouted, nullptr, nullptr, nullptr); }),
              " *** colour `RANDOM' not found\n") << "only the lower-case word is the keyword";
}

// The word `random` in the caller's buffer is overwritten with the chosen name, so the buffer
// needs room for any colour name and not just for the word.
TEST_F(ShippedDatabase, RandomPicksADistinctColourAndNamesIt) {
    ensureColoursDatabase();
    sRandSimple(3);
    par_verbose = 2;
    char name[colour_name_room] = "random";
    int r = -1, g = -1, b = -1;
    // A failing ASSERT inside a lambda leaves only the lambda; the lines after it still run.
    const std::string out = printed([&] { ASSERT_TRUE(get_named_colour(name, &r, &g, &b)); });
    par_verbose = 1;
    EXPECT_NE(std::string(name), "random");
    EXPECT_NE(std::find(colourNameList.begin(), colourNameList.end(), name), colourNameList.end());
    // Lower-casing is enough to get the key, since display names already have their blanks
    // removed.
    const NamedColour& entry = colourByKey[lowerCase(name)];
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{entry.r, entry.g, entry.b}));
    char expected[1200];
    // The report gives the same colour in three notations: decimal bytes, hex pairs with red
    // first, and fractions to two places, where a byte of 128 reads 0.50.
    snprintf(expected, sizeof expected,
             "%s\ncolour `%s' can also be specified as `rgbi:%d/%d/%d',\n`#%02x%02x%02x' or `rgb:%.2f/%.2f/%.2f'\n",
             name, name, r, g, b, r, g, b, r / 255.0, g / 255.0, b / 255.0);
    EXPECT_EQ(out, expected);
    EXPECT_NE(randomlyChosenColourName("test", 0), "");
}

// The components are fractions from 0 to 1 and deliberately a little off, so an exact lookup would
// not find them. The answer is the display name, capitals included.
TEST_F(ShippedDatabase, BestMatchIsTheNearestColour) {
    EXPECT_EQ(getBestMatchingColourName(1, 0.01, 0), "Red");
    EXPECT_EQ(getBestMatchingColourName(0.01, 0.25, 0.5), "DeepOcean");
}

// Two answers stand for no match: `unknown` when no database could be loaded, `none` when one was
// read but holds no colours. The first part needs a process in which no database has been loaded
// yet.
TEST(ColourDatabase, BestMatchWithoutADatabase) {
    char folder[] = "/nonexistent-resources";
    nodarium_resource_directory = folder;
    std::string name;
    // The wrapper here only swallows the complaint about the missing file.
    printed([&] { name = getBestMatchingColourName(1, 0, 0); });
    EXPECT_EQ(name, "unknown");
    char empty[colour_name_room] = "random";
    int r, g, b;
    EXPECT_FALSE(getNamedColour(empty, &r, &g, &b)) << "nothing to pick from";
    EXPECT_EQ(randomlyChosenColourName("x", 1), "");
    // a database chosen later replaces the failed default one
    database_file("later.txt", "1 2 3 One\n");
    std::string folder_of_later = testing::TempDir();
    // The separator at the end of TempDir is removed, leaving a plain folder name like the other
    // resource folders used here.
    folder_of_later.pop_back();
    // The global now points into this string's own storage, so the string must not change until
    // the pointer is cleared at the end.
    nodarium_resource_directory = folder_of_later.data();
    // The database is named without folder or extension and is found as later.txt in the resource
    // folder.
    setColoursDatabase("set", "later");
    EXPECT_TRUE(coloursLoaded);
    // Black is not in the file; its only entry, 1 2 3, is the nearest by default.
    EXPECT_EQ(getBestMatchingColourName(0, 0, 0), "One");
    readColoursDatabase(database_file("empty.txt", ""));
    EXPECT_EQ(getBestMatchingColourName(1, 0, 0), "none");
    nodarium_resource_directory = nullptr;
}
}  // namespace
