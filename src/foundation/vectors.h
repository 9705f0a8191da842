// vectors.h — small geometry on plain arrays: 3-vectors (double, float and int), frames, 4-vectors,
// and the scalar helpers (rounding, floored remainder, gcd). Output first, inputs after it.
#pragma once

#include <cstdio>

// Conventions: component-wise operations accept their output as one of their inputs; a routine that
// normalises leaves its output untouched for an input of length exactly 0; predicates return 1 or 0.

// a local frame: three axes one after the other; frames built here are right-handed (u × v = w)
struct Triad {
    double u[3];
    double v[3];
    double w[3];
};

// a point of four-dimensional space, or the plane A x + B y + C z + D = 0 as (A, B, C, D)
struct vector4 {
    double x, y, z, w;
};

// the constant axes; the frame builders use xHat and zHat as auxiliary axes
extern const double iHat[3], jHat[3], kHat[3];
extern const double xHat[3], yHat[3], zHat[3];

// tolerance for zero, equality, parallelism and box overlap
constexpr double vector_epsilon = 1e-5;
// bounds of unit length
constexpr double unit_length_low = 0.99999;
constexpr double unit_length_high = 1.00001;

// ---- setting and copying

// v = (x, y, z)
void set_vector(double v[3], double x, double y, double z);
// v = (x, y, z), converted to floats
void set_vector(float v[3], double x, double y, double z);
// int 3-vector
void set_ivector(int v[3], int i, int j, int k);
// int 2-vector
void set_ivector2(int v[2], int i, int j);
// int 4-vector
void set_ivector4(int v[4], int i, int j, int k, int l);
// v = (0, 0, 0)
void zero_vector(double v[3]);
// dst = src
void copy_vector(double dst[3], const double src[3]);
void copy_vector(double dst[3], const float src[3]);
void copy_vector(float dst[3], const double src[3]);
void copy_vector(double dst[3], const int src[3]);
// each component rounded with round_to_long
void copy_vector(int dst[3], const double src[3]);
// int 3-vector copy
void copy_ivector(int dst[3], const int src[3]);
// int 4-vector copy
void copy_ivector4(int dst[4], const int src[4]);
// four doubles
void copy_vector4a(vector4& dst, const vector4& src);
// nine doubles
void copy_triad(Triad& dst, const Triad& src);
// the axes become iHat, jHat, kHat
void standard_triad(double u[3], double v[3], double w[3]);
void standard_triad(Triad& t);

// ---- arithmetic

// out = a + b
void add_vector(double out[3], const double a[3], const double b[3]);
// v += (dx, dy, dz)
void add_vector2(double v[3], double dx, double dy, double dz);
// out = a − b
void sub_vector(double out[3], const double a[3], const double b[3]);
// out = a − b with b an int 3-vector
void sub_vector(double out[3], const double a[3], const int b[3]);
// int out = a + b
void add_ivector(int out[3], const int a[3], const int b[3]);
// int out = a − b
void sub_ivector(int out[3], const int a[3], const int b[3]);
// out = −in
void negate_vector(double out[3], const double in[3]);
void negate_vector(float out[3], const float in[3]);
// v = −v
void negate_vector(double v[3]);
void negate_vector(float v[3]);
// int out = −in
void negate_ivector(int out[3], const int in[3]);
// out = s v
void mult_vector(double out[3], const double v[3], double s);
// out = k v
void mult_ivector(int out[3], const int v[3], int k);
// each component round_to_long(k v_i)
void mult_ivector(int out[3], const int v[3], double k);
// a_i *= b_i
void mult_vector_components(double a[3], const double b[3]);
// component-wise absolute value
void abs_vector(double out[3], const double in[3]);
// component-wise maximum and minimum
void max_vector(double out[3], const double a[3], const double b[3]);
void min_vector(double out[3], const double a[3], const double b[3]);
void max_ivector(int out[3], const int a[3], const int b[3]);
void min_ivector(int out[3], const int a[3], const int b[3]);
// out = (a + b) / 2
void midpoint(double out[3], const double a[3], const double b[3]);
void midpoint(double out[3], const int a[3], const int b[3]);
// round_to_long((a_i + b_i) × 0.5), the int sum formed first
void midpoint(int out[3], const int a[3], const int b[3]);
// out = (1 − t) a + t b
void interp_vector(double out[3], const double a[3], const double b[3], double t);
// a (1 − t) + b t
double interp_real(double a, double b, double t);
// out = from + d · unit(to − from); out = from when the points coincide
void towards(double out[3], const double from[3], const double to[3], double d);
// (x, y) turned counter-clockwise by angle; out[2] is not written
void rotate_vector_2D(double out[3], const double in[3], double angle);
// cyclic shift in place: new v = (v[k mod 3], v[(k + 1) mod 3], v[(k + 2) mod 3]); k mod 3 is floored
void shift_vector(double v[3], int k);

