// rotations.h — 4-space seen from 3-space: one rotation of 4-space, the product of three rotations in
// coordinate planes the user chooses, then one of four maps to 3-space (orthographic, perspective, the
// Hopf map, a test map). Everything four-dimensional projects through the same two function pointers.
#pragma once

#include "foundation/parameters.h"
#include "foundation/vectors.h"  // vector4, a point of 4-space

// the axis masks of the three rotation planes (plane k: entries 2k and 2k + 1; x 8, y 4, z 2, w 1)
extern int cpanel_axes4d[6];
// the combined rotation, column order
extern double wrot[16];
// 1 orthographic, 2 perspective, 4 Hopf, 8 test (any other value projects in perspective)
extern int projection_4d_mode;
extern int last_projection_4d_mode;
// the three rotation angles in radians
extern double rot_4d_theta0, rot_4d_theta1, rot_4d_theta2;

// the projection pair: to 3-D, and to 3-D with the depth value
extern void (*pfun_project_to_3d)(double out[3], vector4 v);
extern void (*pfun_project_to_3dw)(double out[3], vector4 v, double* w);
void project_to_3D(double out[3], vector4 v);

// the rotation by theta in the plane of two axes (masks)
void compute_matrix(double m[16], int maskA, int maskB, double theta);
// wrot = R2 R1 R0 from the planes and the three angles; a changed projection mode is applied
void build_4d_rotation();
// the software matrix accumulator (the graphics library's order: each product on the right)
void my_loadmatrix(const double m[16]);
void my_multmatrix(const double m[16]);
void my_getmatrix(double m[16]);

void project_to_3d(double out[3], vector4 v);
void project_to_3dw(double out[3], vector4 v, double* w);
void project_to_3d_persp(double out[3], vector4 v);
void project_to_3dw_persp(double out[3], vector4 v, double* w);
// the same map inline, for the loops that project many points
inline void perspective_4d(double out[3], const vector4& v, double* w) {
    const double p[4] = {v.x, v.y, v.z, v.w};
    double r[4];
    for (int i = 0; i < 4; i++) r[i] = wrot[i] * p[0] + wrot[4 + i] * p[1] + wrot[8 + i] * p[2] + wrot[12 + i] * p[3];
    const double f = par_4d_eye / (par_4d_eye - r[3]);
    for (int k = 0; k < 3; k++) out[k] = r[k] * f;
    *w = r[3];
}
void project_to_3d_hopf(double out[3], vector4 v);
void project_to_3dw_hopf(double out[3], vector4 v, double* w);
void project_to_3dw_test(double out[3], vector4 v, double* w);

// `saxes p a b`: plane p spans axes a and b
void set_4dknots_axes(int p, int a, int b, int npar);
// `4dto3d [mode]`
void set_4d_3d_projection_mode(int n, const char* word, int use_word);
// the reset: planes (x, w), (y, z), (z, w), perspective
void reset_4d_projection();
