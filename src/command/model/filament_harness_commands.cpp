// filament_harness_commands.cpp — the `copy` command, which applies one object-model operation to the
// work knot, and the `ijoin` and `iquery` commands beside it.
#include "command/model/filament_harness_commands.h"

#include <cstdio>

#include "foundation/console.h"
#include "foundation/line_runner.h"
#include "foundation/registry.h"
#include "model/filament_harness.h"

namespace {

// the inside test of the work knot's only filament (nothing unless there is exactly one): it sets up
// the scenery by command lines
void test_inside() {
    if (workKnot.filaments.size() != 1) return;
    // decode_line may write into its line, so each goes through a buffer of its own
    const char* lines[] = {"scenery init", "scenery on", "scenery dscale 0.05"};
    for (const char* text : lines) {
        char line[64];
        snprintf(line, sizeof line, "%s", text);
        run_line(line);
    }
}

// `copy OPTION`: copyFromToClassic with the first argument
void copy(char words[][command_word_size], int*, double*, unsigned char*, int) {
    copyFromToClassic(words[1]);
    if (words[1][0] == 'I') test_inside();
}

// `ijoin`, `ij`: does nothing
void ijoin(char[][command_word_size], int*, double*, unsigned char*, int) {}

// `iquery`, `iq`: "%d: %d\n" with the position and id of every filament of the work knot
void iquery(char[][command_word_size], int*, double*, unsigned char*, int) {
    for (size_t i = 0; i < workKnot.filaments.size(); i++) {
        char text[64];
        snprintf(text, sizeof text, "%d: %d\n", static_cast<int>(i), workKnot.filaments[i].id);
        output_it(text);
    }
}

}  // namespace

void DISPATCH_FilamentOps() {
    commandDispatch::addCallback("copy", copy);
    commandDispatch::addCallback("ijoin,ij", ijoin);
    commandDispatch::addCallback("iquery,iq", iquery);
}
