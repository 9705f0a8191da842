// window_records.h — the records of the program's windows (view window, control panel, Command Window),
// the view window's size and cursor, and the requests every drawing module makes of them: select the
// view window, redraw a window. The windows themselves are opened and laid out by the shell.
#pragma once

// one window's record
struct WindowInfo {
    int id = 10221022;                 // GLUT window id; 10221022 while the window has not been created
    int x = 0, y = 0;                  // window position
    int width = 0, height = 0;         // window size in pixels
    int view_width = 0, view_height = 0;  // size of the drawable picture
    int open = 0;                      // 1 once the window exists
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;  // world extents of the window
    char name[32] = "";                // window name
};

// number of window records
constexpr int number_of_window_records = 10;
// the GLUT id of a record whose window has not been created
constexpr int window_not_created = 10221022;
// the window records by window number: 0 view, 1 control panel, 2 Command Window, 3 root window
extern WindowInfo window_info[number_of_window_records];

// By window number, the owner's drawer of a window's picture (null when none is set); while
// hold_window_swap is set a drawer leaves the picture in the back buffer, where imgout reads it.
extern void (*window_picture_drawer[number_of_window_records])();
extern int hold_window_swap;

// the view window's width and height in pixels
extern int view_window_width, view_window_height;
// all windows are sub-windows of one root window; with rootTileWindows it is one tile of a wall
extern int open_windows_in_a_root_window;
// view-window width / height
extern double aspect_ratio_view_window;
// pixel shape (`pixaspect`); the tiled image's projection multiplies by it
extern double pixel_aspect_ratio_x, pixel_aspect_ratio_y;
// the size last asked of the view window by `resize` (0 0: none pending). Commands read from standard
// input run without the event loop, so the reshape waits for events nobody serves: a reader that must
// draw at the window's true size settles it first. Inside the loop `resize` settles it itself, so the
// next command of the same line or script meets the new size.
extern int view_reshape_pending_width, view_reshape_pending_height;
// gives the view window the size asked for, so its reshape callback has run, and forgets the request;
// without the event loop by serving the window system's events (a second at most), inside it by the
// resize applied at once; nothing when none is pending
void settle_view_window_size();
// the screen size used for placing windows, and one less (the shell measures the screen)
extern int xscreen, yscreen, xmaxscreen, ymaxscreen;
// a top-level window's place: its top-left corner and its size
struct WindowPlace {
    int x, y, width, height;
};
// the place moved to lie within a screen of that size, and first narrowed to the screen in a direction
// where it is larger; a place that lies within the screen already stays as it is
WindowPlace place_within_screen(WindowPlace place, int screen_width, int screen_height);
// side of the view square inside a root window w wide
int root_view_side(int w);
// position and size of sub-window which (0 view, 1 control panel, 2 Command Window) in the root window
void sub_window_size_and_position(int, int which, int* x, int* y, int* w, int* h);
// the cursor mode last asked for, the shape shown in mode 0 (100 inherits), the zooming cursor
extern int view_cursor_mode, view_cursor_shape, zoom_cursor;
// true once the view window exists in a run with graphics: only then may its callbacks and GL state be set
bool view_window_ready();
// marks every record as not created ("Window #%d", id 10221022, closed)
void init_window_records();
// with graphics: index 0 sets par_dirty and redraws the view window; other indices redraw that window
// (1 the control panel) and select the view window again
void refreshWindow(int index);
// the view window's mouse cursor: 0 shows the remembered shape, 1 and 2 hide it; apply 0 re-applies
// the remembered mode
void set_cursor(int mode, int apply);
// the cursor shapes the program names: none, and the text cursor
constexpr int cursor_none = 101;
constexpr int cursor_text = 8;

// makes the view window the current window
void select_view_window();
// selects the view window and waits for GL to finish
void graphics_flush();
// with graphics: par_dirty and a redisplay of the view window
void refresh_view_window();
// posts a redisplay of the current window
void postRedisplayForWindow(int);
