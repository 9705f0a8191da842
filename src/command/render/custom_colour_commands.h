// custom_colour_commands.h — the `cbc` command over the records of model/bead_colours.h.
#pragma once

#include "foundation/registry.h"

// decodes the bead range of a `cbc` command of count arguments (the option word and the value are
// the first two); 0 after a complaint, else 1 with the range in lo .. hi (empty when lo > hi)
int getminmax(int count, const char* first_word, unsigned char first_type, int first_int, const char* second_word,
              unsigned char second_type, int second_int, int* lo, int* hi);
// the `cbc` command
void cbc_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "cbc,CBC"
void DISPATCH_customBeadsCyls();
