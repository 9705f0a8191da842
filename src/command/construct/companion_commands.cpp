// companion_commands.cpp — the words of `cable`, `companion` and `double`.
#include "command/construct/companion_commands.h"

#include "render/companion.h"

// Three handlers share one satellite builder and differ in the kind they name; npar goes along
// with reals[0] to show whether a radius was typed.
void cableKnot(char[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    construct_satellite("cable", npar, reals[0]);
}

void companionKnot(char[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    construct_satellite("companion", npar, reals[0]);
}

void doubleKnot(char[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    construct_satellite("double", npar, reals[0]);
}
