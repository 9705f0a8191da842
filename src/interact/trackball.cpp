// trackball.cpp — the trackball.
#include "interact/trackball.h"

// The trackball acts only in the view window, which is not built yet; its switches join it.
void trackmouse_reset() {}

// The trackball's turning and dragging come with the mouse handling; the view window already calls them.
void trackball_mouse_up_down(int, int, int, int) {}
void trackball_mouse_drag(int, int) {}
void track_mouse_set_params(double*, double*, double*) {}
