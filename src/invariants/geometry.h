// geometry.h — geometric measures of the knot: extents, lengths, thickness and their commands.
// Only the extents the rest of the program already reads stand so far.
#pragma once

// the componentwise largest (max) and smallest (min) coordinates over the beads of component c
// (its first to last bead); does nothing when c is no component or holds no beads
void find_component_extent(double max[3], double min[3], int c);
