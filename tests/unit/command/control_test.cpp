// The `if` engine's numeric keywords on a small knot: counts, extents, the diameter and the
// parameter names, and the "athi" shortcut that avoids measuring.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "command/control.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "invariants/geometry.h"
#include "model/arrays.h"

namespace {

// two open components: beads along x at y = 0, and a pair at y = 4
void make_knot() {
    testing::internal::CaptureStdout();
    allocate_beads(20, 1);
    allocate_components(4, 1);
    testing::internal::GetCapturedStdout();
    const double points[][3] = {{-2, 0, 0}, {0, 0, 1}, {3, 0, -5}, {0, 4, 0}, {1, 4, 0}};
    number_of_beads = 5;
    for (int b = 0; b < 5; b++)
        for (int k = 0; k < 3; k++) location[b][k] = points[b][k];
    number_of_components = 2;
    links[0].first = 0, links[0].last = 2, links[0].closed = 0;
    links[1].first = 3, links[1].last = 4, links[1].closed = 0;
    fix_next_prev_numbering();
}

struct KeywordCase {
    const char* word;
    double value;
};

TEST(IfKeywords, ValuesOfTheKnot) {
    make_knot();
    const KeywordCase cases[] = {
        {"nbeads", 5}, {"NBEA", 5}, {"ncomps", 2}, {"xmax", 3}, {"xmin", -2}, {"ymax", 4},
        {"ymin", 0},   {"zmax", 1}, {"zmin", -5},  {"NDbuild", 5145}, {"ND", 5145},
    };
    for (const KeywordCase& c : cases) {
        double value = -1;
        EXPECT_EQ(if_condition_aux(c.word, value), 1) << c.word;
        EXPECT_DOUBLE_EQ(value, c.value) << c.word;
    }
    double value = -1;
    EXPECT_EQ(if_condition_aux("ltdiameter", value), 1);
    EXPECT_DOUBLE_EQ(value, knot_diameter());
    EXPECT_GT(value, 0.0);
}

TEST(IfKeywords, ParameterNamesAndUnknownWords) {
    par_verbose = 1;
    double value = -1;
    EXPECT_EQ(if_condition_aux("verb", value), 1);
    EXPECT_DOUBLE_EQ(value, 1.0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(if_condition_aux("nbe", value), 1);  // too short for the count: the parameter "nbeads"
    EXPECT_EQ(if_condition_aux("frobnicate", value), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind(" *** Unknown keyword `frobnicate', choose from: NDbuild", 0), 0u) << out;
    EXPECT_DOUBLE_EQ(value, 0.0);
}

// an alias-free way to see which line ran: the unknown-command complaint names it
std::string run_if(const char* w1, const char* op, const char* w3, unsigned char type1, double r1,
                   unsigned char type3, double r3) {
    char words[7][command_word_size] = {};
    snprintf(words[0], 260, "%s", w1);
    snprintf(words[1], 260, "%s", op);
    snprintf(words[2], 260, "%s", w3);
    snprintf(words[3], 260, "then");
    snprintf(words[4], 260, "yes");
    snprintf(words[5], 260, "else");
    snprintf(words[6], 260, "no");
    testing::internal::CaptureStdout();
    if_condition(type1, type3, words, 7, r1, r3);
    return testing::internal::GetCapturedStdout();
}

TEST(IfRelational, NumbersKeywordsAndTheShortcut) {
    make_knot();
    EXPECT_EQ(run_if("nbeads", "==", "5", 4, 0, 2, 5), " *** unknown command: `yes'\n");
    EXPECT_EQ(run_if("2", "<", "xmin", 2, 2, 4, 0), " *** unknown command: `no'\n");
    // "athi" against a negative number is true without measuring; against a positive one it measures
    EXPECT_EQ(run_if("athickness", ">", "-1", 4, 0, 2, -1), " *** unknown command: `yes'\n");
    EXPECT_EQ(run_if("athickness", "<", "0.0001", 4, 0, 1, 0.0001), " *** unknown command: `no'\n");
    // a value that is not a number: only != holds
    const double nan = std::nan("");
    EXPECT_EQ(run_if("1", "!=", "1", 1, nan, 1, 1), " *** unknown command: `yes'\n");
    EXPECT_EQ(run_if("1", "==", "1", 1, nan, 1, 1), " *** unknown command: `no'\n");
}

}  // namespace
