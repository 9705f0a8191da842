// Small text and flag helpers: on/off words, owned heap texts, extensions, character tests, stamps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <regex>
#include <string>

#include "foundation/parameters.h"
#include "foundation/text_helpers.h"
#include "render/draw.h"
#include "support/printed.h"

namespace {

// One call of set_boolean per row: `value` is the number that goes with `word`, `result` the
// expected return and `final` the flag afterwards. With `nwords` below 2 the call only reports the
// flag, even when `word` is "off".
struct BooleanCase {
    const char* what;
    bool initial;
    const char* word;
    int value;
    int nwords;
    int result;
    bool final;
    const char* output;
};
// An unknown word returns 0, prints nothing and keeps the flag, so the caller can tell it from a
// report. Words are matched whole and by case: "ON" and "toggles" are both unknown. For a number
// only `value` counts, so "-3" sets the flag because -3 is not zero.
const BooleanCase boolean_cases[] = {
    {"t flips a cleared flag", false, "t", 0, 2, 1, true, "grid is on\n"},
    {"toggle flips a set flag", true, "toggle", 0, 2, 1, false, "grid is off\n"},
    {"e sets", false, "e", 0, 2, 1, true, "grid is on\n"},
    {"on sets", false, "on", 0, 2, 1, true, "grid is on\n"},
    {"o is not on: unknown, silent", true, "o", 0, 2, 0, true, ""},
    {"of is not off: unknown, silent", true, "of", 0, 2, 0, true, ""},
    {"off clears", true, "off", 0, 2, 1, false, "grid is off\n"},
    {"dis clears", true, "dis", 0, 2, 1, false, "grid is off\n"},
    {"ON is a letter word, not on", false, "ON", 0, 2, 0, false, ""},
    {"toggles is longer than toggle: unknown", false, "toggles", 0, 2, 0, false, ""},
    {"1 sets", false, "1", 1, 2, 1, true, "grid is on\n"},
    {"0 clears", true, "0", 0, 2, 1, false, "grid is off\n"},
    {"a number takes the caller's value", false, "-3", -3, 2, 1, true, "grid is on\n"},
    {"one word only reports", true, "off", 0, 1, 1, true, "grid is on\n"},
    {"no words only reports", false, nullptr, 0, 0, 1, false, "grid is off\n"},
};

TEST(TextHelpers, SetBooleanReadsOnOffWords) {
    for (const auto& c : boolean_cases) {
        SCOPED_TRACE(c.what);
        bool flag = c.initial;
        int result = -1;
        // The lambda runs inside printed, which hands back the text it wrote, so `result` and
        // `flag` already hold their new values when the next two checks read them.
        EXPECT_EQ(printed([&] { result = set_boolean(&flag, c.word, c.value, c.nwords, "grid"); }), c.output);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(flag, c.final);
    }
}

TEST(TextHelpers, SetBooleanOnIntFlagsStoresZeroOrOne) {
    // A flag of 7 counts as set, so "t" turns it to 0. Setting it with the value 5 then stores 1,
    // not 5.
    int flag = 7;
    EXPECT_EQ(printed([&] { EXPECT_EQ(set_boolean(&flag, "t", 0, 2, "fog"), 1); }), "fog is off\n");
    EXPECT_EQ(flag, 0);
    printed([&] { set_boolean(&flag, "5", 5, 2, "fog"); });
    EXPECT_EQ(flag, 1);
    // an unknown word leaves even an unusual value alone
    flag = 7;
    EXPECT_EQ(printed([&] { EXPECT_EQ(set_boolean(&flag, "maybe", 0, 2, "fog"), 0); }), "");
    EXPECT_EQ(flag, 7);
}

TEST(TextHelpers, BnsTurnsOnlySmoothTubesIntoCylindersAndBeads) {
    // The three values that change have their lowest bit set, and the whole mode is replaced
    // rather than one bit: 0x10000001 becomes 18 and loses its high bit. The even values 2, 18 and
    // 0 stay as they are.
    const struct { int before, after; } cases[] = {{1, 18}, {0x13, 18}, {0x10000001, 18}, {2, 2}, {18, 18}, {0, 0}};
    for (const auto& c : cases) {
        knot_drawing_mode = c.before;
        bns();
        EXPECT_EQ(knot_drawing_mode, c.after) << "from " << c.before;
    }
}

// The owner pointer starts as null or as a heap text from an earlier call. Each call replaces what
// it points to, and the caller frees the last text.
TEST(TextHelpers, AllocateStringOwnsAZeroFilledCopyWithSpareRoom) {
    char* owner = nullptr;
    char text[] = "trefoil";
    allocate_string(&owner, text);
    ASSERT_NE(owner, nullptr);
    ASSERT_NE(owner, text);
    EXPECT_STREQ(owner, "trefoil");
    text[0] = 'X';
    EXPECT_STREQ(owner, "trefoil");
    // the spare bytes are there and zero (the sanitizer catches a short buffer)
    const std::string zeros(heap_text_spare + 1, '\0');
    // Offset 7 is the terminator of "trefoil", so the comparison covers that byte and the spare
    // bytes behind it. memcmp is needed because a string comparison would stop at the first zero.
    EXPECT_EQ(memcmp(owner + 7, zeros.data(), zeros.size()), 0);
    // and an extension of up to the spare room fits in place
    const std::string ext = "." + std::string(heap_text_spare - 1, 'k');
    // `ext` has exactly heap_text_spare characters, and the size passed is 7 + 1 +
    // heap_text_spare, so the longer text uses the block up to its last byte.
    EXPECT_EQ(append_extension(ext.c_str(), owner, strlen(owner) + 1 + heap_text_spare), 1);
    EXPECT_EQ(std::string(owner), "trefoil" + ext);

    // A null text leaves the owner null, while an empty one gives an allocated empty text, so the
    // two stay distinguishable.
    allocate_string(&owner, nullptr);
    EXPECT_EQ(owner, nullptr);
    allocate_string(&owner, "");
    ASSERT_NE(owner, nullptr);
    EXPECT_STREQ(owner, "");
    free(owner);
}

TEST(TextHelpers, AllocateStringAcceptsTheOwnersOwnText) {
    // replacing a text by itself (or its tail) must not read the freed copy
    char* owner = nullptr;
    allocate_string(&owner, "figure eight");
    allocate_string(&owner, owner);
    EXPECT_STREQ(owner, "figure eight");
    // "figure " is seven characters long, so the argument points into the middle of the block
    // being replaced. The copy has to be made before that block is released.
    allocate_string(&owner, owner + 7);
    EXPECT_STREQ(owner, "eight");
    allocate_frame_string(&owner, owner);
    EXPECT_STREQ(owner, "eight");
    free(owner);
}

TEST(TextHelpers, AllocateFrameStringTakesNoneForEmpty) {
    // Only the exact lower-case words "n", "no" and "none", or a null text, mean no frame string
    // here. "nonesuch" merely begins with one of them and "None" differs in case, so both are
    // stored.
    const struct { const char* text; const char* stored; } cases[] = {
        {"no", nullptr}, {"n", nullptr}, {"none", nullptr}, {nullptr, nullptr},
        {"nonesuch", "nonesuch"}, {"None", "None"}, {"rotate 1 0 0", "rotate 1 0 0"},
    };
    for (const auto& c : cases) {
        char* owner = nullptr;
        // Starting from "old" shows that a none word drops an existing text; a null owner would
        // pass without any work done.
        allocate_string(&owner, "old");
        allocate_frame_string(&owner, c.text);
        if (c.stored)
            EXPECT_STREQ(owner, c.stored);
        else
            EXPECT_EQ(owner, nullptr) << c.text;
        free(owner);
    }
}

TEST(TextHelpers, ShowFrameStringPrintsTextOrNone) {
    EXPECT_EQ(printed([] { show_frame_string(nullptr); }), "<< none >>\n");
    EXPECT_EQ(printed([] { show_frame_string("spin 5"); }), "spin 5\n");
    // a frame line longer than a console write still comes out whole
    const std::string lng(1000, 'z');
    EXPECT_EQ(printed([&] { show_frame_string(lng.c_str()); }), lng + "\n");
}

TEST(TextHelpers, CharacterTests) {
    EXPECT_EQ(contains("a:b", ':'), 1);
    EXPECT_EQ(contains("a:b", 'c'), 0);
    // The terminator is not part of the text, so searching for '\0' finds nothing, unlike strchr.
    EXPECT_EQ(contains("abc", '\0'), 0);
    EXPECT_EQ(contains_period("knot.k"), 1);
    EXPECT_EQ(contains_period("knot"), 0);
    EXPECT_EQ(contains_collon("c:d"), 1);
    EXPECT_EQ(contains_collon("cd"), 0);

    for (int c = 0; c < 256; c++) {
        // Backspace (8) counts as blank, but vertical tab (11) and form feed (12) do not, so
        // isspace is no substitute.
        const bool blank = c == 32 || c == 9 || c == 10 || c == 13 || c == 8;
        EXPECT_EQ(is_blank(c), blank) << "code " << c;
    }

    // An empty text has no character that fails the test, so it passes. A true result alone does
    // not prove that there is a number to read.
    EXPECT_TRUE(alldigits(""));
    EXPECT_TRUE(alldigits("0123456789"));
    EXPECT_FALSE(alldigits("12a"));
    EXPECT_FALSE(alldigits("-1"));
    EXPECT_FALSE(alldigits("1 2"));
    // Where char is signed this byte is negative, and the <cctype> functions must not be given
    // such a value unconverted.
    EXPECT_FALSE(alldigits("\xb9"));  // a superscript digit in an 8-bit code page is no digit
}

// `ends` is the expected result of ends_in, and `appended` is the name after append_extension.
// Where `ends` is 1 the name must come out unchanged, in its own case.
struct ExtensionCase {
    const char* what;
    const char* extension;
    const char* name;
    int ends;
    const char* appended;
};
const ExtensionCase extension_cases[] = {
    {"case does not matter", ".k", "TREFOIL.K", 1, "TREFOIL.K"},
    {"nor in the other direction", ".K", "trefoil.k", 1, "trefoil.k"},
    {"missing extension is added", ".k", "a", 0, "a.k"},
    {"a near miss is added", ".k", "a.kk", 0, "a.kk.k"},
    {"suffix longer than the name", ".nds", "nd", 0, "nd.nds"},
    {"empty extension", "", "knot", 1, "knot"},
    {"name equal to the suffix", ".k", ".k", 1, ".k"},
};

TEST(TextHelpers, EndsInAndAppendExtension) {
    for (const auto& c : extension_cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ends_in(c.extension, c.name), c.ends);
        char name[32];
        snprintf(name, sizeof name, "%s", c.name);
        // The return is 1 even when nothing was added: it says that the name now carries the
        // extension, not that it changed.
        EXPECT_EQ(append_extension(c.extension, name, sizeof name), 1);
        EXPECT_STREQ(name, c.appended);
    }
}

