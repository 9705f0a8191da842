// The biofeedback mapping at the start of a frame: channel B (the cursor at the top) drives the twist,
// channel A (always 0) leaves the radius at its minimum, the hue start follows its range; a reset
// disables the simulator only when asked to.
#include <gtest/gtest.h>

#include "foundation/parameters.h"
#include "scripting/procomp.h"
#include "support/knot_fixture.h"

namespace {

struct Biofeedback : knot_fixture::CommandsTest {
    void TearDown() override {
        for (const char* line : {"PCmap a", "PCmap b", "PCmap h", "PCcom disable"}) knot_fixture::run(line);
        procomp_reset_disables = 0;
    }
};

TEST_F(Biofeedback, MappedChannelsSetTheParameters) {
    knot_fixture::run("PCmap b twist 90 0");
    knot_fixture::run("PCmap a cyl 1 0");
    knot_fixture::run("PCmap h hstart 0.5 0.25");
    par_twisting_angle = 3;
    par_radius_cylinder = 0.7;
    par_hue_start = 5;
    set_parameters_ProComp();
    EXPECT_DOUBLE_EQ(par_twisting_angle, 90.0);
    EXPECT_DOUBLE_EQ(par_radius_cylinder, 0.1);
    EXPECT_DOUBLE_EQ(par_hue_start, 0.25 * 360.0);
    knot_fixture::run("PCmap b");  // unmapped: the twist is left alone
    par_twisting_angle = 3;
    set_parameters_ProComp();
    EXPECT_DOUBLE_EQ(par_twisting_angle, 3.0);
}

TEST_F(Biofeedback, ResetDisablesOnlyWhenEnabledWithAFlag) {
    knot_fixture::run("PCcom enable");
    reset_procomp();
    EXPECT_EQ(query_procomp, 1);
    knot_fixture::run("PCcom enable 1");
    reset_procomp();
    EXPECT_EQ(query_procomp, 0);
}

}  // namespace
