// Picking with fixed view matrices: identity model-view and projection on an 800 × 800 viewport, so
// the knot point (u, v) shows at window (400 (u + 1), 400 (v + 1)) and GLUT's y is 800 minus that.
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/run_flags.h"
#include "interact/editing.h"
#include "interact/manipulation.h"
#include "command/interact/selection_commands.h"
#include "interact/selection.h"
#include "panels/txt.h"
#include "render/view.h"
#include "shell/windows.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

struct PickFixture : ::testing::Test {
    WindowInfo saved_view = window_info[0];
    int saved_show = edit_show_stuff;
    void SetUp() override {
        window_info[0].width = window_info[0].height = 800;
        for (int k = 0; k < 16; k++)
            current_modelview_matrix[k] = current_projection_matrix[k] = (k % 5 == 0) ? 1.0 : 0.0;
        current_viewport[0] = current_viewport[1] = 0;
        current_viewport[2] = current_viewport[3] = 800;
        current_projection_needs_update = 0;
        edit_show_stuff = 0;
        skip_beads = skip_cylinders = 0;
        handle_depth = 0;
    }
    void TearDown() override {
        window_info[0] = saved_view;
        edit_show_stuff = saved_show;
        skip_beads = skip_cylinders = 0;
    }
    // picks at the window pixel (wx, wy) counted from the bottom
    void pick(double wx, double wy) { select_something(static_cast<int>(wx), 800 - static_cast<int>(wy)); }
};

TEST_F(PickFixture, ABeadWithinTwelvePixelsBeatsTheCylinderUnderThePointer) {
    make_knot({{{{0, 0, 0}, {0.5, 0, 0}, {0.5, 0.5, 0}}, false}});
    pick(400 + 10, 400 + 3);  // inside cylinder 0's rectangle, 10.4 pixels from bead 0
    EXPECT_EQ(type_of_object_selected, 1);
    EXPECT_EQ(object_selected_ID, 0);
    pick(400 + 100, 400 + 3);  // far from every bead: the cylinder
    EXPECT_EQ(type_of_object_selected, 2);
    EXPECT_EQ(object_selected_ID, 0);
    pick(400 + 100, 400 + 50);  // nothing within 12 pixels
    EXPECT_EQ(type_of_object_selected, 0);
    EXPECT_EQ(object_selected_ID, -1);
}

TEST_F(PickFixture, EqualDistancesPickTheLowerBeadAndTheSkipFlagsAreObeyed) {
    make_knot({{{{-0.5, 0, 0}, {0.01, 0, 0}, {0.5, 0.5, 0}, {-0.01, 0, 0}}, false}});
    pick(400, 400);  // beads 1 and 3 both 4 pixels away
    EXPECT_EQ(type_of_object_selected, 1);
    EXPECT_EQ(object_selected_ID, 1);
    set_objects_selected("c");
    pick(400, 400);
    EXPECT_EQ(type_of_object_selected, 2);
    set_objects_selected("");
    pick(400, 400);
    EXPECT_EQ(type_of_object_selected, 0);
}

TEST_F(PickFixture, OverlappingCylinderRectanglesPickTheLastEvenWhenAnotherIsNearer) {
    // two parallel open strands 10 pixels apart; the pointer lies on the first
    make_knot({{{{-0.5, 0, 0}, {0.5, 0, 0}}, false}, {{{-0.5, 0.025, 0}, {0.5, 0.025, 0}}, false}});
    pick(400, 400);
    EXPECT_EQ(type_of_object_selected, 2);
    EXPECT_EQ(object_selected_ID, 2);
}

TEST_F(PickFixture, AHandleWithinTwelvePixelsHidesTheBeadUnderIt) {
    make_knot({{{{0.25, 0.25, 0}, {0.5, 0.25, 0}, {0.5, 0.5, 0}}, false}});
    double w[3], world[3];
    component_handle_position(w, world, 0);
    // 40 pixels from the first cylinder's midpoint (550, 500), across it and away from the centre
    EXPECT_NEAR(w[0], 400 + 150, 1e-9);
    EXPECT_NEAR(w[1], 400 + 140, 1e-9);
    // a second component with a bead 3 pixels from the handle
    const double bx = (w[0] + 3) / 400 - 1, by = w[1] / 400 - 1;
    make_knot({{{{0.25, 0.25, 0}, {0.5, 0.25, 0}, {0.5, 0.5, 0}}, false}, {{{bx, by, 0}, {bx, by - 0.5, 0}}, false}});
    edit_show_stuff = 8;
    pick(w[0], w[1]);
    EXPECT_EQ(type_of_object_selected, 4);
    EXPECT_EQ(object_selected_ID, 0);
    edit_show_stuff = 0;
    pick(w[0], w[1]);
    EXPECT_EQ(type_of_object_selected, 1);
    EXPECT_EQ(object_selected_ID, 3);
}

