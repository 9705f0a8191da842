// tholder_commands.h — `tholder`: making, listing and editing tangle holders.
#pragma once

#include "foundation/registry.h"

void tangleHolder(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// reads "f3" / "l3" as the first / last bead of component 3; false after a complaint
bool getBeadNumber(const char* word, int* out);
// `tholder current`: a holder at the meeting of two open strands
void tholder_current();

void DISPATCH_tholder();
