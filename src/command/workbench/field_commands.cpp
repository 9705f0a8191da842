// field_commands.cpp — `field`.
#include "command/workbench/field_commands.h"

#include <cstring>

#include "command/arguments.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "workbench/field.h"

namespace {
// the option at words[*i]; its value, when there is one, is the next word, which it consumes
void set_field_type(int* i, int nwords, char words[][command_word_size]) {
    // Starts from the type in force. A word the check refuses ends the option with the type
    // unchanged and without the closing report, but it has been consumed all the same, so the
    // caller goes on with the word after it.
    int type = field_type;
    if (*i + 1 <= nwords) {
        ++*i;
        if (!check_field_option(words[*i], 4, field_type_names, &type)) return;
        select_field_type(type);
    }
    // Reads the global again rather than the local copy, so the line reports what is in force
    // after the selection. With no value given it simply reports the current type.
    print_formatted("field type set to `%s'\n", field_type_names[field_type]);
}

void set_tracer_type(int* i, int nwords, char words[][command_word_size]) {
    int type = tracer_type;
    if (*i + 1 <= nwords) {
        ++*i;
        if (!check_field_option(words[*i], 4, tracer_type_names, &type)) return;
        select_tracer_type(type);
    }
    print_formatted("tracer method set to `%s'\n", tracer_type_names[tracer_type]);
    // This is a notice only: method 3 stays selected even while no custom location is installed.
    if (tracer_type == 3 && custom_location_count() == 0) output_it("no custom locations installed\n");
}

void field_handler(char words[][command_word_size], int* ints, double* reals, unsigned char* /*types*/, int npar) {
    // The bare command reports and returns before the parse, so it leaves par_dirty as it was.
    if (npar == 0) {
        print_formatted("Current field type is `%s', traced using the `%s' method.\n", field_type_names[field_type],
                        tracer_type_names[tracer_type]);
        print_formatted("%d points drawn in %d field lines\n", field_points_drawn, field_lines_drawn);
        return;
    }
    bool numeric = false;
    // takes the next word as the option's value when there is one
    auto value = [&](int& i) {
        // At the last word there is no value, i stays put and the option just reports its setting.
        // Otherwise i moves on to the value, whose number is then at i - 1, because the number
        // arrays run one behind the words. In "field npoints 50", i goes from 1 to 2 and ints[1]
        // is 50.
        if (i + 1 > npar) return false;
        ++i;
        numeric = true;
        return true;
    };
    for (int i = 1; i <= npar; i++) {
        const char* w = words[i];
        if (scom(w, "type")) {
            set_field_type(&i, npar, words);
        } else if (scom(w, "tracer")) {
            set_tracer_type(&i, npar, words);
        } else if (scom(w, "npoints")) {
            if (value(i)) {
                // A refused number ends the whole line: trace_N keeps its value, options before it
                // stay applied and those after it are not read. As numeric is already true,
                // par_dirty is still set below.
                if (ints[i - 1] < 1) {
                    complain("!absurd value of %d for npoints (should be positive)", ints[i - 1]);
                    break;
                }
                trace_N = ints[i - 1];
            }
            print_formatted("npoints set to %d\n", trace_N);
        } else if (scom(w, "ncells")) {
            if (value(i)) {
                if (ints[i - 1] < 1) {
                    complain("!absurd value of %d for ncells (should be positive)", ints[i - 1]);
                    break;
                }
                trace_K = ints[i - 1];
            }
            print_formatted("ncells set to %d\n", trace_K);
        } else if (scom(w, "step")) {
            if (value(i)) trace_S = reals[i - 1];
            print_formatted("step set to %f\n", trace_S);
        } else if (scom(w, "deltat")) {
            if (value(i)) field_deltat = reals[i - 1];
            print_formatted("deltat to %f\n", field_deltat);
        } else if (strcmp(w, "K") == 0) {
            // K is compared exactly, unlike the other options, which go through scom. K, poff and
            // toff also report only when par_verbose is set, while the other settings always print
            // their line.
            if (value(i)) standard_map_K = reals[i - 1];
            if (par_verbose) print_formatted("K to %f\n", standard_map_K);
        } else if (scom(w, "poff")) {
            if (value(i)) standard_map_poff = reals[i - 1];
            if (par_verbose) print_formatted("poff to %f\n", standard_map_poff);
        } else if (scom(w, "toff")) {
            if (value(i)) standard_map_toff = reals[i - 1];
            if (par_verbose) print_formatted("toff to %f\n", standard_map_toff);
        } else if (scom(w, "gsize")) {
            if (value(i)) trace_G = reals[i - 1];
            print_formatted("gsize set to %f\n", trace_G);
        } else if (scom(w, "start")) {
            if (value(i)) trace_start = reals[i - 1];
            print_formatted("start set to %f\n", trace_start);
        } else if (scom(w, "install")) {
            installCustomLocations();
        } else if (scom(w, "save")) {
            // accepted for old scripts; the lines are saved through the debug mode
        } else {
            // Parsing stops here too, with the options already handled left in effect.
            complain("!unknown option `%s', choose from: type tracer npoints ncells step gsize start install", w);
            break;
        }
    }
    // Set once after the loop, and only if some option took a number through value. The type,
    // tracer and install options do not pass through it, so they do not mark the view dirty at
    // this point.
    if (numeric) par_dirty = 1;
}
}  // namespace

void DISPATCH_field() { commandDispatch::addCallback("field", field_handler); }