TEST_F(PickFixture, NoBeadsPickNothing) {
    make_knot({});
    edit_show_stuff = 8;
    pick(400, 400);
    EXPECT_EQ(type_of_object_selected, 0);
}

// an installed feedback that records which drawer is asked for and which one is drawn
int drawer_asked = 0, drawn = 0;
void drawer_a() { drawn = 1; }
void drawer_b() { drawn = 2; }
void (*choose(int mode))() {
    drawer_asked = mode;
    return mode == 32 ? drawer_b : mode == 1 ? drawer_a : nullptr;
}

TEST_F(PickFixture, TheDrawerFollowsTheEditActionAndTheBfacfPreviewTakesTheFlexDrawer) {
    SelectionFeedback f;
    f.drawer_for = choose;
    install_selection_feedback(f);
    edit_mode = 1;
    set_draw_selected_object();
    pfun_draw_selected_object();
    EXPECT_EQ(drawn, 1);
    edit_mode = 4;  // no drawer for it: nothing is drawn
    drawn = 0;
    set_draw_selected_object();
    pfun_draw_selected_object();
    EXPECT_EQ(drawn, 0);
    make_knot({{{{0, 0, 0}, {0.5, 0, 0}, {0.5, 0.5, 0}}, false}});
    mouseMoveBFACF(400, 400);  // over bead 0
    EXPECT_EQ(drawer_asked, 32);
    EXPECT_EQ(selection_ignore_event, 0);
    pfun_draw_selected_object();
    EXPECT_EQ(drawn, 2);
    mouseMoveBFACF(700, 100);  // over nothing: events go to the trackball again
    EXPECT_EQ(selection_ignore_event, 1);
    install_selection_feedback(SelectionFeedback{});
    edit_mode = 1;
    set_draw_selected_object();
}

TEST_F(PickFixture, HoveringAComponentShowsItsPopupAndTheTextNeverOutlivesIt) {
    // two open strands: component 0 along y = 0, component 1 along y = 0.5 (window y 400 and 600)
    make_knot({{{{-0.5, 0, 0}, {0.5, 0, 0}}, false}, {{{-0.5, 0.5, 0}, {0.5, 0.5, 0}}, false}});
    run(set_selection, {"select", "on"});
    run(set_selection, {"select", "action", "1", "the second strand", "param nbeads"});
    mouseMoveSelect(400, 800 - 600);  // over component 1's cylinder
    EXPECT_EQ(selected_component, 1);
    ASSERT_NE(txt_popup, nullptr);
    ASSERT_NE(txt_popup->s, nullptr);
    EXPECT_STREQ(txt_popup->s, "the second strand");
    mouseMoveSelect(400, 800 - 400);  // component 0 has no popup text
    EXPECT_EQ(selected_component, 0);
    EXPECT_EQ(txt_popup->s, nullptr);
    mouseMoveSelect(400, 800 - 600);
    ASSERT_NE(txt_popup->s, nullptr);
    mouseMoveSelect(700, 100);  // over nothing
    EXPECT_EQ(txt_popup->s, nullptr);

    // replacing or dropping the actions while the popup shows their text hides it first
    mouseMoveSelect(400, 800 - 600);
    run(set_selection, {"select", "action", "1", "renamed", "param nbeads"});
    EXPECT_EQ(txt_popup->s, nullptr);
    mouseMoveSelect(400, 800 - 600);
    EXPECT_STREQ(txt_popup->s, "renamed");
    run(set_selection, {"select", "init"});
    EXPECT_EQ(txt_popup->s, nullptr);
    run(set_selection, {"select", "off"});
}

}  // namespace
