// distances.h — how close segments, points and lines come: the segment–segment distance with its
// closest points and box pre-filter, point to segment, and the crossing tests of the xy plane.
#pragma once

// ---- counters of test_fast_distance_between, never reset during a run

// calls of test_fast_distance_between
extern int fast_distance_test_calls;
// rejections by axis and side, in the order x low, x high, y low, y high, z low, z high
extern int fast_distance_test_rejections[6];
// calls that went on to the full computation
extern int fast_distance_test_full;

// the answer of the pre-filter for a pair whose boxes are apart
constexpr double fast_distance_far = 1000000.0;

// ---- points and segments in space

// distance from p to segment ab; the nearest point of the segment goes into closest
double distance_between_point_and_segment(double closest[3], const double p[3], const double a[3], const double b[3]);
// the same distance without the nearest point
double distance_between_point_and_segment(const double p[3], const double a[3], const double b[3]);
// shortest distance between segments p1p2 and q1q2, closest points into a (on p1p2) and b (on q1q2);
// a segment shorter than 1e-5 gives the point-to-segment distance from its first point, a and b untouched.
// Allocates nothing; this is the hot path of relaxation and the proximity measures.
double distance_between(const double p1[3], const double p2[3], const double q1[3], const double q2[3], double a[3],
                        double b[3]);
// 1e6 when the boxes of the segments, grown by par_close, are apart on some axis; else distance_between
double fast_distance_between(const double p1[3], const double p2[3], const double q1[3], const double q2[3],
                             double a[3], double b[3]);
// fast_distance_between that counts its rejections and prints the counters every hundredth call
double test_fast_distance_between(const double p1[3], const double p2[3], const double q1[3], const double q2[3],
                                  double a[3], double b[3]);
// brute force over n × n samples (far ends not sampled); the best pair goes into a and b
double slow_distance_between(const double p1[3], const double p2[3], const double q1[3], const double q2[3],
                             double a[3], double b[3], int n);

// ---- the xy plane (z is ignored; written points have z = 0)

// parameters s along p + s u (length Lp) and t along q + t v (length Lq) of the closest candidate pair;
// u and v are unit directions
void distance_between_2D(const double p[3], const double u[3], double Lp, const double q[3], const double v[3],
                         double Lq, double& s, double& t);
// crossing of y = m1 x + c1 and y = m2 x + c2; false for parallel lines (m1 = m2), x and y untouched
bool intersect_lines(double& x, double& y, double m1, double c1, double m2, double c2);
// 1 when segments a1a2 and b1b2 cross; point, s (along a) and t (along b) are written when given
int intersect_line_segments_2d(const double a1[3], const double a2[3], const double b1[3], const double b2[3],
                               double* point = nullptr, double* s = nullptr, double* t = nullptr);
// 1 when segments a1a2 and b1b2 meet, touching and collinear overlap included
int line_segments_2d_interesect(const double a1[3], const double a2[3], const double b1[3], const double b2[3]);
// the line through p and q as (a, b, c), a x + b y + c = 0, the larger of |a|, |b| being 1;
// (0, 0, 0), a line through nowhere, when p and q coincide
void homogeneousLineForm(double out[3], const double p[3], const double q[3]);
// crossing of the lines p1p2 and q1q2 as (x, y, 0); false for parallel lines, out untouched
bool intersectionTwoLines2D(double out[3], const double p1[3], const double p2[3], const double q1[3],
                            const double q2[3]);
// crossing of y = m1 x + c1 and y = m2 x + c2 as (x, y, 0); false when |m1 − m2| < 1e-7, out untouched
bool intersectionTwoLines2D(double out[3], double m1, double c1, double m2, double c2);
// 1 when the ray from p along dir meets segment ab; 0 when parallel
int intersectsRayWithLinesegment2D(const double p[3], const double dir[3], const double a[3], const double b[3]);
