// pots_commands.cpp — the `pot` command over the end-point pots.
#include "command/model/pots_commands.h"

#include <cstring>

#include "foundation/registry.h"
#include "model/graph.h"
#include "model/knot.h"
#include "model/pots.h"

namespace {

// `pot init`, `pot add START END`, `pot copy`, `pot finish`; other words do nothing
void pot_command(char words[][command_word_size], int*, double*, unsigned char*, int) {
    const char* w = words[1];
    if (strcmp(w, "init") == 0) {
        potInit();
    } else if (strcmp(w, "add") == 0) {
        if (refuse_in_graph_mode("pot add")) return;
        Knot k;
        k.copyFromClassic();
        potAdd(&k, words[2], words[3]);
    } else if (strcmp(w, "copy") == 0) {
        potCopy();
    } else if (strcmp(w, "finish") == 0) {
        if (refuse_in_graph_mode("pot finish")) return;
        if (potFinish()) recolourJoined();
    }
}

}  // namespace

void DISPATCH_pots() { commandDispatch::addCallback("pot", pot_command); }
