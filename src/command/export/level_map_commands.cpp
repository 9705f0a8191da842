// level_map_commands.cpp — the level-map commands.
#include "command/export/level_map_commands.h"

#include "export/qmap.h"
#include "foundation/registry.h"

namespace {
// Both handlers only forward the parsed line: the words go on as typed, together with the
// parameter count npar, and DISPATCH_qmap ties each handler to its command word.
void qmap_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    qmap_output(words[1], words[2], npar);
}
void qmop_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    qmap_options(words, reals, npar);
}
}  // namespace

void DISPATCH_qmap() {
    commandDispatch::addCallback("qmap", qmap_command);
    commandDispatch::addCallback("qmop", qmop_command);
}
