// The words of the lattice engine's command: the order in which option words are tried, the method
// names, the box reader; and the canonical NEWS code, the fixed rotation walk against the linear form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/parameters.h"
#include "foundation/random.h"
#include "lattice/bfacf.h"
#include "lattice/canonical.h"
#include "support/printed.h"

namespace {

// The count includes the option word itself, so "fi" with 2 words has one argument. That count and
// the next word settle what the prefix leaves open: "c" alone or with "x" is combine, but "c" with
// 3 words and "1" next is copy. A longer prefix also moves on down the order: "r" gives recentre,
// "ru" run and "runt" runtolength.
TEST(BfacfOption, ShortPrefixesTakeTheFirstOptionInOrder) {
    struct Case {
        const char* word;
        int nwords;
        const char* next;
        const char* option;
    } cases[] = {
        {"i", 1, "", "init"},         {"s", 1, "", "size"},          {"l", 1, "", "load"},
        {"m", 3, "", "minedges"},     {"c", 1, "", "combine"},       {"c", 2, "x", "combine"},
        {"c", 3, "1", "copy"},        {"che", 1, "", "check"},       {"ce", 2, "on", "centre"},
        {"center", 1, "", "centre"},  {"st", 1, "", "step"},         {"t", 2, "5", "tstep"},
        {"ta", 2, "5", "target"},     {"n", 2, "", "ntarget"},       {"na", 2, "1", "nap"},           {"ne", 2, "c", "news"},
        {"f", 1, "", "freeze"},       {"fi", 1, "", "fill"},         {"fi", 2, "0moves", "fill 0moves"},
        {"fi", 2, "tube", "fill tube"}, {"fi", 2, "5", "fill shape"},  {"cl", 2, "0m", "clear 0moves"}, {"cl", 2, "t", "clear tube"},
        {"cl", 2, "5", "clear shape"}, {"sh", 2, "empty", "show"},   {"latshow", 1, "", "show"},
        {"colo", 4, "", "colour"},    {"r", 2, "500", "recentre"},   {"ru", 2, "500", "run"},
        {"runt", 2, "8", "runtolength"}, {"e", 1, "", "efreeze"},    {"en", 1, "", "energy"},
        {"ent", 1, "", "entropy"},    {"mo", 1, "", "moves"},        {"h", 2, "info", "hash"},
        {"zoik", 1, "", "zoik"},      {"z", 1, "", "z"},             {"zl", 2, "44", "zlen"},
    };
    for (const Case& c : cases) {
        const char* got = bfacf_option(c.word, c.nwords, c.next);
        // Must stop the test on null, because the next line builds a std::string from the pointer.
        ASSERT_NE(got, nullptr) << c.word;
        EXPECT_EQ(std::string(got), c.option) << c.word << " with " << c.nwords << " words";
    }
}

TEST(BfacfOption, ThreeWordsMatchOnlyWhenTypedWhole) {
    EXPECT_STREQ(bfacf_option("mar11", 1, ""), "mar11");
    EXPECT_STREQ(bfacf_option("sfreeze", 1, ""), "sfreeze");
    EXPECT_STREQ(bfacf_option("canload", 1, ""), "canload");
    // their prefixes match nothing
    for (const char* w : {"mar1", "sfree", "canl"}) EXPECT_EQ(bfacf_option(w, 1, ""), nullptr) << w;
    EXPECT_EQ(bfacf_option("xyzzy", 1, ""), nullptr);
    // An empty word is trivially a prefix of every option, so it has to be turned away rather than
    // take the first one.
    EXPECT_EQ(bfacf_option("", 1, ""), nullptr);
}

// The methods are distinct powers of two, with 0 for no match. "b" fits several names and yields
// 1, the plain BFACF; the longer "bfacfq" and "BFACFx" must still reach 8 and 16.
TEST(BfacfMethod, NamesMatchWithoutCaseAsPrefixesInOrder) {
    struct Case {
        const char* name;
        int method;
    } cases[] = {{"b", 1},      {"BFACF", 1}, {"bfacfq", 8}, {"BFACFx", 16}, {"k", 2}, {"pivot", 32},
                 {"move0", 4}, {"move 0 only", 4}, {"move 0", 4}, {"x", 0}, {"", 0}, {"q", 0}};
    for (const Case& c : cases) EXPECT_EQ(bfacf_method_of_name(c.name), c.method) << c.name;
    // The printed name has to be readable again: "move 0 only" maps back to 4 in the table above.
    EXPECT_STREQ(bfacf_method_name(4), "move 0 only");
    EXPECT_STREQ(bfacf_method_name(16), "BFACFx");
}

struct BoxCase {
    const char* word;
    // Counts the command word plus its numbers, so one size gives 2, three sizes 4 and two full
    // corners 7.
    int n;
    // Entries not listed in a case are zero; n tells the reader how many are meant.
    int numbers[6];
    int low[3], high[3];
};

// One size s spans -s to s on each axis, three sizes do so per axis, and six numbers are the low
// corner followed by the high corner.
TEST(BfacfBox, ReadsTheThreeFormsWithTheFillOffset) {
    const int saved_verbose = par_verbose;
    par_verbose = 0;
    // Shifts both x bounds by one: fill 5 becomes -4 to 6 in x while y and z stay -5 to 5, and
    // clear's -1 to 4 becomes 0 to 5.
    clk_fill_offset[0] = 1;
    const BoxCase cases[] = {
        {"fill", 2, {5}, {-4, -5, -5}, {6, 5, 5}},
        {"box", 4, {1, 2, 3}, {0, -2, -3}, {2, 2, 3}},
        {"clear", 7, {-1, -2, -3, 4, 5, 6}, {0, -2, -3}, {5, 5, 6}},
        // showing takes no offset
        {"show", 2, {3}, {-3, -3, -3}, {3, 3, 3}},
    };
    for (const BoxCase& c : cases) {
        int low[3], high[3];
        ASSERT_TRUE(get_bfacf_min_max(c.word, low, high, c.numbers, c.n)) << c.word;
        for (int k = 0; k < 3; k++) {
            EXPECT_EQ(low[k], c.low[k]) << c.word;
            EXPECT_EQ(high[k], c.high[k]) << c.word;
        }
    }
    // The offset has to be zero again before the message check, which expects the symmetric box.
    clk_fill_offset[0] = 0;
    par_verbose = 1;
    const int five[1] = {5};
    int low[3], high[3];
    EXPECT_EQ(printed([&] { get_bfacf_min_max("fill", low, high, five, 2); }),
              "Filling lattice from (-5, -5, -5) to (5, 5, 5)\n");
    // With the same numbers and verbosity, a word without a message of its own prints nothing.
    EXPECT_EQ(printed([&] { get_bfacf_min_max("squish", low, high, five, 2); }), "");
    par_verbose = saved_verbose;
}

// Six words mean five numbers, which fits none of the three forms.
TEST(BfacfBox, AWrongCountPrintsTheUsageWithTheWordThrice) {
    const int numbers[5] = {1, 2, 3, 4, 5};
    // The nines are markers: a refused call must leave the caller's box untouched.
    int low[3] = {9, 9, 9}, high[3] = {9, 9, 9};
    bool read = true;
    const std::string text = printed([&] { read = get_bfacf_min_max("fill", low, high, numbers, 6); });
    EXPECT_FALSE(read);
    EXPECT_EQ(text,
              "Usage: clk fill SIZE\n       clk fill XSIZE YSIZE ZSIZE\n       clk fill XMIN YMIN ZMIN XMAX YMAX ZMAX\n");
    EXPECT_EQ(low[0], 9);
    // the show forms accept no numbers at all
    EXPECT_TRUE(get_bfacf_min_max("show", low, high, numbers, 1));
    EXPECT_FALSE(printed([&] { get_bfacf_min_max("box", low, high, numbers, 1); }).empty());
}

// a random closed lattice walk: a random self-avoiding-ish path out and the same steps reversed back,
// then shuffled by rotations of the letters; only the letter string matters to the canonical form
std::string random_closed_code(int half) {
    // The two strings are parallel: the letter at index k is undone by the one at k in the second,
    // as E by W at 1.
    static const char letters[] = "NEWSUD";
    static const char opposite_of[] = "SWENDU";
    std::string out, back;
    for (int i = 0; i < half; i++) {
        // The index must stay within 0 to 5; 6 would pick up the string's terminating null.
        const int k = rand_integer(0, 6);
        out += letters[k];
        back += opposite_of[k];
    }
    // Steps are undone last first: out "NE" collects back "SW", which reverses to "WS" and gives
    // the closed code "NEWS".
    std::reverse(back.begin(), back.end());
    std::string code = out + back;
    // Moves the starting point along the walk; the letters stay the same in number, so the walk
    // still closes.
    std::rotate(code.begin(), code.begin() + rand_integer(0, static_cast<int>(code.size())), code.end());
    return code;
}

TEST(NewsCanonical, TheWalkAndTheLinearFormAgree) {
    rand_state = 4242;
    for (int trial = 0; trial < 60; trial++) {
        // Half lengths run from 2 to 26, giving codes of 4 to 52 letters.
        const std::string code = random_closed_code(2 + trial % 25);
        for (bool achiral : {false, true}) {
            // Both functions overwrite their argument, so each gets its own copy.
            std::string walk = code, fast = code;
            newsstand(walk, achiral);
            newsstand_fast(fast, achiral);
            EXPECT_EQ(walk, fast) << code << (achiral ? " achiral" : "");
        }
    }
    // periodic codes keep many equal candidates, past the letter-by-letter cut
    std::string square, staircase;
    for (int i = 0; i < 300; i++) square += "NESW";
    for (int i = 0; i < 40; i++) staircase += "NEUNEU";
    // These steps cancel the 40 climbing repeats, closing the staircase at 480 letters.
    for (int i = 0; i < 40; i++) staircase += "SWDSWD";
    for (const std::string& code : {square, staircase}) {
        std::string walk = code, fast = code;
        newsstand(walk, false);
        newsstand_fast(fast, false);
        EXPECT_EQ(walk, fast);
    }
}

// "ENWS" is "NESW" walked backwards and "UNDS" is a square in another plane, yet both reduce to
// "DEUW". Dashes between letters do not matter, while a code that is not accepted comes back
// empty.
TEST(NewsCanonical, FormsOfTheSquareAndItsMotions) {
    struct Case {
        const char* code;
        bool achiral;
        const char* canonical;
    } cases[] = {
        {"NESW", false, "DEUW"}, {"NESW", true, "DEUW"}, {"ENWS", false, "DEUW"}, {"UNDS", false, "DEUW"},
        {"", false, ""},         {"n e s w", false, ""},  {"N-E-S-W", false, "DEUW"},
    };
    for (const Case& c : cases) {
        std::string s = c.code;
        newsstand(s, c.achiral);
        EXPECT_EQ(s, c.canonical) << c.code;
    }
    // a chiral conformation and its mirror share a form only when mirrors count
    const std::string knot = "EENUNWWWSDSDSSESUEENNUNWNWDDDNUNWSWUSUSSEDEN";
    std::string mirror = knot;
    // Swapping U and D alone reflects the walk in the horizontal plane, which no rotation can do
    // for a chiral knot.
    for (char& ch : mirror) ch = ch == 'U' ? 'D' : ch == 'D' ? 'U' : ch;
    std::string a = knot, b = mirror;
    newsstand_fast(a, false);
    newsstand_fast(b, false);
    EXPECT_NE(a, b);
    // Both strings now hold canonical forms, so they are reset before the comparison with mirrors
    // allowed.
    a = knot, b = mirror;
    newsstand_fast(a, true);
    newsstand_fast(b, true);
    EXPECT_EQ(a, b);
    // turned, reversed and shifted codes share the form
    std::string turned = knot;
    // N to U to S to D to N is a quarter turn about the east-west axis, so E and W stay. Being a
    // rotation and not a reflection, it must keep the form even with mirrors excluded.
    for (char& ch : turned) ch = ch == 'N' ? 'U' : ch == 'U' ? 'S' : ch == 'S' ? 'D' : ch == 'D' ? 'N' : ch;
    std::rotate(turned.begin(), turned.begin() + 7, turned.end());
    std::string c = knot;
    newsstand(turned, false);
    newsstand(c, false);
    EXPECT_EQ(turned, c);
}

}  // namespace
