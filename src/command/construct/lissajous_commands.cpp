// lissajous_commands.cpp — the words of `lissa` and `2lissa`.
#include "command/construct/lissajous_commands.h"

#include "construct/lissajous.h"

// Passes the arguments of both commands to the Lissajous constructors. Each index is the
// argument's place on the typed line, with whole numbers taken from ints and the rest from reals.
void lissajous_command(char[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    construct_lissajous_knot(ints[0], ints[1], ints[2], reals[3], reals[4], ints[5], npar);
}

void two_mode_lissajous_command(char[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    construct_2mode_lissajous_knot(ints[0], ints[1], ints[2], ints[3], reals[4], reals[5], reals[6], ints[7], npar);
}
