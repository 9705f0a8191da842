// windows.cpp — the windows.
#include "shell/windows.h"

#include <algorithm>
#include <cstdio>

#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "panels/control_panel.h"
#include "render/frame.h"
#include "render/view.h"
#include "scene/stereo.h"
#include "shell/modes.h"
#include "shell/startup.h"
#include "shell/graphics.h"
#include "shell/keyboard.h"

WindowInfo window_info[number_of_window_records];
int default_par_back = 0;
int view_window_width = 0, view_window_height = 0;
int open_windows_in_a_root_window = 0;
int rootTileWindows = 0, rootTileWindows_ncols = 0, rootTileWindows_nrows = 0, rootTileWindows_tilenum = 0;
int xscreen_size_initial = 0, yscreen_size_initial = 0;
int xscreen = 0, yscreen = 0, xmaxscreen = 0, ymaxscreen = 0;
int view_window_auto_size = 0;
int side_window_x = 108, command_window_y = 108;
double aspect_ratio_view_window = 1.0;
int view_cursor_mode = 100, view_cursor_shape = 100, zoom_cursor = 11;

namespace {
// the window system's cursor numbers
constexpr int cursor_none = 101;
constexpr int cursor_text = 8;

void debug_line(const char* text) {
    if (par_debug_mode) output_it(text);
}
}  // namespace

bool view_window_ready() { return doing_graphics && window_info[0].open; }

void init_window_records() {
    for (int k = 0; k < number_of_window_records; k++) {
        window_info[k] = WindowInfo{};
        snprintf(window_info[k].name, sizeof window_info[k].name, "Window #%d", k);
    }
}

// The root arrangement and its tiles come with the window layouts; until then every start opens
// separate windows.
void open_view_window(int) {
    GraphicsServices& g = graphics();
    if (xscreen_size_initial > 0 && yscreen_size_initial > 0) {
        xscreen = xscreen_size_initial;
        yscreen = yscreen_size_initial;
        snprintf(output_buffer, sizeof output_buffer, "Using a logical screen size of %d by %d.\n", xscreen, yscreen);
        output_it(output_buffer);
    } else {
        xscreen = Nodarium_screenWidth(0);
        yscreen = Nodarium_screenHeight(0);
    }
    xmaxscreen = xscreen - 1;
    ymaxscreen = yscreen - 1;
    if (par_debug_mode) {
        snprintf(output_buffer, sizeof output_buffer, "screen size is (%d, %d).\n", xscreen, yscreen);
        output_it(output_buffer);
    }

    view_window_auto_size = std::min(ymaxscreen * 827 / 1024, 827);
    int x, y, side;
    if (exhibit_mode) {
        side = std::min(xscreen, yscreen) * 5 / 6;
        view_window_auto_size = side;
        x = (xscreen - side) / 2;
        y = (yscreen - side) / 2;
    } else if (xscreen == 1440 && yscreen == 900) {
        x = 4;
        y = 44;
        side = 800;
    } else if (yscreen > 776) {
        x = 0;
        y = 15;
        side = view_window_auto_size;
    } else {
        x = 4;
        y = 44;
        side = 619;
    }
    side_window_x = view_window_auto_size + 108;
    command_window_y = view_window_auto_size + 175;
    debug_line("opening separate windows.\nopen_view_window : glutInitWindowPosition : ");
    g.init_window_geometry(x, y, side, side);
    debug_line("open_view_window : glutCreateWindow");
    WindowInfo& view = window_info[0];
    view.id = g.create_window(shm_mode ? "Nodarium Arena (shared memory)" : "Nodarium Arena");

    g.set_display_callback(pfun_draw_everything);
    g.set_reshape_callback(view_window_reshape);
    g.set_keyboard_callback(nullptr);
    g.ignore_key_repeat(1);
    g.set_keyboard_up_callback(view_window_keyboard_up_function);
    g.set_keyboard_callback(view_window_keyboard_down_function);
    g.set_special_callback(monitor_window_special_function);

    const WindowGeometry at = g.window_geometry();
    view.width = view.view_width = at.width;
    view.height = view.view_height = at.height;
    reset_stereo_camera(view.width, view.height);
    view.x = at.x;
    view.y = at.y;
    view_window_width = view.width;
    view_window_height = view.height;
    g.viewport(0, 0, view.width, view.height);
    view.xmin = -aspect_ratio_view_window;
    view.xmax = aspect_ratio_view_window;
    view.ymin = -1;
    view.ymax = 1;
    view.open = 1;
    set_cursor(0, 1);
    snprintf(view.name, sizeof view.name, "%s", "view");
}

// The control panel's window and the Command Window come with the panels and the console; the stock
// layout for the screen size comes with the window layouts.
void open_other_windows() {
    debug_line("Opening other windows : ");
    if (use_control_panel) {
        initialize_GUI();
        open_control_panel(font_name, font_path, fscale, par_debug_mode, side_window_x);
    }
    if (use_monitor_window) open_monitor_window();
    select_view_window();
}

void open_monitor_window() {}

void view_window_reshape(int w, int h) {
    if (!view_window_ready()) return;
    GraphicsServices& g = graphics();
    const WindowGeometry at = g.window_geometry();
    if (w == 0) {
        w = at.width;
        h = at.height;
    }
    g.viewport(0, 0, w, h);
    aspect_ratio_view_window = h > 0 ? static_cast<double>(w) / h : 1.0;
    current_projection_needs_update = 1;
    WindowInfo& view = window_info[0];
    view.width = view.view_width = w;
    view.height = view.view_height = h;
    view.x = at.x;
    view.y = at.y;
    view_window_width = w;
    view_window_height = h;
}

void refreshWindow(int index) {
    if (!doing_graphics) return;
    if (index == 0) par_dirty = 1;
    if (index < 0 || index >= number_of_window_records || !window_info[index].open) return;
    graphics().set_window(window_info[index].id);
    graphics().post_redisplay();
    select_view_window();
}

void set_view_window_viewport(int width, int height) {
    if (!view_window_ready()) return;
    select_view_window();
    graphics().viewport(0, 0, width, height);
}

void set_cursor(int mode, int apply) {
    if (!view_window_ready()) return;
    select_view_window();
    if (apply <= 0) mode = view_cursor_mode;
    view_cursor_mode = mode;
    GraphicsServices& g = graphics();
    if (vj_mode) {
        g.set_cursor_shape(cursor_none);
        return;
    }
    switch (mode) {
    case 0:
        g.set_cursor_shape(view_cursor_shape);
        zoom_cursor = 11;
        break;
    case 1:
        g.set_cursor_shape(cursor_none);
        zoom_cursor = 11;
        break;
    case 2:
        g.set_cursor_shape(cursor_none);
        zoom_cursor = cursor_none;
        if (shm_mode) view_cursor_shape = cursor_text;
        break;
    default:
        break;
    }
}

void select_view_window() {
    if (view_window_ready()) graphics().set_window(window_info[0].id);
}

void reset_view_window_callbacks() {
    if (!view_window_ready()) return;
    select_view_window();
    graphics().set_passive_motion_callback(nullptr);
    graphics().enable(GLCapability::lighting, true);
    graphics().enable(GLCapability::scissor_test, false);
}
