// windows.h — the program's windows (view window, control panel, Command Window) and their layouts.
// Only what reset needs of the windows stands so far.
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
