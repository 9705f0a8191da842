// panel_mouse.cpp — the pointer in the control-panel window.
#include "panels/panel_mouse.h"

#include <algorithm>
#include <cmath>

#include "foundation/registry.h"
#include "panels/control_panel.h"
#include "panels/toolkit.h"
#include "shell/graphics.h"
#include "shell/windows.h"

int cpanel_mouse_mode = -1;

namespace {
constexpr int left_button = 0, button_down = 0, button_up = 1;  // the window system's codes
constexpr int dragged_knob_colour = int(0xffffbb44u);

SliderObject* the_slider = nullptr;
ButtonObject* the_button = nullptr;
RadioButtonObject* the_radio = nullptr;
int saved_knob_colour = 0, saved_high = 0, saved_low = 0;
double x_down = 0, y_down = 0;
int which_radio_item = 0;
bool ignore_radio_button = true;
double x_cen_radio = 0, y_cen_radio = 0;

void press_slider(PanelObject* o, double px, double py) {
    auto* s = static_cast<SliderObject*>(o->record);
    const bool roller = s->flags & slider_roller;
    const bool inside = roller ? px > s->track_x && px < s->track_x + s->track_w && py > s->track_y &&
                                     py < s->track_y + s->track_h
                               : px > s->knob_x && px < s->knob_x + s->knob_w && py > s->knob_y &&
                                     py < s->knob_y + s->knob_h;
    if (!inside) {
        reset_sliders();
        return;
    }
    x_down = px, y_down = py;
    saved_knob_colour = s->knob_colour;
    s->knob_colour = dragged_knob_colour;
    the_slider = s;
    cpanel_mouse_mode = 0;
}

void press_button(PanelObject* o) {
    auto* b = static_cast<ButtonObject*>(o->record);
    saved_high = b->high_colour, saved_low = b->low_colour;
    the_button = b;
    b->pressed_inside = 1;
    cpanel_mouse_mode = 1;
    b->high_colour = b->low_colour = b->press_colour;
    refreshWindow(1);
}

void press_radio(PanelObject* o, double px, double py) {
    auto* r = static_cast<RadioButtonObject*>(o->record);
    x_down = px, y_down = py;
    the_radio = r;
    ignore_radio_button = true;
    cpanel_mouse_mode = 2;
    if (px > r->x + r->knob_w) return;
    const int k = std::max(0, std::min(r->count - 1, int(std::trunc((py - r->y) / r->pitch))));
    which_radio_item = r->count - 1 - k;
    x_cen_radio = r->x + r->knob_w / 2;
    y_cen_radio = r->y + (k + 0.5) * r->pitch;
    const double R = r->outline_half, dx = px - x_cen_radio, dy = py - y_cen_radio;
    if (r->mode == 1) ignore_radio_button = !(std::fabs(dx) <= R && std::fabs(dy) <= R);
    else if (r->mode == 0) ignore_radio_button = !(dx * dx + dy * dy <= R * R);
    else ignore_radio_button = false;
}

void release_radio(double px, double py) {
    RadioButtonObject* r = the_radio;
    if (ignore_radio_button) return;
    const int old = *r->state;
    const double R = r->outline_half, dx = px - x_cen_radio, dy = py - y_cen_radio;
    if (r->mode == 1) {
        if (std::fabs(dx) <= R && std::fabs(dy) <= R) *r->state ^= 1 << which_radio_item;
        else return;
    } else if (r->mode == 0) {
        if (dx * dx + dy * dy <= R * R) *r->state = 1 << which_radio_item;
        else return;
    }
    if (r->changed) r->changed(old, r->state);
}

void release_button() {
    ButtonObject* b = the_button;
    b->high_colour = saved_high, b->low_colour = saved_low;
    if (b->pressed_inside) {
        *b->state = 1 - *b->state;
        if (b->callback) {
            b->callback(b->id);
            lastButtonProcessed = b->low_label;
        }
    }
    b->pressed_inside = 0;
}
}  // namespace

void cpanel_mouse_to_internal(int x, int y, double* px, double* py) {
    const WindowInfo& w = window_info[1];
    const double ux = w.width ? (w.xmax - w.xmin) / w.width : 1, uy = w.height ? (w.ymax - w.ymin) / w.height : 1;
    *px = w.xmin + x * ux;
    *py = w.ymin + (w.height - y) * uy;
}

PanelObject* panel_object_at(double px, double py) {
    for (PanelObject* o = first_visible_panel_object; o; o = o->next_visible)
        if (o->active && px > o->x1 && px < o->x2 && py > o->y1 && py < o->y2) return o;
    return nullptr;
}

bool cave_cpanel_button_up_down(int button, int state, double px, double py) {
    if (button != left_button) return false;
    if (state == button_down) {
        PanelObject* o = panel_object_at(px, py);
        if (!o) return false;
        if (o->kind == panel_kind_slider) press_slider(o, px, py);
        else if (o->kind == panel_kind_button) press_button(o);
        else press_radio(o, px, py);
        return true;
    }
    if (state == button_up) {
        refreshWindow(1);
        switch (cpanel_mouse_mode) {
        case 0:
            if (the_slider) the_slider->knob_colour = saved_knob_colour;
            the_slider = nullptr;
            break;
        case 1:
            if (the_button) release_button();
            the_button = nullptr;
            break;
        case 2:
            if (the_radio) release_radio(px, py);
            the_radio = nullptr;
            break;
        default:
            return false;
        }
        refreshWindow(1);
        cpanel_mouse_mode = -1;
    }
    return false;
}

void cave_cpanel_drag(double px, double py) {
    if (cpanel_mouse_mode == 0 && the_slider) {
        process_slider_move_aux(the_slider, &x_down, px);
        y_down = py;
        refreshWindow(1);
    } else if (cpanel_mouse_mode == 1 && the_button) {
        ButtonObject* b = the_button;
        const bool inside = px > b->x && px < b->x + b->width && py > b->y && py < b->y + b->height;
        b->pressed_inside = inside;
        b->high_colour = inside ? b->press_colour : saved_high;
        b->low_colour = inside ? b->press_colour : saved_low;
        refreshWindow(1);
    }
}

void control_panel_mouse_down_up(int button, int state, int x, int y) {
    if (!control_panel_on) return;
    double px, py;
    cpanel_mouse_to_internal(x, y, &px, &py);
    const bool taken = cave_cpanel_button_up_down(button, state, px, py);
    if (!taken && button == left_button && state == button_down) fix_control_panel_aspect();
}

void control_panel_mouse_move(int x, int y) {
    if (!control_panel_on) return;
    double px, py;
    cpanel_mouse_to_internal(x, y, &px, &py);
    cave_cpanel_drag(px, py);
}

void fix_control_panel_aspect() {
    int w, h;
    if (!control_panel_aspect_snap(window_info[1].width, window_info[1].height, &w, &h)) return;
    graphics().set_window(window_info[1].id);
    graphics().reshape_window(w, h);
    select_view_window();
}
