// The two notations: Conway symbols into tangle-calculator programs (with the table of basic polyhedra),
// and braid words into strands, their bead counts per generator style, their refusals, their closure and
// their TeX.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <unistd.h>

#include "construct/braid.h"
#include "construct/braid_words.h"
#include "construct/conway.h"
#include "foundation/common_utilities.h"
#include "foundation/parameters.h"
#include "model/arrays.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

namespace {

// One row of the Conway table. The printed text is compared exactly, so a symbol that converts
// must also convert silently.
struct ConwayCase {
    const char* symbol;
    const char* program;  // null when refused
    const char* printed;
};

// Each comma operand gets an r and each further operand a #, so "2,3,4" gives 2r3r#4r#N, while the
// bracketed pair in "(2,3),4" takes one more r as an operand itself. Dotted symbols fill the
// places of a polyhedron and pad the rest with 1: "2.3" gives 231111a, a leading dot selects 6**
// and its b, and the colon in "3:2" leaves one place at 1, giving 312111a.
const ConwayCase conway_cases[] = {
    {"32", "32*N", ""},
    {"6*", "111111a", ""},
    {"6**2.3", "231111b", ""},
    {".2.3", "231111b", ""},
    {"2.3", "231111a", ""},
    {"(2,3),4", "2r3r#r4r#N", ""},
    {"2,3,4", "2r3r#4r#N", ""},
    {"3:2", "312111a", ""},
    {"", "1N", ""},
    {"6*1.2.3.4.5.6", "123456a", ""},
    {"3*1.2.3", "123S", ""},
    {"[2,3]", "2r3r#N", ""},
    {"2(3,4)", "23r4r#*N", ""},
    {"3+2", "3+2*N", ""},
    {"23+,4", "23*+r4r#N", ""},
    {"2,3+", "2r3+r#N", ""},
    {"A*L", "AL*N", ""},
    {"7*", nullptr, "conway: Unknown polyhedron.\n"},
    {"6****", nullptr, "conway: Unknown polyhedron.\n"},
    {"3*1.2.3.4", nullptr, "conway: Too many dots for indicated polyhedron type\n"},
    {"1.2.3.4.5.6.7", nullptr, "conway: Too many dots for indicated polyhedron type\n"},
    {"*2", nullptr, "conway: Invalid polyhedron specification\n"},
    {"2.", nullptr, "conway: parse error\n"},
    {"2:", nullptr, "conway: parse error\n"},
    {"3i", nullptr, "conway: parse error\n"},
    {"3 2", nullptr, "conway: parse error\n"},
    {"(2,3", nullptr, "conway: parse error\n"},
    {"2)", nullptr, "conway: parse error\n"},
    {"2?3", nullptr, "conway: parse error\n"},
};

TEST(ConwayNotation, SymbolsBecomeCalculatorPrograms) {
    for (const ConwayCase& c : conway_cases) {
        // The converter takes a writable string and may change it, so it works on a copy rather
        // than on the table's literal.
        char buffer[64];
        snprintf(buffer, sizeof buffer, "%s", c.symbol);
        char* result = nullptr;
        const std::string out = printed([&] { result = conway_symbol_to_tangle(buffer); });
        EXPECT_EQ(out, c.printed) << c.symbol;
        if (c.program == nullptr) {
            EXPECT_EQ(result, nullptr) << c.symbol;
        } else {
            // ASSERT rather than EXPECT, because the string comparison below must not be handed a
            // null result.
            ASSERT_NE(result, nullptr) << c.symbol;
            EXPECT_STREQ(result, c.program) << c.symbol;
        }
        // The program belongs to the caller. Refused symbols reach this line with null, which free
        // ignores.
        free(result);
    }
}

TEST(ConwayNotation, BracketsAreRewrittenInTheCallersBuffer) {
    // This has to be an array, not a pointer to a literal, since square brackets are overwritten
    // with round ones. The length stays the same, so the rewrite fits in place.
    char buffer[] = "6**[2,3].1";
    char* result = conway_symbol_to_tangle(buffer);
    EXPECT_STREQ(buffer, "6**(2,3).1");
    free(result);
}

TEST(ConwayNotation, DeepNestingOverflowsTheParserStack) {
    // the stack doubles from 200 up to 10000 entries, then gives up
    std::string deep(10001, '(');
    deep += "2";
    deep += std::string(10001, ')');
    std::string out;
    char* result = nullptr;
    out = printed([&] { result = conway_symbol_to_tangle(deep.data()); });
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(out, "conway: parser stack overflow\n");
    // a nesting within the bound parses
    std::string fine(2000, '(');
    // 2000 open parentheses are more than the 200 entries the stack starts with, so this passes
    // only if growing the stack keeps what was already on it.
    fine += "2" + std::string(2000, ')');
    result = conway_symbol_to_tangle(fine.data());
    ASSERT_NE(result, nullptr);
    // Redundant parentheses leave no trace in the program.
    EXPECT_STREQ(result, "2N");
    free(result);
}

TEST(ConwayNotation, PolyhedronTable) {
    // The name is written into the caller's array. The longest one asked for here, "10***", takes
    // six bytes with its terminator.
    char name[7] = "";
    EXPECT_EQ(get_number_tangle_holders(name, 'b'), 6);
    EXPECT_STREQ(name, "6**");
    EXPECT_EQ(get_number_tangle_holders(name, 'k'), 10);
    EXPECT_STREQ(name, "10***");
    // The name is optional: with null only the number of places is returned.
    EXPECT_EQ(get_number_tangle_holders(nullptr, 'm'), 11);
    strcpy(name, "keep");
    // A letter outside the table returns 0 and must not touch the name, which the "keep" marker
    // shows.
    EXPECT_EQ(get_number_tangle_holders(name, 'z'), 0);
    EXPECT_STREQ(name, "keep");
    EXPECT_EQ(number_of_basic_polyhedra, 11);
}

class BraidWordTest : public testing::Test {
protected:
    void SetUp() override {
        testing::internal::CaptureStdout();
        initialize_parameters();
        // The limit of 19989 beads expected in the refusal test goes with this allocation, so the
        // two change together.
        allocate_beads(20000, 1);
        allocate_components(100, 1);
        testing::internal::GetCapturedStdout();
        // The knot lives in globals that outlast a test, so each test starts by emptying it.
        number_of_beads = number_of_components = 0;
    }
    // builds word; returns the printed text
    static std::string build(char style, int strands, const char* word, int* result = nullptr) {
        // Words longer than 255 characters would be cut off here, so the deep nesting test calls
        // construct_braid_aux directly.
        char w[256];
        snprintf(w, sizeof w, "%s", word);
        char empty[1] = "";
        int r = 0;
        std::string out = printed([&] { r = construct_braid_aux(style, strands, 0, empty, empty, w); });
        if (result) *result = r;
        return out;
    }
    // Both first and last belong to the component, hence the + 1.
    static int beads_in(int c) { return links[c].last - links[c].first + 1; }
};

TEST_F(BraidWordTest, SpellingsOfOneBraidAgree) {
    for (const char* word : {"ab", "a*b", "a b", "[a]b", "(a)(b)"}) {
        build('c', -1, word);
        ASSERT_EQ(number_of_components, 3) << word;
        // cheap style: a crossing strand gains 2 beads per row, a straight one 1
        EXPECT_EQ(beads_in(0), 5) << word;
        // Every strand starts with one bead. Strand 0 crosses in both rows, 1 + 2 + 2 = 5, and the
        // other two cross once and run straight once, 1 + 2 + 1 = 4.
        EXPECT_EQ(beads_in(1), 4) << word;
        EXPECT_EQ(beads_in(2), 4) << word;
        EXPECT_EQ(links[0].closed, 0);
    }
}

TEST_F(BraidWordTest, BeadsPerRowByStyle) {
    struct Case {
        char style;
        int first, second, third;  // beads of the three strands of "ab"
    };
    // luxo and super: 8 per crossing, 4 per straight row; lattice: 3 moving right, 2 moving left
    for (const Case& c : {Case{'l', 17, 13, 13}, Case{'s', 17, 13, 13}, Case{'r', 7, 4, 4}}) {
        // For 'l' strand 0 has 1 + 8 + 8 = 17 beads and the others 1 + 8 + 4 = 13. For 'r' strand
        // 0 moves right twice, 1 + 3 + 3 = 7, and the others move left once and go straight once,
        // 1 + 2 + 1 = 4.
        build(c.style, -1, "ab");
        ASSERT_EQ(number_of_components, 3) << c.style;
        EXPECT_EQ(beads_in(0), c.first) << c.style;
        EXPECT_EQ(beads_in(1), c.second) << c.style;
        EXPECT_EQ(beads_in(2), c.third) << c.style;
    }
}

TEST_F(BraidWordTest, ExponentsAndTheRequestedStrandCount) {
    build('c', -1, "a^12");
    EXPECT_EQ(number_of_components, 2);
    // Twelve crossings of two beads each after the starting bead: 1 + 24.
    EXPECT_EQ(beads_in(0), 25);
    build('c', -1, "a@3");
    EXPECT_EQ(beads_in(0), 7);
    build('c', -1, "a^2^3");
    // Stacked exponents multiply: 2 * 3 = 6 crossings give 13 beads, where 2 to the power 3 would
    // give 17.
    EXPECT_EQ(beads_in(0), 13);
    build('c', 5, "aB");
    ASSERT_EQ(number_of_components, 5);
    EXPECT_EQ(beads_in(4), 3);  // the highest strands stay straight
    build('c', 4, "a^0");
    ASSERT_EQ(number_of_components, 4);
    // An exponent of 0 leaves no rows, so each of the four requested strands is just its starting
    // bead.
    EXPECT_EQ(number_of_beads, 4);
    build('c', -1, "a^0");
    // With -1 the word decides the strand count, and a word without generators yields no strands
    // at all.
    EXPECT_EQ(number_of_components, 0);
}

TEST_F(BraidWordTest, ABraidIsCentredAndLowerCaseCrossesBelow) {
    build('c', -1, "a");
    double sum[3] = {0, 0, 0};
    // first and last beads of both strands sit symmetrically about the origin
    for (int c = 0; c < 2; c++)
        for (int k = 0; k < 3; k++) sum[k] += location[links[c].first][k] + location[links[c].last][k];
    EXPECT_NEAR(sum[0], 0, 1e-9);
    EXPECT_NEAR(sum[1], 0, 1e-9);
    // the strand moving right (strand 0) dips below for 'a' and rises for 'A'
    EXPECT_LT(location[1][2], 0);
    build('c', -1, "A");
    EXPECT_GT(location[1][2], 0);
}

TEST_F(BraidWordTest, RefusalsLeaveTheKnotAsItWas) {
    build('c', -1, "ab");
    const int beads = number_of_beads;
    struct Case {
        const char* word;
        const char* printed;
    };
    const Case cases[] = {
        {"a1", " *** Braid error: parse error\n"},
        {"a^", " *** Braid error: parse error\n"},
        {"(ab", " *** Braid error: parse error\n"},
        {"a)", " *** Braid error: parse error\n"},
        {"a*1", " *** syntax error in braid word\n"},
        {"a^999999999", " *** braid word too long\n"},
        {"(ab)^9999(ab)^9999", " *** braid word too long\n"},
    };
    for (const Case& c : cases) {
        // Starts at 1 so that the 0 checked below must come from the call.
        int result = 1;
        EXPECT_EQ(build('c', -1, c.word, &result), c.printed) << c.word;
        EXPECT_EQ(result, 0) << c.word;
        EXPECT_EQ(number_of_beads, beads) << c.word;
    }
    // more beads than the arrays hold: refused before anything is emptied
    char word[] = "z^500";
    int result = 1;
    // z is the 26th generator, so the braid has 27 strands. In this style the two crossing strands
    // need 1 + 8 * 500 = 4001 beads each and the 25 straight ones 1 + 4 * 500 = 2001 each, 58027
    // in all.
    const std::string out = printed([&] {
        char empty[1] = "";
        result = construct_braid_aux('l', -1, 0, empty, empty, word);
    });
    EXPECT_EQ(result, 0);
    EXPECT_NE(out.find(" *** too many beads in braid, limit is 19989"), std::string::npos) << out;
    EXPECT_EQ(number_of_beads, beads);
}

TEST_F(BraidWordTest, DeepNestingOverflowsTheParserStack) {
    std::string deep = std::string(10001, '(') + "a" + std::string(10001, ')');
    std::string out = printed([&] {
        char empty[1] = "";
        construct_braid_aux('c', -1, 0, empty, empty, deep.data());
    });
    EXPECT_EQ(out, " *** Braid error: parser stack overflow\n");
}

TEST_F(BraidWordTest, PreprocessingInsertsStarsBetweenGenerators) {
    struct Case {
        const char* word;
        const char* preprocessed;
    };
    // Stars go only where two factors touch without one, and the alternative spellings are
    // unified: square brackets become round and @ becomes ^.
    for (const Case& c : {Case{"a^2b", "a^2*b"}, Case{"Abba", "A*b*b*a"}, Case{"[ab]@2", "(a*b)^2"},
                          Case{"a(b)", "a*(b)"}, Case{"a*b", "a*b"}, Case{"", ""}}) {
        char w[64];
        snprintf(w, sizeof w, "%s", c.word);
        EXPECT_STREQ(preprocess_braid(w), c.preprocessed) << c.word;
    }
    safe_malloc_free();
}

TEST_F(BraidWordTest, AClosedBraidJoinsItsStrandsByThePermutation) {
    struct Case {
        const char* word;
        int components;  // the cycles of the braid's permutation
    };
    // "ab" and "abc" move every strand round a single cycle. "aa" puts both strands back in place,
    // giving two components, and "aba" swaps the outer strands and fixes the middle one, also two.
    for (const Case& c : {Case{"ab", 1}, Case{"aa", 2}, Case{"aba", 2}, Case{"abc", 1}}) {
        char w[16];
        snprintf(w, sizeof w, "%s", c.word);
        char empty[1] = "";
        braid_closing = 1;
        bool built = false;
        printed([&] { built = build_braid(-1, 0, empty, empty, w); });
        // Reset before the assertions, because a failing ASSERT leaves the test at once and the
        // global would stay set for later ones.
        braid_closing = 0;
        ASSERT_TRUE(built) << c.word;
        ASSERT_EQ(number_of_components, c.components) << c.word;
        for (int k = 0; k < number_of_components; k++) EXPECT_EQ(links[k].closed, 1) << c.word << " " << k;
    }
    // an open braid keeps its strands
    char w[] = "ab";
    char empty[1] = "";
    printed([&] { build_braid(-1, 0, empty, empty, w); });
    EXPECT_EQ(number_of_components, 3);
    EXPECT_EQ(links[0].closed, 0);
}

TEST_F(BraidWordTest, TeXMacros) {
    // The process id keeps test runs going on at the same time from sharing a file.
    const std::string dir = testing::TempDir() + "braid_tex_" + std::to_string(getpid());
    const std::string file = dir + ".tex";
    // The three calls below each add a line to the same file, so a leftover would shift the lines
    // read back.
    std::remove(file.c_str());
    char name[300];
    // The name is passed without its extension; ".tex" is added by the code that writes the file.
    snprintf(name, sizeof name, "%s", dir.c_str());
    char macro[] = "m";
    char first[] = "A^3b";
    printed([&] { construct_braid_aux('c', -1, 1, name, macro, first); });
    char second[] = "(ab)^2";
    char macro2[] = "n";
    printed([&] { construct_braid_aux('c', -1, 1, name, macro2, second); });
    char third[] = "Ab*[c]";
    char macro3[] = "o";
    printed([&] { construct_braid_aux('c', -1, 1, name, macro3, third); });
    std::ifstream in(file);
    std::string line1, line2, line3;
    std::getline(in, line1);
    std::getline(in, line2);
    std::getline(in, line3);
    // An upper-case generator is an inverse, so its exponent turns negative: A^3 becomes the power
    // -3.
    EXPECT_EQ(line1, "\\def\\m{$ \\sigma_{1}^{-3}\\sigma_{2} $}");
    EXPECT_EQ(line2, "\\def\\n{$ (\\sigma_{1}\\sigma_{2})^{2} $}");
    // An explicit star is written as \relax, and square brackets come out as parentheses.
    EXPECT_EQ(line3, "\\def\\o{$ \\sigma_{1}^{-1} \\sigma_{2} \\relax (\\sigma_{3}) $}");
    std::remove(file.c_str());
}

}  // namespace
