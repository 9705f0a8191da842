// group_commands.cpp — `group`: makes groups of the knot's two states, lists and resets them, and sets
// the tilt, spin, position, state and transition of one group by name.
#include "command/workbench/group_commands.h"

#include <cstdlib>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "workbench/groups.h"

namespace {
// Handles "group NAME OPTION ...": the name is looked up once, then the options are read from word
// 2 on and applied as they are met.
void group_options(char words[][command_word_size], int N) {
    if (!groups_allocated) {
        complain("!no groups");
        return;
    }
    const int index = index_of_group(words[1]);
    if (index == no_group) {
        complain("!no group with name `%s'", words[1]);
        return;
    }
    ComponentGroup& g = groups[index];
    // A value beyond the last word reads as 0, so short lists are filled up. "group a axis 1" has
    // N = 3 and gives the tilt axis (1, 0, 0).
    auto real = [&](int k) { return k <= N ? atof(words[k]) : 0.0; };
    auto vec = [&](int k, double out[3]) {
        for (int j = 0; j < 3; j++) out[j] = real(k + j);
    };
    // The header has no step: each branch adds one for its keyword plus the number of values it
    // takes. A new option must do the same, or the loop would not move on.
    for (int k = 2; k <= N;) {
        const char* w = words[k];
        if (scom(w, "axis")) {
            vec(k + 1, g.tilt_axis);
            k += 4;
        } else if (scom(w, "raxis")) {
            vec(k + 1, g.spin_axis);
            k += 4;
        } else if (scom(w, "position")) {
            vec(k + 1, g.position);
            k += 4;
        } else if (scom(w, "angle")) {
            g.tilt_angle = real(k + 1);
            k += 2;
        } else if (scom(w, "rotation")) {
            g.spin_frequency = real(k + 1), g.spin_phase = real(k + 2), g.spin_angle = real(k + 3);
            k += 4;
        } else if (scom(w, "transform")) {
            // The start is given relative to now: at time 100, "transform 2 5" starts the
            // transition at 102 and lets it last 5.
            g.transition_start = elapsed_T() + real(k + 1);
            g.transition_duration = real(k + 2);
            k += 3;
        } else if (scom(w, "state")) {
            g.state = real(k + 1);
            k += 2;
        } else if (scom(w, "rolling")) {
            if (real(k + 1) != 0) complain("!rolling is not working!");
            k += 2;
        } else if (scom(w, "info")) {
            print_formatted("Group %s (%d) in state %f (%d states)\n", g.name.c_str(), index, g.state, g.states);
            print_formatted("axis %f %f %f\n", g.tilt_axis[0], g.tilt_axis[1], g.tilt_axis[2]);
            print_formatted("rotation freq %f phase %f current %f\n", g.spin_frequency, g.spin_phase, g.spin_angle);
            k++;
        } else {
            // An unknown word is reported and skipped alone, and the rest of the line is still
            // read. Its values are then taken for options themselves and reported in turn.
            complain("!unknown option `%s'", w);
            k++;
        }
    }
}

void group_handler(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int N) {
    (void)types;
    if (N < 1) return;
    const char* w = words[1];
    if (scom(w, "add")) {
        // words[2] is the name and ints[2] the number of the word after it, as the number arrays
        // run one behind the words. When add_group returns false the knot is left alone.
        if (add_group(words[2], ints[2])) {
            // the group holds the knot now
            run_line("delete all");
        }
    } else if (scom(w, "list")) {
        list_groups();
    } else if (scom(w, "reset")) {
        reset_groups();
    } else if (scom(w, "rolling")) {
    } else if (scom(w, "state")) {
        // Applies to every group at once; the state of a single group is set through its name in
        // group_options.
        for (ComponentGroup& g : groups) g.state = reals[1];
    } else if (scom(w, "width")) {
        group_line_width = reals[1];
    } else if (scom(w, "zerotime")) {
        for (ComponentGroup& g : groups) g.created = elapsed_T();
    } else if (scom(w, "init")) {
        group_init();
    } else {
        // Any other first word is taken for a group's name. The keywords above are tested first,
        // so a group named like one of them cannot be addressed here.
        group_options(words, N);
    }
}
}  // namespace

void DISPATCH_group() { commandDispatch::addCallback("group", group_handler); }
