// utility_commands.cpp — the shell-like and utility commands.
#include "foundation/utility_commands.h"

#include "command/control.h"
#include "command/registry.h"
#include "foundation/random.h"
#include "invariants/extents.h"

void noop(char[][260], int*, double*, unsigned char*, int) {}

// The other commands of this module join the list as they are built, in their registration order.
void DISPATCH_util() {
    commandDispatch::addCallback("until", until_command);
    commandDispatch::addCallback("noop,nop", noop);
    commandDispatch::addCallback("if", if_condition);
    commandDispatch::addCallback("seed", seed_command);
    commandDispatch::addCallback("rmsd,rmsdistance", rmsdistance);
}
