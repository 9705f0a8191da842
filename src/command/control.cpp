// control.cpp — the `if` and `until` commands.
#include "command/control.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "command/arguments.h"
#include "command/decoder.h"
#include "construct/construct.h"
#include "dynamics/energy.h"
#include "dynamics/relax.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "foundation/timer.h"
#include "invariants/acn.h"
#include "invariants/alexander.h"
#include "invariants/crossings.h"
#include "invariants/extents.h"
#include "invariants/geometry.h"
#include "lattice/bfacf.h"
#include "lattice/sequence.h"
#include "model/arrays.h"
#include "scene/accumulation.h"
#include "scene/stereo.h"
#include "scripting/midi.h"
#include "shell/events.h"
#include "shell/modes.h"
#include "foundation/version.h"

// Decides which line an `if` runs and repeats a line for `until`. An `if` is sorted by its shape
// into a named condition, a file test or a comparison of two values, and the chosen line goes to
// run_line. An `until` either changes a stored setting or starts a loop, which tests its
// condition, asks until_continue whether a limit is reached, and runs the line. The loop keeps its
// line, deadline and counters in the globals below, so only one can run at a time.
double until_timelimit = 100000000.0;
int until_trialslimit = 1000000000;
int until_complaintslimit = 1000000000;
unsigned char until_do_once = 0;
unsigned char until_verbose = 0;
char* until_execute_success = nullptr;
char* until_execute_timeout = nullptr;
char* until_execute_trialsout = nullptr;

// Holds the repeated line and also marks a running loop: it is non-null from the start of the loop
// until do_until frees it.
char* until_com = nullptr;
double until_Tstart = 0.0;
// Fixed when the loop starts, so a `timelimit` given by the repeated line does not move the
// deadline. The trials and complaints limits are read afresh on each pass.
double until_Tend = 0.0;
// Counts runs started in the current loop, including the one made by `once`.
int until_trials = 0;
// Set when a limit ends the loop, so that do_until leaves out the success line.
int until_condition_aborted = 0;

