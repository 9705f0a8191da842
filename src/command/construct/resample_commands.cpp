// resample_commands.cpp — the words of `nbeads` and `deform`.
#include "command/construct/resample_commands.h"

#include "construct/resample.h"

void nbeads_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int) {
    new_change_number_of_beads(words[1], ints[0], reals[1]);
}

void deform_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    deform_knot(words[1], words[2], ints[1], ints[2], reals[2], npar);
}
