// The fast path against the plain loops: the forces after the force stage, whole runs of steps, and
// the same bits whatever the number of worker threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "dynamics/relax.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "support/relax_knots.h"

namespace {

using Values = std::vector<double>;

Values accelerations() {
    Values v;
    for (int b = 0; b < number_of_beads; b++)
        for (int k = 0; k < 3; k++) v.push_back(acceleration[b][k]);
    return v;
}

Values locations() {
    Values v;
    for (int b = 0; b < number_of_beads; b++)
        for (int k = 0; k < 3; k++) v.push_back(location[b][k]);
    return v;
}

// the force stage of repulsion on top of the springs, by the chosen path
Values force_stage(bool fast, bool short_range) {
    relax_use_fast_path = fast;
    update_constants();
    zero_vel_acc_vectors();
    do_mech_forces();
    if (short_range) do_elec_forces_alt();
    else do_elec_forces();
    relax_use_fast_path = true;
    return accelerations();
}

double largest_per_bead(const Values& a) {
    double m = 0;
    for (size_t i = 0; i + 2 < a.size(); i += 3) m = std::max(m, std::sqrt(a[i] * a[i] + a[i + 1] * a[i + 1] + a[i + 2] * a[i + 2]));
    return m;
}

class FastPath : public testing::Test {
protected:
    void SetUp() override {
        initialize_dynamics();
        par_close = 0.12;
        par_max_mag_dr = 0.1;
        main_looping = 1;
    }
    void TearDown() override {
        relax_use_fast_path = true;
        relax_thread_count = 0;
        running_simulation = 0;
    }
};

TEST_F(FastPath, RepulsionMatchesThePlainLoopOnSmoothAndCrowdedKnots) {
    for (int which = 0; which < 3; which++) {
        if (which == 0) relax_knots::torus_knot(1100);
        else if (which == 1) relax_knots::crowded_knot(700, 11);
        else relax_knots::crowded_knot(300, 5);
        for (double power : {5.0, 2.5}) {
            par_electric_force_power = power;
            const Values plain = force_stage(false, false), fast = force_stage(true, false);
            const double tolerance = 1e-11 * largest_per_bead(plain);
            for (size_t i = 0; i < plain.size(); i++)
                ASSERT_NEAR(fast[i], plain[i], tolerance) << "knot " << which << " power " << power << " value " << i;
        }
        par_electric_force_power = 5.0;
        // the short-range form has an exact cut-off: the grid gives the same bits
        par_alt_elec_force_magnitude = 1.3;
        EXPECT_EQ(force_stage(true, true), force_stage(false, true)) << "knot " << which;
    }
}

TEST_F(FastPath, TheRepulsionIsBitIdenticalForAnyThreadCount) {
    relax_knots::torus_knot(2100);
    relax_thread_count = 1;
    const Values one = force_stage(true, false);
    relax_thread_count = 2;
    EXPECT_EQ(force_stage(true, false), one);
    relax_thread_count = 0;
    EXPECT_EQ(force_stage(true, false), one);
}

// runs steps by both paths from the same knot, comparing after each step
void compare_runs(void (*make)(), int steps, double tolerance) {
    make();
    std::vector<Values> plain_locations;
    std::vector<int> plain_frozen;
    relax_use_fast_path = false;
    for (int s = 0; s < steps; s++) {
        running_simulation = 1;
        relax_knot_one_step();
        plain_locations.push_back(locations());
        plain_frozen.push_back(number_frozen);
    }
    make();
    relax_use_fast_path = true;
    int frozen_total = 0;
    for (int s = 0; s < steps; s++) {
        running_simulation = 1;
        relax_knot_one_step();
        ASSERT_EQ(number_frozen, plain_frozen[static_cast<size_t>(s)]) << "step " << s;
        frozen_total += number_frozen;
        const Values now = locations();
        for (size_t i = 0; i < now.size(); i++)
            ASSERT_NEAR(now[i], plain_locations[static_cast<size_t>(s)][i], tolerance) << "step " << s << " value " << i;
    }
    testing::Test::RecordProperty("frozen", frozen_total);
}

TEST_F(FastPath, HundredStepsOfASmoothKnotStayWithinANanometreOfThePlainRun) {
    compare_runs([] { relax_knots::torus_knot(300); }, 100, 1e-9);
}

TEST_F(FastPath, ACrowdedKnotFreezesTheSameBeadsStepByStep) {
    // strands touch: many moves are refused, and both paths must refuse the same ones
    par_close = 0.3;
    compare_runs([] { relax_knots::crowded_knot(160, 3); }, 30, 1e-7);
}

}  // namespace

namespace {

TEST_F(FastPath, ABeadWithoutAPositionIsTestedAsThePlainLoopTestsIt) {
    for (bool fast : {false, true}) {
        relax_knots::torus_knot(200);
        location[7][0] = NAN;
        relax_use_fast_path = fast;
        running_simulation = 1;
        relax_knot_one_step();  // no grid cell can hold it; nothing may read outside the grid
        EXPECT_EQ(check_if_safe(), check_if_safe_reference());
    }
}

}  // namespace