namespace {
// the first `until` of a run sets the limits to their defaults, whatever its form
bool until_limits_set = false;


// Takes the pointer by reference and clears it, so a second call does nothing and tests for null
// stay valid. The text must come from malloc or strdup.
void free_text(char*& text) {
    free(text);
    text = nullptr;
}

// two components whose bounding boxes agree within 1e-5 in every coordinate
bool two_same_boxes() {
    if (number_of_components != 2) return false;
    double max0[3], min0[3], max1[3], min1[3];
    for (int k = 0; k < 3; k++) max0[k] = min0[k] = max1[k] = min1[k] = 0.0;
    find_component_extent(max0, min0, 0);
    find_component_extent(max1, min1, 1);
    for (int k = 0; k < 3; k++)
        if (std::fabs(max0[k] - max1[k]) > 1e-5 || std::fabs(min0[k] - min1[k]) > 1e-5) return false;
    return true;
}

// One row of the boolean `if` words. The least length is how many characters must be typed, so
// `knot` is enough for knotmode, and holds is called only for the row that matched.
struct NamedCondition {
    const char* name;
    int least_length;
    bool (*holds)();
};

// tested in this order; a condition word is a case-insensitive prefix of the name, long enough
const NamedCondition named_conditions[] = {
    {"knotmode", 4, [] { return par_graph_mode == 0; }},
    {"linux", 4, [] { return true; }},
    {"macos", 4, [] { return false; }},
    {"macosx", 4, [] { return false; }},
    {"win32", 4, [] { return false; }},
    {"dcv", 3, [] { return false; }},
    {"unix", 4, [] { return true; }},
    {"safe", 4, [] { return check_if_safe() == 1; }},
    {"2sap", 4, two_same_boxes},
    {"compsep", 4, [] { return check_if_componentsSeparated() != 0; }},
    {"unsafe", 4, [] { return check_if_safe() == 0; }},
    {"tight", 5, taut_bfacf},
    {"taut", 4, taut_bfacf},
    {"anaglyph", 4, [] { return anaglyph_drawing != 0; }},
    {"stereo", 4, [] { return drawing_in_stereo != 0 || anaglyph_drawing != 0; }},
    {"sstereo", 4, [] { return static_cast<unsigned char>(drawing_in_sstereo) == 1; }},
    {"exhibit", 4, [] { return exhibit_mode != 0; }},
    {"relaxing", 4, [] { return running_simulation != 0; }},
    {"idling", 4, [] { return idle_function_command != nullptr; }},
    {"spenabled", 4, [] { return spooling_enabled == 1; }},
    {"composed", 4, [] { return composed == 1; }},
    {"accbuffon", 4, [] { return use_accumulation_buffer != 0; }},
    {"oal", 3, [] { return true; }},
};

// Pairs a keyword with the function that measures it. The function runs only once the word has
// matched, so an expensive measurement is not made for the other rows.
struct NumericKeyword {
    const char* name;
    double (*value)();
};

// matched case-insensitively by at least four characters
const NumericKeyword numeric_keywords[] = {
    {"thickness", knot_thickness},
    {"mindist", shortest_distance},
    {"athickness", knot_thickness_alt},
    {"ltdiameter", knot_diameter},
    {"gtdiameter", knot_diameter},
    {"ncomps", [] { return static_cast<double>(number_of_components); }},
    {"nbeads", [] { return static_cast<double>(number_of_beads); }},
    {"xings", [] { return static_cast<double>(number_of_xings()); }},
    {"nxings", [] { return static_cast<double>(number_of_xings()); }},
};

void print_time_limit() {
    // room for "%.2f" of the largest double
    char line[360];
    snprintf(line, sizeof line, "Time limit set to %.2f seconds", until_timelimit);
    output_it(line);
    // Up to a minute the seconds are readable as they stand; longer limits get the period spelled
    // out as well.
    if (until_timelimit > 60.0) {
        char period[time_period_size];
        get_time_period(period, until_timelimit);
        output_it(" (%s).\n", period);
    } else {
        output_it(".\n");
    }
}

void print_yes_no(const char* label, bool yes) {
    output_it(label);
    output_it(yes ? "yes\n" : "no\n");
}

void report_until_settings() {
    print_time_limit();
    output_it("Trials limit set to %d trials.\n", until_trialslimit);
    output_it("Complaints limit set to %d complaints.\n", until_complaintslimit);
    print_yes_no("Do at least once: ", until_do_once);
    print_yes_no("Verbose: ", until_verbose);
    const struct {
        const char* label;
        const char* line;
    } actions[] = {{"execute success", until_execute_success},
                   {"execute timeout", until_execute_timeout},
                   {"execute trialsout", until_execute_trialsout}};
    // The stored lines can have any length, so they are joined in a string instead of a fixed
    // buffer.
    std::string text;
    for (const auto& action : actions) {
        text.append(action.label).append(" ");
        if (action.line)
            text.append("`").append(action.line).append("'  ");
        else
            text.append("not set  ");
    }
    output_long_text(text + "\n");
}

// The attribute lets the compiler check the values, from the second parameter on, against the
// format string.
void report_aborted(const char* format, ...) __attribute__((format(printf, 1, 2)));
void report_aborted(const char* format, ...) {
    char line[800];
    va_list args;
    va_start(args, format);
    // Text beyond 799 characters is cut off, so a long repeated line can't overrun the buffer.
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    output_long_text(line);
}

// the condition forms of `until`: the loop test and whether it needs the value
enum class Until { Safe, Unsafe, Degenerate, Knotted, Insphere, Thicker, AThicker, Energy, Acn, LXing, Ncomps,
                   NbeadsLT, LtDiameter, GtDiameter, Nbeads, Nxings, NxingsLE, SeqEnd, Unknown };

// Returns the first row that matches. Several words share one test: `acn` and `xing`, and likewise
// `ncomps` and `Ncomps`.
Until until_condition(const char* word) {
    const struct {
        const char* name;
        Until which;
    } conditions[] = {
        {"safe", Until::Safe},           {"unsafe", Until::Unsafe},         {"degenerate", Until::Degenerate},
        {"knotted", Until::Knotted},     {"insphere", Until::Insphere},     {"thickerthan", Until::Thicker},
        {"athickerthan", Until::AThicker}, {"energy", Until::Energy},       {"acn", Until::Acn},
        {"xing", Until::Acn},            {"lxing", Until::LXing},           {"ncomps", Until::Ncomps},
        {"nbeadslt", Until::NbeadsLT},   {"ltdiameter", Until::LtDiameter}, {"gtdiameter", Until::GtDiameter},
        {"Ncomps", Until::Ncomps},       {"Nbeads", Until::Nbeads},         {"Nxings", Until::Nxings},
        {"NxingsLE", Until::NxingsLE},   {"seqend", Until::SeqEnd},
    };
    for (const auto& c : conditions)
        if (scom(word, c.name)) return c.which;
    return Until::Unknown;
}

// Measures the knot afresh on each call. The threshold arrives twice, as real v for measured
// quantities and as integer k for counts; conditions without a threshold ignore both.
bool until_holds(Until which, double v, int k) {
    switch (which) {
    case Until::Safe: return check_if_safe() == 1;
    case Until::Unsafe: return check_if_safe() == 0;
    case Until::Degenerate: return shortest_distance() == 0.0;
    case Until::Knotted: return knotted();
    case Until::Insphere: return knot_bounding_sphere_radius() < v;
    // Equality counts as reached: with `thickerthan 1.0` the loop ends at exactly 1.0.
    case Until::Thicker: return knot_thickness() >= v;
    case Until::AThicker: return knot_thickness_alt() >= v;
    case Until::Energy: return pfun_knot_energy() <= v;
    case Until::Acn: return gauss_xing_number() <= v;
    // The opposite direction to Acn on the same measure: this one waits for the number to rise to
    // v, Acn for it to fall to v.
    case Until::LXing: return gauss_xing_number() >= v;
    case Until::Ncomps: return number_of_components == k;
    case Until::NbeadsLT: return number_of_beads < k;
    case Until::LtDiameter: return knot_diameter() < v;
    case Until::GtDiameter: return knot_diameter() > v;
    case Until::Nbeads: return number_of_beads == k;
    case Until::Nxings: return number_of_xings() == k;
    case Until::NxingsLE: return number_of_xings() <= k;
    case Until::SeqEnd: return sequence_ended != 0;
    case Until::Unknown: break;
    }
    // Reached for Unknown only, where true means no repetition; do_until turns that case away
    // before looping.
    return true;
}
}  // namespace

