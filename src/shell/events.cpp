// events.cpp — timer functions, named timers and the `timer` stopwatch, the deadline, demos and the
// exhibit interrupt, the mild-interrupt file setting.
#include "shell/events.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/files.h"
#include "foundation/line_runner.h"
#include "files/loading.h"
#include "files/saving.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/strings.h"
#include "foundation/text_helpers.h"
#include "foundation/timer.h"
#include "foundation/word_size.h"
#include "panels/control_panel.h"
#include "shell/command_window.h"
#include "graphics/graphics.h"
#include "shell/keyboard.h"
#include "shell/start_state.h"
#include "shell/windows.h"
#include "workbench/exhibit.h"

// Timer functions are command lines held in a fixed table of slots, each waiting for a one-shot
// timer of the graphics layer. Arming fills a slot; timer_function_callback empties it, runs the
// line and arms it again when it repeats. Cancelling only marks a slot, which stays taken until
// its timer arrives. Demos use the same table: choosing a sequence leads to a delayed `read` line,
// and mouse movement after a firing can run the exhibit interrupt action. The hang-up signal's
// handler only sets flags, which serve_mild_interrupt acts on later, outside the handler.
// Deadlines, stopwatches and lateness are all measured on elapsed_T.
double Tmax = 0.0;
// Pending counts the slots whose timer has yet to arrive, cancelled ones included; run and late
// count only firings that were not cancelled, and feed the `bad` report.
int tfunc_pending_count = 0, tfunc_run_count = 0, tfunc_late_count = 0;
// Raised by each firing that was not cancelled and lowered by the first mouse movement handled
// after it, so one firing allows at most one interrupt action.
int tfunc_fired = 0;
unsigned char tfunc_sticky_on = 0, show_ignored = 0;
double tfunc_sticky_time = 0.0;
int tfunc_group = 0;
double timer_start_T = 0.0, timer_stop_T = 0.0;
std::vector<DemoRecord> demo;
int demo_count = 0, demo_lag = 0, demo_order_counter = 0;
double exhibit_start_T = 0.0;
unsigned char demo_windows_closed = 0;
std::string exhibit_interrupt_action, exhibit_restart_action;
double exhibit_restart_delay = 45.0, exhibit_restart_check_interval = 5.0;
char mild_interrupt_file[20] = "nd-int.nds";
int mild_interrupt_number = 0;
char mild_interrupt_command_file[24] = "nd-int.nds";
// Written inside the signal handler, hence the volatile sig_atomic_t type.
volatile sig_atomic_t mild_interrupt_file_waiting = 0;

namespace {
// Bits combined in TimerEvent::flags. Active means a graphics timer still refers to the slot;
// ignored means cancelled but still taken. A repeating sticky event holds 1 + 4 + 8 = 13, and 15
// once cancelled.
constexpr int flag_active = 1, flag_ignored = 2, flag_repeat = 4, flag_sticky = 8;

// one timer function
struct TimerEvent {
    // Equals the slot's index and is the value handed to the graphics timer, so the callback finds
    // its event by it. The table must therefore not be reordered.
    int ID = 0;
    int group = 0;
    int flags = 0;
    int priority = 0;
    double due = 0;  // program-clock seconds
    double interval = 0;
    // Bounds of the random delay before each repeat; they are set only together with flag_repeat,
    // so a reused slot may hold old values here.
    double repeat_min = 0, repeat_max = 0;
    // Program-clock time until which reset_tfuncs with a priority limit leaves the event alone; it
    // has meaning only with flag_sticky.
    double sticky_deadline = 0;
    // Set for a negative delay: that firing does everything except run the command, so a repeating
    // event first runs its line on the second firing.
    unsigned char skip_first = 0;
    std::string command;
};

// made on first use
std::vector<TimerEvent> timer_event;
// the named stopwatches: program-clock seconds of their start
std::map<std::string, double> timer;

void make_table() {
    // The table is sized once and then keeps its size. Functions that only walk it need no check
    // of their own, since before first use they loop over nothing.
    if (!timer_event.empty()) return;
    timer_event.resize(max_timer_events);
    for (int k = 0; k < max_timer_events; k++) timer_event[k].ID = k;
}

void print(const char* text) { output_it(text); }

}  // namespace