TEST(TextHelpers, AppendExtensionRefusesWhatDoesNotFit) {
    // With ".kn" the text needs 3 + 3 + 1 = 7 bytes and the buffer has 6, so the call returns 0
    // and must leave "abc" whole.
    char name[6] = "abc";
    EXPECT_EQ(append_extension(".kn", name, sizeof name), 0);
    EXPECT_STREQ(name, "abc");
    EXPECT_EQ(append_extension(".k", name, sizeof name), 1);  // exactly fills the buffer
    EXPECT_STREQ(name, "abc.k");
}

TEST(TextHelpers, HasExtensionWithPeriod) {
    // A period counts only with something on both sides: ".cfg" and "name." fail. Four characters
    // after it are accepted ("jpeg"), seven are not ("gzipped").
    const struct { const char* name; int result; } cases[] = {
        {"a.txt", 1}, {"a.b", 1}, {"dir/file.jpeg", 1}, {"archive.gzipped", 0}, {".cfg", 0},
        {"name.", 0}, {"x", 0}, {"", 0}, {"plain", 0},
    };
    for (const auto& c : cases) {
        int result = -1;
        printed([&] { result = hasExtensionWithPeriod(c.name); });
        EXPECT_EQ(result, c.result) << c.name;
    }
    // the trace names each character looked at, from the end back to the period
    EXPECT_EQ(printed([] { hasExtensionWithPeriod("a.b"); }), "checking `b' 2\nchecking `.' 1\n");
    // A one-character name is settled before any character is looked at, so there is no trace.
    EXPECT_EQ(printed([] { hasExtensionWithPeriod("x"); }), "");
}

