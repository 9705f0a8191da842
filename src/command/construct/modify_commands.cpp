// modify_commands.cpp — the words of `addbead`, `alternate`, `bend`, `flex`, `mbead`, `moebius`, `mangle`,
// `snap`, `jitter` and `embed`.
#include "command/construct/modify_commands.h"

#include <cstring>

#include "command/construct/construct_commands.h"
#include "construct/modify.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "command/lattice/embedding_commands.h"
#include "model/arrays.h"

namespace {

// Unpacks the arguments of ten commands and passes them to the routines that change the beads of
// the current link. The handlers check little themselves: `flex` needs an argument, `jitter` a
// valid bead and `embed` a link that is not empty. mark_moved sets the flags for changed locations
// and for redrawing; `jitter` and `embed clk` call it once the beads have moved.
void mark_moved() {
    par_location_dirty = 1;
    par_dirty = 1;
}

void addbead_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    add_bead_to_last_component(words[1], reals[0], reals[1], reals[2], npar);
}

void alternate_command(char words[][command_word_size], int*, double*, unsigned char*, int) {
    make_link_alternating(words[1]);
}

void bend_command(char[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    bend_knot(reals[0], npar);
}

void flex_command(char[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    if (npar == 0) {
        // Without an argument there is no bead number to read from ints[0].
        complain("!needs an argument (bead number or command)");
        return;
    }
    flex_bead_number(ints[0]);
}

void mbead_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    // Argument 2 goes along both as a real and as a word, so move_bead can accept either there.
    move_bead(ints[0], reals[1], reals[2], reals[3], reals[4], words[2], npar);
}

void moebius_command(char[][command_word_size], int*, double*, unsigned char*, int) { moebius(); }

void mangle_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    // The same arguments are passed in several readings: argument 1 as a word and an integer,
    // arguments 2 and 3 as reals and integers. The order follows the parameters of mangle_knot, so
    // reals[1] appears twice.
    mangle_knot(words[1], reals[1], ints[1], reals[2], ints[0], reals[1], ints[2], ints[3], ints[4], npar);
}

void snap_command(char[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    snap_to_grid(reals[0], npar);
}

void jitter_command(char[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    // Checked before the undo copy, so a refused line saves nothing. Bead numbers run from 0 to
    // number_of_beads - 1.
    if (npar == 2 && (ints[0] < 0 || ints[0] >= number_of_beads)) {
        complain("!bad bead number %d", ints[0]);
        return;
    }
    // Has to come before the beads move, or undo would bring back the jittered positions.
    saveForUndo();
    // Two arguments name one bead and its amount. Otherwise the whole knot is jittered, by
    // par_close / 3 when no amount is given: 0.3 gives 0.1.
    if (npar == 2)
        jitter_bead(ints[0], reals[1]);
    else
        jitter_knot(npar == 0 ? par_close / 3 : reals[0]);
    mark_moved();
}

void embed_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    if (number_of_beads < 1) return;
    if (!strcmp(words[1], "circle")) {
        // The radius is argument 2, after the word, and defaults to 10.
        embed_on_circle(npar >= 2 ? reals[1] : 10);
    } else if (!strcmp(words[1], "clk")) {
        clkembed();
        mark_moved();
    } else {
        complain("!unknown option, choose from: circle [radius]    clk");
    }
}

}  // namespace

void DISPATCH_modify() {
    commandDispatch::addCallback("addbead", addbead_command);
    commandDispatch::addCallback("alternate", alternate_command);
    commandDispatch::addCallback("bend", bend_command);
    commandDispatch::addCallback("flex", flex_command);
    commandDispatch::addCallback("mbead", mbead_command);
    // Names separated by commas share one handler.
    commandDispatch::addCallback("moebius,moeb", moebius_command);
    commandDispatch::addCallback("mangle,mang", mangle_command);
    commandDispatch::addCallback("snap", snap_command);
    commandDispatch::addCallback("jitter,jit,jitt", jitter_command);
    commandDispatch::addCallback("embed", embed_command);
}
