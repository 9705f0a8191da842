// distances.cpp — segment, point and line distances and the plane crossing tests.
#include "foundation/distances.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"

// Measures distances between points and segments in space and tests lines, segments and rays for
// crossings in the xy plane. The segment distance first solves for the nearest points of the two
// infinite lines; if one lies outside its segment, the problem is projected along the line of
// closest approach and distance_between_2D picks the best pair involving an end. Sampling is the
// last resort when no projection axis exists. The fast forms put a box test in front, and the test
// form also counts how that test turns out.
int fast_distance_test_calls = 0;
int fast_distance_test_rejections[6] = {0, 0, 0, 0, 0, 0};
int fast_distance_test_full = 0;

namespace {

// below this a segment is a point and two directions are parallel
constexpr double degenerate_length = 1e-5;
// below this the plane routines treat a length or determinant as zero
constexpr double plane_epsilon = 1e-7;
// samples per segment when no viewing axis can be found
constexpr int fallback_samples = 30;

// the axis and side on which the boxes of p1p2 and q1q2 (grown by par_close) are apart:
// 0 .. 5 in the order x low, x high, y low, y high, z low, z high; -1 when they overlap
int box_rejection(const double p1[3], const double p2[3], const double q1[3], const double q2[3]) {
    // One separating axis is enough, so the first one found decides. An even result means q lies
    // beyond p in the positive direction, an odd one the reverse. With par_close at 1, p over x 0
    // .. 2 and q over x 3.5 .. 5 give 3.5 > 3 and so 0. A gap of exactly par_close still counts as
    // overlap.
    for (int k = 0; k < 3; k++) {
        if (std::min(q1[k], q2[k]) > std::max(p1[k], p2[k]) + par_close) return 2 * k;
        if (std::min(p1[k], p2[k]) > std::max(q1[k], q2[k]) + par_close) return 2 * k + 1;
    }
    return -1;
}

// false when the xy boxes of a1a2 and b1b2 do not overlap (no tolerance)
bool boxes_overlap_2d(const double a1[3], const double a2[3], const double b1[3], const double b2[3]) {
    // The comparisons are strict, so boxes that merely touch overlap and segments meeting at an
    // end reach the exact test.
    for (int k = 0; k < 2; k++) {
        if (std::max(a1[k], a2[k]) < std::min(b1[k], b2[k])) return false;
        if (std::max(b1[k], b2[k]) < std::min(a1[k], a2[k])) return false;
    }
    return true;
}

// squared xy distance between p + s u and q + t v
double plane_distance_SQ(const double p[3], const double u[3], double s, const double q[3], const double v[3],
                         double t) {
    const double dx = (q[0] + t * v[0]) - (p[0] + s * u[0]);
    const double dy = (q[1] + t * v[1]) - (p[1] + s * u[1]);
    return dx * dx + dy * dy;
}

}  // namespace

double distance_between_point_and_segment(double closest[3], const double p[3], const double a[3],
                                          const double b[3]) {
    double ab[3], ap[3];
    sub_vector(ab, b, a);
    const double L2 = magnitude_SQ(ab);
    // L2 is a squared length, so segments shorter than about 0.0003 are treated as the point a;
    // this also keeps the division by L2 below away from zero.
    if (L2 < plane_epsilon) {
        copy_vector(closest, a);
        return length_segment(p, a);
    }
    sub_vector(ap, p, a);
    // k is the position of p's foot along ab, scaled by L2, so it can be compared with 0 and L2
    // before dividing. For a = (0,0,0), b = (4,0,0), p = (1,3,0), k is 4 and L2 is 16: the foot
    // lies a quarter of the way along, at (1,0,0), and the distance is 3.
    const double k = dot(ap, ab);
    if (k > L2) {
        copy_vector(closest, b);
        return length_segment(p, b);
    }
    if (k < 0) {
        copy_vector(closest, a);
        return length_segment(p, a);
    }
    double along[3];
    mult_vector(along, ab, k / L2);
    add_vector(closest, a, along);
    return length_segment(closest, p);
}

double distance_between_point_and_segment(const double p[3], const double a[3], const double b[3]) {
    double closest[3];
    return distance_between_point_and_segment(closest, p, a, b);
}

