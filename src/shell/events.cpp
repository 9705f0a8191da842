// events.cpp — timer functions, named timers and the `timer` stopwatch.
#include "shell/events.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "command/decoder.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "foundation/timer.h"
#include "shell/graphics.h"
#include "shell/windows.h"

double if_cond_T0 = 0.0;
double Tmax = 0.0;
int tfunc_pending_count = 0, tfunc_run_count = 0, tfunc_late_count = 0;
int tfunc_fired = 0;

namespace {
constexpr int flag_active = 1, flag_ignored = 2;

// one timer function
struct TimerEvent {
    int ID = 0;
    int group = 0;
    int flags = 0;
    int priority = 0;
    double due = 0;           // program-clock seconds
    double interval = 0;      // the delay it was armed with
    unsigned char skip_first = 0;
    std::string command;
};

// made on first use
std::vector<TimerEvent> timer_event;
int tfunc_group = 0;

void make_table() {
    if (!timer_event.empty()) return;
    timer_event.resize(max_timer_events);
    for (int k = 0; k < max_timer_events; k++) timer_event[k].ID = k;
}
}  // namespace

// Until the `timer` command exists its stopwatch is never restarted: it runs from the program's start.
void timer_command(const char* option, char* word, const char*, int count) {
    if (!option || strcmp(option, "write") != 0 || count == 0 || !word) return;
    get_time_period(word, 260, elapsed_T());
}

// Named timers come with the `timer` command; none exists yet.
void resetTimers() {}

void reset_tfuncs(int limit, bool flag) {
    if (limit <= 0) limit = 100;
    int cancelled = 0;
    for (TimerEvent& e : timer_event) {
        if (!(e.flags & flag_active) || (e.flags & flag_ignored) || e.priority >= limit) continue;
        e.flags |= flag_ignored;
        cancelled++;
    }
    if (cancelled && flag && par_verbose) {
        snprintf(output_buffer, sizeof output_buffer, "%d timer event%s with priority less than %d cancelled\n",
                 cancelled, cancelled == 1 ? "" : "s", limit);
        output_it(output_buffer);
    }
}

bool tfuncs_pending(double& longest) {
    longest = 0.0;
    if (timer_event.empty() || tfunc_pending_count <= 0) return false;
    const double now = elapsed_T();
    for (const TimerEvent& e : timer_event)
        if ((e.flags & flag_active) && e.due - now > longest) longest = e.due - now;
    return true;
}

int arm_timer_function(double seconds, const char* command, int priority) {
    if (!doing_graphics || !command) return 0;
    make_table();
    TimerEvent* slot = nullptr;
    for (TimerEvent& e : timer_event)
        if (!(e.flags & flag_active)) {
            slot = &e;
            break;
        }
    if (!slot) {
        complain("!no timer events available");
        return 0;
    }
    slot->flags = flag_active;
    slot->command = command;
    slot->priority = priority > 0 ? priority : 51;
    slot->skip_first = 0;
    if (seconds < 0) {
        seconds = 0.01;
        slot->skip_first = 1;
    }
    slot->due = elapsed_T() + seconds;
    slot->interval = seconds;
    slot->group = tfunc_group;
    graphics().add_timer(static_cast<unsigned>(seconds * 1000 + 0.5), timer_function_callback, slot->ID);
    tfunc_pending_count++;
    return slot->ID;
}

void timer_function_callback(int slot) {
    if (slot < 0 || slot >= static_cast<int>(timer_event.size())) return;
    TimerEvent& e = timer_event[slot];
    if (e.command.empty()) {
        complain("!Null command found in timer event!");
        return;
    }
    // the slot is free again before the line runs, so the line may arm timer functions of its own
    const std::string command = e.command;
    const bool ignored = e.flags & flag_ignored;
    const bool skip = e.skip_first;
    const double due = e.due;
    e.flags = 0;
    e.command.clear();
    e.skip_first = 0;
    tfunc_pending_count--;
    if (ignored) return;
    if (view_window_ready()) {
        select_view_window();
        graphics().post_redisplay();
    }
    tfunc_fired = 1;
    if (!skip) {
        // the decoder writes into its line and may lengthen it up to a full input line
        std::vector<char> line(std::max<size_t>(command.size() + 1, input_line_size));
        memcpy(line.data(), command.c_str(), command.size() + 1);
        decode_line(line.data());
    }
    tfunc_run_count++;
    const double late = due - elapsed_T();
    if (late > 0.3 || late < -0.3) tfunc_late_count++;
}

// The listing, the cancelling forms, groups, sticky and repeating events come with the full command;
// this form arms one line once.
void tfunction_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    if (!doing_graphics || npar < 2) return;
    double seconds = 0;
    const char* when = words[1];
    // an empty word, one beginning with a letter or with "-i" passes as 0
    const bool passes_as_zero = !when[0] || isalpha(static_cast<unsigned char>(when[0])) ||
                                strncmp(when, "-i", 2) == 0;
    if (!passes_as_zero && !timeInSeconds(std::string(when), seconds)) return;
    arm_timer_function(seconds, words[2], npar >= 3 ? ints[2] : 0);
}

void DISPATCH_events() { commandDispatch::addCallback("tfunction,tfunc,tfun", tfunction_command); }
