// events.h — timer functions (command lines run later from the main loop), named timers and the
// `timer` stopwatch, key bindings and the demo loop.
#pragma once

#include "foundation/registry.h"

// program-clock seconds of the time mark set by `timer` without a timer name; the `if` keyword T
// counts from it
extern double if_cond_T0;
// program-clock seconds of the deadline the `tmax` command stores; the `if` keyword Tmax reads it
extern double Tmax;
// the number of timer-function slots
constexpr int max_timer_events = 118;
// armed timer functions not yet fired; fired since start; of those, the ones more than 0.3 s late
extern int tfunc_pending_count, tfunc_run_count, tfunc_late_count;
// set whenever a timer function runs (the exhibit interrupt reads and clears it)
extern int tfunc_fired;

// the `timer` command's actions; "write" with a count other than 0 overwrites word (a 260-byte row)
// with the time since the stopwatch was last started, as a duration text
void timer_command(const char* option, char* word, const char* text, int count);

// removes all named timers
void resetTimers();
// marks as ignored every queued timer function with a priority below limit (0 or less: 100); reports
// the count when verbose and flag is set. Ignored ones still fire, and run nothing.
void reset_tfuncs(int limit, bool flag);
// true while timer functions wait to run; longest becomes the largest time still to wait (0 when none)
bool tfuncs_pending(double& longest);
// with graphics arms command to run once through decode_line, seconds from now (a negative time:
// 0.01 s, and that firing runs nothing); priority 51 unless positive. Returns the slot, or 0 (with
// "!no timer events available" when all are in use) — the slot number 0 is also a real slot.
int arm_timer_function(double seconds, const char* command, int priority);
// the window system's timer callback: runs the slot's command and frees the slot
void timer_function_callback(int slot);

// handler of `tfunction`, `tfunc`, `tfun`: TIME LINE [PRIORITY]
void tfunction_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "tfunction,tfunc,tfun"
void DISPATCH_events();