double distance_between(const double p1[3], const double p2[3], const double q1[3], const double q2[3], double a[3],
                        double b[3]) {
    double u[3], v[3];
    sub_vector(u, p2, p1);
    const double Lp = magnitude(u);
    if (Lp < degenerate_length) return distance_between_point_and_segment(p1, q1, q2);
    sub_vector(v, q2, q1);
    const double Lq = magnitude(v);
    if (Lq < degenerate_length) return distance_between_point_and_segment(q1, p1, p2);
    // With unit directions s and t are true lengths along the segments, to be compared with Lp and
    // Lq.
    mult_vector(u, u, 1.0 / Lp);
    mult_vector(v, v, 1.0 / Lq);

    double w[3], n[3];
    sub_vector(w, q1, p1);
    cross(n, u, v);
    // For unit vectors this is the squared sine of the angle between them, so directions within
    // about 0.003 radians count as parallel.
    const double nn = dot(n, n);

    double s, t;
    if (nn < degenerate_length) {
        // Parallel lines have no single closest pair; this takes q1 and its foot on the line of p.
        s = dot(w, u);
        t = 0;
    } else {
        double c[3];
        cross(c, w, v);
        // The nearest points satisfy w = s u - t v + r n for some r. Crossing with v and then
        // taking the dot product with n leaves s nn; crossing with u leaves t nn in the same way.
        // For p from (0,0,0) to (1,0,0) and q from (3,-1,2) to (3,1,2) this gives s = 3 and t = 1,
        // and s is past Lp = 1.
        s = dot(c, n) / nn;
        cross(c, w, u);
        t = dot(c, n) / nn;
    }

    double step[3], d[3];
    mult_vector(step, u, s);
    add_vector(a, p1, step);
    mult_vector(step, v, t);
    add_vector(b, q1, step);
    sub_vector(d, b, a);
    if (s >= 0 && s <= Lp && t >= 0 && t <= Lq) return magnitude(d);

    // The closest points lie on an end of a segment: look along the line of closest approach
    // (or the common normal) and solve the problem in the plane.
    double k[3];
    copy_vector(k, d);
    // d vanishes when the infinite lines meet, and the common normal then serves as the axis. If
    // that is zero as well, the segments lie on one line and no axis is defined.
    if (magnitude(k) < degenerate_length) copy_vector(k, n);
    if (magnitude(k) < degenerate_length) {
        complain("khat_mag is zero! the knot embedding may be bad or the projection is not well defined!");
        return slow_distance_between(p1, p2, q1, q2, a, b, fallback_samples);
    }
    double khat[3], j[3];
    normalize_vector(khat, k);
    // khat is perpendicular to u, so u and j form a unit frame of the projection plane. The offset
    // between the segments along khat is constant, so the pair nearest in this plane is also
    // nearest in space. In the example above P is (0,0), Q is (3,-1) and V is (0,1).
    cross(j, khat, u);
    const double P[3] = {dot(p1, u), dot(p1, j), 0};
    const double Q[3] = {dot(q1, u), dot(q1, j), 0};
    const double U[3] = {1, 0, 0};
    const double V[3] = {dot(v, u), dot(v, j), 0};
    distance_between_2D(P, U, Lp, Q, V, Lq, s, t);

    // s and t carry over to space unchanged, because the projection keeps lengths along u and v.
    // The example ends with s = 1 and t = 1, thus (1,0,0) and (3,0,2), at distance √8.
    mult_vector(step, u, s);
    add_vector(a, p1, step);
    mult_vector(step, v, t);
    add_vector(b, q1, step);
    return length_segment(a, b);
}

double fast_distance_between(const double p1[3], const double p2[3], const double q1[3], const double q2[3],
                             double a[3], double b[3]) {
    // Boxes further apart than par_close on one axis prove the true distance is larger than
    // par_close too. The returned constant is only a verdict of "far", and a and b are not
    // written.
    if (box_rejection(p1, p2, q1, q2) >= 0) return fast_distance_far;
    return distance_between(p1, p2, q1, q2, a, b);
}

double test_fast_distance_between(const double p1[3], const double p2[3], const double q1[3], const double q2[3],
                                  double a[3], double b[3]) {
    fast_distance_test_calls++;
    // Printed before the present call is sorted, so with counters started at zero the figures
    // shown on call 100 add up to 99.
    if (fast_distance_test_calls % 100 == 0) {
        const int* r = fast_distance_test_rejections;
        char line[160];
        snprintf(line, sizeof line, "%d %d %d %d %d %d %d\n", r[0], r[1], r[2], r[3], r[4], r[5],
                 fast_distance_test_full);
        output_it(line);
    }
    const int side = box_rejection(p1, p2, q1, q2);
    if (side >= 0) {
        fast_distance_test_rejections[side]++;
        return fast_distance_far;
    }
    fast_distance_test_full++;
    return distance_between(p1, p2, q1, q2, a, b);
}

