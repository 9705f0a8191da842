// run_flags.cpp — the run's flags and clock.
#include "foundation/run_flags.h"

#include <cmath>
#include <cstdio>

#include "foundation/complain.h"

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

bool stop_requested() { return !reading_not_interrupted; }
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
