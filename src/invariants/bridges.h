// bridges.h — the bridge number of the knot's diagram in a direction, its average over many random
// directions, and the degree of the knot in a direction.
#pragma once

// the bead positions saved for the length of an average; null otherwise
extern double (*bridge_loc)[3];
// views of `abn` without a count (1022 at start)
extern int abn_default_views;

// turns the saved positions so that dir becomes z and counts the bridges of the z projection; unless
// silent, reports the direction and calls show (when given) to let the turned knot be seen
int bridge_number_in_direction(const double dir[3], void (*show)() = nullptr);
// mean bridge number over views random directions, quiet when views > quiet_above; the knot is put back
double average_bridge_number(int views, int quiet_above, void (*show)() = nullptr);
// the largest number of cylinders met by one of 108 planes perpendicular to dir
int degree_number_in_direction(const double dir[3]);
