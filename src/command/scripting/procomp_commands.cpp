// procomp_commands.cpp — `PCmap` and `PCcom`.
#include "command/scripting/procomp_commands.h"

#include "scripting/procomp.h"

// Unpacks the decoded arguments of two commands into plain calls on the simulator. Words count
// arguments from 1 but ints and reals from 0, so the third argument is words[3] or reals[2]; a
// number not typed goes in as 0.
void PCmap(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    map_ProComp_channel(npar, words[1], npar >= 1 ? ints[0] : 0, words[2], npar >= 3 ? reals[2] : 0.0,
                        npar >= 4 ? reals[3] : 0.0);
}

void PCcom(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    ProComp_command(words[1], words[2], words[3], words[4], words[5], npar >= 2 ? ints[1] : 0, npar);
}

void DISPATCH_procompND() {
    commandDispatch::addCallback("PCmap", PCmap);
    commandDispatch::addCallback("PCcom", PCcom);
}
