// window.h — the table of the program's windows (view window, control panel, Command Window, root).
// Other modules address a window by its number in window_info; record 0 is the view window.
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
// the window records by window number: 0 view, 1 control panel, 2 Command Window, 3 root window
extern WindowInfo window_info[number_of_window_records];
