// Reciprocal masses: the neighbour functions, the component forms, a held bead in relaxation and the reset.
#include <gtest/gtest.h>

#include "dynamics/relax.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

using namespace knot_fixture;

namespace {

// Sets reciprocal masses both by direct calls and by typed commands, then reads the mass array or
// lets the beads relax to see the effect. SetUp adds the command dispatches because some tests
// send rmass commands as text. The rmasses_on switch is global, so TearDown clears it to keep it
// from reaching later tests.
class Masses : public testing::Test {
protected:
    void SetUp() override {
        commandDispatch::addDispatches();
        initialize_dynamics();
    }
    void TearDown() override { rmasses_on = 0; }
};

TEST_F(Masses, AveragingAnOpenComponentCountsEachEndTwice) {
    make_knot({chain(5)});
    const double start[5] = {0, 1, 1, 1, 0};
    for (int b = 0; b < 5; b++) mass[b] = start[b];
    function_bead_rmasses_with_neighbours(mass_average);
    // End bead 0 gives (0 + 0 + 1) / 3, counting itself twice, and bead 1 gives (0 + 1 + 1) / 3.
    // The means come from the old values: updating in place would make bead 1 see 1/3 and end at
    // 7/9.
    const double want[5] = {1.0 / 3, 2.0 / 3, 1, 2.0 / 3, 1.0 / 3};
    for (int b = 0; b < 5; b++) EXPECT_NEAR(mass[b], want[b], 1e-15) << b;
}

TEST_F(Masses, AClosedComponentAveragesRoundItsLoop) {
    make_knot({chain(4, 0, true)});
    const double start[4] = {0, 3, 0, 0};
    for (int b = 0; b < 4; b++) mass[b] = start[b];
    function_bead_rmasses_with_neighbours(mass_maximum);
    // Beads 0 and 2 take the 3 from their neighbour. Bead 3 sees only the old zeros of beads 2 and
    // 0, so the maximum spreads by one bead a call, not further.
    const double want[4] = {3, 3, 3, 0};
    for (int b = 0; b < 4; b++) EXPECT_EQ(mass[b], want[b]) << b;
}

TEST_F(Masses, ComponentFormsSetTheNamedBeadsAndLeaveClosedEndsAlone) {
    make_knot({chain(4, 0, true), chain(4, 3, false)});
    par_verbose = 0;
    set_rmasses_by_component("ends", 0, 1, 0.0);
    EXPECT_EQ(mass[0], 1.0) << "a closed component has no ends";
    // The closed component holds beads 0 to 3 and the open one beads 4 to 7, so the open ends are
    // 4 and 7.
    EXPECT_EQ(mass[4], 0.0);
    EXPECT_EQ(mass[7], 0.0);
    EXPECT_EQ(mass[5], 1.0);
    set_rmasses_by_component("inside", -1, 0, 0.5);  // a negative number: the last component
    EXPECT_EQ(mass[5], 0.5);
    EXPECT_EQ(mass[4], 0.0);
    par_verbose = 1;
}

TEST_F(Masses, ABeadOfRmassZeroStaysPutWhileTheRestRelax) {
    make_knot({{{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}, true}});
    run("rmass on");
    run("rmass 2 0");
    main_looping = 1;
    printed([] { do_n_relaxation_steps_atomic(5); });
    EXPECT_EQ(location[2][0], -1.0);
    EXPECT_EQ(location[2][1], 0.0);
    // Another bead must have moved, otherwise the held bead would prove nothing.
    EXPECT_NE(location[0][0], 1.0);
}

TEST_F(Masses, TheResetTurnsThemOffAndPutsEveryBeadBackToOne) {
    make_knot({chain(4, 0, true)});
    run("rmass on");
    run("rmass 1 0");
    // The jitter flag is raised by hand so that the reset has something to clear.
    rmasses_jitter = 1;
    printed([] { reset_masses(); });
    EXPECT_EQ(rmasses_on, 0);
    EXPECT_EQ(rmasses_jitter, 0);
    for (int b = 0; b < 4; b++) EXPECT_EQ(mass[b], 1.0) << b;
}

}  // namespace
