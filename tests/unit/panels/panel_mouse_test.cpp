// The pointer on synthetic events in panel units: which object a press hits, button clicks and cancelled
// clicks, radio choices, and knob drags (a hidden slider still takes them, an inactive object none).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "foundation/registry.h"
#include "panels/control_panel.h"
#include "panels/panel_mouse.h"
#include "panels/toolkit.h"
#include "shell/windows.h"
#include "support/printed.h"

namespace {

constexpr int P = 1 << 24;
constexpr int left = 0, down = 0, up = 1;

int clicks = 0, last_id = 0;
void on_click(int id) {
    ++clicks;
    last_id = id;
}
int radio_old = -1;
void on_radio(int old, int*) { radio_old = old; }

TEST(PanelPointer, HitsClicksChoicesAndDrags) {
    int state = 0, choice = 1;
    double value = 5;
    PanelObject* button = add_button(10, 10, 20, 10, &state, on_click, 7, "Go", "Stop", 1, 2, P);
    PanelObject* shadow = add_button(10, 10, 20, 10, nullptr, on_click, 8, "Under", nullptr, 1, 1, P);
    add_radio_button2(50, 10, 30, 12, 0, &choice, "a|b|c", on_radio, P, 1);
    PanelObject* slider = add_slider(0x82, &value, nullptr, "v", nullptr, P, 0, 40, 12, 121, 0, 10);
    PanelObject* label = add_label(0, 100, 50, 10, "text", P);
    set_control_panel_subpanel(P, 1);

    // the first in list order wins; the box is strict; labels are never hit
    EXPECT_EQ(panel_object_at(20, 15), button);
    EXPECT_EQ(panel_object_at(10, 15), nullptr);
    EXPECT_EQ(panel_object_at(20, 105), nullptr);
    (void)label;
    button->active = 0;
    EXPECT_EQ(panel_object_at(20, 15), shadow);
    button->active = 1;

    // a click toggles the state, runs the callback and files the low label
    EXPECT_TRUE(cave_cpanel_button_up_down(left, down, 20, 15));
    EXPECT_EQ(static_cast<ButtonObject*>(button->record)->high_colour,
              static_cast<ButtonObject*>(button->record)->press_colour);
    cave_cpanel_button_up_down(left, up, 20, 15);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(last_id, 7);
    EXPECT_EQ(lastButtonProcessed, "Stop");
    EXPECT_EQ(static_cast<ButtonObject*>(button->record)->high_colour, 1);

    // dragged off before the release: nothing happens
    cave_cpanel_button_up_down(left, down, 20, 15);
    cave_cpanel_drag(100, 100);
    cave_cpanel_button_up_down(left, up, 100, 100);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cpanel_mouse_mode, -1);

    // radio: rows of 4 units, item 0 on top; the second item's knob centre is (52, 16)
    cave_cpanel_button_up_down(left, down, 52, 16.5);
    cave_cpanel_button_up_down(left, up, 52, 16.5);
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(radio_old, 1);
    radio_old = -1;
    cave_cpanel_button_up_down(left, down, 70, 20);  // on the item text: taken, changes nothing
    cave_cpanel_button_up_down(left, up, 70, 20);
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(radio_old, -1);

    // slider: a press beside the knob moves nothing; on the knob it drags, also when hidden
    auto* s = static_cast<SliderObject*>(slider->record);
    slider->hidden = 1;
    cave_cpanel_button_up_down(left, down, s->knob_x1 + 3, 45);
    cave_cpanel_drag(s->knob_x1 + 20, 45);
    EXPECT_EQ(value, 5);
    const double kx = s->knob_x + 1;
    cave_cpanel_button_up_down(left, down, kx, 45);
    EXPECT_EQ(cpanel_mouse_mode, 0);
    cave_cpanel_drag(kx + 16, 45);  // a quarter of the 64-unit travel
    cave_cpanel_button_up_down(left, up, kx + 16, 45);
    EXPECT_DOUBLE_EQ(value, 7.5);
    EXPECT_EQ(s->knob_colour, cpanel_sbutton_colour);
    set_control_panel_subpanel(0, 0);
}

TEST(PanelPointer, PixelsToPanelUnits) {
    WindowInfo saved = window_info[1];
    window_info[1].width = 344;
    window_info[1].height = 663;
    window_info[1].xmin = window_info[1].ymin = 0;
    window_info[1].xmax = 160;
    window_info[1].ymax = 160.0 * 663 / 344;
    double px, py;
    cpanel_mouse_to_internal(0, 663, &px, &py);
    EXPECT_DOUBLE_EQ(px, 0);
    EXPECT_DOUBLE_EQ(py, 0);
    cpanel_mouse_to_internal(172, 0, &px, &py);
    EXPECT_DOUBLE_EQ(px, 80);
    EXPECT_NEAR(py, 308.372093, 1e-6);
    window_info[1] = saved;
}

