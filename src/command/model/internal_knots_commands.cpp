// internal_knots_commands.cpp — the `undo` command: its word goes to the knot store's undo step.
#include "command/model/internal_knots_commands.h"

#include <cstring>

#include "files/internal_files.h"
#include "foundation/registry.h"
#include "model/internal_knots.h"

namespace {

// the `undo` command: its first word, or the empty word
void undo_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    const char* word = npar >= 1 ? words[1] : "";
    undo(word, ints[0], npar);
    // starting the store afresh forgets the in-memory text files too
    if (strcmp(word, "init") == 0) initInternalFiles();
}

}  // namespace

void DISPATCH_internal_knots() { commandDispatch::addCallback("undo", undo_command); }