std::string time_text(double seconds) {
    char buffer[command_word_size];
    get_time_period(buffer, sizeof buffer, seconds);
    return buffer;
}

namespace {

void report_ignoring(const TimerEvent& e) {
    snprintf(output_buffer, sizeof output_buffer, "ignoring tfunction `%s'\n", e.command.c_str());
    output_it(output_buffer);
}

// arms one event; sticky_deadline < 0: a new deadline from sticky mode
int arm(double seconds, const std::string& command, int priority, bool repeat, double lo, double hi,
        double kept_sticky_deadline) {
    make_table();
    TimerEvent* slot = nullptr;
    // Looks at slots in pairs but still finds the lowest free one: with 0 and 1 taken it goes on
    // to 2, and with 2 taken as well it picks 3. The k + 1 test matters only for an odd table
    // size.
    for (int k = 0; k < max_timer_events && !slot; k += 2) {
        if (!(timer_event[k].flags & flag_active)) slot = &timer_event[k];
        else if (k + 1 < max_timer_events && !(timer_event[k + 1].flags & flag_active)) slot = &timer_event[k + 1];
    }
    if (!slot) {
        complain("!no timer events available");
        return 0;
    }
    slot->flags = flag_active;
    slot->command = command;
    // A priority of zero or less becomes 51, which lies below the default reset limit of 100, so a
    // plain reset cancels such events.
    slot->priority = priority > 0 ? priority : 51;
    slot->skip_first = 0;
    if (seconds < 0) {
        seconds = 0.01;
        slot->skip_first = 1;
    }
    const double now = elapsed_T();
    slot->due = now + seconds;
    slot->interval = seconds;
    slot->group = tfunc_group;
    if (repeat) {
        slot->flags |= flag_repeat;
        slot->repeat_min = lo;
        slot->repeat_max = hi;
    }
    // A repeat passes on its old absolute deadline, so protection is not prolonged by each round:
    // armed at 100 with a sticky time of 10, the event is protected until 110 however often it
    // fires before that. A negative value means there is none to keep, and sticky mode, if on,
    // sets a new one.
    if (kept_sticky_deadline >= 0) {
        slot->flags |= flag_sticky;
        slot->sticky_deadline = kept_sticky_deadline;
    } else if (tfunc_sticky_on) {
        slot->flags |= flag_sticky;
        slot->sticky_deadline = now + tfunc_sticky_time;
    }
    // Seconds are rounded to whole milliseconds: 0.0126 gives 12.6 + 0.5, cut to 13. The timer is
    // never withdrawn afterwards, so each call here is matched by one callback, which takes the
    // pending count down again.
    graphics().add_timer(static_cast<unsigned>(static_cast<int>(seconds * 1000 + 0.5)), timer_function_callback,
                         slot->ID);
    tfunc_pending_count++;
    return slot->ID;
}

}  // namespace

// Accepts a word that may be a time or an option. Empty words, words starting with a letter and
// those starting with `-i` succeed with 0 seconds, so `reset` or `-ig` is no error; the rest, such
// as `-5`, goes to timeInSeconds, whose verdict is returned.
bool time_word(const char* word, double& seconds) {
    seconds = 0;
    if (!word[0] || isalpha(static_cast<unsigned char>(word[0])) || strncmp(word, "-i", 2) == 0) return true;
    return timeInSeconds(std::string(word), seconds);
}

