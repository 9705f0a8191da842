// clusters_commands.cpp — the `glue` command: its words go to the identity clusters' gluing.
#include "command/model/clusters_commands.h"

#include "foundation/registry.h"
#include "model/clusters.h"

namespace {

void glue_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    glue_beads(npar >= 1 ? words[1] : "", npar >= 2 ? words[2] : "", npar >= 1 ? ints[0] : 0,
               npar >= 2 ? ints[1] : 0, npar);
}

}  // namespace

void DISPATCH_clusters() { commandDispatch::addCallback("glue", glue_command); }
