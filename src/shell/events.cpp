// events.cpp — timer functions, named timers and the `timer` stopwatch.
#include "shell/events.h"

#include <cstring>

#include "foundation/timer.h"
#include "foundation/run_flags.h"

double if_cond_T0 = 0.0;
double Tmax = 0.0;

// Until the `timer` command exists its stopwatch is never restarted: it runs from the program's start.
void timer_command(const char* option, char* word, const char*, int count) {
    if (!option || strcmp(option, "write") != 0 || count == 0 || !word) return;
    get_time_period(word, 260, elapsed_T());
}

// Named timers and timer functions come with the `timer` and `tfunc` commands; none exists yet.
void resetTimers() {}

void reset_tfuncs(int, bool) {}
// No timer function can be queued before the main loop exists.
bool tfuncs_pending(double& longest) {
    longest = 0.0;
    return false;
}