TEST(TextHelpers, ClobberNewlines) {
    // A newline at the very end is removed, and each one before it becomes a space of its own, so
    // "a\n\nb" keeps two spaces.
    const struct { const char* text; const char* result; } cases[] = {
        {"a\nb\n", "a b"}, {"a\n\nb", "a  b"}, {"\n", ""}, {"ab", "ab"}, {"", ""},
    };
    for (const auto& c : cases) {
        char text[16];
        snprintf(text, sizeof text, "%s", c.text);
        clobber_newlines(text);
        EXPECT_STREQ(text, c.result);
    }
}

TEST(TextHelpers, GetSIChoosesSuffixAndPrecision) {
    // The suffix is chosen before rounding, so 999999 stays in thousands and prints as "1000k",
    // and 9999999 keeps two decimals as "10.00M". Millions lose decimals as they grow; G is the
    // largest suffix here.
    const struct { int64_t n; const char* text; } cases[] = {
        {0, "0k"}, {1500, "2k"}, {999999, "1000k"}, {1000000, "1.00M"}, {1500000, "1.50M"},
        {9999999, "10.00M"}, {15000000, "15.0M"}, {150000000, "150M"}, {999999999, "1000M"},
        {1500000000, "1.500G"}, {int64_t{4000000000000}, "4000.000G"},
    };
    for (const auto& c : cases) {
        char buffer[32];
        get_SI(buffer, sizeof buffer, c.n);
        EXPECT_STREQ(buffer, c.text) << c.n;
    }
    // Four bytes hold three characters of "1.50M" and the terminator. The suffix is lost, so a
    // short buffer can change the meaning of the text.
    char small[4] = "zzz";
    get_SI(small, sizeof small, 1500000);
    EXPECT_STREQ(small, "1.5");
}

