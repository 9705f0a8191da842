// arrow_commands.cpp — the `arrow` command.
#include "command/render/arrow_commands.h"

#include "render/arrows.h"

// Forwards the option word and the numbers after it to set_orientation_arrow, with npar.
void orientation_arrow_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    set_orientation_arrow(words[1], reals[1], reals[2], ints[1], 0, npar);
}
