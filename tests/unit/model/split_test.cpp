// Splitting cylinders: where the new beads go, which cylinders are left alone, the renumbering that
// follows (links, velocities, masses, the held bead), growth of the arrays during a split, undo,
// graph mode, and collapsing straight runs.
#include <gtest/gtest.h>

#include <chrono>

#include <cmath>

#include "model/internal_knots.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "interact/manipulation.h"
#include "model/arrays.h"
#include "model/clusters.h"
#include "model/split.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

class Split : public testing::Test {
protected:
    void SetUp() override {
        commandDispatch::addDispatches();
        initInternalKnots();
        // the program has been running a while: the first undo is not a quick repeat
        globalTimer.start -= std::chrono::seconds(10);
    }
};

TEST_F(Split, EveryCylinderOfASquareGetsItsMidpoint) {
    make_knot({square()});
    run("split");
    expect_near(beads(), {{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {1, 0.5, 0}, {1, 1, 0}, {0.5, 1, 0}, {0, 1, 0}, {0, 0.5, 0}});
    expect_sound_links();
    EXPECT_EQ(par_nbeads, 8);
}

TEST_F(Split, TheConstructedCircleOfFourSplitsAtItsEdgeMidpoints) {
    make_knot({});  // the arena
    run("unknot 4 1");
    run("split");
    ASSERT_EQ(number_of_beads, 8);
    EXPECT_NEAR(location[1][0], 0.5, 1e-9);
    EXPECT_NEAR(location[1][1], 0.5, 1e-9);
    EXPECT_NEAR(location[1][2], 0.0, 1e-9);
}

TEST_F(Split, AnOpenChainGainsNoBeadAfterItsLastAndShortPiecesStayWhole) {
    make_knot({chain(3), square(0.2)});
    run("split");
    // the chain's two edges are split; the small square's pieces (0.1) are not above 0.24
    expect_near(beads(), {{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {1.5, 0, 0}, {2, 0, 0},
                          {0, 0, 0}, {0.2, 0, 0}, {0.2, 0.2, 0}, {0, 0.2, 0}});
    expect_sound_links();
}

TEST_F(Split, OneCylinderTakesEvenlySpacedBeadsWithInterpolatedVelocityAndMass) {
    make_knot({{{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, true}});
    // cylinder 2 runs from (0,0,0) to (4,0,0)
    velocity[2][1] = 0;
    velocity[3][1] = 4;
    mass[2] = 1;
    mass[3] = 3;
    run("split cylinder 2 3");
    ASSERT_EQ(number_of_beads, 9);
    for (int i = 1; i <= 3; i++) {
        EXPECT_NEAR(location[2 + i][0], i, 1e-9);
        EXPECT_NEAR(velocity[2 + i][1], i, 1e-9);
        EXPECT_NEAR(mass[2 + i], 1 + 0.5 * i, 1e-9);
    }
    EXPECT_NEAR(velocity[6][1], 4, 1e-9);  // the old bead 3 followed its values to its new number
    EXPECT_NEAR(mass[6], 3, 1e-9);
    expect_sound_links();
}

TEST_F(Split, ByLengthEachCylinderGetsItsShareOfBeads) {
    make_knot({{{{0, 0, 0}, {1.6, 0, 0}, {1.6, 0.3, 0}}, true}});
    run("split 0.5");
    // 1.6 / 0.5 gives 3 new beads (pieces of 0.4); 0.3 and the closing 1.63 give 0 and 3
    ASSERT_EQ(number_of_beads, 9);
    for (int i = 1; i <= 3; i++) EXPECT_NEAR(location[i][0], 0.4 * i, 1e-9);
    expect_sound_links();
}

TEST_F(Split, GluedComponentsAreNeverSplit) {
    make_knot({chain(4), square(), chain(4, 5)});
    par_verbose = 0;
    ASSERT_EQ(glue_beads_aux("", 0, 3, 2), 1);
    run("split");
    // the glued chain keeps its 4 beads; the square and the other chain split
    EXPECT_EQ(links[0].last - links[0].first + 1, 4);
    EXPECT_EQ(links[1].last - links[1].first + 1, 8);
    EXPECT_EQ(links[2].last - links[2].first + 1, 7);
}

TEST_F(Split, TheHeldBeadIsTheSameBeadAfterRenumbering) {
    make_knot({square(), square()});
    acquired_bead = 5;  // (1, 0, 0) of the second square
    run("split");
    ASSERT_EQ(number_of_beads, 16);
    EXPECT_EQ(acquired_bead, 10);
    EXPECT_NEAR(location[acquired_bead][0], 1, 1e-9);
    EXPECT_NEAR(location[acquired_bead][1], 0, 1e-9);
    acquired_bead = -1;
}

TEST_F(Split, ASplitThatNeedsMoreRoomGrowsTheArraysFirstAndStillSplits) {
    make_knot({square(), square()}, 10);
    ASSERT_EQ(max_number_beads, 10);
    const std::string out = run("split");
    EXPECT_GT(max_number_beads, 16);
    ASSERT_EQ(number_of_beads, 16);
    expect_near({beads()[1]}, {{0.5, 0, 0}});
    expect_sound_links();
}

TEST_F(Split, AllMarkedPiecesTooShortChangeNothing) {
    make_knot({square(0.2)});
    const Beads before = beads();
    run("split cylinder 1 5");
    expect_near(beads(), before);
    expect_sound_links();
}

TEST_F(Split, MaxAccelMarksTheCylindersAtTheMostAcceleratedBeads) {
    make_knot({square(), square()});
    acceleration[6][0] = 5;
    acceleration[2][2] = 3;
    run("split maxaccel 2");
    // beads 6 and 2 and their predecessors 5 and 1: four new beads, accelerations consumed
    EXPECT_EQ(number_of_beads, 12);
    for (int b = 0; b < number_of_beads; b++) EXPECT_EQ(acceleration[b][0] + acceleration[b][2], 0) << b;
}

TEST_F(Split, UndoBringsTheUnsplitKnotBack) {
    make_knot({square()});
    allowSaveForUndo = true;  // as a typed line arms it
    run("split");
    ASSERT_EQ(number_of_beads, 8);
    run("undo");
    EXPECT_EQ(number_of_beads, 4);
    expect_near(beads(), square().beads);
}

TEST_F(Split, GraphModeRefusesTheOperationsThatNeedTheLinks) {
    make_knot({square()});
    par_graph_mode = 1;
    for (const char* line : {"split", "refine", "glue 0 2"})
        EXPECT_NE(run(line).find("not available in graph mode"), std::string::npos) << line;
    testing::internal::CaptureStdout();
    collapse_edges(0, 1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("not available in graph mode"), std::string::npos);
    EXPECT_EQ(number_of_beads, 4);
    EXPECT_TRUE(cluster == nullptr || cluster[0] == 0);
    par_graph_mode = 0;
}

TEST_F(Split, MonotonizeEmptiesAKnotWhoseLinksDoNotAddUp) {
    make_knot({square()});
    next_bead[1] = 0;  // the chain 0 -> 1 -> 0 misses beads 2 and 3
    testing::internal::CaptureStdout();
    monotonize();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("montonize(): index (2) != number_of_beads (4)"), std::string::npos) << out;
    EXPECT_EQ(number_of_components, 0);  // emptied by "delete all"
    EXPECT_EQ(number_of_beads, 0);
}

TEST_F(Split, CollapseRemovesEvenInteriorBeadsOfStraightRuns) {
    make_knot({chain(5)});
    testing::internal::CaptureStdout();
    collapse_edges(0, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "collapsing edges by removing 1 bead\n");
    expect_near(beads(), {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    expect_sound_links();

    make_knot({chain(7), square()});
    testing::internal::CaptureStdout();
    collapse_edges(0, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "collapsing edges by removing 2 beads\n");
    EXPECT_EQ(number_of_beads, 9);
    EXPECT_EQ(links[1].first, 5);
    expect_sound_links();

    // the chain thins out pass by pass until its interior beads are all odd
    testing::internal::CaptureStdout();
    for (int pass = 0; pass < 3; pass++) collapse_edges(0, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "collapsing edges by removing 1 bead\ncollapsing edges by removing 1 bead\nno edges collapsed\n");
    EXPECT_EQ(links[0].last - links[0].first + 1, 3);
}

TEST_F(Split, CollapseKeepsAClosedComponentThatWouldFallBelowThreeBeads) {
    // beads 0 and 2 both sit straight between 1 and 3: removing them would leave two beads
    const Part flat = {{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {-1, 0, 0}}, true};
    make_knot({flat, chain(3, 2)});
    testing::internal::CaptureStdout();
    collapse_edges(0, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "collapsing edges by removing 2 beads\n");
    expect_near(beads(), {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {0, 2, 0}, {1, 2, 0}, {2, 2, 0}});
}

}  // namespace
