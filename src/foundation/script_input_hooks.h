// script_input_hooks.h — the view window's pointer handed to a script before the shell's own handling.
// The scripting module installs the hooks when the program is loaded; null hooks take nothing.
#pragma once

// a press or release at x, y (pixels, y from the window's bottom edge) with the mapped button and
// GLUT's state (0 pressed, 1 released); true when the script handled it
extern bool (*script_mouse_hook)(int x, int y, int button, int state);
// a drag to x, y while the script holds the mouse; true when the script handled it
extern bool (*script_motion_hook)(int x, int y);
