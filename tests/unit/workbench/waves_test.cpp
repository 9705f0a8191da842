// Sound wavefronts: emission walks the beads into the slots in turn, grows with age, restarts when the
// bead count changes, and emits nothing without beads or slots.
#include <gtest/gtest.h>

#include "model/arrays.h"
#include "support/knot_fixture.h"
#include "workbench/waves.h"

namespace {

class Waves : public knot_fixture::CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        reset_wavefronts();
        testing::internal::CaptureStdout();
        allocate_soundwaves(3, 2);
        testing::internal::GetCapturedStdout();
    }
};

TEST_F(Waves, RingsAreEmittedInTurnAndGrowWithAge) {
    knot_fixture::make_knot({}, 50);
    refresh_active_soundwaves(1.0);
    EXPECT_EQ(active_soundwaves(), 0);  // no beads: nothing to emit from

    knot_fixture::make_knot({{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true}});
    for (int t = 0; t < 4; t++) refresh_active_soundwaves(10.0 + t);
    EXPECT_EQ(active_soundwaves(), 3);
    // slot 0 was emitted first, then again at t = 13: its radius is c x age
    EXPECT_DOUBLE_EQ(soundwave_radius(0, 14.0), 5.0);
    EXPECT_DOUBLE_EQ(soundwave_radius(1, 14.0), 15.0);
    // a knot of another size starts over at slot 0
    knot_fixture::make_knot({{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true}});
    refresh_active_soundwaves(20.0);
    EXPECT_EQ(active_soundwaves(), 1);
    EXPECT_DOUBLE_EQ(soundwave_radius(0, 21.0), 5.0);
}

TEST_F(Waves, NoSlotsNoRings) {
    knot_fixture::make_knot({{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true}});
    allocate_soundwaves(0, 2);
    EXPECT_EQ(soundwave_count(), 222);
    EXPECT_EQ(knot_fixture::run("wave nwaves"), "current number of soundwaves is 222\n");
    EXPECT_EQ(knot_fixture::run("wave info").substr(0, 20), "wavefront rotate 1\nw");
}

}  // namespace
