// info.h — text reports about the current knot: the summary and its per-component table, the component
// spans, the listings of ends, centres and end directions, and the bead listing.
#pragma once

#include <cstdio>

// the shortest and longest runs of parallel edges from a corner, and the beads they start at (edgeRuns)
extern int edgeRunShortest, edgeRunLongest, edgeRunBeadShortest, edgeRunBeadLongest;
// the component range of the `cominf` listing helpers
extern int output_start_component, output_end_component;

// the knot summary, short or long with prefix before every line; to the console for stdout, else into
// stream; cx, cy, R (any may be null) receive the centre's x, y and the spread
void print_information(bool is_short, FILE* stream, const char* prefix, int, double* cx, double* cy, double* R);
// the table of the columns the letters select, over the components from..to (those that exist)
void writeFullComponentInfo(const char* letters, int from, int to);
// one line per component: its number, box corners, box size and radius
void printSpans();
// adjacent-pair callback: marks b2 as a corner in spare_bead_buffer when b1→b2 and b2→next(b2) turn
void mark_corner_bead(int b1, int c1, int b2, int c2);
// fills the four edge-run results for component c
void edgeRuns(int c);
// `cominf` helpers over output_start_component .. output_end_component
void output_ends(bool first, bool last);
void output_cofm();
void output_bends(bool first, bool last);
// the bare coordinates of every bead
void print_bead_list();
// every bead of every component with its neighbours, the edge to the next and the bend
void print_link_coords();
// the coordinates of every component to the file name, with the reply
void write_link_coords(const char* name);
// in radians, the angle between unit(p(b) − p(next(b))) and unit(p(prev(b)) − p(b))
double bend_angle(int b);
// the number of right-angle beads of component c (the 'R' column)
int rightAngleTurns(int c);
