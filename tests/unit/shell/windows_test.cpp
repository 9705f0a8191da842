// Window arithmetic: the aspect forms of `resize`, the root arrangement's view square, the start places
// by the windows' frames, the pop-up menu's panel entries, and names of windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/menus.h"
#include "command/shell/menus_commands.h"
#include "shell/windows.h"
#include "graphics/window_records.h"
#include "support/complaints.h"
#include "support/printed.h"

namespace {

TEST(Aspect, TheGivenSideRisesUntilTheOtherIsWhole) {
    int w = 0, h = 0;
    ASSERT_TRUE(aspect_size(16, 9, 500, true, &w, &h));
    EXPECT_EQ(w, 896);
    EXPECT_EQ(h, 504);
    ASSERT_TRUE(aspect_size(32, 18, 900, false, &w, &h));
    EXPECT_EQ(w, 912) << "32:18 is 16:9, and 9 x 900 / 16 is not whole until the width is 912";
    EXPECT_EQ(h, 513);
}

TEST(Aspect, RefusedRatiosAndSides) {
    ComplaintCollector complaints;
    int w = 0, h = 0;
    // The first four calls are refused with one complaint each, and the complaints are compared in
    // call order. The fifth passes because the ratio is reduced before it is judged.
    EXPECT_FALSE(aspect_size(30, 1, 500, true, &w, &h));
    EXPECT_FALSE(aspect_size(1, 30, 800, false, &w, &h));
    EXPECT_FALSE(aspect_size(0, 1, 500, true, &w, &h));
    EXPECT_FALSE(aspect_size(4, 3, 19, true, &w, &h));
    EXPECT_TRUE(aspect_size(40, 20, 100, true, &w, &h)) << "40:20 reduces to 2:1";
    ASSERT_EQ(complaints.seen().size(), 4u);
    EXPECT_EQ(complaints.seen()[0], "!uncomfortable with an aspect ratio of 30:1");
    EXPECT_EQ(complaints.seen()[1], "!uncomfortable with an aspect ratio of 1:30");
    EXPECT_EQ(complaints.seen()[2], "!one or more absurd values given");
}

TEST(RootArrangement, TheViewSquare) {
    EXPECT_EQ(root_view_side(1256), 827);
    EXPECT_EQ(root_view_side(100), 66);
}

// One row: a planned place, the screen it must fit and the place expected.
struct PlaceCase {
    const char* what;
    WindowPlace planned;
    int screen_width, screen_height;
    WindowPlace placed;
};
// A place that sticks out is moved first and narrowed only if it is larger than the screen. In the
// third row 633 + 648 = 1281 passes 1024, so x becomes 1024 - 648 = 376. In the fourth the height
// 825 exceeds 800, so it is cut to 800 and y becomes 0.
const PlaceCase place_cases[] = {
    {"a place within the screen stays", {813, 731, 616, 128}, 1440, 900, {813, 731, 616, 128}},
    {"touching the far edges is within", {0, 0, 1024, 768}, 1024, 768, {0, 0, 1024, 768}},
    {"past the right edge: moved left, not narrowed", {633, 600, 648, 126}, 1024, 768, {376, 600, 648, 126}},
    {"past the bottom: moved up", {0, 15, 428, 825}, 1280, 800, {0, 0, 428, 800}},
    {"wider than the screen: narrowed to it at x 0", {4, 44, 1000, 200}, 800, 600, {0, 44, 800, 200}},
    {"before the left and top edges: moved onto the screen", {-20, -5, 100, 100}, 800, 600, {0, 0, 100, 100}},
    {"no screen measured: the place stands", {633, 600, 648, 126}, 0, 0, {633, 600, 648, 126}},
};

TEST(WindowPlaces, MovedAndNarrowedOntoTheScreen) {
    for (const PlaceCase& c : place_cases) {
        const WindowPlace at = place_within_screen(c.planned, c.screen_width, c.screen_height);
        EXPECT_EQ(at.x, c.placed.x) << c.what;
        EXPECT_EQ(at.y, c.placed.y) << c.what;
        EXPECT_EQ(at.width, c.placed.width) << c.what;
        EXPECT_EQ(at.height, c.placed.height) << c.what;
    }
}

TEST(WindowPlaces, PlacesMeetWhenTheyOverlapOrTouch) {
    const WindowPlace a{0, 0, 100, 100};
    EXPECT_TRUE(places_meet(a, {50, 50, 100, 100}));
    // The first place covers columns 0 to 99, so one starting at 100 leaves no free pixel and
    // counts as meeting; starting at 101 leaves one and does not.
    EXPECT_TRUE(places_meet(a, {100, 0, 10, 10})) << "side by side, no pixel between";
    EXPECT_TRUE(places_meet(a, {20, 20, 10, 10})) << "one inside the other";
    EXPECT_FALSE(places_meet(a, {101, 0, 10, 10}));
    EXPECT_FALSE(places_meet(a, {0, 101, 10, 10}));
}

// When found is false no free place exists, and placed is then the fallback, which may cover the
// other windows.
struct CommandPlaceCase {
    const char* what;
    WindowPlace planned;
    std::vector<WindowPlace> others;  // the view window's place, then the control panel's
    int screen_width, screen_height;
    bool found;
    WindowPlace placed;
};
// New places keep 8 pixels from a neighbour. Below the view that ends at 15 + 645 = 660, y is 668,
// and the width stops at 753 - 8 = 745 before the panel. In the row cut at the edge, moving to x
// 376 would cover the view, which ends at 623, so the window stays at 633 with 1024 - 633 = 391
// pixels.
const CommandPlaceCase command_place_cases[] = {
    {"a free planned place stays", {813, 731, 616, 128}, {{4, 44, 800, 800}, {813, 15, 344, 663}}, 1440, 900, true,
     {813, 731, 616, 128}},
    {"moved onto the screen when that leaves the others free", {633, 600, 648, 126}, {{4, 44, 619, 619},
     {633, 15, 283, 545}}, 1366, 768, true, {633, 600, 648, 126}},
    {"cut at the screen's edge where moving onto it would cover the view", {633, 600, 648, 126},
     {{4, 44, 619, 619}, {633, 15, 283, 545}}, 1024, 768, true, {633, 600, 391, 126}},
    {"below the view, narrowed to end before the panel that reaches the bottom", {0, 565, 1271, 126},
     {{0, 15, 645, 645}, {753, 0, 415, 800}}, 1280, 800, true, {0, 668, 745, 126}},
    {"below both, nearest first, at its full width", {0, 789, 1271, 126}, {{0, 15, 826, 826}, {843, 15, 428, 825}},
     1280, 1024, true, {0, 848, 1271, 126}},
    {"without the panel: below the view at its full width", {0, 565, 1271, 126}, {{0, 15, 645, 645}}, 1280, 800,
     true, {0, 668, 1271, 126}},
    {"no room below: the planned place moved onto the screen", {633, 600, 648, 126},
     {{4, 0, 619, 600}, {517, 15, 283, 545}}, 800, 600, false, {152, 474, 648, 126}},
    {"never narrower than the side layouts' width", {0, 565, 1271, 126}, {{0, 15, 645, 645}, {290, 0, 415, 800}},
     1280, 800, false, {0, 565, 1271, 126}},
};

TEST(WindowPlaces, TheCommandWindowLeavesTheOthersFree) {
    for (const CommandPlaceCase& c : command_place_cases) {
        // Starts as the opposite of the expected answer, so a call that never writes it fails the
        // check.
        bool found = !c.found;
        const WindowPlace at = command_window_place(c.planned, c.others, c.screen_width, c.screen_height, &found);
        EXPECT_EQ(found, c.found) << c.what;
        EXPECT_EQ(at.x, c.placed.x) << c.what;
        EXPECT_EQ(at.y, c.placed.y) << c.what;
        EXPECT_EQ(at.width, c.placed.width) << c.what;
        EXPECT_EQ(at.height, c.placed.height) << c.what;
        // The fallback place is allowed to overlap, so only rows with a free place go on to the
        // check below.
        if (!c.found) continue;
        for (const WindowPlace& o : c.others) EXPECT_FALSE(places_meet(at, o)) << c.what;
    }
}

TEST(WindowPlaces, TheViewGivesWayToThePanelOnItsRight) {
    // The panel starts at 711, so the view may be 711 - 8 = 703 wide, and its height follows to
    // keep it square.
    const WindowPlace shrunk = view_place_beside_panel({0, 15, 827, 827}, {711, 15, 361, 695});
    EXPECT_EQ(shrunk.x, 0);
    EXPECT_EQ(shrunk.y, 15);
    EXPECT_EQ(shrunk.width, 703);
    EXPECT_EQ(shrunk.height, 703);
    EXPECT_EQ(view_place_beside_panel({4, 44, 800, 800}, {813, 15, 344, 663}).width, 800) << "apart already";
    EXPECT_EQ(view_place_beside_panel({300, 15, 600, 600}, {100, 15, 300, 600}).width, 600) << "panel on its left";
    // Here 300 - 8 = 292 would be left, less than half of 800, so the view keeps its size and the
    // overlap stays.
    EXPECT_EQ(view_place_beside_panel({0, 15, 800, 800}, {300, 15, 300, 600}).width, 800) << "less than half left";
}

// the start plans of four screens (view, panel as it opens, Command Window) and the frames of two managers
const StartPlaces plan_1024x768 = {{4, 44, 619, 619}, {633, 15, 283, 545}, {633, 600, 648, 126}};
// The three places are the view, the panel and the Command Window, in that order, and give the
// windows' sizes without a frame.
const StartPlaces plan_1280x800 = {{0, 15, 645, 645}, {753, 0, 415, 800}, {0, 565, 1271, 126}};
const StartPlaces plan_1280x1024 = {{0, 15, 826, 826}, {843, 15, 428, 825}, {0, 789, 1271, 126}};
const StartPlaces plan_1440x900 = {{4, 44, 800, 800}, {813, 15, 344, 663}, {813, 731, 616, 128}};
// The first two numbers widen a window and the last two make it taller: with title_bar an 800 by
// 800 view has a frame of 802 by 825.
const FrameExtents no_frame{}, title_bar{1, 1, 20, 5}, bordered{2, 2, 29, 2};

// The plan holds inner sizes, while frames holds the expected outer places with the extents added.
// The room flag is both passed to start_frames and used to decide whether the frames must stay
// apart.
struct StartFramesCase {
    const char* what;
    StartPlaces plan;
    FrameExtents extents;
    ScreenArea area;
    bool room;
    StartPlaces frames;
};
// With title bars on 1280 by 800, the Command Window's frame is 126 + 25 = 151 high and sits at
// 800 - 151 = 649. The view's frame must end 8 pixels above that, at 641, so it is 641 - 15 = 626
// high; less the 25 of the frame this gives a 601-pixel square, 603 wide with its borders.
const StartFramesCase start_frames_cases[] = {
    {"no manager: the view made smaller for a Command Window wide enough to read", plan_1024x768, no_frame,
     {0, 0, 1024, 768}, true, {{4, 44, 590, 590}, {633, 15, 283, 545}, {376, 642, 648, 126}}},
    {"no manager: the planned places stand", plan_1440x900, no_frame, {0, 0, 1440, 900}, true, plan_1440x900},
    {"title bars: the panel made smaller at its shape, the Command Window below a smaller view, before the panel",
     plan_1280x800, title_bar, {0, 0, 1280, 800}, true, {{0, 15, 603, 626}, {753, 0, 404, 800}, {0, 649, 745, 151}}},
    {"title bars: below the panel, nearest first", plan_1280x1024, title_bar, {0, 0, 1280, 1024}, true,
     {{0, 15, 828, 851}, {843, 15, 430, 850}, {0, 873, 1273, 151}}},
    {"title bars: the planned places stand", plan_1440x900, title_bar, {0, 0, 1440, 900}, true,
     {{4, 44, 802, 825}, {813, 15, 346, 688}, {813, 731, 618, 153}}},
    {"borders: no room below the panel, so the view gives way", plan_1280x1024, bordered, {0, 0, 1280, 1024}, true,
     {{0, 15, 817, 844}, {843, 15, 432, 856}, {0, 867, 835, 157}}},
    {"borders: the view made smaller, the Command Window at the screen's bottom right", plan_1024x768, bordered,
     {0, 0, 1024, 768}, true, {{4, 44, 532, 559}, {633, 15, 287, 576}, {372, 611, 652, 157}}},
    {"a bar above and a dock below lie outside the usable area", plan_1280x800, title_bar, {0, 30, 1280, 730}, true,
     {{0, 30, 548, 571}, {753, 30, 367, 730}, {0, 609, 745, 151}}},
    {"a small screen: each frame moved into it, the Command Window over the panel", plan_1024x768, title_bar,
     {0, 0, 800, 600}, false, {{4, 0, 621, 600}, {515, 15, 285, 570}, {150, 449, 650, 151}}},
};

TEST(WindowPlaces, StartFramesKeepTheirRules) {
    for (const StartFramesCase& c : start_frames_cases) {
        const FrameExtents e[3] = {c.extents, c.extents, c.extents};
        const StartPlaces at = start_frames(c.plan, e, c.area, c.room, true, true);
        // Pointers to members let one loop compare the three windows of the result with those of
        // the row.
        const WindowPlace StartPlaces::*const member[3] = {&StartPlaces::view, &StartPlaces::panel,
                                                           &StartPlaces::command};
        for (const auto m : member) {
            const WindowPlace &got = at.*m, &want = c.frames.*m;
            EXPECT_EQ(std::vector<int>({got.x, got.y, got.width, got.height}),
                      std::vector<int>({want.x, want.y, want.width, want.height}))
                << c.what;
            // A place already inside the area comes back unchanged, so equality with the input is
            // the test that the frame lies within it.
            const WindowPlace in_area = place_within_area(got, c.area);
            EXPECT_TRUE(in_area.x == got.x && in_area.y == got.y && in_area.width == got.width &&
                        in_area.height == got.height)
                << c.what << ": a frame outside the area";
        }
        // Without room the Command Window may lie over the panel, and the rules below are not
        // required.
        if (!c.room) continue;
        EXPECT_FALSE(places_meet(at.view, at.panel)) << c.what;
        EXPECT_FALSE(places_meet(at.view, at.command)) << c.what;
        EXPECT_FALSE(places_meet(at.panel, at.command)) << c.what;
        // The frame is taken off again because the square view, the readable width and the panel's
        // shape are rules about the contents, not the frame.
        const WindowPlace view = inner_place(at.view, c.extents), panel = inner_place(at.panel, c.extents);
        EXPECT_EQ(view.width, view.height) << c.what << ": the view stays square";
        EXPECT_GE(inner_place(at.command, c.extents).width, readable_start_command_window) << c.what;
        // Whole pixels prevent an exact match, hence the tolerance: a panel of 415 by 800 made
        // smaller to 402 by 775 changes its ratio from 0.5188 to 0.5187.
        EXPECT_NEAR(static_cast<double>(panel.width) / panel.height,
                    static_cast<double>(c.plan.panel.width) / c.plan.panel.height, 0.01)
            << c.what << ": the panel keeps its shape";
    }
}

TEST(WindowNames, UnknownNamesListTheChoices) {
    EXPECT_EQ(windowIDfromTitle("monitor", true), 2);
    EXPECT_EQ(windowIDfromTitle("all", true), 4005);
    // The inner check runs while the output is captured, so a single call proves both the value
    // returned for an unknown name and the list printed.
    EXPECT_EQ(printed([] { EXPECT_EQ(windowIDfromTitle("nosuch", false), 1022); }),
              "*** no window with name `nosuch'\nchoose from: all arena command cpanel monitor panel view\n");
}

struct PanelCase {
    const char* label;
    int panel, subpanel;
};
const PanelCase panel_cases[] = {{"Vexilon-X", 9, 3}, {"DNA Looping", 19, 1}, {"Main", 0, 0}, {"Vexilon-R", 9, 2}};

TEST(PopUpMenu, PanelEntriesSelectPanelAndSubpanel) {
    for (const PanelCase& c : panel_cases) {
        // A menu entry carries one integer, so panel and subpanel are packed into it and unpacked
        // here. Starting at -1 exposes an output that was not written, since 0 is a valid answer.
        int panel = -1, subpanel = -1;
        panel_entry_target(panel_entry_value(c.label), &panel, &subpanel);
        EXPECT_EQ(panel, c.panel) << c.label;
        EXPECT_EQ(subpanel, c.subpanel) << c.label;
    }
}

}  // namespace

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "foundation/files.h"
#include "support/recording_graphics.h"

