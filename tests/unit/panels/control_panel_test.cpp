// Panel names, the two rows of tabs and the entry and leave hooks.
#include <gtest/gtest.h>

#include <string>

#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "panels/control_panel.h"
#include "panels/panel_definitions.h"
#include "panels/portals.h"
#include "panels/toolkit.h"
#include "render/draw.h"
#include "render/view.h"
#include "shell/windows.h"
#include "support/printed.h"

namespace {

// A name is matched without regard to case and may be shortened. Where a prefix fits several
// panels the order of the names decides: `c' gives 16, `co' 19 and `com' 22. The number is the bit
// position of the panel's mask, so 14 for `tcalc' belongs to 0x4000 in the tabs test.
TEST(PanelNames, PrefixesInOrderAndDigits) {
    struct Case {
        const char* name;
        int number;
    };
    const Case cases[] = {{"t", 14}, {"T", 14}, {"tc", 14}, {"co", 19}, {"com", 22}, {"d", 4},  {"s", 2},
                          {"p", 10}, {"l", 6},  {"c", 16},  {"vex", 9}, {"4d", 1},   {"main", 0}, {"bfacf", 18},
                          {"CELTIC", 23}, {"tsolve", 9}, {"tangle", 14}};
    for (const Case& c : cases) {
        // No case expects -5, so a call that reports success without storing a number fails the
        // next check.
        int n = -5;
        EXPECT_EQ(get_control_panel_by_name(c.name, &n), 1) << c.name;
        EXPECT_EQ(n, c.number) << c.name;
    }
    int n = 4;  // a number word: the caller already stored its value
    EXPECT_EQ(get_control_panel_by_name("4", &n), 1);
    EXPECT_EQ(n, 4);
    // A null name also counts as success and leaves the number alone, just as a number word does.
    EXPECT_EQ(get_control_panel_by_name(nullptr, &n), 1);
    EXPECT_EQ(n, 4);

    // The empty string must not pass as a prefix of everything, and `mainx' shows that a name with
    // extra letters is no match. On failure the number becomes 0, which is why it is set to 7
    // before each call.
    for (const char* bad : {"", "bogus", "mainx"}) {
        n = 7;
        std::string out = printed([&] { EXPECT_EQ(get_control_panel_by_name(bad, &n), 0) << bad; });
        EXPECT_EQ(out, std::string(" *** Unknown control panel `") + bad + "'\n");
        EXPECT_EQ(n, 0);
    }
}

// The sizes follow from the window: a tab is 160 / 7 = 22.857 wide and 0.875 * 22.857 / 2 = 10
// high. The window is 308.372 high, so two rows leave 288.372, the value returned for the space
// under the tabs.
TEST(PanelTabs, TwoRowsOfSevenAddedOnce) {
    window_info[1].xmax = 160;
    window_info[1].ymax = 160.0 * 663 / 344;
    const size_t before = tabPair.size();
    const double y = add_control_panel_tabs();
    ASSERT_EQ(tabPair.size(), before + 14);
    const double w = 160.0 / 7, h = 0.875 * w * 0.5;
    EXPECT_NEAR(y, window_info[1].ymax - 2 * h, 1e-9);
    // A repeated call adds nothing and returns 0 in place of the height, so the call above has to
    // be the one that builds the tabs.
    EXPECT_EQ(add_control_panel_tabs(), 0);
    EXPECT_EQ(tabPair.size(), before + 14);

    // Each tab is a pair of buttons, one for either place of its row. Their masks share no bit, so
    // a panel shows at most one of the two. On Surf (0x8, within 0x850a88) Main is drawn at y
    // 298.37 and Surf at 288.37, so the row holding the shown panel's tab is the one next to the
    // widgets.
    auto [main_a, main_b] = tabPair[before];
    auto* ma = static_cast<ButtonObject*>(main_a->record);
    EXPECT_EQ(ma->high_label, "Main");
    EXPECT_NEAR(ma->x, 0, 1e-12);
    EXPECT_NEAR(ma->y, 288.372093, 1e-6);
    EXPECT_NEAR(ma->width, 22.857143, 1e-6);
    EXPECT_NEAR(ma->height, 10, 1e-12);
    EXPECT_EQ(main_a->panel_mask, 0x7af547);
    EXPECT_EQ(main_b->panel_mask, 0x850a88);
    EXPECT_NEAR(static_cast<ButtonObject*>(main_b->record)->y, 298.372093, 1e-6);

    // Seven tabs make a row, so index 8 is the second tab of the second row. Its masks are those
    // of Main exchanged.
    auto [surf_a, surf_b] = tabPair[before + 8];
    EXPECT_EQ(static_cast<ButtonObject*>(surf_a->record)->high_label, "Surf");
    EXPECT_EQ(surf_a->panel_mask, 0x850a88);
    EXPECT_EQ(surf_b->panel_mask, 0x7af547);
    EXPECT_NEAR(static_cast<ButtonObject*>(surf_a->record)->y, 288.372093, 1e-6);
    EXPECT_NEAR(static_cast<ButtonObject*>(surf_b->record)->y, 298.372093, 1e-6);

    EXPECT_EQ(tabIndex.at("tcalc"), 0x4000);
    EXPECT_EQ(tabIndex.at("demob"), 0x800);
    EXPECT_EQ(tabIndex.size(), 14u);
    EXPECT_LE(tabIndex.max_load_factor(), 1.0f);

    // a tab's callback shows its panel with the subpanel last shown there
    open_control_panel(nullptr, nullptr, 1, 0, 0);
    set_control_panel_subpanel(0x1, 1);
    // Index 13 is the last of the 14 pairs. The callback gets the button's own id, which is how it
    // knows which panel to open.
    auto* da = static_cast<ButtonObject*>(tabPair[before + 13].first->record);  // DemoB
    da->callback(da->id);
    EXPECT_EQ(current_control_panel, 0x800);
    EXPECT_EQ(current_control_subpanel, 1);
    set_control_panel_subpanel(0, 0);
}

// The lines appear in debug mode and give the mask in decimal: 0x1000 is 4096 and 0x10000 is
// 65536. No leave line comes first because no panel is shown at the start, a state the tests here
// restore by ending with panel 0.
TEST(PanelHooks, DebugLinesOnEnterAndLeave) {
    initialize_GUI();
    par_debug_mode = 1;
    std::string out = printed([] {
        set_control_panel_subpanel(0x1000, 1);
        set_control_panel_subpanel(0x10000, 2);
    });
    par_debug_mode = 0;
    EXPECT_EQ(out, "Entering control panel #4096/1.\nLeaving cp #4096/1.\nEntering control panel #65536/2.\n");
    // The hooks are global, so they are taken out for later tests. This is done before the switch
    // back to panel 0, so that switch triggers none of them.
    nduiEnterFunc(nullptr);
    nduiLeaveFunc(nullptr);
    nduiSetnameFunc(nullptr);
    nduiDrawInitFunc(nullptr);
    set_control_panel_subpanel(0, 0);
}

// The search moves on by one character after a match, so overlapping matches count too: `aa' is
// found twice in `aaa'.
size_t count_of(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) n++;
    return n;
}

