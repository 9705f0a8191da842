// proximity_map_window.cpp — the proximity map's window.
#include "shell/proximity_map_window.h"

#include <cmath>
#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "interact/manipulation.h"
#include "invariants/proximity_map.h"
#include "model/arrays.h"
#include "panels/control_panel.h"
#include "render/frame.h"
#include "render/proximity_map_view.h"
#include "render/view_maths.h"
#include "shell/keyboard.h"

// Runs a second window that shows the pairwise distances of the current map mode and lets keys and
// mouse move a marked cell or change the view. A press in map_mouse records the pointer and the
// view's state, and map_drag works out each change from that record, not from the previous motion
// event. Keys and drags that change something here end in map_refresh2 and refreshWindow(0).
// Functions that select the map's window select the view window again before they return.
int map_width = 432, map_height = 432;
double map_size = 432;
int map_drag_mode = 0;

namespace {

// the window system's key codes of the special keys the map reads
constexpr int key_left = 100, key_up = 101, key_right = 102, key_down = 103, key_page_up = 104, key_page_down = 105;
constexpr int button_middle = 1, button_right = 2, state_up = 1;

// State at the moment of the press, with y counted from the window's bottom edge. The view values
// are starting points, so rounding does not build up over a long drag.
int map_xmouse_down = 0, map_ymouse_down = 0;
double scale_down = 1, xoff_down = 0, yoff_down = 0, angle_down = 0;
// Filled by map_mouse when a pick starts and used unchanged until the next one, so a whole drag
// maps pixels to cells the same way.
double map_mmat[16], map_pmat[16];
int map_viewport[4];
bool button_down = false;

// the lower right corner 20 pixels from the screen's
void place_window(int w, int h) {
    graphics().position_window(Nodarium_screenWidth(0) - w - 20, Nodarium_screenHeight(0) - h - 20);
}

// closed through the window system: the window is gone, and nothing may select it again
void map_window_closed() {
    map_window_opened = 0;
    map_window_id = 0;
    map_init_pair();
}

void print_distance_line() {
    char line[160];
    snprintf(line, sizeof line, "distance between %s %d and %d is %f\n", map_mode_plural(), map_cylinderA,
             map_cylinderB, map_distance(map_cylinderA, map_cylinderB));
    output_it(line);
}

// the window point (y from the bottom) in cell units through the saved matrices, at depth 0
bool unproject_pointer(double wx, double wy, double out[2]) {
    // The viewport is all zeros until the first pick fills it, and such a size cannot be inverted.
    if (map_viewport[2] <= 0 || map_viewport[3] <= 0) return false;
    const double w[3] = {wx, wy, 0};
    double p[3];
    if (!map_from_window(p, w, map_mmat, map_pmat, map_viewport)) return false;
    out[0] = p[0];
    out[1] = p[1];
    return true;
}

// Turns a coordinate into an index from 0 to n - 1; with n = 100, -3 gives 0, 42.9 gives 42 and
// 250 gives 99. The test !(v > 0) also catches NaN, and both bounds come before the cast because
// converting an out-of-range double to int is undefined.
int clamp_cell(double v, int n) {
    if (!(v > 0)) return 0;
    if (v >= n - 1) return n - 1;
    return static_cast<int>(v);
}

}  // namespace

