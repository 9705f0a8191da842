// Sketching driven through its mouse callbacks under a fixed view: identity matrices on an 800 × 800
// viewport, so GLUT's (x, y) lies over the knot point ((x − 400) / 400, (400 − y) / 400).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "interact/sketching.h"
#include "render/draw.h"
#include "render/view.h"
#include "scene/stereo.h"
#include "shell/modes.h"
#include "shell/windows.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

using namespace knot_fixture;

namespace {

// Checks how mouse strokes turn into beads: their spacing, their height above or below the picture
// plane, crossings, finishing, undo and the debug check. The fixture starts each test from an
// empty knot with sketching already switched on, then feeds presses, drags and releases to the
// callbacks. Results are read from globals shared with the sketching code: location, next_bead,
// prev_bead, links and the two counts. A test that wants a second component calls
// make_link_component_while_sketching between its strokes. Tests that sketch twice reset the
// sketch variables by hand in between.
struct SketchFixture : ::testing::Test {
    WindowInfo saved_view = window_info[0];
    int saved_graphics = doing_graphics;
    void SetUp() override {
        doing_graphics = 0;
        make_knot({});
        set_view();
        // The expected heights below follow from these two values: the planes lie at z = -0.4 and
        // z = 0.4, and passing under a strand costs 1.1 × 0.12 = 0.132 more.
        par_alpha = 0.4;
        par_close = 0.12;
        sketching_knot = 1;
        sketch_component_beads = 0;
        sketch_last_x = sketch_last_y = -1022;
        // A fixed seed makes the jitter of the beads the same on each run.
        rand_state = 17;
    }
    void TearDown() override {
        sketching_knot = 0;
        window_info[0] = saved_view;
        doing_graphics = saved_graphics;
        // The identity matrices stay in place after the test, so the flag is raised to have the
        // projection worked out afresh.
        current_projection_needs_update = 1;
    }
    static void set_view() {
        window_info[0].width = window_info[0].height = 800;
        // The indices divisible by 5 (0, 5, 10, 15) are the diagonal of a 4 × 4 matrix, which
        // gives the identity.
        for (int k = 0; k < 16; k++)
            current_modelview_matrix[k] = current_projection_matrix[k] = (k % 5 == 0) ? 1.0 : 0.0;
        current_viewport[0] = current_viewport[1] = 0;
        current_viewport[2] = current_viewport[3] = 800;
        // With the flag down the matrices set here count as current; raised, it would call for a
        // new projection and the pixel arithmetic of the tests would no longer hold.
        current_projection_needs_update = 0;
    }
    // a stroke of button through the GLUT points, pressed at the first and released at the last
    static void stroke(int button, std::initializer_list<std::pair<int, int>> points) {
        // The first point goes to the press callback and the later ones to the drag callback, so a
        // single point gives a press and a release with no drag. An empty list would send just a
        // release at (0, 0).
        bool first = true;
        std::pair<int, int> last{};
        for (const auto& p : points) {
            if (first) process_mouse_sketch(button, 0, p.first, p.second);
            else process_mouse_drag_sketch(p.first, p.second);
            first = false;
            last = p;
        }
        process_mouse_sketch(button, 1, last.first, last.second);
    }
};

TEST_F(SketchFixture, APressAndA42PixelDragLayBeadsOnTheLowPlaneAndShorterStepsLayNothing) {
    const std::string out = printed([] {
        process_mouse_sketch(0, 0, 200, 400);
        process_mouse_drag_sketch(242, 400);
        // The distance is measured from the last bead laid, at 242, not from the press: 283 - 242
        // = 41 lays nothing, while 242 - 200 = 42 did.
        process_mouse_drag_sketch(283, 400);  // 41 pixels from the last bead
        process_mouse_sketch(0, 1, 283, 400);
    });
    // beads after a component's first are jittered by a thousandth of close: the sign of a 0 may flip
    EXPECT_EQ(out.substr(0, out.find('\n') + 1), "Bead #0 at (-0.500, 0.000, -0.400)\n");
    // The second message must begin right after the first newline; x is (242 - 400) / 400 =
    // -0.395.
    EXPECT_EQ(out.rfind("Bead #1 at (-0.395, "), out.find('\n') + 1);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2);
    EXPECT_NEAR(location[1][2], -0.4, 0.001);
    EXPECT_EQ(number_of_beads, 2);
    EXPECT_EQ(number_of_components, 1);
    EXPECT_EQ(sketch_component_beads, 2);
    // The two beads are already linked as a ring while the component is still being drawn.
    EXPECT_EQ(next_bead[1], 0);
    EXPECT_EQ(prev_bead[0], 1);
}

