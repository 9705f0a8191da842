// small_writers_commands.h — the commands of the small writers: `ascii` and `ooo` (DISPATCH_nog),
// `mf` (registered with the knot table's commands) and `bssdl` (registered with the extras).
#pragma once

#include "foundation/registry.h"

// registers ascii and ooo
void DISPATCH_nog();
// `mf` [CHAR [FILE [MODE]]]
void mf_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// `bssdl` [BEADFILE [STICKFILE]]
void bssdl_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
