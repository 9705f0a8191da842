// run_flags.cpp — the run's flags and clock.
#include "foundation/run_flags.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/number_locale.h"

int doing_graphics = 1;
int use_control_panel = 1;
int read_from_stdin = 0;
int read_from_file = 0;
int super_silent = 0;
int exhibit_mode = 0;
int exhibit_interrupted = 0;
int use_log_file = 0;
Timer globalTimer;
int main_looping = 0;
int reading_not_interrupted = 1;

volatile sig_atomic_t mild_interrupt_unreported = 0;

namespace {
// the main thread writes and reads numbers the C way before any start-up code runs (this file is in every
// build of the program and its tests)
const bool c_numbers_in_main_thread = (use_c_numbers_in_this_thread(), true);
}  // namespace

namespace {
// the user has been told, since the last typed line began, why work stops under a held interrupt (only
// a typed line, once it begins, has anything to be told)
bool interrupt_hold_told = true;
}  // namespace

void report_mild_interrupt() {
    if (!mild_interrupt_unreported) return;
    mild_interrupt_unreported = 0;
    interrupt_hold_told = true;
    // beside the answer of whatever it stops, never part of it: a script's capture does not take it
    output_notice("interrupting mildly...\n\n");
}

void typed_line_begins() { interrupt_hold_told = false; }

namespace {
// a budget's deadline on the steady clock, whether its passing was told, and what the complaint names
struct Budget {
    bool set = false;
    std::chrono::steady_clock::time_point deadline;
    bool told = false;
    char source[120] = "";
    double span = outside_run_seconds;
    size_t bytes = 0;  // what the work has left behind

    bool passed() {
        if (!set) return false;
        if (told) return true;
        if (std::chrono::steady_clock::now() < deadline) return false;
        told = true;
        char text[200];
        snprintf(text, sizeof text, "!time is up: %s may run for %g second%s", source, span, span == 1 ? "" : "s");
        complain(text);
        return true;
    }
};

// the budget of work from outside and how many hold it open (its clock runs once a line from outside
// starts it); and the copy a relaxation run of the main loop took when a line from outside started it
int outside_budget_holders = 0;
Budget outside_budget;
Budget idle_run_budget;

double outside_budget_seconds() {
    const char* text = getenv(outside_run_seconds_variable);
    if (!text || !*text) return outside_run_seconds;
    char* end = nullptr;
    const double seconds = strtod(text, &end);
    return *end == 0 && seconds > 0 && seconds < 1e6 ? seconds : outside_run_seconds;
}
}  // namespace

bool stop_requested() {
    if (!reading_not_interrupted) {
        report_mild_interrupt();
        // a held interrupt stops every later script and run at once: say so, once a typed line
        if (!interrupt_hold_told) complain("stopped: the mild interrupt holds until `reset'");
        interrupt_hold_told = true;
        return true;
    }
    return outside_budget.passed();
}

bool StopLooks::look() {
    work = 0;
    if (!stopped_) stopped_ = ask();
    return stopped_;
}

bool StopLooks::ask() { return stop_requested(); }

bool charge_outside_memory(size_t bytes) {
    Budget& b = outside_budget;
    if (!b.set) return true;
    if (b.told) return false;
    if (bytes <= outside_run_bytes - b.bytes) {
        b.bytes += bytes;
        return true;
    }
    b.told = true;
    char text[200];
    snprintf(text, sizeof text, "!memory is up: %s may leave at most %zu KiB behind", b.source, outside_run_bytes >> 10);
    complain(text);
    return false;
}

void hold_outside_budget() { outside_budget_holders++; }

void release_outside_budget() {
    if (outside_budget_holders > 0 && --outside_budget_holders > 0) return;
    outside_budget.set = false;
    outside_budget.told = false;
    outside_budget.bytes = 0;
}

void start_outside_budget(const char* source) {
    hold_outside_budget();
    if (outside_budget.set) return;
    outside_budget.span = outside_budget_seconds();
    const auto span = std::chrono::duration<double>(outside_budget.span);
    outside_budget.deadline =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(span);
    outside_budget.set = true;
    outside_budget.told = false;
    outside_budget.bytes = 0;
    snprintf(outside_budget.source, sizeof outside_budget.source, "%s", source ? source : "a line from outside");
}

void carry_outside_budget_to_idle_run() { idle_run_budget = outside_budget; }

bool idle_run_budget_passed() { return idle_run_budget.passed(); }

void stop_outside_budget() { release_outside_budget(); }

int echo_command_line_flag = 0;
int control_D_is_nop = 0;
int run_securely = 0;
const char* gated_line_source = nullptr;

bool refused_by_gate(const char* what, const char* doing) {
    if (!gated_line_source) return false;
    char text[400];
    snprintf(text, sizeof text, "!%s refused: %s may not %s", what, gated_line_source, doing);
    complain(text);
    return true;
}
unsigned char shm_mode = 0;
bool vj_mode = false;
int sketching_knot = 0;
char hostname[hostname_size] = "";
const char* user = nullptr;
char* user_home = nullptr;
bool prohibit_save_to_cwd = false;

double elapsed_T() { return globalTimer.T(); }

unsigned elapsed_Tms() { return static_cast<unsigned>(std::lround(globalTimer.Tms())); }

double if_cond_T0 = 0.0;

double elapsed_T_start() { return elapsed_T() - if_cond_T0; }