double slow_distance_between(const double p1[3], const double p2[3], const double q1[3], const double q2[3],
                             double a[3], double b[3], int n) {
    double u[3] = {0, 0, 0}, v[3] = {0, 0, 0}, du[3], dv[3];
    sub_vector(du, p2, p1);
    sub_vector(dv, q2, q1);
    const double Lp = magnitude(du);
    const double Lq = magnitude(dv);
    normalize_vector(u, du);
    normalize_vector(v, dv);
    // The starting ends are the first candidate, so a and b are set even when a segment has no
    // length or n is not positive. All candidates lie on the segments, so apart from rounding the
    // result can exceed the true distance but not fall below it.
    double best = length_segment(q1, p1);
    copy_vector(a, p1);
    copy_vector(b, q1);
    if (Lp <= 0 || Lq <= 0 || n <= 0) return best;
    // Parameters are counted, not summed, so rounding never adds a sample at the far end.
    for (int i = 0; i < n; i++) {
        const double sigma = i * Lp / n;
        if (sigma >= Lp) break;
        double pa[3], step[3];
        mult_vector(step, u, sigma);
        add_vector(pa, p1, step);
        for (int k = 0; k < n; k++) {
            const double tau = k * Lq / n;
            if (tau >= Lq) break;
            double qb[3];
            mult_vector(step, v, tau);
            add_vector(qb, q1, step);
            const double dist = length_segment(pa, qb);
            if (dist < best) {
                best = dist;
                copy_vector(a, pa);
                copy_vector(b, qb);
            }
        }
    }
    return best;
}

void distance_between_2D(const double p[3], const double u[3], double Lp, const double q[3], const double v[3],
                         double Lq, double& s, double& t) {
    // Unless the segments cross, the least distance involves an end of one of them, so end pairs
    // and projected ends suffice. A crossing is not looked for: distance_between has already dealt
    // with it. u and v must have unit length in the plane, since the projections are bare dot
    // products.
    s = 0;
    t = 0;
    double best = plane_distance_SQ(p, u, 0, q, v, 0);
    auto consider = [&](double cs, double ct) {
        const double d2 = plane_distance_SQ(p, u, cs, q, v, ct);
        if (d2 < best) {
            best = d2;
            s = cs;
            t = ct;
        }
    };
    // the ends of each segment projected on the other
    const double qp[2] = {q[0] - p[0], q[1] - p[1]};
    double sigma = qp[0] * u[0] + qp[1] * u[1];
    if (sigma >= 0 && sigma <= Lp) consider(sigma, 0);
    sigma = (qp[0] + Lq * v[0]) * u[0] + (qp[1] + Lq * v[1]) * u[1];
    if (sigma >= 0 && sigma <= Lp) consider(sigma, Lq);
    double tau = -qp[0] * v[0] - qp[1] * v[1];
    if (tau >= 0 && tau <= Lq) consider(0, tau);
    // With P (0,0), U (1,0), Lp 1, Q (3,-1), V (0,1), Lq 2, this gives tau = 1, and the pair (1,
    // 1) lowers the squared distance from 9 to 4; the remaining end pairs give 10, 5 and 5.
    tau = (Lp * u[0] - qp[0]) * v[0] + (Lp * u[1] - qp[1]) * v[1];
    if (tau >= 0 && tau <= Lq) consider(Lp, tau);
    // the remaining pairs of ends
    consider(0, Lq);
    consider(Lp, Lq);
    consider(Lp, 0);
}

bool intersect_lines(double& x, double& y, double m1, double c1, double m2, double c2) {
    // Only exactly equal slopes are refused, and x and y then keep their values. Slopes 1 and -1
    // with intercepts 1 and 3 give x = 1, y = 2.
    if (m1 == m2) return false;
    x = (c2 - c1) / (m1 - m2);
    y = m1 * x + c1;
    return true;
}

int intersect_line_segments_2d(const double a1[3], const double a2[3], const double b1[3], const double b2[3],
                               double* point, double* s, double* t) {
    if (!boxes_overlap_2d(a1, a2, b1, b2)) return 0;
    double da[3], db[3];
    sub_vector(da, a2, a1);
    sub_vector(db, b2, b1);
    const double La = magnitude(da);
    const double Lb = magnitude(db);
    if (La == 0 || Lb == 0) return 0;
    mult_vector(da, da, 1.0 / La);
    mult_vector(db, db, 1.0 / Lb);
    const double D = da[0] * db[1] - da[1] * db[0];
    // Parallel segments return 0 here, even when they overlap on one line;
    // line_segments_2d_interesect accepts that case.
    if (D == 0) return 0;
    const double tau = ((a1[1] * da[0] - a1[0] * da[1]) - (b1[1] * da[0] - b1[0] * da[1])) / D;
    // Written before the range test, so t can change although the result is 0; s and point are
    // written only for a crossing.
    if (t) *t = tau;
    if (tau < 0 || tau > Lb) return 0;
    // D is not zero, so da has a nonzero x or y to divide by. For a from (0,0) to (4,0) and b from
    // (1,-1) to (1,1), tau and sigma are both 1 and the point is (1,0).
    const double sigma =
        da[0] != 0 ? (tau * db[0] + b1[0] - a1[0]) / da[0] : (tau * db[1] + b1[1] - a1[1]) / da[1];
    if (sigma < 0 || sigma > La) return 0;
    if (s) *s = sigma;
    if (point) {
        double step[3];
        mult_vector(step, da, sigma);
        add_vector(point, a1, step);
    }
    return 1;
}

