// mesh_writers.h — the knot's tube surface written as meshes (STL and kin).
// Only the STL settings and their defaults stand so far.
#pragma once

// STL flavour: 1 ASCII text, 2 binary, 4 with colour
extern int StL_flavour;
// STL vertex order: 1 clockwise, 2 counter-clockwise
extern int StL_vertex_order;
// scale of the written coordinates
extern double StL_bounds_scale;
// margin around the knot inside the bounding box
extern double StL_bounds_margin;
// write a bounding box around the knot
extern bool show_StL_bound;

// the STL export defaults: scale 1.0, margin 0.5, no bounding box, counter-clockwise, text form
void reset_StL();
