// mesh_writers.h — the knot's smooth tube written as an STL triangle mesh (`stlout`): ASCII, binary or
// binary with a colour per facet, moved into the positive octant and scaled.
#pragma once

// factor applied after the shift
extern double stl_scale;
// extra room, in knot units, added to the tube radius on every side
extern double stl_margin;
// 1 clockwise, 2 counter-clockwise, as seen from outside
extern int stl_vertex_ordering;
// 1 ASCII, 2 binary, 4 binary with colour
extern int stl_flavour;
// the export panel's "Show StL" check
extern int show_StL_bound;
// the lower corner of the print space in knot units, set by every export
extern double stl_offset[3];
// the facets written by the running export
extern int stl_number_of_facets;

// the product's address written into file heads (STL header, line OBJ comment)
extern const char* const nodarium_web_address;

// `stlout ordering WORD`: "cw" or "ccw" by abbreviation, any case
void set_StL_ordering(const char* word);
// `stlout flavour WORD`: "ascii", "binary", "colour" or "color" by abbreviation, any case
void set_StL_flavour(const char* word);
// the export: file (".stl" added unless present), with npar >= 2 the scale, with npar >= 3 the margin
void output_knot_to_STL(const char* file, const char* word2, int npar, double scale, double margin);
// stl_offset = the beads' lower corner less radius and margin; upper = the upper corner plus the same
void set_StL_offset(double upper[3]);
// the writer of style "StL": the quad shifted and scaled, as facets (a, b, c) and (c, d, a)
void StL_end_polygon();
// one facet in the current flavour and ordering; widens the extent, counts it
void output_StL_facet(const double* p0, const double* p1, const double* p2);
// the STL export defaults: scale 1.0, margin 0.5, counter-clockwise, ASCII, no bounds shown
void reset_StL();
