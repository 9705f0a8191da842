// transform.h — the rigid motions of the loaded knot: centring, translating the knot or one component,
// snapping it to the lattice or a plane, and turning components about axes in the user's angle unit and sense.
#pragma once

// degrees in one unit of the angles given to `about` (and the view's `rotate`); 1 at start and after reset
extern double angle_units;
// turning sense per axis x, y, z: 'R' right-handed, 'L' the other way; all 'R' at start and after reset
extern char rotation_sense[3];
// one-shot request of `centre -offset`: the next centring prints the vector it subtracted
extern bool centre_print_offset;

// moves the knot so that the centre chosen by how ("", "mass", "ends", "x", "xy", ...) is at the origin;
// the out-pointers (either may be null) receive its bounding box afterwards
void centre_link(const char* how, double* max_out, double* min_out);
// centre_link("", null, null): the bounding box's midpoint goes to the origin
void centre_link();
// adds the vector to every bead; no undo snapshot
void translate_link(double dx, double dy, double dz);
// adds v to every bead; no undo snapshot
void translate_link(const double v[3]);
// the general translation of `translate`: by (r0, r1, r2), or with word "to" to the point (r1, r2, r3);
// all components, or the one compnum/compword names (npar 4) or compnum2/compword2 names ("to", npar 5)
void translate_link(double r0, double r1, double r2, double r3, const char* word, int compnum, const char* compword,
                    int compnum2, const char* compword2, int npar);
// moves the knot by the offset that puts bead 0 on the nearest integer point
void translate_to_lattice();
// word "minx" .. "maxz": moves the knot along that axis so that its least or greatest coordinate is value
void translateMinMax(const char* word, double value);
// moves the knot along z so that its lowest bead is at z
void translate_to_plane(double z);
// the same, the lowest bead ending at z plus the drawing radius of cylinders or smooth tubes
void translate_to_plane_cyl(double z);
// moves every bead by d along its own direction from the origin; refused when a bead has no direction
void translate_link_radially(double d);

// turns component comp (locations and velocities) by degrees about a line parallel to the axis
// ('0'/'x'/'X', '1'/'y'/'Y', '2'/'z'/'Z') through the origin (about 0), its first bead (1), its centre (2) or
// its box midpoint (3); 0 when axis names no axis, else 1
int rotate_comp_about_axis(int comp, char axis, int about, double degrees);
// the same about a line through the origin
int rotate_comp_about_axis(int comp, char axis, double degrees);
// reads text as a fraction a/b of a turn into degrees (a × 360 / b); false with a complaint, and degrees
// unchanged, for a malformed fraction or a denominator of 0
bool turnsToDegrees(const char* text, double* degrees);

// the worker of `about`: "inunits" sets the angle unit; an axis word turns all components or one
void rotate_about(const char* axisword, const char* angletext, double angle, int compnum, const char* compword,
                  int npar);
// the same with an empty angle text
void rotate_about(const char* axisword, double angle, int compnum, const char* compword, int npar);
// the worker of `rotsense`: "reset", or an axis and a sense; reports the senses
void set_sense_of_rotation(const char* axisword, const char* senseword, int npar);

// the six frames of the triad form, u then v
extern const int triad_frames[6][6];
// every bead p becomes p.x u + p.y v + p.z (u x v), with v made square to u first; u and v are unit vectors
// and not parallel
void turn_knot_to_triad(double u[3], double v[3]);

// the reset: angles are in degrees
void reset_angle_units();
