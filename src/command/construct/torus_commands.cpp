// torus_commands.cpp — the words of `torus`.
#include "command/construct/torus_commands.h"

#include "construct/torus.h"

// Passes arguments 1 to 3 as integers and 4 to 7 as reals; argument 1 also goes as a word.
void torus_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    construct_torus_knot(words[1], ints[0], ints[1], ints[2], reals[3], reals[4], reals[5], reals[6], npar);
}