// --- if

void if_condition(char words[][command_word_size], int*, double* reals, unsigned char* types, int npar) {
    // Shifts the words by one so that w[k] lines up with types[k] and reals[k]. In `if nbeads >
    // 100 then LINE` the two sides are at 0 and 2, the operator at 1 and the line at 4.
    if_condition(types[0], types[2], words + 1, npar, reals[0], reals[2]);
}

void if_condition(unsigned char type1, unsigned char type3, const char (*w)[command_word_size], int n, double r1, double r3) {
    if (par_debug_mode) {
        printf("|%s|%s|%s|%s|%s|%s|%s|\n%f %f\n%d\n", w[0], w[1], w[2], w[3], w[4], w[5], w[6], r1, r3, n);
        fflush(stdout);
    }
    const auto badly_formed = [] { complain("!badly formed `if' command"); };
    if (n == 2) {
        complain("obsolete form of if statement");
        badly_formed();
        return;
    }
    // Five arguments can be a named condition with an else or a comparison without one; the
    // position of `then` tells them apart. This test has to come before the comparison form.
    if ((n == 3 && strcmp(w[1], "then") == 0) ||
        (n == 5 && strcmp(w[1], "then") == 0 && strcmp(w[3], "else") == 0)) {
        // A missing else becomes `nop`, so there is a line to run either way. A nonzero result
        // means that the condition word was unknown.
        if (if_condition_boolean(w[0], w[2], n == 5 ? w[4] : "nop")) badly_formed();
        return;
    }
    if (strcmp(w[0], "exists") == 0 && strcmp(w[2], "then") == 0 &&
        (n == 4 || (n == 6 && strcmp(w[4], "else") == 0))) {
        if_condition_file_exists(w[1], w[3], n == 6 ? w[5] : "nop");
        return;
    }
    if (strcmp(w[3], "then") != 0 || !(n == 5 || (n == 7 && strcmp(w[5], "else") == 0))) {
        badly_formed();
        return;
    }

    // The "athi" shortcut needs the right value before the left one is measured.
    double left = r1, right = r3;
    const bool athi = strncmp(w[0], "athi", 4) == 0;
    // A side typed as a number keeps its value; only a word is looked up. A failed lookup has
    // already complained, so neither branch runs and nothing more is printed.
    if (!athi && type1 == PAR_WORD && !if_condition_aux(w[0], left)) return;
    if (type3 == PAR_WORD && !if_condition_aux(w[2], right)) return;
    if (athi) {
        // Against a negative right side the measurement is skipped and 1.08 stands in: `athickness
        // > -1` becomes 1.08 > -1, which is true.
        if (right < 0.0)
            left = 1.08;
        else if (type1 == PAR_WORD && !if_condition_aux(w[0], left))
            return;
    }
    if (par_debug_mode) {
        char line[120];
        snprintf(line, sizeof line, "rpar0 is %f and rpar2 is %f\n", left, right);
        output_it(line);
    }

    const char* op = w[1];
    bool truth;
    // Compares exactly, without a tolerance. That suits counts such as nbeads; a measured length
    // may miss equality by a rounding error.
    if (strcmp(op, "==") == 0) truth = left == right;
    else if (strcmp(op, "!=") == 0) truth = left != right;  // also true when either is not a number
    else if (strcmp(op, "<") == 0) truth = left < right;
    else if (strcmp(op, "<=") == 0) truth = left <= right;
    else if (strcmp(op, ">") == 0) truth = left > right;
    else if (strcmp(op, ">=") == 0) truth = left >= right;
    else {
        // With an unknown operator neither the then line nor the else line is run.
        complain("unknown relational operator `%s'", op);
        badly_formed();
        return;
    }
    execute_if_condition(truth ? w[4] : (n == 7 ? w[6] : "nop"));
}

