// The parameter reset: a plain reset keeps the knot (masses back to 1.0, counts shown truly), "all"
// empties it, module state returns to its defaults, the sliders and keepview options stop early,
// and the user's reset alias runs last; NONPROP takes effect at the next reset; graphicsNap headless.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "command/aliases.h"
#include "command/control.h"
#include "command/decoder.h"
#include "construct/transform.h"
#include "model/internal_knots.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "render/component_colours.h"
#include "render/draw.h"
#include "render/view.h"
#include "render/view_rotation.h"
#include "shell/function_keys.h"
#include "app/modules.h"
#include "shell/reset.h"

namespace {

// two closed components of four and three beads
void make_knot() {
    // The component ranges include their last bead: 0 to 3 is four beads and 4 to 6 is three,
    // which makes the total of 7.
    number_of_components = 2;
    links[0].first = 0;
    links[0].last = 3;
    links[1].first = 4;
    links[1].last = 6;
    links[0].closed = links[1].closed = 1;
    number_of_beads = 7;
    for (int b = 0; b < number_of_beads; b++) {
        location[b][0] = b;
        location[b][1] = location[b][2] = 0;
        // A mass other than 1.0, so that a reset putting the masses back can be seen.
        mass[b] = 0.25;
    }
    // Called last, when the component ranges and the bead count are in place.
    fix_next_prev_numbering();
}

// GoogleTest allows one capture of standard output at a time, so a caller must not have its own
// capture open around this call.
std::string reset_quietly(const char* option) {
    testing::internal::CaptureStdout();
    reset_parameters_and_stuff(option);
    return testing::internal::GetCapturedStdout();
}

class Reset : public testing::Test {
protected:
    // The order matters: parameters are initialised and the bead and component storage allocated
    // before make_knot writes into it. What these steps print is captured and dropped.
    void SetUp() override {
        doing_graphics = 0;
        testing::internal::CaptureStdout();
        commandDispatch::addDispatches();
        initialize_parameters();
        allocate_beads(100, 1);
        allocate_components(1022, 1);
        testing::internal::GetCapturedStdout();
        make_knot();
    }
};

TEST_F(Reset, PlainResetKeepsTheKnotAndSetsItsMassesToOne) {
    // Zeroed so that the 7 and 2 checked below can only come from the reset counting the loaded
    // knot again.
    par_nbeads = par_ncomps = 0;
    EXPECT_EQ(reset_quietly(""), "");
    ASSERT_EQ(number_of_beads, 7);
    ASSERT_EQ(number_of_components, 2);
    for (int b = 0; b < number_of_beads; b++) EXPECT_DOUBLE_EQ(mass[b], 1.0) << "bead " << b;
    EXPECT_EQ(par_nbeads, 7) << "the count parameters describe the knot still loaded";
    EXPECT_EQ(par_ncomps, 2);
    EXPECT_EQ(par_silent, 0);
}

TEST_F(Reset, AllEmptiesTheKnot) {
    reset_quietly("all");
    EXPECT_EQ(number_of_beads, 0);
    EXPECT_EQ(number_of_components, 0);
    EXPECT_EQ(par_nbeads, 0);
    // The first reset left no knot, so a new one is needed before the abbreviation "dc" can be
    // seen to empty it.
    make_knot();
    reset_quietly("dc");
    EXPECT_EQ(number_of_components, 0) << "dclean is all as well";
    EXPECT_EQ(par_dirty, 0) << "and clean";
}

TEST_F(Reset, ModuleStateReturnsToItsDefaults) {
    // The state is first moved away from its defaults, so a step left out of the reset shows up as
    // a value that stayed. The panic level and die-upon-complaint are the two exceptions, expected
    // to keep what is set here.
    knot_drawing_mode = 0x12;
    multi_cylinder_radius = 1;
    per_component_ncur_nseg = 1;
    be_silent_when_processing = 1;
    angle_units = 0.5;
    internalEnabled = false;
    until_trialslimit = 3;
    rotL[1] = 0.5;
    par_panic = 4;
    par_die_upon_complaint = 1;
    par_verbose = 3;
    reset_quietly("");
    EXPECT_EQ(knot_drawing_mode, 1);
    EXPECT_EQ(multi_cylinder_radius, 0);
    EXPECT_EQ(per_component_ncur_nseg, 0);
    EXPECT_EQ(be_silent_when_processing, 0);
    EXPECT_DOUBLE_EQ(angle_units, 1.0);
    EXPECT_TRUE(internalEnabled);
    // Compared with the altered value only, so the default limit can change without touching this
    // test.
    EXPECT_NE(until_trialslimit, 3);
    // An off-diagonal element of the rotation, which is 0 in the identity.
    EXPECT_DOUBLE_EQ(rotL[1], 0.0) << "the view rotation is the identity";
    EXPECT_EQ(par_panic, 4) << "panic survives";
    EXPECT_EQ(par_die_upon_complaint, 1) << "and so does die-upon-complaint";
    EXPECT_EQ(par_verbose, 1);
}

TEST_F(Reset, EarlyOptionsStopBeforeTheRest) {
    struct Case { const char* option; bool keeps_view; std::string printed; };
    const Case cases[] = {
        {"s", false, ""},
        {"sliders", false, ""},
        {"keep", true, "not allowing change of view parameters in reset\n"},
    };
    for (const Case& c : cases) {
        // These values tell how far the reset got: internalEnabled is restored by an early step,
        // while the drawing mode and the verbosity belong to steps after the stop and must keep
        // what is set here.
        reset_keeps_view = false;
        internalEnabled = false;
        knot_drawing_mode = 0x12;
        par_verbose = 0;
        EXPECT_EQ(reset_quietly(c.option), c.printed) << c.option;
        EXPECT_TRUE(internalEnabled) << c.option << ": the first steps ran";
        EXPECT_EQ(knot_drawing_mode, 0x12) << c.option << ": the later ones did not";
        EXPECT_EQ(par_verbose, 0) << c.option;
        EXPECT_EQ(reset_keeps_view, c.keeps_view) << c.option;
        EXPECT_EQ(number_of_components, 2) << c.option;
    }
    // The "keep" case leaves this flag set, and as a global it would carry over into the resets of
    // later tests.
    reset_keeps_view = false;
}

TEST_F(Reset, UserAliasRunsLastAndSilenced) {
    // The alias does two things that can be checked: printing the parameter would show in the
    // captured output if it were not silenced, and the value 2 would be overwritten with 1 if the
    // alias ran before the parameters were initialised.
    char define[] = "alias .user-reset \"param verbose; verbose = 2\"";
    decode_line(define);
    EXPECT_EQ(reset_quietly(""), "") << "the alias's output is silenced";
    EXPECT_EQ(par_verbose, 2) << "it runs after the parameters were initialised";
    EXPECT_EQ(par_silent, 0);
    // An alias left in the table would run again at the end of later resets.
    aliasTable.clear();
}

TEST_F(Reset, NonPropTakesEffectAtTheNextReset) {
    char line[] = "NONPROP 2 1 1";
    testing::internal::CaptureStdout();
    decode_line(line);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "PERMANENT non-proportional scaling set to 2.000000, 1.000000, 1.000000\n");
    // The command has only stored the factors at this point; the scale in use is still 1.0 until
    // the reset applies them.
    EXPECT_DOUBLE_EQ(nonp_scale_x, 1.0);
    reset_quietly("");
    EXPECT_DOUBLE_EQ(nonp_scale_x, 2.0);
    EXPECT_DOUBLE_EQ(nonp_scale_y, 1.0);
}

TEST(GraphicsNap, ReturnsAtOnceWithoutGraphics) {
    doing_graphics = 0;
    const double start = elapsed_T();
    graphicsNap(0.5);
    // Half the requested nap, which leaves a slow machine some margin but still fails if the nap
    // is really taken.
    EXPECT_LT(elapsed_T() - start, 0.25);
}

}  // namespace