int slider_calls = 0;
void on_slider() { ++slider_calls; }

// the keys of one entry, fed after the entry opened on a slider holding start
struct EntryCase {
    const char* what;
    bool int_only;
    double start;
    std::vector<int> keys;
    double expected;
    int mode_after;
};

TEST(PanelValueEntry, KeysEditTheTextAndReturnAppliesIt) {
    const EntryCase cases[] = {
        {"a typed double is not held to the range", false, 3, {8, 8, '1', '2', '.', '5', 13}, 12.5, -1},
        {"the entry starts from the value without trailing zeros", false, 2.5, {'1', 13}, 2.51, -1},
        {"a minus only goes in front", false, 7, {'-', 203, 203, '-', 13}, -7, -1},
        {"a ninth character is refused", false, 0, {8, 8, '1', '2', '3', '4', '5', '6', '7', '8', '9', 13}, 12345678, -1},
        {"a second point is refused", false, 1.5, {'.', '2', 13}, 1.52, -1},
        {"escape leaves the value", false, 4, {8, '9', 27}, 4, -1},
        {"an emptied text leaves the value", false, 6, {8, 8, 13}, 6, -1},
        {"delete takes the character at the cursor", false, 35, {203, 203, 203, 127, 13}, 5, -1},
        {"cursor keys move within the text", false, 12, {203, 203, 203, '9', 201, 201, 201, 201, '7', 13}, 912.7, -1},
        {"an int-only slider takes no point", true, 42, {'.', '5', 13}, 425, -1},
        {"control keys are ignored and the entry goes on", false, 1, {3, 24, 'x'}, 1, 3},
    };
    for (const EntryCase& c : cases) {
        double value = c.start;
        int ivalue = int(c.start);
        PanelObject* o = c.int_only ? add_slider(0x82, nullptr, &ivalue, "i", on_slider, P, 0, 40, 12, 121, 0, 100)
                                    : add_slider(0x82, &value, nullptr, "d", on_slider, P, 0, 40, 12, 121, 0, 10);
        slider_calls = 0;
        process_slider_enter_value(static_cast<SliderObject*>(o->record));
        EXPECT_EQ(cpanel_mouse_mode, 3) << c.what;
        for (int k : c.keys) control_panel_keyboard_function(static_cast<unsigned char>(k), 0, 0);
        EXPECT_DOUBLE_EQ(c.int_only ? ivalue : value, c.expected) << c.what;
        EXPECT_EQ(cpanel_mouse_mode, c.mode_after) << c.what;
        const bool applied = c.keys.back() == 13 && c.expected != c.start;
        EXPECT_EQ(slider_calls, applied ? 1 : 0) << c.what;
        cpanel_mouse_mode = -1;
    }
}

TEST(PanelValueEntry, StartingTextsAndSpecialKeys) {
    double value = 3;
    PanelObject* o = add_slider(0x82, &value, nullptr, "d", nullptr, P, 0, 40, 12, 121, 0, 10);
    auto* s = static_cast<SliderObject*>(o->record);
    process_slider_enter_value(s);
    EXPECT_STREQ(slider_entry_text, "3.");
    EXPECT_EQ(slider_entry_cursor, 2);
    value = 1234.56789;
    process_slider_enter_value(s);
    EXPECT_STREQ(slider_entry_text, "1234.56");  // cut to 7 characters
    control_panel_special_function(100, 0, 0);    // any special key but right: left
    EXPECT_EQ(slider_entry_cursor, 6);
    control_panel_special_function(102, 0, 0);
    control_panel_special_function(102, 0, 0);
    EXPECT_EQ(slider_entry_cursor, 7);
    slider_entry_cursor = 12;  // out of range: reported, nothing typed
    const std::string out = printed([] { control_panel_keyboard_function('5', 0, 0); });
    EXPECT_NE(out.find("impossible value for cursor position detected!"), std::string::npos);
    EXPECT_STREQ(slider_entry_text, "1234.56");
    cpanel_mouse_mode = -1;
}

