// lorenz_commands.cpp — the words of `nlorenz`: settings, the orbit search, the ring buffer and orbits.
#include "command/construct/lorenz_commands.h"

#include <cstring>

#include "construct/lorenz.h"
#include "foundation/complain.h"
#include "foundation/console.h"

namespace {

// Prints and changes the Lorenz settings, starts the search for closed orbits, manages the buffer
// and builds orbits, as chosen by the first word. The settings are globals that last between
// commands, so the values set by `par`, `initial` and `iter` feed a later `search`.
// nlorenz_command only spreads the parsed arrays over the parameters of fake_a_lorenz_knot, which
// does the choosing.
void print_state() {
    output_it("Lorenz attractor:\n");
    print_formatted("             initial: (%f, %f, %f)\n", lorenz_x, lorenz_y, lorenz_z);
    print_formatted("             par: sigma = %f, b = %f, r = %f\n", lorenz_sigma, lorenz_b, lorenz_r);
    print_formatted("             iter: skip = %d, dt = %f\n", lorenz_skip, lorenz_dt);
    print_formatted("             offset: (%f, %f, %f)\n", lorenz_offset[0], lorenz_offset[1], lorenz_offset[2]);
}

}  // namespace

void fake_a_lorenz_knot(const char* word, int i1, int i2, int i3, double r2, double r3, double r4, int count) {
    // the words are whole: "par" does not take "pa"
    if (count == 0) {
        print_state();
    } else if (strcmp(word, "par") == 0) {
        // The word counts as an argument, so setting needs a count of 4; `par 10 2` has 3 and only
        // prints the current values.
        if (count > 3) {
            lorenz_sigma = r2, lorenz_b = r3, lorenz_r = r4;
        } else {
            print_formatted("sigma = %f, b = %f, r = %f\n", lorenz_sigma, lorenz_b, lorenz_r);
        }
    } else if (strcmp(word, "initial") == 0) {
        lorenz_x = r2, lorenz_y = r3, lorenz_z = r4;
    } else if (strcmp(word, "offset") == 0) {
        lorenz_offset[0] = r2, lorenz_offset[1] = r3, lorenz_offset[2] = r4;
    } else if (strcmp(word, "iter") == 0) {
        // Both values are checked before either is stored, so a refused line leaves the old pair
        // in place.
        if (i2 > 0 && r3 != 0) {
            lorenz_skip = i2, lorenz_dt = r3;
        } else {
            complain("!bad values for skip (must be > 0) or dt (must be != 0)");
        }
    } else if (strcmp(word, "search") == 0) {
        // The starting point goes in by address, which lets the search replace what `initial` set.
        lorenz_search_for_closed_orbits(i2, i3, r4, lorenz_skip, lorenz_sigma, lorenz_r, lorenz_b, lorenz_dt,
                                        &lorenz_x, &lorenz_y, &lorenz_z);
    } else if (strcmp(word, "buffer") == 0) {
        lorenz_allocate_buffer(i2);
    } else if (strcmp(word, "setback") == 0) {
        lorenz_setback(i2);
    } else if (strcmp(word, "count") == 0) {
        // A bare `count` has a count of 1 and only prints.
        if (count == 2) lorenz_trial_count = i2;
        print_formatted("%d\n", lorenz_trial_count);
    } else {
        // A first argument that matches no word ends up here, so `nlorenz 3` builds the orbit for
        // i1 = 3.
        construct_lorenz_orbit(i1);
    }
}

void nlorenz_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    // The parameters count arguments from 1 and the arrays from 0, so r2 is reals[1].
    fake_a_lorenz_knot(words[1], ints[0], ints[1], ints[2], reals[1], reals[2], reals[3], npar);
}
