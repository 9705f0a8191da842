// beads.h — beads and the bead list (a sphere or a cube), knobs, clusters, points, and the subdivided
// icosahedron.
#pragma once

#include <cstdio>

// the bead list's id and whether it is current
extern unsigned bead_dlist;
extern bool bead_dlist_valid;
// the packed colour of beads drawn as points
extern unsigned point_colour;

// the bead list at the location of bead b, in the beads material (q unused)
void draw_bead(int b, double r, double* q);
// rebuilds the bead list: slices 0 a cube of side 1, else a unit sphere (slices 5..60, stacks 6..60)
void make_bead_dlist(int slices, int stacks);
// the next bead rebuilds the default list
void resetBeadDlist();
// component c's beads (up to the head limit while the head display is on)
void draw_the_beads_fancy(int c);
void draw_the_beads_fancy();
void draw_beads_as_points();
void draw_knobs();
// while anchors are on, a bead at every bead's anchor point and a line from the bead to it
void draw_anchors();
void draw_clusters();
// the mean of all bead locations into out (left alone without beads)
void getCentreOfMass(double* out);
// a cluster-sized bead at the centre of mass, with at least two beads
void draw_centre_of_mass();
// a bead at every bead's velocity scaled by par_par0
void draw_veloracc();
// the colour from a packed colour, red in the low byte
void set_colour(unsigned packed);
// subdivides the twenty faces to the level, each triangle handed to the drawer; false on timeout
// the deepest subdivision: each level is one call deeper and four times the triangles, 20 x 4^level,
// which callers count in ints (three vertices each); deeper is refused with a complaint
constexpr int icosahedron_deepest_level = 12;
bool icosahedron(int level, void (*drawer)(double*, double*, double*));
bool icosahedron(double seconds, double& out, int level, void (*drawer)(double*, double*, double*));
bool icosahedron(int level, int normals);
bool icosahedron_aux(int level, double* a, double* b, double* c);
// a triangle of the subdivided icosahedron: normals (when asked) and vertices, and a line of its corners
// in the vertex file while one is open
void icos_tri(double* a, double* b, double* c);
// the twelve unit vertices of the bead icosahedron (a fixed rotation of the regular one)
extern const double icos_vert[12][3];
// the open vertex file of the icosahedron's triangles, or null
extern FILE* fp_icosahedron_vertices;
