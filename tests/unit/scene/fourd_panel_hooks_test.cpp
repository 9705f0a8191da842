// The 4-D panel's callbacks: the angle sliders turn the surface unless Noupdate holds them back, the movie
// button installs or clears the timed idle turn, and the latitude sliders show one band of the surface.
#include <gtest/gtest.h>

#include <string>

#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/ui_state.h"
#include "scene/four_d.h"
#include "scene/fourd/panel_hooks.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

using namespace knot_fixture;

namespace {

std::string idle_line;
int idle_npar = -1;
// Stands in for the idle command service and keeps its last call. The line is copied into a
// string, so the check does not depend on the caller's buffer.
void capture_idle(const char* line, int npar) {
    idle_line = line;
    idle_npar = npar;
}

// The zero angles go through the panel callback before the spin, so the surface is first projected
// unturned whatever an earlier test left in the sliders.
void spun_unknot() {
    commandDispatch::addDispatches();
    doing_graphics = 0;
    make_knot({circle(40)}, 200);
    par_4d_spin_sections = 30;
    printed([] {
        reset_4d_projection();
        set_spin_plane(0, 20, 0, 2);
        cpanel_theta[0] = cpanel_theta[1] = cpanel_theta[2] = 0;
        cpanel_do_4d_rotations();
        spin_or_suspend_knot_in_4d("spin", "", ' ', ' ', ' ', 0, 0, 0, 0, 0);
    });
}

TEST(FourDPanel, TheAngleSlidersTurnTheSurfaceUnlessHeldBack) {
    spun_unknot();
    // Taken by value, because the record itself is overwritten when the surface is re-projected.
    const double before = spinSegment4d[45].projected[2][0];
    updating_4d_stuff = 1;  // Noupdate: the angles are taken, the surface waits
    cpanel_theta[0] = 90;
    printed([] { cpanel_do_4d_rotations(); });
    // The slider is in degrees and the rotation in radians: 90 becomes pi / 2, even while the
    // surface is held back.
    EXPECT_DOUBLE_EQ(rot_4d_theta0, M_PI / 2);
    EXPECT_EQ(spinSegment4d[45].projected[2][0], before);
    updating_4d_stuff = 2;
    // The angle taken earlier is applied now, without moving the slider again.
    printed([] { redisplay_4d_surface(); });
    EXPECT_NE(spinSegment4d[45].projected[2][0], before);
    cpanel_theta[0] = 0;
    printed([] { cpanel_do_4d_rotations(); });
    // Close rather than equal, since the corner is computed anew on the way back.
    EXPECT_NEAR(spinSegment4d[45].projected[2][0], before, 1e-12);
}

TEST(FourDPanel, TheMovieButtonInstallsTheTimedTurnOrClearsIt) {
    spun_unknot();
    set_idle_command_line = capture_idle;
    movie_4d_active = 1;
    cpanel_movie_theta_inc[0] = cpanel_movie_theta_inc[1] = cpanel_movie_theta_inc[2] = 0;
    EXPECT_EQ(printed([] { cpanel_do_4d_movie(); }), "\n\n *** Adjust the three `inc' sliders to non-zero values.\n\n");
    // Zero increments bring the hint, but the command is still installed.
    EXPECT_EQ(idle_line, "spin tincr 0.000000 0.000000 0.000000");
    EXPECT_EQ(idle_npar, 1);
    cpanel_movie_theta_inc[0] = 10, cpanel_movie_theta_inc[2] = -2.5;
    EXPECT_EQ(printed([] { cpanel_do_4d_movie(); }), "");
    EXPECT_EQ(idle_line, "spin tincr 10.000000 0.000000 -2.500000");
    movie_4d_active = 0;
    printed([] { cpanel_do_4d_movie(); });
    // Stopping the movie passes an empty line with a count of 0, which clears the idle command.
    EXPECT_EQ(idle_line, "");
    EXPECT_EQ(idle_npar, 0);
    set_idle_command_line = nullptr;
    cpanel_movie_theta_inc[0] = cpanel_movie_theta_inc[2] = 0;
}

TEST(FourDPanel, TheLatitudeSlidersShowOneBand) {
    spun_unknot();
    ASSERT_EQ(number_of_spin_segments, 600);
    spact_lat_centre = 0;
    // The range is a half-width: centre 0 with 30 shows -30 .. 30. With 600 records over 180
    // degrees, the band starts at (-30 + 90) / 180 * 600 = 200 and ends before 400.
    spact_lat_range = 30;
    printed([] { spact_redisplay_4d_surface(); });
    // latitudes -30 .. 30 are the records 200 .. 399
    for (int i = 0; i < 600; i++) EXPECT_EQ(spinSegment4d[i].active, i >= 200 && i < 400 ? 1 : 0) << i;
    // A half-width of 90 covers every latitude, so the records hidden above must come back.
    spact_lat_range = 90;
    printed([] { spact_redisplay_4d_surface(); });
    for (int i = 0; i < 600; i++) EXPECT_EQ(spinSegment4d[i].active, 1) << i;
}

}  // namespace
