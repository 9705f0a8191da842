// window_records.cpp — the window records and the view-window requests of the drawing modules.
#include "graphics/window_records.h"

#include <cmath>
#include <cstdio>

#include <unistd.h>

#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/ui_state.h"
#include "graphics/graphics.h"

// Keeps the table of window records and turns requests about a window into calls on its GLUT id.
// Those calls act on the current window, so refreshWindow and set_cursor make the right one
// current first and return to the view window after visiting another. Requests that change the
// picture also set par_dirty.
WindowInfo window_info[number_of_window_records];
void (*window_picture_drawer[number_of_window_records])() = {};
int hold_window_swap = 0;
int view_window_width = 0, view_window_height = 0;
int open_windows_in_a_root_window = 0;
double aspect_ratio_view_window = 1.0;
double pixel_aspect_ratio_x = 1.0, pixel_aspect_ratio_y = 1.0;
int view_cursor_mode = 100, view_cursor_shape = 100, zoom_cursor = 11;

int view_reshape_pending_width = 0, view_reshape_pending_height = 0;

bool view_window_ready() { return doing_graphics && window_info[0].open; }

void settle_view_window_size() {
    const int w = view_reshape_pending_width, h = view_reshape_pending_height;
    // Cleared before the checks, so a request that cannot be met is dropped and not tried again
    // later.
    view_reshape_pending_width = view_reshape_pending_height = 0;
    if (!view_window_ready() || w <= 0 || h <= 0) return;
    GraphicsServices& g = graphics();
    if (main_loop_entered) {
        // inside a command of the loop: no events are served here, the resize is applied at once
        select_view_window();
        g.resize_window_now(w, h);
        return;
    }
    // 200 rounds of 5 ms make about one second. The limit is needed because a window manager may
    // grant another size, and the match would then never come.
    for (int k = 0; k < 200; k++) {
        g.process_events();
        select_view_window();
        const WindowGeometry at = g.window_geometry();
        if (at.width == w && at.height == h) break;
        usleep(5000);
    }
    g.process_events();
    select_view_window();
}

void init_window_records() {
    for (int k = 0; k < number_of_window_records; k++) {
        window_info[k] = WindowInfo{};
        snprintf(window_info[k].name, sizeof window_info[k].name, "Window #%d", k);
    }
}

void refreshWindow(int index) {
    if (!doing_graphics) return;
    // Set ahead of the open test, so the change is noted even while the view window is closed.
    if (index == 0) par_dirty = 1;
    if (index < 0 || index >= number_of_window_records || !window_info[index].open) return;
    graphics().set_window(window_info[index].id);
    graphics().post_redisplay();
    select_view_window();
}

void set_cursor(int mode, int apply) {
    if (!view_window_ready()) return;
    select_view_window();
    // Re-applying ignores the argument: set_cursor(2, 0) with mode 1 remembered acts as mode 1.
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
        if (shm_mode) {
            // Also remembered for the view window, so a later mode 0 shows the text cursor there.
            view_cursor_shape = cursor_text;
            for (int k = 1; k <= 2; k++) {
                if (!window_info[k].open) continue;
                g.set_window(window_info[k].id);
                g.set_cursor_shape(cursor_text);
            }
            select_view_window();
        }
        break;
    default:
        break;
    }
}

void select_view_window() {
    if (view_window_ready()) graphics().set_window(window_info[0].id);
}

void refresh_view_window() {
    if (!doing_graphics) return;
    par_dirty = 1;
    if (!window_info[0].open) return;
    select_view_window();
    graphics().post_redisplay();
}

void postRedisplayForWindow(int) {
    if (doing_graphics) graphics().post_redisplay();
}

int xscreen = 0, yscreen = 0, xmaxscreen = 0, ymaxscreen = 0;

WindowPlace place_within_screen(WindowPlace place, int screen_width, int screen_height) {
    // Shrinks, then pulls in the far edge, then the near one. At 1800 with size 400 on a 1920
    // screen, the end at 2200 is too far and the start becomes 1520. A screen size of zero or less
    // changes nothing.
    const auto fit = [](int& at, int& size, int screen) {
        if (screen <= 0) return;
        if (size > screen) size = screen;
        if (at + size > screen) at = screen - size;
        if (at < 0) at = 0;
    };
    fit(place.x, place.width, screen_width);
    fit(place.y, place.height, screen_height);
    return place;
}

// A width of 1256 gives 827; 628 gives 413.5, which rounds to 414.
int root_view_side(int w) { return static_cast<int>(std::lround(w * 827.0 / 1256.0)); }

// For a 1256 by 1000 root the view is 827 by 827, the panel beside it 429 by 827, and the strip
// below 1256 by 173. Another window number leaves the outputs untouched, so the caller must have
// set them.
void sub_window_size_and_position(int, int which, int* x, int* y, int* w, int* h) {
    const int W = window_info[3].width, H = window_info[3].height, s = root_view_side(W);
    switch (which) {
    case 0: *x = 0, *y = 0, *w = s, *h = s; break;
    case 1: *x = s, *y = 0, *w = W - s, *h = s; break;
    case 2: *x = 0, *y = s, *w = W, *h = H - s; break;
    default: break;
    }
}

void graphics_flush() {
    select_view_window();
    graphics().finish();
}
