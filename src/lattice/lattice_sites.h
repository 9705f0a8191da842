// lattice_sites.h — the occupied and empty lattice sites of the lattice knot, drawn by the bfacf special.
#pragma once

void draw_clk_lattice_sites();