namespace {

// The whole word must be used up by the conversion: `12` and `-3` pass, `12a` and an empty word do
// not.
bool is_integer(const char* word) {
    if (!word[0]) return false;
    char* end = nullptr;
    strtol(word, &end, 10);
    return *end == 0;
}

// the exhibit log: NDexhibit.log in the working folder for a start from a command line
FILE* open_exhibit_log(bool starting) {
    if (!macOS_start_from_command_line) return stdout;
    // a log: written where it is
    FILE* fp = open_for_replacing("NDexhibit.log", starting ? "w" : "a", nullptr, true);
    // Falls back to standard output when the log cannot be opened, so the caller must compare the
    // result with stdout before closing it.
    return fp ? fp : stdout;
}

void start_demo(int k) {
    if (k < 0 || k >= demo_count) return;
    // Demo lines are armed at priority 102, so the limit of 103 also cancels a demo still waiting,
    // which the default of 100 would spare. The reset has to come before the arming below, or it
    // would cancel the new line too.
    reset_tfuncs(103, true);
    char line[64];
    snprintf(line, sizeof line, "read demo%d.nds", k);
    arm_timer_function(0.02, line, 102);
}

// Mouse movement counts only after the program's first two seconds and only if a timer function
// has fired since the last movement handled. Clearing the flag before the line runs keeps a stream
// of movements from repeating the action.
void exhibit_interrupt_callback(int, int) {
    if (elapsed_T() < 2.0 || !tfunc_fired) return;
    tfunc_fired = 0;
    if (exhibit_interrupt_action.empty()) return;
    printf("exhibit interrupted, executing `%s'.\n", exhibit_interrupt_action.c_str());
    fflush(stdout);
    // The action is run from a copy, so that it stays intact for the next interrupt whatever the
    // decoder does to its line.
    std::vector<char> line(std::max<size_t>(exhibit_interrupt_action.size() + 1, input_line_size));
    memcpy(line.data(), exhibit_interrupt_action.c_str(), exhibit_interrupt_action.size() + 1);
    run_line(line.data());
}
}  // namespace

// Turns a span into an absolute time: called at 40 s with 10, it sets the deadline to 50.
void set_Tmax(double s) { Tmax = elapsed_T() + s; }

void startTimer(const std::string& name) {
    // Tested before the assignment below, because indexing the map creates the entry. Starting an
    // existing timer again just restarts it without a message.
    if (!timer.count(name) && par_verbose) {
        snprintf(output_buffer, sizeof output_buffer, "creating timer `%s'\n", name.c_str());
        output_it(output_buffer);
    }
    timer[name] = elapsed_T();
}

void checkTimer(const std::string& name, char unit) {
    // Uses find, not indexing, so that asking for an unknown name does not create a stopwatch.
    const auto found = timer.find(name);
    if (found == timer.end()) {
        snprintf(output_buffer, sizeof output_buffer, "no timer named `%s'\n", name.c_str());
        output_it(output_buffer);
        return;
    }
    const double t = elapsed_T() - found->second;
    double divisor = 0;
    switch (unit) {
    case 'a':
        snprintf(output_buffer, sizeof output_buffer, "%s: %s\n", name.c_str(), time_text(t).c_str());
        output_it(output_buffer);
        return;
    case 'd': divisor = 86400; break;
    case 'h': divisor = 3600; break;
    case 'm': divisor = 60; break;
    case 's': divisor = 1; break;
    default:
        snprintf(output_buffer, sizeof output_buffer, "unknown option `%c'\n", unit);
        output_it(output_buffer);
        return;
    }
    // The elapsed seconds in the chosen unit: after 5400 s, `h` prints 1.500000 and `m` prints
    // 90.000000.
    snprintf(output_buffer, sizeof output_buffer, "%f\n", t / divisor);
    output_it(output_buffer);
}

void listTimers() {
    for (const auto& [name, start] : timer) {
        snprintf(output_buffer, sizeof output_buffer, "%s: %s\n", name.c_str(), time_text(elapsed_T() - start).c_str());
        output_it(output_buffer);
    }
}

void resetTimers() { timer.clear(); }

void timer_command(const char* option, char* word, const char* text, int count) {
    (void)text;
    // Only `write` with a nonzero count changes anything; otherwise the word keeps its contents.
    // The word must have room for command_word_size bytes.
    if (!option || strcmp(option, "write") != 0 || count == 0 || !word) return;
    get_time_period(word, command_word_size, elapsed_T() - timer_start_T);
}

