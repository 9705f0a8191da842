// stuff.cpp — the export module's own commands: `breakup`, the break-up transform of the broken styles.
#include "export/stuff.h"

#include "foundation/registry.h"
#include "render/breakup.h"

namespace {
void breakup_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    set_break_up_stuff(words[1], ints[1], reals[1], reals[2], reals[3], npar);
}
}  // namespace

void DISPATCH_stuff() { commandDispatch::addCallback("breakup", breakup_command); }
