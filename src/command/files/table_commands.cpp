// table_commands.cpp — `knot` and `link`: the table's loads by class, number, name or at random.
#include "command/files/table_commands.h"

#include "command/export/small_writers_commands.h"
#include "files/table.h"
#include "foundation/registry.h"

namespace {
void knot_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    load_a_random_knot(words[1], words[2], ints[0], ints[1], words[3], npar);
}

// a random link: `knot -1`
void link_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    load_a_random_knot("-1", "", -1, 0, "", 1);
}
}  // namespace

void DISPATCH_table() {
    commandDispatch::addCallback("knot,k", knot_command);
    commandDispatch::addCallback("link", link_command);
    // the knot as a METAFONT character
    commandDispatch::addCallback("mf", mf_command);
}
