// events_commands.cpp — `timer`, `tfunction`, `tmax`, `demo` and `minterrupt`; the registration of
// `fullscreen` and `bindkey` beside them.
#include "command/shell/events_commands.h"
#include "command/shell/keyboard_commands.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/loading.h"
#include "files/saving.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/strings.h"
#include "foundation/timer.h"
#include "shell/events.h"
#include "shell/keyboard.h"

namespace {
void demo_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    // a demo's script is read by a timer function, after the line from outside that started it has ended
    const char* w1 = words[1];
    // The words listed here skip the gate. "prob" counts only with three or four arguments in all,
    // so a shorter form goes through the gate, as does a bare `demo`.
    const bool setting = npar >= 1 && (scom(w1, "Ndemos") || strcmp(w1, "TestP") == 0 || strcmp(w1, "probs") == 0 ||
                                       strcmp(w1, "closewin") == 0 || strcmp(w1, "iconifywin") == 0 ||
                                       ((npar == 3 || npar == 4) && scom(w1, "prob")));
    if (!setting && refused_by_gate(words[0], "define timer functions")) return;
    run_demo(words, ints, reals, npar);
}

void tmax_command(char[][command_word_size], int*, double* reals, unsigned char*, int) { set_Tmax(reals[0]); }

// The clock is read once at the top, so every branch but "now" works from the same moment. "start"
// and "stop" only store times, and the others derive their answers from them: a start at 10 and a
// stop at 14.5 make "print" show the text for 4.5 seconds.
void timer_handler(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    const char* w1 = words[1];
    const double now = elapsed_T();
    auto line = [](const std::string& text) { output_long_text(text); };
    if (npar == 0) {
        line(time_text(now - timer_start_T) + "\n");
    } else if (strcmp(w1, "start") == 0) {
        // A bare "start" also moves if_cond_T0 to the same moment; with a name, the main timer is
        // left alone here and the named one is started.
        if (npar == 1) timer_start_T = if_cond_T0 = now;
        else startTimer(words[2]);
    } else if (strcmp(w1, "list") == 0) {
        listTimers();
    } else if (strcmp(w1, "reset") == 0) {
        resetTimers();
    } else if (strcmp(w1, "stop") == 0) {
        // Only the moment is noted. The start time stays, so a bare `timer` goes on counting after
        // a stop.
        timer_stop_T = now;
    } else if (scom(w1, "print")) {
        line(time_text(timer_stop_T - timer_start_T));
    } else if (strcmp(w1, "check") == 0) {
        // Without a name this prints the same as a bare `timer`. With one, only the first letter
        // of the third argument is passed on, 'a' when there is none.
        if (npar == 1) line(time_text(now - timer_start_T) + "\n");
        else checkTimer(words[2], npar >= 3 ? words[3][0] : 'a');
    } else if (strcmp(w1, "write") == 0) {
        timer_command("write", words[2], nullptr, 1);
    } else if (strcmp(w1, "saved") == 0 || strcmp(w1, "loaded") == 0) {
        const bool saved = strcmp(w1, "saved") == 0;
        // A time of zero or less stands for nothing saved or loaded yet, so no interval is worked
        // out from it.
        const double when = saved ? timer_last_time_saved : timer_last_time_loaded;
        if (when <= 0) line(saved ? "nothing has been saved\n" : "nothing has been loaded\n");
        else line(time_text(now - when) + (saved ? " since something saved\n" : " since something loaded\n"));
    } else if (strcmp(w1, "run") == 0) {
        line(time_text(now) + " Nodarium run time\n");
    } else if (strcmp(w1, "die") == 0) {
        // The limit is in seconds since the main timer's start. With `timer die 60` and a start at
        // 100, a call at 130 reports 30.000000 seconds left, and one at 161 runs the exit lines.
        // Reaching the limit exactly does not exit.
        const double limit = atof(words[2]);
        if (now - timer_start_T > limit) {
            output_it("ooops! gotta go...");
            // Run in this order so that the nap falls between the message and the exit.
            char l1[] = "echo -f", l2[] = "nap 2", l3[] = "exit f";
            run_line(l1);
            run_line(l2);
            run_line(l3);
        } else {
            snprintf(output_buffer, sizeof output_buffer, "i still got %f seconds left!  HA!\n",
                     limit - (now - timer_start_T));
            output_it(output_buffer);
        }
    } else if (strcmp(w1, "now") == 0) {
        // A steady clock never runs backwards, but its zero point is arbitrary: only the
        // difference between two printed values means anything, not the time of day.
        const double t =
            std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        snprintf(output_buffer, sizeof output_buffer, "%f\n", t);
        output_it(output_buffer);
    } else {
        complain("!unknown option `%s'", w1);
    }
}

void minterrupt_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    set_mild_interrupt_file(1, words[1], ints[1], npar);
}
}  // namespace

void tfunction_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    // a timer's line runs later, after the line from outside that armed it has ended, with the user's rights
    if (npar >= 1 && refused_by_gate(words[0], "define timer functions")) return;
    // Without graphics the command does nothing and says nothing, and the time words are not even
    // parsed.
    if (!doing_graphics) return;
    double seconds = 0, minimum = 0, maximum = 0;
    // All three times must parse before anything is set, so one bad word leaves the timer
    // functions unchanged.
    if (!time_word(words[1], seconds) || !time_word(words[5], minimum) || !time_word(words[6], maximum)) return;
    // words[2] and ints[1] are the same argument, once as text and once as an integer; npar goes
    // along to show how many were typed.
    set_timer_function_command(words[1], seconds, words[2], ints[1], ints[2], words[4], minimum, maximum, npar);
}

void DISPATCH_events() {
    // Names separated by commas in one string are aliases of the same handler.
    commandDispatch::addCallback("demo", demo_command);
    commandDispatch::addCallback("tfunction,tfunc,tfun", tfunction_command);
    commandDispatch::addCallback("tmax", tmax_command);
    commandDispatch::addCallback("timer", timer_handler);
    commandDispatch::addCallback("minterrupt", minterrupt_command);
    commandDispatch::addCallback("fullscreen,full", fullscreen_command);
    commandDispatch::addCallback("bindkey,bind", bindkey_command);
}
