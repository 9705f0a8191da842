// bfacf.h — the BFACF engine: Monte Carlo moves of a knot of unit edges on the cubic lattice.
// The settings of the `bfacf` command the engine reads (method, equilateral) and the taut tests stand so far.
#pragma once

// the move method: 1 BFACF, 2 KJC, 4 move 0 only, 8 BFACFq, 16 BFACFx, 32 pivot
extern int bfacf_method;
constexpr int bfacf_method_pivot = 32;
// copy every lattice step as a bead (else only the corners)
extern bool equilateral;

// true when the engine's lattice knot is taut (every corner's opposite site occupied); complains and
// gives false when no knot is loaded
bool taut_bfacf();

// whether flexing bead b through its neighbours' midpoint keeps the knot safe (b is put back)
bool bead_is_flexible(int b);
// true when no bead within 1 degree of a right angle can be flexed
bool taut_not_working();

// the lattice-knot panels' widgets, made once on the first panel entry; none yet
void add_clk_panel_objects();
