// worm_commands.cpp — `worm`.
#include "command/workbench/worm_commands.h"

#include "command/workbench/triad_commands.h"

#include <cstring>

#include "command/arguments.h"
#include "command/decoder.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/registry.h"
#include "workbench/worm.h"

namespace {
// Sets the five distributions that worms are described by, creates worms, and changes or removes
// existing ones. The handler tries the option words first and reads plain numbers as a start point
// only when none fits; input that fits no form ends in one shared complaint. Changing any
// distribution prints all five, through this function. The registration at the end also installs
// the triad handler, which lives in another file.
void print_distributions() {
    print_formatted("number: (%.1f, %.1f), edge: (%.3f, %.3f),\n", worm_number.mean, worm_number.sd, worm_edge.mean,
                    worm_edge.sd);
    print_formatted("theta: (%.1f, %.1f), phi (%.1f, %.1f), tau (%.1f, %.1f)\n", worm_theta.mean, worm_theta.sd,
                    worm_phi.mean, worm_phi.sd, worm_tau.mean, worm_tau.sd);
}

void inappropriate() { complain("!Inappropriate use of `worm' command!"); }

// Both bounds are included, and they index types, where 0 is the first parameter; integers and
// reals both pass.
bool all_numbers(const unsigned char* types, int first, int last) {
    for (int k = first; k <= last; k++)
        if (!(types[k] & (PAR_INT | PAR_REAL))) return false;
    return true;
}

void worm_handler(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    const char* w = words[1];
    auto is = [&](const char* keyword) { return npar >= 1 && scom(w, keyword); };
    WormDistribution* d = nullptr;
    if (is("edge") || is("length")) d = &worm_edge;
    else if (is("number")) d = &worm_number;
    else if (is("theta")) d = &worm_theta;
    else if (is("phi")) d = &worm_phi;
    else if (is("tau")) d = &worm_tau;
    // d stays null unless the word named a distribution, so one block serves all five: `worm theta
    // 30 5` sets mean 30 and sd 5, and a lone `worm theta` only prints.
    if (d) {
        if (npar >= 2) d->mean = reals[1];
        if (npar >= 3) d->sd = reals[2];
        print_distributions();
    } else if (is("squish") || is("delete")) {
        squish_worms(0, 0);
        char line[] = "delete all";
        decode_line_nomemo(line);
    } else if (is("set")) {
        // ID; ID theta phi tau; ID1 ID2 theta phi tau — every value a number
        const int n = npar - 1;
        if ((n != 1 && n != 4 && n != 5) || !all_numbers(types, 1, npar - 1)) {
            inappropriate();
            return;
        }
        // `set 3 10 20 30` has n = 4: ID 3 is passed as both ends of the range and the angles come
        // from reals[2] to reals[4]. With two IDs everything shifts by one. For n = 1 the angles
        // are zeros, and the n passed last shows that none were typed.
        if (n == 5) worm_set_angles(w, ints[1], ints[2], reals[3], reals[4], reals[5], 5);
        else worm_set_angles(w, ints[1], ints[1], n == 4 ? reals[2] : 0, n == 4 ? reals[3] : 0,
                             n == 4 ? reals[4] : 0, n);
    } else if (is("current")) {
        worm_use_current();
    } else if (npar == 0) {
        const double origin[3] = {0, 0, 0};
        create_worm(origin, true, 0);
    } else if (npar == 3 && all_numbers(types, 0, 2)) {
        const double start[3] = {reals[0], reals[1], reals[2]};
        create_worm(start, true, 0);
    } else {
        inappropriate();
    }
}
}  // namespace

void DISPATCH_worm() {
    commandDispatch::addCallback("worm", worm_handler);
    commandDispatch::addCallback("dna,bptriad", bptriad_command);
}