TEST(PanelDoubleClick, ValueBoxTypesLabelResetsPressesEndTheEntry) {
    constexpr int Q = 1 << 25;  // a panel of this test's objects alone
    double a = 2, b = 5;
    int n = 7;
    int state = 0;
    PanelObject* first = add_slider(0x82, &a, nullptr, "a", on_slider, Q, 0, 40, 12, 121, 0, 10);
    PanelObject* second = add_slider(0x82, &b, nullptr, "b", on_slider, Q, 0, 60, 12, 121, 0, 10);
    PanelObject* counter = add_slider(0x82, nullptr, &n, "n", on_slider, Q, 0, 80, 12, 121, 0, 10);
    add_button(10, 120, 20, 10, &state, nullptr, 1, "B", "b", 1, 2, Q);
    set_control_panel_subpanel(Q, 1);
    auto* sa = static_cast<SliderObject*>(first->record);
    auto* sb = static_cast<SliderObject*>(second->record);
    auto* sn = static_cast<SliderObject*>(counter->record);
    auto press = [](double x, double y) {
        cave_cpanel_button_up_down(left, down, x, y);
        control_panel_mouse_down_up(left, up, 0, 0);
    };
    auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(250)); };

    // two presses on different sliders, the second in a value box: a double click opens the entry
    pause();
    press(sa->knob_x + 1, 45);
    press(sb->value_x + 5, 65);
    EXPECT_EQ(cpanel_mouse_mode, 3);
    EXPECT_EQ(the_slider, sb);
    // a release keeps it, a press on nothing keeps it, a press on a button ends it unapplied
    control_panel_keyboard_function('9', 0, 0);
    cave_cpanel_button_up_down(left, down, 150, 200);
    EXPECT_EQ(cpanel_mouse_mode, 3);
    cave_cpanel_button_up_down(left, down, 20, 125);
    EXPECT_EQ(cpanel_mouse_mode, 1);
    cave_cpanel_button_up_down(left, up, 20, 125);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(state, 1);

    // presses far apart are single ones: a press in the value box alone moves nothing
    pause();
    press(sb->value_x + 5, 65);
    pause();
    press(sb->value_x + 5, 65);
    EXPECT_EQ(cpanel_mouse_mode, -1);

    // a double click on the label brings back the first value (an int-only slider its first int)
    a = 9;
    n = 1;
    slider_calls = 0;
    pause();
    press(sa->label_x + 5, 45);
    press(sa->label_x + 5, 45);
    EXPECT_EQ(a, 2);
    pause();
    press(sn->label_x + 5, 85);
    press(sn->label_x + 5, 85);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(*sn->value, 7);
    EXPECT_EQ(slider_calls, 2);
    EXPECT_EQ(cpanel_mouse_mode, -1);
    set_control_panel_subpanel(0, 0);
}

// check boxes of four rows of 5 units at (0, 200): item k's knob centre is (2.5, 217.5 - 5 k), hit half-size 2.25
struct CheckBoxCase {
    const char* what;
    double press_y, release_y;
    int expected;
    bool called;
};

TEST(PanelPointer, CheckBoxesFlipTheirBitOnlyWhenReleasedOnTheSameKnob) {
    constexpr int R = 1 << 30;  // a panel of this test's boxes alone
    const CheckBoxCase cases[] = {
        {"pressed and released on item 2", 207.5, 207.5, 0b0101, true},
        {"pressed on item 2, released on item 3", 207.5, 202.5, 0b0001, false},
        {"pressed between the knobs of items 1 and 2", 210, 210, 0b0001, false},
        {"item 0 flips off", 217.5, 217.5, 0b0000, true},
    };
    int state = 0b0001;
    add_radio_button2(0, 200, 40, 20, 1, &state, "a|b|c|d", on_radio, R, 1);
    set_control_panel_subpanel(R, 1);
    for (const CheckBoxCase& c : cases) {
        state = 0b0001;
        radio_old = -1;
        cave_cpanel_button_up_down(left, down, 2.5, c.press_y);
        cave_cpanel_button_up_down(left, up, 2.5, c.release_y);
        EXPECT_EQ(state, c.expected) << c.what;
        EXPECT_EQ(radio_old, c.called ? 0b0001 : -1) << c.what;
        EXPECT_EQ(cpanel_mouse_mode, -1) << c.what;
    }
    set_control_panel_subpanel(0, 0);
}

TEST(PanelPointer, ReadoutAndTurnedPanel) {
    WindowInfo saved = window_info[1];
    window_info[1].width = 320;
    window_info[1].height = 640;
    window_info[1].xmin = window_info[1].ymin = 0;
    window_info[1].xmax = 160;
    window_info[1].ymax = 320;
    // the middle button reports where it was released and how far from the last report
    std::string out = printed([] {
        control_panel_mouse_down_up(1, down, 20, 600);
        control_panel_mouse_down_up(1, up, 20, 600);
        control_panel_mouse_down_up(1, up, 40, 580);
    });
    EXPECT_EQ(out, "x = 10.0, y = 20.0, dx = 10.0, dy = 20.0\nx = 20.0, y = 30.0, dx = 10.0, dy = 10.0\n");
    // a panel turned half round maps each pixel to the point opposite the centre
    control_panel_rotation = M_PI;
    double px, py;
    cpanel_mouse_to_internal(20, 600, &px, &py);
    EXPECT_NEAR(px, 150, 1e-9);
    EXPECT_NEAR(py, 300, 1e-9);
    control_panel_rotation = 0;
    window_info[1] = saved;
}

}  // namespace
