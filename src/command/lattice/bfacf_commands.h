// bfacf_commands.h — `bfacf` (also `clk`): loading, stepping, running, shaping, measuring and recording
// the lattice engine's knot.
#pragma once

#include <string>

#include "foundation/registry.h"

void bfacf(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "clk,bfacf"
void DISPATCH_ndbfacf();

// the engine's NEWS code loaded as a closed path and handed to the engine; false after a complaint
bool bfacf_load_news(const std::string& code);
// runs "bfacf news" and returns the stick number when it is at most limit, else 0
int bfacf_save_stick(int limit, struct CubicLatticeKnot* clk);
// when name does not end in ".txt": records it for `zlen`, says so and loads bfacf/initial/NAME_coords.txt
bool bfacf_try_standard_dir(const std::string& name);