void reset_tfuncs(int limit, bool flag) {
    // A limit of zero or less means 100. Only priorities strictly below the limit are cancelled:
    // with 100, an event of priority 51 goes and one of 102 stays.
    if (limit <= 0) limit = 100;
    int cancelled = 0;
    const double now = elapsed_T();
    for (TimerEvent& e : timer_event) {
        if (!(e.flags & flag_active) || (e.flags & flag_ignored) || e.priority >= limit) continue;
        if ((e.flags & flag_sticky) && e.sticky_deadline > now) {
            snprintf(output_buffer, sizeof output_buffer, "event %s stuck\n", e.command.c_str());
            output_it(output_buffer);
            continue;
        }
        // The slot is marked, not freed, because its graphics timer will still arrive with this
        // index. Were it freed, a new event could take the slot and be fired early by the old
        // timer.
        e.flags |= flag_ignored;
        cancelled++;
    }
    if (cancelled && flag && par_verbose) {
        snprintf(output_buffer, sizeof output_buffer, "%s with priority less than %d cancelled\n",
                 plural(cancelled, "timer event").c_str(), limit);
        output_it(output_buffer);
    }
}

void reset_tfuncs_by_ID_or_group(const std::string& option, int n) {
    for (TimerEvent& e : timer_event) {
        if (!(e.flags & flag_active)) continue;
        // With `-ig` the number is compared with the group, with any other option with the ID.
        // Neither priority nor a sticky deadline protects an event here.
        if (option == "-ig" ? e.group != n : e.ID != n) continue;
        e.flags |= flag_ignored;
        report_ignoring(e);
    }
}

void reset_tfuncs(const std::string& text) {
    // An empty prefix would match every command, so it cancels nothing.
    if (text.empty()) return;
    for (TimerEvent& e : timer_event) {
        if (!(e.flags & flag_active) || e.command.compare(0, text.size(), text) != 0) continue;
        e.flags |= flag_ignored;
        report_ignoring(e);
    }
}

void report_tfuncs(const std::string& prefix) {
    // This count includes cancelled events, which the list below leaves out unless show_ignored is
    // on, so it can exceed the number of lines shown.
    snprintf(output_buffer, sizeof output_buffer, "%s\n", plural(tfunc_pending_count, "pending tfunc").c_str());
    output_it(output_buffer);
    const double now = elapsed_T();
    for (const TimerEvent& e : timer_event) {
        if (!(e.flags & flag_active)) continue;
        if (!prefix.empty() && e.command.compare(0, prefix.size(), prefix) != 0) continue;
        if ((e.flags & flag_ignored) && !show_ignored) continue;
        std::string text = "`" + e.command + "'";
        // Only the numbers go through this fixed buffer; the command is joined as a string, so a
        // long one is not cut.
        char tail[300];
        snprintf(tail, sizeof tail, " in %.2fs, offset %.2f, expected %.2f, priority %d, ID %d, group %d",
                 e.due - now, e.interval, e.due, e.priority, e.ID, e.group);
        text += tail;
        if (e.flags & flag_ignored) text += ", ignore";
        if (e.flags & flag_sticky) {
            snprintf(tail, sizeof tail, ", sticky %f", e.sticky_deadline);
            text += tail;
        }
        if (e.flags & flag_repeat) {
            snprintf(tail, sizeof tail, ", repeat %f %f\n", e.repeat_min, e.repeat_max);
            text += tail;
        } else {
            text += "\n";
        }
        output_long_text(text);
    }
}

// Tells whether any timer is still to arrive and how long the furthest one has to go. Cancelled
// events count as well, and longest stays 0 when all of them are overdue.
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
    return arm(seconds, command, priority, false, 0, 0, -1);
}

