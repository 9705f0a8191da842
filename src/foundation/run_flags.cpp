// run_flags.cpp — the run's flags and clock.
#include "foundation/run_flags.h"

#include <cmath>

int doing_graphics = 1;
int use_control_panel = 1;
int read_from_stdin = 0;
int super_silent = 0;
int exhibit_mode = 0;
int exhibit_interrupted = 0;
int use_log_file = 0;
Timer globalTimer;
int main_looping = 0;
int echo_command_line_flag = 0;
int control_D_is_nop = 0;
int run_securely = 0;
unsigned char shm_mode = 0;
bool vj_mode = false;
char hostname[hostname_size] = "";
const char* user = nullptr;
char* user_home = nullptr;
bool prohibit_save_to_cwd = false;

double elapsed_T() { return globalTimer.T(); }

unsigned elapsed_Tms() { return static_cast<unsigned>(std::lround(globalTimer.Tms())); }
