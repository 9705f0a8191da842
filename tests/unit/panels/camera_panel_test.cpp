// The camera panel's sliders are coupled: field of view times distance stays as it was, within the
// limits of each, and uncoupled the other value stays.
#include <gtest/gtest.h>

#include "foundation/parameters.h"
#include "panels/camera_panel.h"
#include "render/view.h"

namespace {

struct Coupling : testing::Test {
    double fovy = par_fovy, distance = par_viewing_distance;
    int coupling = viewing_transform_coupling;
    void TearDown() override {
        par_fovy = fovy;
        par_viewing_distance = distance;
        viewing_transform_coupling = coupling;
        set_viewing_transform(0);
    }
};

TEST_F(Coupling, MovingTheFieldOfViewMovesTheDistanceWithinItsLimits) {
    par_fovy = 60;
    par_viewing_distance = 8;
    viewing_transform_coupling = 2;
    set_viewing_transform(0);
    par_fovy = 30;
    set_viewing_transform_fovy();
    EXPECT_DOUBLE_EQ(par_viewing_distance, 16);
    par_fovy = 5;
    set_viewing_transform_fovy();
    EXPECT_DOUBLE_EQ(par_viewing_distance, 96);
    par_fovy = 1;
    set_viewing_transform_fovy();
    EXPECT_DOUBLE_EQ(par_viewing_distance, max_viewing_distance);
    // uncoupled the other value stays
    viewing_transform_coupling = 1;
    par_viewing_distance = 20;
    set_viewing_transform_distance();
    EXPECT_DOUBLE_EQ(par_fovy, 1);
}

}  // namespace