int set_timer_function_command(const char* when, double seconds, const char* command, int, int priority,
                               const char* word4, double minimum, double maximum, int npar) {
    if (!doing_graphics) return 0;
    make_table();
    if (npar == 0) {
        report_tfuncs("");
        return 0;
    }
    // Keywords are tried before the word is taken as a delay. Alone, these cancel priorities below
    // 100; with a whole number they use it as the limit, so 60 spares priority 60 itself; any
    // other text is a command prefix, so `read` cancels the events that start with it.
    if (strcmp(when, "reset") == 0 || strcmp(when, "init") == 0 || strcmp(when, "ignore") == 0) {
        if (npar == 1) reset_tfuncs(100, true);
        else if (is_integer(command)) reset_tfuncs(atoi(command), true);
        else reset_tfuncs(std::string(command));
        return 0;
    }
    if (strncmp(when, "-i", 2) == 0 && npar == 2) {
        reset_tfuncs_by_ID_or_group(when, atoi(command));
        return 0;
    }
    if (strcmp(when, "bad") == 0 || strcmp(when, "saybad") == 0) {
        // Nothing is said before the first run, which also keeps the percentage from dividing by
        // zero. Three late firings of 40 give `3 of 40 (7.5%) were bad`.
        if (tfunc_run_count > 0) {
            char line[200];
            snprintf(line, sizeof line, "%d of %d (%.1f%%) were bad", tfunc_late_count, tfunc_run_count,
                     100.0 * tfunc_late_count / tfunc_run_count);
            snprintf(output_buffer, sizeof output_buffer, "%s\n", line);
            output_it(output_buffer);
            if (strcmp(when, "saybad") == 0) {
                char say[command_word_size];
                snprintf(say, sizeof say, "say \"%s\"", line);
                std::vector<char> buffer(input_line_size);
                snprintf(buffer.data(), buffer.size(), "%s", say);
                run_line(buffer.data());
            }
        }
        return 0;
    }
    if (strcmp(when, "sticky") == 0) {
        if (npar == 1) {
            tfunc_sticky_on = 0;
            print("sticky off\n");
        } else {
            tfunc_sticky_on = 1;
            tfunc_sticky_time = atof(command);
            snprintf(output_buffer, sizeof output_buffer, "sticky time set to %f seconds\n", tfunc_sticky_time);
            output_it(output_buffer);
        }
        return 0;
    }
    if (strcmp(when, "show") == 0) {
        show_ignored = !show_ignored;
        print(show_ignored ? "showing ignored\n" : "not showing ignored\n");
        return 0;
    }
    if (strcmp(when, "group") == 0) {
        // Applies to events armed from now on; those already waiting keep the group they were
        // given.
        tfunc_group = atoi(command);
        return 0;
    }
    // A single word that is no keyword lists the events whose command begins with it. It has to
    // come after the keywords, which are also valid alone.
    if (npar == 1) {
        report_tfuncs(when);
        return 0;
    }
    const bool repeat = npar >= 4 && scom(word4, "repeat");
    // a negative time fires after 0.01 s, and so do its repeats
    double lo = seconds < 0 ? 0.01 : seconds, hi = lo;
    // The first firing uses the given delay and these bounds govern only the repeats. With a delay
    // of 10, `repeat` alone repeats every 10 s, one more number 2 makes that 2 s, and numbers 2
    // and 5 draw each delay between them.
    if (npar == 5) lo = hi = minimum;
    else if (npar >= 6) lo = minimum, hi = maximum;
    return arm(seconds, command, npar >= 3 && priority > 0 ? priority : 51, repeat, lo, hi, -1);
}

void timer_function_callback(int slot) {
    if (slot < 0 || slot >= static_cast<int>(timer_event.size())) return;
    TimerEvent& e = timer_event[slot];
    if (e.command.empty()) {
        complain("!Null command found in timer event!");
        return;
    }
    // the slot is free again before the line runs, so the line may arm timer functions of its own
    const TimerEvent fired = e;
    e.flags = 0;
    e.command.clear();
    e.skip_first = 0;
    tfunc_pending_count--;
    // A cancelled event ends here: its slot is free again, but it is not run, counted or repeated.
    // This is how cancelling stops a repeating event.
    if (fired.flags & flag_ignored) return;
    if (view_window_ready()) {
        select_view_window();
        graphics().post_redisplay();
    }
    tfunc_fired = 1;
    if (!fired.skip_first && !refuse_long_line(fired.command.size())) {
        // the decoder writes into its line and may lengthen it up to a full input line
        std::vector<char> line(std::max<size_t>(fired.command.size() + 1, input_line_size));
        memcpy(line.data(), fired.command.c_str(), fired.command.size() + 1);
        if (exhibit_mode) memorize_cursor_position();
        run_line(line.data());
        if (exhibit_mode) check_for_exhibit_interrupt();
    }
    tfunc_run_count++;
    // Measured after the line has run, so its running time counts as lateness: due at 100.0 and
    // finished at 100.5 gives -0.5, which is beyond the 0.3 s allowed.
    const double late = fired.due - elapsed_T();
    if (late > 0.3 || late < -0.3) tfunc_late_count++;
    if (fired.flags & flag_repeat) {
        // The new delay starts when the line has finished, so repeats drift by its running time:
        // due at 10, running for 3 s and then waiting 5 s, the event comes next at 18.
        const double delay = rand_real(fired.repeat_min, fired.repeat_max);
        arm(delay, fired.command, fired.priority, true, fired.repeat_min, fired.repeat_max,
            (fired.flags & flag_sticky) ? fired.sticky_deadline : -1);
    }
}