namespace {

TEST(CreateLocal, CopiesTheTemplateOnceAndLeavesAnExistingFileAlone) {
    char saved[4096];
    // The test changes the working directory of the whole process, so the old one is kept and
    // restored at the end.
    ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
    const std::string folder = testing::TempDir() + "create_local";
    // The result is not checked because the folder may still exist from an earlier run; the chdir
    // below fails if it is really absent.
    mkdir(folder.c_str(), 0700);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    if (!first_path_entry) push_path_entry(first_path_entry, ".");
    // A file left by an earlier run would make the first creation refuse.
    remove("probe.nds");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // template is read.
    std::ofstream("probe-template.nds") << "echo from the template\n";
    const std::string out = printed([] { EXPECT_EQ(create_local_file("probe.nds"), 1); });
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and lets further output follow.
    EXPECT_EQ(out.rfind("created `probe.nds' in current working directory\n", 0), 0u) << out;
    std::stringstream made;
    made << std::ifstream("probe.nds").rdbuf();
    EXPECT_EQ(made.str().rfind("% created file ", 0), 0u);
    EXPECT_NE(made.str().find("\necho from the template\n"), std::string::npos);

    // Text that differs from the template, so that overwriting would show when the file is read
    // back.
    std::ofstream("probe.nds") << "mine\n";
    ComplaintCollector complaints;
    EXPECT_EQ(create_local_file("probe.nds"), 0);
    ASSERT_EQ(complaints.seen().size(), 1u);
    EXPECT_EQ(complaints.seen()[0], "!file `probe.nds' already exists");
    std::stringstream kept;
    kept << std::ifstream("probe.nds").rdbuf();
    EXPECT_EQ(kept.str(), "mine\n");
    remove("probe.nds");
    remove("probe-template.nds");
    ASSERT_EQ(chdir(saved), 0);
}

// Reports whatever screens a test lists, so a desktop can be described without one being present.
struct ScreenGraphics : RecordingGraphics {
    std::vector<ScreenFrame> frames;
    std::vector<ScreenFrame> screens() override { return frames; }
};

TEST(Screens, RatiosAndMovesOnATwoScreenDesktop) {
    ScreenGraphics g;
    g.frames = {{0, 0, 1440, 900}, {1440, 0, 1920, 1080}};
    install_graphics(&g);
    getScreenInfo();
    // The measured screens are kept in globals, so the display can go now; leaving it installed
    // would keep a pointer to a local object after the test.
    install_graphics(nullptr);
    ASSERT_EQ(numScreens, 2);
    // The sides are divided by their greatest common divisor: 1440 and 900 by 180 give 8:5, and
    // 1920 and 1080 by 120 give 16:9.
    EXPECT_EQ(screenRect[0].ratio_w, 8);
    EXPECT_EQ(screenRect[0].ratio_h, 5);
    EXPECT_EQ(screenRect[1].ratio_w, 16);
    EXPECT_EQ(screenRect[1].ratio_h, 9);
    EXPECT_EQ(printed([] { moveToScreen(1); }), "moving to screen 1 (1920 x 1080 at 1440, 0)\n");
    ComplaintCollector complaints;
    moveToScreen(7);
    ASSERT_EQ(complaints.seen().size(), 1u);
    EXPECT_EQ(complaints.seen()[0], "!no screen 7 found!");
}

}  // namespace

