// lattice_sites.cpp — the lattice sites of the lattice knot.
#include "lattice/lattice_sites.h"

// The sites are drawn with the lattice knot's own drawing, which is not built yet.
void draw_clk_lattice_sites() {}