TEST(PanelHooks, EnterActionsOnceOrEveryTimeAndTheAnchorsButton) {
    initialize_GUI();
    char* saved_resources = nodarium_resource_directory;
    // The resource directory is a bare pointer into this string, so the string must live until the
    // saved pointer is put back.
    std::string folder = std::string(NODARIUM_SOURCE_RESOURCES) + "/resource";
    nodarium_resource_directory = folder.data();
    const size_t portals = portal.size();
    const std::string out = printed([] {
        // The order of visits separates what happens once from what repeats. TCalc and Lorenz are
        // entered twice but add one portal and one announcement, PComp is entered twice and prints
        // its note twice, and Cons prints its text on subpanel 1 but not on subpanel 2.
        set_control_panel_subpanel(0x4000, 1);   // TCalc, first built: its portal
        set_control_panel_subpanel(0x80000, 1);  // Cons: the entry text each time
        set_control_panel_subpanel(0x20000, 1);  // PComp: the note each time
        set_control_panel_subpanel(0x4000, 1);
        set_control_panel_subpanel(0x20000, 1);
        set_control_panel_subpanel(0x8000, 1);   // Lorenz: built and announced once
        set_control_panel_subpanel(0x8, 1);      // Surf: the camera widgets
        set_control_panel_subpanel(0x8000, 1);
        set_control_panel_subpanel(0x80000, 2);  // Cons on another subpanel: no entry text
    });
    nodarium_resource_directory = saved_resources;
    EXPECT_EQ(portal.size(), portals + 1);
    EXPECT_EQ(portal.back().name, "tcalc");
    EXPECT_EQ(portal.back().panel, 0x4000);
    EXPECT_EQ(count_of(out, "See the file `ProComp_README.html' in the Nodarium resource directory for commands and "
                            "options.\n"),
              2u);
    EXPECT_EQ(count_of(out, "add lorenz panel"), 1u);
    EXPECT_EQ(count_of(out, "Constructions: the panel's sliders"), 1u);
    EXPECT_TRUE(camera_panel_built);

    // the Dyna panel's anchors button shows whether anchors are drawn and on
    const int saved_mode = knot_drawing_mode, saved_anchor = par_anchor;
    // The button shows 1 when both the drawing bit 0x4000 and par_anchor are set. Clearing
    // par_anchor alone is enough to turn it off, but the flag is brought up to date only when the
    // Dyna panel, 0x1000, is drawn.
    knot_drawing_mode |= 0x4000;
    par_anchor = 1;
    draw_control_panel_init_actions(0x1000);
    EXPECT_EQ(anchors_shown, 1);
    par_anchor = 0;
    draw_control_panel_init_actions(0x1);  // another panel leaves it
    EXPECT_EQ(anchors_shown, 1);
    draw_control_panel_init_actions(0x1000);
    EXPECT_EQ(anchors_shown, 0);
    knot_drawing_mode = saved_mode, par_anchor = saved_anchor;

    nduiEnterFunc(nullptr);
    nduiLeaveFunc(nullptr);
    nduiSetnameFunc(nullptr);
    nduiDrawInitFunc(nullptr);
    set_control_panel_subpanel(0, 0);
}

