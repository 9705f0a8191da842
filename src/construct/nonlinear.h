// nonlinear.h — the `trform` point maps of the current knot: a radial polynomial, toroidal coordinates,
// the Legendrian lift of the x-y diagram, placement on an icosahedron face, an angular stretch, the
// conformal map of the square onto the disc, and stellation. Positions change; records and links stay.
#pragma once

// a complex number
struct complex {
    double re;
    double im;
};

// the unit icosahedron: 12 vertices and 20 faces of three vertex indices (shared with the knot drawing)
extern const double icosahedron_idata[12][3];
extern const int icosahedron_index[20][3];

// the `trform` engine: kind, the real values of arguments 2 to 4, the integer value of argument 2, the count
void apply_transformation(const char* kind, double r1, double r2, double r3, int i1, int, int, int count);
void apply_icosahedron_transform(int face, double scale, int count);
void apply_theta_stretch(double k);
void apply_conformal_transform(double s, int count);
void apply_stellation_transform();
void apply_toroidal_transformation(double R, int count);
void apply_radial_cylindrical_transformation(double a, double b, double c, int count);
void apply_legendre_transformation(double s, int count);
// the conformal map of the unit square onto the unit disc
void unit_square_to_unit_circle(double& x_out, double& y_out, double x, double y);

// complex helpers: a + b, a b, 1 / a, the principal square root, and the truncated Weierstrass series
void cadd(complex& out, const complex& a, const complex& b);
void cmul(complex& out, const complex& a, const complex& b);
void crecip(complex& out, const complex& a);
void csqrt(complex& out, const complex& a);
void P(complex& out, const complex& z);