// --- demos

int choose_demo_randomly() {
    if (demo_count <= 0 || demo.empty()) return 0;
    int k = -1;
    // Draws an index and a chance until one fits: the sequence must have waited out its lag and
    // its probability must exceed the chance. Higher probabilities are thus accepted more often.
    // The cap ends the search when every eligible sequence has probability 0.
    for (int draw = 0; draw < 10000 && k < 0; draw++) {
        const int index = rand_integer(0, demo_count);
        const double u = rand_uniform();
        if (demo[index].k <= 0 && demo[index].probability > u) k = index;
    }
    if (k < 0) {
        complain("!no demo sequence can be chosen: every eligible one has probability 0");
        return -1;
    }
    // The extra 1 is taken off again by the loop below, which counts all sequences down. With a
    // lag of 2 the chosen one goes to 3, then 2, is passed over in the next two choices, and is
    // eligible again at 0.
    demo[k].k = demo_lag + 1;
    for (DemoRecord& d : demo) d.k--;
    demo[k].order = demo_order_counter++;
    demo[k].called++;
    return k;
}

void write_demo_info(int starting) {
    if (demo.empty()) {
        complain("!Demos not initialized.");
        return;
    }
    FILE* fp = open_exhibit_log(starting != 0);
    char date[120];
    get_the_date(date, false);
    if (starting) {
        fprintf(fp, "Nodarium exhibit started at %s with %d sequences.\n", date, demo_count);
        exhibit_start_T = elapsed_T();
    } else {
        fprintf(fp, "Nodarium exhibit exited at  %s after %s.\n\n", date,
                time_text(elapsed_T() - exhibit_start_T).c_str());
        int total = 0, most = 0, least = 0;
        // Strict comparisons give a tie to the lowest number. The indexing relies on demo_count
        // matching the size of demo, which `Ndemos` sets together.
        for (int k = 0; k < demo_count; k++) {
            total += demo[k].called;
            if (demo[k].called > demo[most].called) most = k;
            if (demo[k].called < demo[least].called) least = k;
        }
        fprintf(fp, "%d demo sequences called.\n", total);
        fprintf(fp, "Sequence #%d (%s) called most with %d times.\n", most, demo[most].name.c_str(),
                demo[most].called);
        fprintf(fp, "Sequence #%d (%s) called least with %d times.\n\n", least, demo[least].name.c_str(),
                demo[least].called);
        // The last figure compares a sequence with an even share, where 1 is exactly even: 10 of
        // 20 calls among 4 sequences gives 10 * 4 / 20 = 2.000. Without any calls the division is
        // skipped.
        if (total > 0)
            for (int k = 0; k < demo_count; k++)
                fprintf(fp, "Sequence #%d (%s) called %d times (%.3f, %.3f).\n", k, demo[k].name.c_str(),
                        demo[k].called, demo[k].probability, static_cast<double>(demo[k].called) * demo_count / total);
    }
    if (fp == stdout) fflush(stdout);
    else close_file(fp);
}

void demo_close_down_windows(int destroy) {
    // Works once per run: after the windows have been iconified, a later request to destroy them
    // does nothing.
    if (demo_windows_closed) return;
    demo_windows_closed = 1;
    enable_view_subwindows = 0;
    super_silent = 1;
    // From here on console text goes to standard output instead of the Command Window's ring, and
    // the flag below stops that window from drawing itself. Both are set before the windows go.
    graphical_output_ready = 0;
    command_window_active = 0;
    control_panel_opened = 0;
    console_window = nullptr;
    if (!doing_graphics) return;
    for (int k = 1; k <= 2; k++) {
        WindowInfo& r = window_info[k];
        if (!r.open) continue;
        if (destroy) {
            graphics().destroy_window(r.id);
            // Marks the window closed so that code testing this flag, such as the Command Window's
            // redisplay, no longer addresses a destroyed window.
            r.open = 0;
        } else {
            graphics().set_window(r.id);
            graphics().iconify_window();
        }
    }
    select_view_window();
}

