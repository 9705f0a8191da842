// knot_projection_commands.cpp — the `project` command (the triad, crossing-count and direction forms)
// and the `blink` command.
#include "command/render/knot_projection_commands.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "render/knot_projection.h"

namespace {
// Turns the words and numbers of `project` and `blink` into calls on the projection and blinking
// code. For `project`, project_command sorts out the triad and crossing-count forms by their first
// word and hands the rest to project_along, which works out a unit direction and a range of
// components for project_along_direction. For `blink`, blink_command changes the shared list,
// index, interval and mode of the blinkers and leaves at the first form that matches. The order of
// its tests matters, because arguments that match no keyword form end up as a new list of things
// to blink.
const char* const project_usage = "!usage: project X Y Z   project x   project y   project r";

// Algorithm of the direction forms; words and numbers of the arguments 1 .. npar
void project_along(char words[][command_word_size], int* ints, double* reals, int npar) {
    double w[3] = {0, 0, 0};
    // Counts the arguments the direction took up; 0 after the tests below means that no direction
    // was recognised.
    int used = 0;
    bool random_turn = false;
    const char first = words[1][0];
    if (isalpha(static_cast<unsigned char>(first))) {
        if (first == 'b') {
            if (npar != 3) return complain("!invalid or missing parameters");
            int b1 = ints[1], b2 = ints[2];
            // A bead number of -1 asks for a random pick; otherwise it must lie in 0 ..
            // number_of_beads - 1.
            const auto valid = [](int b) { return b == -1 || (b >= 0 && b < number_of_beads); };
            // two distinct beads are needed, and a random one must have another to differ from
            if (!valid(b1) || !valid(b2) || number_of_beads < 2) return complain("!invalid or missing parameters");
            if (b1 == -1) {
                // Draws again while the pick equals the other bead, which ends because at least
                // two beads exist. If b2 is -1 too, the first draw stands and b2 is then drawn to
                // differ from b1.
                do b1 = rand_integer(0, number_of_beads);
                while (b1 == b2);
                if (par_verbose) output_it("selecting bead #%d as first bead\n", b1);
            }
            if (b2 == -1) {
                do b2 = rand_integer(0, number_of_beads);
                while (b2 == b1);
                if (par_verbose) output_it("selecting bead #%d as second bead\n", b2);
            }
            if (b1 == b2) return complain("!must be different beads");
            sub_vector(w, location[b1], location[b2]);
            // Two different beads can still lie at the same point, and a zero vector has no
            // direction to normalize.
            if (magnitude(w) == 0) return complain("!null vector specified for projection direction!");
            normalize_vector(w, w);
            used = 3;
        } else if (first == 'r') {
            random_unit_vector(w);
            random_turn = true;
            used = 1;
        } else if (first == 'x') {
            w[0] = 1;
            used = 1;
        } else if (first == 'y') {
            w[1] = 1;
            used = 1;
        }
    } else if (npar >= 3) {
        w[0] = reals[0];
        w[1] = reals[1];
        w[2] = reals[2];
        if (magnitude(w) == 0) return complain("!null vector specified for projection direction!");
        normalize_vector(w, w);
        used = 3;
    }
    // Reached with used at 0 by an unknown letter or by fewer than three numbers.
    if (!used) return complain(project_usage);
    int c1 = 0, c2 = number_of_components - 1;
    const int extra = first == 'b' ? 0 : npar - used;
    if (extra == 1) {
        // words counts arguments from 1 while ints and reals count from 0, so words[used + 1] and
        // ints[used] are the same argument. For `project x 2`, used is 1 and the component comes
        // from ints[1], which is 2.
        const char* word = words[used + 1];
        c1 = c2 = (word[0] && scom(word, "last")) ? number_of_components - 1 : ints[used];
    } else if (extra == 2) {
        c1 = ints[used];
        c2 = ints[used + 1];
        if (c1 > c2) std::swap(c1, c2);
    } else if (extra > 2) {
        return complain(project_usage);
    }
    // The default range skips this test, so a plain direction goes through even when there are no
    // components and c2 is -1.
    if (extra > 0 && (c1 < 0 || c2 >= number_of_components || c1 > c2)) return complain(project_usage);
    project_along_direction(w, c1, c2, random_turn);
}
}  // namespace

