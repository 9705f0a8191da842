// braid_axis.h — the axis a drawing winds round: a line about which every segment of every component
// turns the same way, so that seen along it the drawing is a closed braid's diagram (a closed braid's
// drawing, seen from the side, has many more Seifert circles than strands).
#pragma once

#include "invariants/crossing_finder.h"

// a line through point with unit direction dir, and how many times the components wind round it
struct BraidAxis {
    double point[3];
    double dir[3];
    int strands;
};

// the first line of these, each through the beads' centre, that every segment (all components closed)
// turns about the same way, never by half a turn or more: the z, x and y directions, then the beads'
// principal directions. False when none does.
bool find_braid_axis(const xing_finder::Range* comps, int ncomps, const double (*p)[3], BraidAxis& axis);

// the beads' coordinates in a right-handed frame whose z is the axis (a rotation about its point), so
// that the z projection of the result is the drawing seen along the axis
void to_axis_frame(const BraidAxis& axis, double (*p)[3], int nbeads);
