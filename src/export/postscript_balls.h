// postscript_balls.h — the knot drawn as beads and cylinders as PostScript: a disc for every bead and
// a chain of short pieces for every cylinder, sorted back to front. Cylinders are cut into pieces no
// longer than pssdl so that they interleave in depth with the beads and other cylinders.
#pragma once

#include "export/postscript_driver.h"

// pieces counted or stored in the current export (both runs)
extern int number_of_fragments;

// writes the ball-and-stick picture; limit is the subdivision limit given as psout's second argument
void PL_output(const char* file, double limit, int npar);
// counts (ps_printing 0) or stores the fragments of every bead and cylinder; a graph's pairs of beads
// stop at the interrupt once a file's drawing began (drawing_file_begins)
void xxx_output_beads_and_cylinders();
// one bead and one cylinder (the steps of the above, kept as separate functions)
void xxx_output_bead(int bead, int component);
void xxx_aux_draw_cylinder(int bead1, int bead2, int component);
// cuts the segment P to Q (x, y, key) of the length into pieces below pssdl; first marks the far piece
void xxx_draw_cylinder(double length, int first, const double P[3], const double Q[3], int component);
