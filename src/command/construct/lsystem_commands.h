// lsystem_commands.h — the `lsystem`, `news` and `turtle` commands: L-systems and NEWSUD lattice knots
// drawn by the turtle.
#pragma once

#include "foundation/registry.h"

// produces n rounds with the L-system and draws the production into the current knot
bool produce_and_draw_lsystem(int n);
// sets the legacy flag and reports it
void use_legacy_lsystems(bool flag);
// builds the knot of the NEWSUD file; 1 when built, 0 when the file was not found
int load_NEWSUD_knot(char words[][command_word_size], const char* file, int npar);
// registers `lsystem` (`lsys`), `news` (`newsud`) and `turtle`
void DISPATCH_lsystem();