TEST_F(SketchFixture, ShiftOrAnotherButtonStartsOnTheHighPlane) {
    printed([] { stroke(2, {{200, 400}}); });
    EXPECT_NEAR(location[0][2], 0.4, 1e-12);
}

TEST_F(SketchFixture, ACrossingGoesUnderByElevenTenthsOfCloseAndTheNextBeadGoesOver) {
    printed([] {
        // Beads 0 to 4 run along y = 0 from x = -0.5 to 0.5. The 0 passed next leaves this strand
        // open.
        stroke(0, {{200, 400}, {300, 400}, {400, 400}, {500, 400}, {600, 400}});
        make_link_component_while_sketching(0);
        // Beads 5 to 8 share x = 0.125 and have y = -0.5, -0.25, 0.125 and 0.375. The step from
        // bead 6 to bead 7 therefore crosses y = 0, between beads 2 and 3 of the first strand.
        stroke(0, {{450, 600}, {450, 500}, {450, 350}, {450, 250}});
    });
    ASSERT_EQ(number_of_beads, 9);
    // The low plane less eleven tenths of close: -0.4 - 1.1 × 0.12 = -0.532.
    EXPECT_NEAR(location[6][2], -0.532, 0.001);  // the bead before the crossing is lowered too
    EXPECT_NEAR(location[7][2], -0.532, 0.001);
    EXPECT_NEAR(location[8][2], 0.4, 0.001);     // after going under, the strand continues over
    EXPECT_NEAR(location[5][2], -0.4, 1e-12);
    for (int b = 0; b < 5; b++) EXPECT_NEAR(location[b][2], -0.4, 0.001) << "the crossed strand stays put";
}

TEST_F(SketchFixture, FinishingClosesAComponentOfFourAndDropsOneOfThree) {
    printed([] {
        stroke(0, {{200, 200}, {600, 200}, {600, 600}, {200, 600}});
        make_link_component_while_sketching(0);
    });
    EXPECT_EQ(links[0].closed, 0);
    ComplaintCollector complaints;
    printed([] {
        // Three beads are too few to close, so finishing removes this component and leaves the
        // open one of four untouched.
        stroke(0, {{300, 300}, {500, 300}, {500, 500}});
        sketch_knot_finish();
    });
    EXPECT_EQ(number_of_components, 1);
    EXPECT_EQ(number_of_beads, 4);
    bool dropped = false;
    for (const std::string& c : complaints.seen()) dropped = dropped || c == "!last component deleted due to lack of beads";
    EXPECT_TRUE(dropped);

    // The second half repeats the four-bead stroke, this time ended by finishing itself. Finishing
    // has switched sketching off, so it is turned on again first.
    make_knot({});
    set_view();
    sketching_knot = 1;
    sketch_component_beads = 0;
    printed([] {
        stroke(0, {{200, 200}, {600, 200}, {600, 600}, {200, 600}});
        sketch_knot_finish();
    });
    EXPECT_EQ(number_of_components, 1);
    EXPECT_NE(links[0].closed, 0);
}

TEST_F(SketchFixture, RemovingTheLastBeadReopensTheRingOverThePreviousOne) {
    printed([] { stroke(0, {{200, 400}, {300, 400}, {400, 400}}); });
    EXPECT_EQ(printed([] { undo_last_bead_drawn(); }), "Bead number #2 deleted.\n");
    EXPECT_EQ(links[0].last, 1);
    EXPECT_EQ(next_bead[1], 0);
    EXPECT_EQ(prev_bead[0], 1);
    // Beads 1 and 0 go in turn, and the component disappears with its last bead; one more undo has
    // nothing to remove and complains.
    printed([] { undo_last_bead_drawn(); undo_last_bead_drawn(); });
    EXPECT_EQ(number_of_components, 0);
    ComplaintCollector complaints;
    undo_last_bead_drawn();
    ASSERT_EQ(complaints.seen().size(), 1u);
    EXPECT_EQ(complaints.seen()[0], "!No beads to delete.\n");
}