void map_open(int width, int height, int count) {
    if (!doing_graphics) return;
    int w = 432, h = 432;
    if (count == 1) w = h = width;
    else if (count >= 2) w = width, h = height;
    if (std::min(w, h) <= 4) {
        complain("!not good values for window dimensions");
        return;
    }
    GraphicsServices& g = graphics();
    if (map_window_opened) {
        // The complaint does not end the request: the open window takes the new size, while the
        // size variables are left to map_reshape.
        complain("!already opened, resizing");
        g.set_window(map_window_id);
        g.reshape_window(w, h);
        place_window(w, h);
        select_view_window();
        return;
    }
    map_init_pair();
    map_width = w;
    map_height = h;
    map_size = std::min(w, h);
    // Display mode and geometry apply to the next window created, so they precede create_window;
    // the callbacks attach to the current window, so they follow it.
    g.init_display_mode(display_mode_double | display_mode_depth);
    g.init_window_geometry(Nodarium_screenWidth(0) - w - 20, Nodarium_screenHeight(0) - h - 20, w, h);
    map_window_id = g.create_window("Nodarium Proximity Map");
    map_window_opened = 1;
    g.set_display_callback(map_draw);
    g.set_reshape_callback(map_reshape);
    g.set_keyboard_callback(map_kbd);
    g.set_special_callback(map_special);
    g.set_mouse_callback(map_mouse);
    g.set_motion_callback(map_drag);
    g.set_close_callback(map_window_closed);
    map_angle = 0;
    map_scale = 1;
    g.enable(GLCapability::lighting, false);
    g.clear_colour(0, 0, 0, 1);
    select_view_window();
}

void map_close() {
    if (!map_window_opened) {
        complain("!not opened");
        return;
    }
    if (map_window_id <= 0) {
        complain("!invalid window ID!");
        return;
    }
    graphics().destroy_window(map_window_id);
    // Runs after destroy_window, which still needs the id that this call sets to 0.
    map_window_closed();
    select_view_window();
}

void map_reshape(int w, int h) {
    if (w <= 0 || h <= 0) return;
    GraphicsServices& g = graphics();
    // Keeps the unit square undistorted and centred by widening the longer direction: 800 by 400
    // gives a = 2 and e = 0.5, so x runs from -0.5 to 1.5 while y stays 0 to 1.
    const double a = static_cast<double>(w) / h;
    if (a < 1) {
        const double e = (1 / a - 1) / 2;
        g.ortho_projection(0, 1, -e, 1 + e, -1, 1);
    } else {
        const double e = (a - 1) / 2;
        g.ortho_projection(-e, 1 + e, 0, 1, -1, 1);
    }
    g.viewport(0, 0, w, h);
    map_width = w;
    map_height = h;
    map_size = std::min(w, h);
}

void map_draw() {
    GraphicsServices& g = graphics();
    // a knot that changed its bead count while nobody looked is measured again first
    if (number_of_beads >= 4 && pmap_size != number_of_beads) map_matrix_current();
    g.set_window(map_window_id);
    g.clear(clear_colour_bit | clear_depth_bit);
    // Checked again because the measuring above may not have brought the sizes into line; the
    // window is then just cleared.
    if (number_of_beads >= 4 && pmap_size == number_of_beads) draw_proximity_map_cells();
    g.swap_buffers();
    select_view_window();
}

void map_kbd(unsigned char key, int x, int y) {
    switch (key) {
    case 27:
        monitor_window_keyboard_function(key, x, y);
        return;
    case ' ':
        if (map_matrix_current()) print_distance_line();
        return;
    case ',':
    case '<':
        map_special(key_page_down, x, y);
        return;
    case '.':
    case '>':
        map_special(key_page_up, x, y);
        return;
    case 'm': {
        // Cycles 1, 2, 4, 8 and back to 1; a value outside these also leads to 1.
        const int next = map_mode == 1 ? 2 : map_mode == 2 ? 4 : map_mode == 4 ? 8 : 1;
        run_line_formatted("map mode %d", next);
        return;
    }
    default:
        become_angrier();
        return;
    }
}

void map_special(int key, int, int) {
    if (!map_matrix_current()) return;
    const int n = pmap_size;
    switch (key) {
    // Adding n - 1 steps back without a negative remainder: with n = 50, cell 0 goes to 49.
    case key_left: map_cylinderA = (map_cylinderA + n - 1) % n; break;
    case key_right: map_cylinderA = (map_cylinderA + 1) % n; break;
    case key_up: map_cylinderB = (map_cylinderB + 1) % n; break;
    case key_down: map_cylinderB = (map_cylinderB + n - 1) % n; break;
    case key_page_up:
    case key_page_down: map_move_to_max_min(map_cylinderA, map_cylinderB, key); break;
    default: break;
    }
    map_refresh2();
    refreshWindow(0);
    print_distance_line();
}

