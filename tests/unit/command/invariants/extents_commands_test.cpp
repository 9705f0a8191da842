// The cofm, rog and rmsd commands, on small knots laid into the arrays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "command/decoder.h"
#include "command/invariants/extents_commands.h"
#include "foundation/registry.h"
#include "invariants/extents.h"
#include "model/arrays.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

class ExtentsCommands : public testing::Test {
protected:
    void SetUp() override { commandDispatch::addDispatches(); }
};

TEST_F(ExtentsCommands, CofmPrintsTheLettersAsked) {
    // a flat cross, longest along x: the largest moment is about z
    make_knot({{{{5, 1, 0}, {-3, 1, 0}, {1, 3, 0}, {1, -1, 0}}}});
    EXPECT_EQ(run("cofm"), "1.000000 1.000000 0.000000\n");
    const std::string four = run("cofm cuvw");
    EXPECT_EQ(four.front(), '1');
    EXPECT_EQ(std::count(four.begin(), four.end(), ' '), 11);  // four vectors, single blanks between
    EXPECT_EQ(run("cofm cuvwx"), four);                        // only four letters are read
    const std::string w = run("cofm w");
    EXPECT_TRUE(w == "0.000000 0.000000 1.000000\n" || w == "0.000000 0.000000 -1.000000\n" ||
                w == "-0.000000 -0.000000 1.000000\n" || w == "-0.000000 -0.000000 -1.000000\n")
        << w;
    EXPECT_EQ(run("cofm wx"), w.substr(0, w.size() - 1) + " \n");
    EXPECT_EQ(run("cofm c c"), "1.000000 1.000000 0.000000\n");  // two arguments: the centre
    // an empty word (which the decoder never hands over from a typed line) prints only the line end
    static char words[command_word_limit][command_word_size] = {"cofm", ""};
    int ints[54] = {0};
    double reals[54] = {0};
    unsigned char types[54] = {0};
    testing::internal::CaptureStdout();
    cofm(words, ints, reals, types, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n");
}

TEST_F(ExtentsCommands, RogPrintsEachComponentAndWithAnArgumentTheCentredKnot) {
    make_knot({});
    EXPECT_EQ(run("rog"), "\n");

    make_knot({{{{1, 0, 0}, {3, 0, 0}}}, {{{10, 0, 0}, {10, 4, 0}}}});
    EXPECT_EQ(run("rog"), "1.000000 2.000000 \n");
    const std::string whole = run("rog all");
    EXPECT_NE(whole.find("1.000000 2.000000   "), std::string::npos) << whole;
    // beads at x 1, 3, 10, 10 (y 0, 0, 0, 4), centred by their mean (6, 1, 0)
    const double expected = std::sqrt((25 + 1 + 9 + 1 + 16 + 1 + 16 + 9) / 4.0);
    char tail[40];
    snprintf(tail, sizeof tail, ": %f\n", expected);
    EXPECT_NE(whole.find(tail), std::string::npos) << whole;
    EXPECT_DOUBLE_EQ(location[0][0], -5);  // the knot stays centred
    EXPECT_DOUBLE_EQ(location[0][1], -1);
}

TEST_F(ExtentsCommands, RmsdComparesBeadIWithBeadIPlusHalf) {
    Part a, b;
    for (int i = 0; i < 10; i++) {
        a.beads.push_back({double(i), 0, 0});
        b.beads.push_back({double(i), 2, 0});
    }
    make_knot({a, b});
    char expected[40];
    snprintf(expected, sizeof expected, "%f\n", std::sqrt(40.0));  // summed, not averaged
    EXPECT_EQ(run("rmsd"), expected);
    EXPECT_EQ(run("rmsdistance"), expected);

    make_knot({a});
    EXPECT_EQ(run("rmsd"), " *** must have exactly 2 components\n");
    b.beads.pop_back();
    make_knot({a, b});
    EXPECT_EQ(run("rmsd"), " *** components must be same size\n");
}

}  // namespace
