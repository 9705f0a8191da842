// knot_projection_commands.h — the `project` command over render/knot_projection.h.
#pragma once

#include "foundation/registry.h"

// the `project` command
void project_beads(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// the `project` command under its handler name
void project_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// the `blink` command
void blink_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
