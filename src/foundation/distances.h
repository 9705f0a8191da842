// distances.h — distances between points and the cylinders (straight segments) of the knot.
// Only the point-to-segment distance stands so far.
#pragma once

// distance from p to the closed segment ab; the nearest point of the segment goes into closest
double distance_between_point_and_segment(double closest[3], const double p[3], const double a[3], const double b[3]);
// the same distance without the nearest point
double distance_between_point_and_segment(const double p[3], const double a[3], const double b[3]);
