// windows.cpp — the windows.
#include "shell/windows.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <stack>

#include "foundation/line_runner.h"
#include "foundation/complain.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/text_helpers.h"
#include "model/arrays.h"
#include "scripting/lua_hooks.h"
#include "shell/command_window.h"
#include "shell/reset.h"
#include "foundation/version.h"

#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/ui_state.h"
#include "panels/control_panel.h"
#include "render/frame.h"
#include "render/view.h"
#include "scene/stereo.h"
#include "graphics/graphics.h"
#include "shell/keyboard.h"
#include "shell/modes.h"
#include "foundation/way_out.h"
#include "shell/start_state.h"

int default_par_back = 0;
// The tile layout takes effect when the flag is set and both counts are positive. Tiles are
// numbered from 0 along a row, then down: with three columns, number 4 is the second tile of the
// second row.
int rootTileWindows = 0, rootTileWindows_ncols = 0, rootTileWindows_nrows = 0, rootTileWindows_tilenum = 0;
// Both have to be positive to replace the measured screen size. A size given this way also makes
// the start layout ignore the published work area.
int xscreen_size_initial = 0, yscreen_size_initial = 0;
int view_window_auto_size = 0;
// Starting values; open_view_window replaces both from the view's automatic side before the other
// windows are planned.
int side_window_x = 108, command_window_y = 108;
// Names map to an index in window_info, and several names share one record. 4005 for "all" is no
// index: code that looks a name up has to test for it, and for the 1022 of an unknown name, before
// using the result as one.
std::map<std::string, int> windowID = {{"all", 4005},    {"arena", 0}, {"command", 2}, {"cpanel", 1},
                                       {"monitor", 2}, {"panel", 1}, {"view", 0}};
const std::set<std::string> known_screen_sizes = {"1440x900",  "1680x1050", "1728x1117", "1920x1080",
                                                  "2720x1024", "3120x1050", "3120x1950"};
// Keyed from 0 to numScreens - 1 in the order the graphics services list the screens. It stays
// empty until getScreenInfo runs, so moveToScreen finds nothing before that.
std::map<int, ScreenRect> screenRect;
int numScreens = 0;
// Tile number N of the viewport command is turned into factor * N + offset before the tile is
// chosen. The count remembers the last tile division, so that a later command can give 0 to use it
// again.
int viewport_map_factor = 1, viewport_map_offset = 0, viewport_tile_count = 0;
unsigned char fullscreen_hint_shown = 0;

namespace {

void debug_line(const char* text) {
    if (par_debug_mode) output_it(text);
}


// An index below 20 maps to itself, 20 gives 100 and 21 gives 101. set_default_cursor checks
// against the same 22, so the two numbers must change together.
const int default_cursor_table[22] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,   10,
                                      11, 12, 13, 14, 15, 16, 17, 18, 19, 100, 101};


// a composed command line, run without entering the typed-line history
void run_unrecorded(const char* text) {
    // The text is copied to a local buffer first; a text longer than the buffer is cut at its end
    // rather than written past it.
    char line[input_line_size];
    snprintf(line, sizeof line, "%s", text);
    run_line(line);
}

void install_close_callback() { graphics().set_close_callback(handle_close_window); }

// the screen is large enough for windows that meet nowhere at start
bool room_for_the_start_layout() { return xscreen >= start_layout_width && yscreen >= start_layout_height; }

// a window's place as its record holds it
WindowPlace place_of(int k) {
    const WindowInfo& r = window_info[k];
    return {r.x, r.y, r.width, r.height};
}

// The start places: the windows' plans, the extents of their frames (none without a window manager, as
// the manager announces them, then as measured once it has framed the windows), the usable area, and
// the frames last asked for.
StartPlaces start_plan;
// Index 0 is the view, 1 the control panel and 2 the Command Window, here and in the arrays below.
// It is the numbering of window_info and of start_member, so one loop counter serves for them.
FrameExtents start_extents[3];
ScreenArea start_area;
StartPlaces start_at;
// Set once arrange_start_places has run. Until then start_at holds no finished layout: the
// measuring timer stops at once, and open_monitor_window has to arrange the places itself.
bool start_arranged = false;
// Where each window was last asked to go, and its frame when it was asked (a manager may put a frame
// elsewhere than asked: its place is then corrected, three times at most, once the move has been served)
WindowPlace start_asked[3];
WindowPlace frame_when_asked[3];
// True from a request to move until the frame is seen to have left frame_when_asked or to stand
// where it is wanted. It keeps a slow window manager from being taken for one that put the frame
// in the wrong place.
bool asked_since_measured[3];
int start_corrections[3];

// the Command Window could only go over the control panel: its first showing raises the panel above it,
// since a window manager stacks a newly shown window on top
bool panel_goes_over_command_window = false;

void raise_control_panel() {
    if (!window_open(1)) return;
    graphics().set_window(window_info[1].id);
    graphics().pop_window();
}

void show_command_window() {
    if (panel_goes_over_command_window) {
        // Cleared before the panel is raised, so that later redraws leave the stacking alone.
        // Raising makes the panel the current window, hence the Command Window is selected again
        // before its picture is drawn.
        panel_goes_over_command_window = false;
        raise_control_panel();
        graphics().set_window(window_info[2].id);
    }
    draw_monitor_window();
}

// the place of window k (view, panel, Command Window) in a StartPlaces
const WindowPlace StartPlaces::*const start_member[3] = {&StartPlaces::view, &StartPlaces::panel,
                                                         &StartPlaces::command};

