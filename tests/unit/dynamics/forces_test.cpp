// The force laws, the move clamp and the integrators, on beads placed by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "dynamics/relax.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/vectors.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

// Places a few beads by hand, calls one force or integrator function directly and compares the
// result with a number worked out from its law. Input and output pass through the shared arrays of
// location, acceleration, velocity and mass, so a test fills the acceleration before it asks an
// integrator for a position. SetUp starts the dynamics afresh, sets the largest move to 0.1 and
// bending to 1, and calls update_constants last, once both parameters are in place.
class Forces : public testing::Test {
protected:
    void SetUp() override {
        initialize_dynamics();
        par_max_mag_dr = 0.1;
        par_bending = 1.0;
        update_constants();
    }
};

double length3(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

TEST_F(Forces, SpringAndRepulsionFollowTheirLawsAtDistanceOneAndTwo) {
    struct Case {
        double distance, spring, repulsion;
    };
    // From distance 1 to 2 the spring grows by 2³ (0.05 to 0.4), while the repulsion falls by 2⁵
    // (1.5 to 1.5/32).
    for (const Case& c : {Case{1.0, 0.05, 1.5}, Case{2.0, 0.4, 1.5 / 32}}) {
        make_knot({{{{0, 0, 0}, {c.distance, 0, 0}}, false}});
        double f[3];
        mechforce(0, 1, f);
        EXPECT_NEAR(length3(f), c.spring, 1e-12) << c.distance;
        EXPECT_GT(f[0], 0) << "the spring pulls bead 0 towards bead 1";
        elecforce(0, 1, f);
        EXPECT_NEAR(length3(f), c.repulsion, 1e-12) << c.distance;
        EXPECT_LT(f[0], 0) << "the repulsion pushes bead 0 away from bead 1";
    }
}

TEST_F(Forces, CoincidentBeadsExertNoInfiniteForce) {
    make_knot({{{{0, 0, 0}, {0.05, 0, 0}}, false}});
    double f[3];
    mechforce(0, 1, f);
    EXPECT_EQ(length3(f), 0.0) << "springs shorter than 0.1 pull nothing";
    elecforce(0, 1, f);
    // The repulsion is 1.5 times the distance over the cube of the squared distance. Here 0.05² =
    // 0.0025 is raised to the floor of 0.01, which gives 0.075 / 0.000001 = 75000 instead of a
    // value that grows without bound.
    EXPECT_NEAR(length3(f), 1.5 * 0.05 / std::pow(0.01, 3), 1e-9) << "the denominator stops at 0.01";
}

TEST_F(Forces, TheStandardIntegratorClampsTheMoveToMaxDr) {
    make_knot({{{{0, 0, 0}, {5, 0, 0}}, false}});
    struct Case {
        double acceleration, moved;
    };
    // The proposed move is 0.75 times the acceleration: 0.05 gives 0.0375, below the limit of 0.1
    // and so kept. An acceleration of 100 or -100 would give 75 or -75, which is cut to 0.1 with
    // its sign preserved.
    for (const Case& c : {Case{100, 0.1}, Case{0.05, 0.0375}, Case{-100, -0.1}}) {
        acceleration[0][0] = c.acceleration;
        acceleration[0][1] = acceleration[0][2] = 0;
        double out[3];
        get_test_location(0, out);
        EXPECT_NEAR(out[0], c.moved, 1e-15) << c.acceleration;
        EXPECT_EQ(out[1], 0.0);
        EXPECT_EQ(location[0][0], 0.0) << "an integrator only proposes";
    }
}

TEST_F(Forces, TheZDirectionIntegratorNeverMovesXOrYAndClampsFirst) {
    make_knot({chain(20)});
    sRandSimple(3);
    for (int b = 0; b < number_of_beads; b++) {
        for (int k = 0; k < 3; k++) acceleration[b][k] = (rand_uniform() - 0.5) * 10;
        double out[3];
        get_test_location_zdir(b, out);
        EXPECT_EQ(out[0], location[b][0]);
        EXPECT_EQ(out[1], location[b][1]);
        EXPECT_LE(std::fabs(out[2] - location[b][2]), 0.1 + 1e-15);
    }
    // a move mostly along x is clamped before x is dropped: the z move is shorter than max-dr
    set_vector(acceleration[0], 100, 0, 1);
    double out[3];
    get_test_location_zdir(0, out);
    // The unclamped move (75, 0, 0.75) is shortened to length 0.1 first, which leaves about 0.001
    // for z. Dropping x before the clamp would give 0.1 instead.
    EXPECT_NEAR(out[2] - location[0][2], 0.1 / std::sqrt(100.0 * 100 + 1), 1e-12);
}

TEST_F(Forces, TheNewtonianIntegratorsKeepVelocityAndTheMassiveOnesScaleByRmass) {
    make_knot({{{{0, 0, 0}, {5, 0, 0}}, false}});
    set_vector(acceleration[0], 0.01, 0, 0);
    double out[3];
    get_test_location_newtonian(0, out);
    // The velocity takes up 0.01 × 0.75 = 0.0075, and the position then advances by 0.75 of that
    // velocity, 0.005625.
    EXPECT_NEAR(velocity[0][0], 0.0075, 1e-15);
    EXPECT_NEAR(out[0], 0.0075 * 0.75, 1e-15);
    mass[0] = 0.5;
    get_test_location_massive(0, out);
    // The mass entry multiplies the move, so it acts as a reciprocal mass: 0.01 × 0.75 × 0.5 =
    // 0.00375. The velocity left by the previous call plays no part in it.
    EXPECT_NEAR(out[0], 0.01 * 0.75 * 0.5, 1e-15);
    mass[0] = 0.0;
    get_test_location_massive(0, out);
    EXPECT_EQ(out[0], 0.0) << "r-mass 0 never moves";
}

TEST_F(Forces, BendingPushesAwayFromTheNeighboursMidpointOnlyBeyondATenth) {
    // The neighbours' midpoint is the origin, so the middle bead is first 0.05 off it, under the
    // threshold of 0.1, and later 0.5 off it.
    make_knot({{{{-1, 0, 0}, {0, 0.05, 0}, {1, 0, 0}}, false}});
    zero_vel_acc_vectors();
    do_bend_forces();
    EXPECT_EQ(length3(acceleration[1]), 0.0);
    location[1][1] = 0.5;
    // Clearing the accelerations before each call makes the value read below the result of that
    // one call.
    zero_vel_acc_vectors();
    do_bend_forces();
    EXPECT_NEAR(acceleration[1][1], 0.05 * 0.25 * 0.5, 1e-15) << "pushed further out";
}

TEST_F(Forces, AWallReflectsBeadsAndTheirVelocity) {
    make_knot({{{{0, -10.5, 0}, {0, 0, 0}}, false}});
    par_wall_index = 1;
    par_wall_value = -10;
    velocity[0][1] = -1;
    fix_beads_wrt_wall();
    // The bead lies 0.5 beyond the wall at y = -10 and is mirrored to 0.5 inside it: 2 × -10 +
    // 10.5 = -9.5.
    EXPECT_NEAR(location[0][1], -9.5, 1e-12);
    EXPECT_EQ(velocity[0][1], 1.0);
    EXPECT_EQ(location[1][1], 0.0);
}

TEST_F(Forces, TheSymmetricPairEnergyVanishesAlongTheLineAndIsKAcrossIt) {
    const double A[3] = {0, 0, 0}, B[3] = {1, 0, 0}, C[3] = {0, 1, 0}, D[3] = {1, 1, 0}, F[3] = {2, 0, 0},
                 G[3] = {3, 0, 0};
    double fE[3], fF[3];
    // parallel cylinders one apart: K = 1 · 1 · 1 / 1², cos beta 0
    EXPECT_NEAR(symmetrical_energy_force(A, B, C, D, fE, fF, 1), 1.0, 1e-12);
    EXPECT_NEAR(fE[1], 0.01, 1e-12) << "pushed apart along r, scaled by 0.01";
    EXPECT_EQ(symmetrical_energy_force(A, B, F, G, fE, fF, 1), 0.0) << "cylinders on one line";
    EXPECT_EQ(length3(fE), 0.0);
}

}  // namespace
