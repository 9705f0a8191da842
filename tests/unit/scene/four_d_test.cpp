// Four-dimensional knots: the plane rotations and their order, the perspective's scaling, the spun
// surface's size and its slices by latitude, and the twist that is the identity at angle 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "scene/four_d.h"
#include "scene/fourd/rotations.h"
#include "scene/fourd/spin.h"
#include "support/knot_fixture.h"
#include "support/printed.h"
#include "support/recording_graphics.h"

using namespace knot_fixture;

namespace {

void apply(const double m[16], const double v[4], double out[4]) {
    for (int i = 0; i < 4; i++) out[i] = m[i] * v[0] + m[4 + i] * v[1] + m[8 + i] * v[2] + m[12 + i] * v[3];
}

TEST(FourD, APlaneRotationTurnsItsTwoAxes) {
    double m[16], out[4];
    compute_matrix(m, 8, 1, M_PI / 2);  // the plane (x, w)
    const double x[4] = {1, 0, 0, 0}, w[4] = {0, 0, 0, 1};
    apply(m, x, out);
    EXPECT_NEAR(out[3], -1, 1e-12);
    EXPECT_NEAR(out[0], 0, 1e-12);
    apply(m, w, out);
    EXPECT_NEAR(out[0], 1, 1e-12);
}

TEST(FourD, TheFirstPlaneTurnsFirst) {
    cpanel_axes4d[0] = 8, cpanel_axes4d[1] = 1;  // (x, w)
    cpanel_axes4d[2] = 4, cpanel_axes4d[3] = 1;  // (y, w)
    cpanel_axes4d[4] = 2, cpanel_axes4d[5] = 1;
    rot_4d_theta0 = rot_4d_theta1 = M_PI / 2;
    rot_4d_theta2 = 0;
    build_4d_rotation();
    // x goes to -w by the first, then -w to -y by the second; in the other order x would end at -w
    const double x[4] = {1, 0, 0, 0};
    double out[4];
    apply(wrot, x, out);
    EXPECT_NEAR(out[1], -1, 1e-12);
    EXPECT_NEAR(out[0], 0, 1e-12);
    EXPECT_NEAR(out[3], 0, 1e-12);
    rot_4d_theta0 = rot_4d_theta1 = 0;
    printed([] { reset_4d_projection(); });
}

TEST(FourD, PerspectiveScalesByTheEyeDistance) {
    printed([] { reset_4d_projection(); });
    rot_4d_theta0 = rot_4d_theta1 = rot_4d_theta2 = 0;
    build_4d_rotation();
    par_4d_eye = 40;
    double out[3], w;
    project_to_3dw_persp(out, vector4{1, 1, 1, 20}, &w);
    EXPECT_NEAR(out[0], 2, 1e-12);
    EXPECT_DOUBLE_EQ(w, 20);
    project_to_3dw_persp(out, vector4{1, 1, 1, -40}, &w);
    EXPECT_NEAR(out[0], 0.5, 1e-12);
}

TEST(FourD, TheSpunArcAndItsSlices) {
    commandDispatch::addDispatches();
    doing_graphics = 0;
    make_knot({circle(40)}, 200);
    par_4d_spin_sections = 30;
    const std::string said = printed([] {
        set_spin_plane(0, 20, 0, 2);
        spin_or_suspend_knot_in_4d("spin", "", ' ', ' ', ' ', 0, 0, 0, 0, 0);
    });
    EXPECT_EQ(number_of_spin_segments, 20 * 30) << said;
    printed([] { spun_knot_activate_range_by_slice(1, 2, 1); });
    // 30 hidden at each end; between them 60 shown, then 30 hidden, repeating
    for (int i = 0; i < 30; i++) EXPECT_EQ(spinSegment4d[i].active, 0) << i;
    for (int i = 30; i < 90; i++) EXPECT_EQ(spinSegment4d[i].active, 1) << i;
    for (int i = 90; i < 120; i++) EXPECT_EQ(spinSegment4d[i].active, 0) << i;
    for (int i = 570; i < 600; i++) EXPECT_EQ(spinSegment4d[i].active, 0) << i;
    // every corner lies on the spun arc: (x, y, z cos t, z sin t) keeps z's length
    const SpinSegment4d& s = spinSegment4d[45];
    EXPECT_NEAR(std::hypot(s.corner[2].z, s.corner[2].w), std::hypot(s.corner[1].z, s.corner[1].w), 1e-12);
    EXPECT_EQ(printed([] { spun_knot_activate_range(-90, 90, 1, 0, 2); }), "Activating from 0 to 600 of 600 segments.\n");
}

TEST(FourD, TheTwistIsTheIdentityAtAngleZero) {
    doing_graphics = 0;
    make_knot({circle(40)}, 200);
    printed([] { set_spin_plane(0, 20, 0, 2); });
    par_twist_spin_n = 2;
    par_twist_spin_beadA = 5;
    par_twist_spin_beadB = 15;
    set_up_twist_spinning();
    const double p[3] = {1.5, -0.5, 2.0};
    double out[3];
    twist_spin_adjust(out, p, 0);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(out[k], p[k], 1e-12);
    par_twist_spin_n = 0;
}

TEST(FourD, TheTwistCheckTurnsTheStretchOnceAndPutsItBack) {
    doing_graphics = 0;
    make_knot({circle(40)}, 200);
    printed([] { set_spin_plane(0, 20, 0, 2); });
    par_twist_spin_n = 1;
    par_twist_spin_beadA = 5;
    par_twist_spin_beadB = 15;
    const std::vector<double> before(&location[0][0], &location[0][0] + 3 * 40);
    EXPECT_EQ(printed([] { twist_spin_check(4, 1); }), "") << "nothing without graphics";
    WithRecordingGraphics with;
    EXPECT_EQ(printed([] { twist_spin_check(4, 1); }), "\n\n *** Twisting ... (wait until done)\n\n");
    EXPECT_EQ(twist_spin_check_speed, 4);
    ASSERT_EQ(with.g.idle, twist_spin_check_idle_func);
    // a quarter of the way: the stretch has turned about its axis, the rest of the knot has not moved
    twist_spin_check_start = elapsed_T() - 1;
    twist_spin_check_idle_func();
    double moved = 0;
    for (int i = 6; i < 15; i++)
        for (int c = 0; c < 3; c++) moved += std::fabs(location[i][c] - before[3 * i + c]);
    EXPECT_GT(moved, 0.1);
    for (int c = 0; c < 3; c++) EXPECT_EQ(location[20][c], before[60 + c]);
    // past one full turn every bead is back exactly and the idle callback is gone
    twist_spin_check_start = elapsed_T() - 5;
    EXPECT_EQ(printed([] { twist_spin_check_idle_func(); }), "\n *** Done twisting!\n\n");
    EXPECT_EQ(std::vector<double>(&location[0][0], &location[0][0] + 3 * 40), before);
    EXPECT_EQ(with.g.idle, nullptr);
    // beads outside the knot: no check at all
    par_twist_spin_beadB = 55;
    with.g.idle = nullptr;
    EXPECT_NE(printed([] { twist_spin_check(0, 0); }).find("tsba and tsbb must be beads of the knot."),
              std::string::npos);
    EXPECT_EQ(with.g.idle, nullptr);
    EXPECT_EQ(twist_spin_check_speed, 2.0);
    par_twist_spin_n = 0;
}

// the turn that only re-projects shares corners between neighbouring records: it must give what a full
// rebuild at the same angles gives, plainly, twisted, in a coloured mode and through another projection
TEST(FourD, ReProjectingGivesWhatARebuildGives) {
    struct Case {
        const char* what;
        int twists, colour_mode;
        const char* projection;
    };
    const Case cases[] = {{"plain", 0, 1, "persp"}, {"twisted", 1, 1, "persp"}, {"coloured", 1, 11, "persp"},
                          {"hopf", 0, 11, "hopf"}};
    for (const Case& c : cases) {
        doing_graphics = 0;
        make_knot({circle(40)}, 200);
        par_4d_spin_sections = 12;
        par_draw_mode_spun_knot_colour = 2;
        par_draw_mode_spun_knot_what = c.colour_mode;
        par_twist_spin_n = c.twists;
        par_twist_spin_beadA = 3;
        par_twist_spin_beadB = 12;
        printed([&] {
            set_4d_3d_projection_mode(0, c.projection, 1);
            set_spin_plane(0, 20, 0, 2);
            spin_or_suspend_knot_in_4d("spin", "", '0', '0', '0', 3, 10, 20, 30, 0);
            spin_or_suspend_knot_in_4d("spin", "incr", 'i', '5', '7', 4, 0, 5, 7, 11);
        });
        ASSERT_EQ(number_of_spin_segments, 20 * 12) << c.what;
        const std::vector<SpinSegment4d> turned(spinSegment4d.begin(), spinSegment4d.begin() + number_of_spin_segments);
        spin_it = 1;
        printed([] { spin_or_suspend_knot_in_4d("spin", "", ' ', ' ', ' ', 0, 0, 0, 0, 0); });
        if (c.colour_mode >= 10) printed([] { project_it_only(); });  // a rebuild leaves the colours to it
        for (int i = 0; i < number_of_spin_segments; i++) {
            const SpinSegment4d &a = turned[i], &b = spinSegment4d[i];
            for (int k = 0; k < 4; k++)
                for (int j = 0; j < 3; j++) ASSERT_NEAR(a.projected[k][j], b.projected[k][j], 1e-9) << c.what << " " << i;
            for (int j = 0; j < 3; j++) ASSERT_NEAR(a.normal[j], b.normal[j], 1e-9) << c.what << " " << i;
            ASSERT_EQ(a.colour, b.colour) << c.what << " " << i;
            ASSERT_EQ(a.active, b.active) << c.what << " " << i;
        }
    }
    par_twist_spin_n = 0;
    par_draw_mode_spun_knot_what = 1;
    printed([] { reset_4d_projection(); });
}

}  // namespace