// ---- measures and predicates

// a · b
double dot(const double a[3], const double b[3]);
// out = a × b (right-handed)
void cross(double out[3], const double a[3], const double b[3]);
// length, squared length
double magnitude(const double v[3]);
double magnitude_SQ(const double v[3]);
// distance between two points (two names, one computation)
double length_segment(const double a[3], const double b[3]);
double distanceBetween(const double a[3], const double b[3]);
// squared distance
double diff_distance_SQ(const double a[3], const double b[3]);
// true when |a × b| < 1e-5 (not scaled by the lengths)
bool parallel(const double a[3], const double b[3]);
bool parallel(double ax, double ay, double az, double bx, double by, double bz);
// 1 when 0.99999 ≤ length ≤ 1.00001
int is_a_unit_vector(const double v[3]);
// 1 when every component lies within 1e-5 of 0 (bounds included)
int is_a_zero_vector(const double v[3]);
// 1 when all three ints are 0
int is_a_zero_ivector(const int v[3]);
// 1 when the components are exactly equal (a NaN never equals)
int equal_vector(const double a[3], const double b[3]);
// 1 when every component differs by at most 1e-5
int equal_vector_within_epsilon(const double a[3], const double b[3]);
// int form of equal_vector
int equal_ivector(const int a[3], const int b[3]);
// false when the boxes are more than 1e-5 apart on some axis
bool bounding_box_overlap(const double min1[3], const double max1[3], const double min2[3], const double max2[3]);
// 1 when u, v, w and their pairwise cross products all have unit length (handedness not tested)
int is_orthonormal_triad(const double u[3], const double v[3], const double w[3]);
// 1 when (p − q) · n < 0
int belowPlane(const double p[3], const double q[3], const double n[3]);
// true when A x + B y + C z + D > 0
bool above_plane(const vector4& plane, const double p[3]);
// 1 when p lies strictly right of the directed line through a along d (x and y only)
int is_right_of(const double p[3], const double a[3], const double d[3]);
// negation of is_right_of: points on the line count as left
int is_left_of(const double p[3], const double a[3], const double d[3]);
// 1 when p lies in the xy rectangle from a to b, half-width w; the edges at b and on the right count
int inside_rect(const double a[3], const double b[3], double w, const double p[3]);

// ---- frames, normals and coordinate changes

