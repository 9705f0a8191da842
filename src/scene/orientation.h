// orientation.h — specials that mark directions on the knot: small arrows lying on the tube along each
// component (their outline read from a shape file), each component's principal axis as an arrow from its
// centre, and the tangle holders as ring glyphs with their numbers; and the frames at beads they share
// with other drawers.
#pragma once

// the display list of the arrow outline (0 none)
extern unsigned orientation_arrow_dlist;

// rebuilds the arrow outline from a shape file (lines of "x y z", any other line starts a new polygon);
// false when it cannot be read or has fewer than 3 or more than 102 vertices
bool make_orientation_arrow_dlist(const char* file);
// the orientation special: arrows every orientation_step beads from orientation_start
void draw_orientation();
// one arrow at bead b, lifted by height along the frame's z axis
void draw_orientation_at_bead(int b, double height);
// the frame at bead b: y the tangent, z as near as possible to the screen's z axis, its y axis, or the
// model's z axis
void rotate_to_orientation(int b);
void rotate_to_orientation_y(int b);
void rotate_to_orientation_walk(int b);
// the frame's columns x, t, z at bead b for the reference direction z0 (for tests)
void frame_at_bead(int b, const double z0[3], double x[3], double t[3], double z[3]);
// the screen's axes in model coordinates (the rows of rotL); any output may be null
void get_view_triad(double x[3], double y[3], double z[3]);
// the screen's z axis into the normal slot
void normal_to_viewer();
// the attitude special: each component's principal axis as an arrow from its centre
void draw_component_attitude(int c);
void draw_component_attitudes();
// the tangle-holder special: each holder as a ring glyph with its number
void draw_tangleholders();
void draw_tangleholder();
// the beads at which a component's arrows stand (for tests)
void orientation_beads(int c, int out[], int* n, int capacity);
// the reset: the default shape is tried again on the next draw
void reset_orientation_arrows();
