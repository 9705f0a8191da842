// Rotors: the handle walks its path one point per step and comes round; an open path interpolates.
#include <gtest/gtest.h>

#include <cmath>

#include "dynamics/rotors.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

// Builds a knot, adds a rotor on it and compares the rotor's handle with bead coordinates as the
// phase advances. Each test picks its rotor up from the global first_rotor, and TearDown calls
// rotor_init so that the next test starts afresh.
class Rotors : public testing::Test {
protected:
    void TearDown() override { rotor_init(); }
};

Part circle(int n) {
    Part p{{}, true};
    for (int i = 0; i < n; i++) p.beads.push_back({std::cos(2 * M_PI * i / n), std::sin(2 * M_PI * i / n), 0});
    return p;
}

TEST_F(Rotors, APeriodOfAHundredStepsOnAHundredPointsMovesOnePointAStepAndComesRound) {
    make_knot({circle(100)});
    rotor_add("r");
    rotor* r = first_rotor;
    ASSERT_NE(r, nullptr);
    for (int step = 1; step <= 100; step++) {
        rotor_move(r);
        // Step 100 maps to point 0, where the path closes.
        const int at = step % 100;
        EXPECT_NEAR(r->handle[0], location[at][0], 1e-9) << step;
        EXPECT_NEAR(r->handle[1], location[at][1], 1e-9) << step;
    }
    EXPECT_NEAR(r->phase, 0.0, 1e-9);
    r->flags |= 64;  // reverse
    rotor_move(r);
    EXPECT_NEAR(r->handle[1], location[99][1], 1e-9) << "reversed, it steps back to the last point";
}

TEST_F(Rotors, AnOpenPathInterpolatesBetweenItsPoints) {
    make_knot({chain(10)});
    rotor_add("r");
    rotor* r = first_rotor;
    r->phase = 0.95;  // x = 9 × 0.95 = 8.55: k = 8, t = 0.55
    // The phase was set by hand, so this call places the handle without advancing it. Ten points
    // span nine intervals, hence the factor 9.
    update_rotor_pos(r);
    EXPECT_NEAR(r->handle[0], 8.55, 1e-12);
}

TEST_F(Rotors, AMovedBeadFollowsTheHandleAsItWasBeforeTheAdvance) {
    make_knot({circle(100)});
    rotor_add("r");
    rotor* r = first_rotor;
    rotor_attach(r, "move", "bead", 50);
    rotor_move(r);
    // Bead 50 starts at x = -1 and lands on point 0, at x = 1. The handle after the advance would
    // be at cos(2π/100), about 0.998, which the tolerance tells apart.
    EXPECT_NEAR(location[50][0], 1.0, 1e-12);
    EXPECT_EQ(r->held_bead, 50);
}

}  // namespace
