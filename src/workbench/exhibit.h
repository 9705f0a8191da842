// exhibit.h — the exhibit mode: the program running unattended as a demonstration.
// Only the start-up flag that the search lists read stands so far.
#pragma once

// non-zero when the exhibit is to start by itself: the search lists then add the exhibits folder
// and queue its start script
extern int exhibit_auto_start;

// exhibit_interrupted, which the runs read, is a run flag (foundation/run_flags.h)
// looks for the exhibit's interrupt (a key or a touch of the screen)
void check_for_exhibit_interrupt();
// true when the pointer lies in the zone of the view window given in tenths
bool cursor_in_zone(int x0, int x1, int y0, int y1);
// the cursor position that the biofeedback simulator reads: no pointer is tracked, so always (0, 0)
void get_cursor_position(int* x, int* y);
