// transform_commands.cpp — the words of `centre`, `translate`, `about` and `rotsense`.
#include "command/construct/transform_commands.h"

#include <cstring>

#include "construct/transform.h"
#include "foundation/complain.h"
#include "foundation/keywords.h"
#include "foundation/registry.h"
#include "foundation/vectors.h"
#include "model/arrays.h"

namespace {

// Turns the words of the rigid-motion commands into calls on the link. The handlers pick a form
// from the leading words and the argument count, work out a shift where a bead must land on a
// given point, and leave the motion itself to the construct code. Registration ties each handler
// to its command names, with commas between alternative names.
void centre_command(char words[][command_word_size], int*, double*, unsigned char*, int) {
    if (strcmp(words[1], "-offset") == 0) {
        centre_print_offset = true;
        centre_link(words[2], nullptr, nullptr);
    } else {
        centre_link(words[1], nullptr, nullptr);
    }
    centre_print_offset = false;  // a refused centring must not leave the request for a later one
}

void translate_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    const char* w1 = words[1];
    if ((scom(w1, "bcomp") || scom(w1, "ecomp")) && npar >= 3) {
        const int n = ints[1];
        // The index must be checked before it is used to read links and location.
        if (n < 0 || n >= number_of_components) {
            complain("!No component with index number `%d'", n);
            return;
        }
        const double target[3] = {reals[2], reals[3], reals[4]};
        double v[3];
        // The shift is target minus bead position, and the whole link moves by it. The word's
        // first letter picks the bead: b the component's first, e its last.
        sub_vector(v, target, location[w1[0] == 'b' ? links[n].first : links[n].last]);
        translate_link(v);
    } else if (scom(w1, "to") && scom(words[2], "lattice") && npar == 2) {
        translate_to_lattice();
    } else if (scom(w1, "to") && scom(words[2], "plane") && npar >= 2) {
        translate_to_plane(reals[2]);
    } else if (scom(w1, "to") && scom(words[2], "cplane") && npar >= 2) {
        translate_to_plane_cyl(reals[2]);
    } else if (scom(w1, "bead") && npar >= 3) {
        const int b = ints[1];
        if (b < 0 || b >= number_of_beads) {
            complain("!No bead with index number `%d'", b);
            return;
        }
        const double target[3] = {reals[2], reals[3], reals[4]};
        double v[3];
        sub_vector(v, target, location[b]);
        translate_link(v);
    } else if (scom(w1, "radially")) {
        translate_link_radially(reals[1]);
    } else if ((strncmp(w1, "min", 3) == 0 || strncmp(w1, "max", 3) == 0) && npar == 3 && strcmp(words[2], "to") == 0) {
        translateMinMax(w1, reals[2]);
    } else {
        // Forms with an unexpected argument count also end up here, so the callee receives the
        // words and the numbers alike.
        translate_link(reals[0], reals[1], reals[2], reals[3], w1, ints[3], words[4], ints[4], words[5], npar);
    }
}

void about_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    // Arguments 2 and 3 are each passed twice, as a word and as a number.
    rotate_about(words[1], words[2], reals[1], ints[2], words[3], npar);
}

void rotsense_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    set_sense_of_rotation(words[1], words[2], npar);
}

}  // namespace

void DISPATCH_construct_transform() {
    commandDispatch::addCallback("centre,center,cent", centre_command);
    commandDispatch::addCallback("about", about_command);
    commandDispatch::addCallback("translate,trans,tran", translate_command);
    commandDispatch::addCallback("rotsense", rotsense_command);
}
