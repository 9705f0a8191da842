// events.h — timer functions, named timers and the `timer` stopwatch, key bindings and the demo loop.
// Command lines queued here run later from the main loop.
#pragma once

// program-clock seconds of the time mark set by `timer` without a timer name; the `if` keyword T
// counts from it
extern double if_cond_T0;
// program-clock seconds of the deadline the `tmax` command stores; the `if` keyword Tmax reads it
extern double Tmax;

// the `timer` command's actions; "write" with a count other than 0 overwrites word (a 260-byte row)
// with the time since the stopwatch was last started, as a duration text
void timer_command(const char* option, char* word, const char* text, int count);

// removes all named timers
void resetTimers();
// marks as ignored every queued timer function with a priority below limit (sticky ones kept before
// their deadline); reports the count when verbose and flag is set
void reset_tfuncs(int limit, bool flag);
// true while timer functions wait to run; longest becomes the largest time still to wait (0 when none)
bool tfuncs_pending(double& longest);
