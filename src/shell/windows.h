// windows.h — the program's windows (view window, control panel, Command Window): their records, the
// opening of the view window, its reshape, viewport and cursor.
#pragma once

#include <map>
#include <set>
#include <stack>
#include <string>
#include <utility>
#include <vector>

#include "graphics/window_records.h"
#include "platform/window_frames.h"

// the background colour reset returns to, packed; 0 while stereo, anaglyph or VJ drawing is on
extern int default_par_back;
// the root window can be one tile of a wall
extern int rootTileWindows, rootTileWindows_ncols, rootTileWindows_nrows, rootTileWindows_tilenum;
// a logical screen size given at start-up, used only when both are positive
extern int xscreen_size_initial, yscreen_size_initial;
// (xscreen, yscreen, xmaxscreen, ymaxscreen and the root window's sub-window places are in
// graphics/window_records.h)
// the default side of the square view window
extern int view_window_auto_size;
// the control panel's default x and the Command Window's default y
extern int side_window_x, command_window_y;

// the window numbers by name ("all" 4005 names windows 0 to 2; an unknown name gives 1022)
extern std::map<std::string, int> windowID;
// the screen sizes that have a stock layout script ("1440x900.nds", ...)
extern const std::set<std::string> known_screen_sizes;
// one screen: its frame and the reduced ratio of its sides
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0, ratio_w = 0, ratio_h = 0;
};
// the screens by index, as last asked (getScreenInfo), and their count
extern std::map<int, ScreenRect> screenRect;
extern int numScreens;
// tile mapping of `vport`
extern int viewport_map_factor, viewport_map_offset, viewport_tile_count;
// the full-screen hint of `wlayout fullscreen` has been shown
extern unsigned char fullscreen_hint_shown;
// (the script's resize hook, resizeCallbackLua, is the scripting module's: scripting/lua_hooks.h)

// creates the view window: placed for the screen, titled "Nodarium Arena", record 0 filled
void open_view_window(int);
// opens the control panel and the Command Window as configured
void open_other_windows();
// creates the Command Window
void open_monitor_window();
// reshape callback of the view window; (0, 0) re-applies the current size
void view_window_reshape(int w, int h);
// the GL viewport: 0, 0, width, height
void set_view_window_viewport(int width, int height);
// selects the view window, removes its passive-motion callback, enables lighting, disables the scissor test
void reset_view_window_callbacks();

// reshape callback of the root window: places the three sub-windows (Algorithm of the root arrangement)
void root_window_reshape(int w, int h);
// display callback of the root window: draws nothing
void display_root();
// no resize is ever pending
int possibly_resize_view_window();
// reads every open window's position and size from the window system
void update_window_info();
// the number of a window name; 1022 (and, unless quiet, the list of names) for an unknown one
int windowIDfromTitle(const std::string& name, bool quiet);
// sets the title of the named window ("all": the three)
void setWindowTitle(const std::string& name, const std::string& title);
// resizes and moves window which (-1: the one word names) — the engine of `resize`
void resize_window(int which, const char* word, int a, int b, int c, int d, int e, int nargs);
// moves and reshapes an open window (w 0 keeps the size)
void resize_window_aux(int which, int w, int h, int x, int y);
// the layout presets of `wlayout`
void window_layout(const char* word, int);
// writes the open windows' layout as `resize` lines: to name (layout 0) or the default layout file
void save_window_state(int layout, const char* name, int nargs);
// `winfo`
void print_window_info(const char* word, const char* word2, int nargs);
// `vport`
void set_viewport(int redisplay, const char* word, int a, int b, int c, int d, int nargs);
// `scissor`
void set_scissor(const char*, int x, int y, int w, int h, int nargs);
void set_default_cursor(int i);
void set_pixel_aspect_ratio(double x, double y, int n);
void reaspect_view_window();
// 1 when the point lies inside window which
int inside_window(int which, int px, int py);
// asks the platform for its screens; moves the open windows to screen n
void getScreenInfo();
void moveToScreen(int n);
void wintest();
// close callback of every window: the window system has closed it; marks its record closed, and
// without the view window ends the program
void handle_close_window();
// Places at start. On a screen of at least start_layout_width by start_layout_height no two windows meet:
// a place that meets another gives way, kept start_window_gap pixels from the others. Under a window
// manager the places are those of the windows' frames, within the usable area it leaves.
constexpr int start_layout_width = 1024, start_layout_height = 768;
constexpr int start_window_gap = 8;
// the narrowest Command Window placed anywhere at start (the side layouts' width)
constexpr int narrowest_start_command_window = 290;
// the narrowest one given where the screen has room for the start layout: a line of commands stays readable
constexpr int readable_start_command_window = 600;
// two places overlap or touch
bool places_meet(const WindowPlace& a, const WindowPlace& b);
// the Command Window's place at start among the others' places: the first of its planned place moved onto
// the screen, that place cut at the screen's edge instead of moved, and that place moved down just below
// a window it meets (nearest first) and narrowed to end before the windows to its right, that lies within
// the screen, is at least `narrowest` wide and meets no other; found (when given) tells whether one did.
// Without one (a small screen) it is the planned place moved onto the screen.
WindowPlace command_window_place(WindowPlace planned, const std::vector<WindowPlace>& others, int screen_width,
                                 int screen_height, bool* found = nullptr,
                                 int narrowest = narrowest_start_command_window);
// the view window's place at start beside the control panel's: a view that meets the panel lying to its
// right becomes the square that ends before it (it stays when that square would be smaller than half)
WindowPlace view_place_beside_panel(WindowPlace view, WindowPlace panel);

// the frame around a window of that inner size whose frame's corner is at the place's corner (a window
// manager puts a frame where the window was asked to go), and back
WindowPlace framed_place(WindowPlace inner, const FrameExtents& e);
WindowPlace inner_place(WindowPlace frame, const FrameExtents& e);
// the place moved to lie within the area, first narrowed to it where it is larger
WindowPlace place_within_area(WindowPlace place, const ScreenArea& area);
// the three windows' places at start: planned (inner sizes at their frames' corners) or found (frames)
struct StartPlaces {
    WindowPlace view{0, 0, 0, 0}, panel{0, 0, 0, 0}, command{0, 0, 0, 0};
};
// The frames of the three windows at start, from their plans, the extents of their frames (view, panel,
// Command Window) and the usable area. Each frame is moved into the area. With room for the start
// layout, a panel larger than the area is made smaller at its own shape (its controls are laid out to
// its size), the view gives way to the panel, and the Command Window takes a free place at least
// readable_start_command_window wide (command_window_place); where there is none, it goes to the
// bottom of the area, narrowed to end before the panel, and the view is made smaller to end above it.
StartPlaces start_frames(const StartPlaces& planned, const FrameExtents extents[3], const ScreenArea& area,
                         bool room, bool panel_open, bool command_open);

// the view aspect form of `resize`: the size for A:B with the given side; false after a complaint
bool aspect_size(int a, int b, int side, bool side_is_height, int* width, int* height);

// the reset: the background returns to its default; while stereo, anaglyph or VJ drawing is on the
// default becomes black too
void reset_background();
// body of `enable` and `disable`: switches a GL capability of window (0 to 9) on or off
void enable_disable(int on, const char* capability, int window, int nargs);
// the sizes saved by `window push`
extern std::stack<std::pair<int, int>> windowStateStack;
// 1 when window record k exists and its window is open
bool window_open(int k);
