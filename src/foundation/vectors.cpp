// vectors.cpp — small geometry on plain arrays and the scalar helpers.
#include "foundation/vectors.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "foundation/console.h"

// A const at namespace scope is private to its source file unless an earlier declaration says
// extern. The extern lines in vectors.h give these six arrays external linkage, so that include
// has to stay above them.
const double iHat[3] = {1.0, 0.0, 0.0};
const double jHat[3] = {0.0, 1.0, 0.0};
const double kHat[3] = {0.0, 0.0, 1.0};
const double xHat[3] = {1.0, 0.0, 0.0};
const double yHat[3] = {0.0, 1.0, 0.0};
const double zHat[3] = {0.0, 0.0, 1.0};

// ---- setting and copying

void set_vector(double v[3], double x, double y, double z) {
    v[0] = x;
    v[1] = y;
    v[2] = z;
}

void set_vector(float v[3], double x, double y, double z) {
    v[0] = static_cast<float>(x);
    v[1] = static_cast<float>(y);
    v[2] = static_cast<float>(z);
}

void set_ivector(int v[3], int i, int j, int k) {
    v[0] = i;
    v[1] = j;
    v[2] = k;
}

void set_ivector2(int v[2], int i, int j) {
    v[0] = i;
    v[1] = j;
}

void set_ivector4(int v[4], int i, int j, int k, int l) {
    v[0] = i;
    v[1] = j;
    v[2] = k;
    v[3] = l;
}

void zero_vector(double v[3]) { v[0] = v[1] = v[2] = 0.0; }

void copy_vector(double dst[3], const double src[3]) {
    dst[0] = src[0];
    dst[1] = src[1];
    dst[2] = src[2];
}

void copy_vector(double dst[3], const float src[3]) {
    dst[0] = src[0];
    dst[1] = src[1];
    dst[2] = src[2];
}

void copy_vector(float dst[3], const double src[3]) {
    dst[0] = static_cast<float>(src[0]);
    dst[1] = static_cast<float>(src[1]);
    dst[2] = static_cast<float>(src[2]);
}

void copy_vector(double dst[3], const int src[3]) {
    dst[0] = src[0];
    dst[1] = src[1];
    dst[2] = src[2];
}

void copy_vector(int dst[3], const double src[3]) {
    // Rounding goes to the nearest int, not towards zero as a plain conversion would: 2.7 gives 3
    // and -2.5 gives -3. Values out of int range end at INT_MIN or INT_MAX, and NaN becomes 0.
    dst[0] = round_to_long(src[0]);
    dst[1] = round_to_long(src[1]);
    dst[2] = round_to_long(src[2]);
}

void copy_ivector(int dst[3], const int src[3]) {
    dst[0] = src[0];
    dst[1] = src[1];
    dst[2] = src[2];
}

void copy_ivector4(int dst[4], const int src[4]) {
    for (int i = 0; i < 4; i++) dst[i] = src[i];
}

void copy_vector4a(vector4& dst, const vector4& src) { dst = src; }

void copy_triad(Triad& dst, const Triad& src) { dst = src; }

void standard_triad(double u[3], double v[3], double w[3]) {
    copy_vector(u, iHat);
    copy_vector(v, jHat);
    copy_vector(w, kHat);
}

void standard_triad(Triad& t) { standard_triad(t.u, t.v, t.w); }

// ---- arithmetic

void add_vector(double out[3], const double a[3], const double b[3]) {
    out[0] = a[0] + b[0];
    out[1] = a[1] + b[1];
    out[2] = a[2] + b[2];
}

void add_vector2(double v[3], double dx, double dy, double dz) {
    v[0] += dx;
    v[1] += dy;
    v[2] += dz;
}

void sub_vector(double out[3], const double a[3], const double b[3]) {
    out[0] = a[0] - b[0];
    out[1] = a[1] - b[1];
    out[2] = a[2] - b[2];
}

void sub_vector(double out[3], const double a[3], const int b[3]) {
    // The int component is converted to double before the subtraction, so the difference cannot
    // overflow an int.
    out[0] = a[0] - b[0];
    out[1] = a[1] - b[1];
    out[2] = a[2] - b[2];
}

void add_ivector(int out[3], const int a[3], const int b[3]) {
    out[0] = a[0] + b[0];
    out[1] = a[1] + b[1];
    out[2] = a[2] + b[2];
}

