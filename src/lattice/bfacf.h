// bfacf.h — the BFACF engine: Monte Carlo moves of a knot of unit edges on the cubic lattice.
// Only the taut test the control commands call stands so far.
#pragma once

// true when the engine's lattice knot is taut (every corner's opposite site occupied); complains and
// gives false when no knot is loaded
bool taut_bfacf();

// the lattice-knot panels' widgets, made once on the first panel entry; none yet
void add_clk_panel_objects();
