// catalogue_fix_commands.h — stepping through knot-table entries to record for each the standard operations
// (reflections, swapping the first two components, reversing them) that bring it into a chosen position.
#pragma once

#include "foundation/registry.h"

// toggles an operation (x y z s 0 1), starts an entry (n), clears (r) or writes the set (w) to
// op/NNN.txt; then shows the entry with its operations applied
void catalogueFix(const char* option, int n);
// handler of `cat`
void catalogue(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers `cat`
void DISPATCH_catalogue();