// Compares the cell and its eight neighbours, wrapping at the edges. Negating the distances for
// Page Down lets one search for the largest value serve both keys. On a tie the first cell scanned
// wins, and i and j are written only after the loop, since the scan is centred on them.
void map_move_to_max_min(int& i, int& j, int key) {
    const int n = pmap_size;
    if (n <= 0) return;
    const double s = key == key_page_down ? -1 : 1;
    double best = -1.08e18;
    int bi = i, bj = j;
    for (int di = -1; di <= 1; di++)
        for (int dj = -1; dj <= 1; dj++) {
            const int a = ((i + di) % n + n) % n, b = ((j + dj) % n + n) % n;
            const double v = s * map_distance(a, b);
            if (v > best) {
                best = v;
                bi = a;
                bj = b;
            }
        }
    i = bi;
    j = bj;
}

void map_mouse(int button, int state, int x, int y) {
    if (!map_matrix_current()) return;
    if (state == state_up) {
        map_drag_mode = 0;
        button_down = false;
        return;
    }
    GraphicsServices& g = graphics();
    map_xmouse_down = x;
    map_ymouse_down = map_height - y;
    scale_down = map_scale;
    xoff_down = map_xoff;
    yoff_down = map_yoff;
    angle_down = map_angle;
    const int held = g.modifiers();
    // The order decides mixed input: the middle button with Shift held zooms, not pans.
    if (button == button_right || (held & modifier_shift)) map_drag_mode = 1;
    else if (button == button_middle || (held & modifier_control)) map_drag_mode = 2;
    else if (held & modifier_alt) map_drag_mode = 3;
    else map_drag_mode = 4;
    if (map_drag_mode == 4) {
        g.set_window(map_window_id);
        // map_transform is applied only long enough to read the matrix; the pop restores the
        // window's own modelview.
        g.push_matrix();
        map_transform();
        g.read_modelview(map_mmat);
        g.pop_matrix();
        g.read_projection(map_pmat);
        g.read_viewport(map_viewport);
        select_view_window();
    }
    // Must be set before map_drag, which otherwise returns at once. The direct call lets a click
    // without motion pick a cell.
    button_down = true;
    map_drag(x, y);
}

void map_drag(int x, int y) {
    const int n = pmap_size;
    if (n < 4 || !button_down || !pmap_distance) return;
    y = map_height - y;
    const double dx = x - map_xmouse_down, dy = y - map_ymouse_down;
    switch (map_drag_mode) {
    // Each 102.2 pixels to the right doubles the scale and to the left halves it, so it stays
    // positive.
    case 1: map_scale = scale_down * std::pow(2.0, dx / 102.2); break;
    case 2:
        // A drag of map_size pixels shifts by n cells: 216 of 432 pixels with n = 100 shifts by
        // 50.
        map_xoff = xoff_down + dx * n / map_size;
        map_yoff = yoff_down + dy * n / map_size;
        break;
    case 3: {
        // Adding 3600, ten full turns, keeps ordinary leftward drags positive without changing the
        // angle. The result drops to a multiple of 15: from angle 0, 50 pixels give 45 and -10
        // give 345.
        const double r = std::round(real_mod(dx + angle_down + 3600, 360));
        map_angle = 15 * std::floor(r / 15);
        break;
    }
    case 4: {
        double p[2];
        if (!unproject_pointer(x, y, p)) break;
        map_cylinderA = clamp_cell(std::trunc(p[0]), n);
        map_cylinderB = clamp_cell(std::trunc(p[1]), n);
        map_draw_pair = true;
        if (par_debug_mode) fprintf(stderr, "%d %d %f %f\n", x, y, p[0], p[1]);
        break;
    }
    default: break;
    }
    map_refresh2();
    refreshWindow(0);
    reset_sliders();
}