void sub_ivector(int out[3], const int a[3], const int b[3]) {
    out[0] = a[0] - b[0];
    out[1] = a[1] - b[1];
    out[2] = a[2] - b[2];
}

void negate_vector(double out[3], const double in[3]) {
    out[0] = -in[0];
    out[1] = -in[1];
    out[2] = -in[2];
}

void negate_vector(float out[3], const float in[3]) {
    out[0] = -in[0];
    out[1] = -in[1];
    out[2] = -in[2];
}

void negate_vector(double v[3]) { negate_vector(v, v); }

void negate_vector(float v[3]) { negate_vector(v, v); }

void negate_ivector(int out[3], const int in[3]) {
    out[0] = -in[0];
    out[1] = -in[1];
    out[2] = -in[2];
}

void mult_vector(double out[3], const double v[3], double s) {
    out[0] = s * v[0];
    out[1] = s * v[1];
    out[2] = s * v[2];
}

void mult_ivector(int out[3], const int v[3], int k) {
    out[0] = k * v[0];
    out[1] = k * v[1];
    out[2] = k * v[2];
}

// The type of the factor picks the overload: 2 multiplies in int, while 2.0 comes here, multiplies
// in double and is limited to the int range by round_to_long. With k = 0.5 a component 3 becomes
// 1.5 and is stored as 2.
void mult_ivector(int out[3], const int v[3], double k) {
    out[0] = round_to_long(k * v[0]);
    out[1] = round_to_long(k * v[1]);
    out[2] = round_to_long(k * v[2]);
}

void mult_vector_components(double a[3], const double b[3]) {
    a[0] *= b[0];
    a[1] *= b[1];
    a[2] *= b[2];
}

void abs_vector(double out[3], const double in[3]) {
    out[0] = std::fabs(in[0]);
    out[1] = std::fabs(in[1]);
    out[2] = std::fabs(in[2]);
}

void max_vector(double out[3], const double a[3], const double b[3]) {
    // A comparison with NaN is false, so the component of b is taken whenever either side is NaN:
    // a NaN in a is dropped, a NaN in b is passed on. min_vector behaves the same way.
    for (int i = 0; i < 3; i++) out[i] = a[i] > b[i] ? a[i] : b[i];
}

void min_vector(double out[3], const double a[3], const double b[3]) {
    for (int i = 0; i < 3; i++) out[i] = a[i] < b[i] ? a[i] : b[i];
}

void max_ivector(int out[3], const int a[3], const int b[3]) {
    for (int i = 0; i < 3; i++) out[i] = a[i] > b[i] ? a[i] : b[i];
}

void min_ivector(int out[3], const int a[3], const int b[3]) {
    for (int i = 0; i < 3; i++) out[i] = a[i] < b[i] ? a[i] : b[i];
}

void midpoint(double out[3], const double a[3], const double b[3]) {
    out[0] = (a[0] + b[0]) / 2.0;
    out[1] = (a[1] + b[1]) / 2.0;
    out[2] = (a[2] + b[2]) / 2.0;
}

void midpoint(double out[3], const int a[3], const int b[3]) {
    // The cast makes the sum a double one, so two large ints cannot overflow, and a half is kept:
    // 1 and 2 give 1.5.
    out[0] = (static_cast<double>(a[0]) + b[0]) / 2.0;
    out[1] = (static_cast<double>(a[1]) + b[1]) / 2.0;
    out[2] = (static_cast<double>(a[2]) + b[2]) / 2.0;
}

void midpoint(int out[3], const int a[3], const int b[3]) {
    // Halves go away from zero here: 1 and 2 give 1.5 and then 2, while -1 and -2 give -1.5 and
    // then -2.
    out[0] = round_to_long((a[0] + b[0]) * 0.5);
    out[1] = round_to_long((a[1] + b[1]) * 0.5);
    out[2] = round_to_long((a[2] + b[2]) * 0.5);
}

void interp_vector(double out[3], const double a[3], const double b[3], double t) {
    // t is not limited to 0..1, so values outside it extrapolate along the line. Weighting both
    // ends gives exactly a at t = 0 and exactly b at t = 1 for finite input, which a + t (b - a)
    // would not promise after rounding.
    const double s = 1.0 - t;
    out[0] = s * a[0] + t * b[0];
    out[1] = s * a[1] + t * b[1];
    out[2] = s * a[2] + t * b[2];
}

