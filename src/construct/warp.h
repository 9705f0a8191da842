// warp.h — the `warp` command: non-linear maps of space that wrap the knot round a cylinder, map a
// rectangle onto an annulus or one annulus onto another, thread the knot along an installed two-component
// "warping link", or fold a strip into a branch of a Lorenz template.
#pragma once

// the warping link: the beads of its components 0 and 1, warp_knot_nbeads points each (0: none installed)
extern double (*warp_knotA)[3];
extern double (*warp_knotB)[3];
extern int warp_knot_nbeads;
// length of the closed mid-line through (A_i + B_i) / 2
extern double warp_along_length;
// 0 "conformal" (start), 1 "boundary", 2 "bbconformal"
extern int warp_along_type;
extern const char* const warp_type_names[3];
// set by each warp along the link
extern double warp_rcentre;
extern double warp_conformal_scale;

// the `warp` engine: w1 the option, r1 .. r6 the numbers after it, npar the argument count
void warp(const char* w1, double r1, double r2, double r3, double r4, double r5, double r6, int npar);
// closes the knot's x range into a ring about the y axis with the gap (1 unless npar is at least 2); false
// (nothing moved) when a position would be undefined
bool wrap_around_cylinder(const char* axis, double gap, int npar);
// 1 on success, 0 after a refusal
int warp_rectangle_to_annulus(double x0, double y0, double x1, double y1, double R, double W, int nargs);
int warp_annulus_to_annulus(double r1, double r2, double R1, double R2, int nargs);
int warp_annulus_auto(double factor);
void warp_along_knot_install();
int warp_along_knot();
void warp_lorenz_branch(double a, double b, double c, double d, double e, double f, double g, double h);
// frame functions of the warp along the link
void warp_along_knot_aux_conformal(double u, double f, double z, int i, int j, double* out);
void warp_along_knot_aux_boundary(double u, double f, double z, int i, int j, double* out);
void warp_along_knot_aux_bbconformal(double u, double f, double z, int i, int j, double* out);
