// forces_commands.cpp — the commands of the forces: anchor, rocket, selfavoid, collision, force and
// velocity.
#include "command/dynamics/forces_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "dynamics/forces.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "render/draw.h"

namespace {

// With no parameters, or with "beads" alone, every bead's present location becomes its anchor.
// "beads" followed by numbers hands up to three of them to anchor_beads, with npar telling how
// many were given. After any other word, only what init_anchors set up remains.
void anchor_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    init_anchors();
    anchors_currently_set = 1;
    if (par_anchor && (knot_drawing_mode & 0x4000)) par_dirty = 1;
    if (par_verbose) output_it("setting anchors...\n");
    if (npar < 1) {
        for (int b = 0; b < number_of_beads; b++) copy_vector(anchor[b], location[b]);
    } else if (scom(words[1], "beads")) {
        if (npar == 1)
            for (int b = 0; b < number_of_beads; b++) copy_vector(anchor[b], location[b]);
        else
            anchor_beads(ints[1], ints[2], ints[3], npar);
    }
}

// `rocket` strength S, centre X Y Z or orientation X Y Z of the pinwheel rockets; then their settings
void rocket_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    const char* word = words[1];
    // The number arrays run one behind words[]: reals[1] is the second parameter, the one after
    // the keyword. In `rocket strength 2.5`, words[1] is "strength" and x is 2.5.
    const double x = reals[1], y = reals[2], z = reals[3];
    if (npar >= 1 && scom(word, "strength")) {
        pinwheel_rocket_strength = x;
    } else if (npar >= 1 && scom(word, "centre")) {
        set_vector(pinwheel_rocket_centre, x, y, z);
    } else if (npar >= 1 && scom(word, "orientation")) {
        set_vector(pinwheel_rocket_orientation, x, y, z);
    }
    // Printed whichever branch ran, so a bare `rocket` reports the settings and changes nothing.
    char line[200];
    snprintf(line, sizeof line,
             "Pinwheel Rockets: strength %.2f           orientation (%.2f, %.2f, %.2f),  centre (%.2f, %.2f, %.2f)\n",
             pinwheel_rocket_strength, pinwheel_rocket_orientation[0], pinwheel_rocket_orientation[1],
             pinwheel_rocket_orientation[2], pinwheel_rocket_centre[0], pinwheel_rocket_centre[1],
             pinwheel_rocket_centre[2]);
    output_it(line);
}

// `selfavoid` F0 .. F5: the first flags given are set; then all six
void selfavoid_command(char[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    // More than six flags are refused as a whole: nothing is set and nothing is printed.
    if (npar > 6) return;
    // Flags that were not given keep their values: `selfavoid 1 0` sets the first two and leaves
    // the other four.
    for (int k = 0; k < npar && k < 6; k++) self_avoiding[k] = ints[k];
    char line[80];
    snprintf(line, sizeof line, "%d %d %d %d %d %d\n", self_avoiding[0], self_avoiding[1], self_avoiding[2],
             self_avoiding[3], self_avoiding[4], self_avoiding[5]);
    output_it(line);
}

// npar goes along so that the callee can tell a given word from an absent one.
void collision_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    set_collision_constraint(words[1], npar);
}

// Here the number is the first parameter itself, hence ints[0]; the second argument says whether
// it was given at all.
void force_command(char[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    set_force_type(ints[0], npar >= 1);
}

// `velocity`: "radial" S or X Y Z, then range options; the last option decides the range
void velocity_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    if (npar < 1) return;
    const bool radial = scom(words[1], "radial");
    // "radial" and its speed fill words 1 and 2, while X Y Z fill words 1 to 3, so the options
    // start at word 3 or 4.
    int w = radial ? 3 : 4;  // the first option word
    // Without a range option the velocity applies to all beads.
    int from = 0, to = number_of_beads - 1;
    while (w <= npar) {
        const char* option = words[w];
        const int following = npar - w;
        if (following < 1) {
            complain("Missing a parameter");
            return;
        }
        // Two words after the option are both read as ends of the range, so the single-number form
        // fits only at the end of the line. In `velocity radial 2 comp 0 1`, w is 3 and following
        // is 2, so a = ints[3] = 0 and b = ints[4] = 1.
        const bool two = following >= 2;
        const bool is_comp = scom(option, "comp"), is_bead = scom(option, "bead");
        if (!is_comp && !is_bead) {
            complain("!Unknown option `%s'", option);
            return;
        }
        int a = ints[w], b = two ? ints[w + 1] : ints[w];
        if (is_comp) {
            // "last" counts only as the sole word after "comp". With no components it gives -1,
            // which the range check below refuses.
            if (!two && strcmp(words[w + 1], "last") == 0) a = b = number_of_components - 1;
            // The ends may come in either order; once they are sorted, one test at each end covers
            // the whole range.
            if (a > b) std::swap(a, b);
            if (a < 0 || b >= number_of_components) {
                complain("!Component numbers %d to %d out of range", a, b);
                return;
            }
            from = links[a].first;
            to = links[b].last;
        } else {
            if (a > b) std::swap(a, b);
            if (a < 0 || b >= number_of_beads) {
                complain("!Bead numbers %d to %d out of range", a, b);
                return;
            }
            from = a;
            to = b;
        }
        w += two ? 3 : 2;
    }
    // Velocities are set only after every option has passed its checks, so a line with a bad
    // option changes none.
    if (radial) set_radial_velocities(from, to, reals[1]);
    else set_velocities(from, to, reals[0], reals[1], reals[2]);
}

}  // namespace

// The names within one string are alternates for the same handler, and the first of them is the
// one under which help is looked up.
void DISPATCH_forces() {
    commandDispatch::addCallback("anchor", anchor_command);
    commandDispatch::addCallback("rocket", rocket_command);
    commandDispatch::addCallback("selfavoid,self", selfavoid_command);
    commandDispatch::addCallback("collision,coll", collision_command);
    commandDispatch::addCallback("force", force_command);
    commandDispatch::addCallback("velocity,velo,veloc", velocity_command);
}
