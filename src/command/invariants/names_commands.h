// names_commands.h — `name` and `nload`.
#pragma once

#include "foundation/registry.h"

// the worker of `name`: shows the names, resets them, names the knot or one component, or names
// every component from a prefix; nothing at all without components
void name_the_knot(const char* word1, const char* word2, int npar);
// handler of `name`
void name(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// worker of `nload`: "new" restarts the letters at 'a'; otherwise sets the table name and writes the
// knot as PostScript under the next letter
void load_and_name_and_output_eps(int number, int a, int b, const char* word, int npar);
