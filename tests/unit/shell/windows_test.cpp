// Window arithmetic: the aspect forms of `resize`, the root arrangement's view square, the pop-up
// menu's panel entries, and names of windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

struct PlaceCase {
    const char* what;
    WindowPlace planned;
    int screen_width, screen_height;
    WindowPlace placed;
};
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

TEST(WindowNames, UnknownNamesListTheChoices) {
    EXPECT_EQ(windowIDfromTitle("monitor", true), 2);
    EXPECT_EQ(windowIDfromTitle("all", true), 4005);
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
    ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
    const std::string folder = testing::TempDir() + "create_local";
    mkdir(folder.c_str(), 0700);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    if (!first_path_entry) push_path_entry(first_path_entry, ".");
    remove("probe.nds");
    std::ofstream("probe-template.nds") << "echo from the template\n";
    const std::string out = printed([] { EXPECT_EQ(create_local_file("probe.nds"), 1); });
    EXPECT_EQ(out.rfind("created `probe.nds' in current working directory\n", 0), 0u) << out;
    std::stringstream made;
    made << std::ifstream("probe.nds").rdbuf();
    EXPECT_EQ(made.str().rfind("% created file ", 0), 0u);
    EXPECT_NE(made.str().find("\necho from the template\n"), std::string::npos);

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

struct ScreenGraphics : RecordingGraphics {
    std::vector<ScreenFrame> frames;
    std::vector<ScreenFrame> screens() override { return frames; }
};

TEST(Screens, RatiosAndMovesOnATwoScreenDesktop) {
    ScreenGraphics g;
    g.frames = {{0, 0, 1440, 900}, {1440, 0, 1920, 1080}};
    install_graphics(&g);
    getScreenInfo();
    install_graphics(nullptr);
    ASSERT_EQ(numScreens, 2);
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
    std::vector<std::string> labels;
    int attached = 0;
    void add_menu_entry(const char* label, int) override { labels.push_back(label); }
    void add_sub_menu(const char* label, int) override { labels.push_back(std::string("> ") + label); }
    void attach_menu_right_button() override { attached++; }
    bool has(const std::string& label) const {
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    }
};

TEST(PopUpMenu, TheTreeAndItsCompanionEntries) {
    WithRecordingGraphics with;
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
    g.labels.clear();
    setup_menus();
    EXPECT_TRUE(g.has("> Extras"));
    EXPECT_TRUE(g.has("Viewer"));
    EXPECT_FALSE(g.has("Sketchbook"));

    ComplaintCollector complaints;
    for (int k = 0; k < 21; k++) menu_cpanel_colour("scheme", "colour init");
    ASSERT_EQ(complaints.seen().size(), 1u);
    EXPECT_EQ(complaints.seen()[0], "!Too many entries in menu");
    install_graphics(&with.g);
    window_info[2] = saved;
}

}  // namespace
