// Window arithmetic: the aspect forms of `resize`, the root arrangement's view square, the pop-up
// menu's panel entries, and names of windows.
#include <gtest/gtest.h>

#include <string>

#include "shell/menus.h"
#include "shell/windows.h"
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
