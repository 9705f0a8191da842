// postscript_strings.h — psmodes 40 to 45: the knot as a string along its centre line, one short piece
// a bead, each drawn as a thin coloured line over a wider border; sorted back to front the borders
// erase the strings behind them, which leaves the gaps of a knot diagram at the under-crossings.
#pragma once

#include <cstdio>
#include <vector>

#include "export/postscript_driver.h"

// the pieces of the current kind: counted (and the extent widened) in the first pass, stored at the
// index with a buffer in the second; returns the number of pieces (0 for kind 0)
int psout_draw_beads(FILE* stream, int* index, psoutFragment* buffer);
// the number of pieces a component gives: n for a closed one of n beads, n - 3 for an open one
int string_pieces_of_component(int beads, bool closed);
// one piece of kind 1 (four points) and of kind 2 (three points)
void PostScript_beads(FILE* stream, int* index, psoutFragment* buffer, int component, int bead, int next,
                      int next_but_one, int previous);
void PostScript_beads_2(FILE* stream, int* index, psoutFragment* buffer, int component, int bead, int next,
                        int previous);
// the Bezier points of a piece through P1, P2, P3: ends m1, m2 pushed out by psfudge, controls c1, c2
void string_piece_points(const double P1[2], const double P2[2], const double P3[2], double m1[2], double c1[2],
                         double c2[2], double m2[2]);
// the data lines of the sorted pieces
void do_ps_beads_new(FILE* out, const psoutFragment* buffer, const std::vector<int>& order);