int line_segments_2d_interesect(const double a1[3], const double a2[3], const double b1[3], const double b2[3]) {
    if (!boxes_overlap_2d(a1, a2, b1, b2)) return 0;
    const double A[2] = {a2[0] - a1[0], a2[1] - a1[1]};
    const double B[2] = {b2[0] - b1[0], b2[1] - b1[1]};
    // C is twice the vector between the midpoints. Measured from its midpoint in half lengths, the
    // crossing lies at |B x C| / D on a and |A x C| / D on b, and both must be at most 1.
    // Comparing products avoids the division, so overlapping segments on one line pass as 0 <= 0.
    const double C[2] = {(b1[0] + b2[0]) - (a1[0] + a2[0]), (b1[1] + b2[1]) - (a1[1] + a2[1])};
    const double D = std::fabs(A[1] * B[0] - B[1] * A[0]);
    return std::fabs(B[0] * C[1] - B[1] * C[0]) <= D && std::fabs(A[0] * C[1] - A[1] * C[0]) <= D ? 1 : 0;
}

void homogeneousLineForm(double out[3], const double p[3], const double q[3]) {
    const double dx = p[0] - q[0];
    const double dy = p[1] - q[1];
    double a, b;
    if (dx == 0 && dy == 0) {
        // no line through a single point: the zero form, which every intersection refuses
        set_vector(out, 0, 0, 0);
        return;
    }
    // Dividing by the larger difference keeps both coefficients within -1 .. 1, which also suits
    // steep lines. The points (0,1) and (2,2) give a = -0.5, b = 1, c = -1.
    if (std::fabs(dy) < std::fabs(dx)) {
        b = 1;
        a = (q[1] - p[1]) / dx;
    } else {
        a = 1;
        b = (q[0] - p[0]) / dy;
    }
    set_vector(out, a, b, -a * p[0] - b * p[1]);
}

bool intersectionTwoLines2D(double out[3], const double p1[3], const double p2[3], const double q1[3],
                            const double q2[3]) {
    double l1[3], l2[3];
    homogeneousLineForm(l1, p1, p2);
    homogeneousLineForm(l2, q1, q2);
    const double det = l1[0] * l2[1] - l2[0] * l1[1];
    // The coefficients are scaled alike for all lines, so this parallel test does not depend on
    // how far apart the given points are. The lines are infinite: the crossing may lie outside
    // both point pairs.
    if (std::fabs(det) < plane_epsilon) return false;
    set_vector(out, (l1[1] * l2[2] - l2[1] * l1[2]) / det, (l2[0] * l1[2] - l1[0] * l2[2]) / det, 0);
    return true;
}

bool intersectionTwoLines2D(double out[3], double m1, double c1, double m2, double c2) {
    // Nearly equal slopes are refused here, whereas intersect_lines refuses only equal ones.
    if (std::fabs(m1 - m2) < plane_epsilon) return false;
    const double x = (c2 - c1) / (m1 - m2);
    set_vector(out, x, m1 * x + c1, 0);
    return true;
}

int intersectsRayWithLinesegment2D(const double p[3], const double dir[3], const double a[3], const double b[3]) {
    const double e[2] = {b[0] - a[0], b[1] - a[1]};
    const double den = dir[0] * e[1] - dir[1] * e[0];
    // den grows with the lengths of dir and of the segment, so very short ones are also treated as
    // parallel.
    if (std::fabs(den) < degenerate_length) return 0;
    const double px = p[0] - a[0], py = p[1] - a[1];
    // sigma is the fraction along ab and tau the multiple of dir. From p = (0,0) with dir (1,0)
    // towards a = (2,-1), b = (2,3), den is 4, sigma 0.25 and tau 2, a hit. Both ends of the
    // segment count, and so does a ray starting on it.
    const double sigma = (dir[0] * py - dir[1] * px) / den;
    if (sigma < 0 || sigma > 1) return 0;
    const double tau = (e[0] * py - e[1] * px) / den;
    return tau >= 0 ? 1 : 0;
}
