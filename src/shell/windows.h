// windows.h — the program's windows (view window, control panel, Command Window) and their layouts.
// Only the window records and what reset needs of the windows stand so far.
#pragma once

// the background colour reset returns to, packed; 0 while stereo, anaglyph or VJ drawing is on
extern int default_par_back;
// the view window's width and height in pixels
extern int view_window_width, view_window_height;

// with graphics: index 0 sets par_dirty and redraws the view window; other indices redraw that window
// (1 the control panel) and select the view window again
void refreshWindow(int index);
// the GL viewport: 0, 0, width, height
void set_view_window_viewport(int width, int height);
// the view window's mouse cursor: 0 shows the remembered one, 1 hides it; keep 1 makes the choice
void set_cursor(int which, int keep);
// makes the view window the current window
void select_view_window();
// selects the view window, removes its passive-motion callback, enables lighting, disables the scissor test
void reset_view_window_callbacks();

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
// the window records by window number: 0 view, 1 control panel, 2 Command Window, 3 root window
extern WindowInfo window_info[number_of_window_records];