double interp_real(double a, double b, double t) { return a * (1.0 - t) + b * t; }

void towards(double out[3], const double from[3], const double to[3], double d) {
    double direction[3];
    sub_vector(direction, to, from);
    const double length = magnitude(direction);
    // Coincident points have no direction, and dividing by the zero length would fill the result
    // with NaN or infinities.
    if (length == 0.0) {
        copy_vector(out, from);
        return;
    }
    // d is a distance, not a fraction, and it is not limited: from the origin to (10, 0, 0) with d
    // = 4, s is 0.4 and the result (4, 0, 0). A d above the length passes beyond the target, and a
    // negative d moves away from it.
    const double s = d / length;
    out[0] = from[0] + s * direction[0];
    out[1] = from[1] + s * direction[1];
    out[2] = from[2] + s * direction[2];
}

void rotate_vector_2D(double out[3], const double in[3], double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    // Both inputs are read before out[0] is written, so out may be the same array as in. Without
    // the copies the second line would use the already turned x.
    const double x = in[0], y = in[1];
    out[0] = x * c - y * s;
    out[1] = x * s + y * c;
}

void shift_vector(double v[3], int k) {
    // The C++ remainder takes the sign of k, so it lies in -2..2 and needs the correction below to
    // be a valid index. For k = -1 it is -1, then 2, and (a, b, c) becomes (c, a, b); k = 1 gives
    // (b, c, a).
    int first = k % 3;
    if (first < 0) first += 3;  // a negative shift turns the other way
    const double old[3] = {v[0], v[1], v[2]};
    for (int i = 0; i < 3; i++) v[i] = old[(first + i) % 3];
}

