// Lorenz orbits: the Euler steps and the bead placement, the trajectory continued from one orbit to the
// next, stepping back in the ring buffer, and the search for a near-closed segment.
#include <gtest/gtest.h>

#include <cmath>

#include "construct/lorenz.h"
#include "foundation/parameters.h"
#include "model/arrays.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

namespace {

using namespace knot_fixture;

class LorenzTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        lorenz_x = 1, lorenz_y = 0, lorenz_z = 0;
        lorenz_sigma = 10, lorenz_b = 2.666666666, lorenz_r = 28;
        lorenz_skip = 20, lorenz_dt = 0.001;
        lorenz_offset[0] = lorenz_offset[1] = lorenz_offset[2] = 0;
        lorenz_trial_count = 0;
        make_knot({}, 2000);
    }
};

// the state after n Euler steps from (x, y, z) at the default parameters, computed independently
void euler(double* s, int n) {
    for (int i = 0; i < n; i++) {
        const double dx = 10 * (s[1] - s[0]), dy = (28 - s[2]) * s[0] - s[1], dz = s[0] * s[1] - 2.666666666 * s[2];
        s[0] += dx * 0.001, s[1] += dy * 0.001, s[2] += dz * 0.001;
    }
}

TEST_F(LorenzTest, OrbitsPlaceBeadsAndContinueTheTrajectory) {
    par_new = 0;
    printed([] {
        construct_lorenz_orbit(500);
        construct_lorenz_orbit(500);
    });
    ASSERT_EQ(number_of_components, 2);
    ASSERT_EQ(number_of_beads, 1000);
    EXPECT_FALSE(links[0].closed);
    EXPECT_FALSE(links[1].closed);
    // first bead at the start, second 20 steps later
    double s[3] = {1, 0, 0};
    EXPECT_EQ(location[0][0], 1);
    EXPECT_EQ(location[0][1], 0);
    euler(s, 20);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(location[1][k], s[k], 1e-12);
    // the second orbit starts where the first one's steps after its last bead ended
    euler(s, 20 * 499);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(location[links[1].first][k], s[k], 1e-9);
    // the state moved on past the last bead
    EXPECT_NE(lorenz_x, location[999][0]);

    // fewer than five beads build nothing; with new set the knot is replaced; the offset moves beads
    printed([] { construct_lorenz_orbit(4); });
    EXPECT_EQ(number_of_beads, 1000);
    par_new = 1;
    lorenz_offset[0] = 1, lorenz_offset[2] = -2;
    const double x0 = lorenz_x, z0 = lorenz_z;
    printed([] { construct_lorenz_orbit(5); });
    EXPECT_EQ(number_of_components, 1);
    EXPECT_EQ(number_of_beads, 5);
    EXPECT_EQ(location[0][0], x0 - 1);
    EXPECT_EQ(location[0][2], z0 + 2);
}

TEST_F(LorenzTest, SetbackStepsBackInTheRingBuffer) {
    EXPECT_EQ(printed([] { EXPECT_FALSE(lorenz_setback(1)); }), " *** no buffer allocated\n");
    EXPECT_EQ(printed([] { lorenz_allocate_buffer(1); }), " *** buffer size too small\n");
    EXPECT_EQ(lorenz_buffer_size(), 0);
    printed([] {
        lorenz_allocate_buffer(100);
        construct_lorenz_orbit(50);
    });
    EXPECT_EQ(lorenz_buffer_index(), 50);
    EXPECT_EQ(printed([] { EXPECT_FALSE(lorenz_setback(100)); }), " *** parameter too large\n");
    // (100 - 10 + 50) mod 100 = 40: the 41st recorded state, which is the 41st bead
    ASSERT_TRUE(lorenz_setback(10));
    EXPECT_EQ(lorenz_x, location[40][0]);
    EXPECT_EQ(lorenz_y, location[40][1]);
    EXPECT_EQ(lorenz_z, location[40][2]);
    // a new buffer starts empty at index 0
    printed([] { lorenz_allocate_buffer(3); });
    EXPECT_EQ(lorenz_buffer_size(), 3);
    EXPECT_EQ(lorenz_buffer_index(), 0);
}

TEST_F(LorenzTest, SearchKeepsANearClosedSegmentOrEmptiesTheKnot) {
    // a tolerance no segment meets: every trial runs, the counter grows, the knot is left empty
    const std::string failed = printed([] {
        lorenz_search_for_closed_orbits(3, 50, 1e-12, lorenz_skip, lorenz_sigma, lorenz_r, lorenz_b, lorenz_dt,
                                        &lorenz_x, &lorenz_y, &lorenz_z);
    });
    EXPECT_EQ(failed,
              "ntrials = 3, nbeads = 50, tolerance = 0.000000, skip = 20\n\n"
              "can't find a closed orbit after 3 trials with tolerance 0.000000\n");
    EXPECT_EQ(number_of_beads, 0);
    EXPECT_EQ(number_of_components, 0);
    EXPECT_EQ(lorenz_trial_count, 3);

    // short segments with a loose tolerance: the first whose ends meet is kept, open
    printed([] {
        lorenz_search_for_closed_orbits(1000, 5, 3.0, 1, lorenz_sigma, lorenz_r, lorenz_b, lorenz_dt, &lorenz_x,
                                        &lorenz_y, &lorenz_z);
    });
    ASSERT_EQ(number_of_components, 1);
    ASSERT_EQ(number_of_beads, 5);
    EXPECT_FALSE(links[0].closed);
    const double d = std::hypot(location[0][0] - location[4][0], location[0][1] - location[4][1],
                                location[0][2] - location[4][2]);
    EXPECT_LT(d, 3.0);

    // progress marks count down the trials still to run: a number each ten thousand, a star each thousand
    const std::string marks = printed([] {
        lorenz_search_for_closed_orbits(20000, 5, -1, 1, lorenz_sigma, lorenz_r, lorenz_b, lorenz_dt, &lorenz_x,
                                        &lorenz_y, &lorenz_z);
    });
    std::string expected = "ntrials = 20000, nbeads = 5, tolerance = -1.000000, skip = 1\n20";
    for (int k = 0; k < 9; k++) expected += "*\t";
    expected += "10";
    for (int k = 0; k < 9; k++) expected += "*\t";
    expected += "\ncan't find a closed orbit after 20000 trials with tolerance -1.000000\n";
    EXPECT_EQ(marks, expected);

    // nothing to do: no trials, or no beads to take the count from
    const int before = lorenz_trial_count;
    EXPECT_EQ(printed([] {
                  lorenz_search_for_closed_orbits(0, 5, 1, 1, 10, 28, 2.6, 0.001, &lorenz_x, &lorenz_y, &lorenz_z);
                  lorenz_search_for_closed_orbits(5, 0, 1, 1, 10, 28, 2.6, 0.001, &lorenz_x, &lorenz_y, &lorenz_z);
              }),
              "");
    EXPECT_EQ(lorenz_trial_count, before);
}

}  // namespace