void run_demo(char words[][command_word_size], int* ints, double* reals, int npar) {
    const char* w1 = words[1];
    if (npar >= 1 && scom(w1, "Ndemos")) {
        const int n = ints[1];
        if (n <= 0) {
            complain("!Bad value for Ndemos.");
            return;
        }
        demo_count = n;
        // The lag is held to n - 1 so that at least one sequence is always past its lag; the
        // default is half, so 7 sequences give 3.
        demo_lag = npar >= 3 ? std::min(ints[2], n - 1) : n / 2;
        snprintf(output_buffer, sizeof output_buffer, "Ndemos set to %d, demo lag set to %d.\n", demo_count, demo_lag);
        output_it(output_buffer);
        // Every record starts afresh, so names and probabilities have to be set after `Ndemos`.
        // The start report below needs the table filled, as it refuses an empty one.
        demo.assign(n, DemoRecord{});
        demo_order_counter = 0;
        exhibit_mode = 1;
        write_demo_info(1);
    } else if (npar >= 1 && strcmp(w1, "TestP") == 0) {
        if (demo.empty()) {
            complain("!Demos not initialized.");
            return;
        }
        write_demo_info(1);
        // A trial of the random choice: it makes the given number of picks without starting a
        // demo, and the closing report shows how they were spread. The picks stay in the tallies
        // and lags.
        for (int k = 0; k < ints[1]; k++)
            if (choose_demo_randomly() < 0) break;
        write_demo_info(0);
    } else if (npar >= 1 && strcmp(w1, "probs") == 0) {
        for (int k = 0; k < demo_count; k++)
            printf("Demo #%d: p = %f, k = %d, called = %d.\n", k, demo[k].probability, demo[k].k, demo[k].called);
        fflush(stdout);
    } else if (npar >= 1 && (strcmp(w1, "closewin") == 0 || strcmp(w1, "iconifywin") == 0)) {
        demo_close_down_windows(strcmp(w1, "closewin") == 0);
    } else if (npar == 0) {
        if (demo.empty()) {
            complain("!Demos not initialized.");
            return;
        }
        const int k = choose_demo_randomly();
        if (k < 0) return;
        printf("%s %.2f\n", demo[k].name.c_str(), elapsed_T());
        fflush(stdout);
        start_demo(k);
    } else if (npar == 1) {
        // The numeric arrays count from 0 and the words from 1, so ints[0] is the value of
        // words[1]. start_demo ignores a number out of range.
        start_demo(ints[0]);
    } else if (npar == 2) {
        char line[command_word_size + 40];
        // A prefix and a number name the file: `intro` and 3 give `read intro3.nds`. Unlike
        // start_demo, this cancels no waiting events.
        snprintf(line, sizeof line, "read %s%d.nds", words[1], ints[1]);
        arm_timer_function(0.02, line, 102);
    } else if ((npar == 3 || npar == 4) && scom(w1, "prob")) {
        const int n = ints[1];
        if (n < 0 || n >= demo_count) {
            complain("!No demo with that number.");
            return;
        }
        demo[n].probability = reals[2];
        demo[n].name = npar == 4 ? words[4] : " ";
    } else {
        complain("!Wrong number of arguments.");
    }
}

void set_exhibit_interrupt_action(const char* line, int n) {
    if (!doing_graphics) return;
    if (n == 1) {
        exhibit_interrupt_action = line ? line : "";
        select_view_window();
        graphics().set_passive_motion_callback(exhibit_interrupt_callback);
        snprintf(output_buffer, sizeof output_buffer, "Exhibit interrupt action set to `%s'.\n",
                 exhibit_interrupt_action.c_str());
        output_it(output_buffer);
    } else {
        // Any other count only removes the callback; the stored action text remains.
        graphics().set_passive_motion_callback(nullptr);
    }
}