// Looks a word up in fixed order: the special names, the measured keywords, the extents, then the
// program parameters. Returns 1 with value set, or complains, sets value to 0 and returns 0, on
// which the caller gives up.
int if_condition_aux(const char* word, double& value) {
    if (scom(word, "NDbuild")) {
        value = nodarium_build_number;
        return 1;
    }
    // An exact comparison keeps T and Tmax apart. The time counts from if_cond_T0, not from the
    // program's start.
    if (strcmp(word, "T") == 0) {
        value = elapsed_T() - if_cond_T0;
        return 1;
    }
    if (strcmp(word, "Tmax") == 0) {
        value = Tmax;
        return 1;
    }
    for (const NumericKeyword& keyword : numeric_keywords)
        if (scom_igcase(word, keyword.name, 4)) {
            value = keyword.value();
            return 1;
        }
    // Covers the extents xmax, ymin and so on. The first letter gives the axis, so z is 2, and the
    // last one the side: zmin reads min[2]. The third letter is not examined.
    if (strlen(word) == 4 && (word[0] == 'x' || word[0] == 'y' || word[0] == 'z') && word[1] == 'm') {
        double max[3], min[3];
        find_link_extent(max, min);
        const int axis = word[0] - 'x';
        value = word[3] == 'x' ? max[axis] : min[axis];
        return 1;
    }
    double found = 0.0;
    // Parameters come last, so a keyword matched above hides a parameter of the same name.
    if (check_parameter(word, -1, found) > 0) {
        value = found;
        return 1;
    }
    complain("!Unknown keyword `%s', choose from: NDbuild  T  Tmax  thickness  athickness  mindist  ltdiameter  "
             "gtdiameter  <<parameter name>>",
             word);
    value = 0.0;
    return 0;
}

// Returns 0 once a condition was recognised, whichever line ran, and 1 for an unknown word, which
// makes the caller report a badly formed command.
int if_condition_boolean(const char* condition, const char* then_line, const char* else_line) {
    for (const NamedCondition& named : named_conditions) {
        if (!scom_igcase(condition, named.name, named.least_length)) continue;
        // the lines are copied first: measuring a condition may not touch them, running one line does
        const std::string then_copy = then_line, else_copy = else_line;
        execute_if_condition(named.holds() ? then_copy.c_str() : else_copy.c_str());
        return 0;
    }
    complain("!unknown condition `%s', choose from: safe  unsafe  stereo  anaglyph  relaxing  idling  linux  win32  "
             "macos  accbuffon  oal  2sap",
             condition);
    return 1;
}

