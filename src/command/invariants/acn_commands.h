// acn_commands.h — the `acn`, `xing` and `clacn` commands over the average crossing number.
#pragma once

#include "foundation/registry.h"

// replaces the knot by a random small test link that check_if_safe accepts; returns that answer
int acn_test();
// the `acn` command's worker: the exact form by default, or the option word with its count
void compute_average_crossing_number(const char* word, int n, int npar);

// handlers of `acn`, `xing`, `clacn`
void compute_average_crossing_number(char words[][command_word_size], int* ints, double* reals, unsigned char* types,
                                     int npar);
void xing(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void cublicLatticeACN(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
