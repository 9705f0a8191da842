// companion_commands.h — the words of `cable`, `companion` and `double`.
#pragma once

#include "foundation/registry.h"

// handlers of `cable`, `companion` and `double`: the satellite kind, with the tube radius when given
void cableKnot(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void companionKnot(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void doubleKnot(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