namespace {

// records the menu tree as labels
struct MenuGraphics : RecordingGraphics {
    // Labels stay in the order they were added, which lets a test ask for the last entry of the
    // tree.
    std::vector<std::string> labels;
    int attached = 0;
    void add_menu_entry(const char* label, int) override { labels.push_back(label); }
    // The mark keeps a submenu apart from a plain entry of the same name when has compares whole
    // labels.
    void add_sub_menu(const char* label, int) override { labels.push_back(std::string("> ") + label); }
    void attach_menu_right_button() override { attached++; }
    bool has(const std::string& label) const {
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    }
};

TEST(PopUpMenu, TheTreeAndItsCompanionEntries) {
    WithRecordingGraphics with;
    // The window record is global, so it is saved before being marked open here and put back at
    // the end.
    WindowInfo saved = window_info[2];
    window_info[2].open = 1;
    window_info[2].id = 2;
    MenuGraphics g;
    install_graphics(&g);
    setup_menus();
    EXPECT_EQ(g.attached, 1) << "attached to the Command Window only";
    EXPECT_TRUE(g.has("> Window Layout"));
    EXPECT_TRUE(g.has("Vexilon-X"));
    EXPECT_TRUE(g.has("Reference Manual (Lua 5.4)"));
    EXPECT_FALSE(g.has("> Extras")) << "no companion application registered";
    EXPECT_EQ(g.labels.back(), "exit");

    char words[2][command_word_size] = {"menu", "NodariumViewer"};
    menu_command(words, nullptr, nullptr, nullptr, 1);
    // setup_menus builds the whole tree again, so the old labels are dropped to keep the two trees
    // from being mixed.
    g.labels.clear();
    setup_menus();
    EXPECT_TRUE(g.has("> Extras"));
    EXPECT_TRUE(g.has("Viewer"));
    EXPECT_FALSE(g.has("Sketchbook"));

    ComplaintCollector complaints;
    // Exactly one complaint for 21 additions means that 20 were accepted and the last was refused.
    for (int k = 0; k < 21; k++) menu_cpanel_colour("scheme", "colour init");
    ASSERT_EQ(complaints.seen().size(), 1u);
    EXPECT_EQ(complaints.seen()[0], "!Too many entries in menu");
    // g is destroyed before the recorder declared at the top, so that one is installed again
    // first; otherwise the installed pointer would outlive its object.
    install_graphics(&with.g);
    window_info[2] = saved;
}

}  // namespace
