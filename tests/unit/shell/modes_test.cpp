// The program modes switch the view window's callbacks: a mode that replaced the reshape or the look-at
// has them put back once, a passive-motion callback is removed only when a mode installed one; the
// idle command is set, kept and cleared by its words, and redraws only a dirty knot.
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "shell/modes.h"
#include "support/printed.h"
#include "support/recording_graphics.h"

namespace {

// Switches program modes and idle commands against a recording display, then checks which
// callbacks were installed, removed or called. The recorder counts viewport, look-at and
// passive-motion calls and keeps the current mouse, display and idle callbacks. Mode number, idle
// command and dirty flags are globals, so set-up brings mode and idle command to a known state and
// only then blanks the recorder; a test's counts therefore start at zero. The reference to the
// recorder must stay declared after the object it refers into, as members are initialised in that
// order.
struct ModesTest : testing::Test {
    WithRecordingGraphics with;
    RecordingGraphics& g = with.g;
    void SetUp() override {
        commandDispatch::addDispatches();
        printed([] { set_idle_function("", 0); });
        set_nodarium_mode(0);
        g = RecordingGraphics{};
    }
    void TearDown() override {
        printed([] { set_idle_function("", 0); });
    }
};

TEST_F(ModesTest, ReshapeAndLookAtComeBackOnceAfterTheReactionPathView) {
    set_nodarium_mode(20);
    // its own reshape, called at once, sets the viewport and its flat projection, without a look-at
    EXPECT_EQ(g.viewports, 1);
    EXPECT_EQ(g.look_ats, 0);
    // Mode 20 had replaced both callbacks, so leaving it runs the standard ones: viewports go from
    // 1 to 2 and look-ats from 0 to 1. The second switch to 0 finds nothing replaced and adds no
    // call.
    set_nodarium_mode(0);
    EXPECT_EQ(g.viewports, 2) << "view_window_reshape(0, 0) once";
    EXPECT_EQ(g.look_ats, 1) << "the default look-at once";
    set_nodarium_mode(0);
    EXPECT_EQ(g.viewports, 2);
    EXPECT_EQ(g.look_ats, 1);
    EXPECT_EQ(nodarium_mode, 0);
}

TEST_F(ModesTest, OnlyAModeThatInstalledAPassiveMotionCallbackHasItRemoved) {
    set_nodarium_mode(17);
    EXPECT_EQ(g.passive_installed, 1);
    set_nodarium_mode(0);
    EXPECT_EQ(g.passive_removed, 1);
    // Mode 12 installs no passive-motion callback, so leaving it must not add a second removal to
    // the one counted for mode 17.
    set_nodarium_mode(12);
    set_nodarium_mode(0);
    EXPECT_EQ(g.passive_removed, 1);
}

TEST_F(ModesTest, AnUnusedModeNumberChangesOnlyTheNumberAndTheStandardCallbacks) {
    set_nodarium_mode(0);
    auto* mouse = g.mouse;
    set_nodarium_mode(7);
    EXPECT_EQ(nodarium_mode, 7);
    EXPECT_EQ(g.mouse, mouse);
    // Set-up blanked the recorder, so a display callback found here was installed by the mode
    // switches of this test.
    EXPECT_NE(g.display, nullptr);
    EXPECT_EQ(g.viewports, 0);
}

TEST_F(ModesTest, TheIdleCommandIsSetKeptAndClearedByItsWords) {
    set_idle_function("par0+=1", 1);
    ASSERT_NE(idle_function_command, nullptr);
    EXPECT_STREQ(idle_function_command, "par0+=1");
    EXPECT_EQ(g.idle, idle_function);

    // The second argument is the number of words. A lone -noredraw is taken as an option, while a
    // count of 2 makes the same text the command.
    set_idle_function("-noredraw", 1);
    EXPECT_STREQ(idle_function_command, "par0+=1") << "-noredraw alone keeps the command";
    EXPECT_FALSE(idle_refresh);

    set_idle_function("-noredraw", 2);
    EXPECT_STREQ(idle_function_command, "-noredraw") << "with a second word it is the command";

    for (const char* word : {"n", "no", "non", "none", "N", "NU", "NUL", "NULL", "nu", "nul", "null", ""}) {
        set_idle_function("echo x", 1);
        // Turned off beforehand so that the check below shows clearing the command also switches
        // redrawing back on.
        idle_refresh = false;
        set_idle_function(word, word[0] ? 1 : 0);
        EXPECT_EQ(idle_function_command, nullptr) << word;
        EXPECT_TRUE(idle_refresh) << word;
        EXPECT_EQ(g.idle, nullptr) << word;
    }
}

TEST_F(ModesTest, WithoutGraphicsTheIdleCommandStaysAsItWas) {
    set_idle_function("echo x", 1);
    doing_graphics = 0;
    set_idle_function("echo y", 1);
    set_idle_function("none", 1);
    doing_graphics = 1;
    ASSERT_NE(idle_function_command, nullptr);
    EXPECT_STREQ(idle_function_command, "echo x");
}

TEST_F(ModesTest, TheIdleTurnRedrawsOnlyADirtyKnot) {
    set_idle_function("par0+=1", 1);
    const double before = par_par0;
    // Both flags start clean, so the first idle turn runs the command, raising par0 by 1, without
    // asking for a redisplay.
    par_dirty = par_location_dirty = 0;
    idle_function();
    EXPECT_EQ(par_par0, before + 1);
    EXPECT_EQ(g.redisplays, 0);
    par_location_dirty = 1;
    idle_function();
    EXPECT_EQ(g.redisplays, 1);
    par_location_dirty = 0;
    idle_refresh = false;
    par_dirty = 1;
    idle_function();
    // The count is still the 1 from the turn before, although the knot was marked dirty again.
    EXPECT_EQ(g.redisplays, 1) << "-noredraw stops the redisplays";
    par_dirty = 0;
}

TEST_F(ModesTest, TheDebugLinesNameTheIdleCommand) {
    const int debug = par_debug_mode;
    par_debug_mode = 1;
    EXPECT_EQ(printed([] { set_idle_function("echo x", 1); }), "Setting idle function to \"echo x\".\n");
    EXPECT_EQ(printed([] { set_idle_function("null", 1); }), "Setting idle function to NULL.\n");
    par_debug_mode = debug;
}

}  // namespace
