// modes.h — the program modes and the idle loop: what the main loop runs between events.
// Only the state the control commands and the function keys read stands so far.
#pragma once

// the idle command line run at every idle turn in program mode 0, or null when none is set
extern char* idle_function_command;
// frame counter of the frames-per-second display
extern int fps_count;
