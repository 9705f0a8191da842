// The trackball driven with synthetic mouse events: zoom, pan, the modifier remapping, the free ball and
// the axis turns, and the switches that silence them; a change of scale is told to its listener.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "foundation/parameters.h"
#include "foundation/view_scaled.h"
#include "interact/manipulation.h"
#include "interact/trackball.h"
#include "render/view_rotation.h"
#include "support/recording_graphics.h"

namespace {

struct ModifierGraphics : RecordingGraphics {
    int mods = 0;
    int modifiers() override { return mods; }
};

// the view window open at 800 × 800 with a fresh view and all switches on
struct TrackballFixture : ::testing::Test {
    ModifierGraphics g;
    int saved_graphics = doing_graphics;
    WindowInfo saved_view = window_info[0];
    void SetUp() override {
        install_graphics(&g);
        doing_graphics = 1;
        window_info[0].open = 1;
        window_info[0].id = 1;
        window_info[0].width = window_info[0].height = 800;
        window_info[0].view_width = window_info[0].view_height = 800;
        par_vscale = 1.0, par_xtrans = 0.5, par_ytrans = -0.25;
        for (int k = 0; k < 16; k++) rotL[k] = (k % 5 == 0) ? 1.0 : 0.0;
        trackmouse_reset();
        track_mouse_set_params(&par_vscale, &par_xtrans, &par_ytrans);
        viewwindow_key_down = 0;
        trackmouse_what_to_do = 4;
    }
    void TearDown() override {
        install_graphics(nullptr);
        doing_graphics = saved_graphics;
        window_info[0] = saved_view;
        trackmouse_reset();
    }
    // a press of button at (x0, y0), a drag to (x1, y1) and the release there
    void drag(int button, int x0, int y0, int x1, int y1) {
        trackball_mouse_up_down(button, 0, x0, y0);
        trackball_mouse_drag(x1, y1);
        trackball_mouse_up_down(button, 1, x1, y1);
    }
};

TEST_F(TrackballFixture, ARightDragOf300PixelsDoublesScaleAndTranslationAndVerticalMotionDoesNothing) {
    drag(2, 100, 100, 400, 700);
    EXPECT_DOUBLE_EQ(par_vscale, 2.0);
    EXPECT_DOUBLE_EQ(par_xtrans, 1.0);
    EXPECT_DOUBLE_EQ(par_ytrans, -0.5);
    EXPECT_EQ(trackmouse_what_to_do, 4);
    drag(2, 700, 100, 100, 100);  // 600 to the left quarters both
    EXPECT_DOUBLE_EQ(par_vscale, 0.5);
    EXPECT_DOUBLE_EQ(par_xtrans, 0.25);
}

TEST_F(TrackballFixture, EveryChangeOfScaleIsToldToTheListenerAndNoOther) {
    static std::vector<double> told;
    told.clear();
    view_scaled_hook = [] { told.push_back(par_vscale); };
    trackball_mouse_up_down(2, 0, 100, 100);
    trackball_mouse_drag(100, 400);  // vertical motion keeps the scale
    trackball_mouse_drag(400, 400);
    trackball_mouse_drag(400, 100);
    trackball_mouse_up_down(2, 1, 400, 100);
    drag(1, 100, 100, 300, 300);  // a pan changes no scale
    view_scaled_hook = nullptr;
    EXPECT_EQ(told, (std::vector<double>{2.0}));
}

TEST_F(TrackballFixture, AMiddleDragPansOneHundredthOfAUnitAPixelUpBeingPlusY) {
    drag(1, 200, 200, 300, 150);
    EXPECT_DOUBLE_EQ(par_xtrans, 1.5);
    EXPECT_DOUBLE_EQ(par_ytrans, 0.25);
    EXPECT_DOUBLE_EQ(par_vscale, 1.0);
}

struct RemapCase {
    const char* what;
    int mods;
    int gesture;
};
const RemapCase remap_cases[] = {
    {"shift alone zooms", modifier_shift, 1},
    {"ctrl alone pans", modifier_control, 2},
    {"alt alone pans", modifier_alt, 2},
    {"shift and ctrl turn", modifier_shift | modifier_control, 0},
    {"alt with shift turns", modifier_alt | modifier_shift, 0},
    {"no modifier turns", 0, 0},
};

TEST_F(TrackballFixture, TheLeftButtonIsRemappedByTheModifiersHeld) {
    for (const RemapCase& c : remap_cases) {
        g.mods = c.mods;
        trackball_mouse_up_down(0, 0, 400, 400);
        EXPECT_EQ(trackmouse_what_to_do, c.gesture) << c.what;
        trackball_mouse_up_down(0, 1, 400, 400);
    }
}

TEST_F(TrackballFixture, SwitchedOffGesturesAndTheMasterSwitchLeaveTheViewAlone) {
    trackmouse_scale_on = 0;
    drag(2, 100, 100, 400, 100);
    EXPECT_EQ(par_vscale, 1.0);
    trackmouse_scale_on = 1;
    trackmouse_translate_on = 0;
    drag(1, 100, 100, 400, 100);
    EXPECT_EQ(par_xtrans, 0.5);
    trackmouse_translate_on = 1;
    trackmouse_on = 0;
    drag(2, 100, 100, 400, 100);
    drag(1, 100, 100, 400, 100);
    drag(0, 400, 400, 500, 400);
    EXPECT_EQ(par_vscale, 1.0);
    EXPECT_EQ(par_xtrans, 0.5);
    EXPECT_EQ(rotL[0], 1.0);
}

TEST_F(TrackballFixture, AHorizontalBallDragTurnsAboutTheScreenYAxisByThreeTimesTheArc) {
    drag(0, 400, 400, 480, 400);  // from (0, 0, 1) to (0.1, 0, sqrt 0.99)
    const double a = 3.0 * std::asin(0.1);
    EXPECT_NEAR(rotL[0], std::cos(a), 1e-6);
    EXPECT_NEAR(rotL[8], std::sin(a), 1e-6);
    EXPECT_NEAR(rotL[5], 1.0, 1e-6);
}

TEST_F(TrackballFixture, BallPointsOffTheDiskLieOnTheRimAndFarApartPointsTakeHalfPiPlusAsin) {
    trackball2_mouse_up_down(0, 0, 400, 400);
    double p[3];
    trackball2_ball_point(p, 400 + 1600, 400);
    EXPECT_DOUBLE_EQ(p[0], 2.0);
    EXPECT_DOUBLE_EQ(p[2], 0.0);
    // from the rim point (-1, 0, 0) to (0.6, 0, 0.8): more than 90 degrees apart, cross length 0.8
    trackball2_mouse_up_down(0, 0, -400, 400);
    trackball2_mouse_move(880, 400);
    const double a = 3.0 * (M_PI / 2 + std::asin(0.8));
    EXPECT_NEAR(rotL[0], std::cos(a), 1e-5);
    EXPECT_NEAR(rotL[8], std::sin(a), 1e-5);
}

TEST_F(TrackballFixture, BodyTurnsApplyBeforeTheOldRotationWorldTurnsAfterAndBothCountFromThePress) {
    const double x_axis[3] = {1, 0, 0};
    rotate_matrix_after(rotL, 90, x_axis);  // knot y now points along screen z
    double start[16];
    std::memcpy(start, rotL, sizeof start);
    viewwindow_key_down = 1;
    set_trackball_mode(2, 2);  // world z: the knot's x axis turns in the screen plane
    trackball_mouse_up_down(0, 0, 100, 100);
    trackball_mouse_drag(150, 100);
    trackball_mouse_drag(280, 100);  // 180 pixels from the press: 90 degrees
    EXPECT_NEAR(rotL[0], 0.0, 1e-6);
    EXPECT_NEAR(rotL[1], 1.0, 1e-6);
    trackball_mouse_up_down(0, 1, 280, 100);
    std::memcpy(rotL, start, sizeof start);
    set_trackball_mode(1, 2);  // body z: the knot's z axis stays where it was
    trackball_mouse_up_down(0, 0, 100, 100);
    trackball_mouse_drag(280, 100);
    EXPECT_NEAR(rotL[8], start[8], 1e-6);
    EXPECT_NEAR(rotL[9], start[9], 1e-6);
    EXPECT_NEAR(rotL[10], start[10], 1e-6);
    trackball_mouse_up_down(0, 1, 280, 100);
    viewwindow_key_down = 0;
    // a press with no key held goes back to the free ball
    trackball_mouse_up_down(0, 0, 400, 400);
    EXPECT_EQ(trackball_mode, 0);
}

}  // namespace
