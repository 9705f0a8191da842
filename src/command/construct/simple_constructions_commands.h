// simple_constructions_commands.h — the words of `unknot`, `hopf`, `tsp` and `line`.
#pragma once

#include "foundation/registry.h"

// the forms of `unknot`: reads the bead count, radius, centre (or grid cell) and normal from the line
void construct_unknot2(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handlers of `unknot`, `line`, `hopf` and `tsp`
void unknot_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void hopf_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void tsp_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void line_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
