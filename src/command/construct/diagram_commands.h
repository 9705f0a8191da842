// diagram_commands.h — the `diagram` command: a knot from its Dowker code by the outside diagram
// constructor.
#pragma once

#include "foundation/registry.h"

// the constructor's refinement level (at least 2), and its relax and align requests
extern int diagram_refine_level;
extern bool diagram_relax;
extern bool diagram_align;

// the command handler
void diagram(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// turns a letter code, or "." for the loaded knot's code, into a numeric `diagram` line and runs it
void decodeAlphabeticalDT(const char* text);
// registers `diagram` (`diag`)
void DISPATCH_diagram();
