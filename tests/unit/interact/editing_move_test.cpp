// Edit mode's actions driven through the manipulation callbacks with synthetic events, under a fixed view:
// an 800 × 800 viewport whose model-view shows knot x to the right and knot z upwards (knot y points
// into the screen), so one knot unit is 400 pixels and a drag can change x and z.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/parameters.h"
#include "foundation/registry.h"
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

// a regular octagon of radius 2 in the xy plane, counter-clockwise, and a chain along x
Part octagon() {
    Part p{{}, true};
    for (int k = 0; k < 8; k++) p.beads.push_back({2 * std::cos(M_PI * k / 4), 2 * std::sin(M_PI * k / 4), 0});
    return p;
}

struct LoopCase {
    const char* what;
    int kind, object;
    int offset_mode;
    double offset;
    std::vector<double> centre;
};

TEST_F(MoveFixture, AnAddedLoopEncirclesTheStrandWithItsCentreOffsetAwayFromTheBend) {
    const double r8 = 1.0 / (2 * std::sin(M_PI / 8));  // edge length 1, 8 beads
    const double c45 = std::sqrt(0.5);
    const double mid = (2 + 2 * c45) / 2, mid_y = 2 * c45 / 2, mid_r = std::hypot(mid, mid_y);
    const LoopCase cases[] = {
        {"round a bead, no offset", 1, 0, 2, 0.0, {2, 0, 0}},
        {"round a bead, half its radius outwards", 1, 0, 2, 0.5, {2 + 0.5 * r8, 0, 0}},
        {"round a bead, an absolute offset", 1, 2, 1, 0.3, {0, 2.3, 0}},
        {"round a cylinder, at its midpoint pushed outwards", 2, 0, 1, 0.3,
         {mid + 0.3 * mid / mid_r, mid_y + 0.3 * mid_y / mid_r, 0}},
        {"round an open end, never offset", 1, 8, 2, 0.5, {0, 5, 0}},
    };
    Part line = chain(3, 5);
    make_knot({octagon(), line});
    for (const LoopCase& c : cases) {
        add_loop_offset_mode = c.offset_mode;
        add_loop_offset = c.offset;
        double u[3], v[3], centre[3], radius;
        int count;
        get_add_loop_parameters(u, v, centre, &radius, &count, c.kind, c.object);
        EXPECT_EQ(count, 8) << c.what;
        EXPECT_NEAR(radius, r8, 1e-12) << c.what;
        for (int k = 0; k < 3; k++) EXPECT_NEAR(centre[k], c.centre[k], 1e-9) << c.what << " axis " << k;
        // the loop's plane is perpendicular to the strand there
        const int b = c.object, n = next_bead[b], p = prev_bead[b];
        double t[3];
        for (int k = 0; k < 3; k++)
            t[k] = c.kind == 2 ? location[n][k] - location[b][k]
                   : b == links[1].first ? location[n][k] - location[b][k]
                                         : location[n][k] - location[p][k];
        EXPECT_NEAR(u[0] * t[0] + u[1] * t[1] + u[2] * t[2], 0, 1e-9) << c.what;
        EXPECT_NEAR(v[0] * t[0] + v[1] * t[1] + v[2] * t[2], 0, 1e-9) << c.what;
        EXPECT_NEAR(u[0] * v[0] + u[1] * v[1] + u[2] * v[2], 0, 1e-9) << c.what;
    }
    add_loop_offset_mode = 2;
    add_loop_offset = 0;
}

TEST_F(MoveFixture, AClickInAddLoopModeAddsAClosedLoopAndKeepsTheKnot) {
    make_knot({chain(5)});
    const Beads before = beads();
    edit_mode = 8;
    set_view();
    manipulate_mouse(0, 0, gx(1.5), gy(0));  // the middle of cylinder 1
    manipulate_mouse(0, 1, gx(1.5), gy(0));
    ASSERT_EQ(number_of_components, 2);
    EXPECT_EQ(links[1].last - links[1].first + 1, add_loop_Nbead);
    EXPECT_TRUE(links[1].closed);
    for (int b = 0; b < 5; b++)
        for (int k = 0; k < 3; k++) EXPECT_NEAR(location[b][k], before[b][k], 1e-12);
    // every loop bead lies on the circle round the cylinder's midpoint, across the strand
    const double r = add_loop_elength / (2 * std::sin(M_PI / add_loop_Nbead));
    for (int b = links[1].first; b <= links[1].last; b++) {
        EXPECT_NEAR(location[b][0], 1.5, 1e-9) << "bead " << b;
        EXPECT_NEAR(std::hypot(location[b][1], location[b][2]), r, 1e-9) << "bead " << b;
    }
    expect_sound_links();
}

TEST_F(MoveFixture, ALengthChangeScalesTheCylinderAboutItsMidpointAndIsRefusedForABead) {
    make_knot({chain(5)});
    edit_mode = 16;
    set_view();
    std::string said = printed([] { manipulate_mouse(0, 0, gx(1.5), gy(0)); });
    EXPECT_NE(said.find(" *** Move mouse to the left to decrease length, to the right to increase length."),
              std::string::npos) << said;
    change_length_angle_drag(gx(1.5) + 200, gy(0));  // twice as long
    EXPECT_NEAR(location[1][0], 0.5, 1e-9);
    EXPECT_NEAR(location[2][0], 2.5, 1e-9);
    change_length_angle_drag(gx(1.5) - 200, gy(0));  // half as long
    EXPECT_NEAR(location[1][0], 1.25, 1e-9);
    EXPECT_NEAR(location[2][0], 1.75, 1e-9);
    manipulate_mouse(0, 1, gx(1.5) - 200, gy(0));
    const Beads before = beads();
    set_view();
    said = printed([] { manipulate_mouse(0, 0, gx(4), gy(0)); });
    EXPECT_NE(said.find(" *** Not implemented for beads yet, try clicking on a cylinder."), std::string::npos) << said;
    change_length_angle_drag(gx(4) + 100, gy(0));
    manipulate_mouse(0, 1, gx(4) + 100, gy(0));
    expect_near(beads(), before);
}

// what the selection callback was run with
std::vector<int> callback_events;
void record_callback(char[][command_word_size], int* ints, double*, unsigned char*, int) { callback_events.push_back(ints[0]); }

TEST_F(MoveFixture, TheSelectionCallbackRunsAtEveryPickedEventAndOnceMoreAtTheReleaseOnlyWhenLongEnough) {
    make_knot({chain(5)});
    commandDispatch::addCallback("pic", record_callback);
    commandDispatch::addCallback("pickit", record_callback);
    auto click = [] {
        set_view();
        manipulate_mouse(0, 0, gx(2), gy(0));
        manipulate_mouse(0, 1, gx(2), gy(0));
    };
    callback_events.clear();
    setCallbackSelection("pic");
    click();
    EXPECT_TRUE(callback_events.empty()) << "a word of fewer than 4 letters runs nothing";
    setCallbackSelection("pickit");
    click();
    EXPECT_EQ(callback_events, (std::vector<int>{0, 0, 1}));  // the press, the release, its clean-up
    callback_events.clear();
    set_view();
    manipulate_mouse(0, 0, gx(2), gy(0.5));  // nothing picked: the trackball's
    manipulate_mouse(0, 1, gx(2), gy(0.5));
    EXPECT_TRUE(callback_events.empty());
    setCallbackSelection("");
}

}  // namespace
