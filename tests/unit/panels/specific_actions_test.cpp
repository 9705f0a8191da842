// The numbered button actions: the two drawing-style buttons, undo, the 4-D reset, the sketch flattening,
// how each action ends and what it remembers for the next one.
#include <gtest/gtest.h>

#include <string>

#include "model/internal_knots.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "panels/panel_definitions.h"
#include "render/draw.h"
#include "foundation/version.h"
#include "interact/sketching.h"
#include "scene/fourd/panel_hooks.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

using namespace knot_fixture;

namespace {

// Fires the numbered button actions through take_specific_action and checks the state they leave
// and the text they print. Each test starts from a closed square of four beads, with graphics off
// and a known prompt, and the globals saved on construction are put back afterwards. The id of the
// last action is remembered between calls, and some actions behave differently when clicked twice
// in a row. The order of calls within a test is therefore part of what it checks, and action 102
// serves as the click in between.
struct SpecificActions : ::testing::Test {
    int saved_mode = knot_drawing_mode;
    int saved_autofit = par_autofit_twist;
    int saved_graphics = doing_graphics;
    std::string saved_prompt = program_prompt;
    void SetUp() override {
        doing_graphics = 0;
        program_prompt = "Nodarium> ";
        make_knot({{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true}});
    }
    void TearDown() override {
        knot_drawing_mode = saved_mode;
        par_autofit_twist = saved_autofit;
        doing_graphics = saved_graphics;
        program_prompt = saved_prompt;
    }
};

// Action 101 clears 0x1 and 0x20 and sets 0x2 and 0x10; action 102 clears 0x2, 0x10 and 0x20 and
// sets 0x1. The first case thus goes from 0x61 to 0x52, and the last from 0x3b to 0x9.
TEST_F(SpecificActions, TheStyleButtonsReplaceTubesBeadsAndPointsAndKeepTheOtherBits) {
    struct Case {
        int before, id, after;
    };
    // 0x8 lines, 0x40 forces, 0x80 clusters and 0x4000 anchors are left alone
    const Case cases[] = {
        {0x1 | 0x20 | 0x40, 101, 0x2 | 0x10 | 0x40},
        {0x8 | 0x80, 101, 0x8 | 0x80 | 0x2 | 0x10},
        {0x2 | 0x10 | 0x4000, 102, 0x1 | 0x4000},
        {0x1 | 0x2 | 0x10 | 0x20 | 0x8, 102, 0x1 | 0x8},
    };
    for (const Case& c : cases) {
        knot_drawing_mode = c.before;
        const std::string out = printed([&] { take_specific_action(c.id); });
        EXPECT_EQ(knot_drawing_mode, c.after) << "action " << c.id << " from " << c.before;
        EXPECT_EQ(out, "") << "the style buttons end without a prompt";
    }
}

TEST_F(SpecificActions, EachActionEndsWithOrWithoutThePromptAndIsRemembered) {
    struct Case {
        int id;
        bool prompt;
    };
    // 999 stands for any id without an action: it still ends with the prompt
    const Case cases[] = {{999, true}, {102, false}, {120, true}, {117, false}, {34, true}, {36, false}};
    for (const Case& c : cases) {
        const std::string out = printed([&] { take_specific_action(c.id); });
        // The prompt set in SetUp is 10 characters long. The size test comes first, since size() -
        // 10 would wrap around on shorter output.
        const bool ends_with_prompt = out.size() >= 10 && out.compare(out.size() - 10, 10, "Nodarium> ") == 0;
        EXPECT_EQ(ends_with_prompt, c.prompt) << "action " << c.id << " printed: " << out;
        // An id without an action is remembered as well.
        EXPECT_EQ(last_specific_action, c.id);
    }
}

TEST_F(SpecificActions, ACatalogueLoadFitsTheTwistForThatLoadOnly) {
    par_autofit_twist = 0;
    make_knot({{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true}});
    ComplaintCollector complaints;
    printed([] { take_specific_action(4); });
    EXPECT_EQ(par_autofit_twist, 0);
}

// Click n in a row shows knots 64 * (n - 1) + 1 to 64 * n, so the third begins at 129. A different
// action in between sends the gallery back to its first page.
TEST_F(SpecificActions, TheTorusGalleryPagesOnOnlyWhileClickedInARow) {
    struct Step {
        int id;
        const char* heading;  // null: no gallery heading expected
    };
    const Step steps[] = {
        {31, "First 64 torus knots in order of crossing number.\n"},
        {31, "Torus knots #65 to #128 in order of crossing number.\n"},
        {31, "Torus knots #129 to #192 in order of crossing number.\n"},
        {102, nullptr},
        {31, "First 64 torus knots in order of crossing number.\n"},
    };
    for (const Step& s : steps) {
        const std::string out = printed([&] { take_specific_action(s.id); });
        // The step without a heading is there for its effect on the next click, so its output is
        // not checked.
        if (!s.heading) continue;
        EXPECT_NE(out.find(std::string("\n\n\n\n\n") + s.heading + "Click button again to get next 64 torus knots.\n"),
                  std::string::npos)
            << out;
    }
}

TEST_F(SpecificActions, UndoStepsBackToTheKnotBeforeTheEdit) {
    make_knot({{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true}});
    undo("init", 0, 0);
    // Saving has to be allowed before the square is saved. The triangle made afterwards is the
    // edit to be undone.
    allowSaveForUndo = true;
    saveForUndo();
    make_knot({{{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, true}});
    const std::string out = printed([] { take_specific_action(33); });
    EXPECT_EQ(number_of_beads, 4);
    // Bead 1 is at x = 1 in the square and at x = 2 in the triangle, so this tells the two knots
    // apart along with the bead count.
    EXPECT_NEAR(location[1][0], 1.0, 1e-12);
    EXPECT_EQ(out.find("Nodarium> "), std::string::npos) << "undo ends without a prompt";
}

TEST_F(SpecificActions, The4DResetZeroesTheAnglesThenOnASecondClickTheRates) {
    cpanel_theta[0] = 10, cpanel_theta[1] = 20, cpanel_theta[2] = 30;
    cpanel_movie_theta_inc[0] = 1, cpanel_movie_theta_inc[1] = 2, cpanel_movie_theta_inc[2] = 3;
    ComplaintCollector complaints;
    // Makes sure the previous action is not 12, so that the next click counts as the first.
    take_specific_action(102);
    const std::string first = printed([] { take_specific_action(12); });
    EXPECT_EQ(cpanel_theta[0] + cpanel_theta[1] + cpanel_theta[2], 0);
    EXPECT_EQ(cpanel_movie_theta_inc[0], 1) << "the rates stay on the first click";
    EXPECT_NE(first.find("\n\n *** Click button again to reset `inc' sliders to zero.\n\n"), std::string::npos) << first;
    // The angles are already zero after the first click; a fresh value is needed to show that the
    // second click leaves them alone.
    cpanel_theta[1] = 5;
    const std::string second = printed([] { take_specific_action(12); });
    EXPECT_EQ(cpanel_movie_theta_inc[0] + cpanel_movie_theta_inc[1] + cpanel_movie_theta_inc[2], 0);
    EXPECT_EQ(cpanel_theta[1], 5) << "the second click leaves the angles";
    EXPECT_EQ(second.find("Click button again"), std::string::npos);
}

// Depth is scaled about z = 0 and not about the knot's centre: with a factor of 0.25, z = 1
// becomes 0.25 and z = -4 becomes -1, while x and y keep their values.
TEST_F(SpecificActions, TheSketchFlattenActionScalesOnlyDepth) {
    make_knot({{{{0, 0, 1}, {2, 0, 2}, {2, 2, -4}}, true}});
    const double saved = sketching_flatten_factor;
    sketching_flatten_factor = 0.25;
    printed([] { take_specific_action(118); });
    sketching_flatten_factor = saved;
    EXPECT_DOUBLE_EQ(location[0][2], 0.25);
    EXPECT_DOUBLE_EQ(location[2][2], -1.0);
    EXPECT_DOUBLE_EQ(location[1][0], 2.0);
    EXPECT_DOUBLE_EQ(location[2][1], 2.0);
}

}  // namespace