void project_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    const char* w1 = words[1];
    // These words must be tested before project_along, which looks at the first letter alone and
    // would answer them with the usage line.
    if (strcmp(w1, "triad") == 0) {
        project_to_triad(reals, ints, npar);
    } else if (w1[0] && scom(w1, "minxings")) {
        // Both crossing forms share one function and differ in its last argument, 1 here and -1
        // for maxxings; a missing number is passed as 0.
        projectBeads_minMaxXings(npar >= 2 ? ints[1] : 0, 0, 1);
    } else if (w1[0] && scom(w1, "maxxings")) {
        projectBeads_minMaxXings(npar >= 2 ? ints[1] : 0, 0, -1);
    } else {
        project_along(words, ints, reals, npar);
    }
}

void project_beads(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    project_command(words, ints, reals, types, npar);
}

void blink_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    // Without graphics the command does nothing at all, so even the interval and the list keep
    // their values.
    if (!doing_graphics) return;
    make_blinkers();
    const char* w1 = words[1];
    // Keywords are compared only if argument 1 starts with a letter, so numbers and quoted words
    // never reach scom.
    const bool word1 = w1[0] && isalpha(static_cast<unsigned char>(w1[0]));
    const auto is = [&](const char* k) { return word1 && scom(w1, k); };
    if (npar == 0) return blink_step();
    if (npar == 1 && is("init")) return blink();
    if (npar == 1 && is("on")) return blink(true);
    if (npar == 1 && is("off")) return blink(false);
    if (is("stop")) {
        blink_stop_index = npar >= 2 ? ints[1] : 0;
        return;
    }
    if (npar == 1 && is("toggle")) return blink(!blinking);
    if (npar == 1 && is("up")) {
        // Mode and direction are set as a pair: up is 0 and rising, down is 1 and falling, updown
        // is 2 and starts out rising.
        blink_mode = 0;
        blink_going_down = false;
        return;
    }
    if (npar == 1 && is("down")) {
        blink_mode = 1;
        blink_going_down = true;
        return;
    }
    if (npar == 1 && is("updown")) {
        blink_mode = 2;
        blink_going_down = false;
        return;
    }
    if (is("number") && npar <= 2) {
        if (npar == 2) {
            const int n = ints[1];
            if (n < 10 || n > 16008) {
                complain("!absurd value of %d requested for the number of blinkers", n);
            } else {
                // A new limit empties the list: the count and the current index go back to 0
                // together with the resizing, so neither can point past the new end. A refused
                // value, such as 5, leaves the list alone and the old maximum is printed below.
                max_blinkers = n;
                blinker_count = 0;
                blink_current = 0;
                blinkers.assign(max_blinkers, std::string());
            }
        }
        output_it("maximum number of blinkers is %d\n", max_blinkers);
        return;
    }
    if (is("add")) {
        if (blinker_count < max_blinkers) {
            blink(words[2]);
        } else {
            complain("!you're blinking quite enough things already, ignoring you...");
            output_it("     (consider using `blink number MAX', replacing MAX with the number of things you want to "
                      "blink)\n");
        }
        return;
    }
    if (npar == 1 && strcmp(w1, "?") == 0) {
        std::string text = "blinking: ";
        if (blinker_count == 0) text += "NOTHING ";
        for (int k = 0; k < blinker_count; k++) text += "`" + blinkers[k] + "' ";
        char tail[64];
        snprintf(tail, sizeof tail, "at interval %.2f seconds\n", blink_interval);
        text += tail;
        output_long_text(text);
        return;
    }
    if (npar == 1 && (types[0] == 1 || types[0] == 2) && !word1) {
        const double t = reals[0];
        if (t <= 0) {
            complain("!hilarious but invalid value of %f requested for blinking interval", t);
            return;
        }
        blink_interval = t;
        if (blinking) blink(true);
        return;
    }
    // A lone word that is no keyword ends here, so a list needs at least two entries.
    if (npar == 1) {
        complain("!improper usage of this command");
        return;
    }
    int count = npar;
    double interval = blink_interval;
    if (npar == 2 && words[2][0] == '\'') {
        complain("!improper usage of this command");
        return;
    }
    // A last argument that starts with a quote is the interval, not an entry. With `blink a b
    // '0.5`, npar is 3, atof reads 0.5 after the quote and count drops to 2.
    if (npar >= 3 && words[npar][0] == '\'') {
        interval = atof(words[npar] + 1);
        count--;
    }
    // more entries than the list holds are refused, the list left as it was
    if (count > max_blinkers) {
        complain("!you're blinking quite enough things already, ignoring you...");
        output_it("     (consider using `blink number MAX', replacing MAX with the number of things you want to "
                  "blink)\n");
        return;
    }
    // The interval is stored after the size check, so a refused list does not change it either.
    blink_interval = interval;
    blinker_count = 0;
    for (int k = 1; k <= count; k++) blink(words[k]);
    blink_current = 0;
    blink(true);
}
