// events.h — timer functions (command lines run later from the main loop), named timers and the
// `timer` stopwatch, key bindings and the demo loop.
#pragma once

#include <csignal>
#include <string>
#include <vector>

#include "foundation/registry.h"
#include "foundation/run_flags.h"

// the time mark if_cond_T0 and elapsed_T_start stand with the program clock (foundation/run_flags.h)
// program-clock seconds of the deadline the `tmax` command stores; the `if` keyword Tmax reads it
extern double Tmax;
// the number of timer-function slots
constexpr int max_timer_events = 118;
// armed timer functions not yet fired; fired since start; of those, the ones more than 0.3 s late
extern int tfunc_pending_count, tfunc_run_count, tfunc_late_count;
// set whenever a timer function runs (the exhibit interrupt reads and clears it)
extern int tfunc_fired;

// sticky mode: newly armed events get a deadline this many seconds ahead before which a cancel by
// priority passes them by; listings show ignored events too; the group of newly armed events
extern unsigned char tfunc_sticky_on, show_ignored;
extern double tfunc_sticky_time;
extern int tfunc_group;
// the anonymous stopwatch: program-clock seconds of its last start and stop
extern double timer_start_T, timer_stop_T;
// one demo sequence
struct DemoRecord {
    double probability = 1.0;  // chance of being taken when drawn
    int k = 0;                 // cool-down: drawn only at 0 or less
    int order = 0;             // when it was last chosen
    int called = 0;            // times chosen
    std::string name;
};
// the demo sequences, their count, how many other choices pass before one comes again, choices made
extern std::vector<DemoRecord> demo;
extern int demo_count, demo_lag, demo_order_counter;
// program-clock seconds when the exhibit log was opened
extern double exhibit_start_T;
// the control panel and the Command Window were closed for a demo
extern unsigned char demo_windows_closed;
// the exhibit command's lines and the restart timing
extern std::string exhibit_interrupt_action, exhibit_restart_action;
extern double exhibit_restart_delay, exhibit_restart_check_interval;
// the mild-interrupt file (at most 17 characters) and number (0 to 99)
extern char mild_interrupt_file[20];
extern int mild_interrupt_number;
// Tmax = now + s
void set_Tmax(double s);
// the named stopwatches: restart (or create), print in a unit ('a' as text, d h m s), list
void startTimer(const std::string& name);
void checkTimer(const std::string& name, char unit);
void listTimers();

// the `timer` command's actions; "write" with a count other than 0 overwrites word (a row of command_word_size bytes)
// with the time since the stopwatch was last started, as a duration text
void timer_command(const char* option, char* word, const char* text, int count);

// removes all named stopwatches
void resetTimers();
// marks as ignored every queued timer function with a priority below limit (0 or less: 100); reports
// the count when verbose and flag is set. Ignored ones still fire, and run nothing.
void reset_tfuncs(int limit, bool flag);
// cancels the active events of group n ("-ig") or the event with ID n (other options), reporting each
void reset_tfuncs_by_ID_or_group(const std::string& option, int n);
// cancels every active event whose line begins with text (an empty text matches nothing)
void reset_tfuncs(const std::string& text);
// the listing: the pending count, then each active event whose line begins with prefix
void report_tfuncs(const std::string& prefix);
// the engine of `tfunction` (see the command); returns the slot armed, or 0
int set_timer_function_command(const char* when, double seconds, const char* command, int a, int priority,
                               const char* word4, double minimum, double maximum, int npar);
// true while timer functions wait to run; longest becomes the largest time still to wait (0 when none)
bool tfuncs_pending(double& longest);
// with graphics arms command to run once through decode_line, seconds from now (a negative time:
// 0.01 s, and that firing runs nothing); priority 51 unless positive. Returns the slot, or 0 (with
// "!no timer events available" when all are in use) — the slot number 0 is also a real slot.
int arm_timer_function(double seconds, const char* command, int priority);
// the window system's timer callback: runs the slot's command and frees the slot
void timer_function_callback(int slot);

// the demo machinery: a random eligible sequence (-1 after a complaint when none can be drawn, 0
// without sequences), the exhibit log (start or end report), the `demo` command's body
int choose_demo_randomly();
void write_demo_info(int starting);
void run_demo(char words[][command_word_size], int* ints, double* reals, int npar);
// closes (destroy) or iconifies the control panel and the Command Window for a demo, once per run
void demo_close_down_windows(int destroy);
// the exhibit command's interrupt line (n 1: set and watch the pointer; else stop watching) and restart line
void set_exhibit_interrupt_action(const char* line, int n);
void set_exhibit_restart_action(const char* line, int n, double delay, double interval);
// `minterrupt`: the file and number, reported when report is not 0
void set_mild_interrupt_file(int report, const char* name, int number, int npar);
// the numbered command file a hang-up looks for in the working folder: the file's name with the number
// put before its extension ("nd-int7.nds"), or the name alone for number 0
extern char mild_interrupt_command_file[24];
// set by the hang-up signal when it found the numbered command file waiting (then nothing is interrupted)
extern volatile sig_atomic_t mild_interrupt_file_waiting;
// The mild interrupt: the hang-up signal stops every script, frame run, repeat, relaxation run and Lua
// call at its next step (reading_not_interrupted = 0, until reset), unless the numbered command file is
// waiting, which is then read at the next typed line instead. The handler only sets flags.
void install_mild_interrupt_handler();
// from the normal flow, before a typed line runs: tells of a mild interrupt that came, or reads the
// numbered command file that was waiting
void serve_mild_interrupt();
// a time period as the timers print it
std::string time_text(double seconds);
// the seconds of a time word: 0 for none, a word that starts with a letter or "-i"; false when it is no time
bool time_word(const char* word, double& seconds);
