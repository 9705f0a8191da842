// Smooth refinement: the points lie on the quadratic spline of the beads, open chains keep their end
// beads, the counts per component, and undo; the resampling options are walked by the transcripts.
#include <gtest/gtest.h>

#include <chrono>

#include "model/internal_knots.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/refine.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

class Refine : public testing::Test {
protected:
    void SetUp() override {
        commandDispatch::addDispatches();
        initInternalKnots();
        // the program has been running a while: the first undo is not a quick repeat
        globalTimer.start -= std::chrono::seconds(10);
    }
};

TEST_F(Refine, AClosedSquareDoublesOntoTheSplineThroughItsEdgeMidpoints) {
    make_knot({square()});
    run("refine");
    // each corner's piece runs from midpoint to midpoint; halfway it is 1/4 m1 + 1/2 corner + 1/4 m2
    expect_near(beads(),
                {{0, 0.5, 0}, {0.125, 0.125, 0}, {0.5, 0, 0}, {0.875, 0.125, 0}, {1, 0.5, 0}, {0.875, 0.875, 0},
                 {0.5, 1, 0}, {0.125, 0.875, 0}},
                1e-6);
    expect_sound_links();
    EXPECT_EQ(par_nbeads, 8);
}

TEST_F(Refine, OpenChainsKeepTheirEndsAndEndOnTheFinalEdgeMidpoint) {
    Part bent = {{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}, {4, 0, 0}}, false};
    make_knot({bent, chain(2, 5), square()});
    refine_link(3, 1);
    ASSERT_EQ(links[0].last - links[0].first + 1, 3 * 3 + 3);
    expect_near({beads()[0]}, {{0, 0, 0}});
    expect_near({beads()[1]}, {{0.5, 0, 0}});  // the first interior piece starts on the first edge's midpoint
    expect_near({beads()[10]}, {{3.5, 0.5, 0}});
    expect_near({beads()[11]}, {{4, 0, 0}});
    // a chain of two beads has no interior: its ends and the edge's midpoint
    ASSERT_EQ(links[1].last - links[1].first + 1, 3);
    expect_near({beads()[12], beads()[13], beads()[14]}, {{0, 5, 0}, {0.5, 5, 0}, {1, 5, 0}});
    EXPECT_EQ(links[2].last - links[2].first + 1, 12);
    EXPECT_EQ(number_of_beads, 27);
    expect_sound_links();
}

TEST_F(Refine, UndoBringsTheCoarseKnotBack) {
    make_knot({square()});
    allowSaveForUndo = true;
    run("refine 4");
    ASSERT_EQ(number_of_beads, 16);
    run("undo");
    expect_near(beads(), square().beads);
}

TEST_F(Refine, RefusalsLeaveTheKnotAlone) {
    make_knot({square()});
    EXPECT_EQ(run("refine 1"), " *** refinement must be greater than 1\n");
    EXPECT_EQ(run("refine 60"), " *** not enough space to make refinement\n");
    EXPECT_EQ(run("refine nbeads 3 equilateral -2"), " *** surprising value of -2.000000 for requested length of edges\n");
    expect_near(beads(), square().beads);
}

}  // namespace
