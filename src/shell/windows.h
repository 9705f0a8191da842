// windows.h — the program's windows (view window, control panel, Command Window): their records, the
// opening of the view window, its reshape, viewport and cursor.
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

// the background colour reset returns to, packed; 0 while stereo, anaglyph or VJ drawing is on
extern int default_par_back;
// the view window's width and height in pixels
extern int view_window_width, view_window_height;
// all windows are sub-windows of one root window; with rootTileWindows it is one tile of a wall
extern int open_windows_in_a_root_window;
extern int rootTileWindows, rootTileWindows_ncols, rootTileWindows_nrows, rootTileWindows_tilenum;
// a logical screen size given at start-up, used only when both are positive
extern int xscreen_size_initial, yscreen_size_initial;
// the screen size used for placing windows, and one less
extern int xscreen, yscreen, xmaxscreen, ymaxscreen;
// the default side of the square view window
extern int view_window_auto_size;
// the control panel's default x and the Command Window's default y
extern int side_window_x, command_window_y;
// view-window width / height
extern double aspect_ratio_view_window;
// the cursor mode last asked for, the shape shown in mode 0 (100 inherits), the zooming cursor
extern int view_cursor_mode, view_cursor_shape, zoom_cursor;

// true once the view window exists in a run with graphics: only then may its callbacks and GL state be set
bool view_window_ready();
// marks every record as not created ("Window #%d", id 10221022, closed)
void init_window_records();
// creates the view window: placed for the screen, titled "Nodarium Arena", record 0 filled
void open_view_window(int);
// opens the control panel and the Command Window as configured
void open_other_windows();
// creates the Command Window
void open_monitor_window();
// reshape callback of the view window; (0, 0) re-applies the current size
void view_window_reshape(int w, int h);
// with graphics: index 0 sets par_dirty and redraws the view window; other indices redraw that window
// (1 the control panel) and select the view window again
void refreshWindow(int index);
// the GL viewport: 0, 0, width, height
void set_view_window_viewport(int width, int height);
// the view window's mouse cursor: 0 shows the remembered shape, 1 and 2 hide it; apply 0 re-applies
// the remembered mode
void set_cursor(int mode, int apply);
// makes the view window the current window
void select_view_window();
// selects the view window, removes its passive-motion callback, enables lighting, disables the scissor test
void reset_view_window_callbacks();
