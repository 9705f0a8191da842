// distances.cpp — point and segment distances.
#include "foundation/distances.h"

#include "foundation/vectors.h"

double distance_between_point_and_segment(double closest[3], const double p[3], const double a[3], const double b[3]) {
    double ab[3], ap[3];
    sub_vector(ab, b, a);
    sub_vector(ap, p, a);
    const double length_sq = dot(ab, ab);
    double t = length_sq > 0 ? dot(ap, ab) / length_sq : 0.0;  // a segment of length 0 is its point a
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    interp_vector(closest, a, b, t);
    return distanceBetween(p, closest);
}

double distance_between_point_and_segment(const double p[3], const double a[3], const double b[3]) {
    double closest[3];
    return distance_between_point_and_segment(closest, p, a, b);
}
