// lattice_sites.h — the sites of the lattice engine's occupancy lattice drawn as points in the scene:
// occupied sites and empty sites of the display box, each in its own colour.
#pragma once

// the display bits: 2 occupied sites, 4 empty sites (1 the knot, 8.. the readouts)
extern int clk_show_flags;
// the box of sites drawn, in knot coordinates
extern int clk_show_min[3], clk_show_max[3];
extern float clk_occupied_colour[3];
extern float clk_empty_colour[3];

// inside an open drawing pass: the sites of the current lattice knot's box by the display bits; nothing
// without a knot or when the box reaches outside the lattice
void draw_clk_lattice_sites();
// the sites of the box holding value, z outermost, each at its knot coordinates, in the current colour
void draw_clk_sites_of_value(unsigned char value, const float rgb[3]);