int if_condition_file_exists(const char* path, const char* then_line, const char* else_line) {
    // A file exists here if it can be opened for reading, so an unreadable one takes the else
    // branch. The stream is closed before the chosen line runs, which leaves that line free to use
    // the file.
    FILE* stream = open_regular_file(path, "r");
    if (stream) fclose(stream);
    execute_if_condition(stream ? then_line : else_line);
    return 0;
}

void execute_if_condition(const char* line) {
    if (par_debug_mode) {
        printf("executing `%s'\n", line);
        // Flushed first, so that the trace appears before anything the line itself prints.
        fflush(stdout);
    }
    run_line(line);
}

// --- until

void until_limits_reset() {
    // Set here too, so a reset made before the first `until` is not repeated by it.
    until_limits_set = true;
    // With graphics a loop gives up after 10.22 seconds unless told otherwise; without them the
    // limit is about three years.
    until_timelimit = doing_graphics ? 10.22 : 100000000.0;
    until_trialslimit = 1000000000;
    until_complaintslimit = 1000000000;
    until_do_once = 0;
    until_verbose = 0;
    free_text(until_execute_success);
    free_text(until_execute_timeout);
    free_text(until_execute_trialsout);
}

// Argument 2 is passed as word, real, integer and type, because its meaning depends on the form:
// in `until timelimit 30` it is the value, in `until safe LINE` the line to repeat.
void until_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    do_until(words[1], words[2], words[3], types, reals[1], ints[1], types[1], npar);
}

