// matrices.h — small matrices: 3x3 by rows (turtle turns, 3x3 systems), 4x4 in OpenGL column order
// (view and knot rotations, their interpolation), the plane and sphere through points and principal axes.
#pragma once

#include "foundation/vectors.h"

// Layouts: a 3x3 matrix holds (row i, column j) at 3i + j; a 4x4 matrix holds (row i, column j) at
// 4j + i, its rotation axes in columns 0..2 and its translation at 12..14. All 4x4 products are
// computed here in double precision, so they need no graphics context.

// ---- 3x3 matrices (nine doubles by rows)

// dst = src
void mat3x3copy(double dst[9], const double src[9]);
// all zero
void mat3x3zero(double M[9]);
// the identity
void mat3x3unit(double M[9]);
// turn about the turtle's up axis: rows (c, s, 0), (−s, c, 0), (0, 0, 1)
void mat3x3u(double M[9], double angle);
// turn about its left axis: rows (c, 0, −s), (0, 1, 0), (s, 0, c)
void mat3x3l(double M[9], double angle);
// roll about its heading: rows (1, 0, 0), (0, c, −s), (0, s, c)
void mat3x3h(double M[9], double angle);
// C = A B; C may be A or B
void mat3X3mult(double C[9], const double A[9], const double B[9]);
// determinant, expanded along the first row
double mat3x3det(const double M[9]);
// M = M⁻¹ (adjugate over determinant); a determinant of exactly 0 is reported and leaves M as it was.
// Returns false in that case.
bool mat3X3inv(double M[9]);
// the rows on standard output, "%f " each, a newline after each row and one more at the end
void mat3X3print(const double M[9]);

// ---- 4x4 matrices (sixteen doubles in column order)

// out = the transpose of in; out may be in
void MatrixTranspose(double out[16], const double in[16]);
// dst = src
void copy_rotation_matrix(double dst[16], const double src[16]);
// transposes the upper-left 3x3 block in place (the inverse of a pure rotation); the rest stays
void invert_rotation_matrix(double M[16]);
// columns a, b, a × b and (0, 0, 0, 1)
void get_orientation_matrix(double M[16], const double a[3], const double b[3]);
// out = A B; out may alias either
void mat4x4mult(double out[16], const double A[16], const double B[16]);
// A = A B
void multMatrix(double A[16], const double B[16]);
// interpolates the first two columns linearly and re-orthonormalises them; translation cleared
void interpolateRotationSmooth(double out[16], const double A[16], const double B[16], double t);
// A turned towards B by the fraction t of their relative rotation, about its axis (constant angular
// speed); returns that rotation's whole angle in radians, or 0 when the smooth form was used
double interpolateRotationUniform(double out[16], const double A[16], const double B[16], double t);
// row by row through output_it, "%.4f " each, a newline after each row and one more at the end
void mat4x4print(const double M[16]);
// the same on standard output, then flushed
void mat4x4print_stdout(const double M[16]);

// ---- points, planes and spheres

// the plane (A, B, C, D) through three points, not normalised: (A, B, C) = (q − p) × (r − p)
void get_plane(vector4& plane, const double p[3], const double q[3], const double r[3]);
void get_plane(vector4& plane, const double points[3][3]);
// the sphere through four points; false (centre and radius untouched) when they are coplanar
bool get_sphere(double centre[3], double& radius, const double points[4][3]);

// ---- 1-based arrays for the eigenvalue method (each complains "zoik…" and gives null when memory runs out)

// doubles valid at v[nl..nh]
double* NumRec_vector(int nl, int nh);
// ints valid at v[nl..nh]
int* iNumRec_vector(int nl, int nh);
// row pointers valid at nrl..nrh, each row valid at ncl..nch, all rows in one block
double** NumRec_matrix(int nrl, int nrh, int ncl, int nch);
// releases of the three; a null pointer is ignored
void free_NumRec_vector(double* v, int nl, int nh);
void free_iNumRec_vector(int* v, int nl, int nh);
void free_NumRec_matrix(double** m, int nrl, int nrh, int ncl, int nch);

// ---- eigenvalues and principal axes

// eigenvalues (unsorted, into d[1..n]) and unit eigenvectors (columns of v) of the symmetric 1-based
// matrix a, by cyclic Jacobi rotations; destroys a above the diagonal; nrot counts the rotations;
// false after 50 sweeps without convergence
bool jacobi(double** a, int n, double d[], double** v, int& nrot);
// complains the text and returns (it does not end the program)
void nrerror(const char* text);
// principal axes of count points about centre: ax1 the unit eigenvector of the largest eigenvalue of
// the inertia tensor, ax2 that of the middle one; returns largest / smallest (infinite for a zero
// smallest); 1 with the axes unchanged when the diagonalisation fails
double principal_axes(const double (*points)[3], int count, const double centre[3], double ax1[3], double ax2[3]);
