// run_flags.h — how this run of the program goes: the flags set by the start options and read by every
// module, the program clock, and the facts about the user read once at start-up.
#pragma once

#include <csignal>
#include <cstddef>

#include "foundation/timer.h"

// non-zero when the program runs with its GLUT windows (0 with "-nographics" or "-stdin")
extern int doing_graphics;
// 1: the control panel is used and its window opened ("-nopanel", "-exhibit" clear it); 0: never
// opened or drawn
extern int use_control_panel;
// set by "-stdin": read command lines from standard input instead of entering the main loop
extern int read_from_stdin;
// 1 while a script or resource file is being read (a flag, not a depth: an inner file's end clears it)
extern int read_from_file;
// set by "-supersilent": silences the console like par_silent and survives every reset
extern int super_silent;
// set by "-exhibit": the program runs as an unattended exhibit; complaints are swallowed
extern int exhibit_mode;
// set when the exhibit's interrupt stopped a run
extern int exhibit_interrupted;
// set by "-log": console output is copied to "NDput.log"
extern int use_log_file;
// the program clock, started at the beginning of start-up
extern Timer globalTimer;
// 1 from start-up until the way out; readers of input, repeats and loops stop when it is 0
extern int main_looping;
// 1 from start-up; the mild interrupt (the hang-up signal) clears it, which stops every running script and
// frame run at its next line; reset sets it again
extern int reading_not_interrupted;
// true when long work should stop at its next step: a mild interrupt came (reading_not_interrupted is 0),
// or the time budget of the work from outside that is running has passed (complained once per budget).
// Loops that may run long (repeats, relaxation runs, generators, helpers being waited for, script readers,
// Lua) ask it each step. The first to ask after a mild interrupt prints "interrupting mildly...".
bool stop_requested();
// Long work counts its steps (a sample, a quad, a bead) and asks stop_requested() once in every so many: a
// look may read the clock, a step costs a compare. The first step looks; once a look found the stop asked,
// every later step says so without asking again.
class StopLooks {
  public:
    explicit StopLooks(long steps_between_looks = 4096) : between(steps_between_looks), work(steps_between_looks) {}
    virtual ~StopLooks() = default;
    StopLooks(const StopLooks&) = delete;
    StopLooks& operator=(const StopLooks&) = delete;
    // counts steps of work; looks when enough have passed since the last look; true once stopped
    bool after(long steps = 1) {
        if (stopped_) return true;
        work += steps;
        return work >= between && look();
    }
    // looks now
    bool look();
    bool stopped() const { return stopped_; }
    // counts afresh for new work: not stopped, and the next step looks
    void restart() {
        work = between;
        stopped_ = false;
    }

  protected:
    // the question a look asks: stop_requested()
    virtual bool ask();

  private:
    long between, work;
    bool stopped_ = false;
};
// set by the hang-up signal's handler when it cleared reading_not_interrupted; the normal flow prints the
// notice and clears it (report_mild_interrupt)
extern volatile sig_atomic_t mild_interrupt_unreported;
// prints "interrupting mildly..." once for a mild interrupt that came since the last report
void report_mild_interrupt();
// a typed line is about to run: the first stop it meets under a held interrupt says why
void typed_line_begins();

// Work from outside (a knot file's own command lines with everything they load, a line from the network)
// ends: it runs under one budget of outside_run_seconds, after which stop_requested() is true.
constexpr double outside_run_seconds = 3.0;
// the environment setting that replaces outside_run_seconds (seconds, above 0), read when a budget starts;
// tests keep the budget small with it
constexpr const char* outside_run_seconds_variable = "NODARIUM_OUTSIDE_SECONDS";
// A load holds one budget open for all the lines from outside it runs, nested loads included; the first
// line from outside starts its clock, and the budget closes when its outermost holder lets go.
void hold_outside_budget();
void release_outside_budget();
// the outermost line from outside starts the budget's clock (unless a holder's clock runs already);
// source names the line in the complaint
void start_outside_budget(const char* source);
void stop_outside_budget();
// What work from outside leaves behind (frame sets, pushed label styles) is bounded as its time is: each is
// charged to the running budget, and once outside_run_bytes would be passed the budget is spent as when its
// time is up (complained once; stop_requested() is true). Lua's own memory has a cap of its own.
constexpr size_t outside_run_bytes = 256u << 10;
// true when BYTES more may be kept: always without a budget running; false (after the complaint) once the
// running budget cannot hold them, and from then on until it closes
bool charge_outside_memory(size_t bytes);
// A relaxation run of the main loop that a line from outside starts outlives the line: it takes the running
// budget along (nothing when none runs) and stops once that has passed, with the same complaint, once
void carry_outside_budget_to_idle_run();
bool idle_run_budget_passed();
// set by "-echo": the decoder prints every line back; held at 0 while the resource scripts run
extern int echo_command_line_flag;
// set by "-Dnop": Ctrl-D on a terminal does not end the reading
extern int control_D_is_nop;
// the value of $HOME read at start-up, or null when it is unset
extern char* user_home;
// set at start-up when the working folder is "/" (or an applications folder): the user's folder of
// the search lists is then the Desktop folder
extern bool prohibit_save_to_cwd;
// set by "-securely" and while a knot file's embedded command line runs: no outside program is started
extern int run_securely;
// while a line from outside runs under the gate (a knot file's own command line, a line from the network):
// what the line is, named by the gate's complaints; null otherwise. The gate also sets run_securely and
// file_writing_refused, and nothing the line defines may outlive it.
extern const char* gated_line_source;
// true, after the complaint "!WHAT refused: SOURCE may not DOING", while a gated line runs
bool refused_by_gate(const char* what, const char* doing);
// the host name cut at its first '.', or $HOSTNAME; set at start-up before any scratch name is made
constexpr int hostname_size = 22;
extern char hostname[hostname_size];
// the user name from $USER, read at start-up; null when it is not set
extern const char* user;

// run as the graphical child of a shared-memory pair ("-shm")
extern unsigned char shm_mode;
// the VJ mode of live performance is on
extern bool vj_mode;
// 1 while a knot is being sketched with the pointer
extern int sketching_knot;

// seconds since start-up on the program clock
double elapsed_T();
// milliseconds since start-up, rounded
unsigned elapsed_Tms();
// program-clock seconds of the time mark set by `timer` without a timer name; the `if` keyword T
// counts from it
extern double if_cond_T0;
// seconds since that time mark
double elapsed_T_start();
