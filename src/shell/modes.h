// modes.h — the program modes and the idle loop: what the main loop runs between events.
// Only the state the control commands and the function keys read, and the mode switch, stand so far.
#pragma once

// the idle command line run at every idle turn in program mode 0, or null when none is set
extern char* idle_function_command;
// frame counter of the frames-per-second display
extern int fps_count;
// redraw the control panel from the idle loop
extern bool drawControlPanel_idle;
// the VJ mode of live performance is on
extern bool vj_mode;
// the program mode; 0 is the normal mode
extern int nodarium_mode;

// installs the idle callback; null removes it
void idleFunc(void (*function)());
// with graphics sets (or, for an empty word, clears) the idle command line and reinstalls the
// callbacks of program mode 0
void set_idle_function(const char* word, int npar);
// switches the program mode; the view window's callbacks for it follow once the window exists
void set_nodarium_mode(int mode);
