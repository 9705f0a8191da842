// The specials' presses: on the spin plane a press is remembered, the spun surface is marked for respinning and
// the program enters mode 10; without the spin special nothing happens. The alternative press duplicates
// (button 0) or deletes (buttons 1 and 2) the component nearest the line through the window point.
#include <gtest/gtest.h>

#include <string>

#include "foundation/parameters.h"
#include "foundation/ui_state.h"
#include "interact/editing.h"
#include "scene/four_d.h"
#include "scene/fourd/spin.h"
#include "scene/specials.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

// component 0 lies behind the window point (0, 0), component 1 behind (1, -1): without windows the view maps
// the one-pixel window onto the square from -1 to 1
void two_components() {
    make_knot({{{{-1, -1, 5}, {-1.1, -1, 5}, {-1, -1.1, 5}}, true}, {{{1, 1, 5}, {1.1, 1, 5}, {1, 1.1, 5}}, true}});
}

TEST(SpecialMouse, APressOnTheSpinPlaneIsRememberedAndEntersModeTen) {
    two_components();
    special_mode = 0x20000;
    nodarium_mode = 0;
    spin_it = 0;
    extern_4d_surf = 1;
    spin_plane_bead_a = 2;
    spin_plane_bead_b = 4;
    par_4d_spin_plane_angle = 30;
    do_special_mouse(1, 123, 45);
    EXPECT_EQ(nodarium_mode, 10);
    EXPECT_EQ(spin_it, 1);
    EXPECT_EQ(extern_4d_surf, 0);
    EXPECT_EQ(spin_plane_press.button, 1);
    EXPECT_EQ(spin_plane_press.x, 123);
    EXPECT_EQ(spin_plane_press.angle, 30);
    EXPECT_EQ(spin_plane_press.bead_a, 2);
    EXPECT_EQ(spin_plane_press.bead_b, 4);
    nodarium_mode = 0;
}

TEST(SpecialMouse, WithoutTheSpinSpecialOrWithoutBeadsAPressDoesNothing) {
    two_components();
    special_mode = 0x4;
    nodarium_mode = 0;
    spin_it = 0;
    do_special_mouse(0, 10, 10);
    EXPECT_EQ(nodarium_mode, 0);
    EXPECT_EQ(spin_it, 0);
    number_of_beads = number_of_components = 0;
    spin_plane_press.x = -7;
    spin_plane_mouse_init(0, 99, 0);
    EXPECT_EQ(spin_plane_press.x, -7);
    EXPECT_EQ(spin_it, 0);
    special_mode = 0;
}

TEST(SpecialMouseAlt, ButtonZeroDuplicatesAndButtonsOneAndTwoDeleteTheNearestComponent) {
    two_components();
    testing::internal::CaptureStdout();
    do_special_mouse_alt(0, 1, -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Component #1 duplicated.\n");
    ASSERT_EQ(number_of_components, 3);
    EXPECT_DOUBLE_EQ(location[links[2].first][0], 1.0 + par_dup_offset_x);
    testing::internal::CaptureStdout();
    do_special_mouse_alt(2, 0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Component #0 deleted.\n");
    ASSERT_EQ(number_of_components, 2);
    EXPECT_DOUBLE_EQ(location[links[0].first][0], 1.0);
    testing::internal::CaptureStdout();
    do_special_mouse_alt(5, 0, 0);
    do_special_mouse_alt(1, 0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Component #0 deleted.\n");
    EXPECT_EQ(number_of_components, 1);
    number_of_beads = number_of_components = 0;
    testing::internal::CaptureStdout();
    do_special_mouse_alt(1, 0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
