// exhibit.h — the exhibit mode: the program running unattended as a demonstration. The pointer is
// not tracked here, so the cursor operations the timers, the relaxation and the biofeedback simulator
// call have fixed answers.
#pragma once

// non-zero when the exhibit is to start by itself: the search lists then add the exhibits folder
// and queue its start script
extern int exhibit_auto_start;
// while true, `exhibit fullscreen go` does nothing
extern bool exhibit_fullscreen_suppressed;

// exhibit_interrupted, which the relaxation reads, is a run flag (foundation/run_flags.h)
// looks for the exhibit's interrupt: nothing to look at, so nothing happens
void check_for_exhibit_interrupt();
// true when the pointer lies in the zone of the view window given in tenths: never
bool cursor_in_zone(int x0, int x1, int y0, int y1);
// the cursor position that the biofeedback simulator reads: always (0, 0)
void get_cursor_position(int* x, int* y);
// remembers the cursor before a timer function runs in exhibit mode: nothing to remember
void memorize_cursor_position();
// 1 when the cursor moved since it was remembered: never
int has_cursor_moved_absolute();
// writes the cursor position, "0 0", to the console (`abcd`, `test cursor`)
void test_cursor_position();
// writes "trivalent: TEXT!" to the console
void trivalent(const char* text);