void do_until(const char* w1_in, const char* w2_in, const char* w3_in, const unsigned char*, double v, int k,
              unsigned char type2, int n) {
    if (!until_limits_set) until_limits_reset();
    // the repeated line rewrites the decoded-line record these words live in
    const std::string w1 = w1_in, w2 = w2_in, w3 = w3_in;

    if (n == 0) {
        report_until_settings();
        return;
    }
    if (scom(w1.c_str(), "timelimit")) {
        // As with the other settings below, giving no value just prints the current one.
        if (n > 1) {
            if (w2 == "no") {
                complain("!bad usage");
                return;
            }
            if (type2 == PAR_WORD) {
                if (w2 == "none") {
                    // Stored as a finite 8830080 seconds, about 102 days, so the deadline
                    // arithmetic needs no special case.
                    until_timelimit = 8830080.0;
                    output_it("until time is unlimited\n");
                } else {
                    complain("!unknown option `%s'", w2.c_str());
                }
                return;
            }
            until_timelimit = v > 0.0 ? v : 10.22;
        }
        print_time_limit();
        return;
    }
    if (scom(w1.c_str(), "trialslimit")) {
        // Counts below 1 select the default of 1000000000.
        if (n > 1) until_trialslimit = k < 1 ? 1000000000 : k;
        output_it("Trials limit set to %d trials.\n", until_trialslimit);
        return;
    }
    if (scom(w1.c_str(), "complaintslimit")) {
        // Unlike the trials limit, 0 is kept. The test in until_continue then holds at once, as 0
        // >= 0, and the loop stops before its first regular run.
        if (n > 1) until_complaintslimit = k < 0 ? 1000000000 : k;
        output_it("Complaints limit set to %d complaints.\n", until_complaintslimit);
        return;
    }
    if (scom(w1.c_str(), "verbose")) {
        if (n >= 2) until_verbose = k != 0;
        print_yes_no("Verbose: ", until_verbose);
        return;
    }
    if (scom(w1.c_str(), "once")) {
        if (n >= 2) until_do_once = k != 0;
        print_yes_no("Do at least once: ", until_do_once);
        return;
    }
    if (scom(w1.c_str(), "execute")) {
        // Points at the global to be replaced, so one piece of code serves all three actions. The
        // stored lines stay in force for later loops until the limits are reset.
        char** action = scom(w2.c_str(), "success")     ? &until_execute_success
                        : scom(w2.c_str(), "timeout")   ? &until_execute_timeout
                        : scom(w2.c_str(), "trialsout") ? &until_execute_trialsout
                                                        : nullptr;
        if (!action) {
            complain("!unknown option, choose from: success  timeout  trialsout");
            return;
        }
        free_text(*action);
        *action = strdup(w3.c_str());
        return;
    }

    if (n <= 1) {
        complain("!needs more parameters");
        return;
    }
    // A loop's line, condition and counters belong to it alone: a nested loop would overwrite them.
    if (until_com) {
        complain("!until loops can't be nested: one is running already");
        return;
    }
    // Three arguments mean condition, value and line, as in `until energy 50 LINE`; with two the
    // line follows the condition directly.
    const std::string& line = n == 3 ? w3 : w2;
    // Owned by this loop. There is no return between here and the free_text at the end, so the
    // marker is cleared on every path.
    until_com = strdup(line.c_str());
    until_Tstart = elapsed_T();
    until_Tend = until_Tstart + until_timelimit;
    until_trials = 0;
    until_condition_aborted = 0;
    // Cleared so that complaints made before the loop don't count against its limit.
    until_complaints = 0;

    // This run happens before the condition is looked at and counts as a trial, so with a trials
    // limit of 1 no further run follows.
    if (until_do_once) {
        run_line(until_com);
        until_trials++;
    }

    const Until which = until_condition(w1.c_str());
    bool ran = false;
    if (which == Until::Unknown) {
        complain("!Unknown condition `%s' (choose from: safe, unsafe, thickerthan <value>, energy <value>, xing "
                 "<value>, Ncomps N, Nbeads N, degenerate)",
                 w1.c_str());
    } else if ((which == Until::LtDiameter || which == Until::GtDiameter) && v <= 0.0) {
        // No diameter is below zero or equal to a negative number, so a threshold of 0 or less is
        // refused instead of looped on.
        complain("diameter (%f) must be positive", v);
    } else {
        ran = true;
        // The condition is tested before each run; if it already holds, the line is not run here
        // at all.
        while (!until_holds(which, v, k)) {
            // The order matters: until_continue counts a trial and may run an action line, so it
            // is asked only when no stop is pending.
            if (!main_looping || stop_requested() || !until_continue()) break;
            run_line(until_com);
        }
    }

    // A refused condition leaves ran false and a reached limit sets the abort flag; in both cases
    // the success line is not run.
    if (ran && !until_condition_aborted) {
        if (until_execute_success) run_line(until_execute_success);
        if (until_verbose) {
            char period[60];
            get_time_period(period, elapsed_T() - until_Tstart);
            report_aborted("condition `%s' achieved after %s, %d trials\n", w1.c_str(), period, until_trials);
        }
    }
    // Freed only after the action lines have run, so an `until` loop started from one of them is
    // still refused as nested.
    free_text(until_com);
}

// Checks time, trials and complaints in that order. Returns 0 after reporting the first limit
// reached, otherwise counts a trial and returns 1. It is called between runs, so a slow line is
// not interrupted at the deadline.
int until_continue() {
    const double now = elapsed_T();
    if (now > until_Tend) {
        report_aborted("Until operation `%s' aborted after %.1f seconds (%d trials), condition not achieved.\n",
                       until_com, until_timelimit, until_trials);
        until_condition_aborted = 1;
        // The abort is reported and flagged before the action line runs.
        if (until_execute_timeout) run_line(until_execute_timeout);
        return 0;
    }
    // With a limit of 3, runs start while the count is 0, 1 and 2; the next call finds 3 >= 3 and
    // stops.
    if (until_trials >= until_trialslimit) {
        report_aborted("Until operation `%s' aborted after %d trials (%.1f seconds), condition not achieved.\n",
                       until_com, until_trials, now - until_Tstart);
        until_condition_aborted = 1;
        if (until_execute_trialsout) run_line(until_execute_trialsout);
        return 0;
    }
    if (until_complaints >= until_complaintslimit) {
        report_aborted("Until operation `%s' aborted because of too many complaints (%d) after %d trials / %.1f "
                       "seconds, condition not achieved.\n",
                       until_com, until_complaints, until_trials, now - until_Tstart);
        // This limit has no action line of its own; it only reports and ends the loop.
        until_condition_aborted = 1;
        return 0;
    }
    // Counted before the line runs, so the totals in the messages are runs started.
    until_trials++;
    return 1;
}
