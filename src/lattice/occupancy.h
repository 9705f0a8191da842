// occupancy.h — the occupancy lattice of the current lattice knot: placing and recentring the knot,
// filling and clearing its sites and boxes, spheres, walls, inversion and dilation, counting, and the
// second lattice of int labels used by the recombination search. A site blocks a move exactly when its
// byte is 1; 2 is a label that does not block.
#pragma once

#include "lattice/clk_model.h"

// offset = size / 2 - centre, the limits, every edge's start moved into lattice coordinates and marked
void init_lattice(CubicLatticeKnot* clk, const int centre[3]);
// true (failure, nothing changed) when the knot is wider than the limits; otherwise recentres it
bool recentre_knot_in_lattice(CubicLatticeKnot* clk);
// the knot's own sites (an open component's far end included)
void clear_lattice(CubicLatticeKnot* clk);
void fill_lattice(CubicLatticeKnot* clk);
void set_lattice(CubicLatticeKnot* clk, unsigned char value);
// the box low .. high (knot coordinates, inclusive), clamped to the lattice
void set_lattice(CubicLatticeKnot* clk, unsigned char value, const int low[3], const int high[3]);
void fill_lattice(CubicLatticeKnot* clk, const int low[3], const int high[3]);
void clear_lattice(CubicLatticeKnot* clk, const int low[3], const int high[3]);
void invert_lattice(CubicLatticeKnot* clk);
void dilate_lattice(CubicLatticeKnot* clk);
// a wall at one side of the knot ("-x", "+Y", ...); false for a spec it does not know
bool curb_lattice(CubicLatticeKnot* clk, const char* spec, int limit, int curbs[2][3], int* changed);
void bfacf_set_lattice_sphere(CubicLatticeKnot* clk, unsigned char value, double radius, double cx, double cy,
                              double cz, const char* text);
void fill_clear_0moves(CubicLatticeKnot* clk, unsigned char value);
long long bfacf_info_filled(CubicLatticeKnot* clk);
int count_lattice_value(CubicLatticeKnot* clk, unsigned char value);
// a string of direction digits walked from the lattice site start: every site reached holds value
bool clk_check_path(const char* path, CubicLatticeKnot* clk, const int start[3], unsigned char value);
bool clk_allocation_alt_lattice(CubicLatticeKnot* clk);
int clk_fill_path_alt(CubicLatticeKnot* clk, bool keep);
void bfacf_lattice_info(CubicLatticeKnot* clk);
