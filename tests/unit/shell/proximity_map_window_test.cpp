// The proximity map window's keys and mouse on a stand-in display: the arrow keys wrap round the map,
// Page Up and Down climb and descend, "m" walks the measures, and the drags zoom, pan, turn in steps of
// 15 degrees and pick cells clamped to the map.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graphics/graphics.h"
#include "invariants/proximity_map.h"
#include "shell/proximity_map_window.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

using namespace knot_fixture;

namespace {

// a display that holds the modifier keys of the event and the viewport of a 432-pixel map window
struct MapDisplay : GraphicsServices {
    bool headless() const override { return false; }
    int held = 0;
    int modifiers() override { return held; }
    void read_viewport(int v[4]) override {
        v[0] = v[1] = 0;
        v[2] = v[3] = 432;
    }
};

constexpr int key_left = 100, key_up = 101, key_down = 103, key_page_up = 104, key_page_down = 105;
constexpr int left_button = 0, middle_button = 1, right_button = 2, down = 0, up = 1;

class ProximityMapWindow : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        install_graphics(&display);
        make_knot({circle(12, 3)});
        map_mode = 2;
        printed([] { map_refresh(); });
        map_init_pair();
        map_scale = 1;
        map_angle = map_xoff = map_yoff = 0;
        map_reshape(432, 432);
    }
    void TearDown() override {
        install_graphics(nullptr);
        map_mode = 1;
        map_scale = 1;
        map_angle = map_xoff = map_yoff = 0;
        map_init_pair();
    }
    MapDisplay display;
};

TEST_F(ProximityMapWindow, KeysMoveTheCellAndReportItsDistance) {
    std::string said = printed([] { map_special(key_left, 0, 0); });
    EXPECT_EQ(map_cylinderA, 11) << "left from the first column wraps to the last";
    EXPECT_EQ(said, "distance between beads 11 and 0 is " + std::to_string(map_distance(11, 0)) + "\n");
    printed([] {
        map_special(key_down, 0, 0);
        map_special(key_up, 0, 0);
        map_special(key_up, 0, 0);
    });
    EXPECT_EQ(map_cylinderB, 1);
    EXPECT_FALSE(map_draw_pair) << "the keys move the cell without marking it";

    // on the ring, beads closest in number are closest in space
    map_cylinderA = 3;
    map_cylinderB = 6;
    printed([] { map_special(key_page_down, 0, 0); });
    EXPECT_EQ(std::make_pair(map_cylinderA, map_cylinderB), std::make_pair(4, 5)) << "one step downhill";
    map_cylinderA = 3;
    map_cylinderB = 6;
    printed([] { map_kbd('.', 0, 0); });
    EXPECT_EQ(std::make_pair(map_cylinderA, map_cylinderB), std::make_pair(2, 7)) << "'.' steps uphill";
    said = printed([] { map_kbd(' ', 0, 0); });
    EXPECT_EQ(said.rfind("distance between beads 2 and 7 is ", 0), 0u) << said;

    said = printed([] {
        for (int k = 0; k < 4; k++) map_kbd('m', 0, 0);
    });
    EXPECT_EQ(said, "map mode is `lattice'\nmap mode is `angle'\nmap mode is `edges'\nmap mode is `beads'\n");
    EXPECT_EQ(map_mode, 2) << "four presses come back to the measure they started from";
}

TEST_F(ProximityMapWindow, DragsZoomPanTurnAndPick) {
    struct Case {
        const char* what;
        int button, held, dx;
        double scale, xoff, angle;
    };
    const Case cases[] = {
        {"right button: 102.2 pixels double the zoom (102 here)", right_button, 0, 102, std::pow(2.0, 102 / 102.2), 0, 0},
        {"shift zooms as the right button does", left_button, modifier_shift, -204, std::pow(2.0, -204 / 102.2), 0, 0},
        {"middle button pans a map width per window width", middle_button, 0, 216, 1, 6, 0},
        {"alt turns in steps of 15 degrees", left_button, modifier_alt, 37, 1, 0, 30},
        {"a turn backwards wraps into 0 .. 360", left_button, modifier_alt, -20, 1, 0, 330},
    };
    for (const Case& c : cases) {
        map_scale = 1;
        map_angle = map_xoff = 0;
        display.held = c.held;
        printed([&] {
            map_mouse(c.button, down, 100, 200);
            map_drag(100 + c.dx, 200);
            map_mouse(c.button, up, 100 + c.dx, 200);
        });
        EXPECT_NEAR(map_scale, c.scale, 1e-12) << c.what;
        EXPECT_NEAR(map_xoff, c.xoff, 1e-12) << c.what;
        EXPECT_NEAR(map_angle, c.angle, 1e-12) << c.what;
        EXPECT_EQ(map_drag_mode, 0) << c.what << ": the release ends the drag";
    }
    // with the stand-in's plain matrices the window spans two cells; a pick far outside is clamped
    display.held = 0;
    map_scale = 1;
    map_angle = 0;
    printed([] { map_mouse(left_button, down, 5000, 3000); });
    EXPECT_TRUE(map_draw_pair);
    EXPECT_EQ(map_cylinderA, 11);
    EXPECT_EQ(map_cylinderB, 0);
}

}  // namespace
