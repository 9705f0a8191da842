// nonlinear_commands.cpp — the words of `trform`.
#include "command/construct/nonlinear_commands.h"

#include "construct/nonlinear.h"

// Hands the option word and arguments 2 to 4 to the transformation code; argument 2 goes over both
// as real and as integer.
void trform_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    apply_transformation(words[1], reals[1], reals[2], reals[3], ints[1], 0, 0, npar);
}
