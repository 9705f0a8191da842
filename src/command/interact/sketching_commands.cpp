// sketching_commands.cpp — `sketch` and the empty `qq`.
#include "command/interact/sketching_commands.h"

#include "foundation/registry.h"
#include "interact/sketching.h"

namespace {
// Registers two commands that ignore their arguments: `sketch` hands over to sketch_knot, and `qq`
// does nothing.
void sketch_command(char[][command_word_size], int*, double*, unsigned char*, int) { sketch_knot(); }

void qq_command(char[][command_word_size], int*, double*, unsigned char*, int) {}
}  // namespace

void DISPATCH_sketch() {
    commandDispatch::addCallback("sketch", sketch_command);
    commandDispatch::addCallback("qq", qq_command);
}
