// The pointer on synthetic events in panel units: which object a press hits, button clicks and cancelled
// clicks, radio choices, and knob drags (a hidden slider still takes them, an inactive object none).
#include <gtest/gtest.h>

#include <string>

#include "foundation/registry.h"
#include "panels/control_panel.h"
#include "panels/panel_mouse.h"
#include "panels/toolkit.h"
#include "shell/windows.h"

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

}  // namespace