TEST_F(SketchFixture, TheDebugCheckPassesASoundSketchAndListsTheLinksOfABrokenOne) {
    // Beads 0 to 2 form the first component and beads 3 and 4 the second; the faults below are
    // wrong relative to this layout.
    make_knot({chain(3), chain(2, 1)});
    EXPECT_EQ(printed([] { EXPECT_TRUE(sketching_check_stuff("quiet")); }), "") << "silent without debug mode";
    const int saved_debug = par_debug_mode;
    par_debug_mode = 1;
    EXPECT_EQ(printed([] { EXPECT_TRUE(sketching_check_stuff("new bead")); }),
              "Sketching, checking stuff (new bead) ok.\n");
    struct Fault {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers. Sound values
        // would be next_bead[2] = 0, prev_bead[1] = 0, links[1].first = 3 and number_of_beads = 5.
        void (*spoil)();
    };
    const Fault faults[] = {
        {"a ring not closed", [] { next_bead[2] = 1; }},
        {"an inner bead linked out of order", [] { prev_bead[1] = 2; }},
        {"a gap between components", [] { links[1].first = 4; }},
        {"the last component short of the last bead", [] { number_of_beads = 6; }},
    };
    for (const Fault& f : faults) {
        // The knot is rebuilt for each fault, so that a failure comes from that fault and not from
        // an earlier one.
        make_knot({chain(3), chain(2, 1)});
        f.spoil();
        ComplaintCollector complaints;
        const std::string said = printed([] { EXPECT_FALSE(sketching_check_stuff("finish")); });
        EXPECT_NE(said.find("Failing sketching check at finish.\n"), std::string::npos) << f.what << ": " << said;
        EXPECT_NE(said.find("number of beads = "), std::string::npos) << f.what;
        EXPECT_NE(said.find("component 1:  first "), std::string::npos) << f.what;
    }
    par_debug_mode = saved_debug;
}

TEST_F(SketchFixture, FinishingPutsBackTheDisplayStateSketchingReplacedButKeepsBeadsAndCylinders) {
    // The fixture has sketching on already; it is cleared so that the later check proves
    // sketch_knot() turned it on.
    sketching_knot = 0;
    doing_graphics = 1;  // sketching needs a view window; the headless stand-in serves it
    const int saved_mode = nodarium_mode;
    nodarium_mode = 0;
    par_vscale = 0.35;
    par_xtrans = 0.5;
    knot_drawing_mode = 1;
    printed([] { sketch_knot(); });
    ASSERT_EQ(sketching_knot, 1);
    EXPECT_EQ(knot_drawing_mode, 18);
    EXPECT_EQ(par_xtrans, 0.0);
    par_vscale = 1.2;  // an Alt drag zoomed while sketching
    printed([] { sketch_knot_finish(); });
    EXPECT_EQ(sketching_knot, 0);
    // The scale from before sketching returns and the zoom to 1.2 is lost, whereas the translation
    // and the drawing mode keep the values sketching gave them.
    EXPECT_DOUBLE_EQ(par_vscale, 0.35);
    EXPECT_EQ(par_xtrans, 0.0);
    EXPECT_EQ(knot_drawing_mode, 18);
    set_nodarium_mode(saved_mode);
}

TEST_F(SketchFixture, InSideBySideStereoAPressInTheRightHalfActsAsInTheLeft) {
    process_mouse_sketch(0, 0, 200, 300);
    process_mouse_sketch(0, 1, 200, 300);
    ASSERT_EQ(number_of_beads, 1);
    // The first bead of a component is not jittered, so the two presses can be compared to within
    // 1e-9.
    const double x = location[0][0], y = location[0][1];
    make_knot({});
    sketch_component_beads = 0;
    sketch_last_x = sketch_last_y = -1022;
    const int saved_sstereo = drawing_in_sstereo;
    // Each half is 400 pixels wide, so a press at x = 600 should land where x = 600 - 400 = 200
    // did.
    window_info[0].view_width = 400;
    drawing_in_sstereo = 1;
    process_mouse_sketch(0, 0, 600, 300);
    process_mouse_sketch(0, 1, 600, 300);
    drawing_in_sstereo = saved_sstereo;
    window_info[0].view_width = 0;
    ASSERT_EQ(number_of_beads, 1);
    EXPECT_NEAR(location[0][0], x, 1e-9);
    EXPECT_NEAR(location[0][1], y, 1e-9);
}

}  // namespace
