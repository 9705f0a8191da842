// map_panel.cpp — the proximity map's panel page.
#include "panels/map_panel.h"

#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "graphics/window_records.h"
#include "invariants/proximity_map.h"
#include "panels/toolkit.h"

// Lays out the proximity map's page and turns its controls into actions. The sliders write the
// map's settings directly and share one refresh callback, while the radios and most buttons run
// command lines, so a click takes the same path as a typed command. The builder works down the
// page with a running y, which makes the order of its calls the layout.
int map_heatmap_state = 1;

namespace {
constexpr int map_panel_mask = 1 << 20;
constexpr double left = 4, width = 152, thickness = 10, pitch = 12;
}  // namespace

void add_map_panel_objects() {
    static bool built = false;
    if (!first_time(built)) return;
    const int p = map_panel_mask, lin = slider_horizontal | slider_linear, log = slider_horizontal | slider_log;
    const int b = default_button_colour;
    double y = 263;
    // Places one row and moves y down for the next; the buttons and radios below have to move y
    // themselves.
    auto slider = [&](int flags, double* value, int* int_value, const char* label, double lo, double hi) {
        add_slider(flags, value, int_value, label, map_refresh2, p, left, y, thickness, width, lo, hi);
        y -= pitch;
    };
    slider(lin, &map_xoff, nullptr, " xoff", -10.8, 10.8);
    slider(lin, &map_yoff, nullptr, " yoff", -10.8, 10.8);
    slider(log, &map_scale, nullptr, " scale", 0.2, 10);
    slider(lin, &map_angle, nullptr, " angle", 0, 360);
    add_button(left, y, 30, 10, nullptr, map_take_action, 2, "untran", "untran", b, b, p);
    y -= pitch;
    slider(lin, &map_hue_start, nullptr, " hstart", 0, 360);
    slider(lin, &map_hue_range, nullptr, " hrange", 0, 360);
    slider(log, &map_clip_distance, nullptr, " cldist", 0.5, 108);
    slider(log, &map_heat_step, nullptr, " M", 0.05, 108);
    slider(log, nullptr, &map_heat_steps, " steps", 2, 22);
    slider(log, &map_heat_centre, nullptr, " D", 0.5, 108);
    slider(log, &map_heat_width, nullptr, " W", 0.1, 54);
    // the two radios side by side, each item a line of its own
    add_label(left, y - 4, 30, 10, "mode:", p);
    add_radio_button2(left, y - 52, 50, 44, 0, &map_mode, " edges| beads| lattice| angle", map_set_mode, p, 1);
    add_label(left + 70, y - 4, 30, 10, "heatmap:", p);
    add_radio_button2(left + 70, y - 62, 30, 54, 0, &map_heatmap_state, " 0| 1| 2| 3| 4", map_set_heatmap, p, 1);
    // Clears the taller radio: y is 119 here, so the heatmap radio's foot is at 57, and the
    // buttons at 41 reach up to 51.
    y -= 78;
    add_button(left, y, 30, 10, nullptr, map_take_action, 0, "paint", "paint", b, b, p);
    add_button(left + 36, y, 40, 10, nullptr, map_take_action, 1, "no paint", "no paint", b, b, p);
    y -= pitch + 2;
    add_button(left, y, 80, 10, nullptr, map_take_action, 3, "toggle drawing mode", "toggle drawing mode", b, b, p);
}

// The new state is already stored when this runs, so a refusal has to write the old one back.
void map_set_mode(int old_state, int* state) {
    if (*state >= 9) {
        *state = old_state;
        return;
    }
    run_line_formatted("map mode %d", *state);
}

void map_set_heatmap(int, int* state) {
    // Turns the lowest set bit into a ramp number: state 4 gives 2. Ramp 4 is what remains when
    // none of bits 0 to 3 is set.
    int k = 0;
    while (k < 4 && !(*state & (1 << k))) k++;
    run_line_formatted("map heatmap %d", k);
}

void map_take_action(int id) {
    switch (id) {
    case 0:
        run_line("clrfun zf");
        run_line("disp t");
        run_line("clrfun n");
        // Paint differs from "no paint" only in this closing line, which must follow the display
        // so that `disp t` runs under zf.
        break;
    case 1:
        run_line("clrfun zf");
        run_line("disp t");
        break;
    case 2:
        run_line("map untran");
        break;
    case 3:
        // Any mode other than 1 goes to 1 first, so from a third mode it takes two clicks to reach
        // 0x12.
        knot_drawing_mode = knot_drawing_mode == 1 ? 0x12 : 1;
        refresh_view_window();
        break;
    default:
        break;
    }
}
