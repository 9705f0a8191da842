// tangle_holders.h — the geometry of the tangle-holder table (model/tangle_holders.h): each holder's
// centre, radius and frame from its beads, the square and cube layouts, and the small table operations.
#pragma once

#include "model/tangle_holders.h"

// computes radius, centre and frame of one holder from its beads; 0 after a complaint (a bead out of
// range also empties the table)
int normalize_tangle_holder(TangleHolder& holder);
// every holder (all set) or those not yet normalised, stopping at the first failure
void normalize_all_tangle_holders(int all);
// moves the beads of every holder onto a square of its radius (r > 0 sets every radius to r first)
void embed_tangle_holders(double r);
// rotates the bead list left k times
void shift_tangle_holder(TangleHolder& holder, int k);
// the cube layout's bead code: first bead of component k mod 12, or for k < 0 the last of |k| mod 12
int cths(int k, int n);
void cubic_tangle_holder_aux(int index, const char* axes, int n, double distance, double radius, int a, int b, int c,
                             int d);
// replaces the knot by the twelve edges of a cube whose ends meet in six holders; mode: how many of n,
// distance and radius the caller gives; false after a complaint
bool cubic_tangle_holder(int n, double distance, double radius, int mode);
// the first holder holding bead b, or -1
int tangle_holder_containing_bead(int b);
void swap_tangle_holders(int i, int j);
// 1 after the complaint when i is no holder index
int invalid_tangle_holder_index(int i);
// reports the first pair of overlapping holders, or that they check out
void checkTangleHolders();
