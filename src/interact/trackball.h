// trackball.h — the trackball: turning, moving and scaling the view with the mouse.
// Only the reset of mouse tracking stands so far.
#pragma once

// switches mouse tracking, rotation, translation and scaling all on
void trackmouse_reset();

// the view window's mouse callbacks of program mode 0 (button, state, x, y) and drags (x, y)
void trackball_mouse_up_down(int button, int state, int x, int y);
void trackball_mouse_drag(int x, int y);
// the values the trackball scales and translates: the view's scale and x, y translation by default
void track_mouse_set_params(double* scale, double* xtrans, double* ytrans);
