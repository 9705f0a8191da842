// The safety tests: the distance limit, self-avoidance flags, the grid against the plain loops, and
// safe deletion keeping every per-bead value on its bead.
#include <gtest/gtest.h>

#include "dynamics/relax.h"
#include "model/internal_knots.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "support/knot_fixture.h"
#include "support/relax_knots.h"

using namespace knot_fixture;

namespace {

// Tests the distance limit on single proposed positions and on whole knots, then the bead
// deletions that must respect it. relax_use_fast_path chooses between the grid and the plain
// loops, and several tests run both ways and expect the same answer. That switch is global, so
// TearDown turns it back on; SetUp sets the limit to 0.12 and the smallest component to 5 beads.
class Safety : public testing::Test {
protected:
    void SetUp() override {
        initialize_dynamics();
        par_close = 0.12;
        par_max_mag_dr = 0.1;
        par_dbmin = 5;
    }
    void TearDown() override { relax_use_fast_path = true; }
};

TEST_F(Safety, ParallelCylindersOfTwoComponentsPassAtCloseAndFailJustInside) {
    for (bool fast : {false, true}) {
        relax_use_fast_path = fast;
        make_knot({chain(3, 0.0), chain(3, 0.12)});
        // A distance equal to par_close passes, since only something nearer counts as too close;
        // 0.119 below is refused.
        EXPECT_EQ(check_test_location(location[1], 1, 0, 0), 1);
        EXPECT_EQ(check_if_safe(), 1) << fast;
        make_knot({chain(3, 0.0), chain(3, 0.119)});
        EXPECT_EQ(check_test_location(location[1], 1, 0, 0), 0);
        EXPECT_EQ(check_if_safe(), 0) << fast;
    }
}

TEST_F(Safety, AClearedSelfFlagLetsAComponentTouchItselfButNotAnother) {
    // a hairpin: its two legs lie 0.05 apart; the second component is far away, then near
    const Part hairpin{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 0.05, 0}, {2, 0.05, 0}, {1, 0.05, 0}, {0, 0.05, 0}},
                       false};
    for (bool fast : {false, true}) {
        relax_use_fast_path = fast;
        make_knot({hairpin, chain(3, 10)});
        EXPECT_EQ(check_if_safe(), 0);
        self_avoiding[0] = 0;
        EXPECT_EQ(check_if_safe(), 1) << fast;
        // The strand now lies 0.1 from the lower leg, under the limit of 0.12, and a cleared self
        // flag does not excuse contact between components.
        make_knot({hairpin, chain(3, 0.1)});
        EXPECT_EQ(check_if_safe(), 0) << "component 1 may not approach component 0";
        // The next pass expects the hairpin to be unsafe at first, so the flag must be set again.
        self_avoiding[0] = 1;
    }
}

TEST_F(Safety, TheGridAnswersAsThePlainLoopsOnCrowdedKnots) {
    int unsafe = 0;
    for (unsigned seed = 1; seed <= 40; seed++) {
        // crowded tangles, and torus knots whose strands lie about a unit apart, tested at several limits
        if (seed % 2) relax_knots::crowded_knot(60 + static_cast<int>(seed) * 3, seed);
        else relax_knots::torus_knot(30 + static_cast<int>(seed), 2, 3, 0.5);
        // Odd seeds use limits from 0.06 to 0.14. Even seeds run from 0 to 1.2, so a limit of zero
        // is covered too.
        par_close = seed % 2 ? 0.05 + 0.01 * (seed % 10) : 0.1 * (seed % 14);
        self_avoiding[1] = seed % 3 != 0;
        relax_use_fast_path = false;
        const int plain = check_if_safe();
        relax_use_fast_path = true;
        EXPECT_EQ(check_if_safe(), plain) << "seed " << seed;
        unsafe += plain == 0;
    }
    // Agreement would mean little if every knot gave the same answer, so both safe and unsafe ones
    // must occur.
    EXPECT_GT(unsafe, 5) << "the cases include unsafe knots";
    EXPECT_LT(unsafe, 40) << "the cases include safe knots";
    self_avoiding[1] = 1;
}

TEST_F(Safety, DeletionKeepsRmassesVelocitiesAndMarksOnTheirBeadsAndRetakesAnchors) {
    make_knot({chain(8, 0, true), chain(8, 5, true)});
    allocate_cluster();
    // Every bead gets values made from its own number, which shows afterwards where each value
    // went.
    for (int b = 0; b < number_of_beads; b++) {
        mass[b] = 0.1 * b;
        velocity[b][0] = b;
        cluster[b] = static_cast<signed char>(b);
    }
    anchors_currently_set = 1;
    rmasses_on = 0;
    ASSERT_EQ(delete_bead(3, true), 1);
    EXPECT_EQ(number_of_beads, 15);
    // Beads behind the deleted one move down a place, so place 3 now holds what bead 4 had: 0.4
    // here and velocity 4 below. The shift crosses into the second component, where place 10 holds
    // the mark 11.
    EXPECT_DOUBLE_EQ(mass[3], 0.4);
    EXPECT_EQ(velocity[3][0], 4.0);
    EXPECT_EQ(cluster[10], 11);
    EXPECT_EQ(anchors_currently_set, 0);
    expect_sound_links();
}

TEST_F(Safety, AComponentNeverDropsBelowDbminBeads) {
    // With par_dbmin at 5, a component of five beads refuses the deletion, while one of six may
    // come down to exactly five.
    make_knot({chain(5, 0, true)});
    EXPECT_EQ(delete_bead(2, true), 0);
    make_knot({chain(6, 0, true)});
    EXPECT_EQ(delete_bead(2, true), 1);
    EXPECT_EQ(number_of_beads, 5);
}

TEST_F(Safety, ABlockedSlidePutsTheBeadBack) {
    // bead 1 of the tent sits above its neighbours' midpoint; a strand of another component lies there
    make_knot({{{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}}, false},
               {{{1, -0.05, -2}, {1, -0.05, 2}}, false}});
    // Seven beads are well above this minimum, so the refusal comes from the strand. It passes
    // 0.05 from the midpoint (1, 0, 0), inside the limit of 0.12.
    par_dbmin = 2;
    EXPECT_EQ(delete_bead(1), 0);
    EXPECT_EQ(location[1][1], 1.0);
    EXPECT_EQ(number_of_beads, 9);
}

}  // namespace
