// bridges.h — the bridge number of the knot's diagram in a direction, its average over many random
// directions (the `abn` command), and the degree of the knot in a direction.
#pragma once

#include "foundation/registry.h"

// the bead positions saved for the length of an average; null otherwise
extern double (*bridge_loc)[3];
// views of `abn` without a count (1022 at start)
extern int abn_default_views;

// turns the saved positions so that dir becomes z and counts the bridges of the z projection
int bridge_number_in_direction(const double dir[3]);
// mean bridge number over views random directions, quiet when views > quiet_above; the knot is put back
double average_bridge_number(int views, int quiet_above);
// the `abn` command's worker
void compute_average_bridge_number(const char* word, int a, int b, int npar);
void compute_average_bridge_number(char words[][command_word_size], int* ints, double* reals, unsigned char* types,
                                   int npar);
// the largest number of cylinders met by one of 108 planes perpendicular to dir
int degree_number_in_direction(const double dir[3]);