// ---- measures and predicates

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void cross(double out[3], const double a[3], const double b[3]) {
    // through temporaries, so an output that is also an input still gets the right answer
    const double x = a[1] * b[2] - a[2] * b[1];
    const double y = a[2] * b[0] - a[0] * b[2];
    const double z = a[0] * b[1] - a[1] * b[0];
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

double magnitude(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

double magnitude_SQ(const double v[3]) { return v[0] * v[0] + v[1] * v[1] + v[2] * v[2]; }

double diff_distance_SQ(const double a[3], const double b[3]) {
    const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return dx * dx + dy * dy + dz * dz;
}

double length_segment(const double a[3], const double b[3]) { return std::sqrt(diff_distance_SQ(a, b)); }

double distanceBetween(const double a[3], const double b[3]) { return length_segment(a, b); }

bool parallel(const double a[3], const double b[3]) {
    double c[3];
    cross(c, a, b);
    // The length of the cross product is |a| |b| sin(angle), so for unit vectors the limit is an
    // angle of about 1e-5 radians. Opposite directions count as parallel too, and a zero vector is
    // parallel to everything.
    return magnitude(c) < vector_epsilon;
}

bool parallel(double ax, double ay, double az, double bx, double by, double bz) {
    const double a[3] = {ax, ay, az}, b[3] = {bx, by, bz};
    return parallel(a, b);
}

int is_a_unit_vector(const double v[3]) {
    const double length = magnitude(v);
    // A NaN length fails both comparisons and gives 0.
    return length >= unit_length_low && length <= unit_length_high;
}

int is_a_zero_vector(const double v[3]) {
    return std::fabs(v[0]) <= vector_epsilon && std::fabs(v[1]) <= vector_epsilon &&
           std::fabs(v[2]) <= vector_epsilon;
}

int is_a_zero_ivector(const int v[3]) { return v[0] == 0 && v[1] == 0 && v[2] == 0; }

int equal_vector(const double a[3], const double b[3]) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

int equal_vector_within_epsilon(const double a[3], const double b[3]) {
    return std::fabs(a[0] - b[0]) <= vector_epsilon && std::fabs(a[1] - b[1]) <= vector_epsilon &&
           std::fabs(a[2] - b[2]) <= vector_epsilon;
}

int equal_ivector(const int a[3], const int b[3]) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

bool bounding_box_overlap(const double min1[3], const double max1[3], const double min2[3], const double max2[3]) {
    for (int i = 0; i < 3; i++) {
        // One axis with a gap is enough to separate the boxes, so the loop can stop there.
        // Touching boxes overlap: with max1 = 1 and min2 = 1.000005 the gap is below the tolerance
        // and this axis does not separate them.
        if (min2[i] > max1[i] + vector_epsilon) return false;
        if (min1[i] > max2[i] + vector_epsilon) return false;
    }
    return true;
}

int is_orthonormal_triad(const double u[3], const double v[3], const double w[3]) {
    double uv[3], vw[3], wu[3];
    cross(uv, u, v);
    cross(vw, v, w);
    cross(wu, w, u);
    // For unit axes the length of a cross product is the sine of the angle between them, so a
    // length near 1 means a right angle. The sine is flat there: the 1e-5 tolerance still accepts
    // axes about a quarter of a degree off.
    return is_a_unit_vector(u) && is_a_unit_vector(v) && is_a_unit_vector(w) && is_a_unit_vector(uv) &&
           is_a_unit_vector(vw) && is_a_unit_vector(wu);
}

int belowPlane(const double p[3], const double q[3], const double n[3]) {
    double d[3];
    sub_vector(d, p, q);
    // Just the sign matters, so n need not have unit length. A point exactly on the plane is not
    // below it.
    return dot(d, n) < 0.0;
}

bool above_plane(const vector4& plane, const double p[3]) {
    return plane.x * p[0] + plane.y * p[1] + plane.z * p[2] + plane.w > 0.0;
}

int is_right_of(const double p[3], const double a[3], const double d[3]) {
    // This is the z component of (p - a) × d. For a at the origin and d = (0, 1), the point (1, 0)
    // gives 1 and lies on the right, while (-1, 0) gives -1.
    return (p[0] - a[0]) * d[1] - (p[1] - a[1]) * d[0] > 0.0;
}

int is_left_of(const double p[3], const double a[3], const double d[3]) { return !is_right_of(p, a, d); }

int inside_rect(const double a[3], const double b[3], double w, const double p[3]) {
    double n[3];
    sub_vector(n, b, a);
    // When a and b coincide n stays zero, along_a is then 0 and the test fails. The z difference
    // of a and b takes part in the length, so the values below are true xy distances just when
    // both have the same z.
    normalize_vector(n, n);
    const double along_a = n[0] * (p[0] - a[0]) + n[1] * (p[1] - a[1]);
    const double along_b = n[0] * (p[0] - b[0]) + n[1] * (p[1] - b[1]);
    // The signed distance from the centre line, positive on the left of the direction from a to b.
    const double h = n[0] * (p[1] - a[1]) - n[1] * (p[0] - a[0]);
    // One edge of each pair is left out, so rectangles laid end to end or side by side do not both
    // claim a point of their common edge. With a = (0, 0), b = (10, 0) and w = 2, the point (10,
    // -2) is inside; (0, 0) and (5, 2) are not.
    return along_a > 0.0 && along_b <= 0.0 && h >= -w && h < w;
}

// ---- frames, normals and coordinate changes

void normalize_vector(double out[3], const double in[3]) {
    // The length is taken before any component is written, which is what allows out and in to be
    // one array.
    const double length = magnitude(in);
    // With separate arrays, out keeps whatever it held before, so a caller that may pass a zero
    // vector has to give out a value first.
    if (length == 0.0) return;
    out[0] = in[0] / length;
    out[1] = in[1] / length;
    out[2] = in[2] / length;
}

void new_normal_vector(double out[3], const double in[3], int, const char*) { normalize_vector(out, in); }

void compute_normal(double out[3], const double a[3], const double b[3], const double c[3]) {
    double ab[3], ac[3];
    sub_vector(ab, b, a);
    sub_vector(ac, c, a);
    // The vertex order decides the side: the normal points to the viewer who sees a, b, c
    // counter-clockwise, and swapping b and c reverses it. Both edges are already in locals, so
    // out may be one of the corners.
    cross(out, ab, ac);
    normalize_vector(out, out);
}

namespace {

// the frame builders' choice of auxiliary axis: xHat when in is close to the z axis
void perp_with_threshold(double out[3], const double in[3], double factor) {
    // The cross product with an axis vanishes as in lines up with it, so zHat cannot serve near
    // the z axis. Factor 1 switches at 45 degrees, factor 2000 about 1.3 degrees from the axis.
    // The choice also changes the direction: for (3, 0, 4), factor 1 takes xHat and gives (0, 4,
    // 0), factor 2000 takes zHat and gives (0, -3, 0).
    if (in[2] * in[2] > factor * (in[0] * in[0] + in[1] * in[1]))
        cross(out, in, xHat);
    else
        cross(out, in, zHat);
}

void triad_with_threshold(double u[3], double v[3], const double w[3], double factor) {
    perp_with_threshold(u, w, factor);
    const double length_sq = magnitude_SQ(u);
    // A zero w gives a zero u; skipping the division keeps both u and v at zero instead of NaN.
    if (length_sq != 0.0) {
        const double length = std::sqrt(length_sq);
        u[0] /= length;
        u[1] /= length;
        u[2] /= length;
    }
    // The order w × u makes the frame right-handed. v is not normalised: u is a unit vector
    // perpendicular to w, so v has the length of w, and the frame is orthonormal just when w is a
    // unit vector. For w = (0, 0, 1), u is (0, 1, 0) and v is (-1, 0, 0).
    cross(v, w, u);
}

}  // namespace

void perp_vector(double out[3], const double in[3]) { perp_with_threshold(out, in, 1.0); }

void perp_vector_wqed(double out[3], const double in[3]) { perp_with_threshold(out, in, 2000.0); }

void make_orthonormal_triad(double u[3], double v[3], const double w[3]) { triad_with_threshold(u, v, w, 1.0); }

void make_orthonormal_triad(Triad& t) { make_orthonormal_triad(t.u, t.v, t.w); }

void make_orthonormal_triad_wqed(double u[3], double v[3], const double w[3]) {
    triad_with_threshold(u, v, w, 2000.0);
}

void make_orthonormal_triad_wqed(Triad& t) { make_orthonormal_triad_wqed(t.u, t.v, t.w); }

void rotate_triad(Triad& t, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    // The new u is built apart because each component needs the old u and v.
    double u[3];
    for (int i = 0; i < 3; i++) u[i] = t.u[i] * c + t.v[i] * s;
    copy_vector(t.u, u);
    // v is derived from the new u and not turned by its own formula, so it stays perpendicular to
    // w and u even when rounding has moved u a little. This line must follow the copy into t.u. A
    // quarter turn gives the old v as u and the negated old u as v.
    cross(t.v, t.w, t.u);
}

void unit_vector_in_fan(double out[3], const double a[3], const double b[3], double t) {
    double n[3], an[3];
    // n is perpendicular to the plane of a and b, and a × n leads back into that plane, on the
    // side of b. Since n has unit length, an is as long as a, so the result is a unit vector just
    // for a unit a. With a along z and b along x, an is x and n is -y: t = 0 gives x, a quarter
    // turn gives -y.
    cross(n, b, a);
    // When a and b are parallel n stays zero, and so does the result for every t.
    normalize_vector(n, n);
    cross(an, a, n);
    const double c = std::cos(t), s = std::sin(t);
    for (int i = 0; i < 3; i++) out[i] = c * an[i] + s * n[i];
}

void change_coord_system(double out[3], const double p[3], const double u[3], const double v[3], const double w[3]) {
    // The copies allow out and p to be the same array.
    const double x = p[0], y = p[1], z = p[2];
    for (int i = 0; i < 3; i++) out[i] = x * u[i] + y * v[i] + z * w[i];
}

void change_coord_system_inv(double out[3], const double p[3], const double u[3], const double v[3],
                             const double w[3]) {
    // Dot products with the axes undo change_coord_system just when u, v and w are orthonormal;
    // for other axes this is not its inverse. All three are computed before out is written, so out
    // may be p.
    const double x = dot(p, u), y = dot(p, v), z = dot(p, w);
    set_vector(out, x, y, z);
}

void transform_point(double out[3], const double M[16], const double p[3]) {
    const double x = p[0], y = p[1], z = p[2];
    // In column order the index i picks the row and steps of 4 pick the column, with the
    // translation in elements 12 to 14. The bottom row (3, 7, 11, 15) is not read.
    for (int i = 0; i < 3; i++) out[i] = M[i] * x + M[4 + i] * y + M[8 + i] * z + M[12 + i];
}

void compute_euler_angles(double& a, double& b, double& c, const double M[16]) {
    const double degrees = 57.29577951308232;
    // The matrix is read as Rz(c) Ry(b) Rx(a), where M[2] is -sin(b). When it is exactly 1 or -1,
    // cos(b) is 0 and the four elements used in this branch carry no angle.
    if (std::fabs(M[2]) != 1.0) {
        b = -std::asin(M[2]);
        // b comes from asin and lies in -90..90 degrees, so k is not negative, and dividing both
        // arguments by it does not move the atan2 result to another quadrant.
        const double k = std::cos(b);
        a = std::atan2(M[6] / k, M[10] / k);
        c = std::atan2(M[1] / k, M[0] / k);
    } else {
        // At b = ±90 degrees the first and last rotations turn about the same line, and just their
        // combination can be recovered. c is fixed at 0 and a takes the whole turn, read from M[4]
        // and M[8].
        c = 0.0;
        if (M[2] == 1.0) {
            b = -M_PI / 2.0;
            a = std::atan2(-M[4], -M[8]);
        } else {
            b = M_PI / 2.0;
            a = std::atan2(M[4], M[8]);
        }
    }
    a *= degrees;
    b *= degrees;
    c *= degrees;
}

// ---- coordinates

void unit_vector(double theta, double phi, double out[3]) {
    out[0] = std::sin(theta) * std::cos(phi);
    out[1] = std::sin(theta) * std::sin(phi);
    out[2] = std::cos(theta);
}

void conv_to_xyz(double out[3], double r, double theta, double phi) {
    // theta is measured from the z axis and phi about it, unlike the cylindrical functions, where
    // theta is the angle about z.
    unit_vector(theta, phi, out);
    mult_vector(out, out, r);
}

void conv_cylindrical_to_xyz(double out[3], double r, double theta, double z) {
    out[0] = r * std::cos(theta);
    out[1] = r * std::sin(theta);
    out[2] = z;
}

void conv_to_cylindrical(const double p[3], double& r, double& theta, double& z) {
    // The copies let r, theta and z refer to components of the array passed as p.
    const double x = p[0], y = p[1], pz = p[2];
    r = std::sqrt(x * x + y * y);
    theta = std::atan2(y, x);
    z = pz;
}

void conv_to_polar(const double p[3], double& r, double& theta, double& phi) {
    const double x = p[0], y = p[1], z = p[2];
    const double length = std::sqrt(x * x + y * y + z * z);
    r = length;
    phi = std::atan2(y, x);
    // At the origin z / length would be 0 / 0, so theta is set to 0 there.
    theta = length == 0.0 ? 0.0 : std::acos(z / length);
}

// ---- geometry

void horizon_point(double out[3], const double a[3], const double b[3], const double c[3], double r) {
    double ab[3];
    sub_vector(ab, a, b);
    const double d = magnitude(ab);
    normalize_vector(ab, ab);
    // The angle at the centre between the direction to the viewer and a tangent point is acos(r /
    // d). Because ab points away from the viewer, its supplement is used. r must not exceed d:
    // from inside the sphere there is no horizon and acos returns NaN.
    const double phi = M_PI - std::acos(r / d);
    const double along = r * std::cos(phi), aside = r * std::sin(phi);
    // c has to be a unit vector perpendicular to the line of sight for the offset to have length
    // r. For r = 1 and d = 2, phi is 120 degrees: the offset is -0.5 along ab, towards the viewer,
    // and about 0.866 along c.
    for (int i = 0; i < 3; i++) out[i] = along * ab[i] + aside * c[i];
}

// ---- scalar functions

int round_to_long(double x) {
    if (std::isnan(x)) return 0;
    // Working on the absolute value makes rounding symmetric: 2.5 gives 3, and -2.5 also gives 3
    // here, with the sign restored below.
    const double rounded = std::trunc(std::fabs(x) + 0.5);
    // converting a double beyond the int range is undefined; give the nearest end instead
    if (x >= 0.0) return rounded >= 2147483647.0 ? INT_MAX : static_cast<int>(rounded);
    // The negative range reaches one further than the positive one, hence the different limit:
    // -2147483648 has no positive int to negate and is returned directly.
    return rounded >= 2147483648.0 ? INT_MIN : -static_cast<int>(rounded);
}

// For a = -1 and b = 3 the floor is -1 and the result 2, where fmod would give -1. A zero b gives
// NaN.
double real_mod(double a, double b) { return a - std::floor(a / b) * b; }

int gcd(int a, int b) {
    while (b != 0) {
        // the remainder by -1 is 0; computing it would trap for the smallest int
        const int r = b == -1 ? 0 : a % b;
        a = b;
        b = r;
    }
    return a;
}

int inverse_shift(int n) {
    // The loop ends at 30 because 1 << 31 does not fit a positive int. 8 gives 3; zero, negative
    // numbers and numbers that are not powers of two fall through to 31.
    for (int k = 0; k <= 30; k++)
        if (n == (1 << k)) return k;
    return 31;
}

int ackermann(int m, int n) {
    if (m < 0 || (n < 0 && m > 0)) return 0;
    // an explicit stack of pending m values: the recursion is far too deep for the call stack
    std::vector<int> pending{m};
    // The 64-bit value leaves room for the step past INT_MAX that the check at the end of the loop
    // looks for.
    int64_t value = n;
    while (!pending.empty()) {
        const int top = pending.back();
        pending.pop_back();
        if (top == 0) {
            value += 1;
        } else if (value == 0) {
            pending.push_back(top - 1);
            value = 1;
        } else {
            // A(m, n) = A(m - 1, A(m, n - 1)): the inner call must run first, so m goes on top of
            // m - 1. For A(1, 1) the stack goes from {1} to {0, 1} with value 0, then {0, 0} with
            // value 1, and the two zeros raise it to 3.
            pending.push_back(top - 1);
            pending.push_back(top);
            value -= 1;
        }
        // The pending steps could not bring the result back below this limit, so it is returned at
        // once.
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

int ackermann(int n) { return ackermann(n, n); }

// ---- printers

void print_vector(const char* label, const double v[3]) {
    // The label must not point into comment itself, since snprintf would then read the buffer it
    // is writing.
    snprintf(comment, sizeof comment, "%s%.5f, %.5f, %.5f", label, v[0], v[1], v[2]);
    output_it(comment);
}

void print_vector(const double v[3]) {
    snprintf(comment, sizeof comment, "(%f, %f, %f)", v[0], v[1], v[2]);
    output_it(comment);
}

void put_vector(const double v[3]) {
    snprintf(comment, sizeof comment, "(%f, %f, %f), len = %f", v[0], v[1], v[2], magnitude(v));
    output_it(comment);
}

void output_vector(const double v[3]) {
    snprintf(comment, sizeof comment, "%f %f %f\n", v[0], v[1], v[2]);
    output_it(comment);
}

void print_vector_a(FILE* stream, const double v[3]) { fprintf(stream, " %f %f %f ", v[0], v[1], v[2]); }

void output_triad(const double u[3], const double v[3], const double w[3]) {
    const char* names[3] = {"u", "v", "w"};
    const double* axes[3] = {u, v, w};
    for (int i = 0; i < 3; i++) {
        const double* a = axes[i];
        snprintf(comment, sizeof comment, "%s = (%f, %f, %f) of length %f\n", names[i], a[0], a[1], a[2],
                 magnitude(a));
        output_it(comment);
    }
    double uv[3], vw[3], wu[3];
    cross(uv, u, v);
    cross(vw, v, w);
    cross(wu, w, u);
    // For an orthonormal frame all three lengths are 1. Lengths do not show handedness, so a
    // left-handed frame prints the same values.
    snprintf(output_buffer, sizeof output_buffer, "mag (u X v) = %f, mag (v X w) = %f, mag (w X u) = %f\n",
             magnitude(uv), magnitude(vw), magnitude(wu));
    output_it(output_buffer);
}

void print_vector4(const vector4& v, const char* label) {
    snprintf(comment, sizeof comment, "%s: %f %f %f %f\n", label, v.x, v.y, v.z, v.w);
    output_it(comment);
}

// ---- vector4

void zero_vector4(vector4& v) { v = {0.0, 0.0, 0.0, 0.0}; }

void set_vector4(vector4& v, double x, double y, double z, double w) { v = {x, y, z, w}; }

void add_vector4(vector4& out, const vector4& a, const vector4& b) {
    // The braces build a complete vector4 before the assignment, so out may be a or b.
    out = {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

void mult_vector4(vector4& out, const vector4& v, double s) { out = {s * v.x, s * v.y, s * v.z, s * v.w}; }
