// Keyword matching by abbreviation, the abbreviation report and the word-bound helpers.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <functional>
#include <string>

#include "foundation/keywords.h"
#include "foundation/run_flags.h"
#include "support/printed.h"

namespace {

// puts the program clock this many seconds after start-up
void run_for(int seconds) { globalTimer.start = Timer::clock::now() - std::chrono::seconds(seconds); }

struct MatchCase {
    const char* what;
    const char* word;
    const char* keyword;
    int exact;   // scom
    int igcase;  // scom_igcase
};
const MatchCase match_cases[] = {
    {"first letter", "b", "background", 1, 1},
    {"whole keyword", "background", "background", 1, 1},
    {"one letter too many", "backgrounds", "background", 0, 0},
    {"empty word", "", "background", 0, 0},
    {"empty keyword", "b", "", 0, 0},
    {"missing word", nullptr, "on", 0, 0},
    {"missing keyword", "on", nullptr, 0, 0},
    {"capital first letter", "Back", "background", 0, 1},
    {"capitals", "ON", "on", 0, 1},
    {"mixed case", "oN", "on", 0, 1},
    {"differs in the middle", "bag", "background", 0, 0},
    {"only A to Z fold", "\xc4", "\xe4", 0, 0},
    {"punctuation is not folded", "[", "{", 0, 0},
};

TEST(Keywords, MatchByLeadingPart) {
    for (const auto& c : match_cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(scom(c.word, c.keyword), c.exact);
        EXPECT_EQ(scomStrict(c.word, c.keyword), c.exact);
        EXPECT_EQ(scom_igcase(c.word, c.keyword), c.igcase);
    }
}

TEST(Keywords, IgnoreCaseWithMinimumLength) {
    EXPECT_EQ(scom_igcase("thi", "thickness", 4), 0);
    EXPECT_EQ(scom_igcase("THIC", "thickness", 4), 1);
    EXPECT_EQ(scom_igcase("thickness", "thickness", 4), 1);
    EXPECT_EQ(scom_igcase("thickened", "thickness", 4), 0);  // long enough, but no leading part
    EXPECT_EQ(scom_igcase("on", "on", 4), 0);                 // the minimum applies to whole words too
    EXPECT_EQ(scom_igcase("o", "on", 0), 1);
}

TEST(Keywords, StrictMatchReportsShortAbbreviationsAfterTenSeconds) {
    run_for(20);
    EXPECT_EQ(checkForBadAbbreviations, 0);
    std::string out = printed([] { EXPECT_EQ(scomStrict("bac", "background"), 1); });
    EXPECT_EQ(out, "\n\n\nlength of `bac' (3) is < 4, should match length of `background' (10)\n\n");
    EXPECT_EQ(checkForBadAbbreviations, 0);

    // four letters, the whole keyword and a failed match are not reported; the flag is cleared on every path
    EXPECT_EQ(printed([] { EXPECT_EQ(scomStrict("back", "background"), 1); }), "");
    EXPECT_EQ(printed([] { EXPECT_EQ(scomStrict("on", "on"), 1); }), "");
    EXPECT_EQ(printed([] { EXPECT_EQ(scomStrict("x", "background"), 0); }), "");
    EXPECT_EQ(checkForBadAbbreviations, 0);

    // plain scom never reports on its own
    EXPECT_EQ(printed([] { EXPECT_EQ(scom("b", "background"), 1); }), "");
    // but it does while a strict match is active further up the call chain
    checkForBadAbbreviations = 1;
    out = printed([] { EXPECT_EQ(scom("b", "background"), 1); });
    checkForBadAbbreviations = 0;
    EXPECT_EQ(out, "\n\n\nlength of `b' (1) is < 4, should match length of `background' (10)\n\n");
    // and the ignore-case match never does
    checkForBadAbbreviations = 1;
    out = printed([] { EXPECT_EQ(scom_igcase("b", "background"), 1); });
    checkForBadAbbreviations = 0;
    EXPECT_EQ(out, "");
}

TEST(Keywords, NoAbbreviationReportDuringTheFirstTenSeconds) {
    run_for(9);
    EXPECT_EQ(printed([] { EXPECT_EQ(scomStrict("bac", "background"), 1); }), "");
    checkForBadAbbreviations = 1;
    EXPECT_EQ(printed([] { scomPanic("bac", 3, "background", 10); }), "");
    run_for(11);
    EXPECT_NE(printed([] { scomPanic("bac", 3, "background", 10); }), "");
    checkForBadAbbreviations = 0;
    EXPECT_EQ(printed([] { scomPanic("bac", 3, "background", 10); }), "");
}

TEST(Keywords, AbbreviationReportCarriesLongWordsWhole) {
    run_for(20);
    const std::string keyword(259, 'k');
    checkForBadAbbreviations = 1;
    const std::string out = printed([&] { scomPanic("k", 1, keyword.c_str(), 259); });
    checkForBadAbbreviations = 0;
    EXPECT_EQ(out, "\n\n\nlength of `k' (1) is < 4, should match length of `" + keyword + "' (259)\n\n");
}

TEST(Keywords, WordBounds) {
    const char* line = "say   \"two words\" tail";
    EXPECT_EQ(b_word(line, 0), 0);
    EXPECT_EQ(quoted_word_flag, 0);
    EXPECT_EQ(e_word(line, 0), 3);

    const int start = b_word(line, 3);
    EXPECT_EQ(start, 7);  // just after the opening quote
    EXPECT_EQ(quoted_word_flag, 1);
    EXPECT_EQ(e_word(line, start), 16);  // the closing quote; the blank inside belongs to the word

    // blank-separated words end at a blank, a line end or the end; tabs belong to the word
    EXPECT_EQ(b_word(line, 17), 18);
    EXPECT_EQ(quoted_word_flag, 0);
    EXPECT_EQ(e_word(line, 18), 22);
    EXPECT_EQ(b_word("\tx", 0), 0);
    EXPECT_EQ(e_word("a\tb c", 0), 3);
    EXPECT_EQ(e_word("ab\ncd", 0), 2);

    // an unclosed quote runs to the end of the line
    const char* open = "echo \"no end here";
    const int s = b_word(open, 4);
    EXPECT_EQ(s, 6);
    EXPECT_EQ(e_word(open, s), 17);
    // blanks to the end of the line give the end
    EXPECT_EQ(b_word("ab   ", 2), 5);
}

TEST(Keywords, ScopCopiesAnInclusiveRange) {
    char destination[16] = "garbage";
    EXPECT_EQ(scop("trefoil knot", destination, 0, 6), 7);
    EXPECT_STREQ(destination, "trefoil");
    EXPECT_EQ(scop("trefoil knot", destination, 8, 8), 1);
    EXPECT_STREQ(destination, "k");
    EXPECT_EQ(scop("trefoil knot", destination, 5, 4), 0);
    EXPECT_STREQ(destination, "");
    // columns past the end of the source copy only what is there
    EXPECT_EQ(scop("abc", destination, 1, 10), 2);
    EXPECT_STREQ(destination, "bc");
}

TEST(Keywords, MyAtoiReadsDecimalOrHexAfterAnX) {
    const struct { const char* text; int value; } cases[] = {
        {"42", 42}, {"-17", -17}, {"  8", 8}, {"0x1f", 31}, {"x10", 16}, {"colour xff", 255},
        {"0xffffffff", -1}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(my_atoi(c.text), c.value) << c.text;
}

}  // namespace
