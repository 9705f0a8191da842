// filled_polygon_commands.h — the `tess` command over the filled knot polygon of render/filled_polygon.h.
#pragma once

#include "foundation/registry.h"

// the `tess` command
void tessellationOption(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