void set_exhibit_restart_action(const char* line, int n, double delay, double interval) {
    // The counts build on each other: one argument changes just the action, two also the delay,
    // three also the check interval, and what is not given keeps its value.
    if (n >= 1) exhibit_restart_action = line ? line : "";
    if (n >= 2) exhibit_restart_delay = delay;
    if (n >= 3) exhibit_restart_check_interval = interval;
    snprintf(output_buffer, sizeof output_buffer, "Exhibit restart action set to `%s', after a delay of %.1f seconds.\n",
             exhibit_restart_action.c_str(), exhibit_restart_delay);
    output_it(output_buffer);
}

namespace {
// the numbered command file's name, as the hang-up signal's handler reads it
void name_mild_interrupt_command_file() {
    char name[sizeof mild_interrupt_command_file];
    // The number goes before the last dot: `nd-int.nds` with 7 becomes `nd-int7.nds`. A name
    // without a dot, or whose only dot comes first, gets it at the end, and 0 leaves the name as
    // it is.
    const char* dot = strrchr(mild_interrupt_file, '.');
    if (mild_interrupt_number == 0)
        snprintf(name, sizeof name, "%s", mild_interrupt_file);
    else if (dot && dot != mild_interrupt_file)
        snprintf(name, sizeof name, "%.*s%d%s", static_cast<int>(dot - mild_interrupt_file), mild_interrupt_file,
                 mild_interrupt_number, dot);
    else
        snprintf(name, sizeof name, "%s%d", mild_interrupt_file, mild_interrupt_number);
    // the handler must never read a name half written
    sigset_t hang_up, kept;
    sigemptyset(&hang_up);
    sigaddset(&hang_up, SIGHUP);
    // The signal is held back just for the copy; the previous mask is then restored, so a caller
    // that had already blocked it keeps it blocked.
    sigprocmask(SIG_BLOCK, &hang_up, &kept);
    memcpy(mild_interrupt_command_file, name, sizeof name);
    sigprocmask(SIG_SETMASK, &kept, nullptr);
}

void on_hang_up(int) {
    // access may change errno, and the signal can land between a failed call and its check in the
    // interrupted code, so the value is put back at the end.
    const int kept_errno = errno;
    // If the command file exists, it is left for serve_mild_interrupt to run, since running
    // commands inside a signal handler is not allowed. Otherwise the signal stops the current
    // reading and leaves a note to report it.
    if (access(mild_interrupt_command_file, F_OK) == 0) {
        mild_interrupt_file_waiting = 1;
    } else {
        reading_not_interrupted = 0;
        mild_interrupt_unreported = 1;
    }
    errno = kept_errno;
}
}  // namespace

void install_mild_interrupt_handler() {
    struct sigaction action = {};
    action.sa_handler = on_hang_up;
    sigemptyset(&action.sa_mask);
    // reads of typed lines go on where the signal found them
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
}

void serve_mild_interrupt() {
    typed_line_begins();
    report_mild_interrupt();
    if (!mild_interrupt_file_waiting) return;
    // Cleared before the file is run, so a signal arriving while its commands execute is kept for
    // the next call.
    mild_interrupt_file_waiting = 0;
    run_line_formatted("<%s", mild_interrupt_command_file);
}

void set_mild_interrupt_file(int report, const char* name, int number, int npar) {
    if (npar == 0) {
        snprintf(mild_interrupt_file, sizeof mild_interrupt_file, "%s", "nd-int.nds");
        mild_interrupt_number = 0;
    } else {
        // Keeps at most 17 characters, so that with two digits and the end the name takes 20 bytes
        // and fits the 24 of the command file's name.
        snprintf(mild_interrupt_file, 18, "%s", name);
        // Brings the number into 0 to 99, so -107 becomes 7; a name given alone has number 0.
        mild_interrupt_number = npar == 1 ? 0 : std::abs(number) % 100;
    }
    // Has to follow both assignments, as it builds the name the handler looks for from the new
    // file and number.
    name_mild_interrupt_command_file();
    if (report) {
        snprintf(output_buffer, sizeof output_buffer, "File: `%s', number = %d.\n", mild_interrupt_file,
                 mild_interrupt_number);
        output_it(output_buffer);
    }
}

