// refine.h — changing how many beads describe the knot: smooth refinement along the quadratic spline
// of the beads, and resampling through the Knot object (equal edges, a bead count, merging edges).
#pragma once

class Knot;

// smooth refinement of every component by the factor k (2 when nargs is 0), after an undo snapshot
void refine_link(int k, int nargs);
// writes the refined points of component c into spare_bead_buffer after those of the components
// before it (c 0 starts again at slot 0) and points the component's record at them
void refine_component(int c, int k);
// false, after the complaint the bead count form gives, when the arrays cannot hold the knot remade to
// the average edge length
bool room_for_average_length(const Knot& knot, double length);