bool same_extents(const FrameExtents& a, const FrameExtents& b) {
    return a.left == b.left && a.right == b.right && a.top == b.top && a.bottom == b.bottom;
}
bool same_place(const WindowPlace& a, const WindowPlace& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// what the window manager, if one runs, announces of its frames and leaves usable of the screen
void find_frames_and_area() {
    start_area = {0, 0, xscreen, yscreen};
    FrameExtents e;
    // Without an announcement the four extents are zero, and framed and inner places are then the
    // same.
    if (!announced_frame_extents(&e)) e = {};
    for (FrameExtents& k : start_extents) k = e;
    ScreenArea a;
    // a logical screen size given at start-up stands for the screen, bars and all
    if ((xscreen_size_initial > 0 && yscreen_size_initial > 0) || !published_work_area(&a)) return;
    // The work area is cut to the screen. On 1920x1080 with an area at (0, 25) of 1920x1055, y
    // runs from 25 to 1080 and the height stays 1055. If nothing is left of it, the whole screen
    // stands.
    const int x0 = std::max(a.x, 0), y0 = std::max(a.y, 0);
    const int x1 = std::min(a.x + a.width, xscreen), y1 = std::min(a.y + a.height, yscreen);
    if (x1 - x0 > 0 && y1 - y0 > 0) start_area = {x0, y0, x1 - x0, y1 - y0};
}

// the Command Window's planned place for the screen
WindowPlace command_window_plan() {
    if (xscreen == 1440 && yscreen == 900) return {813, 731, 616, 128};
    // On 1920x1080 command_window_y is 827 + 175 = 1002 and ymaxscreen - 234 is 845, so the plan
    // is y = 845 with a width of 1279 - 8 = 1271. The minimum keeps the window above the bottom
    // edge.
    if (yscreen > 776) return {0, std::min(ymaxscreen - 234, command_window_y), std::min(xmaxscreen, 1279) - 8, 126};
    return {633, 600, 648, 126};
}

// the control panel's place as it opened: its size, at its frame's corner once the manager has framed it
WindowPlace opened_panel_place() {
    WindowPlace at = place_of(1);
    ScreenArea frame;
    FrameExtents e;
    if (measured_window_frame(window_info[1].id, &frame, &e)) at.x = frame.x, at.y = frame.y;
    return at;
}

// moves the open windows to the frames found for them, where those are not the frames last asked for;
// which it moved, a bit for each window
int arrange_start_places(bool command_opening) {
    const bool command = command_opening || window_open(2);
    const StartPlaces at = start_frames(start_plan, start_extents, start_area, room_for_the_start_layout(),
                                        window_open(1), command);
    int moved = 0;
    for (int k = 0; k <= 2; k++) {
        // The comparison is with the frames of the previous arrangement, so start_at may be
        // replaced only after the loop. A window whose place came out the same gets no new request
        // and no bit in the result.
        if (!window_open(k) || same_place(at.*start_member[k], start_at.*start_member[k])) continue;
        // The layout works with whole frames, while a window is asked for by its inner size. The
        // corner is that of the frame in both.
        const WindowPlace in = inner_place(at.*start_member[k], start_extents[k]);
        resize_window_aux(k, in.width, in.height, in.x, in.y);
        start_asked[k] = in;
        moved |= 1 << k;
    }
    start_at = at;
    start_arranged = true;
    return moved;
}

// Under a window manager the frames are measured once it has framed the windows: where they differ
// from those assumed (a manager that announces none), the windows are placed again; a frame that stands
// elsewhere than asked is moved by the difference. Every 0.1 s for 5 s at most (a manager may leave a
// window unframed).
void measure_start_frames(int attempt) {
    if (!start_arranged || !window_open(0)) return;
    const auto again = [attempt] {
        if (attempt < 50) graphics().add_timer(100, measure_start_frames, attempt + 1);
    };
    FrameExtents measured[3];
    WindowPlace frames[3];
    bool differ = false;
    for (int k = 0; k <= 2; k++) {
        // A window that is not open keeps the extents assumed for it, so that copying the measured
        // ones back leaves it unchanged.
        measured[k] = start_extents[k];
        if (!window_open(k)) continue;
        ScreenArea f;
        FrameExtents e;
        const bool framed = measured_window_frame(window_info[k].id, &f, &e);
        // One open window without a usable frame puts off the whole pass. The places depend on one
        // another, so arranging with a partial measurement could move windows that would have to
        // move again.
        if (!framed || e.left < 0 || e.right < 0 || e.top < 0 || e.bottom < 0) return again();
        differ = differ || !same_extents(e, start_extents[k]);
        measured[k] = e;
        frames[k] = {f.x, f.y, f.width, f.height};
    }
    // Changed extents alter the wanted places themselves, so these are found again before single
    // positions are corrected. The positions are judged on the next timer call, when the moves may
    // have been served; only the windows that moved are marked as waiting.
    if (differ) {
        for (int k = 0; k <= 2; k++) start_extents[k] = measured[k];
        const int moved = arrange_start_places(false);
        for (int k = 0; k <= 2; k++) {
            if (!(moved & (1 << k))) continue;
            frame_when_asked[k] = frames[k];
            asked_since_measured[k] = true;
        }
        select_view_window();
        return again();
    }
    bool waiting = false;
    for (int k = 0; k <= 2; k++) {
        if (!window_open(k)) continue;
        const WindowPlace& want = start_at.*start_member[k];
        const WindowPlace& f = frames[k];
        // The frame has arrived where it is wanted. A window that got here without the manager's
        // help or after a correction is treated alike and asks for no further timer.
        if (f.x == want.x && f.y == want.y) {
            asked_since_measured[k] = false;
            continue;
        }
        // the last move is not served yet
        if (asked_since_measured[k] && f.x == frame_when_asked[k].x && f.y == frame_when_asked[k].y) {
            waiting = true;
            continue;
        }
        asked_since_measured[k] = false;
        // After three corrections the window is left where the manager keeps it, and it no longer
        // holds the timer alive.
        if (start_corrections[k] >= 3) continue;
        start_corrections[k]++;
        // The error is added to the last request, not to the wanted place, so corrections add up.
        // If 0 was asked and wanted and the frame stands at 5, the next request is -5; if it then
        // stands at 1, the following one is -6.
        start_asked[k].x += want.x - f.x;
        start_asked[k].y += want.y - f.y;
        frame_when_asked[k] = f;
        asked_since_measured[k] = true;
        graphics().set_window(window_info[k].id);
        graphics().position_window(start_asked[k].x, start_asked[k].y);
        waiting = true;
    }
    select_view_window();
    if (waiting) again();
}
}  // namespace

