// metadata.h — the current knot's name/value metadata pairs (kept in metasClassic): the `meta`
// command and the META sections of the native file. Every new or loaded knot starts with an empty set.
#pragma once

#include <cstdio>

#include "foundation/registry.h"

// removes every pair of the current knot's metadata
void resetMetas();
// true when there is at least one pair
bool meta_has_name_values_pairs();
// writes one META section per pair in list order: tag, length 4 + a + b, a, the name, the value; 1
int save_META_section(FILE* f);
// reads one META section (the stream just after the tag) and adds its pair; 0 after a complaint
int handle_META_section(FILE* f);
// the command `meta`: lists, shows, adds, removes and sorts the pairs
void meta(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
