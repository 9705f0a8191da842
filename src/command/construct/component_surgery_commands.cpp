// component_surgery_commands.cpp — the words of `swap`, `reap`, `revbeads`, `shift` and `join`.
#include "command/construct/component_surgery_commands.h"

#include <cstdio>
#include <cstring>

#include "command/arguments.h"
#include "construct/component_surgery.h"
#include "model/graph.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/random.h"
#include "model/arrays.h"
#include "model/component_selection.h"
#include "model/knot.h"

namespace {

// Reorders components and passes bead edits on to the construction code. Swapping two numbered
// components goes straight to swap_two_components; the ordering words instead work on a Knot
// copied from the classic arrays, which is handed to put_back_components at the end. The remaining
// four handlers are thin: they pass on words, numbers and argument counts, adding a type check or
// a component lookup where the builder needs one.
void swap_usage() {
    output_it("Usage:\n  swap random\n    randomizes ordering of components\n  swap up|down\n"
              "    cycles component ordering up or down\n  swap reverse\n    reverses component ordering\n");
    output_it("  swap size|nedges|nbeads\n    orders components according to number of beads/edges\n"
              "  swap length\n    orders components according to geometric length\n  swap N [M]\n"
              "    swaps components numbered N and M\n    if M is omitted a random value is chosen\n");
    output_it("  swap dir +x|-x|+y|-y|+z|-z\n    swap dir X Y Z \n    orders components in the specified direction\n"
              "  swap angle\n    orders components according to the angle (atan2 (y_cofm, x_cofm))\n\n"
              "abbreviations are allowed\n");
}

}  // namespace

// Picks the form by argument types first, then by the ordering word. Complaints return before
// put_back_components, so a refused line leaves the order as it was.
void swapComponents(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    if (npar == 0) {
        swap_usage();
        return;
    }
    if (number_of_components == 1) {
        output_it("nothing to swap\n");
        return;
    }
    Knot k;
    k.copyFromClassic();
    const char* w = words[1];
    if (npar <= 2 && types[0] == PAR_INT && (npar == 1 || types[1] == PAR_INT)) {
        const int n = ints[0];
        int m = ints[1];
        // Component numbers count from 0: with three components 0, 1 and 2 pass and 3 is refused.
        if (n < 0 || n >= number_of_components) {
            complain("!bad value (%d) for component number", n);
            return;
        }
        if (npar == 1) {
            // Draws until m differs from n, which needs a second component: a count of one
            // returned above, and with none loaded n fails the range check.
            do m = rand_integer(0, number_of_components);
            while (m == n);
        } else if (m < 0 || m >= number_of_components) {
            complain("!bad value (%d) for component number", m);
            return;
        }
        swap_two_components(n, m);
        return;
    } else if (scom(w, "up") || scom(w, "down")) {
        // only the remainder matters, and it keeps the negation in range
        const int n = number_of_components > 0 ? number_of_components : 1;
        const int by = (npar == 2 ? ints[1] : 1) % n;
        // `swap down 7` with three components gives 7 % 3 = 1, so -1 is passed. The first letter
        // is enough to tell the two words apart, even when abbreviated.
        k.cycleFilaments(w[0] == 'd' ? -by : by);
    } else if (scom(w, "randomize")) {
        k.sortFilaments(3);
    } else if (scom(w, "size") || scom(w, "nbeads") || scom(w, "nedges")) {
        k.sortFilaments(0);
    } else if (scom(w, "length")) {
        k.sortFilaments(6);
    } else if (strcmp(w, "zold") == 0) {
        k.sortFilaments(2);
    } else if (strcmp(w, "znew") == 0) {
        k.sortFilaments(1);
    } else if (scom(w, "reverse")) {
        k.sortFilaments(5);
    } else if (scom(w, "angle")) {
        k.sortFilaments(7);
    } else if (strcmp(w, "dir") == 0) {
        double d[3] = {0, 0, 0};
        if (npar == 4) {
            // The direction is taken as typed, without scaling; reals[1] to reals[3] belong to
            // words[2] to words[4].
            d[0] = reals[1], d[1] = reals[2], d[2] = reals[3];
        } else if (npar == 2 && strlen(words[2]) == 2 && (words[2][0] == '+' || words[2][0] == '-')) {
            const char axis = words[2][1];
            const int i = axis == 'x' ? 0 : axis == 'y' ? 1 : axis == 'z' ? 2 : -1;
            if (i < 0) {
                char text[80];
                snprintf(text, sizeof text, "!unknown direction `%c'", axis);
                complain(text);
                return;
            }
            // +x gives (1, 0, 0) and -z gives (0, 0, -1).
            d[i] = words[2][0] == '+' ? 1 : -1;
        } else {
            complain("!incorrect usage of command");
            return;
        }
        k.sortInDirection(d);
    } else {
        complain("!unknown option `%s'", w);
        return;
    }
    put_back_components(k);
}

void reap_command(char words[][command_word_size], int* ints, double*, unsigned char* types, int npar) {
    // The type test tells the builder whether ints[0] came from a typed integer or the first
    // argument is some other word.
    reap_components(words[1], ints[0], ints[1], types[0] == PAR_INT, npar);
}

void revbeads_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    reverse_beads(words[1], component_number_by_name(words[1], ints[0]), npar);
}

void shift_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    // Passes the amount both ways with a flag for a real one, because `shift 2.5` has a fraction
    // that ints[0] cannot hold. The component is the second argument, hence words[2] with ints[1].
    shift_beads(ints[0], reals[0], types[0] == PAR_REAL, component_number_by_name(words[2], ints[1]), words[1], npar);
}

void join_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    if (refuse_in_graph_mode("join")) return;
    join_components_at_beads_2(words[1], words[2], ints[0], ints[1], npar);
}
