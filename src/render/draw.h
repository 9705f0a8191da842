// draw.h — the knot drawing: the styles the knot is drawn in and the drawing of the current knot.
// The style is a set of flag bits; every handler that changes it leaves the redraw to the shell.
#pragma once

#include <cstdio>

// drawing-style flags (0x1 smooth tubes, 0x2 cylinders, 0x10 beads, among others); 1 at start and after reset
extern int knot_drawing_mode;
// switches the smooth-tube style to cylinders and beads (18); other styles are left alone
void bns();
// the largest curve steps per bead allowed; 60 at start
extern int max_par_ncur;
// the largest facets around a tube allowed; 40 at start
extern int max_par_nseg;
// while set, the drawing takes each component's own ncur and nseg from its record; 0 at start
extern int per_component_ncur_nseg;
// the custom beads-and-cylinders mode of the `cbc` command
extern bool cbc_mode_enabled;
// the head of the knot (its first bead) is marked
extern bool drawing_head_of_knot;
// order of the symmetric copies drawn around the knot; 0 none
extern int draw_symmetry_N;
// silhouette edges are drawn around the tube
extern bool show_silhouette_edges;
// the radii last drawn by the smooth-tube and the cylinder styles
extern double radius_cylinder_last_draw_smooth;
extern double radius_cylinder_last_draw_cylinders;
// the shortest time between two drawn frames in seconds; -1 no limit
extern double minimum_deltaT;

// fills the polygon-emission slots by name: "normal" the GL defaults, "nothing" draws nothing
void set_drawing_functions(const char* name);
// fills the cylinder cosine and sine tables from par_nseg
void initialize_cos_sin_cyl();
// filled-polygon options: offset (0, 0, -22), default winding rule, black, no last-component colouring
void resetTess();

// a straight cylinder of the radius from a to b; nothing when the points coincide or without graphics
void draw_cylinder(double* a, double* b, double radius);
// a sphere of the radius at the point; nothing without graphics
void draw_bead(double* p, double radius);

// reads a CBC1 section (custom bead and cylinder colours; the stream just after the tag); 1 on success
int handle_CBC1_section(FILE* f);
// writes the CBC1 section of the custom colours
void save_CBC1_section(FILE* f);

// set while a broken-up drawing style is in force, so that par_broken_offset changes the picture
extern int drawing_function_is_broken;

// the points as one line loop (closed) or strip in the colour; nothing without graphics
void drawLineLoop(const double colour[3], const double (*points)[3], int n, bool closed);
// one line segment in the current colour; nothing without graphics
void drawLine(const double a[3], const double b[3]);