TEST(TextHelpers, ShowProgressPrintsAPercentage) {
    EXPECT_EQ(printed([] { show_progress(1, 2); }), "- 50% \t");
    EXPECT_EQ(printed([] { show_progress(2, 3); }), "- 67% \t");
    EXPECT_EQ(printed([] { show_progress(5, 5); }), "- 100% \t");
    // A total of zero or less prints nothing, which also keeps the percentage from dividing by
    // zero.
    EXPECT_EQ(printed([] { show_progress(1, 0); }), "");
    EXPECT_EQ(printed([] { show_progress(1, -4); }), "");
}

TEST(TextHelpers, TimeStamps) {
    char buffer[64];
    // The stamp has whole seconds, as time() does, so it must lie between the two readings, bounds
    // included, even if a second ticks over during the call.
    const time_t before = time(nullptr);
    UTC(buffer, sizeof buffer);
    const time_t after = time(nullptr);
    ASSERT_TRUE(std::regex_match(buffer, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d UTC)"))) << buffer;
    // strptime fills only the fields its format names, so the rest must start at zero. timegm then
    // reads them as UTC, whatever the local zone.
    struct tm t = {};
    ASSERT_NE(strptime(buffer, "%Y-%m-%d %H:%M:%S", &t), nullptr);
    const time_t stamped = timegm(&t);
    EXPECT_GE(stamped, before);
    EXPECT_LE(stamped, after);

    char small[8];
    UTC(small, sizeof small);
    // UTC cuts its text to seven characters and a terminator, where get_the_date_old below gives
    // an empty text instead.
    EXPECT_EQ(strlen(small), 7u);

    // the tests run with TZ=UTC and the C locale
    char date[200];
    get_the_date_old(date, sizeof date);
    EXPECT_TRUE(std::regex_match(date, std::regex(R"(\w{3} \w{3} [ \d]\d \d\d:\d\d:\d\d \d{4} UTC)"))) << date;
    get_the_date_old(small, sizeof small);
    EXPECT_STREQ(small, "");  // does not fit: empty, never a partial or unterminated text
}

TEST(TextHelpers, PrintenvShowsValueOrAbsence) {
    setenv("NODARIUM_TEST_VARIABLE", "knots", 1);
    EXPECT_EQ(printed([] { printenv(stdout, "NODARIUM_TEST_VARIABLE"); }), "NODARIUM_TEST_VARIABLE = knots\n");
    unsetenv("NODARIUM_TEST_VARIABLE");
    // A null stream is accepted, and the line still reaches the output that printed captures.
    EXPECT_EQ(printed([] { printenv(nullptr, "NODARIUM_TEST_VARIABLE"); }), "NODARIUM_TEST_VARIABLE is not set\n");
    // a value beyond one console write is printed whole
    const std::string lng(900, 'p');
    setenv("NODARIUM_TEST_VARIABLE", lng.c_str(), 1);
    EXPECT_EQ(printed([] { printenv(stdout, "NODARIUM_TEST_VARIABLE"); }), "NODARIUM_TEST_VARIABLE = " + lng + "\n");
}

}  // namespace