// what the console shows (the Command Window or the log of a windowed run) while a test lives
std::string console_text;
// The text is appended, so a note that arrives in several pieces can still be found whole.
void to_console(const char* text) { console_text += text; }

TEST(PanelHooks, TheEntryNotesGoToTheConsoleNotToStandardOutput) {
    initialize_GUI();
    console_text.clear();
    // The console is redirected while standard output is captured, so each note can be looked for
    // in both places: it must be present in the one and absent from the other.
    console_window = to_console;
    const std::string out = printed([] {
        set_control_panel_subpanel(0x20000, 1);  // PComp: the note on its commands
        set_control_panel_subpanel(0x2000, 1);   // Bench: four line feeds
    });
    console_window = nullptr;
    const std::string note =
        "See the file `ProComp_README.html' in the Nodarium resource directory for commands and options.\n";
    EXPECT_NE(console_text.find(note), std::string::npos) << console_text;
    EXPECT_EQ(out.find(note), std::string::npos) << out;
    EXPECT_NE(console_text.find("\n\n\n\n"), std::string::npos) << console_text;
    EXPECT_EQ(out.find("\n\n\n\n"), std::string::npos) << out;
    nduiEnterFunc(nullptr);
    nduiLeaveFunc(nullptr);
    nduiSetnameFunc(nullptr);
    nduiDrawInitFunc(nullptr);
    set_control_panel_subpanel(0, 0);
}

}  // namespace
