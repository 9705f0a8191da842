// Edit mode's move driven through the manipulation callbacks with synthetic events, under a fixed view:
// an 800 × 800 viewport whose model-view shows knot x to the right and knot z upwards (knot y points
// into the screen), so one knot unit is 400 pixels and a drag can change x and z.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "interact/editing.h"
#include "interact/manipulation.h"
#include "interact/selection.h"
#include "render/view.h"
#include "shell/windows.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

using namespace knot_fixture;

namespace {

struct MoveFixture : ::testing::Test {
    WindowInfo saved_view = window_info[0];
    int saved_graphics = doing_graphics;
    void SetUp() override {
        doing_graphics = 0;  // the fixed matrices stand; nothing rebuilds them from the view state
        set_view();
        edit_show_stuff = 0;
        edit_mode = 1;
        edit_movement_constraint = 1;
        dirman_what_to_move = 2;
        par_dirman_size = 0;
        edit_prohibit_unsafeness = 0;
        enable_manipulation(1);
    }
    // a new knot resets the view cache: the fixed view goes in again before every gesture
    static void set_view() {
        window_info[0].width = window_info[0].height = 800;
        const double m[16] = {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
        for (int k = 0; k < 16; k++) {
            current_modelview_matrix[k] = m[k];
            current_projection_matrix[k] = (k % 5 == 0) ? 1.0 : 0.0;
        }
        current_viewport[0] = current_viewport[1] = 0;
        current_viewport[2] = current_viewport[3] = 800;
        current_projection_needs_update = 0;
    }
    void TearDown() override {
        enable_manipulation(0);
        window_info[0] = saved_view;
        doing_graphics = saved_graphics;
        edit_show_stuff = 15;
        edit_prohibit_unsafeness = 1;
        current_projection_needs_update = 1;
    }
    // GLUT position of knot point (u, *, w)
    static int gx(double u) { return static_cast<int>(std::lround(400 * (u + 1))); }
    static int gy(double w) { return 800 - static_cast<int>(std::lround(400 * (w + 1))); }
    // a left press at (x, y), a drag by (dx, dy) pixels (dy up on the screen) and the release
    void drag(int x, int y, int dx, int dy) {
        set_view();
        manipulate_mouse(0, 0, x, y);
        manipulate_move_drag(x + dx, y - dy);
        manipulate_mouse(0, 1, x + dx, y - dy);
    }
    // the move action's drag handler: the move, then the join check
    static void manipulate_move_drag(int x, int y) {
        edit_knot_move_bead(x, y);
        edit_check_for_join();
    }
};

TEST_F(MoveFixture, TheFirstConstraintReportIsSilentAndLaterOnesNameTheForbiddenDirections) {
    EXPECT_EQ(printed([] { update_movement_constraints(); }), "");
    int value = 2;
    EXPECT_EQ(printed([&] { movement_constraint_callback1(1, &value); }),
              "\nmovement constraints on, no movement in: x direction  \n");
    value = 2;  // yz in the second group replaces the whole constraint
    EXPECT_EQ(printed([&] { movement_constraint_callback2(1, &value); }),
              "\nmovement constraints on, no movement in: y direction  z direction  \n");
    EXPECT_EQ(edit_movement_constraint, 64);
    EXPECT_EQ(edit_movement_constraint1, 0);
    EXPECT_EQ(edit_movement_constraint2, 2);
    value = 1;
    EXPECT_EQ(printed([&] { movement_constraint_callback1(64, &value); }), "\nmovement constraints off\n");
}

TEST_F(MoveFixture, ADraggedBeadFollowsThePointerAtItsOwnDepth) {
    make_knot({chain(5)});
    const Beads before = beads();
    drag(gx(before[2][0]), gy(before[2][2]), 40, 20);
    EXPECT_NEAR(location[2][0], before[2][0] + 0.1, 1e-9);
    EXPECT_NEAR(location[2][1], before[2][1], 1e-9);
    EXPECT_NEAR(location[2][2], before[2][2] + 0.05, 1e-9);
    EXPECT_NEAR(location[1][0], before[1][0], 1e-12);  // region of influence 0: the bead alone
}

TEST_F(MoveFixture, ConstraintXyMovesAlongZOnlyAndConstraintRKeepsTheRadius) {
    make_knot({chain(5)});
    Beads before = beads();
    edit_movement_constraint = 32;
    drag(gx(before[2][0]), gy(before[2][2]), 40, 20);
    EXPECT_NEAR(location[2][0], before[2][0], 1e-12);
    EXPECT_NEAR(location[2][1], before[2][1], 1e-12);
    EXPECT_NEAR(location[2][2], before[2][2] + 0.05, 1e-9);
    before = beads();
    edit_movement_constraint = 16;
    const double r = std::sqrt(before[4][0] * before[4][0] + before[4][1] * before[4][1] + before[4][2] * before[4][2]);
    drag(gx(before[4][0]), gy(before[4][2]), 30, 40);
    EXPECT_NEAR(std::sqrt(location[4][0] * location[4][0] + location[4][1] * location[4][1] +
                          location[4][2] * location[4][2]),
                r, 1e-9);
    EXPECT_GT(std::fabs(location[4][2] - before[4][2]), 0.01);
}

TEST_F(MoveFixture, TheRegionOfInfluenceDecaysOutwardsAndStopsAtAnOpenEnd) {
    make_knot({chain(8, 0, true)});
    par_dirman_size = 2;
    par_dirman_decay = 0.5;
    Beads before = beads();
    drag(gx(before[4][0]), gy(before[4][2]), 0, 40);
    const double want[8] = {0, 0, 0.025, 0.05, 0.1, 0.05, 0.025, 0};
    for (int b = 0; b < 8; b++) EXPECT_NEAR(location[b][2] - before[b][2], want[b], 1e-9) << "bead " << b;
    make_knot({chain(5)});
    before = beads();
    drag(gx(before[0][0]), gy(before[0][2]), 0, 40);
    const double open_want[5] = {0.1, 0.05, 0.025, 0, 0};
    for (int b = 0; b < 5; b++) EXPECT_NEAR(location[b][2] - before[b][2], open_want[b], 1e-9) << "bead " << b;
}

TEST_F(MoveFixture, MovingComponentsTranslatesTheWholeClosedComponentOnce) {
    make_knot({chain(6, 0, true), chain(3, 1)});
    dirman_what_to_move = 1;
    const Beads before = beads();
    drag(gx(before[3][0]), gy(before[3][2]), 40, 0);
    for (int b = 0; b < 6; b++) EXPECT_NEAR(location[b][0] - before[b][0], 0.1, 1e-9) << "bead " << b;
    for (int b = 6; b < 9; b++) EXPECT_NEAR(location[b][0], before[b][0], 1e-12);
}

TEST_F(MoveFixture, AnUnsafeResultIsTakenBackAtTheRelease) {
    // two straight strands one unit apart in z; bead 7 of the second is dragged onto the first
    make_knot({chain(5), {{{-1, 0, 1}, {-0.5, 0, 1}, {0, 0, 1}, {0.5, 0, 1}, {1, 0, 1}}, false}});
    edit_prohibit_unsafeness = 1;
    const Beads before = beads();
    ComplaintCollector complaints;
    drag(gx(0), gy(1), 0, -400);
    expect_near(beads(), before);
    ASSERT_FALSE(complaints.seen().empty());
    EXPECT_EQ(complaints.seen().back(), "!Prohibiting operation because it creates an unsafe position.");
}

TEST_F(MoveFixture, HoldingDDeletesTheClickedBeadHoldingSSplitsTheClickedCylinderAndReleaseReverts) {
    make_knot({{{{-0.5, 0, -0.5}, {0.5, 0, -0.5}, {0.75, 0, 0}, {0.5, 0, 0.5}, {0, 0, 0.75}, {-0.5, 0, 0.5}, {-0.75, 0, 0}}, true}});
    mouse_state = 1;
    viewport_keyboard_function('d', 1, 0, 0);
    EXPECT_EQ(edit_mode, 2);
    set_view();
    manipulate_mouse(0, 0, gx(0), gy(0.75));
    manipulate_mouse(0, 1, gx(0), gy(0.75));
    EXPECT_EQ(number_of_beads, 6);
    viewport_keyboard_function('d', 0, 0, 0);
    EXPECT_EQ(edit_mode, 1);
    viewport_keyboard_function('s', 1, 0, 0);
    set_view();
    manipulate_mouse(0, 0, gx(0), gy(-0.5));  // the middle of cylinder 0
    manipulate_mouse(0, 1, gx(0), gy(-0.5));
    viewport_keyboard_function('s', 0, 0, 0);
    EXPECT_EQ(number_of_beads, 7);
    EXPECT_NEAR(location[1][0], 0.0, 1e-9);
    EXPECT_NEAR(location[1][2], -0.5, 1e-9);
    EXPECT_EQ(edit_mode, 1);
}

TEST_F(MoveFixture, TheJoinCheckTakesTheFirstPairAtEqualDistanceWithin48Pixels) {
    // both ends of component 0 lie 20 pixels from the first bead of component 1
    make_knot({{{{-0.05, 0, 0}, {-0.05, 0, 0.3}, {0.05, 0, 0.3}, {0.05, 0, 0}}, false},
               {{{0, 0, 0}, {0, 0, -0.25}, {0, 0, -0.5}}, false}});
    set_view();
    type_of_object_selected = 1;
    object_selected_ID = 5;
    edit_check_for_join();
    EXPECT_EQ(join_bead1, 0);
    EXPECT_EQ(join_bead2, 4);
    edit_join_beads = 0;
    edit_check_for_join();
    EXPECT_EQ(join_bead1, -1);
    edit_join_beads = 1;
    // 60 pixels apart: no join
    for (int b = 4; b < 7; b++) location[b][2] -= 0.15;
    edit_check_for_join();
    EXPECT_EQ(join_bead1, -1);
    EXPECT_EQ(join_bead2, -1);
}

TEST_F(MoveFixture, DraggingAnOpenEndNearAnotherJoinsThemAtTheRelease) {
    // the last bead of component 1 is dragged to 20 pixels right of the last bead of component 0
    make_knot({{{{-1, 0, 0}, {-1, 0, 0.5}, {-0.5, 0, 0.5}}, false}, {{{1, 0, 0}, {1, 0, 0.5}, {0.5, 0, 0.5}}, false}});
    // at 400 pixels a unit, ends 20 pixels apart are closer than the default clearance: the joined
    // knot would be unsafe, so the clearance is made small here
    const double saved_close = par_close;
    par_close = 0.01;
    const std::string out = printed([this] { drag(gx(0.5), gy(0.5), -380, 0); });
    par_close = saved_close;
    EXPECT_EQ(number_of_components, 1);
    EXPECT_EQ(links[0].closed, 0);
    EXPECT_EQ(links[0].last - links[0].first + 1, 6);
    EXPECT_NE(out.find(" *** Joining ends, click `undo' button if you didn't want that."), std::string::npos) << out;
}

TEST_F(MoveFixture, ARefusedJoinWithoutTheUnsafetyCheckKeepsTheDragAndUndoesOnlyTheJoin) {
    make_knot({{{{-1, 0, 0}, {-1, 0, 0.5}, {-0.5, 0, 0.5}}, false}, {{{1, 0, 0}, {1, 0, 0.5}, {0.5, 0, 0.5}}, false}});
    ComplaintCollector complaints;
    printed([this] { drag(gx(0.5), gy(0.5), -380, 0); });  // 20 pixels is closer than the clearance
    EXPECT_EQ(number_of_components, 2);
    EXPECT_NEAR(location[5][0], -0.45, 1e-9);
    ASSERT_FALSE(complaints.seen().empty());
    EXPECT_EQ(complaints.seen().back(), "Not allowing join because it would lead to unsafe position.");
}

}  // namespace