// out = in / |in|; out untouched for a zero input
void normalize_vector(double out[3], const double in[3]);
// normalize_vector; the caller's line and file are accepted and not used
void new_normal_vector(double out[3], const double in[3], int line, const char* file);
// unit normal of triangle a, b, c; the cross product is left as is when zero
void compute_normal(double out[3], const double a[3], const double b[3], const double c[3]);
// a vector perpendicular to in, not normalised: in × xHat when z² > x² + y², else in × zHat
void perp_vector(double out[3], const double in[3]);
// the same, switching to xHat only when z² > 2000 (x² + y²)
void perp_vector_wqed(double out[3], const double in[3]);
// completes a right-handed frame from its third axis w (w unchanged)
void make_orthonormal_triad(double u[3], double v[3], const double w[3]);
void make_orthonormal_triad(Triad& t);
// the same with the 2000 threshold of perp_vector_wqed
void make_orthonormal_triad_wqed(double u[3], double v[3], const double w[3]);
void make_orthonormal_triad_wqed(Triad& t);
// turns u and v about w: u' = u cos + v sin, v' = w × u'
void rotate_triad(Triad& t, double angle);
// the unit vectors perpendicular to a, from (t = 0) the part of b perpendicular to a
void unit_vector_in_fan(double out[3], const double a[3], const double b[3], double t);
// out = p.x u + p.y v + p.z w (frame to world)
void change_coord_system(double out[3], const double p[3], const double u[3], const double v[3], const double w[3]);
// out = (p · u, p · v, p · w) (world to frame)
void change_coord_system_inv(double out[3], const double p[3], const double u[3], const double v[3],
                             const double w[3]);
// out = upper 3x3 of the column-order 4x4 M times p, plus the translation; no perspective division
void transform_point(double out[3], const double M[16], const double p[3]);
// three angles in degrees from a column-order 4x4 rotation
void compute_euler_angles(double& a, double& b, double& c, const double M[16]);

// ---- coordinates

// out = (sin theta cos phi, sin theta sin phi, cos theta); the output comes last
void unit_vector(double theta, double phi, double out[3]);
// out = r (sin theta cos phi, sin theta sin phi, cos theta)
void conv_to_xyz(double out[3], double r, double theta, double phi);
// out = (r cos theta, r sin theta, z)
void conv_cylindrical_to_xyz(double out[3], double r, double theta, double z);
// r = sqrt(x² + y²), theta = atan2(y, x), z = p.z
void conv_to_cylindrical(const double p[3], double& r, double& theta, double& z);
// r = |p|, phi = atan2(y, x), theta = acos(z / r) (0 when r = 0)
void conv_to_polar(const double p[3], double& r, double& theta, double& phi);

// ---- geometry

// offset from a to the horizon point, towards c, of the sphere of radius r about a seen from b
void horizon_point(double out[3], const double a[3], const double b[3], const double c[3], double r);

// ---- scalar functions

// nearest int, halves away from zero; values beyond the int range give its ends, NaN gives 0
int round_to_long(double x);
// a − floor(a / b) b, the floored remainder (sign of b)
double real_mod(double a, double b);
// Euclid with the machine remainder (sign of the dividend): gcd(4, −6) = −2
int gcd(int a, int b);
// k when n = 2^k for k = 0 .. 30, otherwise 31
int inverse_shift(int n);
// Ackermann's function; 0 for a negative m, or a negative n with m > 0
int ackermann(int m, int n);
// ackermann(n, n)
int ackermann(int n);

// ---- printers (through output_it, formatted in comment)

// the label, then "%.5f, %.5f, %.5f", no line end
void print_vector(const char* label, const double v[3]);
// "(%f, %f, %f)"
void print_vector(const double v[3]);
// "(%f, %f, %f), len = %f", no line end
void put_vector(const double v[3]);
// "%f %f %f\n"
void output_vector(const double v[3]);
// " %f %f %f " to the stream
void print_vector_a(FILE* stream, const double v[3]);
// the three axes with their lengths, then the lengths of their cross products
void output_triad(const double u[3], const double v[3], const double w[3]);
// "%s: %f %f %f %f\n", the label first
void print_vector4(const vector4& v, const char* label);

// ---- vector4

// all four components 0
void zero_vector4(vector4& v);
// v = (x, y, z, w)
void set_vector4(vector4& v, double x, double y, double z, double w);
// out = a + b
void add_vector4(vector4& out, const vector4& a, const vector4& b);
// out = s v
void mult_vector4(vector4& out, const vector4& v, double s);
