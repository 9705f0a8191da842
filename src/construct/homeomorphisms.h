// homeomorphisms.h — the shape transformations of the loaded knot: alignment, scaling and fitting, skew,
// swirl, stretch and reflection. The rigid motions register with their own module (transform.h).
#pragma once

// the axis of the `swirl` transformation; (0, 1, 0) at start and after reset
extern double swirl_axis[3];

// ---- alignment

// the `align` worker: words[1], words[2], ints[1..3], reals[2..4] and npar of the command
void align_knot(const char* w1, const char* w2, int i1, int i2, int i3, double r2, double r3, double r4, int npar);
// beads a, b, c into the x-y plane, their centroid at the origin, a on +x; refuses bad numbers
void align_by_triangle(int a, int b, int c);
// the principal-axes forms ("", "save", "tosaved", "ratio", "view", "wkeep", "keep", "legacy"); flag is the
// number of words after the form word of the command
void align_to_axes(const char* how, int flag);
// the cylinder from bead b along +z, or along (x, y, z) when n ≥ 2; keep holds bead b in place
void align_by_cylinder(int b, int keep, double x, double y, double z, int n);
// turns about z so that crossing id of the list lies on the positive y axis
void align_xing(int id);
// turns about z so that bead b lies on the positive y axis
void align_by_bead(int b);
// every bead p becomes (p · u, p · v, p · w)
void align_triad_to_world(const double* u, const double* v, const double* w);
// every bead p becomes p.x u + p.y v + p.z w
void align_to_triad(const double* u, const double* v, const double* w);

// ---- scaling and fitting

// the `scale` worker (reals[0..2], ints[3], words[1], words[4], npar); one undo snapshot before scaling
void scale_link(double sx, double sy, double sz, int compnum, const char* word, const char* compword, int npar);
// the same with an empty option word
void scale_link(double sx, double sy, double sz, int compnum, const char* compword, int npar);
// every bead multiplied by s; no undo snapshot, no dirty flags
void scale_link(double s);
// the natural-size search over scales lo .. hi in nsteps logarithmic steps; nargs numbers were given
void fit_link_natural_size(const char* word, double lo, double hi, int nsteps, int nargs);
// one relaxation step of the current dynamics settings, run as a simulation step (tests put their own)
extern void (*natural_size_relaxation_step)();

// ---- skew, swirl, stretch

// twists the knot about the axis letter ('x', 'y', 'z', 'r' random, 'a' the last) by degrees per unit height
void swirl_knot(double degrees, char axis);
// swirl about y turning the ends of the knot by ±degrees
void swirl_knot_ends(double degrees);
// the `skew` worker: scales cross-sections from 1 at the lowest level to f at the highest along an axis
void skew_knot(const char* w1, double r0, double r1, int npar);
// the slab stretch of `stretch` along axis 0, 1, 2 between levels lo and hi by factor f; npar is the
// command's argument count: below 4, or another axis, gives the usage complaint
void stretch_knot(int axis, double lo, double hi, double f, int npar);

// the reset: the swirl turns about the y axis
void reset_swirl_axis();