// The comparisons include equality, so places that merely touch count as meeting. A place at x = 0
// with width 100 meets one starting at x = 100 but not one starting at 101, given that they share
// some height.
bool places_meet(const WindowPlace& a, const WindowPlace& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// Candidates are tried in a fixed order and the first free one wins: the place fitted to the
// screen, the plan with its width cut, then places below the windows in the way. With none free
// the fitted place is returned and *found is false. The pointer may be null.
WindowPlace command_window_place(WindowPlace planned, const std::vector<WindowPlace>& others, int screen_width,
                                 int screen_height, bool* found, int narrowest) {
    const WindowPlace fitted = place_within_screen(planned, screen_width, screen_height);
    const auto is_free = [&](const WindowPlace& p) {
        // A candidate may have been narrowed until its width is useless or negative, which this
        // test rejects. A screen dimension of 0 or less means that the limit in that direction is
        // not checked.
        if (p.width < narrowest || p.x < 0 || p.y < 0) return false;
        if (screen_width > 0 && p.x + p.width > screen_width) return false;
        if (screen_height > 0 && p.y + p.height > screen_height) return false;
        return std::none_of(others.begin(), others.end(), [&](const WindowPlace& o) { return places_meet(p, o); });
    };
    std::vector<WindowPlace> tries = {fitted};
    // This candidate keeps the planned corner and gives up width instead. A plan at x = 633 and
    // 648 wide is cut to 391 on a screen 1024 wide.
    WindowPlace cut = planned;
    if (screen_width > 0) cut.width = std::min(cut.width, screen_width - cut.x);
    tries.push_back(cut);
    // Starting heights just under the windows that the fitted place runs into. They are sorted so
    // that the highest usable place is found first.
    std::vector<int> below;
    for (const WindowPlace& o : others)
        if (places_meet(fitted, o)) below.push_back(o.y + o.height + start_window_gap);
    std::sort(below.begin(), below.end());
    for (int y : below) {
        WindowPlace p = fitted;
        p.y = y;
        for (const WindowPlace& o : others)
            if (places_meet(p, o) && o.x > p.x) p.width = std::min(p.width, o.x - start_window_gap - p.x);
        tries.push_back(p);
    }
    for (const WindowPlace& p : tries) {
        if (is_free(p)) {
            if (found) *found = true;
            return p;
        }
    }
    if (found) *found = false;
    return fitted;
}

// The view gives way only to a panel that starts to its right. The new side is what fits before
// the panel, and it is refused below half the old one. A view of 827 at x = 0 shrinks for a panel
// at 700, but for one at 400 it is returned unchanged and the two overlap.
WindowPlace view_place_beside_panel(WindowPlace view, WindowPlace panel) {
    if (!places_meet(view, panel) || panel.x <= view.x) return view;
    const int side = std::min(panel.x - start_window_gap - view.x, std::min(view.width, view.height));
    if (side * 2 < std::min(view.width, view.height)) return view;
    view.width = view.height = side;
    return view;
}

// Position means the corner of the frame in both forms, so only the size changes. With extents of
// 2 left, 2 right, 30 top and 2 bottom, an inner 800x800 becomes a frame of 804x832, and
// inner_place turns it back.
WindowPlace framed_place(WindowPlace inner, const FrameExtents& e) {
    return {inner.x, inner.y, inner.width + e.left + e.right, inner.height + e.top + e.bottom};
}

WindowPlace inner_place(WindowPlace frame, const FrameExtents& e) {
    return {frame.x, frame.y, frame.width - e.left - e.right, frame.height - e.top - e.bottom};
}

namespace {
// a place in the area's own coordinates, and back
WindowPlace in_area(WindowPlace p, const ScreenArea& area) { return {p.x - area.x, p.y - area.y, p.width, p.height}; }
WindowPlace on_screen(WindowPlace p, const ScreenArea& area) { return {p.x + area.x, p.y + area.y, p.width, p.height}; }

// the frame of the view made square inside: the larger square its frame leaves
WindowPlace square_view_frame(WindowPlace frame, const FrameExtents& e) {
    const WindowPlace inner = inner_place(frame, e);
    const int side = std::min(inner.width, inner.height);
    return framed_place({frame.x, frame.y, side, side}, e);
}
}  // namespace

// place_within_screen measures from a corner at (0, 0), so the place is shifted to the area's
// origin for the call and shifted back afterwards.
WindowPlace place_within_area(WindowPlace place, const ScreenArea& area) {
    return on_screen(place_within_screen(in_area(place, area), area.width, area.height), area);
}

// The plans are inner sizes and the results whole frames. The view is placed first, the panel may
// shrink it, and the Command Window is then fitted round both. Moving a step changes what the
// later ones have to avoid. A panel or Command Window that is not open gets no place.
StartPlaces start_frames(const StartPlaces& planned, const FrameExtents extents[3], const ScreenArea& area,
                         bool room, bool panel_open, bool command_open) {
    StartPlaces at;
    at.view = place_within_area(framed_place(planned.view, extents[0]), area);
    if (panel_open) {
        WindowPlace inner = planned.panel;
        const FrameExtents& e = extents[1];
        const int room_width = area.width - e.left - e.right, room_height = area.height - e.top - e.bottom;
        if (room && (inner.width > room_width || inner.height > room_height) && inner.width > 0 && inner.height > 0) {
            // One factor for both directions keeps the panel's proportions. An inner 428x825 with
            // room for 1900x660 gets 0.8 and becomes 342x660; dropping the fractions keeps it from
            // outgrowing the room.
            const double k = std::min(static_cast<double>(room_width) / inner.width,
                                      static_cast<double>(room_height) / inner.height);
            inner.width = static_cast<int>(inner.width * k);
            inner.height = static_cast<int>(inner.height * k);
        }
        at.panel = place_within_area(framed_place(inner, e), area);
        if (room) {
            const WindowPlace beside = view_place_beside_panel(at.view, at.panel);
            // A changed width is the sign that the view had to give way. Its frame is then
            // rebuilt, so that the picture inside stays square.
            if (beside.width != at.view.width) at.view = square_view_frame(beside, extents[0]);
        }
    }
    if (!command_open) return at;
    const FrameExtents& e = extents[2];
    const WindowPlace plan = framed_place(planned.command, e);
    at.command = place_within_area(plan, area);
    // On a screen without room for the start layout overlaps are accepted, and the search for a
    // free place is skipped.
    if (!room) return at;
    // command_window_place works from (0, 0), so the obstacles are given in the area's coordinates
    // like the plan, and its answer is shifted back.
    std::vector<WindowPlace> others = {in_area(at.view, area)};
    if (panel_open) others.push_back(in_area(at.panel, area));
    // Readable width is an inner measure, while the places compared are frames, so the side
    // borders are added.
    const int narrowest = readable_start_command_window + e.left + e.right;
    bool found = false;
    const WindowPlace free =
        on_screen(command_window_place(in_area(plan, area), others, area.width, area.height, &found, narrowest), area);
    if (found) {
        at.command = free;
        return at;
    }
    // a smaller view beats a Command Window too narrow to read: the lowest place, before the panel
    WindowPlace low = at.command;
    low.y = area.y + area.height - low.height;
    if (panel_open && places_meet(low, at.panel) && at.panel.x > low.x)
        low.width = std::min(low.width, at.panel.x - start_window_gap - low.x);
    // Giving up here leaves the view at its size and the Command Window at its fitted place, where
    // it may cover others.
    if (low.width < narrowest || (panel_open && places_meet(low, at.panel))) return at;
    const FrameExtents& v = extents[0];
    const WindowPlace view = inner_place(at.view, v);
    // The view may reach down to the gap above the Command Window, its own frame included. With
    // the Command Window at 600, the view at 15 and 32 pixels of top and bottom frame, the side is
    // at most 553 less the gap.
    const int side = std::min({view.width, view.height, low.y - start_window_gap - at.view.y - v.top - v.bottom});
    // The view is not shrunk below half its side. In that case neither window is changed.
    if (side * 2 < std::min(view.width, view.height)) return at;
    at.view = framed_place({at.view.x, at.view.y, side, side}, v);
    at.command = low;
    return at;
}

std::stack<std::pair<int, int>> windowStateStack;

// The range is tested before the record is read, so callers can pass a number straight from a
// command. An index outside the records counts as not open.
bool window_open(int k) { return k >= 0 && k < number_of_window_records && window_info[k].open; }



// The view window: a top-level window placed for the screen, or, in the root arrangement, a square
// sub-window of the root window (itself one tile of a screen wall with rootTileWindows).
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
    // The largest pixel coordinates, not the sizes. The plans below and command_window_plan read
    // them, so they must be set before a place is worked out.
    xmaxscreen = xscreen - 1;
    ymaxscreen = yscreen - 1;
    if (par_debug_mode) {
        snprintf(output_buffer, sizeof output_buffer, "screen size is (%d, %d).\n", xscreen, yscreen);
        output_it(output_buffer);
    }

    WindowInfo& view = window_info[0];
    if (open_windows_in_a_root_window) {
        debug_line("opening windows in root window\nopen_view_window : glutInitWindowPosition : ");
        int rx = 15, ry = 15, rw = std::min(xmaxscreen, 1230) - 30, rh = std::min(ymaxscreen, 1030) - 30;
        if (rootTileWindows && rootTileWindows_ncols > 0 && rootTileWindows_nrows > 0) {
            rw = xscreen / rootTileWindows_ncols;
            rh = yscreen / rootTileWindows_nrows;
            // On 1920x1080 with three columns and two rows a tile is 640x540, and tile 4 lies in
            // column 1 and row 1, at (640, 540).
            rx = (rootTileWindows_tilenum % rootTileWindows_ncols) * rw;
            ry = (rootTileWindows_tilenum / rootTileWindows_ncols) * rh;
        }
        g.init_window_geometry(rx, ry, rw, rh);
        debug_line("open_view_window : glutCreateWindow : ");
        WindowInfo& root = window_info[3];
        root.id = g.create_window("Nodarium");
        install_close_callback();
        g.set_display_callback(display_root);
        g.set_reshape_callback(root_window_reshape);
        g.set_keyboard_callback(view_window_keyboard_down_function);
        g.set_keyboard_up_callback(view_window_keyboard_up_function);
        g.set_special_callback(monitor_window_special_function);
        // The geometry is read back after the window exists, as it may differ from the one asked
        // for. The view's side and the starting points of the other windows follow from the width
        // actually given.
        const WindowGeometry rg = g.window_geometry();
        root.width = rg.width;
        root.height = rg.height;
        root.x = rg.x;
        root.y = rg.y;
        root.open = 1;
        view_window_auto_size = root_view_side(root.width);
        side_window_x = view_window_auto_size + 108;
        command_window_y = view_window_auto_size + 175;
        debug_line("open_view_window : glutCreateSubWindow : ");
        view.id = g.create_sub_window(root.id, 0, 0, view_window_auto_size, view_window_auto_size);
    } else {
    // The side grows with the screen's height up to 827. A screen 768 high gives 767 * 827 / 1024
    // = 619, and one 1080 high would give 871 and is held at 827.
    view_window_auto_size = std::min(ymaxscreen * 827 / 1024, 827);
    int x, y, side;
    if (exhibit_mode) {
        // Five sixths of the shorter side, centred: on 1920x1080 the side is 900 and the corner
        // (510, 90).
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
    // on a screen too small for the planned place the window is moved, and narrowed, onto it; under a
    // window manager its frame is moved into the usable area
    find_frames_and_area();
    start_plan.view = {x, y, side, side};
    // The frame is recorded as well as used, so that arrange_start_places moves the view later
    // only if the other windows or the measured frames change its place.
    start_at.view = place_within_area(framed_place(start_plan.view, start_extents[0]), start_area);
    const WindowPlace at = inner_place(start_at.view, start_extents[0]);
    start_asked[0] = at;
    g.init_window_geometry(at.x, at.y, at.width, at.height);
    debug_line("open_view_window : glutCreateWindow");
    view.id = g.create_window(shm_mode ? "Nodarium Arena (shared memory)" : "Nodarium Arena");
    }
    install_close_callback();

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
    // The vertical range is fixed at -1 to 1 and the horizontal one follows the aspect ratio, so
    // that a unit is as long in both directions.
    view.xmin = -aspect_ratio_view_window;
    view.xmax = aspect_ratio_view_window;
    view.ymin = -1;
    view.ymax = 1;
    // From here window_open(0) holds, which the arrangement of the other windows and the measuring
    // timer require.
    view.open = 1;
    set_cursor(0, 1);
    snprintf(view.name, sizeof view.name, "%s", "view");
}

// The control panel's window and the Command Window, as the start options ask; then the stock layout
// script of a known screen size is queued to run 0.2 s later.
void open_other_windows() {
    debug_line("Opening other windows : ");
    if (use_control_panel) {
        initialize_GUI();
        open_control_panel(font_name, font_path, fscale, par_debug_mode, side_window_x);
        // the first showing built the Main panel from an empty list; showing it again makes its widgets visible
        set_control_panel_subpanel(1, 1);
    }
    if (!open_windows_in_a_root_window && window_open(0)) {
        if (window_open(1)) {
            start_plan.panel = opened_panel_place();
            // The panel's present place is entered as the last one asked for, so that the
            // arrangement moves it only if the layout wants it elsewhere.
            start_at.panel = framed_place(start_plan.panel, start_extents[1]);
            start_asked[1] = start_plan.panel;
        }
        start_plan.command = command_window_plan();
        arrange_start_places(use_monitor_window);
    }
    if (use_monitor_window) open_monitor_window();
    if (panel_goes_over_command_window) raise_control_panel();
    if (start_arranged && window_manager_running()) graphics().add_timer(100, measure_start_frames, 0);
    select_view_window();
    char key[40];
    // The key uses the size reported by the graphics services, so a logical screen size given at
    // start-up does not choose the script. For 1920x1080 the queued line is: tfunc 0.2 "read
    // 1920x1080.nds silent".
    snprintf(key, sizeof key, "%dx%d", graphics().screen_width(), graphics().screen_height());
    if (known_screen_sizes.count(key)) {
        char line[120];
        snprintf(line, sizeof line, "tfunc 0.2 \"read %s.nds silent\"", key);
        run_unrecorded(line);
    }
}

void open_monitor_window() {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    clear_console_lines();
    WindowInfo& cw = window_info[2];
    if (open_windows_in_a_root_window && window_info[3].open) {
        const WindowInfo& root = window_info[3];
        // In the root arrangement the window is a strip below the square view. It takes the height
        // left over, up to 126, and a width of at most 1271.
        const int s = root_view_side(root.width);
        cw.id = g.create_sub_window(root.id, 0, s, std::min(root.width, 1271), std::min(root.height - s, 126));
    } else {
        // the place found at start, where the others stay uncovered on a screen with room for all three
        if (!start_arranged) {
            start_plan.command = command_window_plan();
            arrange_start_places(true);
        }
        const WindowPlace at = inner_place(start_at.command, start_extents[2]);
        start_asked[2] = at;
        // where it must cover the control panel, the panel stays above it
        panel_goes_over_command_window = window_open(1) && places_meet(start_at.command, start_at.panel);
        g.init_display_mode(display_mode_double);
        g.init_window_geometry(at.x, at.y, at.width, at.height);
        cw.id = g.create_window(shm_mode ? "Nodarium Command Window (shared memory)" : "Nodarium Command Window");
    }
    install_close_callback();
    g.set_display_callback(show_command_window);
    // The stored drawer is the plain one, while the display callback is the wrapper that may raise
    // the panel first. Drawing through the stored pointer therefore does not touch the stacking.
    window_picture_drawer[2] = draw_monitor_window;
    g.set_reshape_callback(gloot_monitor_window_reshape);
    g.set_keyboard_callback(monitor_window_keyboard_function);
    g.set_special_callback(monitor_window_special_function);
    g.enable(GLCapability::dither, false);
    const WindowGeometry at = g.window_geometry();
    cw.x = at.x;
    cw.y = at.y;
    cw.width = cw.view_width = at.width;
    cw.height = cw.view_height = at.height;
    snprintf(cw.name, sizeof cw.name, "%s", "command");
    cw.open = 1;
    // Output is sent to the window only after its record is filled in and marked open.
    // handle_close_window undoes both settings when the window goes.
    graphical_output_ready = 1;
    console_window = graphical_output_it;
    select_view_window();
}

void view_window_reshape(int w, int h) {
    if (!view_window_ready()) return;
    GraphicsServices& g = graphics();
    const WindowGeometry at = g.window_geometry();
    // A width of 0 asks for the window's measured size in place of the arguments.
    if (w == 0) {
        w = at.width;
        h = at.height;
    }
    g.viewport(0, 0, w, h);
    // A height of 0 would divide by zero, so the ratio falls back to 1. A window of 1200x800 gives
    // 1.5.
    aspect_ratio_view_window = h > 0 ? static_cast<double>(w) / h : 1.0;
    WindowInfo& view = window_info[0];
    view.width = view.view_width = w;
    view.height = view.view_height = h;
    view.x = at.x;
    view.y = at.y;
    view_window_width = w;
    view_window_height = h;
    // the projection follows the new shape (the orthographic one reads the record), so the knot keeps its
    // aspect instead of being stretched over the window
    reset_ortho_persp();
    current_projection_needs_update = 1;
    if (drawing_in_stereo || anaglyph_drawing) {
        // the stereo module registers the command; a registry set up without it must not complain here
        if (commandDispatch::callbacks.count("anaglyph")) run_unrecorded("anaglyph right");
        reset_stereo_camera(w, h);
    }
    // The script is told last, when the record, the viewport and the projection settings already
    // follow the new size.
    if (resizeCallbackLua) resizeCallbackLua(w, h);
}


// Only the drawing area changes. The window record keeps its size, so a later viewport reset
// returns to the full window.
void set_view_window_viewport(int width, int height) {
    if (!view_window_ready()) return;
    select_view_window();
    graphics().viewport(0, 0, width, height);
}



void reset_view_window_callbacks() {
    if (!view_window_ready()) return;
    select_view_window();
    graphics().set_passive_motion_callback(nullptr);
    graphics().enable(GLCapability::lighting, true);
    // Turning the test off stops a box left by set_scissor or by a scissored tile from clipping
    // what is drawn next.
    graphics().enable(GLCapability::scissor_test, false);
}

// --- the root arrangement

void root_window_reshape(int w, int h) {
    // Sizes below 3 are dropped before they reach the record, so the sub-windows keep their last
    // usable layout.
    if (w < 3 || h < 3) return;
    window_info[3].width = w;
    window_info[3].height = h;
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    const int s = root_view_side(w);
    auto place = [&](int which) {
        int x = 0, y = 0, ww = 0, hh = 0;
        sub_window_size_and_position(0, which, &x, &y, &ww, &hh);
        if (!window_open(which)) return;
        g.set_window(window_info[which].id);
        g.position_window(x, y);
        g.reshape_window(ww, hh);
        g.finish();
    };
    // The Command Window needs height below the square view and the panel width beside it. A
    // sub-window left with less than 2 pixels is not touched, which keeps degenerate sizes from
    // being requested.
    if (w >= 2 && h - s >= 2) place(2);
    if (w - s >= 2 && s >= 2) place(1);
    if (s >= 2) place(0);
    // Placing the sub-windows changed the current window, so the root is selected again before its
    // viewport is set.
    if (window_open(3)) g.set_window(window_info[3].id);
    g.viewport(0, 0, w, h);
}

void display_root() {}
int possibly_resize_view_window() { return 0; }

void update_window_info() {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    // Geometry can be read for the current window only, so each open window is selected in turn.
    // Counting down leaves the view current at the end if it is open.
    for (int k = number_of_window_records - 1; k >= 0; k--) {
        WindowInfo& r = window_info[k];
        if (!r.open) continue;
        g.set_window(r.id);
        const WindowGeometry at = g.window_geometry();
        r.width = at.width;
        r.height = at.height;
        r.x = at.x;
        r.y = at.y;
    }
}

// Returns a record index, 4005 for "all" or 1022 for an unknown name. Neither special value may be
// used as an index. With quiet set the list of names is not printed, but the result is the same.
int windowIDfromTitle(const std::string& name, bool quiet) {
    const auto found = windowID.find(name);
    if (found != windowID.end()) return found->second;
    if (!quiet) {
        std::string text = "*** no window with name `" + name + "'\nchoose from:";
        for (const auto& entry : windowID) text += " " + entry.first;
        text += "\n";
        output_long_text(text);
    }
    return 1022;
}

void setWindowTitle(const std::string& name, const std::string& title) {
    const int which = windowIDfromTitle(name, false);
    if (which == 1022 || !doing_graphics) return;
    for (int k = 0; k <= 2; k++) {
        if ((which == 4005 || which == k) && window_open(k)) {
            graphics().set_window(window_info[k].id);
            graphics().set_window_title(title.c_str());
        }
    }
}

void resize_window(int which, const char* word, int a, int b, int c, int d, int e, int nargs) {
    // With -1 the word names the window and the numbers sit one slot further on. The word "view"
    // with b to e = 400, 400, 6, 76 and five arguments becomes a size of 400x400 at (6, 76) with
    // four. Replacing the word keeps a window's name from being read as an option.
    if (which == -1) {
        which = windowIDfromTitle(word ? word : "", false);
        if (which == 1022) return;
        if (which == 4005) {
            complain("!resize needs one window: `all' names three");
            return;
        }
        word = "nop";
        a = b;
        b = c;
        c = d;
        d = e;
        e = 0;
        nargs--;
    }
    if (!doing_graphics || open_windows_in_a_root_window || !window_open(which)) return;
    GraphicsServices& g = graphics();
    WindowInfo& r = window_info[which];
    g.set_window(r.id);
    const WindowGeometry at = g.window_geometry();
    int w, h, x, y;
    if (scom(word, "fullscreen")) {
        fullScreen("");
        return;
    }
    if (scom(word, "square")) {
        w = h = std::min(at.width, at.height);
        x = at.x;
        y = at.y;
    } else {
        w = a;
        // One number gives a square, two a size at the present position, three a size with x and y
        // alike, and four the size and both coordinates.
        h = nargs == 1 ? a : b;
        if (nargs == 3) {
            x = y = c;
        } else if (nargs < 3) {
            x = at.x;
            y = at.y;
        } else {
            x = c;
            y = d;
        }
    }
    // A size of 0 or less keeps the present one, so a command can move a window without knowing
    // its size.
    if (w <= 0) w = at.width;
    if (h <= 0) h = at.height;
    if (par_debug_mode) {
        snprintf(output_buffer, sizeof output_buffer, "resizing %s to size (%d, %d) at origin (%d, %d)\n", r.name, w,
                 h, x, y);
        output_it(output_buffer);
    }
    if (x != at.x || y != at.y || par_debug_mode > 0) {
        g.post_redisplay();
        g.position_window(x, y);
    }
    if (w != at.width || h != at.height || par_debug_mode > 0) {
        g.post_redisplay();
        g.reshape_window(w, h);
        // The new size is noted as pending, because the window system may deliver the reshape
        // later. Once the main loop runs, the call at the end of this function settles it.
        if (which == 0) view_reshape_pending_width = w, view_reshape_pending_height = h;
        // in the loop the view's reshape, applied below, tells the script itself
        if (resizeCallbackLua && !(which == 0 && main_loop_entered)) resizeCallbackLua(w, h);
    }
    select_view_window();
    // the next command of the same line or script reads the window at its new size
    if (main_loop_entered) settle_view_window_size();
}

// The plain form used by the layouts: it sends its requests without comparing them with the
// present geometry. A width of 0 moves the window and leaves its size. The window handled stays
// the current one.
void resize_window_aux(int which, int w, int h, int x, int y) {
    if (!doing_graphics || !window_open(which)) return;
    GraphicsServices& g = graphics();
    g.set_window(window_info[which].id);
    g.position_window(x, y);
    if (w != 0) g.reshape_window(w, h);
    g.post_redisplay();
    if (which == 0 && w > 0 && h > 0) {
        view_reshape_pending_width = w, view_reshape_pending_height = h;
        if (main_loop_entered) settle_view_window_size();
    }
}

bool aspect_size(int a, int b, int side, bool side_is_height, int* width, int* height) {
    if (a < 1 || b < 1 || side < 20) {
        complain("!one or more absurd values given");
        return false;
    }
    // The limit applies to the reduced ratio: 1920:1080 becomes 16:9 and passes, while 64:27
    // cannot be reduced and is refused. On failure the two results are left unwritten.
    const int common = std::gcd(a, b);
    a /= common;
    b /= common;
    if (a >= 21 || b >= 21) {
        complain("!uncomfortable with an aspect ratio of %d:%d", a, b);
        return false;
    }
    // in 64 bits: the side is rounded up to fit the ratio, and the other side may pass the int range
    long long given = side;
    // For 16:9 with a height of 1000, along is 16 and across 9. The height rises to 1008, the next
    // multiple of 9, and the width is 1792. The reduced terms share no factor and are at most 20,
    // so the search takes at most 19 steps.
    const long long along = side_is_height ? a : b, across = side_is_height ? b : a;
    while ((along * given) % across) given++;
    const long long other = along * given / across;
    if (given > INT_MAX || other > INT_MAX) {
        complain("!one or more absurd values given");
        return false;
    }
    *(side_is_height ? height : width) = static_cast<int>(given);
    *(side_is_height ? width : height) = static_cast<int>(other);
    return true;
}

void window_layout(const char* word, int) {
    struct Place {
        int x, y, w, h;
    };
    struct Preset {
        const char* name;
        Place command, panel, view;
    };
    // Places are listed for the Command Window, the panel and the view, as x, y, width, height.
    // resize_window_aux takes the size first, hence the changed order in the calls below.
    static const Preset presets[] = {
        {"right", {990, 614, 290, 388}, {990, 23, 290, 566}, {4, 23, 979, 979}},
        {"standard", {4, 877, 1271, 126}, {843, 23, 428, 825}, {4, 23, 826, 826}},
        {"left", {4, 614, 290, 388}, {4, 23, 290, 566}, {298, 23, 979, 979}},
    };
    bool done = false;
    for (const Preset& p : presets) {
        if (!scom(word, p.name)) continue;
        resize_window_aux(2, p.command.w, p.command.h, p.command.x, p.command.y);
        resize_window_aux(1, p.panel.w, p.panel.h, p.panel.x, p.panel.y);
        resize_window_aux(0, p.view.w, p.view.h, p.view.x, p.view.y);
        done = true;
        break;
    }
    if (done) {
    } else if (scom(word, "fullscreen")) {
        // The hint appears once in a run, and the pause leaves time to read it before the window
        // covers the screen.
        if (!fullscreen_hint_shown) {
            fullscreen_hint_shown = 1;
            output_it("\n\n\n **** Press the `End' key to return from fullscreen mode. ****\n\n");
            graphicsNap(1.02);
        }
        run_unrecorded("pop");
        run_unrecorded("fullscreen");
    } else if (scom(word, "compact")) {
        run_unrecorded("resize command 611 165 6 499");
        run_unrecorded("resize cpanel 210 400 407 76");
        run_unrecorded("resize view 400 400 6 76");
    } else if (scom(word, "sstereo")) {
        run_unrecorded("<sstereo_winfo.nds");
    } else if (scom(word, "multiscreen")) {
        complain("!Not implemented yet.");
    } else {
        complain("!Unknown option, choose from: standard right left fullscreen compact");
    }
    // The calls above asked for new places without writing them all to the records, so these are
    // read again from the windows.
    update_window_info();
}

void save_window_state(int layout, const char* name, int nargs) {
    char file[1100];
    if (layout) {
        if (!preferences_folder) {
            complain("!Can't find preferences folder.");
            return;
        }
        // The operating system's id and the screen size are part of the name, so layouts for
        // different screens are kept side by side. The saved lines are resize commands, with width
        // and height before the position.
        snprintf(file, sizeof file, "%s/%s_%s_%dx%d.nds", preferences_folder, "winlayout", nodarium_os_id,
                 xscreen, yscreen);
    } else {
        snprintf(file, sizeof file, "%s", nargs < 1 || !name ? "NDwinfo" : name);
        append_extension(".nds", file, sizeof file);
    }
    FILE* fp = nullptr;
    if (!open_file(file, "w", &fp)) return;
    for (int k = number_of_window_records - 1; k >= 0; k--) {
        const WindowInfo& r = window_info[k];
        if (r.open) fprintf(fp, "resize %s %d %d %d %d\n", r.name, r.width, r.height, r.x, r.y);
    }
    // Buffered text may fail to reach the disk as late as the close, so success is reported only
    // after it.
    if (fclose(fp) != 0) return;
    if (layout) {
        output_it("Window layout saved!\nNodarium will use this window layout upon next run.\n");
    } else {
        output_long_text(std::string("Window layout saved to file `") + file + "'.\n");
    }
}

void print_window_info(const char* word, const char* word2, int nargs) {
    if (!doing_graphics) return;
    // The short form prints the records as they stand, without asking the windows first; the
    // listing further down refreshes them. The count is tested before the word is compared.
    if (nargs >= 1 && strcmp(word, "-s") == 0) {
        for (int k = 0; k < number_of_window_records; k++) {
            const WindowInfo& r = window_info[k];
            if (!r.open) continue;
            snprintf(output_buffer, sizeof output_buffer, "%s %d %d %d %d %d %.2f %.2f %.2f %.2f\n", r.name, r.id,
                     r.width, r.height, r.x, r.y, r.xmin, r.ymin, r.xmax, r.ymax);
            output_it(output_buffer);
        }
        return;
    }
    if (nargs == 2 && strcmp(word, "-arena") == 0) {
        setWindowTitle("view", word2);
        return;
    }
    if (nargs == 2 && strcmp(word, "-command") == 0) {
        setWindowTitle("command", word2);
        return;
    }
    update_window_info();
    select_view_window();
    if (nargs >= 1 && strcmp(word, "screen") == 0) {
        if (nargs == 2) {
            FILE* fp = nullptr;
            if (!open_file(word2, "w", &fp)) return;
            fprintf(fp, "%d %d\n", xscreen, yscreen);
            fclose(fp);
        }
        snprintf(output_buffer, sizeof output_buffer, "%d %d\n", xscreen, yscreen);
        output_it(output_buffer);
        return;
    }
    snprintf(output_buffer, sizeof output_buffer, "Screen size = (%d, %d).\n", xscreen, yscreen);
    output_it(output_buffer);
    for (int k = 0; k < number_of_window_records; k++) {
        const WindowInfo& r = window_info[k];
        if (!r.open) continue;
        snprintf(output_buffer, sizeof output_buffer,
                 "%s:  ID = %d, size = (%d, %d), orig = (%d, %d), min = (%.2f, %.2f), max = (%.2f, %.2f).\n", r.name,
                 r.id, r.width, r.height, r.x, r.y, r.xmin, r.ymin, r.xmax, r.ymax);
        output_it(output_buffer);
    }
    // A first word that matched none of the options above is taken as the name of a file, to which
    // the windows are written as resize commands.
    if (nargs >= 1) save_window_state(0, word, nargs);
}

void set_viewport(int redisplay, const char* word, int a, int b, int c, int d, int nargs) {
    if (!view_window_ready()) {
        // the mapping is a number, kept without windows too
        if (scom(word, "map")) {
            viewport_map_factor = b;
            viewport_map_offset = c;
        }
        return;
    }
    select_view_window();
    current_projection_needs_update = 1;
    const int W = window_info[0].width, H = window_info[0].height;
    int w, h, x, y;
    bool scissor = false;
    if (scom(word, "reset")) {
        viewport_map_factor = 1;
        viewport_map_offset = 0;
        x = y = 0;
        w = W;
        h = H;
    } else if (scom(word, "map")) {
        viewport_map_factor = b;
        viewport_map_offset = c;
        snprintf(output_buffer, sizeof output_buffer, "Viewport mapping set to %d N + %d.\n", b, c);
        output_it(output_buffer);
        return;
    } else if (scom(word, "tile") || scom(word, "stile")) {
        scissor = scom(word, "stile");
        // Fewer than three arguments mean a 4 by 4 division, and a count of 0 repeats the last one
        // used. If no division was used before, the count stays 0 and is refused.
        int k = nargs < 3 ? 4 : c;
        if (k == 0) k = viewport_tile_count;
        if (k < 1) {
            complain("!Bad value for number of tiles.");
            return;
        }
        // The mapped number is made positive and wrapped into the k * k tiles. With no mapping,
        // tile 6 of a 4 by 4 division of 1200x800 is 300x200 in column 2 and row 1, at (600, 200);
        // tile 22 lands there too.
        const long t = std::labs(static_cast<long>(b) * viewport_map_factor + viewport_map_offset) % (k * k);
        viewport_tile_count = k;
        w = W / k;
        h = H / k;
        x = static_cast<int>(t % k) * w;
        y = static_cast<int>(t / k) * h;
    } else {
        if (nargs != 4) {
            complain("!Needs more parameters.");
            return;
        }
        w = a;
        h = b;
        x = c;
        y = d;
    }
    // A size of 0 or less extends the viewport from its corner to the far edge of the window.
    if (w <= 0) w = W - x;
    if (h <= 0) h = H - y;
    GraphicsServices& g = graphics();
    // Five arguments make set_scissor take the box as given instead of deriving its size from
    // margins.
    if (scissor) set_scissor("", x, y, w, h, 5);
    g.viewport(x, y, w, h);
    if (redisplay) g.post_redisplay();
    if (par_debug_mode) {
        snprintf(output_buffer, sizeof output_buffer, "Setting view window viewport to size (%d, %d) at (%d, %d).\n",
                 w, h, x, y);
        output_it(output_buffer);
    }
}

// the GL scissor box rides on the viewport call of the stand-in interface: enabling the test is ours,
// the box itself the GL services' (see graphics_gl)
void set_scissor(const char*, int x, int y, int w, int h, int nargs) {
    if (!view_window_ready()) return;
    select_view_window();
    GraphicsServices& g = graphics();
    if (nargs <= 1) {
        g.enable(GLCapability::scissor_test, false);
        return;
    }
    const int W = window_info[0].width, H = window_info[0].height;
    // With two numbers x and y are margins on both sides: 20 and 10 in a window of 800x600 give a
    // box of 760x580. With three the width is given and the height still comes from the margin. A
    // size of 0 reaches to the far edge.
    if (nargs == 2) w = W - 2 * x;
    if (nargs == 2 || nargs == 3) h = H - 2 * y;
    if (w == 0) w = W - x;
    if (h == 0) h = H - y;
    g.enable(GLCapability::scissor_test, true);
    g.scissor_box(x, y, w, h);
}

void set_default_cursor(int i) {
    if (i < 0 || i >= 22) return;
    view_cursor_mode = view_cursor_shape = default_cursor_table[i];
}

void set_pixel_aspect_ratio(double x, double y, int n) {
    if (n <= 0) {
        snprintf(output_buffer, sizeof output_buffer, "Current pixel aspect ratio is %f = %f / %f, (x / y).\n",
                 pixel_aspect_ratio_x / pixel_aspect_ratio_y, pixel_aspect_ratio_x, pixel_aspect_ratio_y);
        output_it(output_buffer);
        return;
    }
    pixel_aspect_ratio_x = x;
    // With one number the vertical part is 1, so the number itself is the ratio.
    pixel_aspect_ratio_y = n == 1 ? 1.0 : y;
    if (!view_window_ready()) return;
    select_view_window();
    // The reshape is run with the size unchanged, to set up the viewport and projection anew.
    view_window_reshape(window_info[0].width, window_info[0].height);
}

void reaspect_view_window() {
    // An empty scene is filled by commands first. This comes before the window check, so it
    // happens without a view window too.
    if (number_of_components == 0) {
        run_unrecorded("cyl=.15");
        run_unrecorded("unknot 4");
        run_unrecorded("about z 45");
        run_unrecorded("#3 split");
    }
    if (!view_window_ready()) return;
    select_view_window();
    view_window_reshape(window_info[0].width, window_info[0].height);
    graphics().post_redisplay();
}

int inside_window(int which, int px, int py) {
    if (!doing_graphics || which < 0 || which >= number_of_window_records) return 0;
    const WindowInfo& r = window_info[which];
    // The left and top edges belong to the window, the right and bottom ones do not: with x = 100
    // and width 50 the columns 100 to 149 are inside. The point must be in the same coordinates as
    // the record's position.
    return px - r.x >= 0 && px - r.x < r.width && py - r.y >= 0 && py - r.y < r.height;
}

void getScreenInfo() {
    screenRect.clear();
    numScreens = 0;
    for (const ScreenFrame& f : graphics().screens()) {
        ScreenRect r;
        r.x = f.x;
        r.y = f.y;
        r.width = f.width;
        r.height = f.height;
        // 1920x1080 has the common divisor 120 and gives 16:9. The divisor is 0 only when both
        // sizes are 0; the ratio is then set to 0 instead of dividing by it.
        const int common = std::gcd(f.width, f.height);
        r.ratio_w = common ? f.width / common : 0;
        r.ratio_h = common ? f.height / common : 0;
        screenRect[numScreens++] = r;
    }
}

void moveToScreen(int n) {
    const auto found = screenRect.find(n);
    if (found == screenRect.end()) {
        complain("!no screen %d found!", n);
        return;
    }
    const ScreenRect& s = found->second;
    snprintf(output_buffer, sizeof output_buffer, "moving to screen %d (%d x %d at %d, %d)\n", n, s.width, s.height,
             s.x, s.y);
    output_it(output_buffer);
    if (!doing_graphics) return;
    const int view_x = window_info[0].x;
    // The view goes 4 pixels in from the screen's left edge, and the others keep their horizontal
    // distance from it. With a screen at 1920, a view at 0 and a panel at 935, they go to 1924 and
    // 2859. Heights on the desktop are kept.
    const int target[3] = {s.x + 4, s.x + 4 + (window_info[1].x - view_x), s.x + 4 + (window_info[2].x - view_x)};
    for (int k = 0; k <= 2; k++) {
        if (!window_open(k)) continue;
        graphics().set_window(window_info[k].id);
        graphics().position_window(target[k], window_info[k].y);
        graphics().post_redisplay();
    }
    select_view_window();
}

void wintest() {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    for (int k = number_of_window_records - 1; k >= 0; k--) {
        const WindowInfo& r = window_info[k];
        if (!r.open) continue;
        g.set_window(r.id);
        const WindowGeometry at = g.window_geometry();
        snprintf(output_buffer, sizeof output_buffer, "Resizing window %d (%s) to (%d, %d) at (%d, %d).\n", k, r.name,
                 at.width, at.height, at.x, at.y);
        output_it(output_buffer);
        g.position_window(at.x, at.y);
        g.reshape_window(at.width, at.height);
    }
}

// The window system destroys a window the user closes whatever its close callback does, so the close
// cannot be foiled here: the record is marked closed, so that nothing selects a window that is gone,
// and without its view window the program ends in order.
void handle_close_window() {
    // The closing window is recognised by being the current one. Without a matching open record
    // nothing happens.
    const int id = graphics().current_window();
    for (int k = 0; k < number_of_window_records; k++) {
        WindowInfo& r = window_info[k];
        if (!r.open || r.id != id) continue;
        r.open = 0;
        if (k == 2) {
            // Output is taken off the Command Window before the message below is given, so that
            // the message is not drawn into a window that is gone.
            graphical_output_ready = 0;
            console_window = nullptr;
        }
        complain("!window `%s' was closed by the window system", r.name);
        if (k == 0 || k == 3) ExitNodarium(0);
        return;
    }
}


void enable_disable(int on, const char* capability, int window, int nargs) {
    if (!doing_graphics) return;
    if (window < 0 || window > 9) {
        complain("!Bad value for parameter.");
        return;
    }
    if (!window_open(window)) {
        complain("!Window not opened.");
        return;
    }
    if (nargs < 1) {
        complain("!Needs an argument.");
        return;
    }
    if (window != 0) {
        complain("!only supported for View Window");
        return;
    }
    select_view_window();
    GraphicsServices& g = graphics();
    if (scom(capability, "dithering")) {
        g.enable(GLCapability::dither, on);
    } else if (scom(capability, "normalize")) {
        g.enable(GLCapability::normalize, on);
    } else if (scom(capability, "blending")) {
        g.enable(GLCapability::blend, on);
    } else if (scom(capability, "lighting")) {
        // Lighting without a light source would leave surfaces dark, so the first light is
        // switched on with it. Turning lighting off leaves that light's own setting alone.
        if (on) g.enable(GLCapability::light0, true);
        g.enable(GLCapability::lighting, on);
    } else {
        complain("Unknown option `%s'", capability);
        return;
    }
    g.post_redisplay();
}


void reset_background() {
    // The stereo modes and vj_mode overwrite the default itself, so the background stays 0 in
    // later resets after such a mode has ended, until something sets the default again.
    if (drawing_in_stereo || anaglyph_drawing || vj_mode) default_par_back = 0;
    par_back = default_par_back;
}
