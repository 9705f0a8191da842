// point.h — a bare position of the knot model, laid out as a plain 3-vector so that the vector
// routines take it as an array of three doubles.
#pragma once

#include <type_traits>

namespace Nodarium {

struct Point {
    double x, y, z;

    // the origin
    Point() : x(0), y(0), z(0) {}
    // (x, y, z)
    Point(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    // (p[0], p[1], p[2])
    explicit Point(const double* p) : x(p[0]), y(p[1]), z(p[2]) {}
    // the three floats widened to doubles
    explicit Point(const float* p) : x(p[0]), y(p[1]), z(p[2]) {}

    // the point as the array the vector routines expect
    double* data() { return &x; }
    const double* data() const { return &x; }
    operator double*() { return &x; }
    operator const double*() const { return &x; }
};

static_assert(std::is_standard_layout_v<Point> && sizeof(Point) == 3 * sizeof(double),
              "a Point must be laid out as three doubles");

// one crossing of the z projection: where it lies (z is 0), its angle in radians, its sign
struct XingPoint {
    Point location;
    double angle = 0;
    int sign = 0;
};

}  // namespace Nodarium
